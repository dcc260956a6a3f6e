#pragma once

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

// Reads the current row of a food register table into a record.
FoodRecord readFoodRecord(const Table& table);

// The message for a code that no register holds: "Livsmedel med nr " + code + " finns ej.".
QString foodNotFoundMessage(const QString& code);

} // namespace velmora
