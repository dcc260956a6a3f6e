#pragma once

#include "calc/calculation.h"
#include "calc/mealrow.h"

#include <QStringList>
#include <array>
#include <vector>

namespace velmora {

// Energy per gram of a nutrient, in kJ x 100, as every energy share uses it.
constexpr float kProteinEnergy = 1700.0f;
constexpr float kFatEnergy = 3700.0f;
constexpr float kCarbohydrateEnergy = 1700.0f;
constexpr float kFibreEnergy = 800.0f;
// Alcohol's energy when alcohol is counted ("Räkna med Alkohol"); 0 otherwise.
constexpr float kAlcoholEnergy = 2900.0f;

// Nutrient slots the energy figures read.
namespace slot {
constexpr int kEnergyKj = 0;
constexpr int kEnergyKcal = 1;
constexpr int kProtein = 4;
constexpr int kFat = 5;
constexpr int kCarbohydrate = 6;
constexpr int kSodium = 23;
constexpr int kSaturated = 26;
constexpr int kMonoUnsaturated = 27;
constexpr int kPolyUnsaturated = 28;
constexpr int kSucrose = 32;
constexpr int kFibre = 33;
constexpr int kAlcohol = 34;
constexpr int kC18_2 = 43;
constexpr int kC18_3 = 44;
constexpr int kC20_4 = 45;
constexpr int kC20_5 = 46;
constexpr int kC22_5 = 47;
constexpr int kC22_6 = 48;
} // namespace slot

// A norm value at or below this has no reference value: its percentages are 0.
constexpr float kNoNormValue = 0.001f;

// The ten shares of energy, in percent, of a meal, a day or the period.
struct EnergyShares
{
    float protein = 0.0f;
    float fat = 0.0f;
    float carbohydrate = 0.0f; // fibre energy counts as carbohydrate
    float alcohol = 0.0f;
    float sucrose = 0.0f;
    float saturated = 0.0f;
    float monoUnsaturated = 0.0f;
    float polyUnsaturated = 0.0f;
    float omega3 = 0.0f;
    float omega6 = 0.0f;
};

// The energy shares of a set of nutrient amounts; all 0 when their energy (protein, fat,
// carbohydrate, fibre and alcohol at the given factor) is 5 or less.
EnergyShares computeEnergyShares(const NutrientValues& amounts, float alcoholFactor);

// 100 x amount / norm value, or 0 when the norm value is 0.001 or less.
float percentOfNorm(float amount, float normValue);

// Every figure derived from a calculation and the active norm. Indexes: day 0..20, meal 0..8,
// row 1..199, slot 0..71, time slot 0..96.
struct Totals
{
    Totals();

    std::vector<NutrientValues> mealSums;     // [day * 9 + meal]
    std::vector<NutrientCounts> mealMissing;  // [day * 9 + meal]
    std::vector<NutrientValues> mealPercents; // [day * 9 + meal], 100 x sum / norm
    std::vector<NutrientValues> daySums;      // [day]
    std::vector<NutrientCounts> dayMissing;   // [day]
    std::vector<NutrientValues> dayPercents;  // [day]
    std::vector<NutrientValues> mealKindSums; // [meal], over the included days
    int countedDays = 0;                      // included days above 10 kJ
    NutrientValues periodAverage{};
    NutrientCounts periodMissing{};
    NutrientValues periodPercents{};
    std::vector<float> mealPrices; // [day * 9 + meal]
    std::vector<float> dayPrices;  // [day]
    float totalPrice = 0.0f;
    std::vector<NutrientValues> timeOfDaySums; // [time slot], current day only
    std::vector<EnergyShares> mealShares;      // [day * 9 + meal]
    std::vector<EnergyShares> dayShares;       // [day]
    EnergyShares periodShares;
    // Item texts of the day selector: "DAG<n>" for a day above 0.1 kJ, otherwise "dag<n>".
    QStringList daySelectorTexts;
    // Whether each meal button of the current day is bold (its row 1 is in use).
    std::array<bool, kMealCount> mealButtonBold{};

    // Row percents, stored only up to each meal's row limit: [rowStart[meal] + row - 1][slot].
    std::vector<float> rowPercentStore;
    std::array<int, kDayCount * kMealCount> rowStart{};
    std::array<int, kDayCount * kMealCount> rowCount{};

    // Sum of a meal.
    const NutrientValues& mealSum(int day, int meal) const
    {
        return mealSums[day * kMealCount + meal];
    }
    // Missing counts of a meal.
    const NutrientCounts& mealMissingCount(int day, int meal) const
    {
        return mealMissing[day * kMealCount + meal];
    }
    // Percent of the daily norm of a meal.
    const NutrientValues& mealPercent(int day, int meal) const
    {
        return mealPercents[day * kMealCount + meal];
    }
    // Price of a meal.
    float mealPrice(int day, int meal) const { return mealPrices[day * kMealCount + meal]; }
    // Energy shares of a meal.
    const EnergyShares& mealShare(int day, int meal) const
    {
        return mealShares[day * kMealCount + meal];
    }
    // grams x value / norm value of a row in use (0 for empty rows and slots without a norm).
    float rowPercent(int day, int meal, int row, int slot) const;
};

// Computes every figure from the meal rows, the norm values and the alcohol factor, reusing the
// storage of `out`. The result depends on nothing else.
void computeTotals(const Calculation& calculation, const NutrientValues& norm, float alcoholFactor,
                   Totals& out);

// The same as a value.
Totals computeTotals(const Calculation& calculation, const NutrientValues& norm,
                     float alcoholFactor);

} // namespace velmora
