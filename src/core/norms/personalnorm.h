#pragma once

#include "norms/activenorm.h"
#include "norms/bodymassindex.h"
#include "norms/person.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmora {

struct IdealShares;

// What the personal norm window keeps of a person, exactly as its ".pers" side file does.
// Texts are kept as typed and read with the lenient number reading.
struct PersonalNormInputs
{
    Sex sex = Sex::Woman;
    QString ageText;
    QString weightText;
    QString heightText;
    int work = 0;                                           // RGArbete, 0..3
    int leisure = 0;                                        // RGFritid, 0..3
    QString healthyEnergyPerKgText = QStringLiteral("140"); // kJ per kg, EditBMrFriska
    bool sick = false;                                      // RadioGroupSjuk: Frisk or Sjuk
    int sickLevel = 1;                                      // RGSjuk, 0..3
    QString specialSickLevelText = QStringLiteral("180");   // EditSjuk, kJ per kg

    bool operator==(const PersonalNormInputs&) const = default;
};

// Number of items of the work, leisure and sick level groups.
constexpr int kPersonalGroupItemCount = 4;
// The sick level whose energy per kg is typed (EditSjuk).
constexpr int kSpecialSickLevel = 3;

// The kcal a day the work item adds (-150, 0, +300, +500); 0 for an unknown item.
float workAdjustment(int item);
// The kcal a day the leisure item adds (-150, 0, +200, +300); 0 for an unknown item.
float leisureAdjustment(int item);
// The kJ per kg and day of a sick level: 120, 140, 170 or the special text's number.
float sickLevelEnergyPerKg(int item, const QString& specialText);

// What the window shows after a change of its inputs.
struct PersonalNormEstimate
{
    // The energy need E in kcal a day (0 when it cannot be estimated).
    float energyKcal = 0.0f;
    // Whether the work and leisure groups apply (adults: age above 11).
    bool adultGroupsEnabled = false;
    // The BMI button.
    BmiDisplay bmi;
    // The text of EditKcalBehov: "1708 kcal / 7145 kJ", or "- - - -  kcal /  kJ".
    QString needText;
};

// The energy need of the inputs: for a healthy person the energy per kg times the weight,
// adjusted for BMI, age, work and leisure; for a sick person the sick level times the weight.
// The BMI button always shows the BMI of the weight and height as typed.
PersonalNormEstimate estimatePersonalNorm(const PersonalNormInputs& inputs);

// The text of EditKcalBehov for an energy need in kcal.
QString energyNeedText(float kcal);

// The message for a click on the work or leisure group while the age is below 12, or nullopt
// when the click may recompute.
std::optional<QString> adultGroupClickMessage(const PersonalNormInputs& inputs);

// Whether "OK" may make a norm: age at least 11, weight at least 20 kg, height at least 100 cm.
bool personalNormApproved(const PersonalNormInputs& inputs);

// The standard row "OK" takes for the inputs (age in completed years), or nullopt above 110.
std::optional<int> personalNormStandardRow(const PersonalNormInputs& inputs);

// The personal norm "OK" makes from the previous norm: number, name and slots 0 to 50 (energy up
// to selenium) from the standard row when there is one, kJ, kcal, protein, fat, carbohydrate
// and the three fatty-acid groups from the energy need at the ideal shares; the amino acids and
// extra slots keep their values. Kind "personnorm", titled "Man 25 år, 80 kg.  1742 kcal/dag".
ActiveNorm personalNorm(const ActiveNorm& previous, const PersonalNormInputs& inputs,
                        const std::optional<NormRow>& standardRow, const IdealShares& shares);

// The 20 lines of a ".pers" side file.
QStringList personalNormFileLines(const PersonalNormInputs& inputs);

// Reads a ".pers" side file over `inputs`, line by line in the file's order. The reading stops
// at the end of the file or at an item line that is not a whole number within its group; the
// inputs read before stay set. Returns whether all ten lines were read.
bool readPersonalNormFile(const QByteArray& bytes, PersonalNormInputs& inputs);

// The texts of the personal norm window.
namespace personalnormtext {
inline QString notApproved()
{
    return QStringLiteral("Personuppgifter ej godkända.");
}
inline QString adultGroupsForChildren()
{
    return QStringLiteral("Kan ej användas för barn under 12 år");
}
inline QString cannotSave()
{
    return QStringLiteral("Kan ej spara persondata");
}
} // namespace personalnormtext

} // namespace velmora
