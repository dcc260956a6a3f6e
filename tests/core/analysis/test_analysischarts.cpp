/*
 * Tests the functions that turn a calculation and its computed Totals into chart data: fat
 * composition bars and pie, salt bar and note, a food's energy pie, food-group bars and the
 * largest sources of a nutrient. Each test fills a Calculation with foodRow rows at given day,
 * meal and row positions, computes totals with totalsOf, then checks labels, values and pie marks.
 * Chart scope picks which part of the calculation counts: the meal, the day, the period or all
 * days.
 */
#include "../calc/calcfixture.h"
#include "analysis/analysischarts.h"
#include "base/textfile.h"
#include "calc/calculation.h"
#include "calc/totals.h"
#include "languages/sharedtexts.h"
#include "nutrients/nutrientcatalogue.h"

#include <gtest/gtest.h>
#include <memory>

using namespace velmora;
using velmora::test::foodRow;

namespace {

// labels and marks pull out the text of each bar or slice in order, so a whole chart can be
// compared in one EXPECT_EQ.
QStringList labels(const std::vector<AnalysisBar>& bars)
{
    QStringList out;
    for (const AnalysisBar& b : bars)
        out << b.label;
    return out;
}

QStringList marks(const PieData& pie)
{
    QStringList out;
    for (const PieSlice& s : pie.slices)
        out << s.mark;
    return out;
}

// A three-entry catalogue built from the CRLF text form. It supplies the names for field 19
// ("Protein g") and the nutrient captions.
NutrientCatalogue catalogue()
{
    return NutrientCatalogue::fromBytes(
               toWindows1252("15 Energi kJ,0\r\n19 Protein g,1\r\n38 Natrium mg,0\r\n"))
        .catalogue;
}

// Totals with all-zero extra values and the default alcohol energy factor.
Totals totalsOf(const Calculation& calc)
{
    return computeTotals(calc, NutrientValues{}, kAlcoholEnergy);
}

} // namespace

TEST(AnalysisNutrients, EveryNutrientButWaterAndAsh)
{
    // The list runs in field order, from 15 to 86, seventy fields in all.
    const std::vector<int> fields = analysisNutrientFields();
    ASSERT_EQ(fields.size(), 70u);
    EXPECT_EQ(fields[0], 15);
    EXPECT_EQ(fields[1], 16);
    EXPECT_EQ(fields[2], 19);
    EXPECT_EQ(fields.back(), 86);
    // Index 2 is field 19, so the item comes from the catalogue's "19 Protein g" line.
    EXPECT_EQ(analysisNutrientItems(catalogue()).value(2), "Protein g");
}

