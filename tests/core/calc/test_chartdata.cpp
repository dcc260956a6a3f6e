/*
 * Tests how chart data is built from a calculation and its totals: bars per meal, day or period
 * with their labels, titles, colours, paging, zoom and missing-value counts, and also energy pies,
 * price text, the quarter-hour energy chart and the combined refresh. ChartFixture holds a
 * five-nutrient catalogue with protein, fat and iron selected, and a norm of 100 everywhere except
 * protein at 60. bars() recomputes totals before building, so code that calls barChartData
 * directly must call recompute() first. Each bar is the sum of its series' pieces.
 */
#include "calc/calculation.h"
#include "calc/chartdata.h"
#include "calc/totals.h"
#include "calcfixture.h"
#include "languages/sharedtexts.h"
#include "norms/settings.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/nutrientselection.h"

#include <gtest/gtest.h>
#include <memory>
#include <numeric>

using namespace velmora;
using velmora::test::foodRow;

namespace {

// Catalogue field numbers of the three selected nutrients. Row nutrient slots start at field 15,
// the first catalogue entry, so iron's slot is its field minus 15.
constexpr int kProteinField = 19;
constexpr int kFatField = 20;
constexpr int kIronField = 36;
constexpr int kIronSlot = kIronField - 15;

// A calculation with its totals and everything else the charts read: protein (norm 60 g),
// fat and iron selected, Swedish texts.
struct ChartFixture
{
    ChartFixture()
    {
        // One CRLF line per nutrient, giving its field number, name with unit and a trailing flag;
        // only the catalogue part of the result is kept.
        catalogue =
            NutrientCatalogue::fromBytes("15 Energi kJ,0\r\n16 Energi kcal,0\r\n19 Protein g,1\r\n"
                                         "20 Fett g,1\r\n36 J\xe4rn mg,1\r\n")
                .catalogue;
        for (int field : {kProteinField, kFatField, kIronField})
            selection.setSelected(field, true);
        // Every norm is 100 except protein's 60, which the protein percentages and labels below
        // divide by.
        norm.fill(100);
        norm[slot::kProtein] = 60;
    }

    // Totals are filled from the calculation and the norm. Bars read only these totals, so any
    // change to rows, current day or meal shares needs a recompute before the bars are built
    // again.
    const Totals& recompute()
    {
        computeTotals(calc, norm, kAlcoholEnergy, totals);
        return totals;
    }
    ChartSources sources() const { return {calc, totals, catalogue, selection, texts}; }
    BarChartData bars()
    {
        recompute();
        return barChartData(view, sources());
    }

    Calculation calc;
    NutrientCatalogue catalogue;
    NutrientSelection selection;
    SharedTexts texts = SharedTexts::initial();
    NutrientValues norm{};
    Totals totals;
    ChartView view;
};

// The bar of one nutrient (its index among the selected ones): the sum of its pieces.
float barTotal(const BarChartData& data, int bar)
{
    float sum = 0.0f;
    for (const BarSeriesData& s : data.series)
        sum += s.values[std::size_t(bar)];
    return sum;
}

// Series indexes in order, showing which rows, meals or days got a piece and which were skipped.
std::vector<int> seriesIndexes(const BarChartData& data)
{
    std::vector<int> indexes;
    for (const BarSeriesData& s : data.series)
        indexes.push_back(s.index);
    return indexes;
}

} // namespace

