#pragma once

#include <QString>
#include <array>

namespace velmora {

class FoodRegisters;
class Prompter;

// The standard-weights window's two grids of 12 rows and 2 columns: the left one holds the
// national food opened last, the right one a working copy to which weights are carried. Unit 1 is
// the standard unit (Enhet, Portionsstorlek) and is stored into household unit 1 as well.
class StandardWeights
{
public:
    static constexpr int kRows = 12;
    // One grid: cells[row][column].
    using Grid = std::array<std::array<QString, 2>, kRows>;
    enum class Side { Left, Right };

    StandardWeights();

    // The cells of one grid.
    Grid& grid(Side side) { return side == Side::Left ? mLeft : mRight; }
    const Grid& grid(Side side) const { return side == Side::Left ? mLeft : mRight; }

    // Opens a national food into the left grid (code and name in row 0, the row labels in column
    // 0, the unit names, grams and waste in column 1). A code the national table lacks shows
    // "Hittar inte livsmedlet" and leaves the grids as they were; returns whether it was found.
    bool open(const QString& code, FoodRegisters& registers, Prompter& prompter);

    // "Flytta hela": the whole left grid into the right one.
    void moveWhole();
    // "Kopiera vikter": column 1 of rows 1 to 11 of the left grid into the right one; the right
    // grid keeps its code and name.
    void copyWeights();

    // "Spara": stores the grid's units, grams and waste into the national food whose code stands
    // in cell (0, 0): unit 1 into both the standard unit and household unit 1. Shows the code,
    // three blanks, the name and "  sparad"; "Kan inte spara." when the code is not in the
    // national table; the register's reason, storing nothing, when a grams or waste cell is no
    // number.
    bool save(Side side, FoodRegisters& registers, Prompter& prompter);

private:
    Grid mLeft;
    Grid mRight;
};

} // namespace velmora