TEST(FatComposition, BarsPieAndOmegaRatioFollowTheScope)
{
    auto calc = std::make_unique<Calculation>();
    // Breakfast: 10 g fat of which 4 saturated, 3 mono, 2 poly; 50 g omega-6 (C18:2) and 5 g
    // omega-3 (C18:3) in a second meal of the same day.
    calc->setRow(0, 0, 1,
                 foodRow("1_1", 100,
                         {{slot::kFat, 10},
                          {slot::kSaturated, 4},
                          {slot::kMonoUnsaturated, 3},
                          {slot::kPolyUnsaturated, 2}}));
    calc->setRow(0, 2, 1,
                 foodRow("1_2", 100, {{slot::kFat, 55}, {slot::kC18_2, 50}, {slot::kC18_3, 5}}));
    const Totals totals = totalsOf(*calc);

    // Meal scope counts only the breakfast row. The omega row is in meal 2 of the same day.
    const FatComposition meal = fatComposition(ChartScope::Meal, *calc, totals);
    EXPECT_EQ(labels(meal.groupBars),
              QStringList({"Mättat     4.0g", "Enkelomättat     3.0g", "Fleromättat     2.0g"}));
    // All energy is fat: the groups' shares are their part of it; the rest is "Övrigt fett".
    EXPECT_NEAR(meal.groupBars[0].value, 40.0, 0.01);
    // The pie adds a slice for the fat not in any group: 10 - (4 + 3 + 2) = 1 g, which is 10%.
    EXPECT_EQ(marks(meal.pie), QStringList({"Mättat 40%", "Enkelomättat 30%", "Fleromättat 20%",
                                            "Övrigt fett 10%"}));
    EXPECT_EQ(meal.ratioBar.label, "     0.0"); // no omega-3 in the meal
    EXPECT_EQ(meal.ratioBar.value, 0.0);

    // Day scope takes both meals, so the omega-6 to omega-3 ratio is 50 / 5 = 10.
    const FatComposition day = fatComposition(ChartScope::Day, *calc, totals);
    EXPECT_EQ(labels(day.omegaBars), QStringList({"Omega3     5.0g", "Omega6    50.0g"}));
    EXPECT_EQ(day.ratioBar.label, "    10.0");
    EXPECT_NEAR(day.ratioBar.value, 10.0, 1e-6);

    // Groups that add up to more than the fat (inconsistent register data) leave no negative
    // "Övrigt fett".
    calc->setRow(0, 0, 1, foodRow("1_1", 100, {{slot::kFat, 1}, {slot::kSaturated, 4}}));
    const FatComposition odd = fatComposition(ChartScope::Meal, *calc, totalsOf(*calc));
    // The saturated group alone fills the pie, and no slice for other fat appears.
    EXPECT_EQ(marks(odd.pie), QStringList({"Mättat 100%"}));
}

TEST(Salt, GramsBarAndNoteForDayAndPeriod)
{
    auto calc = std::make_unique<Calculation>();
    // Sodium is in mg: 2400 mg gives 6.0 g of salt, a factor of 2.5.
    calc->setRow(0, 0, 1, foodRow("1_1", 100, {{0, 1000}, {slot::kSodium, 2400}}));
    calc->setRow(1, 0, 1, foodRow("1_2", 100, {{0, 1000}, {slot::kSodium, 1120}}));
    calc->setRow(1, 0, 2, foodRow("1_3", 100, {{0, 1000}, {slot::kSodium, -1}}));
    const Totals totals = totalsOf(*calc);

    // Meal scope on day 0 reports that day's amount in the note.
    const SaltView day = saltView(ChartScope::Meal, *calc, totals);
    EXPECT_NEAR(day.grams, 6.0, 1e-9);
    EXPECT_EQ(day.barValue, 6);
    EXPECT_EQ(day.noteLines,
              QStringList({"Kvinnor bör minska intaget av salt till 6 gram per dag, män till 7 "
                           "gram.",
                           "Saltmängden denna dag är: 6.0 gram."}));

    // The period averages 1760 mg over two days; one food lacks its sodium value.
    const SaltView period = saltView(ChartScope::Period, *calc, totals);
    EXPECT_EQ(period.noteLines[1], "Dagsmedelvärdet salt är: 4.4 gram.    1 livsmedel saknar "
                                   "uppgift om saltinnehåll.");
    // 4.4 g is shown on the bar as the whole number 4.
    EXPECT_EQ(period.barValue, 4);

    calc->setRow(0, 0, 1, foodRow("1_1", 1000, {{slot::kSodium, 3000}}));
    // 1000 g at 3000 mg per 100 g is 75 g of salt, far past the bar's range, so the bar stops at
    // its maximum.
    EXPECT_EQ(saltView(ChartScope::Day, *calc, totalsOf(*calc)).barValue, kSaltBarMaximum);
}

