#pragma once

namespace velmora {

class WindowTextSets;

// Adds the built-in texts of the nutrient selection, food register and food value windows to the
// language sets.
void addNutrientWindowTexts(WindowTextSets& sets);

} // namespace velmora
