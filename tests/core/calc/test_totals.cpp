/*
 * Tests computeTotals and computeEnergyShares by filling Calculation grids with foodRow rows
 * through setRow(day, meal, row), then checking the Totals against hand-worked numbers. Each test
 * builds a calculation, passes a norm array and an alcohol energy factor, and reads sums,
 * percents, missing counts, shares, prices or display flags. Together the tests pin these rules:
 * negative amounts and values of -1 add nothing, norms at or below 0.001 give no percent, excluded
 * days leave the period figures, and the recalculation matches a full walk over every row.
 */
#include "calc/calculation.h"
#include "calc/totals.h"
#include "calcfixture.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::foodRow;

namespace {

// Sets every slot to value, so a test only overrides the slots it checks.
NutrientValues normOf(float value)
{
    NutrientValues n;
    n.fill(value);
    return n;
}

// Slot index that the missing-value test marks with -1 in one row and fills in another.
constexpr int kIron = 21;

} // namespace

// 150 g at 20 g per 100 g gives 30 g protein, and 30 against the norm of 60 is 50 %. Row 1 is the
// only row, so its row percent matches the meal, and empty row 2 gives 0. The single day has 1500
// kJ and counts, so the period average equals the day sum.
TEST(Totals, MealDayAndPeriodSumsAndPercents)
{
    Calculation calc;
    // 150 g of a food with 20 g protein per 100 g.
    calc.setRow(0, 0, 1, foodRow("a", 150, {{slot::kProtein, 20}, {slot::kEnergyKj, 1000}}));
    NutrientValues norm = normOf(100);
    norm[slot::kProtein] = 60;

    const Totals t = computeTotals(calc, norm, kAlcoholEnergy);
    EXPECT_FLOAT_EQ(t.mealSum(0, 0)[slot::kProtein], 30);
    EXPECT_FLOAT_EQ(t.mealPercent(0, 0)[slot::kProtein], 50);
    EXPECT_FLOAT_EQ(t.rowPercent(0, 0, 1, slot::kProtein), 50);
    EXPECT_FLOAT_EQ(t.daySums[0][slot::kProtein], 30);
    EXPECT_FLOAT_EQ(t.dayPercents[0][slot::kProtein], 50);
    EXPECT_EQ(t.countedDays, 1);
    EXPECT_FLOAT_EQ(t.periodAverage[slot::kProtein], 30);
    EXPECT_FLOAT_EQ(t.periodPercents[slot::kProtein], 50);
    EXPECT_FLOAT_EQ(t.mealKindSums[0][slot::kProtein], 30);
    EXPECT_FLOAT_EQ(t.rowPercent(0, 0, 2, slot::kProtein), 0);
}

// The -50 g row gives nothing to protein, energy, its row percent, time slot 30 or the price, even
// with pricePerKg set. Only the 150 g row's 30 g protein and 1500 kJ remain.
TEST(Totals, ANegativeAmountAddsNothingToAnySum)
{
    Calculation calc;
    MealRow minus = foodRow("minus", -50, {{slot::kProtein, 20}, {slot::kEnergyKj, 1000}});
    minus.pricePerKg = 40;
    minus.timeSlot = 30;
    calc.setRow(0, 0, 1, minus);
    calc.setRow(0, 0, 2, foodRow("a", 150, {{slot::kProtein, 20}, {slot::kEnergyKj, 1000}}));

    const Totals t = computeTotals(calc, normOf(100), kAlcoholEnergy);
    EXPECT_FLOAT_EQ(t.mealSum(0, 0)[slot::kProtein], 30);
    EXPECT_FLOAT_EQ(t.daySums[0][slot::kEnergyKj], 1500);
    EXPECT_FLOAT_EQ(t.rowPercent(0, 0, 1, slot::kProtein), 0);
    EXPECT_FLOAT_EQ(t.timeOfDaySums[30][slot::kProtein], 0);
    EXPECT_FLOAT_EQ(t.totalPrice, 0);
}

