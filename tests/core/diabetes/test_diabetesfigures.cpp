/*
 * Checks the pure functions behind the diabetes views: clock texts read as hours, a glucose log
 * grid turned into chart points, hour factors spread over quarter-hour slots, insulin proposals
 * and food bars from a calculation's totals, the 500 rule, carbohydrate counting per meal and the
 * day colours. Calculations are built from timedFood rows whose nutrient values are per 100 g, so
 * a 60 g row with 100 carbohydrate holds 60 g. totalsOf turns those rows into Totals with every
 * norm at 100. The small catalogue supplies the nutrient names that labels and captions use.
 */
#include "../calc/calcfixture.h"
#include "calc/calculation.h"
#include "calc/chartdata.h"
#include "calc/totals.h"
#include "diabetes/diabetesfigures.h"
#include "languages/sharedtexts.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/nutrientselection.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::foodRow;

namespace {

// Field number of carbohydrate, matching the "21 Kolhydr g" line of the catalogue below; foodBars
// is given field numbers.
constexpr int kCarbohydrateField = 21;

// Five nutrients, numbered 15, 16, 18, 19 and 21; field 18 is the ash that the time chart leaves
// out.
NutrientCatalogue catalogue()
{
    return NutrientCatalogue::fromBytes("15 Energi kJ,0\r\n16 Energi kcal,0\r\n18 Aska g,1\r\n"
                                        "19 Protein g,1\r\n21 Kolhydr g,1\r\n")
        .catalogue;
}

Totals totalsOf(const Calculation& calc)
{
    // Every norm is set to 100, so these totals never depend on a norm table.
    NutrientValues norm{};
    norm.fill(100.0f);
    return computeTotals(calc, norm, kAlcoholEnergy);
}

// A food of `grams` with `carbohydrate` g and `kj` kJ per 100 g, eaten at a quarter-hour slot.
MealRow timedFood(const QString& code, float grams, float carbohydrate, float kj, int timeSlot)
{
    MealRow row =
        foodRow(code, grams, {{slot::kCarbohydrate, carbohydrate}, {slot::kEnergyKj, kj}});
    // Slots are quarter hours from midnight, hour × 4 + quarter: 30 is 07:30 (7 × 4 + 2) and 8 is
    // 02:00.
    row.timeSlot = timeSlot;
    return row;
}

} // namespace

