/*
 * Measures building the food index and searching it by keyword. It runs both over the bundled
 * tables and over a temporary folder of SQLite registers filled to each section's capacity.
 * FullRegisters writes those registers once, reusing names read from the bundled national table
 * with a running number appended. fullRegisters hands that single instance to every benchmark
 * needing it. searchOver runs searchFoods with the commercial option on and reports the total
 * records and the last hit count as counters.
 */
#include "benchdata.h"
#include "nutrients/foodindex.h"
#include "nutrients/foodregisters.h"
#include "nutrients/foodsearch.h"
#include "nutrients/table.h"
#include "nutrients/tablelayout.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace velmora;
using Section = FoodIndex::Section;

namespace {

const QString kBinDir = bench::dataDir();

// Collects the "Livsmedel" column of the national table; the list stays empty when the table
// cannot be opened.
QStringList bundledNationalNames()
{
    Table t;
    QStringList names;
    if (t.open(kBinDir, kNationalRegister))
        t.readRows(QStringLiteral("livsmedel"), {t.fieldPosition(QStringLiteral("Livsmedel"))},
                   [&](const QVector<QVariant>& v) {
                       names << v[0].toString();
                       return true;
                   });
    return names;
}

// A folder whose registers are filled to the capacity of every section, with names taken from
// the bundled national table and numbered, so that a search meets real words at full scale.
class FullRegisters
{
public:
    FullRegisters()
    {
        const QStringList names = bundledNationalNames();
        // Without names the modulo in fill would divide by zero; returning early leaves mOk false,
        // so the benchmarks skip.
        if (names.isEmpty() || !mDir.isValid())
            return;
        // && stops at the first table that fails, leaving the later registers unwritten and mOk
        // false.
        mOk = fill(kNationalRegister, FoodIndex::capacity(Section::National), names) &&
              fill(kManufacturerRegister, FoodIndex::capacity(Section::Manufacturer), names) &&
              fill(kOwnRegister, FoodIndex::capacity(Section::Own), names) &&
              fill(kCommercialRegister, FoodIndex::capacity(Section::Commercial), names) &&
              fill(QStringLiteral("recept"), FoodIndex::capacity(Section::OwnRecipes), names) &&
              fill(QStringLiteral("recept2"), FoodIndex::capacity(Section::GeneralRecipes), names);
    }

