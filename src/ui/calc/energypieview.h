#pragma once

#include "calc/chartdata.h"

#include <QChartView>
#include <QFont>
#include <QPointer>

class QPieSeries;

namespace velmora {

// One energy pie of the main window: `ChartEnergi` (the actual distribution, `PieSeries1`) or
// `ChartEnergiRek` (the ideal one, `PieSeries2`). Slices carry their label and percent as
// marks; there are no axes and no legend. It only draws what core computed.
class EnergyPieView : public QChartView
{
    Q_OBJECT

public:
    // A pie with the given object name and series name, titled until the first data arrive.
    EnergyPieView(const QString& objectName, const QString& seriesName, const QString& title,
                  QWidget* parent = nullptr);

    // The actual pie `ChartEnergi` with `PieSeries1`.
    static EnergyPieView* createActual(QWidget* parent = nullptr);
    // The ideal pie `ChartEnergiRek` with `PieSeries2`.
    static EnergyPieView* createIdeal(QWidget* parent = nullptr);

    // Shows a pie: its title and slices (none leaves the pie empty).
    void setPieData(const PieData& data);
    // The pie series.
    QPieSeries* series() const { return mSeries; }

    // Keeps `follower` 8 pixels to the right of this pie whenever this pie resizes or moves
    // (the ideal pie follows the actual one).
    void setFollower(QWidget* follower);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void placeFollower();

    QChart* mChart = nullptr;
    QPieSeries* mSeries = nullptr;
    QFont mLabelFont;
    QPointer<QWidget> mFollower;
};

} // namespace velmora
