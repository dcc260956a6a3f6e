#pragma once

#include "calc/mealrow.h"
#include "norms/person.h"

#include <QString>

namespace velmora {

struct IdealShares;

// kJ per kcal.
constexpr double kKjPerKcal = 4.184;

// Which norm slots an energy need fills besides kJ and kcal.
enum class EnergyGivers {
    // Protein, fat and carbohydrate; the fatty acids keep their values.
    Macronutrients,
    // Also the saturated, mono- and poly-unsaturated fatty acids.
    WithFattyAcids,
};

// Sets kcal (slot 1) to `kcal`, kJ (slot 0) to kcal x 4.184, and the energy givers to the grams
// that supply that energy at the given shares (percent of the energy at 17, 37 and 17 kJ per
// gram of protein, fat and carbohydrate, 37 for the fatty acids).
void setEnergyNeed(NutrientValues& values, float kcal, const IdealShares& shares,
                   EnergyGivers givers);

// The title of a norm made from a person's energy need: "Man " or "Kvinna ", the age text,
// " år, ", the weight text, " kg.  ", the kcal as a whole number and " kcal/dag".
QString personNormTitle(Sex sex, const QString& ageText, const QString& weightText, float kcal);

} // namespace velmora
