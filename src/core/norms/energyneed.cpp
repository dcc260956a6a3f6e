/*
 * Writes an energy need into norm values and builds the title of a personal norm.
 */
#include "norms/energyneed.h"

#include "base/numbers.h"
#include "calc/totals.h"
#include "norms/settings.h"

namespace velmora {

void setEnergyNeed(NutrientValues& values, float kcal, const IdealShares& shares,
                   EnergyGivers givers)
{
    const float kj = float(double(kcal) * kKjPerKcal);
    values[slot::kEnergyKcal] = kcal;
    values[slot::kEnergyKj] = kj;
    // The energy givers are split from the kJ figure at the ideal shares. The fatty acids are
    // written only for WithFattyAcids; otherwise those slots keep what they held.
    const EnergyGiverGrams grams = gramsForEnergyNeed(kj, shares);
    values[slot::kProtein] = grams.protein;
    values[slot::kFat] = grams.fat;
    values[slot::kCarbohydrate] = grams.carbohydrate;
    if (givers == EnergyGivers::WithFattyAcids) {
        values[slot::kSaturated] = grams.saturated;
        values[slot::kMonoUnsaturated] = grams.monoUnsaturated;
        values[slot::kPolyUnsaturated] = grams.polyUnsaturated;
    }
}

QString personNormTitle(Sex sex, const QString& ageText, const QString& weightText, float kcal)
{
    // Example: a woman with "30", "60" and 2000.4 kcal gets the sex word followed by " 30 år, 60
    // kg.  2000 kcal/dag".
    return sexWord(sex) + QStringLiteral(" ") + ageText + QStringLiteral(" år, ") + weightText +
           QStringLiteral(" kg.  ") + formatFixed(kcal, 0) + QStringLiteral(" kcal/dag");
}

} // namespace velmora
