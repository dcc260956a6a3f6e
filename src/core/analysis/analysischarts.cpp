/*
 * Turns a Calculation and its Totals into what the analysis windows draw. scopeSums picks the
 * meal, day or period-average sums for a ChartScope. From them the functions build labelled bars
 * and pies for fat composition, salt, the energy of one food, food groups and the sources of a
 * nutrient. Shared helpers pad gram labels, treat values at or below zero as nothing, and mark
 * each pie slice with its percentage. Each function reads the calculation and totals through const
 * references and returns a fresh value.
 */
#include "analysis/analysischarts.h"

#include "base/numbers.h"
#include "calc/calculation.h"
#include "calc/totals.h"
#include "languages/sharedtexts.h"
#include "nutrients/nutrientcatalogue.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// The field numbers of water and ash, which analysisNutrientFields leaves out.
constexpr int kWaterField = 17;
constexpr int kAshField = 18;
// Grams of salt per milligram of sodium. For example, 2400 mg of sodium gives 6.0 g of salt.
constexpr double kSaltPerMgSodium = 0.0025;
constexpr float kSmallestOmega3 = 0.01f;
constexpr float kCountedEnergy = 0.1f;
// A food's amount must exceed this to get a bar in the sources chart.
constexpr double kSmallestSource = 0.1;
// Food names are cut to this many characters in source labels.
constexpr int kSourceNameLength = 25;

// Grams with one decimal right-aligned in 8 characters, then "g".
QString gramsText(double grams)
{
    return rightAlign(formatFixed(grams, 1), 8) + QLatin1Char('g');
}

// A value at or below zero (a missing value) counts as nothing.
float present(float value)
{
    return value > 0.0f ? value : 0.0f;
}

// The total sums only positive values. Slices that are not positive, including NaN, are dropped,
// so with none left no division happens. For example, values 30 and 10 are marked 75% and 25%.
void addMarkedSlices(PieData& pie, std::initializer_list<PieSlice> slices)
{
    double total = 0.0;
    for (const PieSlice& s : slices)
        if (s.value > 0.0)
            total += s.value;
    for (PieSlice s : slices) {
        if (!(s.value > 0.0))
            continue;
        s.mark =
            s.label + QLatin1Char(' ') + formatFixed(100.0 * s.value / total, 0) + QLatin1Char('%');
        pie.slices.push_back(s);
    }
}

} // namespace

// Steps from kFirstNutrientField to kLastNutrientField inclusive, skipping fields 17 and 18.
std::vector<int> analysisNutrientFields()
{
    std::vector<int> fields;
    for (int field = kFirstNutrientField; field <= kLastNutrientField; ++field)
        if (field != kWaterField && field != kAshField)
            fields.push_back(field);
    return fields;
}

QStringList analysisNutrientItems(const NutrientCatalogue& catalogue)
{
    QStringList items;
    for (int field : analysisNutrientFields())
        items << catalogue.label(field);
    return items;
}

const NutrientValues& scopeSums(ChartScope scope, const Calculation& calc, const Totals& totals)
{
    // Any scope other than Meal or Day falls through to the period average.
    switch (scope) {
    case ChartScope::Meal:
        return totals.mealSum(calc.currentDay(), calc.currentMeal());
    case ChartScope::Day:
        return totals.daySums[calc.currentDay()];
    case ChartScope::Period:
        break;
    }
    return totals.periodAverage;
}

float omega3Grams(const NutrientValues& s)
{
    return s[slot::kC18_3] + s[slot::kC20_5] + s[slot::kC22_5] + s[slot::kC22_6];
}

float omega6Grams(const NutrientValues& s)
{
    return s[slot::kC18_2] + s[slot::kC20_4];
}

