/*
 * Checks the survey registration grid: the header titles drawn from a nutrient selection, foods
 * received into the first free row, amounts recomputed from typed grams, rows deleted and
 * inserted, typed text cleaned of separators, and the weights list of a row. The catalogue,
 * selection, fields and the food() helper come from SurveyFixture, and each test works on its own
 * registration.
 */
#include "surveyfixture.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Google Test builds a new fixture object for every TEST_F, so each test starts from an empty
// registration.
class SurveyRegistrationTest : public ::testing::Test, protected test::SurveyFixture
{
protected:
    SurveyRegistration reg;
};

TEST_F(SurveyRegistrationTest, TitlesFollowTheSelection)
{
    reg.setTitles(catalogue, selection);
    // Columns 1 to 7 carry fixed titles whatever the selection holds.
    const QStringList fixed{"ID", "Dagnr", "Dag Id", "Måltid", "Gram", "Livsmedel", "Livskod"};
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(reg.cell(0, c), fixed[c - 1]);
    // The three selected nutrients title columns 8 to 10, and the same titles reappear 60 columns
    // later (68 to 70) for the per-100-g block; column 11 stays empty.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(reg.cell(0, 7 + k).isEmpty());
        EXPECT_EQ(reg.cell(0, 7 + k), reg.cell(0, 67 + k));
    }
    EXPECT_TRUE(reg.cell(0, 11).isEmpty());
    // Unit columns come in Enhet/gram pairs from column 130; the pair at 138, four pairs on,
    // carries the suffix 4.
    EXPECT_EQ(reg.cell(0, 130), "Enhet");
    EXPECT_EQ(reg.cell(0, 131), "gram");
    EXPECT_EQ(reg.cell(0, 138), "Enhet4");
    EXPECT_EQ(reg.cell(0, 139), "gram4");
}

TEST_F(SurveyRegistrationTest, ChosenFoodsFillTheFirstFreeRowAndCopyTheKeysFromRow2On)
{
    // The first food lands in row 1, asks for the copy hint and marks the registration modified.
    const ReceivedFood first = reg.receiveFood(food("1_10", "Fil"), fields);
    EXPECT_EQ(first.row, 1);
    EXPECT_TRUE(first.showCopyHint);
    EXPECT_TRUE(reg.isModified());
    EXPECT_EQ(reg.cell(1, kSurveyGramsColumn), "100");
    EXPECT_EQ(reg.cell(1, kSurveyFoodColumn), "Fil");
    EXPECT_EQ(reg.cell(1, kSurveyCodeColumn), "1_10");
    // Amount and per-100-g columns both hold the register's values; a missing value stays empty.
    EXPECT_EQ(reg.cell(1, 8), "1000");
    EXPECT_EQ(reg.cell(1, 9), "8.5");
    EXPECT_EQ(reg.cell(1, 10), "");
    EXPECT_EQ(reg.cell(1, 68), "1000");
    EXPECT_EQ(reg.cell(1, 69), "8.5");
    // The food's alternative units fill columns 130 onward as name/grams pairs: port 120, dl 60,
    // then empty.
    EXPECT_EQ(reg.cell(1, 130), "port");
    EXPECT_EQ(reg.cell(1, 131), "120");
    EXPECT_EQ(reg.cell(1, 132), "dl");
    EXPECT_EQ(reg.cell(1, 133), "60");
    EXPECT_EQ(reg.cell(1, 134), "");

    // Filling the four key columns of row 1 lets the next food copy them, and the hint is not
    // shown again.
    for (int c = 1; c <= 4; ++c)
        reg.setCell(1, c, QStringList{"A", "1", "mån", "Frukost"}[c - 1]);
    const ReceivedFood second = reg.receiveFood(food("1_20", "Bröd"), fields);
    EXPECT_EQ(second.row, 2);
    EXPECT_FALSE(second.showCopyHint);
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(reg.cell(2, c), reg.cell(1, c)) << c;

    // A row emptied in the middle is the next one filled.
    reg.setCell(1, kSurveyFoodColumn, QString());
    EXPECT_EQ(reg.firstFreeRow(), 1);
}

TEST_F(SurveyRegistrationTest, AFullRegistrationTakesNoMoreFoods)
{
    // Every row up to kSurveyLastRow holds a food, so receiveFood reports row 0 and writes
    // nothing.
    for (int r = 1; r <= kSurveyLastRow; ++r)
        reg.setCell(r, kSurveyFoodColumn, QStringLiteral("x"));
    EXPECT_EQ(reg.receiveFood(food("1", "Ny"), fields).row, 0);
    EXPECT_EQ(reg.cell(kSurveyLastRow, kSurveyFoodColumn), "x");
    EXPECT_EQ(reg.cell(kSurveyRowCount, kSurveyFoodColumn), "");
}

