/*
 * Shows a single energy pie of the meal grid's current row, fed from the session on every refresh.
 */
#include "analysis/tformenergicirkel.h"

#include "analysis/analysischarts.h"
#include "app/session.h"
#include "calc/energypieview.h"

#include <QVBoxLayout>

TFormEnergiCirkel::TFormEnergiCirkel(velmora::Session& session, velmora::Prompter& prompter,
                                     QWidget* mainWindow)
    : AnalysisWindow(QStringLiteral("FormEnergiCirkel"), session, prompter, mainWindow),
      mChart1(new velmora::EnergyPieView(QStringLiteral("Chart1"), QStringLiteral("PieSeries1"),
                                         QString(), this))
{
    applyDesignTexts();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mChart1);
    resize(380, 320);
}

void TFormEnergiCirkel::showEvent(QShowEvent* event)
{
    // Set before the base showEvent, so recalculations keep refreshing the pie even after the
    // window is hidden again.
    mOpened = true;
    AnalysisWindow::showEvent(event);
}

void TFormEnergiCirkel::refresh()
{
    mChart1->setPieData(velmora::currentRowEnergyPie(
        mSession.calculation(), mSession.alcoholFactor(), mSession.sharedTexts()));
}
