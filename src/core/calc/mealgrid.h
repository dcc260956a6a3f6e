#pragma once

#include "calc/mealrow.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace velmora {

class Calculation;

// Columns of the meal grid StringGridMaltid.
enum MealGridColumn : int {
    kNameColumn = 0,
    kAmountColumn = 1,
    kUnitColumn = 2,
    kGramsColumn = 3,
    kTimeColumn = 4,
};
constexpr int kMealGridColumnCount = 5;

// One grid row: the texts of its five cells and the number of the colour its text is drawn in.
struct MealGridRow
{
    std::array<QString, kMealGridColumnCount> cells;
    int colour = 0; // a number of mealGridColour()
    bool inUse = false;
};

// What the meal grid shows for the current day and meal: rows 0..199, row 0 being the header
// row (whose texts are the language's header texts, not part of this).
struct MealGridContent
{
    std::vector<MealGridRow> rows;
};

// The grid content of the current day and meal: a row in use shows its name, amount, unit,
// grams and time; an empty row shows nothing. In the chart scope "Måltid" (`mealScope`) row r
// is drawn in colour ((r - 1) mod 9) + 1; otherwise every cell is black.
MealGridContent mealGridContent(const Calculation& calculation, bool mealScope);

// The text of one cell of a row in use (columns 0..4); empty for an empty row.
QString mealGridCellText(const MealRow& row, int column);

// The amount cell: grams / unit weight with one decimal, or "-" when the unit weight or the
// amount is 0.01 or less.
QString amountCellText(const MealRow& row);

// The colour number of a grid row: 0 for the header, ((r - 1) mod 9) + 1 in the meal scope,
// otherwise 0 (black).
int mealGridRowColour(int row, bool mealScope);

// The row colour table, numbers 0..9: black, blue, red, green, fuchsia, purple, lime, grey,
// aqua, black; as 0xRRGGBB.
std::uint32_t mealGridColour(int number);

} // namespace velmora
