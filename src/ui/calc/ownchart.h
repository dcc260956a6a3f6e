#pragma once

#include <QChart>
#include <QChartView>

namespace velmora {

// Gives the view its chart. A QChartView starts with a chart of its own and only lets go of it
// when another is set, so that first chart is deleted here.
inline void setOwnChart(QChartView* view, QChart* chart)
{
    QChart* previous = view->chart();
    view->setChart(chart);
    if (previous != chart)
        delete previous;
}

} // namespace velmora
