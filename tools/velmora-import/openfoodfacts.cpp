/*
 * Imports a tab-separated Open Food Facts product export into the commercial "dabas" table.
 * readProductHeader maps column names to indexes once. readProductLine then turns each data line
 * into a table row, or into one of several skip outcomes, converting nutrient values to the
 * fields' units. importProducts streams the input line by line, builds a fresh table in a
 * temporary staging folder in one transaction, counts every outcome, and derives the edition from
 * the newest modification time. Only at the end does it move the finished table over the one in
 * the target folder.
 */
#include "openfoodfacts.h"

#include "importer.h"
#include "importerror.h"
#include "sources.h"
#include "tablewriter.h"

#include "nutrients/tablelayout.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTimeZone>
#include <cmath>

namespace velmora::import {

namespace {

// The table name used for the layout, the database connection name and the file that moveIntoPlace
// replaces.
const QString kCommercial = QStringLiteral("dabas");
constexpr int kNameCapacity = 100;
constexpr int kCompanyCapacity = 30;
// The longest barcode accepted; a longer or non-numeric code makes the line NoCode.
constexpr int kMaxBarcodeDigits = 14;
constexpr double kEthanolDensity = 0.789; // g per ml, for alcohol declared in % vol

// A nutrient column of the export, the register field it fills and the factor from the
// export's grams per 100 g to the field's unit.
struct ProductColumn
{
    // The column name in the export header.
    const char* name;
    // A 1-based field number; the row index is field - 1.
    int field;
    // Multiplies the export's value per 100 g into the field's unit. For example, cholesterol 0.05
    // g × 1e3 gives 50 mg, and vitamin D 0.000002 g × 1e6 gives 2 µg.
    double factor;
};

// Total sugars, lactose, starch, trans fat and the omega sums have no field of their own here
// (the sugar fields are mono- and disaccharides and sucrose), so they are not read.
const ProductColumn kColumns[] = {
    {"energy-kj_100g", 15, 1},
    {"energy-kcal_100g", 16, 1},
    {"proteins_100g", 19, 1},
    {"carbohydrates_100g", 21, 1},
    {"sucrose_100g", 47, 1},
    {"fat_100g", 20, 1},
    {"saturated-fat_100g", 41, 1},
    {"monounsaturated-fat_100g", 42, 1},
    {"polyunsaturated-fat_100g", 43, 1},
    {"alpha-linolenic-acid_100g", 59, 1},
    {"eicosapentaenoic-acid_100g", 61, 1},
    {"docosahexaenoic-acid_100g", 63, 1},
    {"linoleic-acid_100g", 58, 1},
    {"arachidonic-acid_100g", 60, 1},
    {"cholesterol_100g", 44, 1e3},
    {"fiber_100g", 48, 1},
    {"salt_100g", 84, 1},
    {"sodium_100g", 38, 1e3},
    {"alcohol_100g", 49, kEthanolDensity},
    {"vitamin-a_100g", 24, 1e6},
    {"vitamin-d_100g", 25, 1e6},
    {"vitamin-e_100g", 26, 1e3},
    {"vitamin-c_100g", 28, 1e3},
    {"vitamin-b1_100g", 27, 1e3},
    {"vitamin-b2_100g", 29, 1e3},
    {"vitamin-pp_100g", 30, 1e3},
    {"vitamin-b6_100g", 32, 1e3},
    {"vitamin-b9_100g", 64, 1e6},
    {"vitamin-b12_100g", 33, 1e6},
    {"potassium_100g", 39, 1e3},
    {"calcium_100g", 34, 1e3},
    {"phosphorus_100g", 35, 1e3},
    {"iron_100g", 36, 1e3},
    {"magnesium_100g", 37, 1e3},
    {"zinc_100g", 40, 1e3},
    {"selenium_100g", 65, 1e6},
    {"iodine_100g", 85, 1e6},
};
// Older exports give the energy in kJ under this name only.
const char* const kOldEnergyColumn = "energy_100g";
// Field numbers used directly when deriving sodium from salt and when falling back to the old
// energy column.
constexpr int kSodiumField = 38;
constexpr int kSaltField = 84;
constexpr int kEnergyKjField = 15;

// The export's unit conversions multiply grams by powers of ten; twelve significant digits
// drop the binary noise (0.012 g is 12 mg, not 12.000000000000002).
double tidy(double value)
{
    // Rounds to twelve significant digits through text, the same rounding the Norwegian importer
    // applies to its unit conversions.
    return QString::number(value, 'g', 12).toDouble();
}

} // namespace

ProductColumns readProductHeader(const QByteArray& line, const QString& fileName)
{
    const QList<QByteArray> names = line.split('\t');
    ProductColumns c;
    c.count = int(names.size());
    QHash<QByteArray, int> at;
    for (int i = 0; i < names.size(); ++i)
        at.insert(names.at(i).trimmed(), i);
    const auto required = [&](const char* name) {
        const int i = at.value(QByteArray(name), -1);
        if (i < 0)
            throw ImportError(QStringLiteral("%1, line 1: the field \"%2\" is missing from the "
                                             "header")
                                  .arg(fileName, QLatin1String(name)));
        return i;
    };
    c.code = required("code");
    c.name = required("product_name");
    c.brands = required("brands");
    c.countries = required("countries_tags");
    // Optional columns are stored as -1 when absent; readProductLine checks for a value of at
    // least 0 before using them.
    c.serving = at.value("serving_size", -1);
    c.modified = at.value("last_modified_t", -1);
    c.oldEnergy = at.value(kOldEnergyColumn, -1);
    for (int k = 0; k < int(std::size(kColumns)); ++k) {
        const int i = at.value(QByteArray(kColumns[k].name), -1);
        if (i >= 0)
            c.nutrients.emplace_back(i, k);
    }
    return c;
}

namespace {

// Whether a comma-separated tag list holds `en:<country>`.
bool hasCountry(const QByteArray& tags, const QByteArray& wanted)
{
    // Example: wanted "en:sweden" is found in "en:france, en:sweden" because each tag is trimmed
    // before the comparison.
    for (const QByteArray& tag : tags.split(','))
        if (tag.trimmed() == wanted)
            return true;
    return false;
}

// Grams of one serving from a text such as "30 g" or "250 ml"; nullopt for anything else.
std::optional<double> servingGrams(const QString& text)
{
    // The number must start the text. "30 g" gives 30 and "2,5 ml" gives 2.5, with millilitres
    // taken one to one as grams. "1 slice (30 g)" does not match.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([0-9]+(?:[.,][0-9]+)?)\\s*(g|ml)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const double grams = m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    // A serving of 0 is treated like a missing one, so the caller falls back to 100 g.
    return grams > 0 ? std::optional<double>(grams) : std::nullopt;
}

} // namespace

ProductLine readProductLine(const QByteArray& line, const ProductColumns& columns,
                            const QByteArray& wantedTag, const QString& fileName, int lineNumber,
                            TableRow& row, qint64& modified)
{
    // Resets both outputs first, so a skipped line never leaves the previous line's timestamp or
    // values behind in the reused row.
    modified = 0;
    if (line.trimmed().isEmpty())
        return ProductLine::Blank;
    const auto fail = [&](const QString& what) {
        return ImportError(
            QStringLiteral("%1, line %2: %3").arg(fileName).arg(lineNumber).arg(what));
    };
    // Decodes a cell as strict UTF-8; invalid bytes stop the import rather than storing
    // replacement characters.
    const auto text = [&](const QByteArray& bytes, const char* field) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        QString s = decoder.decode(bytes);
        if (decoder.hasError())
            throw fail(
                QStringLiteral("the field \"%1\" is not UTF-8 text").arg(QLatin1String(field)));
        return s.simplified();
    };
    row.assign(std::size_t(kFoodFieldCount), QVariant());
    const QList<QByteArray> cells = line.split('\t');
    // A line with more or fewer tabs than the header is an error, since every column index would
    // otherwise point at the wrong cell.
    if (cells.size() != columns.count)
        throw fail(
            QStringLiteral("%1 fields, the header has %2").arg(cells.size()).arg(columns.count));
    // The checks run in a fixed order, and the first one that fails decides which counter the line
    // adds to: country, then name, then barcode, then values.
    if (!wantedTag.isEmpty() && !hasCountry(cells.at(columns.countries), wantedTag))
        return ProductLine::OtherCountry;
    const QString name = text(cells.at(columns.name), "product_name");
    if (name.isEmpty())
        return ProductLine::NoName;
    const QByteArray code = cells.at(columns.code).trimmed();
    // Allows 1 to 14 ASCII digits only; leading zeros are kept, since the code stays text.
    bool digitsOnly = !code.isEmpty() && code.size() <= kMaxBarcodeDigits;
    for (char ch : code)
        digitsOnly = digitsOnly && ch >= '0' && ch <= '9';
    if (!digitsOnly)
        return ProductLine::NoCode;

