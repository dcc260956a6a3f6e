/*
 * Builds the texts and colour numbers the meal grid shows for the calculation's current day and
 * meal. mealGridContent walks rows 1..kLastRow, giving each its colour from mealGridRowColour and,
 * up to the meal's row limit, its in-use flag and five cell texts from mealGridCellText, which
 * uses amountCellText and gramsCellText for the number columns. Row 0 keeps default values because
 * the window fills the header itself.
 */
#include "calc/mealgrid.h"

#include "base/numbers.h"
#include "calc/calculation.h"

namespace velmora {

QString amountCellText(const MealRow& row)
{
    // Checking the unit weight first keeps the division off zero; for example 150 g at 50 g per
    // unit gives the amount 3, shown as "3.0".
    if (row.unitWeight <= 0.01f)
        return QStringLiteral("-");
    const float amount = row.grams / row.unitWeight;
    if (amount <= 0.01f)
        return QStringLiteral("-");
    return formatFixed(amount, 1);
}

QString mealGridCellText(const MealRow& row, int column)
{
    if (!row.isInUse())
        return {};
    switch (column) {
    case kNameColumn:
        return row.name;
    case kAmountColumn:
        return amountCellText(row);
    case kUnitColumn:
        return row.unit;
    case kGramsColumn:
        return gramsCellText(row.grams);
    case kTimeColumn:
        return row.timeText;
    default:
        return {};
    }
}

int mealGridRowColour(int row, bool mealScope)
{
    if (row < 1 || !mealScope)
        return 0;
    // Colours cycle through 1..9: row 1 gives 1, row 9 gives 9 (black in the table), row 10 gives
    // 1 again.
    return (row - 1) % 9 + 1;
}

std::uint32_t mealGridColour(int number)
{
    static constexpr std::uint32_t colours[10] = {0x000000, 0x0000FF, 0xFF0000, 0x008000, 0xFF00FF,
                                                  0x800080, 0x00FF00, 0x808080, 0x00FFFF, 0x000000};
    // Numbers outside 0..9 fall back to black instead of reading past the table.
    return number >= 0 && number < 10 ? colours[number] : 0x000000;
}

MealGridContent mealGridContent(const Calculation& calculation, bool mealScope)
{
    MealGridContent content;
    content.rows.resize(kRowsPerMeal);
    const int day = calculation.currentDay();
    const int meal = calculation.currentMeal();
    const int limit = calculation.rowLimit(day, meal);
    for (int r = 1; r <= kLastRow; ++r) {
        MealGridRow& out = content.rows[r];
        out.colour = mealGridRowColour(r, mealScope);
        // Rows past the meal's row limit keep empty cells and inUse false but still carry their
        // colour.
        if (r > limit)
            continue;
        const MealRow& row = calculation.row(day, meal, r);
        out.inUse = row.isInUse();
        for (int c = 0; c < kMealGridColumnCount; ++c)
            out.cells[c] = mealGridCellText(row, c);
    }
    return content;
}

} // namespace velmora
