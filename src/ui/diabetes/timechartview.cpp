/*
 * Draws the time chart from a TimeChart that has already been worked out. Three series carry the
 * points and keep the axes' scale: invisible scatter series for food and insulin, and a red line
 * for glucose. setTimeChart stores the chart and replaces each series' points. drawForeground then
 * paints the food and insulin bars over the plot area, mapping values to pixels through the food
 * series' axes. It adds yellow label boxes where the chart asks for them.
 */
#include "diabetes/timechartview.h"

#include "calc/ownchart.h"

#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

namespace velmora {

namespace {

// Half the width of a bar in hours: bars of neighbouring quarter hours stand apart.
constexpr double kHalfBarWidth = 0.09;
// The hour axis runs from 0 to 24 with a tick every 2 hours, anchored at 0.
constexpr double kDayHours = 24.0;
constexpr double kHourStep = 2.0;

const QColor kFoodColor(0, 0, 255);
const QColor kGlucoseColor(255, 0, 0);
const QColor kInsulinColor(0, 255, 0);

// Each series' points are swapped in a single replace call rather than point by point.
void fill(QXYSeries* series, const std::vector<TimeChartPoint>& points)
{
    QList<QPointF> list;
    list.reserve(qsizetype(points.size()));
    for (const TimeChartPoint& p : points)
        list << QPointF(p.x, p.y);
    series->replace(list);
}

} // namespace

TimeChartView::TimeChartView(const QString& objectName, QWidget* parent)
    : QChartView(parent), mChart(new QChart), mFood(new QScatterSeries(mChart)),
      mGlucose(new QLineSeries(mChart)), mInsulin(new QScatterSeries(mChart)),
      mHours(new QValueAxis(mChart)), mHeight(new QValueAxis(mChart))
{
    setObjectName(objectName);
    setRenderHint(QPainter::Antialiasing);
    mChart->setAnimationOptions(QChart::NoAnimation);
    mChart->legend()->hide();
    mChart->setBackgroundRoundness(0);
    mChart->layout()->setContentsMargins(0, 0, 0, 0);
    mChart->setMargins(QMargins(6, 18, 12, 4));
    setOwnChart(this, mChart);

    // The bars are drawn over the plot area from the points of their series; the series carry
    // the figures and keep the axes' scale.
    mFood->setName(QStringLiteral("Mat"));
    mInsulin->setName(QStringLiteral("Insulin"));
    // With a 1-pixel marker and transparent colours, the scatter points themselves do not show;
    // only the bars painted later do.
    for (QScatterSeries* s : {mFood, mInsulin}) {
        s->setMarkerSize(1);
        s->setColor(Qt::transparent);
        s->setBorderColor(Qt::transparent);
    }
    mGlucose->setName(QStringLiteral("Blodsocker"));
    QPen line(kGlucoseColor, 2);
    mGlucose->setPen(line);
    mGlucose->setPointsVisible(true);
    mGlucose->setMarkerSize(8);
    mGlucose->setColor(kGlucoseColor);
    // The series are added to the chart before attachAxis, which Qt charts require of both the
    // series and the axes.
    for (QXYSeries* s : std::initializer_list<QXYSeries*>{mFood, mInsulin, mGlucose})
        mChart->addSeries(s);

    mHours->setRange(0, kDayHours);
    mHours->setTickType(QValueAxis::TicksDynamic);
    mHours->setTickAnchor(0);
    mHours->setTickInterval(kHourStep);
    mHours->setLabelFormat(QStringLiteral("%.0f"));
    mHours->setTitleText(QStringLiteral("Klockan"));
    mHeight->setRange(0, kTimeChartTop);
    // Six ticks divide the height range into five equal steps.
    mHeight->setTickCount(6);
    mHeight->setLabelFormat(QStringLiteral("%.0f"));
    mChart->addAxis(mHours, Qt::AlignBottom);
    mChart->addAxis(mHeight, Qt::AlignLeft);
    for (QXYSeries* s : std::initializer_list<QXYSeries*>{mFood, mInsulin, mGlucose}) {
        s->attachAxis(mHours);
        s->attachAxis(mHeight);
    }
}

void TimeChartView::setTimeChart(const TimeChart& chart)
{
    // The copy is kept for drawForeground, since the bars and labels are not drawn by the series.
    // The viewport update repaints them.
    mData = chart;
    fill(mFood, chart.food);
    fill(mGlucose, chart.glucose);
    fill(mInsulin, chart.insulin);
    viewport()->update();
}

void TimeChartView::drawForeground(QPainter* painter, const QRectF& rect)
{
    QChartView::drawForeground(painter, rect);
    painter->save();
    // The bars are clipped to the plot area so that none reach over the axes, while the labels may
    // stand outside it.
    painter->setClipRect(mChart->plotArea());
    QFont font = painter->font();
    font.setPointSizeF(7);
    painter->setFont(font);
    drawBars(painter, mData.food, kFoodColor, 0.0, mData.foodLabels);
    drawBars(painter, mData.insulin, kInsulinColor, 0.0, mData.insulinLabels);
    painter->setClipping(false);
    if (mData.glucoseLabels)
        for (const TimeChartPoint& p : mData.glucose)
            drawLabel(painter, mChart->mapToPosition(QPointF(p.x, p.y), mGlucose), p.label);
    painter->restore();
}

void TimeChartView::drawBars(QPainter* painter, const std::vector<TimeChartPoint>& bars,
                             const QColor& color, double offset, bool labels)
{
    for (const TimeChartPoint& p : bars) {
        // A bar at hour 8.25 with height 40 fills hours 8.16 to 8.34, from 0 up to 40. normalized
        // keeps the rectangle positive whichever corner maps higher.
        const QPointF top =
            mChart->mapToPosition(QPointF(p.x + offset - kHalfBarWidth, p.y), mFood);
        const QPointF bottom =
            mChart->mapToPosition(QPointF(p.x + offset + kHalfBarWidth, 0.0), mFood);
        const QRectF bar = QRectF(top, bottom).normalized();
        painter->fillRect(bar, color);
    }
    if (!labels)
        return;
    // Labels are drawn unclipped, and then the plot clip is set again for the bars drawn after
    // them.
    painter->setClipping(false);
    for (const TimeChartPoint& p : bars)
        drawLabel(painter, mChart->mapToPosition(QPointF(p.x + offset, p.y), mFood), p.label);
    painter->setClipRect(mChart->plotArea());
}

void TimeChartView::drawLabel(QPainter* painter, const QPointF& at, const QString& text)
{
    // A point with an empty label gets no box.
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(painter->font());
    // The box is 6 pixels wider and 2 taller than the text, centred above the point. A 20-pixel
    // box has its centre 14 pixels above the point, so its bottom is 4 pixels above.
    QRectF box(0, 0, metrics.horizontalAdvance(text) + 6, metrics.height() + 2);
    box.moveCenter(QPointF(at.x(), at.y() - box.height() / 2 - 4));
    // A mark that would stand outside the chart is drawn just inside it.
    const QRectF area = mChart->rect();
    // The box is kept inside the chart's right, left and top edges. The bottom is not checked
    // because the box always sits above its point.
    if (box.right() > area.right())
        box.moveRight(area.right());
    if (box.left() < area.left())
        box.moveLeft(area.left());
    if (box.top() < area.top())
        box.moveTop(area.top());
    painter->setPen(QColor(160, 160, 120));
    painter->setBrush(QColor(255, 255, 225));
    painter->drawRect(box);
    painter->setPen(Qt::black);
    painter->drawText(box, Qt::AlignCenter, text);
}

} // namespace velmora
