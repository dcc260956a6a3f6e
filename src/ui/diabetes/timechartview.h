#pragma once

#include "diabetes/diabetestools.h"

#include <QChartView>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace velmora {

// The time chart: clock hours 0 to 24 along the bottom, 0 to 100 upwards; narrow blue bars of
// the food ("Mat"), a red line with round points of the glucose ("Blodsocker") and lime bars of
// the insulin proposals ("Insulin"), each with its marks when switched on. It only draws what
// core computed.
class TimeChartView : public QChartView
{
    Q_OBJECT

public:
    explicit TimeChartView(const QString& objectName, QWidget* parent = nullptr);

    // Shows a chart.
    void setTimeChart(const TimeChart& chart);
    // What is shown.
    const TimeChart& timeChart() const { return mData; }
    // The series of the food bars, the glucose curve and the insulin bars, by name.
    QScatterSeries* foodSeries() const { return mFood; }
    QLineSeries* glucoseSeries() const { return mGlucose; }
    QScatterSeries* insulinSeries() const { return mInsulin; }

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    void drawBars(QPainter* painter, const std::vector<TimeChartPoint>& bars, const QColor& color,
                  double offset, bool labels);
    void drawLabel(QPainter* painter, const QPointF& at, const QString& text);

    QChart* mChart;
    QScatterSeries* mFood;
    QLineSeries* mGlucose;
    QScatterSeries* mInsulin;
    QValueAxis* mHours;
    QValueAxis* mHeight;
    TimeChart mData;
};

} // namespace velmora
