#pragma once

#include "calc/chartdata.h"

#include <QColor>

namespace velmora {

// The widget colour of a chart colour from core.
inline QColor toQColor(const ChartColor& color)
{
    return QColor(color.red, color.green, color.blue);
}

} // namespace velmora
