#include "benchdata.h"
#include "nutrients/foodregisters.h"
#include "nutrients/table.h"
#include "nutrients/tablelayout.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace velmora;

namespace {

const QString kBinDir = bench::dataDir();

// A national table of 25,000 rows, the most a register holds, named from the bundled names
// with Swedish letters and mixed letter case, so that ordering names meets real texts at scale.
class LargeNationalTable
{
public:
    LargeNationalTable()
    {
        QStringList names;
        Table bundled;
        if (bundled.open(kBinDir, kNationalRegister))
            for (bool ok = bundled.first(); ok; ok = bundled.next())
                names << bundled.text(QStringLiteral("Livsmedel"));
        if (names.isEmpty() || !mDir.isValid())
            return;
        const QString connection = QStringLiteral("bench-large-national");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(QDir(mDir.path()).filePath(tableFileName(kNationalRegister)));
            if (db.open()) {
                QSqlQuery q(db);
                mOk = true;
                for (const QString& sql : createTableSql(tableLayout(kNationalRegister)))
                    mOk = mOk && q.exec(sql);
                db.transaction();
                q.prepare(QStringLiteral("INSERT INTO %1 (Kod, Livsmedel) VALUES (?, ?)")
                              .arg(kNationalRegister));
                for (int i = 0; mOk && i < kRows; ++i) {
                    QString name = names[(i * 7919) % names.size()];
                    if (i % 3 == 0)
                        name = name.toLower();
                    q.addBindValue(QStringLiteral("L%1").arg(i));
                    q.addBindValue(name + QLatin1Char(' ') + QString::number(i % 97));
                    mOk = q.exec();
                }
                mOk = db.commit() && mOk;
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }

    static constexpr int kRows = 25000;
    bool ok() const { return mOk; }
    QString path() const { return mDir.path(); }

private:
    QTemporaryDir mDir;
    bool mOk = false;
};

const LargeNationalTable& largeNationalTable()
{
    static const LargeNationalTable table;
    return table;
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
    const QStringList codes = bench::nationalCodes(kBinDir);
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

// Choosing the name index of a 25,000-row register: loading its row order.
static void BM_SelectNameIndexLargeTable(benchmark::State& state)
{
    const LargeNationalTable& large = largeNationalTable();
    Table t;
    if (!large.ok() || !t.open(large.path(), kNationalRegister)) {
        state.SkipWithError("the large table cannot be built");
        return;
    }
    for (auto _ : state) {
        t.setIndex(QString());
        t.setIndex(QStringLiteral("livsmedel"));
    }
    state.counters["rows"] = t.recordCount();
}
BENCHMARK(BM_SelectNameIndexLargeTable)->Unit(benchmark::kMillisecond);

// Reading the names of a 25,000-row register in name order with the bulk reader.
static void BM_ReadRowsByNameLargeTable(benchmark::State& state)
{
    const LargeNationalTable& large = largeNationalTable();
    Table t;
    if (!large.ok() || !t.open(large.path(), kNationalRegister)) {
        state.SkipWithError("the large table cannot be built");
        return;
    }
    const QVector<int> positions{0, 1};
    for (auto _ : state) {
        int rows = 0;
        t.readRows(QStringLiteral("livsmedel"), positions, [&](const QVector<QVariant>&) {
            ++rows;
            return true;
        });
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_ReadRowsByNameLargeTable)->Unit(benchmark::kMillisecond);

// The alphabetic position of a typed text in the name order of a 25,000-row register.
static void BM_FindNearestNameLargeTable(benchmark::State& state)
{
    const LargeNationalTable& large = largeNationalTable();
    Table t;
    if (!large.ok() || !t.open(large.path(), kNationalRegister) ||
        !t.setIndex(QStringLiteral("livsmedel"))) {
        state.SkipWithError("the large table cannot be built");
        return;
    }
    const QStringList typed{QStringLiteral("äp"), QStringLiteral("Mjö"), QStringLiteral("ost"),
                            QStringLiteral("Zu"), QStringLiteral("b")};
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.findNearest(typed[i]));
        i = (i + 1) % typed.size();
    }
}
BENCHMARK(BM_FindNearestNameLargeTable)->Unit(benchmark::kMicrosecond);
