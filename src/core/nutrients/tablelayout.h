#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace velmora {

// Kinds of column a table field can have.
enum class FieldType { Text, Real, Integer, Memo };

// One field of a table layout: its 1-based field number, name and capacity.
struct FieldDef
{
    int number = 0;
    QString name;
    FieldType type = FieldType::Text;
    int size = 0; // capacity in characters for text fields, 0 otherwise
};

// Which of the two food register naming variants a register uses.
enum class FoodNaming { Long, Short };

// Describes one table: its name, fields in physical order, primary key and named indexes.
struct TableLayout
{
    QString name;
    std::vector<FieldDef> fields;
    QString primaryKey;
    // Named secondary indexes: index name -> field name.
    std::vector<std::pair<QString, QString>> indexes;

    // Field with the given name (compared without regard to letter case), or nullptr.
    const FieldDef* field(const QString& name) const;
};

constexpr int kFoodFieldCount = 96;
constexpr int kNormFieldCount = 86;
constexpr int kFirstNutrientField = 15;
constexpr int kLastNutrientField = 86;
constexpr int kNutrientCount = 72;

// The 96-field food register layout in the given naming variant; `codeSize` is 12, or 24 for
// the commercial register.
std::vector<FieldDef> foodRegisterFields(FoodNaming naming, int codeSize = 12);

// Layouts of every table the program uses, by table name: lunova100, lunova2005, fabrikant,
// egna, dabas, normer, normkroppsvikt, recept, recept2, receptutskrift.
TableLayout tableLayout(const QString& tableName);

// The names of all ten tables in a fixed order.
QStringList allTableNames();

// The file name of a table in the working directory ("lunova100" -> "lunova100.db").
QString tableFileName(const QString& tableName);

// The SQL that creates a table with its layout and indexes (names quoted).
QStringList createTableSql(const TableLayout& layout);

} // namespace velmora
