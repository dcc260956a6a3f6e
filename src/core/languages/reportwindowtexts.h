#pragma once

namespace velmora {

class WindowTextSets;

// Adds the built-in texts of the report, statistics and analysis windows to the language sets.
void addReportWindowTexts(WindowTextSets& sets);

} // namespace velmora
