/*
 * Tests the Calculation grid of days, meals and rows, numbered 1 to kLastRow (199) within each
 * meal. It covers resetting for a new calculation, the default meal shares and names, the first
 * empty row, and inserting, deleting and undoing rows. It also covers clamping of out-of-range
 * indexes, cutting texts to their stored lengths, and reading clock texts into quarter-hour slots.
 * A row counts as empty when its code is the empty-row marker.
 */
#include "calc/calculation.h"
#include "calc/timeslot.h"
#include "calcfixture.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::fillMeal;
using velmora::test::foodRow;

namespace {

QString codeAt(const Calculation& calc, int day, int meal, int row)
{
    return calc.row(day, meal, row).code;
}

} // namespace

// resetForNew empties code, grams, unit weight, name, unit, time text, price and nutrients of
// every row, row 0 included. It keeps alternative units, waste, extra text and time slot. It also
// clears the modified flag, moves to day 0, meal 0, and names the first meal from its argument.
TEST(Calculation, NewClearsEveryRowButKeepsUnitsWasteExtraAndTimeSlot)
{
    Calculation calc;
    MealRow row = foodRow("1_100", 150, {{0, 500}});
    row.alternativeUnits[0] = {"dl", 60};
    row.waste = 12;
    row.extra = "skalad";
    row.timeText = "7.30";
    row.timeSlot = 30;
    row.pricePerKg = 40;
    calc.setRow(20, 8, 199, row);
    calc.setRow(0, 0, 1, row);
    // Rows moved by insert, delete and undo are cleared too.
    calc.setRow(2, 4, 5, row);
    calc.insertRow(2, 4, 5);
    calc.deleteRow(2, 4, 1);
    calc.undo();
    calc.setCurrentDay(5);
    calc.setCurrentMeal(3);
    calc.setModified(true);

    calc.resetForNew("Frukost");

    for (int d = 0; d < kDayCount; ++d)
        for (int m = 0; m < kMealCount; ++m)
            for (int r = 0; r <= kLastRow; ++r) {
                const MealRow& cleared = calc.row(d, m, r);
                ASSERT_EQ(cleared.code, "0");
                ASSERT_EQ(cleared.grams, 0.0f);
                ASSERT_EQ(cleared.unitWeight, 0.0f);
            }
    const MealRow& kept = calc.row(20, 8, 199);
    EXPECT_TRUE(kept.name.isEmpty());
    EXPECT_TRUE(kept.unit.isEmpty());
    EXPECT_TRUE(kept.timeText.isEmpty());
    EXPECT_EQ(kept.pricePerKg, 0.0f);
    EXPECT_EQ(kept.nutrients[0], 0.0f);
    EXPECT_EQ(kept.alternativeUnits[0].name, "dl");
    EXPECT_EQ(kept.alternativeUnits[0].weight, 60.0f);
    EXPECT_EQ(kept.waste, 12.0f);
    EXPECT_EQ(kept.extra, "skalad");
    EXPECT_EQ(kept.timeSlot, 30);
    EXPECT_FALSE(calc.isModified());
    EXPECT_EQ(calc.currentDay(), 0);
    EXPECT_EQ(calc.currentMeal(), 0);
    EXPECT_EQ(calc.currentMealName(), "Frukost");
    EXPECT_EQ(calc.rowLimit(20, 8), 0);
}

