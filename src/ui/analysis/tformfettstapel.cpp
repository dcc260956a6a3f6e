/*
 * Offers three views of the same fat composition in a stacked widget, chosen by the radio group.
 * refresh computes the composition once for the main chart's scope and fills all four charts,
 * whichever page is visible, then turns to the page matching the radio choice.
 */
#include "analysis/tformfettstapel.h"

#include "analysis/analysisbarchart.h"
#include "analysis/analysischarts.h"
#include "app/radiogroup.h"
#include "app/session.h"
#include "calc/energypieview.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

using velmora::AnalysisBarChart;

TFormFettStapel::TFormFettStapel(velmora::Session& session, velmora::Prompter& prompter,
                                 QWidget* mainWindow)
    : AnalysisWindow(QStringLiteral("FormFettStapel"), session, prompter, mainWindow),
      mRadioGroup1(new RadioGroup(this)), mPages(new QStackedWidget(this)),
      mChartStapel(new AnalysisBarChart(QStringLiteral("ChartStapel"), this)),
      mChartCirkel(new velmora::EnergyPieView(QStringLiteral("ChartCirkel"),
                                              QStringLiteral("PieSeries1"), QString(), this)),
      mChartOmega(new AnalysisBarChart(QStringLiteral("ChartOmega"), this)),
      mChartKvot(new AnalysisBarChart(QStringLiteral("ChartKvot"), this))
{
    mRadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    mRadioGroup1->setItems(
        {QStringLiteral("Staplar"), QStringLiteral("Cirkel"), QStringLiteral("Omega 3 + Omega 6")});
    mRadioGroup1->setItemIndex(0);
    applyDesignTexts();

    // The omega page holds the omega chart and the ratio chart side by side, in a 3 to 2 width
    // split.
    auto* omega = new QWidget(this);
    auto* omegaLayout = new QHBoxLayout(omega);
    omegaLayout->setContentsMargins(0, 0, 0, 0);
    omegaLayout->addWidget(mChartOmega, 3);
    omegaLayout->addWidget(mChartKvot, 2);
    // The pages are added in the order of the radio items, so the item index is the page index.
    mPages->addWidget(mChartStapel);
    mPages->addWidget(mChartCirkel);
    mPages->addWidget(omega);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(mRadioGroup1, 0, Qt::AlignTop);
    layout->addWidget(mPages, 1);
    resize(720, 300);

    // A click refreshes, which both recomputes the data and switches the page.
    connect(mRadioGroup1, &RadioGroup::itemClicked, this, [this] { refresh(); });
}

void TFormFettStapel::refresh()
{
    const velmora::FatComposition f = velmora::fatComposition(
        mSession.chartView().scope(), mSession.calculation(), mSession.totals());
    // An index of -1, with no item chosen, falls back to the bars page.
    mPages->setCurrentIndex(std::max(0, mRadioGroup1->itemIndex()));
    mChartStapel->setBars(f.groupBars);
    mChartCirkel->setPieData(f.pie);
    mChartOmega->setBars(f.omegaBars);
    // The ratio bar has a fixed axis maximum, so its length is comparable from one refresh to the
    // next.
    mChartKvot->setBars({f.ratioBar}, velmora::kOmegaRatioAxisMaximum);
}
