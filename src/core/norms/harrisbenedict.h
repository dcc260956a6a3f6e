#pragma once

#include "norms/activenorm.h"
#include "norms/person.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmora {

struct IdealShares;

// What the Harris-Benedict window keeps, exactly as its ".harris" side file does: the sex and
// the four texts of its grid as typed. The unit is the window's own choice and is not saved.
struct HarrisBenedictInputs
{
    Sex sex = Sex::Woman;
    QString ageText;
    QString weightText;
    QString heightText;
    QString activityFactorText;

    bool operator==(const HarrisBenedictInputs&) const = default;
};

// The Harris-Benedict basal metabolic rate in kcal a day: 66.5 + 13.7 W + 5.0 H - 6.8 A for a
// man, 655.1 + 9.6 W + 1.8 H - 4.7 A for a woman.
float harrisBenedictBmr(Sex sex, float age, float weightKg, float heightCm);

// What the window shows for its inputs.
struct HarrisBenedictDisplay
{
    // The energy need in the unit, rounded to whole kcal or kJ; nullopt when an input is
    // missing or implausible (age 9 or less, weight 9 kg or less, height 100 cm or less,
    // activity factor 0.9 or less).
    std::optional<long long> energy;
    // Edit2: the energy need, or "- - -".
    QString energyText;
    // EditBMI: "BMI 22.0", or "- - -".
    QString bmiText;
};

// The display after every key in the grid and every radio change.
HarrisBenedictDisplay harrisBenedictDisplay(const HarrisBenedictInputs& inputs, EnergyUnit unit);

// The standard row "OK" takes for the inputs (whole-number age; outside 10..110 the nearest
// age group).
int harrisBenedictStandardRow(const HarrisBenedictInputs& inputs);

// What "OK" makes: the norm, or the message that stops it.
struct HarrisBenedictActivation
{
    std::optional<ActiveNorm> norm;
    QString message;
};

// "OK": the age must be a whole number and an energy need must be shown. Then all 72 slots come
// from the standard row when there is one (number and name stay those of the previous norm),
// kcal and kJ from the shown energy, protein, fat and carbohydrate from it at the ideal shares;
// the fatty acids keep the row's values. Kind "harrisnorm", titled "Norm: Harris Benedict, Kvinna
// " + " 40 år 1742 kcal per dag".
HarrisBenedictActivation harrisBenedictNorm(const ActiveNorm& previous,
                                            const HarrisBenedictInputs& inputs, EnergyUnit unit,
                                            const std::optional<NormRow>& standardRow,
                                            const IdealShares& shares);

// The 15 lines of a ".harris" side file.
QStringList harrisBenedictFileLines(const HarrisBenedictInputs& inputs);

// Reads a ".harris" side file over `inputs`, stopping at its end; returns whether all five
// lines were there.
bool readHarrisBenedictFile(const QByteArray& bytes, HarrisBenedictInputs& inputs);

// The texts of the Harris-Benedict window.
namespace harrisbenedicttext {
inline QString ageNotWhole()
{
    return QStringLiteral("Skriv ålder som ett heltal.");
}
inline QString notFilledIn()
{
    return QStringLiteral("Uppgifterna ej korrekt ifyllda.");
}
inline QString cannotSave()
{
    return QStringLiteral("Kan ej spara uppgifterna för Harris Benedicts formel");
}
} // namespace harrisbenedicttext

} // namespace velmora