// A value of -1 adds nothing and raises the missing count instead. In meal (1,2), 100 g at 2 per
// 100 g gives iron 2, with one row missing. Day 1 has the noIron row twice, so two are missing
// there and in the period. Its energy at slot 30 is 2 × 200 g × 500/100 = 2000, and that counts
// because day 1 is current.
TEST(Totals, MissingValuesAddNothingAndAreCounted)
{
    Calculation calc;
    calc.setCurrentDay(1);
    MealRow noIron = foodRow("a", 200, {{kIron, -1}, {slot::kEnergyKj, 500}});
    noIron.timeSlot = 30;
    calc.setRow(1, 2, 1, noIron);
    calc.setRow(1, 2, 2, foodRow("b", 100, {{kIron, 2}, {slot::kEnergyKj, 500}}));
    calc.setRow(1, 3, 1, noIron);

    const Totals t = computeTotals(calc, normOf(10), kAlcoholEnergy);
    EXPECT_FLOAT_EQ(t.mealSum(1, 2)[kIron], 2);
    EXPECT_EQ(t.mealMissingCount(1, 2)[kIron], 1);
    EXPECT_EQ(t.mealMissingCount(1, 2)[slot::kProtein], 0);
    EXPECT_EQ(t.dayMissing[1][kIron], 2);
    EXPECT_EQ(t.periodMissing[kIron], 2);
    EXPECT_FLOAT_EQ(t.rowPercent(1, 2, 1, kIron), 0);
    EXPECT_FLOAT_EQ(t.timeOfDaySums[30][kIron], 0);
    EXPECT_FLOAT_EQ(t.timeOfDaySums[30][slot::kEnergyKj], 2000);
}

// A norm of 0.001 or 0 gives a zero percent at every level, while 0.0011, just above, still
// divides.
TEST(Totals, NormValuesAtOrBelowOneThousandthGiveNoPercent)
{
    Calculation calc;
    calc.setRow(0, 0, 1, foodRow("a", 100, {{0, 800}, {1, 10}, {2, 10}, {3, 10}}));
    NutrientValues norm = normOf(100);
    norm[1] = 0.001f;
    norm[2] = 0.0f;
    norm[3] = 0.0011f;
    const Totals t = computeTotals(calc, norm, kAlcoholEnergy);
    for (int s : {1, 2}) {
        EXPECT_EQ(t.mealPercent(0, 0)[s], 0) << s;
        EXPECT_EQ(t.dayPercents[0][s], 0) << s;
        EXPECT_EQ(t.periodPercents[s], 0) << s;
        EXPECT_EQ(t.rowPercent(0, 0, 1, s), 0) << s;
    }
    // 100 g at 10 per 100 g gives 10, and 10 / 0.0011 × 100 is about 909091 %.
    EXPECT_NEAR(t.mealPercent(0, 0)[3], 10 * 100 / 0.0011, 1);
    // Row percent is computed as grams × value / norm, which reaches the same figure by another
    // order of steps.
    EXPECT_NEAR(t.rowPercent(0, 0, 1, 3), 100 * 10 / 0.0011, 1);
}