// In meal scope each used row is a series coloured blue, red, green by position. Each piece is the
// food's percent of the meal target, the daily norm times the meal's share. 10 g of a 60 g norm in
// a 0.25 breakfast gives 100 × 10 / 60 / 0.25 ≈ 66.7, and 60 g in all gives 400. Labels show the
// meal amount with its unit, or the percent once toggled.
TEST(ChartData, MealBarIsOnePiecePerFoodInTheRowColoursAndEndsAtTheMealTarget)
{
    ChartFixture f;
    // 10, 20 and 30 g protein: 60 g, the whole daily norm, in a breakfast of share 0.25.
    for (int r = 1; r <= 3; ++r)
        f.calc.setRow(0, 0, r, foodRow(QString("f%1").arg(r), 100, {{slot::kProtein, 10.0f * r}}));
    const BarChartData bars = f.bars();

    ASSERT_EQ(bars.labels.size(), 3);
    ASSERT_EQ(bars.series.size(), 3u);
    EXPECT_EQ(seriesIndexes(bars), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(bars.series[0].color, chartcolor::kBlue);
    EXPECT_EQ(bars.series[1].color, chartcolor::kRed);
    EXPECT_EQ(bars.series[2].color, chartcolor::kGreen);
    EXPECT_NEAR(bars.series[0].values[0], 100.0f * 10 / 60 / 0.25f, 1e-3);
    EXPECT_NEAR(barTotal(bars, 0), 400.0f, 1e-3);
    EXPECT_EQ(bars.labels[0], "Protein   60.0g");
    EXPECT_EQ(bars.labels[2], QString::fromUtf8("Järn    0.0mg"));

    f.view.togglePercentLabels();
    EXPECT_EQ(f.view.percentButtonCaption(), QString::fromUtf8("Värde"));
    EXPECT_EQ(f.bars().labels[0], "Protein 400%");
}

// With breakfast's share at 0 the bars are 0 instead of a division by zero. The hint shows only
// for a meal-scope bar chart of a meal without a share. It does not show for pies, for day scope,
// or once lunch, still at 0.30, is the current meal.
TEST(ChartData, MealWithoutShareHasZeroBarsAndShowsTheHint)
{
    ChartFixture f;
    f.calc.setRow(0, 0, 1, foodRow("a", 100, {{slot::kProtein, 30}}));
    auto distribution = f.calc.mealDistribution();
    distribution[0] = 0.0f;
    f.calc.setMealDistribution(distribution);
    f.view.togglePercentLabels();

    const BarChartData bars = f.bars();
    EXPECT_EQ(barTotal(bars, 0), 0.0f);
    EXPECT_EQ(bars.labels[0], "Protein 0%");
    EXPECT_TRUE(isMemoStapelShown(f.view, f.calc));

    // Copies of the view let each mode and scope be checked without changing f.view.
    ChartView pies = f.view;
    pies.showEnergyPies();
    EXPECT_FALSE(isMemoStapelShown(pies, f.calc));
    ChartView day = f.view;
    day.setScope(ChartScope::Day);
    EXPECT_FALSE(isMemoStapelShown(day, f.calc));
    f.calc.setCurrentMeal(1);
    EXPECT_FALSE(isMemoStapelShown(f.view, f.calc));
}

// Only 100 series exist: rows 101..199 add onto Series100, so the bar still reaches the total.
TEST(ChartData, RowsBeyondTheLastSeriesAddOntoIt)
{
    // Each row's 6 g is 1 % of the 60 g norm; emptying row 50 leaves 198 foods.
    ChartFixture f;
    for (int r = 1; r <= kLastRow; ++r)
        f.calc.setRow(0, 0, r, foodRow(QString("f%1").arg(r), 10, {{slot::kProtein, 6}}));
    f.calc.setRow(0, 0, 50, MealRow()); // an empty row in between gets no series
    f.recompute();
    const BarChartData bars = barChartData(f.view, f.sources());

    // Series index is the row minus 1: rows 1..49 and 51..100 give 99 series, so index 49 is
    // absent and series[49] is row 51.
    ASSERT_EQ(bars.series.size(), 99u);
    EXPECT_EQ(bars.series.back().index, 99);
    EXPECT_EQ(bars.series[48].index, 48);
    EXPECT_EQ(bars.series[49].index, 50);
    // Each row is 1 % of the daily norm, 4 % of the breakfast target; rows 100..199 are 100 rows.
    EXPECT_NEAR(bars.series[0].values[0], 4.0f, 1e-3);
    EXPECT_NEAR(bars.series.back().values[0], 400.0f, 1e-2);
    EXPECT_NEAR(barTotal(bars, 0), 198 * 4.0f, 1e-2);
}

// Day scope has one series for each of the nine meals, empty ones included. Each piece is the
// meal's percent of the daily norm, so 6, 12 and 18 g of 60 are 10, 20 and 30. The day-0 food is
// left out because day 1 is current, and the label adds to 36.0 g, or 60 %.
TEST(ChartData, DayBarHasOnePiecePerMeal)
{
    ChartFixture f;
    f.calc.setCurrentDay(1);
    f.calc.setRow(1, 0, 1, foodRow("a", 100, {{slot::kProtein, 6}}));
    f.calc.setRow(1, 2, 1, foodRow("b", 100, {{slot::kProtein, 12}}));
    f.calc.setRow(1, 8, 4, foodRow("c", 100, {{slot::kProtein, 18}}));
    f.calc.setRow(0, 1, 1, foodRow("d", 100, {{slot::kProtein, 60}})); // another day
    f.view.setScope(ChartScope::Day);
    const BarChartData bars = f.bars();

    ASSERT_EQ(bars.series.size(), 9u);
    const float expected[9] = {10, 0, 20, 0, 0, 0, 0, 0, 30};
    for (int m = 0; m < 9; ++m) {
        EXPECT_EQ(bars.series[m].index, m);
        EXPECT_NEAR(bars.series[m].values[0], expected[m], 1e-3) << m;
    }
    EXPECT_EQ(bars.labels[0], "Protein   36.0g");
    f.view.togglePercentLabels();
    EXPECT_EQ(f.bars().labels[0], "Protein 60%");

    // The first pieces carry the colours of their meal buttons.
    for (int m : {0, 1, 2, 3, 4, 7})
        EXPECT_EQ(mealButtonCaptionColor(ChartScope::Day, m), bars.series[m].color) << m;
    // Meal 5's caption is lime and meal 8's black, and outside day scope the captions get no
    // colour.
    EXPECT_EQ(mealButtonCaptionColor(ChartScope::Day, 5), chartcolor::kLime);
    EXPECT_EQ(mealButtonCaptionColor(ChartScope::Day, 8), chartcolor::kBlack);
    EXPECT_EQ(mealButtonCaptionColor(ChartScope::Meal, 0), std::nullopt);
    EXPECT_EQ(mealButtonCaptionColor(ChartScope::Period, 0), std::nullopt);
}

// Period scope has one series per day, each piece the day's percent divided by the counted days.
// Only days 0..4 carry energy, so 5 are counted. Excluding day 6 leaves 20 series with indexes
// 0..5 and 7..20, so series[6] is day 7.
TEST(ChartData, PeriodPiecesAreDaysDividedByTheCountedDays)
{
    ChartFixture f;
    // Five days with food are counted; day 6 is left out of the period and gets no piece.
    for (int d = 0; d < 5; ++d) {
        f.calc.setRow(
            d, 0, 1, foodRow("a", 100, {{slot::kProtein, 6.0f * (d + 1)}, {slot::kEnergyKj, 500}}));
        f.calc.setRow(d, 1, 1, foodRow("b", 100, {{slot::kProtein, 3}, {slot::kEnergyKj, 500}}));
    }
    f.calc.setRow(6, 0, 1, foodRow("x", 100, {{slot::kProtein, 60}, {slot::kEnergyKj, 500}}));
    f.calc.setDayIncluded(6, false);
    f.view.setScope(ChartScope::Period);
    BarChartData bars = f.bars();

    ASSERT_EQ(f.totals.countedDays, 5);
    ASSERT_EQ(bars.series.size(), 20u);
    for (int d = 0; d < 5; ++d)
        EXPECT_NEAR(bars.series[d].values[0], f.totals.dayPercents[d][slot::kProtein] / 5, 1e-3);
    EXPECT_EQ(bars.series[6].index, 7);
    EXPECT_NEAR(barTotal(bars, 0), f.totals.periodPercents[slot::kProtein], 1e-3);
    EXPECT_EQ(bars.labels[0], "Protein   21.0g"); // (6+12+18+24+30)/5 + 3

    // Lunch over the period: each day's lunch percent / 5 / lunch share 0.30.
    f.view.setPeriodMeal(1);
    bars = f.bars();
    // Lunch's 3 g is 5 % of the norm each day, so each day's piece is 5 / 5 / 0.3 ≈ 3.33.
    EXPECT_NEAR(bars.series[0].values[0], 5.0f / 5 / 0.3f, 1e-3);
    EXPECT_EQ(bars.labels[0], "Protein    3.0g");
    f.view.togglePercentLabels();
    EXPECT_EQ(f.bars().labels[0], "Protein 17%"); // 25 / 5 / 0.3

    // A meal without a share of the daily need gives no pieces rather than a division by 0.
    auto distribution = f.calc.mealDistribution();
    distribution[1] = 0.0f;
    f.calc.setMealDistribution(distribution);
    bars = f.bars();
    EXPECT_EQ(barTotal(bars, 0), 0.0f);
    EXPECT_EQ(bars.labels[0], "Protein 0%");
}

// Only days with energy are counted, so protein alone leaves countedDays at 0. Both the whole-day
// and the breakfast period bars then stay 0 instead of dividing by zero.
TEST(ChartData, PeriodWithoutCountedDaysIsZero)
{
    ChartFixture f;
    f.calc.setRow(0, 0, 1, foodRow("a", 100, {{slot::kProtein, 6}})); // no energy: not counted
    f.view.setScope(ChartScope::Period);
    const BarChartData bars = f.bars();
    ASSERT_EQ(f.totals.countedDays, 0);
    EXPECT_EQ(barTotal(bars, 0), 0.0f);
    f.view.setPeriodMeal(0);
    EXPECT_EQ(barTotal(f.bars(), 0), 0.0f);
}

// Missing-values mode counts foods whose nutrient value is -1 and draws count × 10: breakfast has
// 2, and day 0 and the period have 3. It gives a single series with index 0, labels in "st" and no
// value labels, and the missing button turns red.
TEST(ChartData, MissingValuesModeCountsPerScope)
{
    ChartFixture f;
    f.calc.setRow(0, 0, 1, foodRow("a", 100, {{kIronSlot, -1}}));
    f.calc.setRow(0, 0, 2, foodRow("b", 100, {{kIronSlot, -1}}));
    f.calc.setRow(0, 1, 1, foodRow("c", 100, {{kIronSlot, -1}}));
    f.view.showMissingValues();

    struct Case
    {
        ChartScope scope;
        int count;
    };
    for (const Case c :
         {Case{ChartScope::Meal, 2}, Case{ChartScope::Day, 3}, Case{ChartScope::Period, 3}}) {
        f.view.setScope(c.scope);
        const BarChartData bars = f.bars();
        ASSERT_EQ(bars.series.size(), 1u);
        EXPECT_EQ(bars.series[0].index, 0);
        EXPECT_EQ(bars.series[0].values, (std::vector<float>{0, 0, c.count * 10.0f}));
        EXPECT_EQ(bars.labels[0], "Protein   0 st");
        EXPECT_EQ(bars.labels[2], QString::fromUtf8("Järn   %1 st").arg(c.count));
        EXPECT_FALSE(bars.valueLabelsShown);
        EXPECT_EQ(missingButtonColor(bars), chartcolor::kRed);
    }

    // The caption colour follows the scope also outside missing-values mode.
    f.view.showBars();
    f.view.setScope(ChartScope::Meal);
    f.calc.setCurrentMeal(2);
    const BarChartData bars = f.bars();
    EXPECT_TRUE(bars.valueLabelsShown);
    // With lunch current in bar mode, the missing button caption turns navy.
    EXPECT_EQ(missingButtonColor(bars), chartcolor::kNavy);
}

// Meal titles name the meal and day, or "one day" when the day is not split into meals. Day titles
// name the day. Period titles name the period, or the chosen meal when periodMeal is not
// kWholeDays. Missing-value titles share one text and add the meal and day only in meal scope.
TEST(ChartData, TitlesPerScopeAndMode)
{
    ChartFixture f;
    f.calc.setRow(0, 0, 1, foodRow("a", 100, {{slot::kEnergyKj, 500}}));
    f.recompute();

    struct Case
    {
        ChartScope scope;
        bool missing;
        int meal;
        bool split;
        int periodMeal;
        const char* title;
    };
    const Case cases[] = {
        {ChartScope::Meal, false, 0, true, kWholeDays,
         "% of recommended intake for Breakfast DAG1"},
        {ChartScope::Meal, true, 0, true, kWholeDays,
         "Antal livsmedel som saknar näringsuppgift Breakfast DAG1"},
        {ChartScope::Meal, false, 2, true, kWholeDays, "% of recommended intake for Dinner DAG1"},
        {ChartScope::Meal, false, 4, true, kWholeDays, "% of recommended intake for Extra 2 DAG1"},
        {ChartScope::Meal, false, 0, false, kWholeDays, "% of recommended intake for one day DAG1"},
        {ChartScope::Day, false, 0, true, kWholeDays, "Näring i % av behovet för hela DAG1"},
        {ChartScope::Day, true, 0, true, kWholeDays, "Antal livsmedel som saknar näringsuppgift "},
        {ChartScope::Period, false, 0, true, kWholeDays, "Näring i % av dagsbehovet för perioden"},
        {ChartScope::Period, false, 0, true, 2, "Näring för Middag under perioden i % av behovet."},
        {ChartScope::Period, true, 0, true, 2, "Antal livsmedel som saknar näringsuppgift "},
    };
    for (const Case& c : cases) {
        ChartView view;
        view.setScope(c.scope);
        if (c.missing)
            view.showMissingValues();
        view.setPeriodMeal(c.periodMeal);
        f.calc.setCurrentMeal(c.meal);
        f.calc.setDaySplit(c.split);
        EXPECT_EQ(barChartTitle(view, f.sources()), QString::fromUtf8(c.title)) << c.title;
    }
}

// In these cases the room is 8 bars at height 224, 3 at 100 and 2 at 56. The count drops by one
// while the last page would hold a single bar, so 9 bars give 7 + 2 and 17 give 7 + 7 + 3. When
// every lower count also leaves single bars, the count is 0 and all bars share one page, as with
// no room or no bars.
TEST(ChartData, BarsPerPageNeverLeaveASingleBarOnTheLastPage)
{
    struct Case
    {
        int height;
        int bars;
        int perPage;
        int pages;
        bool buttons;
    };
    const Case cases[] = {
        {224, 9, 7, 2, true},  // room for 8: pages of 7 and 2, not 8 and 1
        {224, 8, 8, 1, false}, //
        {224, 17, 7, 3, true}, // 8 would leave 8, 8, 1
        {224, 72, 8, 9, true}, //
        {100, 3, 3, 1, false}, // more room than bars
        {56, 3, 0, 1, false},  // 2 + 1 and then 1 + 1 + 1: all on one page
        {0, 5, 0, 1, false},   // no room at all: no paging
        {224, 0, 0, 1, false}, // nothing selected
    };
    for (const Case& c : cases) {
        const int b = barsPerPage(c.height, c.bars);
        EXPECT_EQ(b, c.perPage) << c.height << " " << c.bars;
        EXPECT_EQ(pageCount(b, c.bars), c.pages) << c.height << " " << c.bars;
        EXPECT_EQ(arePageButtonsShown(b, c.bars), c.buttons) << c.height << " " << c.bars;
    }
}

// The axis maximum starts at 200 and steps by 100, and zooming in stops at 100, where the zoom-in
// button hides.
TEST(ChartData, ZoomStepsByHundredAndHidesZoomInBelow110)
{
    ChartView view;
    EXPECT_EQ(view.axisMaximum(), 200);
    EXPECT_TRUE(view.isZoomInShown());
    view.zoomOut();
    view.zoomOut();
    EXPECT_EQ(view.axisMaximum(), 400);
    view.zoomIn();
    view.zoomIn();
    EXPECT_EQ(view.axisMaximum(), 200);
    EXPECT_TRUE(view.isZoomInShown());
    view.zoomIn();
    EXPECT_EQ(view.axisMaximum(), 100);
    EXPECT_FALSE(view.isZoomInShown());
    view.zoomIn(); // at 100 it stays
    EXPECT_EQ(view.axisMaximum(), 100);
    view.zoomOut();
    EXPECT_EQ(view.axisMaximum(), 200);
    EXPECT_TRUE(view.isZoomInShown());
}

// Missing-values mode keeps the bar chart but hides value labels. Energy pies leave that mode,
// show the alcohol box and hide the missing button. showBars brings back the missing button and
// the value labels.
TEST(ChartData, ViewButtonsSwitchChartAndControls)
{
    ChartView view;
    EXPECT_TRUE(view.isBarChartShown());
    EXPECT_FALSE(view.isAlcoholBoxShown());
    EXPECT_EQ(view.percentButtonCaption(), "%");
    view.showMissingValues();
    EXPECT_TRUE(view.isBarChartShown());
    EXPECT_FALSE(view.areValueLabelsShown());
    view.showEnergyPies();
    EXPECT_FALSE(view.isMissingMode());
    EXPECT_TRUE(view.arePiesShown());
    EXPECT_TRUE(view.isAlcoholBoxShown());
    EXPECT_FALSE(view.isMissingButtonShown());
    view.showBars();
    EXPECT_TRUE(view.isMissingButtonShown());
    EXPECT_TRUE(view.areValueLabelsShown());
}

TEST(ChartData, SeriesColoursCycleThroughNine)
{
    // Colours repeat every nine indexes, so 9 and 99 are blue like 0, and 10 is red like 1.
    EXPECT_EQ(barSeriesColor(0), chartcolor::kBlue);
    EXPECT_EQ(barSeriesColor(5), (ChartColor{128, 255, 128}));
    EXPECT_EQ(barSeriesColor(8), (ChartColor{64, 0, 64}));
    EXPECT_EQ(barSeriesColor(9), chartcolor::kBlue);
    EXPECT_EQ(barSeriesColor(99), chartcolor::kBlue);
    EXPECT_EQ(barSeriesColor(10), chartcolor::kRed);
}

TEST(ChartData, EnergyPies)
{
    // A food with only fat gives a single red fat slice at 100 %. With all four shares, protein is
    // green, carbohydrate blue and alcohol yellow, and alcohol gets its own slice only above 1 %.
    // Shares of 4 and 6, or all zero, give no slices.
    ChartFixture f;
    f.calc.setRow(0, 0, 1, foodRow("fat", 10, {{slot::kFat, 100}}));
    f.recompute();
    const EnergyShares& shares = chartEnergyShares(ChartScope::Meal, f.calc, f.totals);
    PieData pie = actualEnergyPie(shares, f.texts);
    EXPECT_EQ(pie.title, QString::fromUtf8("Energifördelning VERKLIG"));
    ASSERT_EQ(pie.slices.size(), 1u);
    EXPECT_EQ(pie.slices[0].mark, "Fett 100%");
    EXPECT_EQ(pie.slices[0].color, chartcolor::kRed);

    // Alcohol above 1 % gets its own slice, and the ideal pie a "max" of 5.
    EnergyShares drink;
    drink.protein = 10;
    drink.fat = 20;
    drink.carbohydrate = 60;
    drink.alcohol = 10;
    pie = actualEnergyPie(drink, f.texts);
    ASSERT_EQ(pie.slices.size(), 4u);
    EXPECT_EQ(pie.slices[0].color, chartcolor::kGreen);
    EXPECT_EQ(pie.slices[2].color, chartcolor::kBlue);
    EXPECT_EQ(pie.slices[3].mark, "Alko 10%");
    EXPECT_EQ(pie.slices[3].color, chartcolor::kYellow);

    // The default ideal has protein at 15 % and carbohydrate at 55 %. Actual alcohol of 10 adds a
    // "max" slice of 5, while alcohol of 1 adds none.
    const IdealShares ideal;
    PieData idealPie = idealEnergyPie(ideal, drink.alcohol, f.texts);
    EXPECT_EQ(idealPie.title, QString::fromUtf8("Energifördelning IDEAL"));
    ASSERT_EQ(idealPie.slices.size(), 4u);
    EXPECT_EQ(idealPie.slices[3].label, "Alko max");
    EXPECT_EQ(idealPie.slices[3].value, 5.0);
    idealPie = idealEnergyPie(ideal, 1.0f, f.texts);
    ASSERT_EQ(idealPie.slices.size(), 3u);
    EXPECT_EQ(idealPie.slices[0].mark, "Prot 15%");
    EXPECT_EQ(idealPie.slices[2].mark, "Kolh 55%");

    EnergyShares little;
    little.protein = 4;
    little.fat = 6;
    EXPECT_TRUE(actualEnergyPie(little, f.texts).slices.empty());
    EXPECT_TRUE(actualEnergyPie(EnergyShares{}, f.texts).slices.empty());
}

TEST(ChartData, PriceTextPerScope)
{
    // 200 g at 50 per kg costs 10.00 a row, so breakfast is 10, day 0 with two rows is 20, and all
    // days with day 3's lunch added are 30.
    ChartFixture f;
    MealRow row = foodRow("a", 200, {{slot::kEnergyKj, 500}});
    row.pricePerKg = 50;
    f.calc.setRow(0, 0, 1, row);
    f.calc.setRow(0, 1, 1, row);
    f.calc.setRow(3, 1, 1, row);
    f.recompute();
    EXPECT_EQ(priceBoxText(ChartScope::Meal, f.calc, f.totals), " Pris Frukost:  10.00 kr");
    EXPECT_EQ(priceBoxText(ChartScope::Day, f.calc, f.totals), " Pris DAG1:  20.00 kr");
    EXPECT_EQ(priceBoxText(ChartScope::Period, f.calc, f.totals), " Pris alla dagar:  30.00 kr");
}

TEST(ChartData, TimeChartShowsEachQuarterHourAsPercentOfTheDay)
{
    // The current day's energy is grouped by time slot, shown at slot / 4 hours, as a percent of
    // the day's kcal. Of 1000 kcal, 300 at slot 30 gives 30 % at 7.5 h, 600 at slot 48 gives 60 %
    // at 12 h, and 100 at the default slot 96 appears at 24 h. Field 16 picks the kcal nutrient
    // for the title.
    ChartFixture f;
    MealRow breakfast = foodRow("a", 100, {{slot::kEnergyKcal, 300}});
    breakfast.timeSlot = 30;
    MealRow lunch = foodRow("b", 100, {{slot::kEnergyKcal, 600}});
    lunch.timeSlot = 48;
    MealRow noTime = foodRow("c", 100, {{slot::kEnergyKcal, 100}});
    f.calc.setRow(0, 0, 1, breakfast);
    f.calc.setRow(0, 1, 1, lunch);
    f.calc.setRow(0, 1, 2, noTime);
    f.calc.setRow(0, 1, 3, foodRow("d", 100, {{slot::kProtein, 5}})); // no energy at 0.00
    f.recompute();

    TimeChartData chart = timeChartData(f.calc, f.totals, 16, f.catalogue);
    EXPECT_EQ(chart.title, QString::fromUtf8("dag1: Fördelning av Energi kcal"));
    ASSERT_EQ(chart.bars.size(), 3u);
    EXPECT_DOUBLE_EQ(chart.bars[0].hours, 7.5);
    EXPECT_NEAR(chart.bars[0].percent, 30, 1e-4);
    EXPECT_DOUBLE_EQ(chart.bars[1].hours, 12.0);
    EXPECT_NEAR(chart.bars[1].percent, 60, 1e-4);
    EXPECT_DOUBLE_EQ(chart.bars[2].hours, 24.0);

    // Day 2 holds no food, so it gets no bars but keeps its own title.
    f.calc.setCurrentDay(1);
    f.recompute();
    chart = timeChartData(f.calc, f.totals, 16, f.catalogue);
    EXPECT_TRUE(chart.bars.empty());
    EXPECT_EQ(chart.title, QString::fromUtf8("dag2: Fördelning av Energi kcal"));
}

// The 100 % line sits at left + width × 100 / axis maximum, with the fraction dropped: 10 + 400 ×
// 100 / 200 = 210, and 10 + 40100 / 300 = 143.67 gives 143.
TEST(ChartData, HundredPercentLineDropsTheFraction)
{
    EXPECT_EQ(hundredPercentLineX(10, 400, 200), 210);
    EXPECT_EQ(hundredPercentLineX(10, 401, 300), 143);
    EXPECT_EQ(hundredPercentLineX(10, 400, 100), 410);
}

// One call gathers the bars with three labels for the three selected nutrients, the two slices of
// the protein-and-fat actual pie, the default ideal's three slices, a zero price and the navy
// button. The hint stays hidden because breakfast has a share.
TEST(ChartData, RefreshGathersEveryChart)
{
    ChartFixture f;
    f.calc.setRow(0, 0, 1, foodRow("a", 100, {{slot::kProtein, 20}, {slot::kFat, 10}}));
    f.recompute();
    const ChartRefresh r = refreshCharts(f.view, f.sources(), IdealShares());
    EXPECT_EQ(r.bars.labels.size(), 3);
    EXPECT_EQ(r.actualPie.slices.size(), 2u);
    EXPECT_EQ(r.idealPie.slices.size(), 3u);
    EXPECT_EQ(r.priceBoxText, " Pris Frukost:  0.00 kr");
    EXPECT_EQ(r.missingButtonColor, chartcolor::kNavy);
    EXPECT_FALSE(r.memoStapelShown);
}
