/*
 * Checks the text builders for the main window caption and the figure grids, feeding them
 * Calculations built in code and totals from computeTotals. Each grid test builds a calculation,
 * computes its totals with an empty nutrient table and kAlcoholEnergy, then passes both to one
 * builder with the shared column list. The expected strings fix the rounding, padding and dash
 * rules of each grid.
 */
#include "calc/calculation.h"
#include "calc/figuregrids.h"
#include "calc/totals.h"
#include "calcfixture.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::foodRow;

namespace {

// The columns each grid reports, one output row per entry after any header; slot 21 carries the
// iron figures of the sample data.
const std::vector<NutrientColumn> kColumns = {
    {slot::kEnergyKj, "Energi kJ", 0},
    {slot::kProtein, "Protein g", 1},
    {21, "Järn mg", 2},
};

// Day 0: breakfast of 150 g (400 kJ, 10.4 g protein, no iron value per 100 g) and 50 g
// (200 kJ, 3 mg iron), dinner of 1000 kJ and 1 mg iron; day 1: 1000 kJ.
Calculation sampleCalculation()
{
    Calculation calc;
    calc.setRow(0, 0, 1, foodRow("a", 150, {{0, 400}, {slot::kProtein, 10.4f}, {21, -1}}));
    calc.setRow(0, 0, 2, foodRow("b", 50, {{0, 200}, {21, 3}}));
    calc.setRow(0, 2, 1, foodRow("c", 100, {{0, 1000}, {21, 1}}));
    calc.setRow(1, 0, 1, foodRow("d", 100, {{0, 1000}}));
    // Row 1 of breakfast on day 0 holds food a, so the first figure column of each grid describes
    // that row.
    calc.setCurrentRow(1);
    return calc;
}

} // namespace

TEST(MainWindowCaption, ShowsFileNormAndTheMealsEnergyTarget)
{
    // The meal target is the daily energy times the meal's share: 2000 × 0.25 = 500 kcal.
    EXPECT_EQ(
        mainWindowCaption("C:/mat/vecka.velm", "Norm: Kvinnor 31-60 år", 2000, 0.25f, "Frukost"),
        "C:/mat/vecka.velm   Norm: Kvinnor 31-60 år         500 kcal/Frukost");
    // The target is rounded to whole kcal.
    EXPECT_EQ(mainWindowCaption("", "T", 1999, 0.15f, "Mellanmål1"),
              "   T         300 kcal/Mellanmål1");
    // 1997 × 0.15 = 299.55 shows as 300, and 1990 × 0.15 = 298.5 shows as 299.
    EXPECT_EQ(mainWindowCaption("", "T", 1997, 0.15f, "Lunch"), "   T         300 kcal/Lunch");
    EXPECT_EQ(mainWindowCaption("", "T", 1990, 0.15f, "Lunch"), "   T         299 kcal/Lunch");
}

TEST(FiguresGrid, HeaderAndOneRowPerSelectedNutrient)
{
    const Calculation calc = sampleCalculation();
    const Totals totals = computeTotals(calc, NutrientValues{}, kAlcoholEnergy);
    NutrientValues norm{};
    norm[slot::kEnergyKj] = 8000;
    norm[slot::kProtein] = 0.0000009f; // below one millionth: no norm to show
    norm[21] = 15;

    // One header row and then one row per column in kColumns, hence four rows.
    const GridRows rows = figuresGrid(calc, totals, norm, kColumns);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0],
              QStringList({"", "Livsmedel a  150 gram", "Frukost", "DAG1", "RDI", "% av RDI"}));
    // Breakfast holds 600 + 100 kJ, day 0 another 1000; 1700 / 8000 = 21.25 %.
    EXPECT_EQ(rows[1], QStringList({"Energi kJ", "600", "   700", "  1700", "8000", "21%"}));
    // 10.4 g per 100 g × 1.5 = 15.6 g; no other row has protein, so row, meal and day agree.
    EXPECT_EQ(rows[2], QStringList({"Protein g", "15.6", "  15.6", "  15.6", "-", "-"}));
    // Food a has -1 for iron and shows "-"; the meal holds 3 × 0.5 = 1.5 mg, the day adds 1 mg,
    // and 2.5 / 15 = 16.7 % shows as 17%.
    EXPECT_EQ(rows[3], QStringList({"Järn mg", "-", "  1.50", "  2.50", "15.00", "17%"}));
}

