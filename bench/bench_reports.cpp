/*
 * Times building a full calculation report, with all days, every food and pies, and writing it out
 * as a PDF. reportSession fills five meals of eight rows on each day and recalculates once; the
 * benchmarks then reuse that session. The PDF benchmark first needs the headless QGuiApplication
 * that ensureGuiApplication creates once per run.
 */
#include "app/session.h"
#include "base/textfile.h"
#include "reportrenderer.h"
#include "reports/calculationreport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace velmora;

namespace {

// The report of a calculation with every day filled: 21 days, 5 meals, 8 foods each, with the
// bundled nutrient names and the default selection.
std::unique_ptr<Session> reportSession()
{
    auto session = std::make_unique<Session>();
    // If the names file cannot be read, the session keeps its own catalogue and the benchmark
    // still runs.
    if (auto bytes = readBytes(QDir(QStringLiteral(VELMORA_BIN_DIR)).filePath("nvnamn.txt")))
        session->setCatalogue(NutrientCatalogue::fromBytes(*bytes).catalogue);
    NutrientSelection selection;
    selection.addDefaults();
    session->setSelection(selection);
    int n = 0;
    for (int d = 0; d < kDayCount; ++d)
        for (int m = 0; m < 5; ++m)
            for (int r = 1; r <= 8; ++r, ++n) {
                MealRow row;
                row.code = QStringLiteral("1_%1").arg(1000 + n);
                row.name = QStringLiteral("Livsmedel nummer %1").arg(n);
                row.unit = QStringLiteral("dl");
                row.unitWeight = 60;
                row.grams = float(50 + n % 200);
                for (int s = 0; s < kNutrientCount; ++s)
                    row.nutrients[s] = float((s * 31 + n) % 500) / 10.0f;
                session->calculation().setRow(d, m, r, row);
            }
    // A single recalculation makes the totals that reportSources reads match the rows.
    session->recalculate();
    return session;
}

ReportOptions everything()
{
    ReportOptions o;
    o.scope = ReportScope::AllDays;
    o.detail = ReportDetail::AllFoods;
    o.pies = true;
    return o;
}

// Fonts need the GUI part of Qt; one headless application for the run.
void ensureGuiApplication()
{
    // These are static because QGuiApplication keeps referring to argc and argv for its whole
    // lifetime.
    static int argc = 1;
    static char name[] = "velmora-bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        // Offscreen is chosen only when no platform is set, so the run needs no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Being static, the application is created once and outlives every benchmark.
        static QGuiApplication app(argc, argv);
    }
}

void BM_ReportLineStoreFullPeriod(benchmark::State& state)
{
    const auto session = reportSession();
    // The sources are built outside the loop here, whereas the PDF benchmark also times
    // reportSources on each iteration.
    const ReportSources sources = reportSources(*session);
    std::size_t lines = 0;
    for (auto _ : state) {
        const ReportDocument doc = buildCalculationReport(sources, everything());
        lines = doc.lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_ReportLineStoreFullPeriod)->Unit(benchmark::kMillisecond);

void BM_ReportToPdfFullPeriod(benchmark::State& state)
{
    ensureGuiApplication();
    const auto session = reportSession();
    QTemporaryDir dir;
    const QString file = dir.filePath("rapport.pdf");
    for (auto _ : state) {
        const ReportDocument doc = buildCalculationReport(reportSources(*session), everything());
        if (!writeReportPdf(doc, file))
            state.SkipWithError("the PDF could not be written");
    }
    // Each iteration overwrites the same file, so this reports the size of the last PDF written.
    state.counters["bytes"] = double(QFile(file).size());
}
BENCHMARK(BM_ReportToPdfFullPeriod)->Unit(benchmark::kMillisecond);

} // namespace