    bool ok() const { return mOk; }
    QString path() const { return mDir.path(); }

private:
    bool fill(const QString& table, int rows, const QStringList& names)
    {
        // A connection name per table keeps the named QSqlDatabase connections apart; each is
        // removed again at the end of fill.
        const QString connection = QStringLiteral("bench-") + table;
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(QDir(mDir.path()).filePath(tableFileName(table)));
            if (db.open()) {
                QSqlQuery q(db);
                ok = true;
                // After the first failed statement, ok stays false and the remaining statements
                // are skipped by short-circuiting.
                for (const QString& sql : createTableSql(tableLayout(table)))
                    ok = ok && q.exec(sql);
                // The recipe tables ("recept", "recept2") are given only a heading and a base
                // portion. The others get code, name, portion size, unit and group.
                const bool recipe = table.startsWith(QLatin1String("recept"));
                // One transaction around all inserts; without it SQLite would commit each row on
                // its own.
                db.transaction();
                q.prepare(recipe
                              ? QStringLiteral("INSERT INTO %1 (Rubrik, GrundPort) VALUES (?, ?)")
                                    .arg(table)
                              : QStringLiteral("INSERT INTO %1 (Kod, Livsmedel, "
                                               "Portionsstorlek, Enhet, Grupp1) VALUES "
                                               "(?, ?, ?, ?, ?)")
                                    .arg(table));
                for (int i = 0; ok && i < rows; ++i) {
                    // Names repeat with a number appended to keep them distinct: with three names,
                    // i = 4 gives names[1] followed by " 4".
                    const QString name =
                        names[i % names.size()] + QLatin1Char(' ') + QString::number(i);
                    if (recipe) {
                        q.addBindValue(name);
                        q.addBindValue(4);
                    } else {
                        // The code is the table name's first three characters followed by i,
                        // unique within the table.
                        q.addBindValue(table.left(3) + QString::number(i));
                        q.addBindValue(name);
                        q.addBindValue(125.0);
                        q.addBindValue(QStringLiteral("port"));
                        q.addBindValue(QStringLiteral("Grupp %1").arg(i % 40));
                    }
                    ok = q.exec();
                }
                // The commit runs even after a failed insert; fill succeeds only if both the
                // inserts and the commit did.
                ok = db.commit() && ok;
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
        return ok;
    }

    QTemporaryDir mDir;
    bool mOk = false;
};

// Built once, at first use, for every benchmark that needs it.
const FullRegisters& fullRegisters()
{
    // A function-local static is built on first call and lives until exit, so the temporary folder
    // stays for every later benchmark.
    static const FullRegisters full;
    return full;
}

void searchOver(benchmark::State& state, const FoodIndex& index, const QString& word)
{
    FoodSearchOptions options;
    options.commercial = true;
    int count = 0;
    for (auto _ : state) {
        const FoodSearchResult r = searchFoods(index, options, word);
        count = r.count;
        benchmark::DoNotOptimize(r.list.names.constData());
    }
    // Records are summed after the timed loop, over every section including the commercial one.
    int records = 0;
    for (int s = 0; s < FoodIndex::kSectionCount; ++s)
        records += index.count(Section(s));
    state.counters["records"] = records;
    state.counters["hits"] = count;
}

} // namespace

// Start-up: the five start-up sections and the group lists from the registers the main window
// has open.
static void BM_BuildStartupIndexes(benchmark::State& state)
{
    // The tables are opened once outside the loop, so only the index building is timed.
    FoodRegisters registers;
    Table ownRecipes, generalRecipes;
    if (!registers.openAll(kBinDir) || !ownRecipes.open(kBinDir, QStringLiteral("recept")) ||
        !generalRecipes.open(kBinDir, QStringLiteral("recept2"))) {
        state.SkipWithError("the bundled tables cannot be opened");
        return;
    }
    int records = 0;
    for (auto _ : state) {
        FoodIndex index;
        if (!index.buildStartupIndexes(registers, ownRecipes, generalRecipes)) {
            state.SkipWithError(index.errorString().toUtf8().constData());
            return;
        }
        records = index.count(Section::National) + index.count(Section::Manufacturer) +
                  index.count(Section::Own) + index.count(Section::OwnRecipes) +
                  index.count(Section::GeneralRecipes);
    }
    state.counters["records"] = records;
}
BENCHMARK(BM_BuildStartupIndexes)->Unit(benchmark::kMillisecond);

// The same with opening the five tables first, as the command line does.
static void BM_BuildStartupIndexesOpeningTables(benchmark::State& state)
{
    for (auto _ : state) {
        FoodIndex index;
        // This overload opens the tables itself on each iteration, so the opening is timed too.
        if (!index.buildStartupIndexes(kBinDir)) {
            state.SkipWithError(index.errorString().toUtf8().constData());
            return;
        }
    }
}
BENCHMARK(BM_BuildStartupIndexesOpeningTables)->Unit(benchmark::kMillisecond);

// A four-letter word over the whole bundled index, DABAS box checked.
static void BM_KeywordSearchFourLetters(benchmark::State& state)
{
    FoodIndex index;
    // The commercial section must be loaded, or the commercial search option has nothing to search
    // there.
    if (!index.buildStartupIndexes(kBinDir) || !index.loadCommercial(kBinDir)) {
        state.SkipWithError(index.errorString().toUtf8().constData());
        return;
    }
    searchOver(state, index, QStringLiteral("gröt"));
}
BENCHMARK(BM_KeywordSearchFourLetters)->Unit(benchmark::kMicrosecond);

// Registers filled to every capacity (some 22600 records): the largest index there can be.
static void BM_KeywordSearchFourLettersFullIndex(benchmark::State& state)
{
    const FullRegisters& full = fullRegisters();
    FoodIndex index;
    if (!full.ok() || !index.buildStartupIndexes(full.path()) ||
        !index.loadCommercial(full.path())) {
        state.SkipWithError("the full registers cannot be built");
        return;
    }
    searchOver(state, index, QStringLiteral("gröt"));
}
BENCHMARK(BM_KeywordSearchFourLettersFullIndex)->Unit(benchmark::kMicrosecond);

// Building the start-up sections and reading the commercial section at full capacity.
static void BM_BuildFullIndex(benchmark::State& state)
{
    const FullRegisters& full = fullRegisters();
    if (!full.ok()) {
        state.SkipWithError("the full registers cannot be built");
        return;
    }
    // Each iteration builds a fresh index, including the commercial section.
    for (auto _ : state) {
        FoodIndex index;
        if (!index.buildStartupIndexes(full.path()) || !index.loadCommercial(full.path())) {
            state.SkipWithError(index.errorString().toUtf8().constData());
            return;
        }
    }
}
BENCHMARK(BM_BuildFullIndex)->Unit(benchmark::kMillisecond);
