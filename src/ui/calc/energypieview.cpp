/*
 * Builds one pie chart view and rewrites its slices in place from the pie data core computed, and
 * keeps an optional sibling widget placed just to its right. The constructor sets up a chart with
 * no legend, no animation and tight margins and gives it to the view through setOwnChart.
 * setPieData adds or removes slices only to match the wanted count, then writes each slice's arm
 * length and, where they differ, its value, mark and colour. setFollower, resizeEvent and
 * moveEvent all end in placeFollower, so the follower's x tracks this view while its y stays where
 * it was put.
 */
#include "calc/energypieview.h"

#include "calc/chartcolors.h"
#include "calc/ownchart.h"
#include "languages/sharedtexts.h"

#include <QGraphicsLayout>
#include <QPieSeries>
#include <QPieSlice>
#include <algorithm>

namespace velmora {

namespace {

// Gap between the actual pie and the ideal pie that follows it.
constexpr int kFollowerGap = 8;

} // namespace

EnergyPieView::EnergyPieView(const QString& objectName, const QString& seriesName,
                             const QString& title, QWidget* parent)
    : QChartView(parent)
{
    setObjectName(objectName);
    setRenderHint(QPainter::Antialiasing, true);
    setFrameShape(QFrame::NoFrame);

    mChart = new QChart;
    mChart->setAnimationOptions(QChart::NoAnimation);
    mChart->legend()->hide();
    mChart->setBackgroundRoundness(0);
    mChart->layout()->setContentsMargins(0, 0, 0, 0);
    mChart->setMargins(QMargins(2, 2, 2, 2));
    QFont titleFont = mChart->titleFont();
    titleFont.setBold(true);
    mChart->setTitleFont(titleFont);
    mChart->setTitle(title);
    // Going through setOwnChart deletes the chart the view started with instead of leaving it
    // behind.
    setOwnChart(this, mChart);

    mLabelFont = font();
    // This 8 point font is given to every slice setPieData creates.
    mLabelFont.setPointSizeF(8);

    mSeries = new QPieSeries(mChart);
    mSeries->setObjectName(seriesName);
    mSeries->setName(seriesName);
    // Room around the pie for the marks drawn outside it.
    mSeries->setPieSize(0.5);
    mChart->addSeries(mSeries);
}

EnergyPieView* EnergyPieView::createActual(QWidget* parent)
{
    return new EnergyPieView(QStringLiteral("ChartEnergi"), QStringLiteral("PieSeries1"),
                             SharedTexts::initial().pieTitleActual, parent);
}

EnergyPieView* EnergyPieView::createIdeal(QWidget* parent)
{
    return new EnergyPieView(QStringLiteral("ChartEnergiRek"), QStringLiteral("PieSeries2"),
                             SharedTexts::initial().pieTitleIdeal, parent);
}

void EnergyPieView::setPieData(const PieData& data)
{
    if (mChart->title() != data.title)
        mChart->setTitle(data.title);

    // Slices are kept and rewritten; only a change in their number adds or removes some.
    const int wanted = int(data.slices.size());
    // Removing from the end keeps the remaining slices paired with data.slices by index.
    while (mSeries->count() > wanted)
        mSeries->remove(mSeries->slices().constLast());
    while (mSeries->count() < wanted) {
        auto* slice = new QPieSlice;
        slice->setLabelVisible(true);
        slice->setLabelPosition(QPieSlice::LabelOutside);
        slice->setLabelArmLengthFactor(0.1);
        slice->setLabelFont(mLabelFont);
        mSeries->append(slice);
    }
    double total = 0.0;
    // Negative values count as zero in the total. Example: values 50, 45 and 5 give a total of
    // 100, and the last slice's share of 0.05 is below 0.08, so it counts as thin.
    for (const PieSlice& s : data.slices)
        total += std::max(0.0, double(s.value));
    const QList<QPieSlice*> slices = mSeries->slices();
    int small = 0;
    for (int i = 0; i < wanted; ++i) {
        const PieSlice& s = data.slices[std::size_t(i)];
        QPieSlice* slice = slices[i];
        // The labels of thin slices stand close together: longer arms, alternating in length,
        // keep them off each other and off the pie.
        const bool thin = total > 0.0 && double(s.value) / total < 0.08;
        // Thin slices take 0.3, 0.55, 0.3, … in the order they come; every other slice takes 0.1.
        // With a total of zero no slice is thin.
        slice->setLabelArmLengthFactor(thin ? (small++ % 2 == 0 ? 0.3 : 0.55) : 0.1);
        // Value, mark and colour are written only when they differ, so an unchanged slice is left
        // as it is.
        if (slice->value() != s.value)
            slice->setValue(s.value);
        if (slice->label() != s.mark)
            slice->setLabel(s.mark);
        const QColor color = toQColor(s.color);
        if (slice->color() != color)
            slice->setColor(color);
    }
}

void EnergyPieView::setFollower(QWidget* follower)
{
    mFollower = follower;
    placeFollower();
}

void EnergyPieView::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    placeFollower();
}

void EnergyPieView::moveEvent(QMoveEvent* event)
{
    QChartView::moveEvent(event);
    placeFollower();
}

void EnergyPieView::placeFollower()
{
    // mFollower is a QPointer and turns null once the follower is deleted; only its x changes, its
    // y stays.
    if (mFollower)
        mFollower->move(x() + width() + kFollowerGap, mFollower->y());
}

} // namespace velmora
