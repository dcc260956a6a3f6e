#pragma once

#include "calc/mealrow.h"

#include <QString>
#include <array>

namespace velmora {

// The language texts of meals and days that the calculation and the main window show. The
// language switch replaces them; the defaults are the Swedish ones.
struct MealTexts
{
    // Caption of the first meal button.
    QString breakfastButton;
    // Long name of each meal, shown as the current meal name.
    std::array<QString, kMealCount> longNames;
    // Short meal names used in captions, reports and tables.
    std::array<QString, kMealCount> mealNames;
    // Day names used in texts.
    std::array<QString, kDayCount> dayNames;
    // Name of the single meal when the day is not split into meals.
    QString wholeDay;
    // The question asked before a modified calculation is replaced by a new one.
    QString saveBeforeNew;

    // The Swedish texts.
    static MealTexts swedish();
};

} // namespace velmora