TEST(FiguresGrid, EmptyOrHeaderRowShowsNoName)
{
    Calculation calc = sampleCalculation();
    calc.setCurrentRow(0);
    const Totals totals = computeTotals(calc, NutrientValues{}, kAlcoholEnergy);
    const GridRows rows = figuresGrid(calc, totals, NutrientValues{}, kColumns);
    // With the header row current there is no food, so the header names nothing and the row
    // figures are zero.
    EXPECT_EQ(rows[0][1], "   gram");
    EXPECT_EQ(rows[1][1], "0");
}

TEST(PerKgGrid, DividesByTheBodyWeight)
{
    const Calculation calc = sampleCalculation();
    const Totals totals = computeTotals(calc, NutrientValues{}, kAlcoholEnergy);
    // A body weight of 0.1 kg or less gives no grid; 0.11 below shows that the limit lies just
    // above 0.1.
    EXPECT_FALSE(perKgGrid(calc, totals, 0.1f, kColumns).has_value());
    EXPECT_FALSE(perKgGrid(calc, totals, 0.0f, kColumns).has_value());

    const auto rows = perKgGrid(calc, totals, 80, kColumns);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 4u);
    EXPECT_EQ((*rows)[0], QStringList({"", "Livsmedel a", "Frukost", "DAG1", "Alla dagar"}));
    // 600 kJ in the row, 700 in the meal, 1700 in day 0 and 1000 in day 1: 2700 / 2 a day.
    EXPECT_EQ((*rows)[1], QStringList({"Energi kJ", "8", "     9", "    21", "    17"}));
    // 1.5 / 80 = 0.019 and 2.5 / 80 = 0.031 round to 0.02 and 0.03; all days average 2.5 / 2 =
    // 1.25 mg, and 1.25 / 80 = 0.016 shows as 0.02.
    EXPECT_EQ((*rows)[3], QStringList({"Järn mg", "-", "  0.02", "  0.03", "  0.02"}));
    EXPECT_TRUE(perKgGrid(calc, totals, 0.11f, kColumns).has_value());
}

TEST(Per100gGrid, UsesTheRoundedTotalOrTheCorrectedWeight)
{
    Calculation calc;
    calc.setRow(0, 0, 1, foodRow("a", 100.4f, {{0, 100}, {slot::kProtein, 10}}));
    calc.setRow(0, 0, 3, foodRow("b", 50.2f, {{0, 200}, {slot::kProtein, 2}}));
    const Totals totals = computeTotals(calc, NutrientValues{}, kAlcoholEnergy);

    const Per100gGrid grid = per100gGrid(calc, totals, QString(), kColumns);
    // 100.4 + 50.2 = 150.6 g shows as 151; the grid has no header row, only one row per column.
    EXPECT_EQ(grid.gramText, "151");
    ASSERT_EQ(grid.rows.size(), 3u);
    // 200.8 kJ over the shown 151 g, not over 150.6 g.
    EXPECT_EQ(grid.rows[0], QStringList({"Energi kJ", "   133"}));
    // Protein is 10 × 1.004 + 2 × 0.502 = 11.04 g, and 11.04 / 151 × 100 = 7.3.
    EXPECT_EQ(grid.rows[1], QStringList({"Protein g", "   7.3"}));

    // A corrected weight is read with a decimal comma and replaces the total as divisor: 200.8 /
    // 100.4 × 100 = 200, while gramText still shows the summed total.
    const Per100gGrid corrected = per100gGrid(calc, totals, "100,4", kColumns);
    EXPECT_EQ(corrected.gramText, "151");
    EXPECT_EQ(corrected.rows[0][1], "   200");

    // A corrected weight of 0.1 g leaves the figure cells empty.
    const Per100gGrid tiny = per100gGrid(calc, totals, "0.1", kColumns);
    EXPECT_EQ(tiny.rows[0], QStringList({"Energi kJ", ""}));

    Calculation empty;
    const Totals none = computeTotals(empty, NutrientValues{}, kAlcoholEnergy);
    const Per100gGrid nothing = per100gGrid(empty, none, QString(), kColumns);
    // An empty calculation shows 0 grams and empty figure cells.
    EXPECT_EQ(nothing.gramText, "0");
    EXPECT_EQ(nothing.rows[1][1], "");
}

TEST(GramsCellText, DashOneDecimalOrWholeGrams)
{
    const std::pair<float, const char*> cases[] = {
        {0.0f, "-"},   {0.01f, "-"},  {0.02f, "0.0"},  {2.25f, "2.3"},  {9.9f, "9.9"},
        {9.95f, "10"}, {10.0f, "10"}, {150.4f, "150"}, {150.5f, "151"},
    };
    // Up to 0.01 g shows a dash, below 10 g one decimal, and from 9.95 g on whole grams, with
    // 150.5 rounding up to 151.
    for (const auto& [grams, text] : cases)
        EXPECT_EQ(gramsCellText(grams), text) << grams;
}
