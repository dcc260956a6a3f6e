/*
 * Reads the Norwegian food table's JSON export and merges its foods into the national lunova100
 * table. readNorwegianFoods parses the optional food-groups file into a map of group names, then
 * turns each food into one row: a code built from the top group's digit and the food id, a marked
 * name and group, energy, nutrients converted to each field's unit via kNutrients, waste from the
 * edible part, and up to four household units from the portions. importNorwegianTable reads both
 * files from disk, builds every row before opening the database, and only then replaces all rows
 * with Norwegian codes in one transaction. A parse fault therefore leaves the table unchanged.
 */
#include "norwegiantable.h"

#include "importerror.h"
#include "sources.h"

#include "nutrients/tablelayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

namespace velmora::import {

namespace {

// The national table the foods are added to; its name also picks the table file and the layout
// used for inserting.
const QString kNational = QStringLiteral("lunova100");

// A nutrient of the Norwegian table, the field that holds the same nutrient here and the unit
// that field is in. The mapping is by meaning: "Mono+Di" is the total of sugars and "Sukker"
// the added sugar, neither of which has a field of its own (ours are mono- and disaccharides
// and sucrose), so they are left out like trans fats, starch, lactose, copper and the omega
// sums. Salt and iodine go to the reserve nutrients as with the Swedish table.
struct NutrientColumn
{
    // The nutrientId as it appears in a constituent of foods.json; it must match exactly, spaces
    // included.
    const char* id;
    // A 1-based field number; rows are indexed by field - 1.
    int field;
    // The target unit passed to converted(); a unit that is not a plain mass (kJ, kcal, µg-RE,
    // mg-ATE) only accepts a constituent given in exactly that unit.
    const char* unit;
};

// Nutrient ids of foods.json that are not in this list are skipped silently, whatever their unit.
const NutrientColumn kNutrients[] = {
    {"Vann", 17, "g"},
    {"Energi1", 15, "kJ"},
    {"Energi2", 16, "kcal"},
    {"Fett", 20, "g"},
    {"Mettet", 41, "g"},
    {"C12:0Laurinsyre", 51, "g"},
    {"C14:0Myristinsyre", 52, "g"},
    {"C16:0Palmitinsyre", 53, "g"},
    {"C18:0Stearinsyre", 54, "g"},
    {"Enumet", 42, "g"},
    {"C16:1", 56, "g"},
    {"C18:1", 57, "g"},
    {"Flerum", 43, "g"},
    {"C18:2n-6Linolsyre", 58, "g"},
    {"C18:3n-3AlfaLinolensyre", 59, "g"},
    {"C20:4n-6Arakidonsyre", 60, "g"},
    {"C20:5n-3Eikosapentaensyre", 61, "g"},
    {"C22:5n-3Dokosapentaensyre", 62, "g"},
    {"C22:6n-3Dokosaheksaensyre", 63, "g"},
    {"Kolest", 44, "mg"},
    {"Karbo", 21, "g"},
    {"SUCS", 47, "g"},
    {"Fiber", 48, "g"},
    {"Protein", 19, "g"},
    {"NaCl", 84, "g"},
    {"Alko", 49, "g"},
    {"Vit A", 24, "µg-RE"},
    {"Retinol", 22, "µg"},
    {"B-karo", 23, "µg"},
    {"Vit D", 25, "µg"},
    {"Vit E", 26, "mg-ATE"},
    {"Vit B1", 27, "mg"},
    {"Vit B2", 29, "mg"},
    {"Niacin", 30, "mg"},
    {"NIAEQ", 31, "mg"},
    {"Vit B6", 32, "mg"},
    {"Folat", 64, "µg"},
    {"Vit B12", 33, "µg"},
    {"Vit C", 28, "mg"},
    {"Ca", 34, "mg"},
    {"Fe", 36, "mg"},
    {"Na", 38, "mg"},
    {"K", 39, "mg"},
    {"Mg", 37, "mg"},
    {"Zn", 40, "mg"},
    {"Se", 65, "µg"},
    {"P", 35, "mg"},
    {"I", 85, "µg"},
    {"ASH", 18, "g"},
};

// The Norwegian top food groups: the raw-material digit that leads the code here (the same
// digits as the Swedish foods, so the food-group chart places them alike) and a group name
// short enough for `Grupp1` with the marker, used when no food-groups.json is given.
struct TopGroup
{
    // The first dot-separated part of a food's foodGroupId, which is also the key for the group
    // name in groupNames.
    const char* id;
    // The character placed before "_N" in the national code; isNorwegianCode only accepts a single
    // decimal digit here.
    char digit;
    const char* name;
};

const TopGroup kTopGroups[] = {
    {"1", '1', "Melk og melkeprodukter"},
    {"2", '4', "Egg"},
    {"3", '3', "Fjørfe og kjøtt"},
    {"4", '4', "Fisk og skalldyr"},
    {"5", '5', "Korn, bakevarer, nøtter"},
    {"6", '7', "Poteter, grønnsaker, frukt"},
    {"7", '9', "Sukker og søte produkter"},
    {"8", '2', "Margarin, smør, oljer"},
    {"9", '0', "Drikkevarer"},
    {"10", '0', "Andre retter og produkter"},
    {"11", '0', "Spedbarnsmat"},
};

// `Grupp1` is field 5, so it is stored at row index 4.
constexpr int kGroupField = 5;
// Capacities in characters; fitted() cuts longer texts down to them, and room for the marker is
// subtracted first.
constexpr int kNameCapacity = 100;
constexpr int kGroupCapacity = 30;
constexpr int kUnitCapacity = 10;
constexpr int kAltUnitCapacity = 16;

// A mass in `unit` expressed in `target`; nullopt when the two are not masses of the same
// kind (a unit of energy or a retinol equivalent can only stay as it is).
std::optional<double> converted(double value, QString unit, QString target)
{
    // Folds "mcg" and "ug" into "µg" on both sides, so the export's spellings compare equal to the
    // table's unit strings.
    const auto normal = [](QString u) {
        u = u.trimmed();
        u.replace(QStringLiteral("mcg"), QStringLiteral("µg"));
        u.replace(QStringLiteral("ug"), QStringLiteral("µg"));
        return u;
    };
    unit = normal(unit);
    target = normal(target);
    // Equal units pass the value through untouched; this is the only way a non-mass unit such as
    // "kJ" or "µg-RE" can succeed.
    if (unit == target)
        return value;
    static const QHash<QString, double> grams{
        {QStringLiteral("g"), 1.0}, {QStringLiteral("mg"), 1e-3}, {QStringLiteral("µg"), 1e-6}};
    if (!grams.contains(unit) || !grams.contains(target))
        return std::nullopt;
    // Example: 1500 "mg" to "g" gives 1500 × 1e-3 / 1 = 1.5. Rounding to twelve significant digits
    // then removes binary noise, so 0.012 g becomes exactly 12 mg.
    const double result = value * grams.value(unit) / grams.value(target);
    return QString::number(result, 'g', 12).toDouble();
}

// Holds the file name of one JSON input so that every parse or content error names that file.
class Reader
{
public:
    Reader(QString fileName) : mFileName(std::move(fileName)) {}