// A clock text is hours, then one separator out of '.', ',' or ':', then minutes. In "7.5" the
// digit after the point counts as tens of minutes, giving 7 h 50 min. An empty text, a leading
// word or two separators read as 0.
TEST(DiabetesFigures, ClockTimesReadTheDigitsAfterThePointAsMinutes)
{
    const struct
    {
        const char* text;
        double hours;
    } cases[] = {
        {"7.30", 7.5}, {"7,30", 7.5}, {"7:30", 7.5}, {"  12,15", 12.25}, {"7.5", 7.0 + 50.0 / 60.0},
        {"9", 9.0},    {"9:00", 9.0}, {"", 0.0},     {"kl 8", 0.0},      {"7,3:0", 0.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(readClockHours(QString::fromUtf8(c.text)), c.hours, 1e-5) << c.text;
}

TEST(DiabetesFigures, GlucoseRowsBecomePointsOnlyWhenTheirTimeAdvances)
{
    LogGrid grid;
    grid[0] = {"7.30", "5.5"};
    grid[1] = {"7.30", "9.9"}; // the same time as the point before: not drawn
    grid[2] = {"", "9.9"};     // no time: not drawn
    grid[3] = {"8.00", ""};    // no value: skipped
    grid[4] = {"9:00", "8.2"};
    grid[5] = {"9.05", "8.8"};   // 0.083 hour later: not drawn
    grid[24] = {"12,15", "6.0"}; // row 25 is drawn for the current day
    // Three points remain: 7.30, 9:00 and 12,15. The repeat at 7.30, the row without a time, the
    // empty value and 9.05 (only five minutes after 9:00) are all dropped during parsing.
    const std::vector<GlucosePoint> points = parseGlucoseLog(grid, QLatin1Char('.'));
    ASSERT_EQ(points.size(), 3u);

    const std::vector<TimeChartPoint> curve = glucoseCurve(points);
    // x is the clock time in hours and y is five times the mmol value: 5.5 → 27.5, 8.2 → 41.0, 6.0
    // → 30.0.
    const std::vector<TimeChartPoint> expected = {
        {7.5, 27.5, "5.5 mmol"}, {9.0, 41.0, "8.2 mmol"}, {12.25, 30.0, "6.0 mmol"}};
    ASSERT_EQ(curve.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(curve[i].x, expected[i].x, 1e-5);
        EXPECT_NEAR(curve[i].y, expected[i].y, 1e-4);
        EXPECT_EQ(curve[i].label, expected[i].label);
    }
    // The labels take the system's decimal separator.
    EXPECT_EQ(parseGlucoseLog(grid, QLatin1Char(','))[1].valueText, "8,2");
}

TEST(DiabetesFigures, AutoFillCopiesAFactorIntoTheLaterHoursAndSlotsTakeTheirHoursFactor)
{
    std::array<QString, kCarbohydrateFactorRows> hours;
    // With autofill on, the factor text goes into hour 7 and every later hour up to 23; with it
    // off, as for hour 12 below, only the named hour changes.
    setHourFactor(hours, 7, "10", true);
    for (int h = 0; h < kCarbohydrateFactorRows; ++h)
        EXPECT_EQ(hours[std::size_t(h)], h < 7 ? "" : "10") << h;
    setHourFactor(hours, 12, "12,5", false);
    EXPECT_EQ(hours[12], "12,5");
    EXPECT_EQ(hours[13], "10");
    // Hour 24 is outside the 24 rows, so nothing changes.
    setHourFactor(hours, 24, "99", true); // no such hour
    EXPECT_EQ(hours[23], "10");

    hours[23] = "8";
    // Slot s takes the factor of hour s / 4. Slot 50 is 12:30 and takes "12,5", whose comma is
    // read as 12.5. Slot 27 falls in the empty hour 6 and gets 0.
    const SlotFactors perSlot = slotFactors(hours);
    EXPECT_FLOAT_EQ(perSlot[27], 0.0f);  // 06:45
    EXPECT_FLOAT_EQ(perSlot[28], 10.0f); // 07:00
    EXPECT_FLOAT_EQ(perSlot[31], 10.0f); // 07:45
    EXPECT_FLOAT_EQ(perSlot[50], 12.5f);
    EXPECT_FLOAT_EQ(perSlot[95], 8.0f);
    EXPECT_FLOAT_EQ(perSlot[kNoTimeSlot], 8.0f); // rows without a time take hour 23
}

TEST(DiabetesFigures, ProposalsStandAQuarterHourBeforeTheMealScaledDoseHigh)
{
    Calculation calc;
    // 60 g of carbohydrate at 07:30 over factor 10 for hour 7 gives 6.0 IE. The proposal is placed
    // at 7.25, a quarter hour earlier, and at y 24, four per unit of dose at the start scale.
    calc.setRow(0, 1, 1, timedFood("a", 60.0f, 100.0f, 1000.0f, 30)); // 60 g at 07:30
    // Hour 2 has no factor, so row b gets no proposal; row c has no carbohydrate and gets none
    // either.
    calc.setRow(0, 1, 2, timedFood("b", 20.0f, 100.0f, 1000.0f, 8));  // 02:00, no factor
    calc.setRow(0, 2, 1, timedFood("c", 50.0f, 0.0f, 1000.0f, 40));   // no carbohydrate
    const Totals totals = totalsOf(calc);
    std::array<QString, kCarbohydrateFactorRows> hours;
    setHourFactor(hours, 7, "10", true);

    const std::vector<TimeChartPoint> proposals =
        insulinProposals(totals, slotFactors(hours), kStartProposalScale, catalogue());
    ASSERT_EQ(proposals.size(), 1u);
    EXPECT_DOUBLE_EQ(proposals[0].x, 7.25);
    EXPECT_NEAR(proposals[0].y, 24.0, 1e-4);
    EXPECT_EQ(proposals[0].label, "6.0 IE");

    // The food bars of carbohydrate: the share of the day's amount in each quarter hour.
    const std::vector<TimeChartPoint> food =
        foodBars(calc, totals, kCarbohydrateField, catalogue());
    // The day holds 80 g of carbohydrate (60 + 20 + 0). Row b gives 20 / 80 = 25% at 2.0 h and row
    // a gives 60 / 80 = 75% at 7.5 h. Row c adds no bar, and protein (field 19), which no row has,
    // gives none at all.
    ASSERT_EQ(food.size(), 2u);
    EXPECT_DOUBLE_EQ(food[0].x, 2.0);
    EXPECT_NEAR(food[0].y, 25.0, 1e-4);
    EXPECT_EQ(food[0].label, "20.0 g = 25%");
    EXPECT_DOUBLE_EQ(food[1].x, 7.5);
    EXPECT_NEAR(food[1].y, 75.0, 1e-4);
    EXPECT_EQ(food[1].label, "60.0 g = 75%");
    // A day without any of the nutrient has no bars.
    EXPECT_TRUE(foodBars(calc, totals, 19, catalogue()).empty());
}

TEST(DiabetesFigures, FiveHundredRuleNeedsADailyDoseAboveOne)
{
    // The numerator is divided by the daily dose and shown with one decimal and the given point:
    // 500 / 60 = 8.33 gives "8.3" and 450 / 1,5 gives "300.0". A dose of 1 or an empty dose gives
    // no value, and an empty numerator counts as 0.
    const struct
    {
        const char* numerator;
        const char* dose;
        QChar point;
        std::optional<QString> shown;
    } cases[] = {{"500", "60", '.', "8.3"},       {"500", "60", ',', "8,3"},
                 {"500", "1", '.', std::nullopt}, {"500", "", '.', std::nullopt},
                 {"450", "1,5", '.', "300.0"},    {"", "40", '.', "0.0"}};
    for (const auto& c : cases)
        EXPECT_EQ(fiveHundredRule(c.numerator, c.dose, c.point), c.shown)
            << c.numerator << "/" << c.dose;
}

TEST(DiabetesFigures, CarbohydrateCountingGivesADosePerMealAndDay)
{
    // Result rows are indexed by meal, and row 9 is the whole day. Day 2 holds 30 g at meal 0, 75
    // g at meal 1 and 0.05 g at meal 3.
    Calculation calc;
    calc.setRow(2, 1, 1, timedFood("lunch", 75.0f, 100.0f, 100.0f, 48));
    calc.setRow(2, 0, 1, timedFood("frukost", 30.0f, 100.0f, 100.0f, 28));
    calc.setRow(2, 3, 1, timedFood("spår", 0.05f, 100.0f, 100.0f, 40)); // 0.05 g
    const Totals totals = totalsOf(calc);
    std::array<QString, kCarbohydrateRatioRows> ratios;

    // No ratio anywhere: grams are shown, no dose and no chart.
    CarbohydrateCounting none = countCarbohydrates(totals, 2, ratios);
    EXPECT_EQ(none.rows[1].gramsText, "75");
    EXPECT_EQ(none.rows[1].doseText, "");
    EXPECT_EQ(none.rows[3].gramsText, ""); // under 0.1 g
    // 30 + 75 + 0.05 is shown without decimals as "105".
    EXPECT_EQ(none.rows[9].gramsText, "105");
    EXPECT_FALSE(none.chartShown);

    // Ratio 15 at lunch gives 75 / 15 = 5.0. The day ratio "10,5" gives 105.05 / 10.5 ≈ 10.0. The
    // 0.1 ratio at breakfast yields no dose.
    ratios[0] = "0.1"; // too small a ratio gives no dose
    ratios[1] = "15";
    ratios[9] = "10,5";
    const CarbohydrateCounting c = countCarbohydrates(totals, 2, ratios);
    EXPECT_EQ(c.rows[0].gramsText, "30");
    EXPECT_EQ(c.rows[0].doseText, "");
    EXPECT_EQ(c.rows[1].doseText, "5.0");
    EXPECT_DOUBLE_EQ(c.rows[1].dose, 5.0);
    EXPECT_EQ(c.rows[1].barLabel, "Lunch 5.0");
    EXPECT_EQ(c.rows[9].doseText, "10.0");
    EXPECT_EQ(c.rows[9].barLabel, "Dagen 10.0");
    EXPECT_TRUE(c.chartShown);
    // Another day has no carbohydrate.
    EXPECT_FALSE(countCarbohydrates(totals, 0, ratios).chartShown);
}

TEST(DiabetesFigures, DaysAreColouredInACycleOfNine)
{
    // Colours repeat every nine days, so index 20 takes the colour of 20 mod 9 = 2.
    EXPECT_EQ(dayColor(0), chartcolor::kBlue);
    EXPECT_EQ(dayColor(9), chartcolor::kBlue);   // day 10
    EXPECT_EQ(dayColor(18), chartcolor::kBlue);  // day 19
    EXPECT_EQ(dayColor(20), chartcolor::kGreen); // day 21
    EXPECT_EQ(dayColor(5), chartcolor::kLime);
    EXPECT_EQ(dayColor(8), chartcolor::kBlack);

    Calculation calc;
    calc.resetForNew("Frukost");
    for (int d = 0; d < kDayCount; ++d)
        calc.setDayName(d, QStringLiteral("Dag %1").arg(d + 1));
    calc.setRow(0, 0, 1, timedFood("a", 100.0f, 0.0f, 500.0f, 96));
    calc.setRow(9, 0, 1, timedFood("b", 100.0f, 0.0f, 500.0f, 96));
    // At 5 kJ per 100 g the day counts as having no food: its text stays empty, but it keeps its
    // colour.
    calc.setRow(20, 0, 1, timedFood("c", 100.0f, 0.0f, 5.0f, 96)); // 5 kJ: no food
    calc.setDayIncluded(0, true);
    calc.setDayIncluded(9, false);
    const Totals totals = totalsOf(calc);
    // One line per day. A day with food shows its name, with " *" and bold when the day is
    // included; a day without food has empty text.
    const std::vector<DayColourLine> lines = dayColourList(calc, totals);
    ASSERT_EQ(lines.size(), std::size_t(kDayCount));
    EXPECT_EQ(lines[0].text, "Dag 1 *");
    EXPECT_TRUE(lines[0].bold);
    EXPECT_EQ(lines[9].text, "Dag 10");
    EXPECT_FALSE(lines[9].bold);
    EXPECT_EQ(lines[9].color, chartcolor::kBlue);
    EXPECT_EQ(lines[1].text, "");
    EXPECT_EQ(lines[20].text, "");
    EXPECT_EQ(lines[20].color, chartcolor::kGreen);

    // The period view's bars of a day are in the same colour.
    NutrientSelection selection;
    // Selecting kJ gives the period chart values to draw; day index 5 is included and given food
    // so that its series appears.
    selection.setSelected(15, true);
    const NutrientCatalogue cat = catalogue();
    const SharedTexts texts = SharedTexts::initial();
    calc.setDayIncluded(5, true);
    calc.setRow(5, 0, 1, timedFood("d", 100.0f, 0.0f, 500.0f, 96));
    const Totals withDay6 = totalsOf(calc);
    ChartView view;
    view.setScope(ChartScope::Period);
    const BarChartData bars = barChartData(view, {calc, withDay6, cat, selection, texts});
    bool sawDay6 = false;
    // Each series index is a day, and its colour must match dayColor for that day.
    for (const BarSeriesData& s : bars.series) {
        EXPECT_EQ(s.color, dayColor(s.index)) << s.index;
        sawDay6 = sawDay6 || s.index == 5;
    }
    EXPECT_TRUE(sawDay6);
}

TEST(DiabetesFigures, TheTimeChartOffersEveryNutrientButAsh)
{
    // The list covers all kNutrientCount fields, not just the catalogue's five: field 86 is
    // present although the catalogue lacks it, and only ash (field 18) is left out.
    const QList<int> fields = timeChartFields(catalogue());
    EXPECT_EQ(fields.size(), kNutrientCount - 1);
    EXPECT_EQ(fields.first(), 15);
    EXPECT_FALSE(fields.contains(18));
    EXPECT_TRUE(fields.contains(86));
}
