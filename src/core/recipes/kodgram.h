#pragma once

#include "calc/mealrow.h"

#include <QString>
#include <vector>

namespace velmora {

class Calculation;
class FoodRegisters;

// One ingredient of a recipe as its register stores it: code, grams, unit weight and unit. The
// numbers stay texts: a stored item may lack the unit weight and unit, and a free-text row's
// values are read leniently only when it is put into a meal.
struct RecipeItem
{
    QString code;
    QString grams;
    QString unitWeight; // empty when the stored item had no "/"
    QString unit;       // empty when the stored item had no "/"

    bool operator==(const RecipeItem&) const = default;
};

// The item that closes every stored ingredient list.
inline QString closingRecipeItem()
{
    return QStringLiteral("0!0/0@port;");
}

// The stored text of one item: code "!" grams "/" unit weight "@" unit ";". Separators in a
// free-text row's code or unit are stored as commas, so that they cannot split the item.
QString encodeRecipeItem(const RecipeItem& item);

// The item of a meal row: its code as stored, grams and unit weight as the nearest whole
// number, its unit.
RecipeItem recipeItemOfRow(const MealRow& row);

// The ingredient list of a meal: one item per row in use (free-text rows too), rows 0..199 in
// order, followed by the closing item.
QString encodeMealAsRecipe(const Calculation& calculation, int day, int meal);

// The items of a stored ingredient list up to, not including, the first item with code "0" (or
// to the end of the text when it has none). An item without "/" between "!" and ";" is grams
// only; an item without "!" is a code with empty grams.
std::vector<RecipeItem> decodeRecipeItems(const QString& kodgram);

// The ingredient memo of the register windows: per item the grams right-aligned in 7 places
// without decimals, "g    " and the food's name, once for every one of lunova100, dabas, egna
// and lunova2005 that holds the code; a free-text item shows its text.
QStringList recipeIngredientLines(const QString& kodgram, const FoodRegisters& registers);

} // namespace velmora
