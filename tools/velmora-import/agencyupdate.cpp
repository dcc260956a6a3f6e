/*
 * Rebuilds the agency's part of the national table from an agency export. updateAgencyTable reads
 * and checks the agency CSV and the optional household-unit CSV, then reads the existing lunova100
 * rows and sources. It builds the new rows, copying the table's own fields from the previous row
 * with the same food number, and compares each food with the previous row of the same code to fill
 * an AgencyUpdate, which reportLines turns into text. When the edition differs, the previous table
 * goes to the archive as well. All tables are written into a staging folder first and then moved
 * into place by moveIntoPlace.
 */
#include "agencyupdate.h"

#include "agencytable.h"
#include "csvfile.h"
#include "householdunits.h"
#include "importer.h"
#include "importerror.h"
#include "sources.h"
#include "tablewriter.h"

#include "nutrients/tablelayout.h"

#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace velmora::import {

namespace {

const QString kNational = QStringLiteral("lunova100");
const QString kArchive = QStringLiteral("lunova2005");

// Fields an agency export gives and the comparison reports: the name, the group, the waste and
// the 72 nutrients. The others (units, prices, article numbers) are the table's own.
bool isAgencyField(int number)
{
    // Field 2 is the name and field 5 the group name that readAgencyTable fills. Field 1 (the
    // code) and field 8 (the version) are left out, so a new edition alone never shows as a
    // change.
    return number == 2 || number == 5 || (number >= 14 && number <= kLastNutrientField);
}

int foodNumberOf(const QString& code)
{
    // For "3_1234" indexOf gives 1, mid(2) is "1234" and the result is 1234; a code with no
    // underscore would be read whole.
    return code.mid(code.indexOf(QLatin1Char('_')) + 1).toInt();
}

QString valueText(const QVariant& value)
{
    // Doubles print with 12 significant digits and text is quoted, so an empty string reads
    // differently from a missing value.
    if (value.isNull())
        return QStringLiteral("(missing)");
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 12);
    return QStringLiteral("\"%1\"").arg(value.toString());
}

bool sameValue(const QVariant& a, const QVariant& b)
{
    // A null matches only a null, so a field that gains or loses a value counts as changed. If
    // either side is text, both compare as strings; otherwise 5 stored as an integer equals 5.0
    // stored as a double.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.toString() == b.toString();
    return a.toDouble() == b.toDouble();
}

} // namespace

bool isAgencyCode(const QString& code)
{
    // Exactly one digit before the underscore: "1_42" matches, while "12_42" and "1_" do not.
    static const QRegularExpression pattern(QStringLiteral("^[0-9]_[0-9]+$"));
    return pattern.match(code).hasMatch();
}

QStringList AgencyUpdate::reportLines() const
{
    QStringList lines;
    // previousEdition is empty when the previous table had no agency source, as on a first import.
    lines << (previousEdition.isEmpty()
                  ? QStringLiteral("lunova100 now holds the agency's edition %1 (%2 foods).")
                        .arg(edition)
                        .arg(foods)
                  : QStringLiteral(
                        "lunova100 now holds the agency's edition %1 (%2 foods; was %3).")
                        .arg(edition)
                        .arg(foods)
                        .arg(previousEdition));
    for (const QString& food : added)
        lines << QStringLiteral("added   %1").arg(food);
    for (const QString& food : removed)
        lines << QStringLiteral("removed %1").arg(food);
    for (const QString& food : changed)
        lines << QStringLiteral("changed %1").arg(food);
    // Per-nutrient counts appear only when some food was added, removed or changed.
    if (added.isEmpty() && removed.isEmpty() && changed.isEmpty()) {
        lines << QStringLiteral("No changes.");
    } else {
        lines << QStringLiteral("Foods added: %1, removed: %2, changed: %3.")
                     .arg(added.size())
                     .arg(removed.size())
                     .arg(changed.size());
        if (!perField.isEmpty())
            lines << QStringLiteral("Changes per nutrient: %1.")
                         .arg(perField.join(QStringLiteral(", ")));
    }
    if (archived)
        lines << QStringLiteral("The previous edition %1 is kept in lunova2005, so its codes "
                                "still open.")
                     .arg(previousEdition.isEmpty() ? QStringLiteral("(unnamed)")
                                                    : previousEdition);
    return lines;
}

