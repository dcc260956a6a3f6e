#pragma once

namespace velmora {

class WindowTextSets;

// Adds the built-in texts of the advice text editor, the calculation info window, the sources,
// help and language windows to the language sets.
void addInfoWindowTexts(WindowTextSets& sets);

} // namespace velmora
