/*
 * Tests copying and pasting meals and days through the session's meal clipboard. Rows are filled
 * with codes of the form "m<meal>r<row>", so each pasted code shows where it was copied from.
 * Paste calls are checked for the row they start at, for what they overwrite, for their messages
 * and confirmation question, and for how they interact with the undo copy and with a new
 * calculation.
 */
#include "../calc/calcfixture.h"
#include "app/session.h"
#include "base/scriptedprompter.h"
#include "files/mealclipboard.h"
#include "languages/sharedtexts.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::foodRow;

namespace {

class ClipboardTest : public ::testing::Test
{
protected:
    Calculation& calc() { return mSession.calculation(); }

    // Fills rows of a meal with foods named after the meal and row ("m1r3").
    void fill(int day, int meal, std::initializer_list<int> rows)
    {
        for (int r : rows)
            calc().setRow(day, meal, r, foodRow(QStringLiteral("m%1r%2").arg(meal).arg(r), 10));
    }

    // An empty row reads back with the code "0", which the paste checks use for cleared rows.
    QString code(int day, int meal, int row) { return calc().row(day, meal, row).code; }

    // Copies a meal of `rows` foods ("m0r1".."m0rN") from day 0, breakfast.
    void copyBreakfast(int rows)
    {
        for (int r = 1; r <= rows; ++r)
            fill(0, 0, {r});
        mClipboard.copyMeal(mSession, mPrompter);
    }

    Session mSession;
    MealClipboard& mClipboard = mSession.clipboard();
    ScriptedPrompter mPrompter;
};

} // namespace

// A pasted meal starts at the first empty row of the target meal and writes to the last row,
// clearing what follows the copied rows. In the gap case rows 3 to 6 take m0r1 to m0r4, and row 7
// (m2r7) becomes "0". With 199 rows copied after five in use, rows past the last row are dropped.
TEST_F(ClipboardTest, PastingAMealFillsFromTheFirstEmptyRowOn)
{
    struct Case
    {
        const char* what;
        std::initializer_list<int> used; // rows of the target meal in use
        int copied;                      // rows of the copied meal
        int first;                       // first row written
    };
    const Case cases[] = {
        {"empty meal", {}, 3, 1},
        {"rows 1..5 in use", {1, 2, 3, 4, 5}, 199, 6},
        {"a gap at row 3", {1, 2, 7}, 4, 3},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh calculation, so rows left over from the previous case
        // cannot leak into the copied or the target meal.
        calc().resetForNew("Frukost");
        copyBreakfast(c.copied);
        calc().setCurrentDay(3);
        calc().setCurrentMeal(2);
        fill(3, 2, c.used);

        ASSERT_TRUE(mClipboard.pasteMeal(mSession, mPrompter)) << c.what;

        for (int r = 1; r < c.first; ++r)
            EXPECT_EQ(code(3, 2, r), QStringLiteral("m2r%1").arg(r)) << c.what;
        for (int r = c.first; r <= kLastRow; ++r) {
            const int j = r - c.first + 1;
            const QString expected = j <= c.copied ? QStringLiteral("m0r%1").arg(j) : "0";
            ASSERT_EQ(code(3, 2, r), expected) << c.what << " row " << r;
        }
        EXPECT_TRUE(calc().isModified()) << c.what;
    }
}

// With rows 1 to 198 in use, only row 199 is empty, so only the first copied row fits there.
TEST_F(ClipboardTest, AFullMealTakesOnlyTheFirstCopiedRowInRow199)
{
    copyBreakfast(2);
    calc().setCurrentMeal(1);
    for (int r = 1; r <= 198; ++r)
        fill(0, 1, {r});
    mClipboard.pasteMeal(mSession, mPrompter);
    EXPECT_EQ(code(0, 1, 198), "m1r198");
    EXPECT_EQ(code(0, 1, 199), "m0r1");
}

