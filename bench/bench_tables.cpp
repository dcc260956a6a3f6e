#include "nutrients/foodregisters.h"
#include "nutrients/table.h"

#include <QStringList>
#include <benchmark/benchmark.h>

using namespace velmora;

namespace {

// The built working directory, or another folder of tables named by VELMORA_BENCH_DIR.
const QString kBinDir = qEnvironmentVariable("VELMORA_BENCH_DIR", QStringLiteral(VELMORA_BIN_DIR));

QStringList allNationalCodes()
{
    Table t;
    QStringList codes;
    if (t.open(kBinDir, kNationalRegister))
        for (bool ok = t.first(); ok; ok = t.next())
            codes << t.text(0);
    return codes;
}

} // namespace

// A code look-up as the nutrient view and the calculation file reader do it, over every
// national code in turn.
static void BM_FindFoodByCode(benchmark::State& state)
{
    FoodRegisters regs;
    if (!regs.openAll(kBinDir)) {
        state.SkipWithError(regs.errorString().toUtf8().constData());
        return;
    }
    const QStringList codes = allNationalCodes();
    if (codes.isEmpty()) {
        state.SkipWithError("the national table is empty");
        return;
    }
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(regs.findFood(codes[i]));
        i = (i + 1) % codes.size();
    }
}
BENCHMARK(BM_FindFoodByCode);

// A code that no register holds walks all four registers.
static void BM_FindFoodMissing(benchmark::State& state)
{
    FoodRegisters regs;
    if (!regs.openAll(kBinDir)) {
        state.SkipWithError(regs.errorString().toUtf8().constData());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(regs.findFood(QStringLiteral("no-such-code")));
}
BENCHMARK(BM_FindFoodMissing);

// The start-up walk of the national table in name order, reading the index fields.
static void BM_IterateNationalByName(benchmark::State& state)
{
    Table t;
    if (!t.open(kBinDir, kNationalRegister) || !t.setIndex(QStringLiteral("livsmedel"))) {
        state.SkipWithError(t.errorString().toUtf8().constData());
        return;
    }
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (bool ok = t.first(); ok; ok = t.next()) {
            benchmark::DoNotOptimize(t.text(QStringLiteral("Kod")));
            benchmark::DoNotOptimize(t.text(QStringLiteral("Livsmedel")));
            benchmark::DoNotOptimize(t.text(QStringLiteral("Portionsstorlek")));
            benchmark::DoNotOptimize(t.text(QStringLiteral("Enhet")));
            benchmark::DoNotOptimize(t.text(QStringLiteral("Grupp1")));
            ++rows;
        }
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_IterateNationalByName)->Unit(benchmark::kMillisecond);

// Opening a register: reading its layout and the row order of the primary index.
static void BM_OpenNationalTable(benchmark::State& state)
{
    for (auto _ : state) {
        Table t;
        if (!t.open(kBinDir, kNationalRegister)) {
            state.SkipWithError(t.errorString().toUtf8().constData());
            return;
        }
    }
}
BENCHMARK(BM_OpenNationalTable)->Unit(benchmark::kMillisecond);