FatComposition fatComposition(ChartScope scope, const Calculation& calc, const Totals& totals)
{
    const NutrientValues& sums = scopeSums(scope, calc, totals);
    const EnergyShares& shares = chartEnergyShares(scope, calc, totals);
    FatComposition f;
    f.groupBars = {
        {QStringLiteral("Mättat") + gramsText(sums[slot::kSaturated]), shares.saturated,
         chartcolor::kRed},
        {QStringLiteral("Enkelomättat") + gramsText(sums[slot::kMonoUnsaturated]),
         shares.monoUnsaturated, chartcolor::kGreen},
        {QStringLiteral("Fleromättat") + gramsText(sums[slot::kPolyUnsaturated]),
         shares.polyUnsaturated, chartcolor::kYellow},
    };

    // Fat energy not covered by the three groups is shown as "Övrigt fett", held at 0. For
    // example, fat 35, saturated 14, mono 12 and poly 6 leave 3.
    const double other = std::max(0.0, double(shares.fat) - shares.saturated -
                                           shares.monoUnsaturated - shares.polyUnsaturated);
    f.pie.title = QStringLiteral("Fettsammansättning energi %");
    addMarkedSlices(
        f.pie, {
                   {QStringLiteral("Mättat"), shares.saturated, chartcolor::kRed, {}},
                   {QStringLiteral("Enkelomättat"), shares.monoUnsaturated, chartcolor::kGreen, {}},
                   {QStringLiteral("Fleromättat"), shares.polyUnsaturated, chartcolor::kYellow, {}},
                   {QStringLiteral("Övrigt fett"), other, {255, 255, 255}, {}},
               });

    const float omega3 = omega3Grams(sums);
    const float omega6 = omega6Grams(sums);
    f.omegaBars = {
        {QStringLiteral("Omega3") + gramsText(omega3), shares.omega3, chartcolor::kNavy},
        {QStringLiteral("Omega6") + gramsText(omega6), shares.omega6, chartcolor::kAqua},
    };
    // The ratio is 0 unless omega-3 exceeds 0.01 g. For example, 8.0 g of omega-6 and 2.0 g of
    // omega-3 give 4.0.
    const double ratio = omega3 > kSmallestOmega3 ? double(omega6) / omega3 : 0.0;
    f.ratioBar = {rightAlign(formatFixed(ratio, 1), 8), ratio, chartcolor::kPurple};
    return f;
}

SaltView saltView(ChartScope scope, const Calculation& calc, const Totals& totals)
{
    // Only Period differs; the meal scope reads the current day like the day scope.
    const bool period = scope == ChartScope::Period;
    const int day = calc.currentDay();
    const float sodium =
        period ? totals.periodAverage[slot::kSodium] : totals.daySums[day][slot::kSodium];
    const int missing =
        period ? totals.periodMissing[slot::kSodium] : totals.dayMissing[day][slot::kSodium];
    SaltView v;
    v.grams = sodium * kSaltPerMgSodium;
    // The grams are rounded and then clamped. 6.4 gives 6, 25.0 gives 20, and a negative value
    // gives 0.
    v.barValue = std::clamp(int(std::lround(v.grams)), 0, kSaltBarMaximum);
    QString second = (period ? QStringLiteral("Dagsmedelvärdet salt är: ")
                             : QStringLiteral("Saltmängden denna dag är: ")) +
                     formatFixed(v.grams, 1) + QStringLiteral(" gram.");
    // The count of foods without sodium data is appended only when there is at least one.
    if (missing > 0)
        second += QStringLiteral("    ") + QString::number(missing) +
                  QStringLiteral(" livsmedel saknar uppgift om saltinnehåll.");
    v.noteLines = {
        QStringLiteral("Kvinnor bör minska intaget av salt till 6 gram per dag, män till 7 gram."),
        second};
    return v;
}

PieData foodEnergyPie(const QString& title, const NutrientValues& per100g, float alcoholFactor,
                      const SharedTexts& texts)
{
    // All other slots stay 0, so only the four energy sources reach computeEnergyShares. A missing
    // value (0 or below) also counts as 0.
    NutrientValues amounts{};
    for (int s : {slot::kProtein, slot::kFat, slot::kCarbohydrate, slot::kAlcohol})
        amounts[s] = present(per100g[s]);
    // The pie of one food leaves fibre out of its energy.
    PieData pie = actualEnergyPie(computeEnergyShares(amounts, alcoholFactor), texts);
    pie.title = title;
    return pie;
}

PieData currentRowEnergyPie(const Calculation& calc, float alcoholFactor, const SharedTexts& texts)
{
    const MealRow& row = calc.currentMealRow();
    // Rows are numbered from 1. A row below 1 or an unused row gives an empty pie without a title.
    if (calc.currentRow() < 1 || !row.isInUse())
        return {};
    return foodEnergyPie(row.name, row.nutrients, alcoholFactor, texts);
}

int foodGroupOfCode(const QString& code)
{
    if (code.isEmpty())
        return kUnknownFoodGroup;
    const QChar c = code.front();
    // Only a first character from "1" to "9" gives a group. For example, "12345" is group 1, while
    // "0…" or a letter gives kUnknownFoodGroup (0).
    return c >= QLatin1Char('1') && c <= QLatin1Char('9') ? c.unicode() - '0' : kUnknownFoodGroup;
}

std::array<double, kFoodGroupCount> foodGroupGrams(const Calculation& calc, int day)
{
    std::array<double, kFoodGroupCount> grams{};
    for (int m = 0; m < kMealCount; ++m)
        for (int r = 1; r <= calc.rowLimit(day, m); ++r)
            if (calc.isRowInUse(day, m, r)) {
                const MealRow& row = calc.row(day, m, r);
                grams[std::size_t(foodGroupOfCode(row.code))] += row.grams;
            }
    return grams;
}

