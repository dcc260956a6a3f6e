#include "calc/totals.h"

#include "calc/calculation.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr int kMealBlocks = kDayCount * kMealCount;

void clearValues(std::vector<NutrientValues>& v)
{
    std::fill(v.begin(), v.end(), NutrientValues{});
}

void clearCounts(std::vector<NutrientCounts>& v)
{
    std::fill(v.begin(), v.end(), NutrientCounts{});
}

// Percents of a whole vector against the norm; `factor` is 1 where the norm has a value and 0
// where it has none, `divisor` the norm value or 1.
void percents(const NutrientValues& amounts, const NutrientValues& divisor,
              const NutrientValues& factor, NutrientValues& out)
{
    for (int s = 0; s < kNutrientCount; ++s)
        out[s] = amounts[s] * 100.0f / divisor[s] * factor[s];
}

} // namespace

float percentOfNorm(float amount, float normValue)
{
    return normValue > kNoNormValue ? amount * 100.0f / normValue : 0.0f;
}

EnergyShares computeEnergyShares(const NutrientValues& a, float alcoholFactor)
{
    const float energy = a[slot::kProtein] * kProteinEnergy + a[slot::kFat] * kFatEnergy +
                         a[slot::kCarbohydrate] * kCarbohydrateEnergy +
                         a[slot::kFibre] * kFibreEnergy + a[slot::kAlcohol] * alcoholFactor;
    EnergyShares s;
    if (!(energy > 5.0f))
        return s;
    const auto fatShare = [&](float grams) { return 100.0f * grams * kFatEnergy / energy; };
    s.protein = 100.0f * a[slot::kProtein] * kProteinEnergy / energy;
    s.fat = fatShare(a[slot::kFat]);
    s.carbohydrate =
        100.0f * (a[slot::kCarbohydrate] * kCarbohydrateEnergy + a[slot::kFibre] * kFibreEnergy) /
        energy;
    s.alcohol = 100.0f * a[slot::kAlcohol] * alcoholFactor / energy;
    s.sucrose = 100.0f * a[slot::kSucrose] * kCarbohydrateEnergy / energy;
    s.saturated = fatShare(a[slot::kSaturated]);
    s.monoUnsaturated = fatShare(a[slot::kMonoUnsaturated]);
    s.polyUnsaturated = fatShare(a[slot::kPolyUnsaturated]);
    s.omega3 = fatShare(a[slot::kC18_3] + a[slot::kC20_5] + a[slot::kC22_5] + a[slot::kC22_6]);
    s.omega6 = fatShare(a[slot::kC18_2] + a[slot::kC20_4]);
    return s;
}

Totals::Totals()
    : mealSums(kMealBlocks), mealMissing(kMealBlocks), mealPercents(kMealBlocks),
      daySums(kDayCount), dayMissing(kDayCount), dayPercents(kDayCount), mealKindSums(kMealCount),
      mealPrices(kMealBlocks), dayPrices(kDayCount), timeOfDaySums(kTimeSlotCount),
      mealShares(kMealBlocks), dayShares(kDayCount)
{
    for (int d = 0; d < kDayCount; ++d)
        daySelectorTexts << QStringLiteral("dag%1").arg(d + 1);
}

float Totals::rowPercent(int day, int meal, int row, int s) const
{
    if (day < 0 || day >= kDayCount || meal < 0 || meal >= kMealCount || s < 0 ||
        s >= kNutrientCount)
        return 0.0f;
    const int block = day * kMealCount + meal;
    if (row < 1 || row > rowCount[block])
        return 0.0f;
    return rowPercentStore[std::size_t(rowStart[block] + row - 1) * kNutrientCount + s];
}

