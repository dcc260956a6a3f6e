/*
 * Measures the survey work on one large registration: saving it as a project file, opening that
 * file again, compiling it, and writing the compilation as a workbook. Every benchmark takes its
 * data from full(), which builds the registration once per process, so building it is never part
 * of a timed loop. Saving and opening work in a QTemporaryDir that is removed when the benchmark
 * ends.
 */
#include "base/textfile.h"
#include "nutrients/foodregisters.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/nutrientselection.h"
#include "survey/surveycompilation.h"
#include "survey/surveyprojectfile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace velmora;

namespace {

// A registration whose 4999 rows all hold a food with 60 nutrients: 50 persons of 5 days of
// 5 meals with 4 foods each, the grams typed for every row.
SurveyRegistration fullRegistration()
{
    QByteArray names;
    NutrientSelection selection;
    // Fields 15 to 74 give the 60 nutrients. Each becomes one catalogue line such as "15 Ämne15
    // g,1" and is selected, so the titles and the nutrient fields match.
    for (int field = 15; field < 75; ++field) {
        names += QByteArray::number(field) + " Ämne" + QByteArray::number(field) + " g,1\r\n";
        selection.setSelected(field, true);
    }
    const NutrientCatalogue catalogue =
        NutrientCatalogue::fromBytes(toWindows1252(QString::fromUtf8(names))).catalogue;
    const QList<int> fields = surveyNutrientFields(selection);
    SurveyRegistration reg;
    reg.setTitles(catalogue, selection);
    const QStringList meals{"Frukost", "Lunch", "Middag", "Mellanmål", "Kvällsmål"};
    for (int r = 1; r <= kSurveyLastRow; ++r) {
        FoodRecord food;
        // Codes repeat every 2000 rows: row 1 and row 2001 both get "1_1", so the same food is
        // received many times.
        food.code = QStringLiteral("1_%1").arg(r % 2000);
        food.name = QStringLiteral("Livsmedel nummer %1, kokt").arg(r % 2000);
        food.unit = QStringLiteral("port");
        food.portion = 120;
        food.alternativeUnits = {QStringLiteral("dl"), QStringLiteral("st"), {}, {}};
        food.alternativeUnitGrams = {60, 45.5, 0, 0};
        for (int s = 0; s < kNutrientCount; ++s)
            food.nutrients[size_t(s)] = double((s * 31 + r) % 500) / 10.0;
        reg.receiveFood(food, fields);
        // Each person spans 100 rows, each day 20 and each meal 4. Row 125 is person P2, day 2
        // ((124/20)%5+1) and meal Lunch ((124/4)%5 = 1).
        reg.setCell(r, kSurveyIdColumn, QStringLiteral("P%1").arg((r - 1) / 100 + 1));
        reg.setCell(r, kSurveyDayColumn, QString::number((r - 1) / 20 % 5 + 1));
        reg.setCell(r, kSurveyDayIdColumn, QStringLiteral("2026-03-%1").arg((r - 1) / 20 % 5 + 10));
        reg.setCell(r, kSurveyMealColumn, meals[(r - 1) / 4 % 5]);
        // Grams run from 40 to 199. They are typed before applyGrams, which gets the same fields
        // and catalogue that the titles were set from.
        reg.setCell(r, kSurveyGramsColumn, QString::number(40 + r % 160));
        reg.applyGrams(r, fields, catalogue);
    }
    return reg;
}

const SurveyRegistration& full()
{
    // A function-local static, built on the first call and shared by every benchmark below.
    static const SurveyRegistration reg = fullRegistration();
    return reg;
}

void BM_SurveySaveFullProject(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("projekt.skv"));
    const SurveyRegistration& reg = full();
    for (auto _ : state)
        benchmark::DoNotOptimize(writeSurveyProject(file, reg));
    // The size of the last written file, or 0 when it cannot be read back.
    state.counters["bytes"] = double(readBytes(file).value_or(QByteArray()).size());
}
BENCHMARK(BM_SurveySaveFullProject)->Unit(benchmark::kMillisecond);

void BM_SurveyOpenFullProject(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("projekt.skv"));
    writeSurveyProject(file, full());
    for (auto _ : state) {
        // A fresh registration each round, so every read starts from empty.
        SurveyRegistration reg;
        benchmark::DoNotOptimize(readSurveyProject(file, reg).linesRead);
    }
}
BENCHMARK(BM_SurveyOpenFullProject)->Unit(benchmark::kMillisecond);

void BM_SurveyCompileFullProject(benchmark::State& state)
{
    const SurveyRegistration& reg = full();
    size_t lines = 0;
    for (auto _ : state)
        lines = compileSurvey(reg).lines.size();
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_SurveyCompileFullProject)->Unit(benchmark::kMillisecond);

void BM_SurveyExportWorkbook(benchmark::State& state)
{
    QTemporaryDir dir;
    // Compiled once outside the loop, so only the workbook writing is timed. Each round overwrites
    // the same file.
    const SurveyCompilation compilation = compileSurvey(full());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            writeCompilationXlsx(dir.filePath(QStringLiteral("ut.xlsx")), compilation, nullptr));
}
BENCHMARK(BM_SurveyExportWorkbook)->Unit(benchmark::kMillisecond);

} // namespace
