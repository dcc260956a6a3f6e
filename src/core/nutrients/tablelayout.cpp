/*
 * Builds the field layouts of every table the program stores and turns them into SQLite
 * statements. Food registers come from one static table of 96 rows in either long or short naming.
 * Norm tables reuse the first 86 food fields with the first two replaced. Recipe tables and the
 * print table use fixed lists. tableLayout picks fields, primary key and indexes by table name,
 * and createTableSql writes one CREATE TABLE statement followed by one CREATE INDEX statement per
 * index. Field names are matched without regard to letter case, both in field() and when marking
 * the primary key. An unknown table name yields a layout with only its name set.
 */
#include "nutrients/tablelayout.h"

namespace velmora {

namespace {

// One row of the static food table, carrying both naming variants so that foodRegisterFields can
// pick either without a second table.
struct FoodFieldRow
{
    int number;
    const char* longName;
    // Differs from longName only for fields 15 to 65; for every other row both names are the same
    // text.
    const char* shortName;
    FieldType type;
    // Nonzero only for Text rows; createTableSql never writes it into the SQL.
    int size;
};

// The shared physical order of every food register; nutrients sit at field numbers 15..86.
const FoodFieldRow kFoodFields[] = {
    {1, "Kod", "Kod", FieldType::Text, 12},
    {2, "Livsmedel", "Livsmedel", FieldType::Text, 100},
    {3, "Portionsstorlek", "Portionsstorlek", FieldType::Real, 0},
    {4, "Enhet", "Enhet", FieldType::Text, 10},
    {5, "Grupp1", "Grupp1", FieldType::Text, 30},
    {6, "Grupp2", "Grupp2", FieldType::Text, 30},
    {7, "kgpris", "kgpris", FieldType::Text, 10},
    {8, "Datum", "Datum", FieldType::Text, 10},
    {9, "Grossist", "Grossist", FieldType::Text, 12},
    {10, "Grossartnr", "Grossartnr", FieldType::Text, 20},
    {11, "ean", "ean", FieldType::Text, 20},
    {12, "Res1", "Res1", FieldType::Text, 20},
    {13, "Res2", "Res2", FieldType::Text, 20},
    {14, "Avfall _%_", "Avfall _%_", FieldType::Real, 0},
    {15, "Energi _kJ_ _kJ_", "kj", FieldType::Real, 0},
    {16, "Energi _kcal_ _kcal_", "kcal", FieldType::Real, 0},
    {17, "Vatten _g_", "vatten g", FieldType::Real, 0},
    {18, "Aska _g_", "aska g", FieldType::Real, 0},
    {19, "Protein _g_", "prot g", FieldType::Real, 0},
    {20, "Fett _g_", "fett g", FieldType::Real, 0},
    {21, "Kolhydrater _g_", "kolhydrat g", FieldType::Real, 0},
    {22, "Retinol _mcg_", "Retinol ug", FieldType::Real, 0},
    {23, "Karoten _mcg_", "Karoten ug", FieldType::Real, 0},
    {24, "Retinolekv _mcg_", "Retinolekv ug", FieldType::Real, 0},
    {25, "D vitamin _mcg_", "D vitamin ug", FieldType::Real, 0},
    {26, "a-Tokoferol _mg_", "a-Tokoferol mg", FieldType::Real, 0},
    {27, "Tiamin _mg_", "Tiamin mg", FieldType::Real, 0},
    {28, "Askorbinsyra _mg_", "Askorbinsyra mg", FieldType::Real, 0},
    {29, "Riboflavin _mg_", "Riboflavin mg", FieldType::Real, 0},
    {30, "Niacin _mg_", "Niacin mg", FieldType::Real, 0},
    {31, "Niacinekv _mg_", "Niacinekv mg", FieldType::Real, 0},
    {32, "Vitamin B6 _mg_", "Vitamin B6 mg", FieldType::Real, 0},
    {33, "Vitamin B12 _mcg_", "Vitamin B12 ug", FieldType::Real, 0},
    {34, "Kalcium _mg_", "Kalcium mg", FieldType::Real, 0},
    {35, "Fosfor _mg_", "Fosfor mg", FieldType::Real, 0},
    {36, "Järn _mg_", "Järn mg", FieldType::Real, 0},
    {37, "Magnesium _mg_", "Magnesium mg", FieldType::Real, 0},
    {38, "Natrium _mg_", "Natrium mg", FieldType::Real, 0},
    {39, "Kalium _mg_", "Kalium mg", FieldType::Real, 0},
    {40, "Zink _mg_", "Zink mg", FieldType::Real, 0},
    {41, "Mättade fettsyror _g_", "Mättade fettsyror g", FieldType::Real, 0},
    {42, "Enkelomättade fettsyror _", "Enkelomättade fettsyror g", FieldType::Real, 0},
    {43, "Fleromättade fettsyror _g", "Fleromättade fettsyror g", FieldType::Real, 0},
    {44, "Kolesterol _mg_", "Kolesterol mg", FieldType::Real, 0},
    {45, "Monosackarider _g_", "Monosackarider g", FieldType::Real, 0},
    {46, "Disackarider _g_", "Disackarider g", FieldType::Real, 0},
    {47, "Sackaros _g_", "Sackaros g", FieldType::Real, 0},
    {48, "Fibrer _g_", "Fibrer g", FieldType::Real, 0},
    {49, "Alkohol _g_", "Alkohol g", FieldType::Real, 0},
    {50, "Fettsyra C4-C10 _g_", "Fettsyra C4-C10 g", FieldType::Real, 0},
    {51, "Fettsyra C12:0 _g_", "Fettsyra C12:0 g", FieldType::Real, 0},
    {52, "Fettsyra C14:0 _g_", "Fettsyra C14:0 g", FieldType::Real, 0},
    {53, "Fettsyra C16:0 _g_", "Fettsyra C16:0 g", FieldType::Real, 0},
    {54, "Fettsyra C18:0 _g_", "Fettsyra C18:0 g", FieldType::Real, 0},
    {55, "Fettsyra C20:0 _g_", "Fettsyra C20:0 g", FieldType::Real, 0},
    {56, "Fettsyra C16:1 _g_", "Fettsyra C16:1 g", FieldType::Real, 0},
    {57, "Fettsyra C18:1 _g_", "Fettsyra C18:1 g", FieldType::Real, 0},
    {58, "Fettsyra C18:2 _g_", "Fettsyra C18:2 g", FieldType::Real, 0},
    {59, "Fettsyra C18:3 _g_", "Fettsyra C18:3 g", FieldType::Real, 0},
    {60, "Fettsyra C20:4 _g_", "Fettsyra C20:4 g", FieldType::Real, 0},
    {61, "Fettsyra C20:5 _g_", "Fettsyra C20:5 g", FieldType::Real, 0},
    {62, "Fettsyra C22:5 _g_", "Fettsyra C22:5 g", FieldType::Real, 0},
    {63, "Fettsyra C22:6 _g_", "Fettsyra C22:6 g", FieldType::Real, 0},
    {64, "Folat _mcg_", "Folat ug", FieldType::Real, 0},
    {65, "Selen _mcg_", "Selen ug", FieldType::Real, 0},
    {66, "ILE_mg", "ILE_mg", FieldType::Real, 0},
    {67, "LEU_mg", "LEU_mg", FieldType::Real, 0},
    {68, "LYS_mg", "LYS_mg", FieldType::Real, 0},
    {69, "MET_mg", "MET_mg", FieldType::Real, 0},
    {70, "CYS_mg", "CYS_mg", FieldType::Real, 0},
    {71, "PHE_mg", "PHE_mg", FieldType::Real, 0},
    {72, "TYR_mg", "TYR_mg", FieldType::Real, 0},
    {73, "THR_mg", "THR_mg", FieldType::Real, 0},
    {74, "TRP_mg", "TRP_mg", FieldType::Real, 0},
    {75, "VAL_mg", "VAL_mg", FieldType::Real, 0},
    {76, "ARG_mg", "ARG_mg", FieldType::Real, 0},
    {77, "HIS_mg", "HIS_mg", FieldType::Real, 0},
    {78, "ALA_mg", "ALA_mg", FieldType::Real, 0},
    {79, "ASP_mg", "ASP_mg", FieldType::Real, 0},
    {80, "GLU_mg", "GLU_mg", FieldType::Real, 0},
    {81, "GLY_mg", "GLY_mg", FieldType::Real, 0},
    {82, "PRO_mg", "PRO_mg", FieldType::Real, 0},
    {83, "SER_mg", "SER_mg", FieldType::Real, 0},
    {84, "extra1", "extra1", FieldType::Real, 0},
    {85, "extra2", "extra2", FieldType::Real, 0},
    {86, "extra3", "extra3", FieldType::Real, 0},
    {87, "port1", "port1", FieldType::Real, 0},
    {88, "enhet1", "enhet1", FieldType::Text, 16},
    {89, "port2", "port2", FieldType::Real, 0},
    {90, "enhet2", "enhet2", FieldType::Text, 16},
    {91, "port3", "port3", FieldType::Real, 0},
    {92, "enhet3", "enhet3", FieldType::Text, 16},
    {93, "port4", "port4", FieldType::Real, 0},
    {94, "enhet4", "enhet4", FieldType::Text, 16},
    {95, "extrastring", "extrastring", FieldType::Text, 20},
    {96, "www", "www", FieldType::Text, 60},
};

// Quotes an SQL identifier by doubling each embedded double quote and wrapping the result in
// double quotes, so a"b becomes "a""b".
QString quoted(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// Memo and Text both fall through to TEXT, and so would any value the switch does not list.
QString sqlType(FieldType t)
{
    switch (t) {
    case FieldType::Real:
        return QStringLiteral("REAL");
    case FieldType::Integer:
        return QStringLiteral("INTEGER");
    case FieldType::Memo:
    case FieldType::Text:
        break;
    }
    return QStringLiteral("TEXT");
}

// Takes the long-named food fields 1 to 86, ending at the last nutrient field, so field numbers
// and nutrient names line up with the food registers. Only the code and name fields are replaced,
// by an INTEGER Nr key and a 100-character Norm text.
std::vector<FieldDef> normFields()
{
    std::vector<FieldDef> fields = foodRegisterFields(FoodNaming::Long);
    fields.resize(kNormFieldCount);
    fields[0] = {1, QStringLiteral("Nr"), FieldType::Integer, 0};
    fields[1] = {2, QStringLiteral("Norm"), FieldType::Text, 100};
    return fields;
}

// The kodgram and Beskrivning fields are Memo, which createTableSql maps to TEXT with NOCASE
// collation.
std::vector<FieldDef> recipeFields()
{
    return {
        {1, QStringLiteral("Rubrik"), FieldType::Text, 100},
        {2, QStringLiteral("Grupp1"), FieldType::Text, 30},
        {3, QStringLiteral("Grupp2"), FieldType::Text, 30},
        {4, QStringLiteral("kodgram"), FieldType::Memo, 0},
        {5, QStringLiteral("Beskrivning"), FieldType::Memo, 0},
        {6, QStringLiteral("GrundPort"), FieldType::Integer, 0},
        {7, QStringLiteral("Reserv1"), FieldType::Text, 250},
        {8, QStringLiteral("Reserv2"), FieldType::Text, 50},
        {9, QStringLiteral("Reserv3"), FieldType::Text, 20},
        {10, QStringLiteral("Pris"), FieldType::Text, 10},
    };
}

} // namespace

// Linear scan that returns the first field whose name matches regardless of case. The pointer
// refers into `fields` and stays valid only while that vector is neither changed nor destroyed.
const FieldDef* TableLayout::field(const QString& fieldName) const
{
    for (const FieldDef& f : fields)
        if (f.name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// Copies the 96 static rows in order and then overrides only the size of field 1 (Kod). For
// example, dabas passes 24, while every other food table keeps the default of 12.
std::vector<FieldDef> foodRegisterFields(FoodNaming naming, int codeSize)
{
    std::vector<FieldDef> fields;
    fields.reserve(kFoodFieldCount);
    for (const FoodFieldRow& r : kFoodFields) {
        const char* name = naming == FoodNaming::Long ? r.longName : r.shortName;
        fields.push_back({r.number, QString::fromUtf8(name), r.type, r.size});
    }
    // Index 0 always exists because the static table is never empty.
    fields[0].size = codeSize;
    return fields;
}

// Long naming is used for lunova100, lunova2005 and egna, and short naming for fabrikant and
// dabas. The norm tables get no indexes, and receptutskrift gets neither a key nor indexes.
TableLayout tableLayout(const QString& tableName)
{
    TableLayout t;
    t.name = tableName;
    // Every food table gets the index "livsmedel" on Livsmedel; the index "grossartnr" on
    // Grossartnr is added only when requested.
    const auto foodIndexes = [](bool grossartnr) {
        std::vector<std::pair<QString, QString>> ix{
            {QStringLiteral("livsmedel"), QStringLiteral("Livsmedel")}};
        if (grossartnr)
            ix.push_back({QStringLiteral("grossartnr"), QStringLiteral("Grossartnr")});
        return ix;
    };
    if (tableName == QLatin1String("lunova100") || tableName == QLatin1String("lunova2005") ||
        tableName == QLatin1String("egna")) {
        t.fields = foodRegisterFields(FoodNaming::Long);
        t.primaryKey = QStringLiteral("Kod");
        // Of all the tables, only lunova100 asks for the Grossartnr index.
        t.indexes = foodIndexes(tableName == QLatin1String("lunova100"));
    } else if (tableName == QLatin1String("fabrikant")) {
        t.fields = foodRegisterFields(FoodNaming::Short);
        t.primaryKey = QStringLiteral("Kod");
        t.indexes = foodIndexes(false);
    } else if (tableName == QLatin1String("dabas")) {
        t.fields = foodRegisterFields(FoodNaming::Short, 24);
        t.primaryKey = QStringLiteral("Kod");
        t.indexes = foodIndexes(false);
    } else if (tableName == QLatin1String("normer") ||
               tableName == QLatin1String("normkroppsvikt")) {
        t.fields = normFields();
        t.primaryKey = QStringLiteral("Nr");
    } else if (tableName == QLatin1String("recept") || tableName == QLatin1String("recept2")) {
        t.fields = recipeFields();
        t.primaryKey = QStringLiteral("Rubrik");
        t.indexes = {{QStringLiteral("Rubrikindex"), QStringLiteral("Rubrik")},
                     {QStringLiteral("Grupp1index"), QStringLiteral("Grupp1")},
                     {QStringLiteral("Grupp2index"), QStringLiteral("Grupp2")}};
    } else if (tableName == QLatin1String("receptutskrift")) {
        // With an empty primaryKey, no field name matches in createTableSql, so no column becomes
        // a key.
        t.fields = {{1, QStringLiteral("Livsmedel"), FieldType::Text, 100},
                    {2, QStringLiteral("gram1"), FieldType::Text, 30},
                    {3, QStringLiteral("gram2"), FieldType::Text, 30}};
    }
    return t;
}

// tableSources walks the table files in exactly this order.
QStringList allTableNames()
{
    return {QStringLiteral("lunova100"),      QStringLiteral("lunova2005"),
            QStringLiteral("fabrikant"),      QStringLiteral("egna"),
            QStringLiteral("dabas"),          QStringLiteral("normer"),
            QStringLiteral("normkroppsvikt"), QStringLiteral("recept"),
            QStringLiteral("recept2"),        QStringLiteral("receptutskrift")};
}

// Returns a bare file name; callers such as tableSources join it with a directory.
QString tableFileName(const QString& tableName)
{
    return tableName + QStringLiteral(".db");
}

// Statement order matters: the CREATE TABLE comes first and the indexes that refer to it follow,
// in layout order. For example, lunova100 gives the column "Kod" TEXT NOT NULL PRIMARY KEY, then
// "Livsmedel" TEXT COLLATE NOCASE, then "Portionsstorlek" REAL, followed by two CREATE INDEX
// statements.
QStringList createTableSql(const TableLayout& layout)
{
    QStringList columns;
    for (const FieldDef& f : layout.fields) {
        QString col = quoted(f.name) + QLatin1Char(' ') + sqlType(f.type);
        // The key may be spelt with any letter case in the layout; an empty key matches no field.
        const bool isKey = f.name.compare(layout.primaryKey, Qt::CaseInsensitive) == 0;
        // Keys match exactly; the other texts order and compare without regard to letter case,
        // which is what the alphabetical name indexes need.
        if (isKey)
            col += QStringLiteral(" NOT NULL PRIMARY KEY");
        else if (f.type == FieldType::Text || f.type == FieldType::Memo)
            col += QStringLiteral(" COLLATE NOCASE");
        columns << col;
    }
    QStringList sql;
    // The two-argument arg fills %1 and %2 in one pass, so a name that contains %2 is not
    // substituted a second time.
    sql << QStringLiteral("CREATE TABLE %1 (%2)")
               .arg(quoted(layout.name), columns.join(QStringLiteral(", ")));
    for (const auto& [indexName, fieldName] : layout.indexes)
        sql << QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                   .arg(quoted(indexName), quoted(layout.name), quoted(fieldName));
    return sql;
}

} // namespace velmora
