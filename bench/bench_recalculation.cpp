#include "app/session.h"
#include "calc/calculation.h"
#include "calc/totals.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>

using namespace velmora;

namespace {

// A food row as the meal grid makes it: its own texts, units and 72 values, a few missing.
MealRow benchFood(int n)
{
    MealRow row;
    row.code = QStringLiteral("1_%1").arg(1000 + n);
    row.name = QStringLiteral("Livsmedel nummer %1").arg(n);
    row.unit = QStringLiteral("port");
    row.unitWeight = 120;
    row.alternativeUnits[0] = {QStringLiteral("dl"), 60};
    row.alternativeUnits[1] = {QStringLiteral("msk"), 9};
    row.grams = 50 + n % 200;
    row.pricePerKg = 35;
    row.extra = QStringLiteral("extra");
    row.timeText = QStringLiteral("7.30");
    row.timeSlot = 30;
    for (int s = 0; s < kNutrientCount; ++s)
        row.nutrients[s] = (s * 7 + n) % 13 == 0 ? -1.0f : float((s * 31 + n) % 500) / 10.0f;
    return row;
}

// 7 days, 5 meals, 8 foods each.
void fillTypical(Calculation& calc)
{
    int n = 0;
    for (int d = 0; d < 7; ++d)
        for (int m = 0; m < 5; ++m)
            for (int r = 1; r <= 8; ++r)
                calc.setRow(d, m, r, benchFood(n++));
}

// Every row 1..199 of every meal and day.
void fillFull(Calculation& calc)
{
    int n = 0;
    for (int d = 0; d < kDayCount; ++d)
        for (int m = 0; m < kMealCount; ++m)
            for (int r = 1; r <= kLastRow; ++r)
                calc.setRow(d, m, r, benchFood(n++));
}

// A session with ten selected nutrients and the given calculation.
std::unique_ptr<Session> benchSession(void (*fill)(Calculation&))
{
    auto session = std::make_unique<Session>();
    NutrientSelection selection;
    for (int field : {15, 16, 19, 20, 21, 28, 34, 36, 48, 64})
        selection.setSelected(field, true);
    session->setSelection(selection);
    fill(session->calculation());
    session->calculation().setCurrentRow(1);
    session->recalculate();
    return session;
}

void recalculate(benchmark::State& state, void (*fill)(Calculation&))
{
    auto session = benchSession(fill);
    for (auto _ : state) {
        session->recalculate();
        benchmark::DoNotOptimize(session->totals().periodAverage[0]);
    }
}

void copyCalculation(benchmark::State& state, void (*fill)(Calculation&))
{
    auto calc = std::make_unique<Calculation>();
    fill(*calc);
    for (auto _ : state) {
        calc->takeUndoCopy();
        benchmark::ClobberMemory();
    }
}

} // namespace

// The whole recalculation a key press runs: totals, caption and the three result grids.
static void BM_RecalculateTypical(benchmark::State& state)
{
    recalculate(state, fillTypical);
}
BENCHMARK(BM_RecalculateTypical)->Unit(benchmark::kMicrosecond);

static void BM_RecalculateFull(benchmark::State& state)
{
    recalculate(state, fillFull);
}
BENCHMARK(BM_RecalculateFull)->Unit(benchmark::kMicrosecond);

// The totals alone, as a fresh value each time (no storage reused).
static void BM_ComputeTotalsTypicalByValue(benchmark::State& state)
{
    auto calc = std::make_unique<Calculation>();
    fillTypical(*calc);
    NutrientValues norm;
    norm.fill(50);
    for (auto _ : state) {
        Totals t = computeTotals(*calc, norm, kAlcoholEnergy);
        benchmark::DoNotOptimize(t.periodAverage[0]);
    }
}
BENCHMARK(BM_ComputeTotalsTypicalByValue)->Unit(benchmark::kMicrosecond);

// Baseline: one plain copy of the whole calculation array (what taking the undo copy costs).
static void BM_CopyCalculationTypical(benchmark::State& state)
{
    copyCalculation(state, fillTypical);
}
BENCHMARK(BM_CopyCalculationTypical)->Unit(benchmark::kMicrosecond);

static void BM_CopyCalculationFull(benchmark::State& state)
{
    copyCalculation(state, fillFull);
}
BENCHMARK(BM_CopyCalculationFull)->Unit(benchmark::kMicrosecond);

// The totals alone into reused storage, as the session computes them.
static void BM_ComputeTotalsTypical(benchmark::State& state)
{
    auto calc = std::make_unique<Calculation>();
    fillTypical(*calc);
    NutrientValues norm;
    norm.fill(50);
    Totals t;
    for (auto _ : state) {
        computeTotals(*calc, norm, kAlcoholEnergy, t);
        benchmark::DoNotOptimize(t.periodAverage[0]);
    }
}
BENCHMARK(BM_ComputeTotalsTypical)->Unit(benchmark::kMicrosecond);

// For comparison: a raw copy of as many bytes as the calculation's rows take.
static void BM_CopyCalculationBytes(benchmark::State& state)
{
    const std::size_t bytes = sizeof(MealRow) * kDayCount * kMealCount * kRowsPerMeal;
    std::vector<char> from(bytes, 1);
    std::vector<char> to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_CopyCalculationBytes)->Unit(benchmark::kMicrosecond);
