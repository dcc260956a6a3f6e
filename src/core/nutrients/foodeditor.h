#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

class FoodRegisters;
class NutrientCatalogue;
class Prompter;

// The single-food editor: one food of any register as 77 rows of label and value (name, unit,
// grams per unit, group, waste, then the 72 nutrients), written back to the register it came
// from.
class FoodEditor
{
public:
    // Number of rows of the editor's grid.
    static constexpr int kRowCount = 77;
    // Row of the first nutrient (field number row + 10).
    static constexpr int kFirstNutrientRow = 5;

    // The labels of the 77 rows: "Livsmedel", "Enhet", "g / Enhet", "Grupp", "Avfall %", then the
    // nutrient label of field number row + 10.
    static QStringList rowLabels(const NutrientCatalogue& catalogue);

    // Looks the code up in the national, manufacturer, own and commercial registers and takes
    // the food from the first that holds it: its values as the grid shows them (nutrients in
    // fixed notation with the catalogue's decimals, an empty one as 0). When no register holds
    // it, shows "Livsmedel med nr " + code + " finns ej." and returns false; the editor then
    // holds no food.
    bool open(const QString& code, FoodRegisters& registers, const NutrientCatalogue& catalogue,
              Prompter& prompter);

    // "Verkställ": stores the 77 values into the food's row of its register (name, unit, grams,
    // group and waste as typed, every nutrient read leniently, an unreadable one as 0) and shows
    // "Klart". A grams or waste text that is no number is refused with the register's reason and
    // nothing is stored. Without a food (the last opening found none) nothing is stored and
    // "Klart" is still shown. Returns whether the row was stored.
    bool apply(const QStringList& values, FoodRegisters& registers, Prompter& prompter);

    // The code of the food, as given to the last open().
    const QString& code() const { return mCode; }
    // The register the food was found in, empty when none held it.
    const QString& registerName() const { return mRegister; }
    // The food's name, for the window title.
    const QString& foodName() const { return mName; }
    // The 77 values read by the last successful open().
    const QStringList& values() const { return mValues; }

private:
    QString mCode;
    QString mRegister;
    QString mName;
    QStringList mValues;
};

// The message after "Verkställ".
inline QString foodEditorDoneText()
{
    return QStringLiteral("Klart");
}

} // namespace velmora