// The expected total uses these factors per gram: protein 1700, fat 3700, carbohydrate 1700, fibre
// 800 and alcohol 2900 (for kAlcoholEnergy). That gives e = 1700 + 7400 + 5100 + 3200 + 14500 =
// 31900. Fibre's energy falls in the carbohydrate share. Sucrose and the fat kinds use their own
// grams with the carbohydrate or fat factor over the same total.
TEST(Totals, EnergySharesUseTheFactorOfEachNutrient)
{
    NutrientValues a{};
    a[slot::kProtein] = 1;
    a[slot::kFat] = 2;
    a[slot::kCarbohydrate] = 3;
    a[slot::kFibre] = 4;
    a[slot::kAlcohol] = 5;
    a[slot::kSucrose] = 0.5f;
    a[slot::kSaturated] = 0.3f;
    a[slot::kMonoUnsaturated] = 0.4f;
    a[slot::kPolyUnsaturated] = 0.6f;
    a[slot::kC18_3] = 0.01f;
    a[slot::kC20_5] = 0.02f;
    a[slot::kC22_5] = 0.03f;
    a[slot::kC22_6] = 0.04f;
    a[slot::kC18_2] = 0.05f;
    a[slot::kC20_4] = 0.06f;
    const double e = 1700 + 2 * 3700 + 3 * 1700 + 4 * 800 + 5 * 2900;
    const EnergyShares s = computeEnergyShares(a, kAlcoholEnergy);
    EXPECT_NEAR(s.protein, 100 * 1700 / e, 1e-4);
    EXPECT_NEAR(s.fat, 100 * 2 * 3700 / e, 1e-4);
    EXPECT_NEAR(s.carbohydrate, 100 * (3 * 1700 + 4 * 800) / e, 1e-4);
    EXPECT_NEAR(s.alcohol, 100 * 5 * 2900 / e, 1e-4);
    EXPECT_NEAR(s.sucrose, 100 * 0.5 * 1700 / e, 1e-4);
    EXPECT_NEAR(s.saturated, 100 * 0.3 * 3700 / e, 1e-4);
    EXPECT_NEAR(s.monoUnsaturated, 100 * 0.4 * 3700 / e, 1e-4);
    EXPECT_NEAR(s.polyUnsaturated, 100 * 0.6 * 3700 / e, 1e-4);
    // Omega-3 adds C18:3, C20:5, C22:5 and C22:6: 0.01 + 0.02 + 0.03 + 0.04 = 0.1 g.
    EXPECT_NEAR(s.omega3, 100 * 0.1 * 3700 / e, 1e-4);
    // Omega-6 adds C18:2 and C20:4: 0.05 + 0.06 = 0.11 g.
    EXPECT_NEAR(s.omega6, 100 * 0.11 * 3700 / e, 1e-4);

    // Without alcohol counted, its energy leaves the total.
    const double e0 = e - 5 * 2900;
    // With factor 0, e0 = 31900 - 14500 = 17400, so protein rises to 100 × 1700 / 17400 ≈ 9.77 %.
    const EnergyShares s0 = computeEnergyShares(a, 0.0f);
    EXPECT_EQ(s0.alcohol, 0);
    EXPECT_NEAR(s0.protein, 100 * 1700 / e0, 1e-4);
}

// Shares appear only when the energy from the share nutrients exceeds 5. Protein 0.0032 × 1700 =
// 5.44 passes and 0.0028 × 1700 = 4.76 fails. Carbohydrate 0.002 alone gives 3.4, but counting the
// 10 g of alcohol lifts it past the limit.
TEST(Totals, EnergySharesNeedMoreThanFiveInEnergy)
{
    struct Case
    {
        float protein;
        float carbohydrate;
        float alcohol;
        float factor;
        bool shares;
    };
    const Case cases[] = {
        {0.0032f, 0, 0, kAlcoholEnergy, true},  // 5.44
        {0.0028f, 0, 0, kAlcoholEnergy, false}, // 4.76
        {0, 0.002f, 10, 0.0f, false},           // a drink without alcohol counted: 3.4
        {0, 0.002f, 10, kAlcoholEnergy, true},
    };
    for (const Case& c : cases) {
        Calculation calc;
        calc.setRow(0, 0, 1,
                    foodRow("a", 100,
                            {{slot::kProtein, c.protein},
                             {slot::kCarbohydrate, c.carbohydrate},
                             {slot::kAlcohol, c.alcohol}}));
        // The factor passed here decides whether the alcohol's energy joins the total that the
        // shares are taken from.
        const Totals t = computeTotals(calc, normOf(100), c.factor);
        const float sum =
            t.mealShare(0, 0).protein + t.mealShare(0, 0).carbohydrate + t.mealShare(0, 0).alcohol;
        // Shares that exist add up to about 100, so the sum over 99 tells whether any were
        // produced.
        EXPECT_EQ(sum > 99.0f, c.shares) << c.protein << " " << c.alcohol << " " << c.factor;
        // Only one meal is filled, so the day shares must equal that meal's shares.
        EXPECT_EQ(t.dayShares[0].protein, t.mealShare(0, 0).protein);
    }
}

