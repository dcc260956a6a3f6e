#pragma once

#include "calc/mealrow.h"

#include <QString>
#include <QStringList>
#include <array>

namespace velmora {

class NutrientCatalogue;

// The value row of a day-norm grid (own energy intake, per kg body weight, ketogenic diet): one
// editable text per norm slot in columns 0 to 71; the grid has columns up to 86, which stay
// empty. The texts, not the numbers, are what the side files keep and what activation reads,
// so values the user typed over the computed ones count.
constexpr int kDayNormColumnCount = 87;
// Side files of an older version kept only the first 66 columns.
constexpr int kOlderDayNormColumnCount = 66;

using DayNormTexts = std::array<QString, kDayNormColumnCount>;

// A preview of 72 norm values as the grid shows them: each slot with its nutrient's decimals,
// the columns after the last slot empty.
DayNormTexts dayNormTexts(const NutrientValues& values, const NutrientCatalogue& catalogue);

// The 72 norm values the grid's texts give (lenient number reading; unreadable text is 0).
NutrientValues dayNormValues(const DayNormTexts& texts);

// The title row of a day-norm grid: the short nutrient names of the 72 slots.
QStringList dayNormTitles(const NutrientCatalogue& catalogue);

} // namespace velmora