    QJsonDocument parse(const QByteArray& bytes) const
    {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError) {
            const int line = int(bytes.left(error.offset).count('\n')) + 1;
            throw ImportError(QStringLiteral("%1, line %2: %3")
                                  .arg(mFileName)
                                  .arg(line)
                                  .arg(error.errorString()));
        }
        if (!doc.isObject())
            throw ImportError(QStringLiteral("%1: not a JSON object").arg(mFileName));
        return doc;
    }

    // Returns the error instead of throwing it, so callers write `throw reader.error(...)` and the
    // compiler sees that control ends there.
    ImportError error(const QString& where, const QString& what) const
    {
        return ImportError(QStringLiteral("%1, %2: %3").arg(mFileName, where, what));
    }

private:
    QString mFileName;
};

// The value of a number key, nullopt when it is missing or null; throws on another type.
std::optional<double> number(const Reader& reader, const QString& where, const QJsonObject& o,
                             const QString& key)
{
    const QJsonValue v = o.value(key);
    // A missing key and an explicit null both mean "no value". Callers then leave the field empty
    // rather than storing 0.
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    // Strings, booleans and non-finite numbers are rejected, so a quantity given as text stops the
    // import instead of being read as 0.
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        throw reader.error(where, QStringLiteral("key \"%1\" is not a number").arg(key));
    return v.toDouble();
}

QString fitted(const QString& text, int capacity)
{
    // Texts that already fit are returned unchanged. Longer ones are cut to `capacity` characters,
    // and any space left at the cut is trimmed, so the result can be shorter than the capacity.
    return text.size() <= capacity ? text : text.left(capacity).trimmed();
}

} // namespace

