#pragma once

namespace velmora {

class WindowTextSets;

// Adds the built-in texts of the cookbook to the language sets.
void addRecipeWindowTexts(WindowTextSets& sets);

} // namespace velmora