    bool anyValue = false;
    const auto value = [&](int column, const char* field) -> std::optional<double> {
        const QByteArray cell = cells.at(column).trimmed();
        if (cell.isEmpty())
            return std::nullopt;
        bool ok = false;
        const double v = cell.toDouble(&ok);
        // The message quotes at most the first 40 bytes of the bad cell.
        if (!ok || !std::isfinite(v))
            throw fail(QStringLiteral("the field \"%1\" holds \"%2\", not a number")
                           .arg(QLatin1String(field), QString::fromUtf8(cell.left(40))));
        if (v < 0)
            throw fail(QStringLiteral("the field \"%1\" holds the negative value %2")
                           .arg(QLatin1String(field))
                           .arg(v));
        return v;
    };
    for (const auto& [column, k] : columns.nutrients) {
        const ProductColumn& nutrient = kColumns[k];
        if (const auto v = value(column, nutrient.name)) {
            row[std::size_t(nutrient.field - 1)] = tidy(*v * nutrient.factor);
            anyValue = true;
        }
    }
    // The old energy column is used only when "energy-kj_100g" gave nothing for this line. It is
    // already in kJ, so it is stored unscaled.
    if (columns.oldEnergy >= 0 && row[kEnergyKjField - 1].isNull()) {
        if (const auto v = value(columns.oldEnergy, kOldEnergyColumn)) {
            row[kEnergyKjField - 1] = *v;
            anyValue = true;
        }
    }
    // Labels declare salt; the sodium it holds is salt / 2.5.
    if (row[kSodiumField - 1].isNull() && !row[kSaltField - 1].isNull())
        row[kSodiumField - 1] = tidy(row[kSaltField - 1].toDouble() / 2.5 * 1e3);
    // A product with a name and a barcode but not one nutrient value is skipped; a derived sodium
    // value alone never counts, since it needs salt, which already counted.
    if (!anyValue)
        return ProductLine::NoValues;

