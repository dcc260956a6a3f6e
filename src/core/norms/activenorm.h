#pragma once

#include "calc/mealrow.h"

#include <QString>
#include <QStringList>

namespace velmora {

class NormTable;
class Prompter;
class Settings;

// The kinds of active norm: which window made it, so that its inputs can be saved beside a
// calculation.
namespace normkind {
// Made at start-up.
inline QString standardAtStart()
{
    return QStringLiteral("standardnorm");
}
// Chosen in the norm table window; stored calculations carry both spellings.
inline QString standardChosen()
{
    return QStringLiteral("standarnorm");
}
inline QString personal()
{
    return QStringLiteral("personnorm");
}
inline QString activities()
{
    return QStringLiteral("aktivnorm");
}
inline QString harrisBenedict()
{
    return QStringLiteral("harrisnorm");
}
inline QString ownEnergy()
{
    return QStringLiteral("egennorm");
}
inline QString perKgBodyWeight()
{
    return QStringLiteral("kgkroppsviktnorm");
}
inline QString ketogenic()
{
    return QStringLiteral("ketogennorm");
}
} // namespace normkind

// The extension of the side file that keeps the inputs of the norm's window (".pers", ".akt",
// ".harris", ".enorm", ".kropp", ".ketogen"), or empty for a standard norm.
QString normSideFileExtension(const QString& kind);

// Whether a kind counts as a standard norm: any kind that is not one of the six computed kinds.
bool isStandardNormKind(const QString& kind);

// One row of a norm table: its number, its name and its 72 values.
struct NormRow
{
    int number = 0;
    QString name;
    NutrientValues values{};
};

// The daily reference intake every comparison divides by. Before any norm row is loaded every
// value is 100, so an amount shows as its own percentage.
class ActiveNorm
{
public:
    static constexpr int kNameCapacity = 80;

    ActiveNorm();

    // The number of the norm table row last loaded (0 before any).
    int number() const { return mNumber; }
    // Sets the norm number.
    void setNumber(int number) { mNumber = number; }
    // The norm name, at most 80 characters.
    const QString& name() const { return mName; }
    // Sets the norm name, cut to 80 characters.
    void setName(const QString& name) { mName = name.left(kNameCapacity); }
    // The 72 norm values; 0.001 or less means no reference value.
    const NutrientValues& values() const { return mValues; }
    // Replaces the norm values.
    void setValues(const NutrientValues& values) { mValues = values; }
    // Sets one norm value.
    void setValue(int slot, float value) { mValues[slot] = value; }
    // Which window made the norm.
    const QString& kind() const { return mKind; }
    // Sets the norm kind.
    void setKind(const QString& kind) { mKind = kind; }
    // The title shown in the main window caption and stored with the calculation.
    const QString& title() const { return mTitle; }
    // Sets the norm title.
    void setTitle(const QString& title) { mTitle = title; }

    // Takes number, name (cut to 80) and values from a norm table row.
    void loadRow(const NormRow& row);

private:
    int mNumber = 0;
    QString mName;
    NutrientValues mValues;
    QString mKind;
    QString mTitle;
};

// The number of the norm row made active at start.
constexpr int kStartNormNumber = 18;

// Makes norm row 18 the active norm (the row the table stands on when there is none, the first
// after opening; nothing when the table is empty), titled "Norm: " + name, kind "standardnorm".
void loadStartNorm(ActiveNorm& norm, NormTable& table);

// The messages of the energy check of norm values, in the order they are shown: kJ against
// kcal x 4.21 (more than 200 apart) and kJ against the energy givers (more than 50 apart).
QStringList energyCheckMessages(const ActiveNorm& norm);

// The ideal energy shares derived from norm values (protein, fat, carbohydrate with fibre, and
// the three fatty-acid shares as fixed parts of fat); false when the energy givers add up to 5
// or less, leaving the settings unchanged. Otherwise the settings' ideal shares and cells are set.
bool deriveIdealEnergyShares(const NutrientValues& norm, Settings& settings);

// Makes a chosen norm table row the active norm: energy check, title "Norm: <name>   <kcal>
// kcal/dag", the "Vald " message, the note after a ketogenic norm, kind "standarnorm" and the
// derived ideal energy shares. The caller recalculates.
void chooseStandardNorm(ActiveNorm& norm, const NormRow& row, Settings& settings,
                        Prompter& prompter);

} // namespace velmora
