/*
 * Estimates a person's daily energy need from typed age, weight, height, activity and sickness,
 * and builds both the personal norm and the ".pers" side file from the same inputs.
 * estimatePersonalNorm feeds the window's display and is called again by personalNorm, which lays
 * a standard row's slots and the energy givers at the ideal shares over a copy of the previous
 * norm. readPersonalNormFile walks the lines in the order personalNormFileLines writes them.
 */
#include "norms/personalnorm.h"

#include "base/numbers.h"
#include "norms/energyneed.h"
#include "norms/settings.h"
#include "norms/sidefilelines.h"
#include "norms/standardrows.h"

#include <cmath>

namespace velmora {

namespace {

// Indexed by group item 0..3, in kcal a day, added only after the BMI and age factors have been
// applied.
constexpr float kWorkAdjustments[kPersonalGroupItemCount] = {-150.0f, 0.0f, 300.0f, 500.0f};
constexpr float kLeisureAdjustments[kPersonalGroupItemCount] = {-150.0f, 0.0f, 200.0f, 300.0f};
// Sick levels 0..2 in kJ per kg; level 3 takes its figure from the typed special text instead.
constexpr float kSickLevels[kSpecialSickLevel] = {120.0f, 140.0f, 170.0f};

// Slots taken from the standard row: energy up to and including selenium.

bool isGroupItem(int item)
{
    return item >= 0 && item < kPersonalGroupItemCount;
}

// The per-kg figure is in kJ, so dividing by kKjPerKcal yields kcal: 140 kJ/kg at 70 kg is 9800 kJ
// before the division.
float energyFromPerKg(float kjPerKg, float weight)
{
    return float(double(kjPerKg) * double(weight) / kKjPerKcal);
}

} // namespace

float workAdjustment(int item)
{
    return isGroupItem(item) ? kWorkAdjustments[item] : 0.0f;
}

float leisureAdjustment(int item)
{
    return isGroupItem(item) ? kLeisureAdjustments[item] : 0.0f;
}

float sickLevelEnergyPerKg(int item, const QString& specialText)
{
    if (item >= 0 && item < kSpecialSickLevel)
        return kSickLevels[item];
    return item == kSpecialSickLevel ? readNumber(specialText) : 0.0f;
}

QString energyNeedText(float kcal)
{
    // A need of 0.1 kcal or less counts as not estimated, and dashes replace both figures.
    if (kcal <= 0.1f)
        return QStringLiteral("- - - - ") + QStringLiteral(" kcal / ") + QStringLiteral(" kJ");
    return formatFixed(kcal, 0) + QStringLiteral(" kcal / ") + formatFixed(kcal * kKjPerKcal, 0) +
           QStringLiteral(" kJ");
}

PersonalNormEstimate estimatePersonalNorm(const PersonalNormInputs& in)
{
    const float age = readNumber(in.ageText);
    const float weight = readNumber(in.weightText);
    const float height = readNumber(in.heightText);

    PersonalNormEstimate out;
    out.adultGroupsEnabled = age > 11.0f;
    // The button follows the weight and height as typed, also for a sick person and while the
    // height is being typed: a BMI of earlier figures would be a wrong reading.
    out.bmi = bmiDisplay(weight, height);

    float e = 0.0f;
    // A sick person skips the BMI, age, work and leisure steps. Example of a healthy woman aged
    // 25, 60 kg, 165 cm: BMI 600000/27225 ≈ 22.0 lies within 18.5..24 and leaves e unchanged, then
    // the 17.9..30.1 age band multiplies it by 1.1.
    if (in.sick) {
        e = energyFromPerKg(sickLevelEnergyPerKg(in.sickLevel, in.specialSickLevelText), weight);
    } else {
        e = energyFromPerKg(readNumber(in.healthyEnergyPerKgText), weight);
        // A height of 100 cm or less zeroes the estimate, since no BMI is judged.
        if (height > 100.0f) {
            const double bmi = double(weight) * 10000.0 / (double(height) * double(height));
            const bool man = in.sex == Sex::Man;
            if (bmi < (man ? 20.0 : 18.5))
                e = float(e * 1.1);
            else if (bmi > (man ? 25.0 : 24.0))
                e = float(e * 0.9);
        } else {
            e = 0.0f;
        }
        // An age of 11 or less zeroes the estimate as well; the band tests are strict, so exactly
        // 70 keeps the full need.
        if (age > 11.0f) {
            if (age > 17.9f && age < 30.1f)
                e = float(e * 1.1);
            if (age > 70.0f)
                e = float(e * 0.9);
        } else {
            e = 0.0f;
        }
        // Work and leisure apply only to a need above 1 kcal, and leisure only while work's -150
        // has not brought it to 1 or below, so an unestimated need stays 0.
        if (e > 1.0f) {
            e += workAdjustment(in.work);
            if (e > 1.0f)
                e += leisureAdjustment(in.leisure);
        }
    }
    out.energyKcal = e;
    out.needText = energyNeedText(e);
    return out;
}

std::optional<QString> adultGroupClickMessage(const PersonalNormInputs& inputs)
{
    // The threshold is 12 here, while adultGroupsEnabled needs only an age above 11, so at 11.5
    // the groups are enabled but a click still gets the message.
    if (readNumber(inputs.ageText) < 12.0f)
        return personalnormtext::adultGroupsForChildren();
    return std::nullopt;
}

bool personalNormApproved(const PersonalNormInputs& in)
{
    return readNumber(in.ageText) >= 11.0f && readNumber(in.weightText) >= 20.0f &&
           readNumber(in.heightText) >= 100.0f;
}

std::optional<int> personalNormStandardRow(const PersonalNormInputs& inputs)
{
    return personalNormRowNumber(inputs.sex, completedYears(readNumber(inputs.ageText)));
}

ActiveNorm personalNorm(const ActiveNorm& previous, const PersonalNormInputs& inputs,
                        const std::optional<NormRow>& standardRow, const IdealShares& shares)
{
    // The copy keeps the amino acids and extra slots; without a standard row the number and name
    // also stay those of the previous norm.
    ActiveNorm norm = previous;
    NutrientValues values = previous.values();
    if (standardRow) {
        norm.setNumber(standardRow->number);
        norm.setName(standardRow->name);
    }
    copyStandardSlots(standardRow, values);
    // The energy is estimated again from the inputs, so the norm's energy matches the title built
    // below.
    const float kcal = estimatePersonalNorm(inputs).energyKcal;
    setEnergyNeed(values, kcal, shares, EnergyGivers::WithFattyAcids);
    norm.setValues(values);
    norm.setKind(normkind::personal());
    norm.setTitle(personNormTitle(inputs.sex, inputs.ageText, inputs.weightText, kcal));
    return norm;
}

QStringList personalNormFileLines(const PersonalNormInputs& in)
{
    // Ten input lines in the order readPersonalNormFile expects, then the dummy lines, which that
    // reader never reaches.
    QStringList lines = {sexWord(in.sex),
                         in.ageText,
                         in.weightText,
                         in.heightText,
                         QString::number(in.work),
                         QString::number(in.leisure),
                         in.healthyEnergyPerKgText,
                         QString::number(in.sick ? 1 : 0),
                         QString::number(in.sickLevel),
                         in.specialSickLevelText};
    lines << sideFileDummyLines();
    return lines;
}

bool readPersonalNormFile(const QByteArray& bytes, PersonalNormInputs& in)
{
    SideFileLines file(bytes);
    auto text = [&](QString& target) {
        const auto line = file.next();
        if (line)
            target = *line;
        return line.has_value();
    };
    // An index outside its group would select nothing the window can show.
    const auto index = [](const std::optional<QString>& line, int count) -> std::optional<int> {
        // A line that is missing, not a whole number, or outside 0..count-1 counts as unreadable.
        const auto value = line ? readWholeNumber(*line) : std::nullopt;
        if (!value || *value < 0 || *value >= count)
            return std::nullopt;
        return value;
    };
    auto item = [&](int& target, int count) {
        const auto value = index(file.next(), count);
        if (value)
            target = *value;
        return value.has_value();
    };
    const auto sex = file.next();
    if (!sex)
        return false;
    // Any word other than exactly "Man" gives a woman, so the sex line itself never stops the
    // reading.
    in.sex = sexFromWord(*sex);
    // The checks short-circuit: the first missing line stops the reading, and fields assigned
    // before it keep their new values.
    if (!text(in.ageText) || !text(in.weightText) || !text(in.heightText))
        return false;
    if (!item(in.work, kPersonalGroupItemCount) || !item(in.leisure, kPersonalGroupItemCount))
        return false;
    if (!text(in.healthyEnergyPerKgText))
        return false;
    // The special level (line 10) is set before the two indexes (lines 8 and 9), as typing it
    // in the window would: it selects "Special", and a readable saved level then wins.
    const auto sickLine = file.next();
    const auto levelLine = file.next();
    const auto special = file.next();
    if (!special)
        return false;
    in.specialSickLevelText = *special;
    in.sickLevel = kSpecialSickLevel;
    const auto sick = index(sickLine, 2);
    if (!sick)
        return false;
    in.sick = *sick == 1;
    // The level range is the group count of 4, so a saved 3 keeps the special level selected
    // above.
    const auto level = index(levelLine, kPersonalGroupItemCount);
    if (!level)
        return false;
    in.sickLevel = *level;
    return true;
}

} // namespace velmora