std::vector<AnalysisBar> foodGroupBars(const Calculation& calc, const Totals& totals,
                                       FoodGroupScope scope, const QStringList& groupNames)
{
    std::array<double, kFoodGroupCount> grams{};
    if (scope == FoodGroupScope::CurrentDay) {
        grams = foodGroupGrams(calc, calc.currentDay());
    } else {
        // Every day is summed as it stands now, so opening a file or pasting a day never leaves
        // a day out of the average.
        for (int d = 0; d < kDayCount; ++d) {
            if (!calc.isDayIncluded(d))
                continue;
            const auto day = foodGroupGrams(calc, d);
            for (int g = 0; g < kFoodGroupCount; ++g)
                grams[std::size_t(g)] += day[std::size_t(g)];
        }
        // The included days' grams are divided by countedDays, held at least 1 to avoid a division
        // by zero. For example, 700 g with 7 counted days gives 100 g.
        const int days = std::max(1, totals.countedDays);
        for (double& g : grams)
            g /= days;
    }
    std::vector<AnalysisBar> bars;
    for (int i = 0; i < kFoodGroupCount; ++i) {
        // Groups 1..9 first, "okänt" last.
        const int group = i + 1 < kFoodGroupCount ? i + 1 : kUnknownFoodGroup;
        const double g = grams[std::size_t(group)];
        bars.push_back(
            {groupNames.value(i) + QLatin1Char(' ') + formatFixed(g, 0) + QStringLiteral(" g"), g,
             barSeriesColor(i)});
    }
    return bars;
}

SourcesChart nutrientSources(const Calculation& calc, const Totals& totals, int field,
                             SourcesScope scope, const NutrientCatalogue& catalogue)
{
    // A field that is not a nutrient means weight mode: the amount is the grams and s is not used.
    const bool weight = !isNutrientField(field);
    const int s = weight ? -1 : slotOfField(field);
    struct Source
    {
        QString name;
        double grams = 0.0;
        double amount = 0.0;
    };
    std::vector<Source> sources;
    QHash<QString, std::size_t> byName;

    // All days runs over every day index, with no check for included days.
    const int firstDay = scope == SourcesScope::CurrentDay ? calc.currentDay() : 0;
    const int lastDay = scope == SourcesScope::CurrentDay ? calc.currentDay() : kDayCount - 1;
    for (int d = firstDay; d <= lastDay; ++d)
        for (int m = 0; m < kMealCount; ++m) {
            // Only the current-day scope skips meals whose energy is not above 0.1 kJ.
            if (scope == SourcesScope::CurrentDay &&
                !(totals.mealSum(d, m)[slot::kEnergyKj] > kCountedEnergy))
                continue;
            for (int r = 1; r <= calc.rowLimit(d, m); ++r) {
                if (!calc.isRowInUse(d, m, r))
                    continue;
                const MealRow& row = calc.row(d, m, r);
                // Rows are grouped by their exact name. Sources keep the order in which each name
                // first appears.
                auto it = byName.constFind(row.name);
                if (it == byName.constEnd()) {
                    it = byName.insert(row.name, sources.size());
                    sources.push_back({row.name});
                }
                Source& source = sources[*it];
                source.grams += row.grams;
                // A nutrient amount is the value per 100 g times the grams divided by 100. For
                // example, 20 per 100 g in 150 g gives 30.
                source.amount += weight ? row.grams : present(row.nutrients[s]) * 0.01 * row.grams;
            }
        }
    // A stable sort keeps first-appearance order among equal amounts.
    std::stable_sort(sources.begin(), sources.end(),
                     [](const Source& a, const Source& b) { return a.amount > b.amount; });

    SourcesChart chart;
    chart.caption = weight ? QStringLiteral("Livsmedelsvikt") : catalogue.name(field);
    const int decimals = weight ? 0 : catalogue.decimals(field);
    const QString unit = weight ? QStringLiteral("g") : catalogue.unit(field);
    for (const Source& source : sources) {
        // Sources at or below 0.1 are dropped after sorting, so the bars stay largest first.
        if (!(source.amount > kSmallestSource))
            continue;
        QString label = source.name.left(kSourceNameLength);
        // Nutrient bars also show the food's grams; weight bars would only repeat the amount.
        if (!weight)
            label += QStringLiteral(" (") + formatFixed(source.grams, 0) + QStringLiteral("g) ");
        label += rightAlign(formatFixed(source.amount, decimals), 6) + QLatin1Char(' ') + unit;
        chart.bars.push_back({label, source.amount, chartcolor::kBlue});
    }
    return chart;
}

} // namespace velmora