bool isNorwegianCode(const QString& code)
{
    // Matches any code whose first character is a digit followed by "_N", for example "4_N05.123".
    // Nothing after the prefix is checked.
    static const QRegularExpression pattern(QStringLiteral("^[0-9]_N"));
    return pattern.match(code).hasMatch();
}

std::vector<TableRow> readNorwegianFoods(const QString& foodsName, const QByteArray& foodsJson,
                                         const QString& groupsName, const QByteArray& groupsJson,
                                         const QString& edition)
{
    // Starts from the built-in top-group names. Entries from food-groups.json are added on top,
    // and an id already present is overwritten.
    QHash<QString, QString> groupNames;
    for (const TopGroup& g : kTopGroups)
        groupNames.insert(QString::fromLatin1(g.id), QString::fromUtf8(g.name));
    if (!groupsJson.isEmpty()) {
        const Reader groups(groupsName);
        const QJsonValue list =
            groups.parse(groupsJson).object().value(QStringLiteral("foodGroups"));
        if (!list.isArray())
            throw ImportError(QStringLiteral("%1: key \"foodGroups\" is missing or not an array")
                                  .arg(groupsName));
        const QJsonArray array = list.toArray();
        // Every group entry must have both an id and a non-empty name; the first entry missing one
        // aborts the import with its array index.
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QJsonObject g = array.at(i).toObject();
            const QString id = g.value(QStringLiteral("foodGroupId")).toString();
            const QString name = g.value(QStringLiteral("name")).toString().trimmed();
            if (id.isEmpty() || name.isEmpty())
                throw groups.error(QStringLiteral("foodGroups[%1]").arg(i),
                                   QStringLiteral("key \"foodGroupId\" or \"name\" is missing"));
            groupNames.insert(id, name);
        }
    }

    const Reader reader(foodsName);
    const QJsonValue list = reader.parse(foodsJson).object().value(QStringLiteral("foods"));
    if (!list.isArray())
        throw ImportError(
            QStringLiteral("%1: key \"foods\" is missing or not an array").arg(foodsName));
    const QJsonArray foods = list.toArray();
    if (foods.isEmpty())
        throw ImportError(QStringLiteral("%1: no foods").arg(foodsName));

    // Food ids of 1 to 9 letters, digits, dots or hyphens; anything else, including a non-string
    // value that reads as empty, is rejected.
    static const QRegularExpression foodIdPattern(QStringLiteral("^[0-9A-Za-z.\\-]{1,9}$"));
    std::vector<TableRow> rows;
    QSet<QString> codes;
    for (qsizetype i = 0; i < foods.size(); ++i) {
        QString where = QStringLiteral("foods[%1]").arg(i);
        if (!foods.at(i).isObject())
            throw reader.error(where, QStringLiteral("not an object"));
        const QJsonObject food = foods.at(i).toObject();
        const QString foodId = food.value(QStringLiteral("foodId")).toString().trimmed();
        if (!foodIdPattern.match(foodId).hasMatch())
            throw reader.error(where, QStringLiteral("key \"foodId\" is missing or not an id"));
        where = QStringLiteral("food %1").arg(foodId);
        const QString name = food.value(QStringLiteral("foodName")).toString().simplified();
        if (name.isEmpty())
            throw reader.error(where, QStringLiteral("key \"foodName\" is missing or empty"));
        const QString groupId = food.value(QStringLiteral("foodGroupId")).toString().trimmed();
        // Only the top level decides the digit. For example, "5.2" selects top group "5".
        const QString top = groupId.section(QLatin1Char('.'), 0, 0);
        const TopGroup* topGroup = nullptr;
        for (const TopGroup& g : kTopGroups)
            if (top == QLatin1String(g.id))
                topGroup = &g;
        if (!topGroup)
            throw reader.error(where, QStringLiteral("key \"foodGroupId\" \"%1\" is not in a known "
                                                     "top group")
                                          .arg(groupId));

        TableRow row(kFoodFieldCount);
        // Example: top group "4" with digit '4' and food id "05.123" gives "4_N05.123". The code
        // set catches a repeated food id within the file.
        const QString code = QStringLiteral("%1_N%2").arg(QLatin1Char(topGroup->digit)).arg(foodId);
        if (codes.contains(code))
            throw reader.error(where, QStringLiteral("the food id occurs twice"));
        codes.insert(code);
        row[0] = code;
        // The name is shortened to 96 characters before the 4-character " /NO" is appended, so the
        // marker always survives within the 100-character capacity.
        row[1] = fitted(name, kNameCapacity - norwegianNameMarker().size()) + norwegianNameMarker();
        // Looks the name up by the top group's id, so a food-groups.json entry for that id
        // replaces the built-in name.
        row[kGroupField - 1] = fitted(groupNames.value(QString::fromLatin1(topGroup->id)),
                                      kGroupCapacity - norwegianGroupMarker().size()) +
                               norwegianGroupMarker();
        // `Datum` takes at most the first ten characters of the edition.
        row[7] = edition.left(10);

        // Reads an object such as {"quantity": 1234, "unit": "kJ"} into a field. A missing object
        // or null quantity leaves the field empty; any other unit than the expected one aborts the
        // import.
        const auto quantityOf = [&](const char* key, const char* unit, int field) {
            const QJsonValue v = food.value(QLatin1String(key));
            if (!v.isObject())
                return;
            const QString w = QStringLiteral("%1, key \"%2\"").arg(where, QLatin1String(key));
            const std::optional<double> q =
                number(reader, w, v.toObject(), QStringLiteral("quantity"));
            if (!q)
                return;
            const QString u = v.toObject().value(QStringLiteral("unit")).toString();
            if (u != QLatin1String(unit))
                throw reader.error(
                    w, QStringLiteral("unit \"%1\", expected \"%2\"").arg(u, QLatin1String(unit)));
            row[std::size_t(field - 1)] = *q;
        };
        // Energy is also listed as a constituent (Energi1/Energi2); a constituent is processed
        // later and overwrites these values when both are present.
        quantityOf("energy", "kJ", 15);
        quantityOf("calories", "kcal", 16);

        const QJsonValue edible = food.value(QStringLiteral("ediblePart"));
        if (edible.isObject()) {
            const QString w = QStringLiteral("%1, key \"ediblePart\"").arg(where);
            if (const auto percent =
                    number(reader, w, edible.toObject(), QStringLiteral("percent"))) {
                if (*percent < 0 || *percent > 100)
                    throw reader.error(w,
                                       QStringLiteral("percent %1 is not 0 to 100").arg(*percent));
                // Waste is the inedible share. For example, an edible part of 85 percent stores 15
                // in field 14.
                row[13] = 100.0 - *percent;
            }
        }

        const QJsonArray constituents = food.value(QStringLiteral("constituents")).toArray();
        for (qsizetype c = 0; c < constituents.size(); ++c) {
            // A non-object constituent becomes an empty object: its id is empty, its quantity
            // missing, and it is skipped.
            const QJsonObject item = constituents.at(c).toObject();
            const QString id = item.value(QStringLiteral("nutrientId")).toString();
            const QString w = QStringLiteral("%1, constituent \"%2\"").arg(where, id);
            const std::optional<double> q = number(reader, w, item, QStringLiteral("quantity"));
            if (!q)
                continue; // no value: the field stays missing
            for (const NutrientColumn& n : kNutrients) {
                if (id != QLatin1String(n.id))
                    continue;
                const QString unit = item.value(QStringLiteral("unit")).toString();
                // The unit is checked only for ids in kNutrients, so an unknown nutrient in an odd
                // unit does not stop the import.
                const std::optional<double> value = converted(*q, unit, QString::fromUtf8(n.unit));
                if (!value)
                    throw reader.error(w, QStringLiteral("unit \"%1\", expected \"%2\"")
                                              .arg(unit, QString::fromUtf8(n.unit)));
                // The message reports the quantity as given in the file, not the converted value.
                if (*value < 0)
                    throw reader.error(w, QStringLiteral("negative quantity %1").arg(*q));
                row[std::size_t(n.field - 1)] = *value;
            }
        }

        // Household units: a portion is "one <unit> weighs <quantity> g"; the first becomes
        // the standard unit, the first four the alternative units.
        const QJsonArray portions = food.value(QStringLiteral("portions")).toArray();
        // Counts the portions accepted so far; portions without grams or without any unit name do
        // not use up a slot.
        int slot = 0;
        for (qsizetype p = 0; p < portions.size() && slot < 4; ++p) {
            const QJsonObject portion = portions.at(p).toObject();
            const QString w = QStringLiteral("%1, portions[%2]").arg(where).arg(p);
            const std::optional<double> grams =
                number(reader, w, portion, QStringLiteral("quantity"));
            if (!grams || portion.value(QStringLiteral("unit")).toString() != QLatin1String("g"))
                continue; // a portion not given in grams says nothing about its weight
            if (*grams <= 0)
                throw reader.error(w, QStringLiteral("quantity %1 is not above 0").arg(*grams));
            QString unit = portion.value(QStringLiteral("portionUnit")).toString().trimmed();
            if (unit.isEmpty())
                unit = portion.value(QStringLiteral("portionName")).toString().trimmed();
            if (unit.isEmpty())
                continue;
            if (slot == 0) {
                row[2] = *grams;
                row[3] = fitted(unit, kUnitCapacity);
            }
            // The alternative units are stored as weight/name pairs from index 86 on. Slot 0 uses
            // indices 86 and 87, and slot 3 uses 92 and 93.
            row[std::size_t(86 + 2 * slot)] = *grams;
            row[std::size_t(87 + 2 * slot)] = fitted(unit, kAltUnitCapacity);
            ++slot;
        }
        // A food with no usable portion gets a 100 g "port" as both its standard unit and its
        // first alternative unit.
        if (slot == 0) {
            row[2] = 100.0;
            row[3] = QStringLiteral("port");
            row[86] = 100.0;
            row[87] = QStringLiteral("port");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::pair<int, int> importNorwegianTable(const QString& foodsPath, const QString& groupsPath,
                                         const QString& edition, const QString& dir)
{
    // Reads a whole file into memory. A failure to open names only the file's base name and the
    // system's reason.
    const auto readAll = [](const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw ImportError(QStringLiteral("%1: cannot read the file (%2)")
                                  .arg(QFileInfo(path).fileName(), f.errorString()));
        return f.readAll();
    };
    const QByteArray foods = readAll(foodsPath);
    // An empty groups path yields empty bytes, which makes readNorwegianFoods keep the built-in
    // group names.
    const QByteArray groups = groupsPath.isEmpty() ? QByteArray() : readAll(groupsPath);
    const std::vector<TableRow> rows = readNorwegianFoods(
        QFileInfo(foodsPath).fileName(), foods, QFileInfo(groupsPath).fileName(), groups, edition);

    const QString path = QDir(dir).filePath(tableFileName(kNational));
    // The Norwegian foods are added to an existing national table; this function never creates the
    // table.
    if (!QFileInfo::exists(path))
        throw ImportError(QStringLiteral("%1: no national table to add the foods to").arg(path));
    const TableLayout layout = tableLayout(kNational);
    const QString connection = openTableDatabase(path, QStringLiteral("norwegian"));
    int replaced = 0;
    // The outer catch always closes the connection. The inner catch rolls back first, so an error
    // after the transaction has begun leaves the table as it was.
    try {
        QSqlDatabase db = QSqlDatabase::database(connection, false);
        if (!db.transaction())
            throw sqlError(kNational, QStringLiteral("cannot begin"), db.lastError());
        try {
            QSqlQuery query(db);
            // "_" is a wildcard of LIKE, so the code pattern is checked with GLOB.
            if (!query.exec(QStringLiteral("DELETE FROM lunova100 WHERE Kod GLOB '[0-9]_N*'")))
                throw sqlError(kNational, QStringLiteral("cannot remove the Norwegian foods"),
                               query.lastError());
            // The number of Norwegian foods removed, which is reported as "replaced" even when the
            // new file holds a different set of foods.
            replaced = query.numRowsAffected();
            RowInserter inserter(db, layout);
            for (const TableRow& row : rows)
                inserter.insert(row);
            // Records the edition inside the same transaction, so the rows and the recorded source
            // are committed together.
            recordSource(db, kNational, norwegianSource(edition));
            if (!db.commit())
                throw sqlError(kNational, QStringLiteral("cannot commit"), db.lastError());
        } catch (...) {
            db.rollback();
            throw;
        }
    } catch (...) {
        closeTableDatabase(connection);
        throw;
    }
    closeTableDatabase(connection);
    // Returns the number of foods stored and the number of earlier Norwegian rows deleted.
    return {int(rows.size()), replaced};
}

} // namespace velmora::import