TEST(FoodEnergyPie, SharesWithoutFibreAndEmptyBelowTen)
{
    const SharedTexts texts = SharedTexts::initial();
    NutrientValues food{};
    food[slot::kProtein] = 10;
    food[slot::kFat] = 5;
    food[slot::kCarbohydrate] = 20;
    food[slot::kFibre] = 30; // left out: E' = 170 + 185 + 340 = 695 kJ
    food[slot::kAlcohol] = -1;
    // Energy per gram is 17 kJ for protein and carbohydrate and 37 kJ for fat here, and a missing
    // alcohol value (-1) adds no slice. 170/695 is 24%, 185/695 is 27% and 340/695 is 49%.
    const PieData pie = foodEnergyPie("Gröt", food, kAlcoholEnergy, texts);
    EXPECT_EQ(pie.title, "Gröt");
    EXPECT_EQ(marks(pie), QStringList({"Prot 24%", "Fett 27%", "Kolh 49%"}));
    EXPECT_NEAR(pie.slices[0].value, 100.0 * 170 / 695, 0.01);

    NutrientValues drink{};
    drink[slot::kAlcohol] = 10;
    drink[slot::kCarbohydrate] = 1;
    // With alcohol energy counted, alcohol gets the last slice.
    EXPECT_EQ(foodEnergyPie("Vin", drink, kAlcoholEnergy, texts).slices.back().label, "Alko");
    // Without alcohol's energy only 17 kJ of carbohydrate remain: 100 % carbohydrate.
    EXPECT_EQ(marks(foodEnergyPie("Vin", drink, 0.0f, texts)), QStringList({"Kolh 100%"}));
    // No energy at all gives a pie with no slices.
    EXPECT_TRUE(foodEnergyPie("Vatten", NutrientValues{}, kAlcoholEnergy, texts).slices.empty());

    // The energy circle follows the meal grid's current row; the header row shows nothing.
    Calculation calc;
    MealRow row = foodRow("1_1", 50, {{slot::kProtein, 10}});
    row.name = "Kvarg";
    calc.setRow(0, 0, 1, row);
    // Row 1 is the food row set above. Row 0 is the header row.
    calc.setCurrentRow(1);
    EXPECT_EQ(currentRowEnergyPie(calc, kAlcoholEnergy, texts).title, "Kvarg");
    calc.setCurrentRow(0);
    EXPECT_TRUE(currentRowEnergyPie(calc, kAlcoholEnergy, texts).title.isEmpty());
}

TEST(FoodGroups, CodesAndGramsPerDayAndOnAverage)
{
    const struct
    {
        const char* code;
        int group;
    } cases[] = {{"1_100", 1},
                 {"9_5", 9},
                 {"5", 5},
                 {"0_12", kUnknownFoodGroup},
                 {"dab123", kUnknownFoodGroup},
                 {"F1", kUnknownFoodGroup},
                 {"", kUnknownFoodGroup}};
    // The group is the digit before the underscore, or the whole code when it is a lone digit. A
    // leading 0, letters and the empty string give the unknown group.
    for (const auto& c : cases)
        EXPECT_EQ(foodGroupOfCode(c.code), c.group) << c.code;

    const QStringList names = {"G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8", "G9", "okänt"};
    auto calc = std::make_unique<Calculation>();
    calc->setRow(0, 0, 1, foodRow("1_1", 100.4f, {{0, 100}}));
    calc->setRow(0, 3, 1, foodRow("1_2", 50, {{0, 100}}));
    calc->setRow(0, 3, 2, foodRow("0_7", 30, {{0, 100}}));
    calc->setRow(2, 0, 1, foodRow("7_1", 200, {{0, 100}}));
    calc->setRow(2, 1, 1, foodRow("E1", 20, {{0, 100}}));
    const Totals totals = totalsOf(*calc);

    const std::vector<AnalysisBar> today =
        foodGroupBars(*calc, totals, FoodGroupScope::CurrentDay, names);
    ASSERT_EQ(today.size(), 10u);
    // Day 0 holds 1_1 (100.4 g) and 1_2 (50 g) for group 1, shown rounded as 150 g. 0_7 goes to
    // the unknown group.
    EXPECT_EQ(today[0].label, "G1 150 g");
    EXPECT_EQ(today[6].label, "G7 0 g");
    // The list has one bar per name, nine groups and the unknown one last, including groups with 0
    // g.
    EXPECT_EQ(today[9].label, "okänt 30 g");

    // Two days count in the period: (150.4 + 200) / 2 and (30 + 20) / 2; a day left out of the
    // period adds nothing.
    calc->setRow(4, 0, 1, foodRow("7_2", 1000, {{0, 100}}));
    calc->setDayIncluded(4, false);
    const std::vector<AnalysisBar> average =
        foodGroupBars(*calc, totalsOf(*calc), FoodGroupScope::AveragePerDay, names);
    // 350.4 / 2 = 175.2 would be wrong here: day 2 has no group-1 food, so it is 150.4 / 2 = 75.2,
    // shown as 75.
    EXPECT_EQ(average[0].label, "G1 75 g");
    EXPECT_EQ(average[6].label, "G7 100 g");
    EXPECT_EQ(average[9].label, "okänt 25 g");

    // An empty calculation divides by one day, not by none.
    Calculation empty;
    EXPECT_EQ(foodGroupBars(empty, totalsOf(empty), FoodGroupScope::AveragePerDay, names)[0].label,
              "G1 0 g");
}

