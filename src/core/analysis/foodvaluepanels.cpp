/*
 * Fills the two comparison panels of the food values window. showFood looks the code up and builds
 * a value table and an energy pie from the food's nutrients. It then places the new panel
 * according to the lock option. A miss returns the not-found message and leaves both panels
 * untouched; success returns an empty string.
 */
#include "analysis/foodvaluepanels.h"

#include "analysis/analysischarts.h"
#include "languages/sharedtexts.h"
#include "nutrients/foodregisters.h"
#include "nutrients/foodvalues.h"

namespace velmora {

QString FoodValuePanels::showFood(const QString& code, const FoodRegisters& registers,
                                  const NutrientCatalogue& catalogue,
                                  const NutrientSelection& selection,
                                  const FoodValueOptions& options, float alcoholFactor,
                                  const SharedTexts& texts)
{
    const std::optional<FoodRecord> food = registers.findFood(code);
    if (!food)
        return foodNotFoundMessage(code);
    // The stored nutrients are converted to float one by one into a zero-initialised array of
    // kNutrientCount entries, the form the energy pie takes.
    NutrientValues per100g{};
    for (int s = 0; s < kNutrientCount; ++s)
        per100g[std::size_t(s)] = float(food->nutrients[std::size_t(s)]);
    // The values stand in a column of their own: a label cut to ten characters ran into its
    // value ("Energi kca253").
    FoodValuePanel shown{foodValueTable(*food, catalogue, selection, options.allNutrients),
                         foodEnergyPie(QString(), per100g, alcoholFactor, texts)};
    // When locked, the new food replaces only the right panel. Otherwise the left panel moves
    // right, discarding the old right panel, and the new food takes the left. Moving mLeft before
    // assigning shown is what keeps the previous food.
    if (options.lockLeft) {
        mRight = std::move(shown);
    } else {
        mRight = std::move(mLeft);
        mLeft = std::move(shown);
    }
    return {};
}

} // namespace velmora
