#include "agencytable.h"

#include "nutrients/tablelayout.h"

#include <QRegularExpression>

namespace velmora::import {

namespace {

// Special destinations of an agency column; positive destinations are field numbers.
constexpr int kLeftOut = 0;
constexpr int kFoodNumber = -1;
constexpr int kGrouping = -2;

struct AgencyColumn
{
    const char* heading;
    int field;
};

// Every column of the agency table and the register field it fills, in file order. The
// agency's nutrient names differ from ours, so the mapping is by meaning: "Vitamin A (RE/µg)"
// is the retinol equivalents, "Betakaroten" the carotene, "Vitamin E" the alpha-tocopherol,
// "Kolhydrater, tillgängliga" the carbohydrates. Our three reserve nutrients carry salt, iodine
// and whole grain. Columns with no field of their own are left out: total sugars, added
// sugar and free sugar (our sugar fields are mono- and disaccharides and sucrose) and
// vitamin K. Fields the agency does not give (sucrose, the amino acids) stay empty.
const AgencyColumn kAgencyColumns[] = {
    {"Livsmedelsnamn", 2},
    {"Livsmedelsnummer", kFoodNumber},
    {"Gruppering", kGrouping},
    {"Energi (kcal)", 16},
    {"Energi (kJ)", 15},
    {"Fett, totalt (g)", 20},
    {"Protein (g)", 19},
    {"Kolhydrater, tillgängliga (g)", 21},
    {"Fibrer (g)", 48},
    {"Vatten (g)", 17},
    {"Alkohol (g)", 49},
    {"Aska (g)", 18},
    {"Sockerarter, totalt (g)", kLeftOut},
    {"Monosackarider (g)", 45},
    {"Disackarider (g)", 46},
    {"Tillsatt socker (g)", kLeftOut},
    {"Fritt socker (g)", kLeftOut},
    {"Fullkorn totalt (g)", 86},
    {"Summa mättade fettsyror (g)", 41},
    {"Fettsyra 4:0-10:0 (g)", 50},
    {"Laurinsyra C12:0 (g)", 51},
    {"Myristinsyra C14:0 (g)", 52},
    {"Palmitinsyra C16:0 (g)", 53},
    {"Stearinsyra C18:0 (g)", 54},
    {"Arakidinsyra C20:0 (g)", 55},
    {"Summa enkelomättade fettsyror (g)", 42},
    {"Palmitoljesyra C16:1 (g)", 56},
    {"Oljesyra C18:1 (g)", 57},
    {"Summa fleromättade fettsyror (g)", 43},
    {"Linolsyra C18:2 (g)", 58},
    {"Linolensyra C18:3 (g)", 59},
    {"Arakidonsyra C20:4 (g)", 60},
    {"EPA (C20:5) (g)", 61},
    {"DPA (C22:5) (g)", 62},
    {"DHA (C22:6) (g)", 63},
    {"Kolesterol (mg)", 44},
    {"Vitamin A (RE/µg)", 24},
    {"Retinol (µg)", 22},
    {"Betakaroten/β-Karoten (µg)", 23},
    {"Vitamin D (µg)", 25},
    {"Vitamin E (mg)", 26},
    {"Vitamin K (µg)", kLeftOut},
    {"Tiamin (mg)", 27},
    {"Riboflavin (mg)", 29},
    {"Niacin (mg)", 30},
    {"Niacinekvivalenter (NE/mg)", 31},
    {"Vitamin B6 (mg)", 32},
    {"Folat (µg)", 64},
    {"Vitamin B12 (µg)", 33},
    {"Vitamin C (mg)", 28},
    {"Fosfor, P (mg)", 35},
    {"Jod, I (µg)", 85},
    {"Järn, Fe (mg)", 36},
    {"Kalcium, Ca (mg)", 34},
    {"Kalium, K (mg)", 39},
    {"Magnesium, Mg (mg)", 37},
    {"Natrium, Na (mg)", 38},
    {"Salt, NaCl (g)", 84},
    {"Selen, Se (µg)", 65},
    {"Zink, Zn (mg)", 40},
    {"Avfall (skal etc.) (%)", 14},
};

// The agency's groupings. The digit leads the food code ("<digit>_<food number>"), so typing
// the digits of a code finds the food and the first character gives the raw-material group of
// the food-group chart; 0 collects what belongs to no raw-material group (dishes, drinks,
// seasonings). "Pålägg" is mostly cheese and goes with dairy. Three groupings are longer than
// `Grupp1` holds and keep a shortened name. The default unit is for foods the household-unit
// table does not list; it is a typical portion of the group.
const std::vector<FoodGroup> kFoodGroups = {
    {"Mejeri", '1', "Mejeri", "dl", 100},
    {"Pålägg", '1', "Pålägg", "port", 15},
    {"Fett, olja", '2', "Fett, olja", "msk", 14},
    {"Kött", '3', "Kött", "port", 125},
    {"Kyckling, fågel", '3', "Kyckling, fågel", "port", 125},
    {"Korv", '3', "Korv", "port", 100},
    {"Lever, njure, tunga etc.", '3', "Lever, njure, tunga etc.", "port", 100},
    {"Fisk, skaldjur", '4', "Fisk, skaldjur", "port", 125},
    {"Ägg, rom, kaviar", '4', "Ägg, rom, kaviar", "port", 50},
    {"Bröd", '5', "Bröd", "skiva", 30},
    {"Mjöl", '5', "Mjöl", "dl", 60},
    {"Flingor, frukostflingor, müsli, gröt, välling", '5', "Flingor, müsli, gröt, välling", "port",
     40},
    {"Pasta, ris, gryn", '5', "Pasta, ris, gryn", "port", 100},
    {"Potatis", '6', "Potatis", "port", 150},
    {"Grönsaker, baljväxter, svamp", '7', "Grönsaker, baljväxter, svamp", "port", 100},
    {"Quorn, sojaprotein, vegetariska produkter", '7', "Quorn, sojaprotein, veg. prod.", "port",
     100},
    {"Frukt, bär", '8', "Frukt, bär", "port", 100},
    {"Nötter, frön", '8', "Nötter, frön", "port", 30},
    {"Bullar, kakor, tårtor", '9', "Bullar, kakor, tårtor", "st", 40},
    {"Glass", '9', "Glass", "dl", 55},
    {"Godis", '9', "Godis", "port", 25},
    {"Sylt, marmelad, gelé, chutney", '9', "Sylt, marmelad, gelé, chutney", "msk", 20},
    {"Snacks", '9', "Snacks", "port", 25},
    {"Rätter", '0', "Rätter", "port", 250},
    {"Dryck", '0', "Dryck", "glas", 200},
    {"Smaksättare", '0', "Smaksättare", "tsk", 5},
    {"Måltidsersättning, sportpreparat", '0', "Måltidsersättning, sportprep.", "port", 50},
    {"Övrigt", '0', "Övrigt", "port", 50},
};

const QString kTitlePrefix = QStringLiteral("Livsmedelsverkets livsmedelsdatabas version ");
const QString kBasis = QStringLiteral("Näringsinnehåll per 100 gram livsmedel");

const FoodGroup* findGroup(const QString& grouping)
{
    for (const FoodGroup& g : kFoodGroups)
        if (grouping == QString::fromUtf8(g.agencyGrouping))
            return &g;
    return nullptr;
}

} // namespace

QStringList agencyHeadings()
{
    QStringList headings;
    for (const AgencyColumn& c : kAgencyColumns)
        headings << QString::fromUtf8(c.heading);
    return headings;
}

AgencyTable readAgencyTable(const CsvFile& file)
{
    const auto& records = file.records();
    // The two lines above the headings say which data this is and that values are per 100 g;
    // a file that does not say so is not the table the mapping was made for.
    if (records.empty() || !records[0].cells.value(0).startsWith(kTitlePrefix))
        throw ImportError(QStringLiteral("%1, line 1: the title does not begin with \"%2\"")
                              .arg(file.fileName(), kTitlePrefix.trimmed()));
    if (records.size() < 2 || records[1].cells.value(0).trimmed() != kBasis)
        throw ImportError(
            QStringLiteral("%1, line 2: expected the basis \"%2\"").arg(file.fileName(), kBasis));
    const QStringList headings = agencyHeadings();
    file.expectHeader(2, headings);

    AgencyTable table;
    table.version = records[0].cells.value(0).mid(kTitlePrefix.size()).trimmed();
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));

    for (std::size_t r = 3; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        file.expectCellCount(record, headings.size());
        AgencyFood food;
        food.fields.resize(kFoodFieldCount);
        for (int c = 0; c < headings.size(); ++c) {
            const QString& cell = record.cells.at(c);
            const int field = kAgencyColumns[c].field;
            if (field == kLeftOut)
                continue;
            if (field == kFoodNumber) {
                if (!digits.match(cell.trimmed()).hasMatch() || cell.trimmed().toInt() <= 0)
                    throw file.cellError(record, headings.at(c),
                                         QStringLiteral("\"%1\" is not a food number").arg(cell));
                food.foodNumber = cell.trimmed().toInt();
                continue;
            }
            if (field == kGrouping) {
                food.group = findGroup(cell.trimmed());
                if (!food.group)
                    throw file.cellError(
                        record, headings.at(c),
                        QStringLiteral("the grouping \"%1\" is not in the importer's group table")
                            .arg(cell));
                continue;
            }
            if (field == 2) {
                if (cell.trimmed().isEmpty())
                    throw file.cellError(record, headings.at(c), QStringLiteral("empty name"));
                food.name = cell;
                continue;
            }
            bool ok = false;
            const std::optional<double> value = parseDecimal(cell, &ok);
            if (!ok)
                throw file.cellError(record, headings.at(c),
                                     QStringLiteral("\"%1\" is not a number").arg(cell));
            if (value)
                food.fields[field - 1] = *value;
        }
        if (table.indexByNumber.contains(food.foodNumber))
            throw file.error(record,
                             QStringLiteral("food number %1 occurs twice").arg(food.foodNumber));
        food.code = QString(QLatin1Char(food.group->digit)) + QLatin1Char('_') +
                    QString::number(food.foodNumber);
        food.fields[0] = food.code;
        food.fields[1] = food.name;
        food.fields[4] = QString::fromUtf8(food.group->groupName);
        food.fields[7] = table.version;
        table.indexByNumber.insert(food.foodNumber, static_cast<int>(table.foods.size()));
        table.foods.push_back(std::move(food));
    }
    if (table.foods.empty())
        throw ImportError(QStringLiteral("%1: no foods").arg(file.fileName()));
    return table;
}

} // namespace velmora::import