TEST(NutrientSources, GroupedByNameLargestFirst)
{
    auto calc = std::make_unique<Calculation>();
    auto named = [](const char* code, const char* name, float grams, float protein) {
        MealRow row = foodRow(code, grams, {{0, 100}, {slot::kProtein, protein}});
        row.name = name;
        return row;
    };
    calc->setRow(0, 0, 1, named("1_1", "Mjölk", 200, 3.4f));
    calc->setRow(0, 0, 2, named("1_9", "Mjölk", 100, 3.4f)); // same name, other code: one bar
    calc->setRow(0, 1, 1, named("3_1", "Kycklingfilé med en mycket lång benämning", 125, 24));
    calc->setRow(0, 1, 2, named("7_1", "Gurka", 50, -1)); // missing protein counts as none
    calc->setRow(1, 0, 1, named("5_1", "Bröd", 40, 9));
    const Totals totals = totalsOf(*calc);
    const NutrientCatalogue cat = catalogue();

    // Kycklingfilé: 125 g × 24 / 100 = 30.0 g. Mjölk: 200 × 3.4 / 100 + 100 × 3.4 / 100 = 10.2 g
    // over 300 g. Gurka's missing value and day 1's Bröd leave no bar.
    const SourcesChart protein = nutrientSources(*calc, totals, 19, SourcesScope::CurrentDay, cat);
    EXPECT_EQ(protein.caption, "Protein");
    // Names are cut to 25 characters, and bars are sorted by value, largest first.
    EXPECT_EQ(labels(protein.bars),
              QStringList({"Kycklingfilé med en mycke (125g)   30.0 g", "Mjölk (300g)   10.2 g"}));

    // Field 0 is the food weight: its caption is Livsmedelsvikt, and every row of every day counts
    // in grams.
    const SourcesChart weight = nutrientSources(*calc, totals, 0, SourcesScope::AllDays, cat);
    EXPECT_EQ(weight.caption, "Livsmedelsvikt");
    EXPECT_EQ(labels(weight.bars),
              QStringList({"Mjölk   300 g", "Kycklingfilé med en mycke   125 g", "Gurka    50 g",
                           "Bröd    40 g"}));
    EXPECT_EQ(weight.bars[0].value, 300.0);

    // On the current day a meal without energy is left out.
    calc->setRow(0, 2, 1, named("1_2", "Vatten", 300, 0));
    MealRow water = calc->row(0, 2, 1);
    water.nutrients[0] = 0;
    calc->setRow(0, 2, 1, water);
    // Day 0 now has three meals, but meal 2 has zero energy and is dropped, leaving the bars for
    // Mjölk, Kycklingfilé and Gurka.
    EXPECT_EQ(nutrientSources(*calc, totalsOf(*calc), 0, SourcesScope::CurrentDay, cat).bars.size(),
              3u);
}