// A new calculation splits the day over four meals with shares 0.25, 0.30, 0.30 and 0.15, summing
// to 1, and the other five at 0. Every day is included.
TEST(Calculation, StartsWithTheDefaultStateAndNames)
{
    Calculation calc;
    EXPECT_EQ(calc.mealDistribution(),
              (std::array<float, 9>{0.25f, 0.30f, 0.30f, 0.15f, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(calc.isDaySplit());
    EXPECT_EQ(calc.currentRow(), 0);
    EXPECT_EQ(calc.mealNames()[0], "Frukost");
    EXPECT_EQ(calc.mealNames()[3], "Mellanmål1");
    EXPECT_EQ(calc.mealNames()[8], "Mellanmål6");
    EXPECT_EQ(calc.dayNames()[0], "Dag 1");
    EXPECT_EQ(calc.dayNames()[20], "Dag 21");
    for (int d = 0; d < kDayCount; ++d)
        EXPECT_TRUE(calc.isDayIncluded(d));
}

// firstEmptyRow finds the lowest empty row, so clearing row 2 of a three-row meal gives 2 rather
// than 4. A meal with all rows 1..199 used reports 199.
TEST(Calculation, FirstEmptyRow)
{
    Calculation calc;
    EXPECT_EQ(calc.firstEmptyRow(0, 0), 1);
    for (int r = 1; r <= 3; ++r)
        calc.setRow(0, 0, r, foodRow(QStringLiteral("a%1").arg(r), 100));
    EXPECT_EQ(calc.firstEmptyRow(0, 0), 4);
    calc.editRow(0, 0, 2).code = emptyRowCode();
    EXPECT_EQ(calc.firstEmptyRow(0, 0), 2);
    fillMeal(calc, 1, 1);
    EXPECT_EQ(calc.firstEmptyRow(1, 1), 199);
    EXPECT_EQ(calc.firstEmptyRow(1, 2), 1);
}

// insertRow shifts rows from the given one down by one and leaves a copy at the insertion point;
// the old row 199 is lost. With f1..f199, inserting at 1 leaves f1 in rows 1 and 2 and f198 in row
// 199.
TEST(Calculation, InsertMovesRowsDownAndDropsRow199)
{
    Calculation calc;
    fillMeal(calc, 2, 4);
    calc.insertRow(2, 4, 1);
    EXPECT_EQ(codeAt(calc, 2, 4, 1), "f1"); // left for the caller to overwrite
    EXPECT_EQ(codeAt(calc, 2, 4, 2), "f1");
    EXPECT_EQ(codeAt(calc, 2, 4, 199), "f198");
    EXPECT_EQ(calc.row(2, 4, 2).name, "Livsmedel f1");

    Calculation partly;
    partly.setRow(0, 0, 1, foodRow("a", 10));
    partly.setRow(0, 0, 2, foodRow("b", 20));
    // With rows a and b, inserting at 2 copies b into 2 and moves it to 3, so the first empty row
    // is 4.
    partly.insertRow(0, 0, 2);
    EXPECT_EQ(codeAt(partly, 0, 0, 3), "b");
    EXPECT_EQ(partly.firstEmptyRow(0, 0), 4);

    fillMeal(calc, 3, 0);
    // Inserting at the last row has nothing below to shift, so rows 198 and 199 keep f198 and
    // f199.
    calc.insertRow(3, 0, 199);
    EXPECT_EQ(codeAt(calc, 3, 0, 199), "f199");
    EXPECT_EQ(codeAt(calc, 3, 0, 198), "f198");
}

// deleteRow shifts the rows below up by one: deleting 5 brings f6 into 5 and f199 into 198, and
// row 199 becomes empty. It marks the calculation modified and takes an undo copy first, so undo
// brings back the whole meal.
TEST(Calculation, DeleteMovesRowsUpEmptiesRow199AndKeepsAnUndoCopy)
{
    Calculation calc;
    fillMeal(calc, 0, 2);
    calc.deleteRow(0, 2, 5);
    for (int r = 1; r <= 198; ++r)
        ASSERT_TRUE(calc.isRowInUse(0, 2, r)) << r;
    EXPECT_FALSE(calc.isRowInUse(0, 2, 199));
    EXPECT_EQ(codeAt(calc, 0, 2, 4), "f4");
    EXPECT_EQ(codeAt(calc, 0, 2, 5), "f6");
    EXPECT_EQ(codeAt(calc, 0, 2, 198), "f199");
    EXPECT_TRUE(calc.isModified());

    calc.undo();
    EXPECT_EQ(codeAt(calc, 0, 2, 5), "f5");
    EXPECT_TRUE(calc.isRowInUse(0, 2, 199));
}

// Undo swaps the current state with the undo copy, so a second undo returns to the state before
// the first: "new" and "added" come back, with 3 as the first empty row.
TEST(Calculation, UndoTwiceReturnsToTheStateBeforeTheFirstUndo)
{
    Calculation calc;
    calc.setRow(0, 0, 1, foodRow("old", 100));
    calc.takeUndoCopy();
    calc.setRow(0, 0, 1, foodRow("new", 50));
    calc.setRow(0, 0, 2, foodRow("added", 10));

    calc.undo();
    EXPECT_EQ(codeAt(calc, 0, 0, 1), "old");
    EXPECT_FALSE(calc.isRowInUse(0, 0, 2));
    EXPECT_EQ(calc.firstEmptyRow(0, 0), 2);
    calc.undo();
    EXPECT_EQ(codeAt(calc, 0, 0, 1), "new");
    EXPECT_EQ(codeAt(calc, 0, 0, 2), "added");
    EXPECT_EQ(calc.firstEmptyRow(0, 0), 3);
}

// Setters clamp out-of-range values: day 21 to 20, meal -1 to 0, row 500 to 199 and column 7 to 4.
// deleteRow on row 200 and insertRow on row 0 do nothing and leave the calculation unmodified.
TEST(Calculation, IndexesOutsideTheTableStayInside)
{
    Calculation calc;
    calc.setCurrentDay(21);
    calc.setCurrentMeal(-1);
    calc.setCurrentRow(500);
    calc.setCurrentColumn(7);
    EXPECT_EQ(calc.currentDay(), 20);
    EXPECT_EQ(calc.currentMeal(), 0);
    EXPECT_EQ(calc.currentRow(), 199);
    EXPECT_EQ(calc.currentColumn(), 4);
    calc.deleteRow(0, 0, 200); // no effect, no undo copy
    calc.insertRow(0, 0, 0);
    EXPECT_FALSE(calc.isModified());
}

// setRow cuts the code to 81 characters, the name to 80, unit and alternative unit names to 16 and
// the extra text to 20, and "12.30.45" becomes "12.30".
TEST(Calculation, SetRowCutsTextsToTheirCapacities)
{
    Calculation calc;
    MealRow row = foodRow(QString(100, 'k'), 10);
    row.name = QString(90, 'n');
    row.unit = QString(20, 'u');
    row.alternativeUnits[3].name = QString(20, 'a');
    row.extra = QString(30, 'e');
    row.timeText = "12.30.45";
    calc.setRow(0, 0, 1, row);
    const MealRow& stored = calc.row(0, 0, 1);
    EXPECT_EQ(stored.code.size(), 81);
    EXPECT_EQ(stored.name.size(), 80);
    EXPECT_EQ(stored.unit.size(), 16);
    EXPECT_EQ(stored.alternativeUnits[3].name.size(), 16);
    EXPECT_EQ(stored.extra.size(), 20);
    EXPECT_EQ(stored.timeText, "12.30");
}

// readTimeSlot gives hours × 4 plus whole quarters of the minutes, so "7.45" gives 28 + 3 = 31 and
// "7.14" stays at 28. Point, colon and comma all separate hours from minutes. Minutes of 60 or
// more keep only the hour ("7.75" gives 28), and hours of 24 or more give 0. Empty text,
// non-times, negative numbers and a second separator give 96, the slot foodRow uses by default.
TEST(TimeSlot, ReadsClockTimes)
{
    const std::pair<const char*, int> cases[] = {
        {"7.30", 30},
        {"7:30", 30},
        {"7,30", 30},
        {"7.45", 31},
        {"7", 28},
        {"23.50", 95},
        {"25", 0},
        {"7.75", 28},
        {"lunch", 96},
        {"12:15", 49},
        {"12.1", 48},
        {"0.45", 3},
        {"12.45", 51},
        {"24", 0},
        {"", 96},
        {"  8.15", 33},
        {"7.14", 28},
        {"7.15", 29},
        {"7.29", 29},
        {"7.59", 31},
        {"7.60", 28},
        {"23.59", 95},
        {"0", 0},
        {"7,3:0", 96},
        {"1e3", 0},
        // A negative number is no clock time.
        {"-7.30", 96},
        {"-0.1", 96},
    };
    for (const auto& [text, slot] : cases)
        EXPECT_EQ(readTimeSlot(QString::fromUtf8(text)), slot) << text;
}
