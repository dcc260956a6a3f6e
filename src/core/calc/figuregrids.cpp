/*
 * Builds the texts of the main window caption and of the figures, per-kg and per-100-g grids from
 * the calculation's current day, meal and selected row and from the totals' meal, day and period
 * sums. Each grid starts with a header row, then has one row per given nutrient column, using the
 * column's slot and decimals. A row's own amount comes from its per-100-g register value scaled by
 * its grams, and the meal and day cells come from the sums.
 */
#include "calc/figuregrids.h"

#include <algorithm>

#include "base/numbers.h"
#include "calc/calculation.h"
#include "calc/totals.h"

namespace velmora {

namespace {

// Formats with the column's decimals, then pads to a width of 6 so the figures of a column line
// up.
QString width6(float value, int decimals)
{
    return rightAlign(formatFixed(value, decimals), 6);
}

// The name of the selected grid row, empty for the header row and for empty rows.
QString selectedRowName(const Calculation& calc)
{
    const MealRow& row = calc.currentMealRow();
    // Row 0 is the header row, so only rows from 1 that are in use give a name.
    return calc.currentRow() >= 1 && row.isInUse() ? row.name : QString();
}

// The amount of one nutrient in the selected row, or "-" when its register has no value.
QString selectedRowAmount(const Calculation& calc, int s, int decimals, float divisor)
{
    const MealRow& row = calc.currentMealRow();
    // A negative register value means the value is missing, so the cell shows "-" instead of a
    // negative amount.
    const float v = row.nutrients[s];
    if (v < 0.0f)
        return QStringLiteral("-");
    // Register values are per 100 g; for example, 20 per 100 g at 150 g with divisor 1 gives 30,
    // and with divisor 75 (kg) gives 0.4.
    return formatFixed(v * row.grams / 100.0f / divisor, decimals);
}

} // namespace

QString mainWindowCaption(const QString& fileName, const QString& normTitle, float normKcal,
                          float mealShare, const QString& mealName)
{
    // For example, normKcal 2000 and mealShare 0.25 give "500" before " kcal/".
    return fileName + QStringLiteral("   ") + normTitle + QString(9, QLatin1Char(' ')) +
           formatFixed(normKcal * mealShare, 0) + QStringLiteral(" kcal/") + mealName;
}

GridRows figuresGrid(const Calculation& calc, const Totals& totals, const NutrientValues& norm,
                     const std::vector<NutrientColumn>& nutrients)
{
    const int day = calc.currentDay();
    const int meal = calc.currentMeal();
    const MealRow& row = calc.currentMealRow();
    const QString gramCell =
        calc.currentRow() >= 1 && row.isInUse() ? gramsCellText(row.grams) : QString();

    GridRows rows;
    rows.push_back(
        {QString(),
         selectedRowName(calc) + QStringLiteral("  ") + gramCell + QStringLiteral(" gram"),
         calc.currentMealName(), totals.daySelectorTexts.value(day), QStringLiteral("RDI"),
         QStringLiteral("% av RDI")});
    for (const NutrientColumn& n : nutrients) {
        const float normValue = norm[n.slot];
        const float daySum = totals.daySums[day][n.slot];
        // A norm below 0.000001, including zero or a negative one, shows "-" in both norm cells,
        // so there is never a division by zero; for example, a day sum of 45 against a norm of 60
        // gives "75%".
        const bool hasNorm = !(normValue < 0.000001f);
        rows.push_back({n.label, selectedRowAmount(calc, n.slot, n.decimals, 1.0f),
                        width6(totals.mealSum(day, meal)[n.slot], n.decimals),
                        width6(daySum, n.decimals),
                        hasNorm ? formatFixed(normValue, n.decimals) : QStringLiteral("-"),
                        hasNorm ? formatFixed(daySum * 100.0f / normValue, 0) + QLatin1Char('%')
                                : QStringLiteral("-")});
    }
    return rows;
}

std::optional<GridRows> perKgGrid(const Calculation& calc, const Totals& totals, float weightKg,
                                  const std::vector<NutrientColumn>& nutrients)
{
    // The negated test also refuses a NaN weight, which a plain "weightKg <= 0.1f" would let
    // through.
    if (!(weightKg > 0.1f))
        return std::nullopt;
    const int day = calc.currentDay();
    const int meal = calc.currentMeal();
    GridRows rows;
    rows.push_back({QString(), selectedRowName(calc), calc.currentMealName(),
                    totals.daySelectorTexts.value(day), QStringLiteral("Alla dagar")});
    for (const NutrientColumn& n : nutrients)
        rows.push_back({n.label, selectedRowAmount(calc, n.slot, n.decimals, weightKg),
                        width6(totals.mealSum(day, meal)[n.slot] / weightKg, n.decimals),
                        width6(totals.daySums[day][n.slot] / weightKg, n.decimals),
                        width6(totals.periodAverage[n.slot] / weightKg, n.decimals)});
    return rows;
}

Per100gGrid per100gGrid(const Calculation& calc, const Totals& totals,
                        const QString& correctedWeight,
                        const std::vector<NutrientColumn>& nutrients)
{
    const int day = calc.currentDay();
    const int meal = calc.currentMeal();
    float total = 0.0f;
    // Rows start at 1 because row 0 is the header, and negative grams count as 0 in the total.
    for (int r = 1; r <= calc.rowLimit(day, meal); ++r)
        if (calc.isRowInUse(day, meal, r))
            total += std::max(calc.row(day, meal, r).grams, 0.0f);

    Per100gGrid grid;
    grid.gramText = formatFixed(total, 0);
    // The weight is read back from the box, so it is the rounded total the user sees.
    const float weight = readNumber(correctedWeight.isEmpty() ? grid.gramText : correctedWeight);
    // If the weight is 0.1 or less, the amounts stay empty; for example, 250 g and a meal sum of
    // 10 give 4.
    for (const NutrientColumn& n : nutrients)
        grid.rows.push_back(
            {n.label, weight > 0.1f
                          ? width6(totals.mealSum(day, meal)[n.slot] * 100.0f / weight, n.decimals)
                          : QString()});
    return grid;
}

} // namespace velmora
