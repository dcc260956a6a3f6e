#pragma once

#include "norms/activenorm.h"
#include "norms/daynormgrid.h"
#include "norms/person.h"
#include "norms/settings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace velmora {

class NutrientCatalogue;
class NormTable;

// What the own energy intake window keeps, exactly as its ".enorm" side file does: the sex,
// the five texts of its input grid (kcal a day, age, energy % of protein, fat and
// carbohydrate) and the value row of its day-norm grid.
struct OwnEnergyNormInputs
{
    Sex sex = Sex::Woman;
    QString kcalText = QStringLiteral("2180");
    QString ageText = QStringLiteral("50");
    QString proteinPercentText = QStringLiteral("15");
    QString fatPercentText = QStringLiteral("30");
    QString carbohydratePercentText = QStringLiteral("55");
    DayNormTexts dayNorm;

    bool operator==(const OwnEnergyNormInputs&) const = default;
};

// The standard row of the preview: nullopt when the age is not a whole number (the preview
// stops), else the row by the window's age bands.
std::optional<int> ownEnergyStandardRow(const OwnEnergyNormInputs& inputs);

// What the preview shows.
struct OwnEnergyPreview
{
    // Whether the preview was computed; when the age is not a whole number nothing changes.
    bool computed = false;
    // The messages to show, in order.
    QStringList messages;
    // EditSumma: the three percentages' sum as a whole number and "%".
    QString sumText;
    // The preview's 72 values: slots 0 to 50 from the standard row, kcal, kJ, protein, fat and
    // carbohydrate from the typed energy and percentages; slots 51 to 71 stay 0.
    NutrientValues values{};
    // The values as the day-norm grid shows them.
    DayNormTexts dayNorm;
};

// The preview for the inputs and their standard row (on creation, every key in the input grid
// and a change of sex).
OwnEnergyPreview ownEnergyPreview(const OwnEnergyNormInputs& inputs,
                                  const std::optional<NormRow>& standardRow,
                                  const NutrientCatalogue& catalogue);

// What "OK" makes.
struct OwnEnergyActivation
{
    ActiveNorm norm;
    // The ideal shares it writes: protein, fat and carbohydrate as typed, the fatty acids as
    // fixed parts of the fat (0.4167, 0.25, 0.3333), with the cells that show them.
    IdealShares shares;
    std::array<QString, kIdealShareCount> shareCells;
};

// "OK": the norm values are the day-norm grid's texts (so values typed over the preview count),
// titled "Norm: " + "Kvinna " + " " + age + " år " + kcal text + " kcal/dag" with the sex of the
// last preview; kind "egennorm". Number and name stay those of the previous norm.
OwnEnergyActivation ownEnergyNorm(const ActiveNorm& previous, const OwnEnergyNormInputs& inputs,
                                  Sex previewSex);

// "Spara denna norm": appends a row to the norm table after its last row (by number) with the
// given name (cut to the field's 100 characters) and the 72 values. Returns the new row's
// number, or nullopt with the reason in `error`.
std::optional<int> appendStandardNorm(NormTable& table, const QString& name,
                                      const NutrientValues& values, QString* error = nullptr);

// The 103 lines of a ".enorm" side file.
QStringList ownEnergyNormFileLines(const OwnEnergyNormInputs& inputs);

// Reads a ".enorm" side file over `inputs`: the sex, the five texts and 87 grid texts, or 66
// when the file has fewer than 103 lines. Stops at the end of the file; returns whether every
// line expected was there.
bool readOwnEnergyNormFile(const QByteArray& bytes, OwnEnergyNormInputs& inputs);

// The texts of the own energy intake window.
namespace ownenergytext {
inline QString ageNotWhole()
{
    return QStringLiteral("Skriv ålder som ett heltal.");
}
inline QString vitaminsFromTwoYears()
{
    return QStringLiteral("Vitamin och mineralberäkning stämmer endast för åldrar 2 år och uppåt");
}
inline QString newNormCaption()
{
    return QStringLiteral("Vad ska den nya normen heta?");
}
inline QString newNormLabel()
{
    return QStringLiteral("Skriv namnet på den nya normen: ");
}
inline QString newNormAdded(const QString& name)
{
    return QStringLiteral("\"") + name +
           QStringLiteral("\"  är upplagd. Gå in under Normer/Standardnormer där finns den i "
                          "slutet.");
}
inline QString cannotAddNewNorm(const QString& reason)
{
    return QStringLiteral("Kan ej spara den nya normen. ") + reason;
}
inline QString cannotSave()
{
    return QStringLiteral("Kan ej spara egna normuppgifter");
}
} // namespace ownenergytext

} // namespace velmora