TEST(Totals, CountedDaysAndPeriodAverage)
{
    Calculation calc;
    // 100 g makes the values per 100 g the sums.
    calc.setRow(0, 0, 1, foodRow("a", 100, {{slot::kEnergyKj, 8}, {slot::kProtein, 1}}));
    calc.setRow(1, 0, 1, foodRow("b", 100, {{slot::kEnergyKj, 1000}, {slot::kProtein, 10}}));
    calc.setRow(2, 4, 1, foodRow("c", 100, {{slot::kEnergyKj, 10}}));
    calc.setRow(3, 1, 1, foodRow("d", 100, {{slot::kEnergyKj, 10.5f}}));
    calc.setRow(4, 0, 1, foodRow("e", 100, {{slot::kEnergyKj, 2000}, {slot::kProtein, 50}}));
    // An excluded day keeps its own day sum but leaves the period average and the meal-kind sums.
    // Meal kind 0 gets 8 + 1000 and not day 4's 2000.
    calc.setDayIncluded(4, false);

    const Totals t = computeTotals(calc, normOf(100), kAlcoholEnergy);
    // Days 1 and 3 count; days 0 and 2 add to the sum without counting; day 4 is left out.
    EXPECT_EQ(t.countedDays, 2);
    // Days 0 and 2, at 8 and 10 kJ, add to the sum without counting: (8 + 1000 + 10 + 10.5) / 2 =
    // 514.25.
    EXPECT_FLOAT_EQ(t.periodAverage[slot::kEnergyKj], (8 + 1000 + 10 + 10.5f) / 2);
    EXPECT_FLOAT_EQ(t.periodAverage[slot::kProtein], 11.0f / 2);
    EXPECT_FLOAT_EQ(t.mealKindSums[0][slot::kEnergyKj], 1008);
    EXPECT_FLOAT_EQ(t.mealKindSums[4][slot::kEnergyKj], 10);
    EXPECT_FLOAT_EQ(t.daySums[4][slot::kEnergyKj], 2000);
}

TEST(Totals, PeriodSharesAreZeroWithoutCountedEnergy)
{
    Calculation empty;
    // With no rows there are no counted days, and each average and share stays zero.
    const Totals none = computeTotals(empty, normOf(100), kAlcoholEnergy);
    EXPECT_EQ(none.countedDays, 0);
    EXPECT_EQ(none.periodAverage[slot::kEnergyKj], 0);
    EXPECT_EQ(none.periodShares.protein, 0);
    EXPECT_EQ(none.periodShares.fat, 0);

    // Energy in kJ but nothing the shares are made of: zero shares, not a division by zero.
    Calculation noGivers;
    // 500 kJ with no protein, fat, carbohydrate, fibre or alcohol leaves the share energy at zero.
    noGivers.setRow(0, 0, 1, foodRow("a", 100, {{slot::kEnergyKj, 500}}));
    const Totals t = computeTotals(noGivers, normOf(100), kAlcoholEnergy);
    EXPECT_EQ(t.periodShares.protein, 0);
    EXPECT_EQ(t.periodShares.fat, 0);

    Calculation calc;
    calc.setRow(0, 0, 1, foodRow("a", 100, {{slot::kEnergyKj, 500}, {slot::kFat, 10}}));
    const Totals withFat = computeTotals(calc, normOf(100), kAlcoholEnergy);
    // Fat is the only share nutrient, so it takes the whole 100 %.
    EXPECT_FLOAT_EQ(withFat.periodShares.fat, 100);
}

// 200 g at 50 per kg is 10 per row. Day 0 has two rows, so 20. Excluded day 7 still has its 10 and
// is included in the total of 30.
TEST(Totals, PricesCountEveryDay)
{
    Calculation calc;
    MealRow row = foodRow("a", 200);
    row.pricePerKg = 50;
    calc.setRow(0, 0, 1, row);
    calc.setRow(0, 2, 5, row);
    calc.setRow(7, 8, 199, row);
    calc.setDayIncluded(7, false);
    const Totals t = computeTotals(calc, normOf(100), kAlcoholEnergy);
    EXPECT_FLOAT_EQ(t.mealPrice(0, 0), 10);
    EXPECT_FLOAT_EQ(t.dayPrices[0], 20);
    EXPECT_FLOAT_EQ(t.dayPrices[7], 10);
    EXPECT_FLOAT_EQ(t.totalPrice, 30);
}