    // The code is the barcode prefixed with "dab"; the bare barcode is also kept at index 10.
    row[0] = QStringLiteral("dab") + QString::fromLatin1(code);
    row[1] = name.left(kNameCapacity).trimmed();
    const QString company =
        text(cells.at(columns.brands), "brands").section(QLatin1Char(','), 0, 0).trimmed();
    row[4] = company.left(kCompanyCapacity).trimmed();
    const std::optional<double> serving =
        columns.serving >= 0 ? servingGrams(text(cells.at(columns.serving), "serving_size"))
                             : std::nullopt;
    row[2] = serving.value_or(100.0);
    row[3] = QStringLiteral("port");
    row[10] = QString::fromLatin1(code);
    if (columns.modified >= 0) {
        bool ok = false;
        const qint64 t = cells.at(columns.modified).trimmed().toLongLong(&ok);
        if (ok && t > 0) {
            // The modification time in epoch seconds becomes an ISO date in UTC. A missing,
            // non-numeric or non-positive value leaves both the date and `modified` unset.
            row[7] = QDateTime::fromSecsSinceEpoch(t, Qt::UTC).date().toString(Qt::ISODate);
            modified = t;
        }
    }
    return ProductLine::Taken;
}

ProductImport importProducts(QIODevice& input, const QString& fileName, const QString& country,
                             const QString& dir, const ProgressFn& progress)
{
    const QDir out(dir);
    if (!out.exists())
        throw ImportError(QStringLiteral("%1: no such folder").arg(dir));
    QByteArray line = input.readLine();
    if (line.isEmpty())
        throw ImportError(QStringLiteral("%1: empty file, no header line").arg(fileName));
    // Drops a UTF-8 byte-order mark so the first header name reads "code" and not the mark
    // followed by "code".
    if (line.startsWith("\xEF\xBB\xBF"))
        line.remove(0, 3);
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    const ProductColumns columns = readProductHeader(line, fileName);
    // "all" in any letter case turns off the country filter. Any other value becomes a tag such as
    // "en:sweden" from "Sweden".
    const bool anyCountry = country.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0;
    const QByteArray wantedTag =
        anyCountry ? QByteArray() : "en:" + country.trimmed().toLower().toUtf8();

    // The staging folder is created inside the target folder, so the final move stays on the same
    // file system. The folder is removed automatically unless auto-removal is turned off below.
    QTemporaryDir staging(out.filePath(QStringLiteral(".velmora-import-XXXXXX")));
    if (!staging.isValid())
        throw ImportError(QStringLiteral("%1: cannot create a staging folder (%2)")
                              .arg(dir, staging.errorString()));
    const TableLayout layout = tableLayout(kCommercial);
    // Creates an empty commercial table in the staging folder; the import fills it from scratch
    // rather than adding to the existing table.
    writeTable(staging.path(), layout, {});

    ProductImport result;
    qint64 newest = 0;
    const QString connection =
        openTableDatabase(QDir(staging.path()).filePath(tableFileName(kCommercial)), kCommercial);
    try {
        QSqlDatabase db = QSqlDatabase::database(connection, false);
        if (!db.transaction())
            throw sqlError(kCommercial, QStringLiteral("cannot begin"), db.lastError());
        RowInserter inserter(db, layout, true);
        int lineNumber = 1;
        qint64 lastReport = 0;
        TableRow row(kFoodFieldCount);
        while (!input.atEnd()) {
            line = input.readLine();
            ++lineNumber;
            // Reports progress at most once per mebibyte (1 << 20 bytes) of input, measured by the
            // input position.
            if (progress && input.pos() - lastReport >= (1 << 20)) {
                lastReport = input.pos();
                progress(lastReport);
            }
            while (line.endsWith('\n') || line.endsWith('\r'))
                line.chop(1);
            qint64 modified = 0;
            const ProductLine outcome =
                readProductLine(line, columns, wantedTag, fileName, lineNumber, row, modified);
            if (outcome == ProductLine::Blank)
                continue;
            // `rows` counts every non-blank data line, including those skipped for a reason.
            ++result.rows;
            if (outcome == ProductLine::OtherCountry)
                ++result.otherCountry;
            else if (outcome == ProductLine::NoName)
                ++result.noName;
            else if (outcome == ProductLine::NoCode)
                ++result.noCode;
            else if (outcome == ProductLine::NoValues)
                ++result.noValues;
            if (outcome != ProductLine::Taken)
                continue;
            newest = std::max(newest, modified);
            inserter.insert(row);
            ++result.taken;
        }
        // The edition is the date of the newest modified product taken. If no product carried a
        // time, today's date is used.
        result.edition =
            newest > 0 ? QDateTime::fromSecsSinceEpoch(newest, Qt::UTC).date().toString(Qt::ISODate)
                       : QDate::currentDate().toString(Qt::ISODate);
        recordSource(db, kCommercial, openFoodFactsSource(result.edition));
        if (!db.commit())
            throw sqlError(kCommercial, QStringLiteral("cannot commit"), db.lastError());
        // Counts the rows in the table after the commit. The shortfall from the lines inserted is
        // reported as repeated products, and `taken` becomes the number of distinct rows. If the
        // query fails, both counts keep their earlier values.
        QSqlQuery count(db);
        if (count.exec(QStringLiteral("SELECT count(*) FROM dabas")) && count.next()) {
            const qint64 distinct = count.value(0).toLongLong();
            result.repeated = result.taken - distinct;
            result.taken = distinct;
        }
    } catch (...) {
        closeTableDatabase(connection);
        throw;
    }
    closeTableDatabase(connection);
    // A final report at the end position, so a progress display reaches the full size even when
    // the last step was under a mebibyte.
    if (progress)
        progress(input.pos());
    try {
        moveIntoPlace(QDir(staging.path()), out, {kCommercial});
    } catch (const ImportError& e) {
        // Turns off auto-removal of the staging folder when the error reports that tables were
        // touched, so the staged files are left in place.
        if (!e.tablesUntouched())
            staging.setAutoRemove(false);
        throw;
    }
    return result;
}

ProductImport importProductFile(const QString& path, const QString& country, const QString& dir,
                                const ProgressFn& progress)
{
    // Only the base name of the path is used in messages, both here and in importProducts.
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly))
        throw ImportError(
            QStringLiteral("%1: cannot read the file (%2)").arg(name, file.errorString()));
    return importProducts(file, name, country, dir, progress);
}

} // namespace velmora::import
