#pragma once

#include <QStringList>

namespace velmora {

class WindowTextSets;

// Adds the built-in texts of the report, statistics and analysis windows to the language sets.
void addReportWindowTexts(WindowTextSets& sets);

// The names of the food groups on the food group chart in a language (1 to 4): the raw-material
// groups 1 to 9 of the national food codes, then the group of all other foods ("okänt").
QStringList foodGroupNames(int languageNumber);

} // namespace velmora