// 50 g at 200 kcal per 100 g puts 100 kcal in slot 30. Day 1's copy is ignored because day 0 is
// current. The out-of-range slot 500 lands in slot 96.
TEST(Totals, TimeOfDaySumsAreForTheCurrentDayOnly)
{
    Calculation calc;
    MealRow breakfast = foodRow("a", 50, {{slot::kEnergyKcal, 200}});
    breakfast.timeSlot = 30;
    MealRow bogus = breakfast;
    bogus.code = "b";
    bogus.timeSlot = 500; // from a damaged file: counted as no time
    calc.setRow(0, 0, 1, breakfast);
    calc.setRow(0, 1, 1, bogus);
    calc.setRow(1, 0, 1, breakfast);
    calc.setCurrentDay(0);
    const Totals t = computeTotals(calc, normOf(100), kAlcoholEnergy);
    EXPECT_FLOAT_EQ(t.timeOfDaySums[30][slot::kEnergyKcal], 100);
    EXPECT_FLOAT_EQ(t.timeOfDaySums[96][slot::kEnergyKcal], 100);
}

// The current day's label is upper case and the others lower case, up to at least day 21. On day
// 1, meals 0 and 2 are bold, while meal 3, whose only row is row 2, is not.
TEST(Totals, DaySelectorTextsAndBoldMealButtons)
{
    Calculation calc;
    calc.setRow(0, 0, 1, foodRow("a", 100, {{slot::kEnergyKj, 0.1f}}));
    calc.setRow(1, 0, 1, foodRow("b", 100, {{slot::kEnergyKj, 0.2f}}));
    calc.setRow(1, 2, 1, foodRow("c", 100));
    calc.setRow(1, 3, 2, foodRow("d", 100));
    calc.setCurrentDay(1);
    const Totals t = computeTotals(calc, normOf(100), kAlcoholEnergy);
    EXPECT_EQ(t.daySelectorTexts[0], "dag1");
    EXPECT_EQ(t.daySelectorTexts[1], "DAG2");
    EXPECT_EQ(t.daySelectorTexts[20], "dag21");
    EXPECT_EQ(t.mealButtonBold,
              (std::array<bool, 9>{true, false, true, false, false, false, false, false, false}));
}

// The recalculation stops at each meal's row limit; after any mix of edits it must give the
// figures of a walk over every row.
TEST(Totals, SkippingEmptyRowsChangesNoFigure)
{
    Calculation calc;
    // The fixed seed makes the same sequence of edits on every run.
    QRandomGenerator random(7);
    for (int step = 0; step < 400; ++step) {
        const int d = random.bounded(3), m = random.bounded(2), r = 1 + random.bounded(199);
        // Setting a row takes two of six cases. Undo runs in one tenth of case 5. Slot 9 carries
        // -1 so that missing values are mixed in.
        switch (random.bounded(6)) {
        case 0:
        case 1:
            calc.setRow(d, m, r,
                        foodRow(QStringLiteral("x%1").arg(step), 1 + random.bounded(300),
                                {{0, float(random.bounded(900))}, {5, 3}, {9, -1}}));
            break;
        case 2:
            calc.insertRow(d, m, r);
            break;
        case 3:
            calc.deleteRow(d, m, r);
            break;
        case 4:
            calc.editRow(d, m, r).code = emptyRowCode();
            break;
        case 5:
            if (random.bounded(10) == 0)
                calc.undo();
            break;
        }
    }
    const NutrientValues norm = normOf(50);
    const Totals t = computeTotals(calc, norm, kAlcoholEnergy);
    for (int d = 0; d < kDayCount; ++d)
        for (int m = 0; m < kMealCount; ++m) {
            NutrientValues sums{};
            for (int r = 1; r <= kLastRow; ++r) {
                const MealRow& row = calc.row(d, m, r);
                for (int s = 0; s < kNutrientCount; ++s) {
                    // Reference walk: rows not in use give 0, and a negative value (missing) is
                    // clamped to 0.
                    const float v = row.isInUse() ? std::max(row.nutrients[s], 0.0f) : 0.0f;
                    sums[s] += row.isInUse() ? row.grams * 0.01f * v : 0.0f;
                    // ASSERT_EQ compares floats exactly, so the totals must use the same
                    // arithmetic as this walk, not just come close.
                    ASSERT_EQ(t.rowPercent(d, m, r, s), row.isInUse() ? row.grams * v / 50 : 0)
                        << d << " " << m << " " << r;
                }
            }
            ASSERT_EQ(t.mealSum(d, m), sums) << d << " " << m;
        }
}
