#include "app/session.h"
#include "base/scriptedprompter.h"
#include "base/textfile.h"
#include "benchdata.h"
#include "files/calculationfile.h"
#include "nutrients/table.h"
#include "reports/statisticsfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace velmora;

namespace {

const QString kBinDir = bench::dataDir();

// A row as the meal grid leaves it: a national code, grams, a unit and a clock time.
MealRow benchRow(const QString& code, int n)
{
    MealRow row;
    row.code = code;
    row.name = code;
    row.unit = QStringLiteral("port");
    row.unitWeight = 120.0f;
    row.grams = 50.0f + float(n % 200);
    row.timeText = QStringLiteral("%1.30").arg(7 + n % 12);
    return row;
}

// 300 rows of different foods: 7 days of 5 meals with 8 or 9 rows each.
void fillTypical(Calculation& calc, const QStringList& codes, int offset = 0)
{
    for (int n = 0; n < 300; ++n)
        calc.setRow(n / 45 % 7, n / 9 % 5, 1 + n % 9,
                    benchRow(codes[(offset + n) % codes.size()], n));
}

// Every row 1..199 of every meal of every day, the national foods in turn.
void fillFull(Calculation& calc, const QStringList& codes)
{
    int n = 0;
    for (int d = 0; d < kDayCount; ++d)
        for (int m = 0; m < kMealCount; ++m)
            for (int r = 1; r <= kLastRow; ++r, ++n)
                calc.setRow(d, m, r, benchRow(codes[n % codes.size()], n));
}

// A session on the working directory with a calculation directory in a temporary folder.
struct FileBench
{
    QTemporaryDir dir;
    Session session;
    ScriptedPrompter prompter;
    QStringList codes;
    bool ok = false;

    FileBench()
    {
        QString message;
        ok = dir.isValid() && session.start(kBinDir, &message);
        codes = bench::nationalCodes(kBinDir);
        ok = ok && !codes.isEmpty();
    }

    QString file(const QString& name) const { return dir.filePath(name); }

    bool save(const QString& name)
    {
        session.files().setHandedOverFileName(file(name));
        return session.files().save(prompter);
    }

    bool open(const QString& name)
    {
        session.files().setHandedOverFileName(file(name));
        return session.files().open(prompter);
    }
};

void saveBenchmark(benchmark::State& state, bool full)
{
    FileBench bench;
    if (!bench.ok) {
        state.SkipWithError("no bundled tables");
        return;
    }
    if (full)
        fillFull(bench.session.calculation(), bench.codes);
    else
        fillTypical(bench.session.calculation(), bench.codes);
    for (auto _ : state)
        if (!bench.save(QStringLiteral("bench.velm")))
            state.SkipWithError("save failed");
}

// Opens the file again and again: after the first open the foods are known.
void openBenchmark(benchmark::State& state, bool full)
{
    FileBench bench;
    if (!bench.ok) {
        state.SkipWithError("no bundled tables");
        return;
    }
    if (full)
        fillFull(bench.session.calculation(), bench.codes);
    else
        fillTypical(bench.session.calculation(), bench.codes);
    if (!bench.save(QStringLiteral("bench.velm"))) {
        state.SkipWithError("save failed");
        return;
    }
    for (auto _ : state)
        if (!bench.open(QStringLiteral("bench.velm")))
            state.SkipWithError("open failed");
}

} // namespace

// Saving a week of 300 rows: calculation file, norm file and caption.
static void BM_SaveCalculation300Rows(benchmark::State& state)
{
    saveBenchmark(state, false);
}
BENCHMARK(BM_SaveCalculation300Rows)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Opening a week of 300 rows of different foods: New, norm file, every code looked up in the
// registers, recalculation.
static void BM_OpenCalculation300Rows(benchmark::State& state)
{
    openBenchmark(state, false);
}
BENCHMARK(BM_OpenCalculation300Rows)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Opening 300 rows of foods the session has not read before (each iteration reads other codes).
static void BM_OpenCalculation300NewFoods(benchmark::State& state)
{
    FileBench bench;
    if (!bench.ok) {
        state.SkipWithError("no bundled tables");
        return;
    }
    const int files = std::max(1, int(bench.codes.size() / 300));
    for (int i = 0; i < files; ++i) {
        bench.session.calculation().resetForNew(QString());
        fillTypical(bench.session.calculation(), bench.codes, i * 300);
        bench.save(QStringLiteral("new%1.velm").arg(i));
    }
    int i = 0;
    for (auto _ : state)
        if (!bench.open(QStringLiteral("new%1.velm").arg(i++ % files)))
            state.SkipWithError("open failed");
}
BENCHMARK(BM_OpenCalculation300NewFoods)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Saving every row of all 21 days and 9 meals (37 611 rows).
static void BM_SaveCalculationFull(benchmark::State& state)
{
    saveBenchmark(state, true);
}
BENCHMARK(BM_SaveCalculationFull)->Unit(benchmark::kMillisecond)->Repetitions(3);

// Opening every row of all 21 days and 9 meals.
static void BM_OpenCalculationFull(benchmark::State& state)
{
    openBenchmark(state, true);
}
BENCHMARK(BM_OpenCalculationFull)->Unit(benchmark::kMillisecond)->Repetitions(3);

// Type 1 statistics over a folder of 1000 calculations of 300 rows, the foods of the national
// register in turn.
static void BM_StatisticsDaySums1000Files(benchmark::State& state)
{
    FileBench bench;
    if (!bench.ok) {
        state.SkipWithError("no bundled tables");
        return;
    }
    const QString folder = bench.file(QStringLiteral("statistik"));
    QDir().mkpath(folder);
    auto calc = std::make_unique<Calculation>();
    for (int i = 0; i < 1000; ++i) {
        calc->resetForNew(QString());
        fillTypical(*calc, bench.codes, i * 300);
        writeBytes(QDir(folder).filePath(QStringLiteral("person%1.velm").arg(i, 4, 10, QChar('0'))),
                   calculationFileBytes(*calc, DiabetesLogs(), QStringLiteral("2024-05-01")));
    }
    StatisticsRequest request;
    request.folder = folder;
    request.type = StatisticsType::DaySums;
    for (auto _ : state) {
        const StatisticsResult r = createStatisticsFile(bench.session, request, bench.prompter);
        if (!r.written)
            state.SkipWithError("statistics not written");
    }
}
BENCHMARK(BM_StatisticsDaySums1000Files)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

// The same week of 300 rows saved and opened in turn: the counters give the time of each and
// how many saves one opening costs (open_to_save).
static void BM_OpenToSaveRatio300Rows(benchmark::State& state)
{
    FileBench bench;
    if (!bench.ok) {
        state.SkipWithError("no bundled tables");
        return;
    }
    fillTypical(bench.session.calculation(), bench.codes);
    double saveNs = 0.0;
    double openNs = 0.0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        const bool saved = bench.save(QStringLiteral("ratio.velm"));
        saveNs += double(clock.nsecsElapsed());
        clock.start();
        const bool opened = bench.open(QStringLiteral("ratio.velm"));
        openNs += double(clock.nsecsElapsed());
        if (!saved || !opened)
            state.SkipWithError("save or open failed");
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["save_ms"] = saveNs / n / 1e6;
    state.counters["open_ms"] = openNs / n / 1e6;
    state.counters["open_to_save"] = saveNs > 0.0 ? openNs / saveNs : 0.0;
}
BENCHMARK(BM_OpenToSaveRatio300Rows)->Unit(benchmark::kMillisecond)->Repetitions(3);
