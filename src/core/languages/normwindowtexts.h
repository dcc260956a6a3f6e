#pragma once

namespace velmora {

class WindowTextSets;

// Adds the built-in texts of the norm and settings windows to the language sets.
void addNormWindowTexts(WindowTextSets& sets);

} // namespace velmora
