#pragma once

#include "norms/activenorm.h"
#include "norms/daynormgrid.h"
#include "norms/person.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmora {

class NutrientCatalogue;
class Table;

// The table of norms per kg body weight and day; it has the layout of the standard norm table.
inline QString perKgNormTableName()
{
    return QStringLiteral("normkroppsvikt");
}

// What the per-kg body weight window keeps, exactly as its ".kropp" side file does: the sex,
// the weight and age texts and the value row of its day-norm grid.
struct PerKgNormInputs
{
    Sex sex = Sex::Woman;
    QString weightText = QStringLiteral("70");
    QString ageText = QStringLiteral("55");
    DayNormTexts dayNorm;

    bool operator==(const PerKgNormInputs&) const = default;
};

// The energy of a per-kg row, both rounded to whole numbers: kJ = 17 x protein + 37 x fat + 17 x
// carbohydrate (grams per kg), kcal = that kJ x 0.239.
struct PerKgEnergy
{
    double kj = 0.0;
    double kcal = 0.0;
};

// The energy of per-kg grams of protein, fat and carbohydrate.
PerKgEnergy perKgEnergy(float protein, float fat, float carbohydrate);

// Rewrites the kJ and kcal fields of every row of the per-kg table from its protein, fat and
// carbohydrate (a field that already holds its value is left alone, so free rows stay empty),
// then returns to the row it stood on. False, with the table's reason in `error`, when a row
// cannot be stored.
bool updatePerKgEnergyFields(Table& table, QString* error = nullptr);

// The standard row for the inputs' sex and age in completed years, by the window's age bands;
// nullopt when the age is empty or not a number.
std::optional<int> perKgStandardRow(const PerKgNormInputs& inputs);

// What the preview shows.
struct PerKgPreview
{
    // Whether the preview was computed (an empty age or weight, or one that is not a number,
    // changes nothing).
    bool computed = false;
    // The message that stopped it, if any.
    QString message;
    // The day norm: slots 0 to 50 from the standard row, and every slot the per-kg row has a
    // value for (above 0.00001) that value times the weight.
    NutrientValues values{};
    DayNormTexts dayNorm;
    // The activation button's caption: "Aktivera norm: " + the per-kg row's name.
    QString activateCaption;
};

// The preview for the inputs, the chosen per-kg row and the standard row (double-click on a
// table row, a key in the weight or age cell, a change of sex). The caller updates the per-kg
// energy fields first.
PerKgPreview perKgPreview(const PerKgNormInputs& inputs, const NormRow& perKgRow,
                          const std::optional<NormRow>& standardRow,
                          const NutrientCatalogue& catalogue);

// The caption of the activation button for a per-kg row.
QString perKgActivateCaption(const QString& perKgRowName);

// What "Aktivera vald norm." makes.
struct PerKgActivation
{
    ActiveNorm norm;
    // The main window's and the window's caption: the norm title.
    QString caption;
    // "Normen " + name + " vald".
    QString message;
};

// "Aktivera vald norm.": the norm values are the day-norm grid's texts; the norm is named after
// the chosen per-kg norm and titled "Norm per kg kroppsvikt: " + name + "   " + kcal +
// " kcal/dag", the name cut so that the title keeps within the 80 characters a calculation
// file keeps; kind "kgkroppsviktnorm". The number stays that of the previous norm.
PerKgActivation perKgNorm(const ActiveNorm& previous, const PerKgNormInputs& inputs,
                          const QString& name);

// The 100 lines of a ".kropp" side file.
QStringList perKgNormFileLines(const PerKgNormInputs& inputs);

// Reads a ".kropp" side file over `inputs`: the sex, weight and age texts and 87 grid texts (66
// when the file is shorter than a full one, like the other day-norm side files of an older
// version). Stops at the end of the file; returns whether every line expected was there.
bool readPerKgNormFile(const QByteArray& bytes, PerKgNormInputs& inputs);

// The texts of the per-kg body weight window.
namespace perkgtext {
inline QString ageNotNumber()
{
    return QStringLiteral("Skriv ålder som ett heltal.");
}
inline QString weightNotNumber()
{
    return QStringLiteral("Skriv vikten som ett heltal.");
}
inline QString activated(const QString& name)
{
    return QStringLiteral("Normen ") + name + QStringLiteral(" vald");
}
inline QString cannotSave()
{
    return QStringLiteral("Kan ej spara egna normuppgifter per kg kroppsvikt");
}
inline QString unlockButton()
{
    return QStringLiteral("Klicka här för att ändra/skapa en norm.");
}
// The note shown while the table is locked.
inline QString lockedNote()
{
    return QStringLiteral(
        "Om uppgift saknas för ett näringsämne används RDI från standardnormerna, NNR.");
}
// The three lines of the note shown once the table is unlocked.
inline QStringList unlockedNote()
{
    return {QStringLiteral("För att skapa en ny norm använder du en av de lediga platserna. Fyll "
                           "i normens namn, prot, fett och kolh, samt de övriga näringsämnen"),
            QStringLiteral("du vill ska  baseras på kroppsvikten. Om ett fält är tomt hämtas RDI "
                           "från standardnormerna, NNR."),
            QStringLiteral("OBS! Du ska inte fylla i kJ och kcal, de beräknas av datorn. När du "
                           "ändrat i en cell klickar du på en annan cell för att ändringen ska "
                           "bli permanent.")};
}
} // namespace perkgtext

} // namespace velmora