void computeTotals(const Calculation& calc, const NutrientValues& norm, float alcoholFactor,
                   Totals& t)
{
    // Norm values without a reference value divide by 1 and are multiplied by 0, so the slot
    // loops below run without branches and give exactly 0 for them.
    NutrientValues divisor;
    NutrientValues factor;
    for (int s = 0; s < kNutrientCount; ++s) {
        const bool has = norm[s] > kNoNormValue;
        divisor[s] = has ? norm[s] : 1.0f;
        factor[s] = has ? 1.0f : 0.0f;
    }

    clearValues(t.mealSums);
    clearCounts(t.mealMissing);
    clearValues(t.timeOfDaySums);
    clearValues(t.mealKindSums);
    std::fill(t.mealPrices.begin(), t.mealPrices.end(), 0.0f);

    // Rows above a meal's row limit are empty, so only rows up to it get row percents.
    int stored = 0;
    for (int b = 0; b < kMealBlocks; ++b) {
        t.rowStart[b] = stored;
        t.rowCount[b] = calc.rowLimit(b / kMealCount, b % kMealCount);
        stored += t.rowCount[b];
    }
    t.rowPercentStore.resize(std::size_t(stored) * kNutrientCount);

    const int currentDay = calc.currentDay();
    for (int d = 0; d < kDayCount; ++d) {
        for (int m = 0; m < kMealCount; ++m) {
            const int b = d * kMealCount + m;
            NutrientValues& sums = t.mealSums[b];
            NutrientCounts& missing = t.mealMissing[b];
            float price = 0.0f;
            float* percent = t.rowPercentStore.data() + std::size_t(t.rowStart[b]) * kNutrientCount;
            for (int r = 1; r <= t.rowCount[b]; ++r, percent += kNutrientCount) {
                const MealRow& row = calc.row(d, m, r);
                if (!row.isInUse()) {
                    std::fill(percent, percent + kNutrientCount, 0.0f);
                    continue;
                }
                const float grams = row.grams;
                price += grams * 0.001f * row.pricePerKg;
                const float share = grams * 0.01f;
                for (int s = 0; s < kNutrientCount; ++s) {
                    const float v = row.nutrients[s];
                    const float value = v < 0.0f ? 0.0f : v;
                    missing[s] += v < 0.0f ? 1 : 0;
                    sums[s] += share * value;
                    percent[s] = grams * value / divisor[s] * factor[s];
                }
                if (d == currentDay) {
                    // A slot from outside (a hand-edited file) counts as "no time" rather than
                    // landing outside the table.
                    const int ts = row.timeSlot >= 0 && row.timeSlot < kTimeSlotCount ? row.timeSlot
                                                                                      : kNoTimeSlot;
                    NutrientValues& tod = t.timeOfDaySums[ts];
                    for (int s = 0; s < kNutrientCount; ++s) {
                        const float v = row.nutrients[s];
                        tod[s] += share * (v < 0.0f ? 0.0f : v);
                    }
                }
            }
            t.mealPrices[b] = price;
        }
    }

    t.totalPrice = 0.0f;
    for (int d = 0; d < kDayCount; ++d) {
        float dayPrice = 0.0f;
        for (int m = 0; m < kMealCount; ++m)
            dayPrice += t.mealPrices[d * kMealCount + m];
        t.dayPrices[d] = dayPrice;
        t.totalPrice += dayPrice;
    }

    for (int d = 0; d < kDayCount; ++d) {
        NutrientValues& daySum = t.daySums[d];
        NutrientCounts& dayMissing = t.dayMissing[d];
        daySum.fill(0.0f);
        dayMissing.fill(0);
        for (int m = 0; m < kMealCount; ++m) {
            const NutrientValues& meal = t.mealSums[d * kMealCount + m];
            const NutrientCounts& missing = t.mealMissing[d * kMealCount + m];
            for (int s = 0; s < kNutrientCount; ++s) {
                daySum[s] += meal[s];
                dayMissing[s] += missing[s];
            }
        }
    }

    t.countedDays = 0;
    for (int d = 0; d < kDayCount; ++d)
        if (calc.isDayIncluded(d) && t.daySums[d][slot::kEnergyKj] > 10.0f)
            ++t.countedDays;

    NutrientValues periodSum{};
    t.periodMissing.fill(0);
    for (int d = 0; d < kDayCount; ++d) {
        if (!calc.isDayIncluded(d))
            continue;
        for (int m = 0; m < kMealCount; ++m) {
            const NutrientValues& meal = t.mealSums[d * kMealCount + m];
            NutrientValues& kind = t.mealKindSums[m];
            for (int s = 0; s < kNutrientCount; ++s)
                kind[s] += meal[s];
        }
        // Days at or below 10 kJ add to the sum but not to the divisor.
        for (int s = 0; s < kNutrientCount; ++s) {
            periodSum[s] += t.daySums[d][s];
            t.periodMissing[s] += t.dayMissing[d][s];
        }
    }
    for (int s = 0; s < kNutrientCount; ++s)
        t.periodAverage[s] = t.countedDays > 0 ? periodSum[s] / float(t.countedDays) : 0.0f;

    for (int b = 0; b < kMealBlocks; ++b) {
        percents(t.mealSums[b], divisor, factor, t.mealPercents[b]);
        t.mealShares[b] = computeEnergyShares(t.mealSums[b], alcoholFactor);
    }
    for (int d = 0; d < kDayCount; ++d) {
        percents(t.daySums[d], divisor, factor, t.dayPercents[d]);
        t.dayShares[d] = computeEnergyShares(t.daySums[d], alcoholFactor);
    }
    percents(t.periodAverage, divisor, factor, t.periodPercents);
    t.periodShares = t.periodAverage[slot::kEnergyKj] > 5.0f
                         ? computeEnergyShares(t.periodAverage, alcoholFactor)
                         : EnergyShares{};

    for (int d = 0; d < kDayCount; ++d)
        t.daySelectorTexts[d] = (t.daySums[d][slot::kEnergyKj] > 0.1f ? QStringLiteral("DAG%1")
                                                                      : QStringLiteral("dag%1"))
                                    .arg(d + 1);
    for (int m = 0; m < kMealCount; ++m)
        t.mealButtonBold[m] = calc.isRowInUse(currentDay, m, 1);
}

Totals computeTotals(const Calculation& calculation, const NutrientValues& norm,
                     float alcoholFactor)
{
    Totals t;
    computeTotals(calculation, norm, alcoholFactor, t);
    return t;
}

} // namespace velmora