AgencyUpdate updateAgencyTable(const QString& agencyCsv, const QString& unitsCsv,
                               const QString& dir)
{
    // Checked before any file is read, so a wrong folder fails at once.
    const QDir out(dir);
    if (!out.exists())
        throw ImportError(QStringLiteral("%1: no such folder").arg(dir));

    // Everything is read and checked before anything is written.
    AgencyTable agency = readAgencyTable(CsvFile::read(agencyCsv, false));
    // Food numbers listed in the units file, taken from column 0 of every record after its heading
    // line; only these foods take their unit fields from that file rather than from the previous
    // row.
    QSet<int> unitsListed;
    if (!unitsCsv.isEmpty()) {
        const CsvFile units = CsvFile::read(unitsCsv, true);
        applyHouseholdUnits(units, agency);
        for (std::size_t r = 1; r < units.records().size(); ++r)
            unitsListed.insert(units.records()[r].cells.value(0).trimmed().toInt());
    } else {
        // Without a units file, a file holding only the expected heading line still goes through
        // applyHouseholdUnits, so the unit step runs with no food listed.
        const QByteArray header = householdUnitHeadings().join(QLatin1Char(';')).toUtf8();
        applyHouseholdUnits(CsvFile::parse(QStringLiteral("(no household units)"), header, true),
                            agency);
    }

    const QString nationalPath = out.filePath(tableFileName(kNational));
    const QString archivePath = out.filePath(tableFileName(kArchive));
    // Without an existing lunova100 there are no previous rows: nothing is reported as added or
    // removed and nothing is archived.
    const bool hadNational = QFileInfo::exists(nationalPath);
    std::vector<TableRow> previous;
    QList<TableSource> previousSources;
    if (hadNational) {
        previous = readTableRows(nationalPath, kNational);
        previousSources = readTableSources(nationalPath, kNational);
    }

    AgencyUpdate update;
    update.edition = agency.version;
    update.foods = int(agency.foods.size());
    // If several sources carry the agency's name, the last one gives the previous edition.
    for (const TableSource& s : std::as_const(previousSources))
        if (s.source == agencySourceName())
            update.previousEdition = s.edition;

    // The previous agency foods by code and by food number; the other national foods stay.
    QHash<QString, const TableRow*> previousByCode;
    QHash<int, const TableRow*> previousByNumber;
    std::vector<TableRow> otherFoods;
    // The pointers point into `previous`, which is not changed afterwards. Lookup by number also
    // finds a food whose grouping moved it to another digit: it keeps its carried-over fields, but
    // under its old code it shows as removed and under its new code as added.
    for (const TableRow& row : previous) {
        const QString code = row.at(0).toString();
        if (isAgencyCode(code)) {
            previousByCode.insert(code, &row);
            previousByNumber.insert(foodNumberOf(code), &row);
        } else {
            otherFoods.push_back(row);
        }
    }

    const std::vector<FieldDef>& fields = tableLayout(kNational).fields;
    QMap<int, int> changesPerField;
    std::vector<TableRow> rows;
    QSet<QString> newCodes;
    rows.reserve(agency.foods.size() + otherFoods.size());
    for (AgencyFood& food : agency.foods) {
        TableRow& row = food.fields;
        // What the user or the delivered table added to a food (units not in the units file,
        // prices, article numbers) carries over to the new edition.
        if (const TableRow* old = previousByNumber.value(food.foodNumber)) {
            // Copies from the old row every field that is not an agency field, the code or the
            // version. The unit fields 3, 4 and 87–94 are copied only for foods the units file
            // does not list; for a listed food they keep what applyHouseholdUnits set.
            for (int n = 3; n <= kFoodFieldCount; ++n) {
                const bool unitField = n == 3 || n == 4 || (n >= 87 && n <= 94);
                if (isAgencyField(n) || n == 1 || n == 8 ||
                    (unitField && unitsListed.contains(food.foodNumber)))
                    continue;
                row[std::size_t(n - 1)] = old->at(std::size_t(n - 1));
            }
        }
        newCodes.insert(food.code);
        const TableRow* old = previousByCode.value(food.code);
        // A food counts as added only when a previous table existed, so a first import lists no
        // additions.
        if (!old) {
            if (hadNational)
                update.added << QStringLiteral("%1 %2").arg(food.code, food.name);
        } else {
            QStringList differences;
            // changesPerField counts the changed foods for each field. Because it is a QMap keyed
            // by field number, perField comes out in field order.
            for (int n = 1; n <= kFoodFieldCount; ++n) {
                if (!isAgencyField(n) ||
                    sameValue(old->at(std::size_t(n - 1)), row[std::size_t(n - 1)]))
                    continue;
                const QString& name = fields[std::size_t(n - 1)].name;
                differences << QStringLiteral("%1 %2 -> %3")
                                   .arg(name, valueText(old->at(std::size_t(n - 1))),
                                        valueText(row[std::size_t(n - 1)]));
                ++changesPerField[n];
            }
            if (!differences.isEmpty())
                update.changed << QStringLiteral("%1 %2: %3")
                                      .arg(food.code, food.name,
                                           differences.join(QStringLiteral("; ")));
        }
        // food.fields is moved out here, after its last use for this food.
        rows.push_back(std::move(row));
    }
    // Removed foods are listed in the order of the previous table.
    for (const TableRow& row : previous) {
        const QString code = row.at(0).toString();
        if (isAgencyCode(code) && !newCodes.contains(code))
            update.removed << QStringLiteral("%1 %2").arg(code, row.at(1).toString());
    }
    for (auto it = changesPerField.cbegin(); it != changesPerField.cend(); ++it)
        update.perField
            << QStringLiteral("%1 %2").arg(fields[std::size_t(it.key() - 1)].name).arg(it.value());
    // The other national foods follow the agency's foods, unchanged.
    for (TableRow& row : otherFoods)
        rows.push_back(std::move(row));

    // The agency source is replaced by the new edition, and every other source stays.
    QList<TableSource> sources;
    for (const TableSource& s : std::as_const(previousSources))
        if (s.source != agencySourceName())
            sources.append(s);
    sources.append(agencySource(agency.version));

    // The previous edition becomes the archive only when it is another edition: importing the
    // same edition again must not push the older archive out.
    QStringList tables{kNational};
    std::vector<TableRow> archive;
    QList<TableSource> archiveSources;
    // The archive takes the whole previous table, agency and other foods alike. Rows of the old
    // archive are kept only when their code is not in that table. The archive's sources are those
    // of the previous national table, relabelled to lunova2005.
    if (hadNational && update.previousEdition != update.edition) {
        update.archived = true;
        QSet<QString> archived;
        for (const TableRow& row : previous) {
            archive.push_back(row);
            archived.insert(row.at(0).toString());
        }
        if (QFileInfo::exists(archivePath)) {
            for (TableRow& row : readTableRows(archivePath, kArchive))
                if (!archived.contains(row.at(0).toString()))
                    archive.push_back(std::move(row));
        }
        for (const TableSource& s : std::as_const(previousSources))
            archiveSources.append({kArchive, s.source, s.edition, s.licence});
        tables << kArchive;
    }

    // QTemporaryDir removes the staging folder when it goes out of scope, unless autoRemove is
    // turned off.
    QTemporaryDir staging(out.filePath(QStringLiteral(".velmora-import-XXXXXX")));
    if (!staging.isValid())
        throw ImportError(QStringLiteral("%1: cannot create a staging folder (%2)")
                              .arg(dir, staging.errorString()));
    writeTable(staging.path(), tableLayout(kNational), rows, sources);
    if (update.archived)
        writeTable(staging.path(), tableLayout(kArchive), archive, archiveSources);
    try {
        moveIntoPlace(QDir(staging.path()), out, tables);
    } catch (const ImportError& e) {
        // When moveIntoPlace reports that tables were touched, the staged files are kept on disk
        // before the error is rethrown.
        if (!e.tablesUntouched())
            staging.setAutoRemove(false);
        throw;
    }
    return update;
}

} // namespace velmora::import