// Alternative units and the time slot travel with the pasted row, and the pasted row follows
// "kvar" at row 2. The paste takes an undo copy of its own, so a single undo removes it.
TEST_F(ClipboardTest, AMealPastesIntoAnotherCalculationAndUndoTakesItBack)
{
    MealRow row = foodRow("1_2", 120, {{0, 1500}});
    row.alternativeUnits[2] = {"dl", 40};
    row.timeText = "7.30";
    row.timeSlot = 30;
    calc().setRow(0, 0, 1, row);
    mClipboard.copyMeal(mSession, mPrompter);
    EXPECT_EQ(mPrompter.messages(),
              QStringList{"Måltiden är nu lagrad och kan klistras in i en annan måltid."});

    mSession.newCalculation(mPrompter); // New leaves the clipboard alone
    calc().setRow(0, 4, 1, foodRow("kvar", 5));
    calc().setCurrentMeal(4);
    calc().setModified(false);
    mClipboard.pasteMeal(mSession, mPrompter);
    const MealRow& pasted = calc().row(0, 4, 2);
    EXPECT_EQ(pasted.code, "1_2");
    EXPECT_EQ(pasted.alternativeUnits[2].name, "dl");
    EXPECT_EQ(pasted.timeSlot, 30);
    EXPECT_FLOAT_EQ(mSession.totals().mealSum(0, 4)[0], 1800.0f);

    mSession.undo();
    EXPECT_EQ(code(0, 4, 1), "kvar");
    EXPECT_FALSE(calc().isRowInUse(0, 4, 2));
}

// A filled row is not enough: with nothing copied, both pastes report and return false without
// marking the calculation modified.
TEST_F(ClipboardTest, NothingToPasteSaysSo)
{
    fill(0, 0, {1});
    EXPECT_FALSE(mClipboard.pasteMeal(mSession, mPrompter));
    EXPECT_FALSE(mClipboard.pasteDay(mSession, mPrompter));
    EXPECT_EQ(mPrompter.messages(),
              (QStringList{"Ingen måltid finns att kopiera", "Ingen dag finns att klistra in"}));
    EXPECT_FALSE(calc().isModified());
    EXPECT_FALSE(mClipboard.hasMeal());
    EXPECT_FALSE(mClipboard.hasDay());
}

// The copied day replaces every meal of day 6: meal 0 is cut to two rows, meal 5 is cleared and
// meal 8 gains row 199, while the source day stays intact. The question numbers days from one, so
// day index 6 shows as "dag 7". A No answer leaves the day as it was.
TEST_F(ClipboardTest, PastingADayReplacesEveryMealOfTheCurrentDayAfterTheQuestion)
{
    fill(2, 0, {1, 2});
    fill(2, 8, {199});
    calc().setCurrentDay(2);
    mClipboard.copyDay(mSession, mPrompter);
    EXPECT_EQ(mPrompter.messages(),
              QStringList{"Dagen är nu lagrad och kan klistras in i en annan dag."});

    fill(6, 0, {1, 2, 3});
    fill(6, 5, {1});
    calc().setCurrentDay(6);
    calc().takeUndoCopy();

    mPrompter.answerYesNo(false);
    EXPECT_FALSE(mClipboard.pasteDay(mSession, mPrompter));
    EXPECT_EQ(code(6, 0, 3), "m0r3");

    mPrompter.answerYesNo(true);
    EXPECT_TRUE(mClipboard.pasteDay(mSession, mPrompter));
    // mid(1) skips the copy message. The question appears once for the refused paste and once for
    // the accepted one.
    EXPECT_EQ(mPrompter.texts().mid(1),
              (QStringList{"Hela dag 7 kommer nu att ersättas, är det ok?",
                           "Hela dag 7 kommer nu att ersättas, är det ok?"}));
    EXPECT_EQ(code(6, 0, 2), "m0r2");
    EXPECT_FALSE(calc().isRowInUse(6, 0, 3));
    EXPECT_FALSE(calc().isRowInUse(6, 5, 1));
    EXPECT_EQ(code(6, 8, 199), "m8r199");
    EXPECT_EQ(code(2, 0, 1), "m0r1");
    EXPECT_TRUE(calc().isModified());

    // No undo copy was taken: "Ångra" goes back to the copy taken before.
    mSession.undo();
    EXPECT_EQ(code(6, 0, 3), "m0r3");
}

// After setTexts, both the copy message and the question use the applied text set, and day index 0
// shows as "dag 1".
TEST_F(ClipboardTest, MessagesFollowTheLanguage)
{
    SharedTexts danish = SharedTexts::initial();
    applySharedTextSet(3, danish);
    mClipboard.setTexts(danish);
    mClipboard.copyDay(mSession, mPrompter);
    mPrompter.answerYesNo(false);
    mClipboard.pasteDay(mSession, mPrompter);
    EXPECT_EQ(mPrompter.texts(), (QStringList{"Dagen er nu gemt og kan indsættes i en anden dag.",
                                              "Hele dag 1 bliver nu erstattet, er det ok?"}));
}
