#pragma once

#include "calc/chartdata.h"
#include "calc/mealrow.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace velmora {

class Calculation;
class NutrientCatalogue;
struct SharedTexts;
struct Totals;

// One bar of an analysis chart: its label, its length and its colour.
struct AnalysisBar
{
    QString label;
    double value = 0.0;
    ChartColor color;
};

// The field numbers the analysis lists offer: every nutrient of the catalogue except water
// (17) and ash (18), in field order.
std::vector<int> analysisNutrientFields();

// The items of such a list: the catalogue labels of analysisNutrientFields().
QStringList analysisNutrientItems(const NutrientCatalogue& catalogue);

// The sums and the energy shares the chart scope stands for: the current meal's, the current
// day's or the period average's.
const NutrientValues& scopeSums(ChartScope scope, const Calculation& calculation,
                                const Totals& totals);

// --- Fat composition ---

// The views of the fat composition window, by the item index of its radio group.
enum class FatView { Bars = 0, Pie = 1, Omega = 2 };

// What the fat composition window draws for a scope.
struct FatComposition
{
    // "Mättat", "Enkelomättat", "Fleromättat", each with its grams; the lengths are the
    // groups' energy shares.
    std::vector<AnalysisBar> groupBars;
    // The fat energy share split into the three groups and "Övrigt fett".
    PieData pie;
    // "Omega3" and "Omega6" with their grams; the lengths are their energy shares.
    std::vector<AnalysisBar> omegaBars;
    // The ratio of omega-6 to omega-3 grams (0 when omega-3 is 0.01 g or less), on an axis up
    // to kOmegaRatioAxisMaximum.
    AnalysisBar ratioBar;
};

constexpr double kOmegaRatioAxisMaximum = 20.0;

// Omega-3 grams of a set of sums: C18:3, C20:5, C22:5 and C22:6.
float omega3Grams(const NutrientValues& sums);
// Omega-6 grams of a set of sums: C18:2 and C20:4.
float omega6Grams(const NutrientValues& sums);

// The fat composition of the chart scope.
FatComposition fatComposition(ChartScope scope, const Calculation& calculation,
                              const Totals& totals);

// --- Salt ---

// What the salt window shows.
struct SaltView
{
    // Salt in grams: sodium (mg) x 0.0025.
    double grams = 0.0;
    // The bar's position, the grams rounded and held within 0..kSaltBarMaximum.
    int barValue = 0;
    // The two lines of the note.
    QStringList noteLines;
};

constexpr int kSaltBarMaximum = 20;

// The salt of the current day, or of the average day in the period scope.
SaltView saltView(ChartScope scope, const Calculation& calculation, const Totals& totals);

// --- Energy pies of one food ---

// The energy pie of a food's values per 100 g (missing values count as 0): protein, fat,
// carbohydrate and alcohol at the given factor, without fibre; empty when the shares add up to
// 10 or less. The title is the given one.
PieData foodEnergyPie(const QString& title, const NutrientValues& per100g, float alcoholFactor,
                      const SharedTexts& texts);

// The energy circle window: the pie of the food in the meal grid's current row, titled with
// its name; an empty pie without a title when the row holds no food.
PieData currentRowEnergyPie(const Calculation& calculation, float alcoholFactor,
                            const SharedTexts& texts);

// --- Food groups ---

// Number of groups on the chart: the raw-material groups 1 to 9 and "okänt".
constexpr int kFoodGroupCount = 10;
// The index of "okänt" among the groups.
constexpr int kUnknownFoodGroup = 0;

// The group of a food code: its first character "1" to "9" gives groups 1 to 9, anything else
// kUnknownFoodGroup.
int foodGroupOfCode(const QString& code);

// What the food group chart shows, by the item index of its radio group.
enum class FoodGroupScope { CurrentDay = 0, AveragePerDay = 1 };

// Grams per group (index = group, 0 for "okänt") over all meals of a day.
std::array<double, kFoodGroupCount> foodGroupGrams(const Calculation& calculation, int day);

// The ten bars of the food group chart, groups 1 to 9 and then "okänt", each labelled with the
// group's name, a blank, the grams rounded and " g". `groupNames` holds the names of groups 1 to
// 9 and then "okänt". The average per day divides the included days' grams by the days the
// period counts (at least 1).
std::vector<AnalysisBar> foodGroupBars(const Calculation& calculation, const Totals& totals,
                                       FoodGroupScope scope, const QStringList& groupNames);

// --- Where the nutrients come from ---

// The days the sources chart sums, by the item index of its radio group.
enum class SourcesScope { CurrentDay = 0, AllDays = 1 };

// What the sources window shows.
struct SourcesChart
{
    // The window caption: the nutrient's short name, or "Livsmedelsvikt" for the grams.
    QString caption;
    // One bar per food name whose amount exceeds 0.1, largest first.
    std::vector<AnalysisBar> bars;
};

// The foods a nutrient (field 15..86, or 0 for the grams themselves) comes from, grouped by
// food name. The current day counts only meals whose energy exceeds 0.1 kJ.
SourcesChart nutrientSources(const Calculation& calculation, const Totals& totals, int field,
                             SourcesScope scope, const NutrientCatalogue& catalogue);

} // namespace velmora
