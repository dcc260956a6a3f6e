#pragma once

namespace velmora {

class WindowTextSets;

// Adds the built-in texts of the time chart, carbohydrate factor and day colour windows to the
// language sets.
void addDiabetesWindowTexts(WindowTextSets& sets);

} // namespace velmora
