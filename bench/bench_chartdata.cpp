/*
 * Times how long the main window's chart data takes to rebuild from a calculation whose every row
 * of every meal and day is filled. FullChartSources builds that calculation once per benchmark,
 * computes its totals against a norm of 50 for each nutrient and selects a given number of
 * nutrient fields. refresh then hands the same sources to refreshCharts in one scope on every
 * iteration, and the time-chart benchmark calls timeChartData on them directly. The arguments 9
 * and 72 set how many nutrients are selected.
 */
#include "benchdata.h"
#include "calc/calculation.h"
#include "calc/chartdata.h"
#include "calc/totals.h"
#include "languages/sharedtexts.h"
#include "norms/settings.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/nutrientselection.h"

#include <QDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace velmora;

namespace {

MealRow chartFood(int n)
{
    MealRow row;
    row.code = QStringLiteral("1_%1").arg(1000 + n);
    row.name = QStringLiteral("Livsmedel nummer %1").arg(n);
    row.unit = QStringLiteral("port");
    row.unitWeight = 120;
    row.grams = 50 + n % 200;
    row.pricePerKg = 35;
    // Time slots cycle through 0..96 as n grows, so consecutive rows land in different slots.
    row.timeSlot = n % 97;
    for (int s = 0; s < kNutrientCount; ++s)
        row.nutrients[s] = (s * 7 + n) % 13 == 0 ? -1.0f : float((s * 31 + n) % 500) / 10.0f;
    return row;
}

// A calculation with every row of every meal and day in use, its totals and the bundled
// nutrient names, with the given number of nutrients selected.
struct FullChartSources
{
    explicit FullChartSources(int selected)
    {
        catalogue =
            NutrientCatalogue::fromFile(QDir(bench::dataDir()).filePath("nvnamn.txt")).catalogue;
        // Selects `selected` consecutive fields starting at kFirstNutrientField, so an argument of
        // 9 selects the first nine nutrient fields.
        for (int field = kFirstNutrientField; field < kFirstNutrientField + selected; ++field)
            selection.setSelected(field, true);
        // n runs across all rows, so each row gets its own code, name and values.
        int n = 0;
        for (int d = 0; d < kDayCount; ++d)
            for (int m = 0; m < kMealCount; ++m)
                for (int r = 1; r <= kLastRow; ++r)
                    calc->setRow(d, m, r, chartFood(n++));
        NutrientValues norm;
        norm.fill(50);
        // Totals are computed once here, so the timed loops measure only the chart work and not
        // the totals.
        computeTotals(*calc, norm, kAlcoholEnergy, totals);
    }

    ChartSources sources() const { return {*calc, totals, catalogue, selection, texts}; }

    std::unique_ptr<Calculation> calc = std::make_unique<Calculation>();
    Totals totals;
    NutrientCatalogue catalogue;
    NutrientSelection selection;
    SharedTexts texts = SharedTexts::initial();
};

// Everything the main window's charts get after one recalculation, in a scope.
void refresh(benchmark::State& state, ChartScope scope, bool missing)
{
    // state.range(0) is the benchmark's Arg, the number of selected nutrients (9 or 72).
    const FullChartSources full(int(state.range(0)));
    ChartView view;
    view.setScope(scope);
    if (missing)
        view.showMissingValues();
    const IdealShares ideal;
    for (auto _ : state) {
        ChartRefresh r = refreshCharts(view, full.sources(), ideal);
        // Passing the series data to DoNotOptimize keeps the refresh result from being discarded
        // as unused.
        benchmark::DoNotOptimize(r.bars.series.data());
    }
}

} // namespace

// Scope "Måltid" of a full meal: 100 series, rows 101..199 onto the last one.
static void BM_ChartRefreshMealFull(benchmark::State& state)
{
    refresh(state, ChartScope::Meal, false);
}
BENCHMARK(BM_ChartRefreshMealFull)->Arg(9)->Arg(72)->Unit(benchmark::kMicrosecond);

static void BM_ChartRefreshDayFull(benchmark::State& state)
{
    refresh(state, ChartScope::Day, false);
}
BENCHMARK(BM_ChartRefreshDayFull)->Arg(9)->Arg(72)->Unit(benchmark::kMicrosecond);

static void BM_ChartRefreshPeriodFull(benchmark::State& state)
{
    refresh(state, ChartScope::Period, false);
}
BENCHMARK(BM_ChartRefreshPeriodFull)->Arg(9)->Arg(72)->Unit(benchmark::kMicrosecond);

static void BM_ChartRefreshMissingFull(benchmark::State& state)
{
    refresh(state, ChartScope::Period, true);
}
BENCHMARK(BM_ChartRefreshMissingFull)->Arg(72)->Unit(benchmark::kMicrosecond);

// The time chart of a day whose rows are spread over every quarter hour.
static void BM_TimeChartFull(benchmark::State& state)
{
    const FullChartSources full(9);
    for (auto _ : state) {
        TimeChartData t = timeChartData(*full.calc, full.totals, 16, full.catalogue);
        benchmark::DoNotOptimize(t.bars.data());
    }
}
BENCHMARK(BM_TimeChartFull)->Unit(benchmark::kMicrosecond);
