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

// The slot loops below take restrict pointers and run without branches, so that the compiler
// can process several slots per instruction; every figure is still computed slot by slot in the
// order the formulas give.

// Percents of a whole vector against the norm; `factor` is 1 where the norm has a value and 0
// where it has none, `divisor` the norm value or 1.
void percents(const float* __restrict amounts, const float* __restrict divisor,
              const float* __restrict factor, float* __restrict out)
{
    for (int s = 0; s < kNutrientCount; ++s)
        out[s] = amounts[s] * 100.0f / divisor[s] * factor[s];
}

// Adds one meal row to its meal's sums and missing counts and writes its row percents.
void addRow(const float* __restrict values, float grams, const float* __restrict divisor,
            const float* __restrict factor, float* __restrict sums, int* __restrict missing,
            float* __restrict percent)
{
    const float share = grams * 0.01f;
    for (int s = 0; s < kNutrientCount; ++s) {
        const float v = values[s];
        const float value = v < 0.0f ? 0.0f : v;
        missing[s] += v < 0.0f ? 1 : 0;
        sums[s] += share * value;
        percent[s] = grams * value / divisor[s] * factor[s];
    }
}

// Adds one vector of sums to another.
void addValues(const float* __restrict from, float* __restrict to)
{
    for (int s = 0; s < kNutrientCount; ++s)
        to[s] += from[s];
}

// Adds one vector of counts to another.
void addCounts(const int* __restrict from, int* __restrict to)
{
    for (int s = 0; s < kNutrientCount; ++s)
        to[s] += from[s];
}

// Adds one meal row to a time-of-day sum.
void addToTimeSlot(const float* __restrict values, float grams, float* __restrict sums)
{
    const float share = grams * 0.01f;
    for (int s = 0; s < kNutrientCount; ++s) {
        const float v = values[s];
        sums[s] += share * (v < 0.0f ? 0.0f : v);
    }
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
                // A negative amount (a hand-edited file) would subtract the food from every sum.
                const float grams = std::max(row.grams, 0.0f);
                price += grams * 0.001f * row.pricePerKg;
                addRow(row.nutrients.data(), grams, divisor.data(), factor.data(), sums.data(),
                       missing.data(), percent);
                if (d == currentDay) {
                    // A slot from outside (a hand-edited file) counts as "no time" rather than
                    // landing outside the table.
                    const int ts = row.timeSlot >= 0 && row.timeSlot < kTimeSlotCount ? row.timeSlot
                                                                                      : kNoTimeSlot;
                    addToTimeSlot(row.nutrients.data(), grams, t.timeOfDaySums[ts].data());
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

    // Meals without rows add nothing.
    for (int d = 0; d < kDayCount; ++d) {
        t.daySums[d].fill(0.0f);
        t.dayMissing[d].fill(0);
        for (int m = 0; m < kMealCount; ++m) {
            const int b = d * kMealCount + m;
            if (t.rowCount[b] == 0)
                continue;
            addValues(t.mealSums[b].data(), t.daySums[d].data());
            addCounts(t.mealMissing[b].data(), t.dayMissing[d].data());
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
        for (int m = 0; m < kMealCount; ++m)
            if (t.rowCount[d * kMealCount + m] > 0)
                addValues(t.mealSums[d * kMealCount + m].data(), t.mealKindSums[m].data());
        // Days at or below 10 kJ add to the sum but not to the divisor.
        addValues(t.daySums[d].data(), periodSum.data());
        addCounts(t.dayMissing[d].data(), t.periodMissing.data());
    }
    for (int s = 0; s < kNutrientCount; ++s)
        t.periodAverage[s] = t.countedDays > 0 ? periodSum[s] / float(t.countedDays) : 0.0f;

    // A meal or day without rows has zero sums, so its percents and shares are zero too.
    std::array<bool, kDayCount> dayHasRows{};
    for (int b = 0; b < kMealBlocks; ++b) {
        if (t.rowCount[b] == 0) {
            t.mealPercents[b].fill(0.0f);
            t.mealShares[b] = EnergyShares{};
            continue;
        }
        dayHasRows[b / kMealCount] = true;
        percents(t.mealSums[b].data(), divisor.data(), factor.data(), t.mealPercents[b].data());
        t.mealShares[b] = computeEnergyShares(t.mealSums[b], alcoholFactor);
    }
    for (int d = 0; d < kDayCount; ++d) {
        if (!dayHasRows[d]) {
            t.dayPercents[d].fill(0.0f);
            t.dayShares[d] = EnergyShares{};
            continue;
        }
        percents(t.daySums[d].data(), divisor.data(), factor.data(), t.dayPercents[d].data());
        t.dayShares[d] = computeEnergyShares(t.daySums[d], alcoholFactor);
    }
    percents(t.periodAverage.data(), divisor.data(), factor.data(), t.periodPercents.data());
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
