#pragma once

#include "nutrients/table.h"
#include "nutrients/tablelayout.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

namespace velmora {

class Table;

// Names of the five food registers.
inline const QString kNationalRegister = QStringLiteral("lunova100");
inline const QString kArchiveRegister = QStringLiteral("lunova2005");
inline const QString kManufacturerRegister = QStringLiteral("fabrikant");
inline const QString kOwnRegister = QStringLiteral("egna");
inline const QString kCommercialRegister = QStringLiteral("dabas");

// Value of a nutrient whose field is empty in the register; it is not the same as 0.
constexpr double kMissingNutrient = -1.0;

// One food as read from a register row: the descriptive fields by name and the 72 nutrient
// values by position.
struct FoodRecord
{
    QString registerName; // the register that held the food, e.g. "lunova100"
    QString code;
    QString name;
    QString unit;
    double portion = 0; // grams of one standard unit
    QString group;      // Grupp1
    QString priceText;  // kgpris as stored: price per kilogram, decimal comma or point
    double waste = 0;   // percent of the bought weight
    QString extraString;
    QString www;
    std::array<QString, 4> alternativeUnits;      // enhet1..enhet4
    std::array<double, 4> alternativeUnitGrams{}; // port1..port4
    // Nutrient values per 100 g by slot (field number - 15); kMissingNutrient when empty.
    std::array<double, kNutrientCount> nutrients{};

    // The nutrient value of a field number 15..86.
    double nutrient(int fieldNumber) const { return nutrients[fieldNumber - kFirstNutrientField]; }
};

// The food registers opened together from one directory, with the look-ups by code that the
// program uses everywhere.
class FoodRegisters
{
public:
    FoodRegisters();
    ~FoodRegisters();
    FoodRegisters(const FoodRegisters&) = delete;
    FoodRegisters& operator=(const FoodRegisters&) = delete;

    // Opens lunova100, lunova2005, fabrikant, egna and dabas from `directory`; on failure
    // nothing stays open and errorString() names the first file that could not be opened.
    bool openAll(const QString& directory);

    // Closes every register.
    void close();

    // Whether the registers are open.
    bool isOpen() const { return mOpen; }

    // Why openAll() failed.
    QString errorString() const { return mError; }

    // The open table of a register by name (one of the five), or nullptr.
    Table* table(const QString& registerName) const;

    // The food with this code from the first register that holds it on its primary index, in
    // the order lunova100, fabrikant, egna, dabas.
    std::optional<FoodRecord> findFood(const QString& code) const;

    // As findFood(), with the archive register tried right after the national one, as
    // calculation files need.
    std::optional<FoodRecord> findFoodForCalculationFile(const QString& code) const;

    // The food with this code from the first of the given registers that holds it.
    std::optional<FoodRecord> findFoodIn(const QString& code, const QStringList& registers) const;

    // The code of the national food whose wholesaler article number (index grossartnr) equals
    // `articleNumber`, or an empty text when none has it.
    QString nationalCodeForArticleNumber(const QString& articleNumber) const;

private:
    std::array<std::unique_ptr<Table>, 5> mTables;
    bool mOpen = false;
    QString mError;
};

// The look-up order of findFood().
QStringList foodLookupOrder();

// The look-up order of findFoodForCalculationFile().
QStringList calculationFileLookupOrder();

// Positions of the fields a food record takes, found by the names both namings of the registers
// share; -1 for a field the register lacks.
struct FoodRecordColumns
{
    int code = -1, name = -1, unit = -1, portion = -1, group = -1, price = -1, waste = -1,
        extra = -1, www = -1;
    std::array<int, 4> units{}, grams{};
    int count = 0; // number of columns of the register

    // Finds the positions through `positionOf(fieldName)` in a register of `count` columns.
    template <class PositionOf> static FoodRecordColumns find(PositionOf positionOf, int count);
};

// The food record of one register row whose values `valueAt(position)` gives; an empty nutrient
// value (NULL or blanks) becomes kMissingNutrient.
template <class ValueAt>
FoodRecord foodRecordFromRow(const QString& registerName, const FoodRecordColumns& c,
                             ValueAt valueAt);

// Reads the current row of a food register table into a record.
FoodRecord readFoodRecord(const Table& table);

// The message for a code that no register holds: "Livsmedel med nr " + code + " finns ej.".
QString foodNotFoundMessage(const QString& code);

template <class PositionOf>
FoodRecordColumns FoodRecordColumns::find(PositionOf positionOf, int count)
{
    FoodRecordColumns c;
    c.code = positionOf(QStringLiteral("Kod"));
    c.name = positionOf(QStringLiteral("Livsmedel"));
    c.unit = positionOf(QStringLiteral("Enhet"));
    c.portion = positionOf(QStringLiteral("Portionsstorlek"));
    c.group = positionOf(QStringLiteral("Grupp1"));
    c.price = positionOf(QStringLiteral("kgpris"));
    c.waste = positionOf(QStringLiteral("Avfall _%_"));
    c.extra = positionOf(QStringLiteral("extrastring"));
    c.www = positionOf(QStringLiteral("www"));
    for (int i = 0; i < 4; ++i) {
        c.units[i] = positionOf(QStringLiteral("enhet%1").arg(i + 1));
        c.grams[i] = positionOf(QStringLiteral("port%1").arg(i + 1));
    }
    c.count = count;
    return c;
}

template <class ValueAt>
FoodRecord foodRecordFromRow(const QString& registerName, const FoodRecordColumns& c,
                             ValueAt valueAt)
{
    const auto value = [&valueAt, &c](int position) {
        return position >= 0 && position < c.count ? valueAt(position) : QVariant();
    };
    FoodRecord r;
    r.registerName = registerName;
    r.code = storedValueText(value(c.code));
    r.name = storedValueText(value(c.name));
    r.unit = storedValueText(value(c.unit));
    r.portion = storedValueNumber(value(c.portion));
    r.group = storedValueText(value(c.group));
    r.priceText = storedValueText(value(c.price));
    r.waste = storedValueNumber(value(c.waste));
    r.extraString = storedValueText(value(c.extra));
    r.www = storedValueText(value(c.www));
    for (int i = 0; i < 4; ++i) {
        r.alternativeUnits[i] = storedValueText(value(c.units[i]));
        r.alternativeUnitGrams[i] = storedValueNumber(value(c.grams[i]));
    }
    for (int slot = 0; slot < kNutrientCount; ++slot) {
        const QVariant v = value(kFirstNutrientField - 1 + slot);
        r.nutrients[slot] = isEmptyStoredValue(v) ? kMissingNutrient : storedValueNumber(v);
    }
    return r;
}

} // namespace velmora
