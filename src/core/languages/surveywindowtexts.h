#pragma once

namespace velmora {

class WindowTextSets;

// Adds the built-in texts of the diet registration and compilation windows to the language sets.
void addSurveyWindowTexts(WindowTextSets& sets);

} // namespace velmora