TEST_F(SurveyRegistrationTest, GramsRecomputeTheAmountsWithTheNutrientsDecimals)
{
    FoodRecord f = food("1_10", "Fil");
    // The slot of field 36 feeds column 10, which was empty for this food until now.
    f.nutrients[size_t(slotOfField(36))] = 0.333;
    reg.receiveFood(f, fields);
    reg.receiveFood(food("1_11", "Mjölk"), fields);
    reg.setCell(1, kSurveyGramsColumn, QStringLiteral("150"));
    // 150 g scales each per-100-g value by 1.5: 1000 gives 1500, 8.5 gives 12.75 shown as 12.8
    // with one decimal, and 0.333 gives 0.4995 shown as 0.50 with two, each nutrient keeping its
    // own decimals.
    reg.applyGrams(1, fields, catalogue);
    EXPECT_EQ(reg.cell(1, 8), "1500");
    EXPECT_EQ(reg.cell(1, 9), "12.8");
    EXPECT_EQ(reg.cell(1, 10), "0.50");
    EXPECT_EQ(reg.cell(1, 69), "8.5"); // per 100 g unchanged
    // Grams typed with a decimal comma; a missing value stays missing, not 0.
    reg.setCell(2, kSurveyGramsColumn, QStringLiteral(" 50,0"));
    reg.applyGrams(2, fields, catalogue);
    EXPECT_EQ(reg.cell(2, 9), "4.3");
    EXPECT_EQ(reg.cell(2, 10), "");
}

TEST_F(SurveyRegistrationTest, RowsAreRemovedAndInsertedWithoutLosingAFood)
{
    for (const char* name : {"a", "b", "c"})
        reg.receiveFood(food("1", QString::fromLatin1(name)), fields);
    // Cleared first so the check after deleteRow proves the delete itself sets the flag.
    reg.setModified(false);
    // Deleting row 2 moves c up into it and leaves row 3 unused.
    reg.deleteRow(2);
    EXPECT_TRUE(reg.isModified());
    EXPECT_EQ(reg.cell(1, kSurveyFoodColumn), "a");
    EXPECT_EQ(reg.cell(2, kSurveyFoodColumn), "c");
    EXPECT_FALSE(reg.isRowInUse(3));

    // Inserting at row 1 pushes a and c down one row and leaves row 1 blank.
    ASSERT_TRUE(reg.insertEmptyRow(1));
    EXPECT_FALSE(reg.isRowInUse(1));
    EXPECT_EQ(reg.cell(1, kSurveyIdColumn), "");
    EXPECT_EQ(reg.cell(2, kSurveyFoodColumn), "a");
    EXPECT_EQ(reg.cell(3, kSurveyFoodColumn), "c");

    // The last row would fall off the grid: the insert is refused and nothing moves.
    reg.setCell(kSurveyLastRow, kSurveyFoodColumn, QStringLiteral("sist"));
    EXPECT_FALSE(reg.insertEmptyRow(2));
    EXPECT_EQ(reg.cell(kSurveyLastRow, kSurveyFoodColumn), "sist");
    EXPECT_EQ(reg.cell(2, kSurveyFoodColumn), "a");
}

TEST_F(SurveyRegistrationTest, TypedSemicolonsAndLineBreaksCannotSplitACell)
{
    // Each semicolon becomes a comma and each CR or LF a space, so CRLF turns into two spaces.
    reg.setCell(1, kSurveyFoodColumn, QStringLiteral("Fil;mjölk\r\n3%\nlätt"));
    EXPECT_EQ(reg.cell(1, kSurveyFoodColumn), "Fil,mjölk  3% lätt");
    reg.setCell(1, kSurveyIdColumn, QStringLiteral("A;B"));
    EXPECT_EQ(reg.cell(1, kSurveyIdColumn), "A,B");
}

TEST_F(SurveyRegistrationTest, WeightsListShowsEveryUnitAndSpoonsOfADecilitre)
{
    FoodRecord f = food("1", "Havregryn");
    // Adds a third unit, st at 7.5 g, beside the fixture's units.
    f.alternativeUnits[2] = QStringLiteral("st");
    f.alternativeUnitGrams[2] = 7.5;
    reg.receiveFood(f, fields);
    // After the food name come the units with grams right-aligned to width 3; 60 g/dl gives 9
    // g/msk and 3 g/tsk, that is 0.15 and 0.05 of it.
    EXPECT_EQ(reg.weightsList(1),
              (QStringList{"Havregryn", " 60 g/dl", "  9 g/msk", "  3 g/tsk", "7.5 g/st"}));
    EXPECT_TRUE(reg.weightsList(2).isEmpty());
}

} // namespace
