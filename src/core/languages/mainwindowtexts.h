#pragma once

namespace velmora {

class WindowTextSets;

// Adds the built-in texts of the main window to the language sets.
void addMainWindowTexts(WindowTextSets& sets);

} // namespace velmora
