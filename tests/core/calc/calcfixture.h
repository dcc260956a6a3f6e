#pragma once

#include "calc/calculation.h"

#include <QString>
#include <initializer_list>
#include <utility>

namespace velmora::test {

// A food row of the given grams whose nutrients are all 0 except the (slot, value) pairs.
inline MealRow foodRow(const QString& code, float grams,
                       std::initializer_list<std::pair<int, float>> values = {})
{
    MealRow row;
    row.code = code;
    row.name = QStringLiteral("Livsmedel ") + code;
    row.unit = QStringLiteral("port");
    row.unitWeight = grams;
    row.grams = grams;
    row.timeSlot = 96;
    for (const auto& [slot, value] : values)
        row.nutrients[slot] = value;
    return row;
}

// Fills rows 1..199 of a meal with numbered foods ("1".."199" would clash with the empty
// marker, so the codes are "f1".."f199").
inline void fillMeal(Calculation& calc, int day, int meal)
{
    for (int r = 1; r <= kLastRow; ++r)
        calc.setRow(day, meal, r, foodRow(QStringLiteral("f%1").arg(r), float(r)));
}

} // namespace velmora::test
