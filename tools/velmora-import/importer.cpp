/*
 * Builds every table of the program from a source folder in two phases. First, all sources are
 * read and validated into row vectors in memory. Then each table is written into a temporary
 * staging folder inside the output folder, and the files are moved into place. The agency table is
 * read first and gets its household units before its rows are moved out, because the recipes are
 * checked against the national codes collected from it. moveIntoPlace either leaves the output
 * folder with the new tables or puts the previous files back; when putting them back fails, the
 * staging folder is kept because it holds them.
 */
#include "importer.h"

#include "agencytable.h"
#include "csvfile.h"
#include "householdunits.h"
#include "importerror.h"
#include "normsource.h"
#include "recipesource.h"
#include "sources.h"
#include "tablewriter.h"

#include "nutrients/tablelayout.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <map>

namespace velmora::import {

namespace {

const QString kHouseholdUnitsFile = QStringLiteral("enheter.csv");
const QString kNormsFile = QStringLiteral("normer.csv");
const QString kPerKgNormsFile = QStringLiteral("normkroppsvikt.csv");
const QString kRecipesFile = QStringLiteral("recept2.csv");
// Placeholder rows "egna001" to "egna200" reserved for the user's own foods.
constexpr int kOwnFoodPlaceholders = 200;

// Norm rows other parts of the program look up by number: men and women by age band, the norm
// made active at start, and the two children's bands.
const QList<int> kRequiredNorms = {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 18, 24, 25};

// Sorting by name has no effect on the outcome: zero matches or several editions side by side are
// refused rather than one being picked.
QString agencyFile(const QDir& source)
{
    const QStringList matches =
        source.entryList({QStringLiteral("livsmedelsdatabas*.csv")}, QDir::Files, QDir::Name);
    if (matches.size() != 1)
        throw ImportError(
            QStringLiteral("%1: expected exactly one livsmedelsdatabas*.csv, found %2")
                .arg(source.path())
                .arg(matches.size()));
    return source.filePath(matches.first());
}

// Each row has kFoodFieldCount fields but only number and name are set; i = 7 gives "egna007"
// through the width 3 and zero padding.
std::vector<TableRow> placeholderRows()
{
    std::vector<TableRow> rows;
    for (int i = 1; i <= kOwnFoodPlaceholders; ++i) {
        TableRow row(kFoodFieldCount);
        row[0] = QStringLiteral("egna%1").arg(i, 3, 10, QLatin1Char('0'));
        row[1] = QStringLiteral("RESERV");
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

// Each existing file is renamed into staging/previous before its new file is renamed in. On the
// first failure the loop stops, the new files already placed are deleted, and the set-aside files
// are renamed back.
void moveIntoPlace(const QDir& staging, const QDir& out, const QStringList& tables)
{
    const QString asideName = QStringLiteral("previous");
    // When staging lies inside `out`, as importTables arranges, all renames stay on one file
    // system.
    if (!staging.mkpath(asideName))
        throw ImportError(QStringLiteral("%1: cannot create a folder").arg(staging.path()));
    const QDir aside(staging.filePath(asideName));

    QStringList setAside;
    QStringList placed;
    QString failure;
    for (const QString& table : tables) {
        const QString file = tableFileName(table);
        if (QFile::exists(out.filePath(file))) {
            if (!QFile::rename(out.filePath(file), aside.filePath(file))) {
                failure = QStringLiteral("cannot replace %1").arg(out.filePath(file));
                break;
            }
            setAside << file;
        }
        if (!QFile::rename(staging.filePath(file), out.filePath(file))) {
            failure = QStringLiteral("cannot move %1 into %2").arg(file, out.path());
            break;
        }
        placed << file;
    }
    // On success the set-aside files stay in staging/previous and go away with the staging folder.
    if (failure.isEmpty())
        return;
    QStringList notRestored;
    for (const QString& file : std::as_const(placed))
        QFile::remove(out.filePath(file));
    for (const QString& file : std::as_const(setAside))
        if (!QFile::rename(aside.filePath(file), out.filePath(file)))
            notRestored << file;
    // Only a failed restore yields tablesUntouched() false, so the message can point to where the
    // previous tables are kept.
    if (notRestored.isEmpty())
        throw ImportError(failure);
    throw ImportError(QStringLiteral("%1; the previous %2 could not be put back and are kept in %3")
                          .arg(failure, notRestored.join(QStringLiteral(", ")), aside.path()),
                      false);
}

ImportSummary importTables(const QString& sourceDir, const QString& outDir)
{
    const QDir source(sourceDir);
    if (!source.exists())
        throw ImportError(QStringLiteral("%1: no such source folder").arg(sourceDir));

    // Every source is read and checked before anything is written.
    AgencyTable agency = readAgencyTable(CsvFile::read(agencyFile(source), false));
    // The household-unit, per-kg norm and recipe files allow "#" comment lines; the agency and
    // norm files do not.
    applyHouseholdUnits(CsvFile::read(source.filePath(kHouseholdUnitsFile), true), agency);
    const std::vector<TableRow> norms =
        readNormRows(CsvFile::read(source.filePath(kNormsFile), false), kRequiredNorms);
    const std::vector<TableRow> perKgNorms =
        readNormRows(CsvFile::read(source.filePath(kPerKgNormsFile), true), {});
    QSet<QString> nationalCodes;
    std::vector<TableRow> foods;
    foods.reserve(agency.foods.size());
    // The fields are moved out, so agency.foods holds emptied rows afterwards and only
    // agency.version is read later.
    for (AgencyFood& food : agency.foods) {
        nationalCodes.insert(food.code);
        foods.push_back(std::move(food.fields));
    }
    const std::vector<TableRow> recipes =
        readRecipeRows(CsvFile::read(source.filePath(kRecipesFile), true), nationalCodes);

    // A table from allTableNames with no entry here is written with no rows, from `none`.
    std::map<QString, const std::vector<TableRow>*> contents;
    const std::vector<TableRow> none;
    const std::vector<TableRow> ownFoods = placeholderRows();
    contents[QStringLiteral("lunova100")] = &foods;
    contents[QStringLiteral("egna")] = &ownFoods;
    contents[QStringLiteral("normer")] = &norms;
    contents[QStringLiteral("normkroppsvikt")] = &perKgNorms;
    contents[QStringLiteral("recept2")] = &recipes;

    if (!QDir().mkpath(outDir))
        throw ImportError(QStringLiteral("%1: cannot create the folder").arg(outDir));
    const QDir out(outDir);
    QTemporaryDir staging(out.filePath(QStringLiteral(".velmora-import-XXXXXX")));
    if (!staging.isValid())
        throw ImportError(QStringLiteral("%1: cannot create a staging folder (%2)")
                              .arg(outDir, staging.errorString()));

    ImportSummary summary;
    const QStringList tables = allTableNames();
    for (const QString& table : tables) {
        const auto it = contents.find(table);
        const std::vector<TableRow>& rows = it == contents.end() ? none : *it->second;
        QList<TableSource> sources;
        if (table == QLatin1String("lunova100"))
            sources.append(agencySource(agency.version));
        writeTable(staging.path(), tableLayout(table), rows, sources);
        // The count is the number of rows given to writeTable, so the own-food table always
        // reports 200.
        summary.append({table, static_cast<int>(rows.size())});
    }
    // Tables are moved only after all were written to staging, so a write failure leaves `out`
    // unchanged.
    try {
        moveIntoPlace(QDir(staging.path()), out, tables);
    } catch (const ImportError& e) {
        if (!e.tablesUntouched())
            staging.setAutoRemove(false); // it holds the only copy of the previous tables
        throw;
    }
    return summary;
}

} // namespace velmora::import
