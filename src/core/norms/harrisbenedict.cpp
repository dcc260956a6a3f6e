/*
 * Turns the Harris-Benedict window's typed texts into a daily energy need and a norm.
 * harrisBenedictDisplay parses the texts and rounds activity factor x basal rate in the chosen
 * unit. harrisBenedictNorm reuses that display, so the norm carries exactly the shown whole
 * number. The side-file pair writes and reads the sex word and the four texts in the same order.
 */
#include "norms/harrisbenedict.h"

#include "base/numbers.h"
#include "calc/totals.h"
#include "norms/bodymassindex.h"
#include "norms/energyneed.h"
#include "norms/settings.h"
#include "norms/sidefilelines.h"
#include "norms/standardrows.h"

#include <cmath>

namespace velmora {

namespace {

QString unitText(EnergyUnit unit)
{
    return unit == EnergyUnit::Kj ? QStringLiteral(" kJ per dag") : QStringLiteral(" kcal per dag");
}

} // namespace

float harrisBenedictBmr(Sex sex, float age, float weightKg, float heightCm)
{
    // Computed in double and narrowed once at the end. Example: a woman of 40 years, 60 kg and 165
    // cm gets 655.1 + 576 + 297 - 188 = 1340.1 kcal.
    const double a = age, w = weightKg, h = heightCm;
    return sex == Sex::Man ? float(66.5 + 13.7 * w + 5.0 * h - 6.8 * a)
                           : float(655.1 + 9.6 * w + 1.8 * h - 4.7 * a);
}

HarrisBenedictDisplay harrisBenedictDisplay(const HarrisBenedictInputs& in, EnergyUnit unit)
{
    const float age = readNumber(in.ageText);
    const float weight = readNumber(in.weightText);
    const float height = readNumber(in.heightText);
    const float factor = readNumber(in.activityFactorText);

    HarrisBenedictDisplay out;
    // The bounds are strict, so an age of exactly 9 or a height of exactly 100 gives no energy.
    // With factor 1.3 the woman above gets 1340.1 x 1.3 = 1742.13, shown as 1742 kcal, or in kJ as
    // 1742.13 x 4.184 rounded to 7289.
    if (age > 9.0f && weight > 9.0f && height > 100.0f && factor > 0.9f) {
        double e = double(factor) * harrisBenedictBmr(in.sex, age, weight, height);
        if (unit == EnergyUnit::Kj)
            e *= kKjPerKcal;
        // Absurd inputs must not overflow the shown number.
        if (std::isfinite(e) && std::fabs(e) < 1e15) {
            out.energy = std::llround(e);
            out.energyText = QString::number(*out.energy);
        }
    }
    // A failed bound or an overflowing result leaves energy empty, so the text falls back here.
    if (!out.energy)
        out.energyText = QStringLiteral("- - -");
    out.bmiText = harrisBenedictBmiText(weight, height);
    return out;
}

int harrisBenedictStandardRow(const HarrisBenedictInputs& inputs)
{
    // An age that is not a whole number is looked up as 0.
    return harrisBenedictRowNumber(inputs.sex, readWholeNumber(inputs.ageText).value_or(0));
}

HarrisBenedictActivation harrisBenedictNorm(const ActiveNorm& previous,
                                            const HarrisBenedictInputs& inputs, EnergyUnit unit,
                                            const std::optional<NormRow>& standardRow,
                                            const IdealShares& shares)
{
    HarrisBenedictActivation out;
    if (!readWholeNumber(inputs.ageText)) {
        out.message = harrisbenedicttext::ageNotWhole();
        return out;
    }
    const HarrisBenedictDisplay display = harrisBenedictDisplay(inputs, unit);
    if (!display.energy) {
        out.message = harrisbenedicttext::notFilledIn();
        return out;
    }
    const double shown = double(*display.energy);
    // Both units come from the rounded shown value: 7289 kJ gives 7289 / 4.184 = 1742.1 kcal, not
    // the unrounded 1742.13.
    const float kcal = unit == EnergyUnit::Kj ? float(shown / kKjPerKcal) : float(shown);
    const float kj = unit == EnergyUnit::Kj ? float(shown) : float(shown * kKjPerKcal);

    // Starting from the previous norm keeps its number and name; only the values, kind and title
    // are replaced below.
    ActiveNorm norm = previous;
    NutrientValues values = previous.values();
    if (standardRow)
        values = standardRow->values;
    values[slot::kEnergyKcal] = kcal;
    values[slot::kEnergyKj] = kj;
    const EnergyGiverGrams grams = gramsForEnergyNeed(kj, shares);
    values[slot::kProtein] = grams.protein;
    values[slot::kFat] = grams.fat;
    values[slot::kCarbohydrate] = grams.carbohydrate;
    norm.setValues(values);
    norm.setKind(normkind::harrisBenedict());
    norm.setTitle(QStringLiteral("Norm: Harris Benedict, ") + sexWord(inputs.sex) +
                  QStringLiteral("  ") + inputs.ageText + QStringLiteral(" år ") +
                  display.energyText + unitText(unit));
    out.norm = norm;
    return out;
}

QStringList harrisBenedictFileLines(const HarrisBenedictInputs& in)
{
    QStringList lines = {sexWord(in.sex), in.ageText, in.weightText, in.heightText,
                         in.activityFactorText};
    lines << sideFileDummyLines();
    return lines;
}

bool readHarrisBenedictFile(const QByteArray& bytes, HarrisBenedictInputs& in)
{
    SideFileLines file(bytes);
    const auto sex = file.next();
    if (!sex)
        return false;
    in.sex = sexFromWord(*sex);
    // Each text is overwritten in turn. A file that ends early leaves the fields already read in
    // place and the later ones unchanged, and the call returns false.
    for (QString* text : {&in.ageText, &in.weightText, &in.heightText, &in.activityFactorText}) {
        const auto line = file.next();
        if (!line)
            return false;
        *text = *line;
    }
    return true;
}

} // namespace velmora
