#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

struct FoodRecord;
class NutrientCatalogue;
class NutrientSelection;

// Text standing for a nutrient value that the register leaves empty.
inline QString missingValueText()
{
    return QStringLiteral("-");
}

// The lines that list a food's values per 100 g: the food name, an empty line, then one line per
// selected nutrient field 15..86 (every one when `all`), made of the nutrient label padded with
// blanks and cut to 10 characters and the value with the catalogue's decimals; a missing value
// shows as missingValueText().
QStringList foodValueLines(const FoodRecord& food, const NutrientCatalogue& catalogue,
                           const NutrientSelection& selection, bool all);

// The same values as a table for a terminal: the food name, an empty line, then one line per
// selected nutrient (every one when `all`) with the nutrient's name, its value right-aligned and
// its unit, each column as wide as its longest entry, so no name runs into its value.
QStringList foodValueTable(const FoodRecord& food, const NutrientCatalogue& catalogue,
                           const NutrientSelection& selection, bool all);

} // namespace velmora
