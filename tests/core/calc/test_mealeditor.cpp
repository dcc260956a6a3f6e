/*
 * Exercises MealEditor, which turns food choices, typed cells, the plus and minus steps, unit
 * lists, "Byt alla" and recipe division into changes of the Session's Calculation. Most tests run
 * in the EditorTest fixture: put and at write and read rows of the current meal, line builds a
 * chosen food line, and mPrompter answers yes/no and text questions in the order they were queued
 * while recording every text and message it shows. After each action the tests check the rows, the
 * current cell, the modified flag, the undo copy, the recent lists and the totals the Session
 * recomputes. The last test checks mealGridContent, the cell texts and colours of the grid itself.
 */
#include "calc/mealgrid.h"
#include "editorfixture.h"
#include "languages/sharedtexts.h"
#include "nutrients/foodregisters.h"
#include "nutrients/foodsearch.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <functional>

using namespace velmora;
using velmora::test::EditorTest;
using velmora::test::fillMeal;
using velmora::test::foodRow;

namespace {

using Outcome = PutFoodResult::Outcome;

// A plain food row that also carries a time text and the time slot the tests expect for it.
MealRow timedRow(const QString& code, float grams, const QString& time, int slot)
{
    MealRow row = foodRow(code, grams);
    row.timeText = time;
    row.timeSlot = slot;
    return row;
}

} // namespace

// --- Putting a food into a row ---

TEST(MealEditorTyping, LettersStartASearchDigitsAndControlKeysDoNot)
{
    // Letters in and beyond ASCII, '_' and '~' start a food search when typed in the grid.
    for (char16_t c : {u'A', u'm', u'\u00c4', u'_', u'~'})
        EXPECT_TRUE(MealEditor::startsSearch(QChar(c))) << int(c);
    // DEL is the text of the Delete key.
    for (char16_t c : {u'4', u' ', u'-', u',', u'\u007f', u'\u0085'})
        EXPECT_FALSE(MealEditor::startsSearch(QChar(c))) << int(c);
}

// Rows 1 to 3 are in use, so the food goes to row 4 and takes the time of row 3, the row above it.
TEST_F(EditorTest, ChosenFoodGoesIntoTheFirstEmptyRowWithOnePortionAndTheTimeAbove)
{
    put(1, foodRow("a", 10));
    put(2, foodRow("b", 10));
    put(3, timedRow("c", 10, "7.30", 30));
    QSignalSpy recalculated(&mSession, &Session::recalculated);

    // Row 0 is the header row, and here the food lands in the first empty row rather than in row
    // 0.
    const PutFoodResult r = mEditor.putFood(line("Mjölk", "1_1"), 0, false, mPrompter);

    EXPECT_EQ(r.outcome, Outcome::Filled);
    EXPECT_EQ(r.row, 4);
    EXPECT_TRUE(r.showRightClickHint);
    const MealRow& milk = at(4);
    EXPECT_EQ(milk.code, "1_1");
    EXPECT_EQ(milk.name, "Mjölk");
    EXPECT_EQ(milk.unit, "dl");
    EXPECT_FLOAT_EQ(milk.unitWeight, 103.0f);
    // One portion of the food's unit: grams equal the 103 g unit weight, so the amount column
    // shows 1.0.
    EXPECT_FLOAT_EQ(milk.grams, 103.0f);
    EXPECT_FLOAT_EQ(milk.pricePerKg, 11.9f);
    EXPECT_FLOAT_EQ(milk.waste, 12.0f);
    EXPECT_EQ(milk.extra, "rå vikt");
    EXPECT_EQ(milk.alternativeUnits[1].name, "spsk");
    EXPECT_FLOAT_EQ(milk.alternativeUnits[1].weight, 15.0f);
    EXPECT_FLOAT_EQ(milk.nutrients[0], 270.0f);
    EXPECT_FLOAT_EQ(milk.nutrients[1], -1.0f); // kcal has no value in the register
    EXPECT_EQ(milk.timeText, "7.30");
    EXPECT_EQ(milk.timeSlot, 30);
    EXPECT_EQ(mealGridCellText(milk, kAmountColumn), "1.0");
    EXPECT_EQ(calc().currentRow(), 4);
    EXPECT_EQ(calc().currentColumn(), kGramsColumn);
    EXPECT_TRUE(calc().isModified());
    EXPECT_EQ(recalculated.count(), 1);
    // The register gives 270 kJ per 100 g, and 103 g hold 270 × 1.03 = 278.1 kJ.
    EXPECT_FLOAT_EQ(mSession.totals().mealSum(0, 0)[0], 278.1f);
    EXPECT_TRUE(mPrompter.shown().empty());

    // The hint is for the first choice of the run only; the undo copy is from before the
    // choice.
    EXPECT_FALSE(mEditor.putFood(line("Äpple", "1_3"), 0, false, mPrompter).showRightClickHint);
    // Undo goes back to the copy taken before the second choice, so milk stays in row 4 and row 5
    // is empty again.
    mSession.undo();
    EXPECT_EQ(at(4).code, "1_1");
    EXPECT_FALSE(at(5).isInUse());
}

TEST_F(EditorTest, NoTimeIsTakenFromAnEmptyRowOrTheRowsOwnTimeIsKept)
{
    MealRow old = timedRow("x", 5, "12.00", 48);
    old.code = emptyRowCode(); // an empty row that kept a time from the time column
    put(1, old);
    // The row the food lands on keeps its own time instead of taking one from above.
    mEditor.putFood(line("Mjölk", "1_1"), 1, false, mPrompter);
    EXPECT_EQ(at(1).timeText, "12.00");

    put(2, foodRow("b", 10)); // no time in row 2
    // Row 2 has no time, so row 3 gets an empty time and slot 96.
    mEditor.putFood(line("Äpple", "1_3"), 3, false, mPrompter);
    EXPECT_EQ(at(3).timeText, "");
    EXPECT_EQ(at(3).timeSlot, 96);
}

TEST_F(EditorTest, DroppingOnARowMovesTheRowsBelowDown)
{
    fillMeal(calc(), 0, 0);
    // Dropping on row 2 inserts there; the rows below move down one, so the last food of the full
    // meal falls off.
    mEditor.dropFood(line("Äpple", "1_3"), 2, mPrompter);
    EXPECT_EQ(at(1).code, "f1");
    EXPECT_EQ(at(2).code, "1_3");
    EXPECT_EQ(at(3).code, "f2");
    EXPECT_EQ(at(199).code, "f198");

    // Dropping on the header row does nothing, not even the undo copy.
    mSession.undo();
    // After the undo row 2 holds f2 again; a drop on row 0 changes nothing and shows nothing.
    mEditor.dropFood(line("Mjölk", "1_1"), 0, mPrompter);
    EXPECT_EQ(at(2).code, "f2");
    EXPECT_TRUE(mPrompter.shown().empty());
}

TEST_F(EditorTest, AFullMealTakesANewFoodInRow199)
{
    fillMeal(calc(), 0, 0);
    // A full meal has no empty row, so the new food replaces row 199, the last row.
    EXPECT_EQ(mEditor.putFood(line("Äpple", "1_3"), 0, false, mPrompter).row, 199);
    EXPECT_EQ(at(199).code, "1_3");
    EXPECT_EQ(at(198).code, "f198");
    // Inserting at row 199 overwrites it.
    mEditor.putFood(line("Mjölk", "1_1"), 199, true, mPrompter);
    EXPECT_EQ(at(199).code, "1_1");
    EXPECT_EQ(at(198).code, "f198");
}

TEST_F(EditorTest, UnknownCodesAndHeaderLinesGiveTheMessageAndMoveNoRows)
{
    put(1, foodRow("a", 10));
    put(2, foodRow("b", 20));
    // The code is looked up only after the choice is noted, so rows stay put while the recent list
    // still gains the name.
    const PutFoodResult r = mEditor.putFood(line("Borta", "9_99"), 1, true, mPrompter);
    EXPECT_EQ(r.outcome, Outcome::NotFound);
    EXPECT_EQ(mPrompter.messages(), QStringList{"Livsmedel med nr 9_99 finns ej."});
    EXPECT_EQ(at(1).code, "a");
    EXPECT_EQ(at(2).code, "b");
    EXPECT_FALSE(at(3).isInUse());
    EXPECT_TRUE(calc().isModified());
    // The food line was a food: it stands in the recent lists although no register has it.
    EXPECT_EQ(mSession.recentLists().recentFoods().names(), QStringList{"Borta"});

    mPrompter.clearShown();
    const FoodLine header{"           --- FABRIKANTER (+ = wwwinfo) ---", " --- FABRIKANTER ---"};
    // A header line of the food list has no code, which leaves the code in the message empty and
    // adds nothing to either recent list.
    EXPECT_EQ(mEditor.putFood(header, 0, false, mPrompter).outcome, Outcome::NotFound);
    EXPECT_EQ(mPrompter.messages(), QStringList{"Livsmedel med nr  finns ej."});
    EXPECT_EQ(mSession.recentLists().recentFoods().size(), 1);
    EXPECT_EQ(mSession.recentLists().mealKindFoods(0).size(), 1);

    // A language switch changes the message.
    SharedTexts danish = SharedTexts::initial();
    // applySharedTextSet fills the text set with language 3; the editor uses it only after
    // setTexts.
    applySharedTextSet(3, danish);
    mEditor.setTexts(danish);
    mPrompter.clearShown();
    mEditor.putFood(line("Borta", "9_99"), 0, false, mPrompter);
    EXPECT_EQ(mPrompter.messages(), QStringList{"Fødevare med nr 9_99 findes ikke."});
}

TEST(ChosenFoodLine, TakesTheLineAndItsKeyOrNothing)
{
    FoodList list;
    list.names = {"Mjölk", "Ingen träff på  XYZ"};
    list.keys = {"Mjölk{1_1}103@dl"};
    // Index 1 has a name but no key, so its line carries an empty key; indexes outside the names
    // give nothing.
    EXPECT_EQ(chosenFoodLine(list, 0)->keyLine, "Mjölk{1_1}103@dl");
    EXPECT_EQ(chosenFoodLine(list, 1)->keyLine, "");
    EXPECT_FALSE(chosenFoodLine(list, -1));
    EXPECT_FALSE(chosenFoodLine(list, 2));
}

TEST_F(EditorTest, NothingChosenChangesNoRow)
{
    put(1, foodRow("a", 10));
    // With no line chosen neither the calculation nor the modified flag changes.
    const PutFoodResult r = mEditor.putFood(std::nullopt, 0, false, mPrompter);
    EXPECT_EQ(r.outcome, Outcome::NothingChosen);
    EXPECT_FALSE(r.showRightClickHint);
    EXPECT_FALSE(calc().isModified());
    EXPECT_FALSE(at(2).isInUse());
}

TEST_F(EditorTest, ManufacturerTabletsAndDailyDosesGetTheirMessages)
{
    const struct
    {
        const char* code;
        QStringList messages;
    } cases[] = {
        {"NEST1", {"Skriv 100 gram för en tablett, 200 gram för två osv."}},
        {"NEST2", {"100 i gramkolumnen motsvarar en dagsdos, 50 en halvdagsdos osv."}},
        {"NEST3", {"100 gram motsvarar en tablett"}},
        {"1_2", {}},
    };
    for (const auto& c : cases) {
        mPrompter.clearShown();
        // Each manufacturer code still fills a row; only the message after it differs, and code
        // 1_2 shows none.
        EXPECT_EQ(mEditor.putFood(line("x", c.code), 0, false, mPrompter).outcome, Outcome::Filled)
            << c.code;
        EXPECT_EQ(mPrompter.messages(), c.messages) << c.code;
    }
}

TEST_F(EditorTest, RecipesAreHandedToTheRecipeLoaderWithoutMovingRows)
{
    put(1, foodRow("a", 10));
    QString loaded;
    // The loader gets the recipe code and the prompter, and the editor itself writes no row.
    mEditor.setRecipeLoader([&](const QString& code, Prompter&) { loaded = code; });
    const PutFoodResult r =
        mEditor.putFood(line("Pannkakor", "receptegna3", "4", ""), 1, true, mPrompter);
    EXPECT_EQ(r.outcome, Outcome::Recipe);
    EXPECT_EQ(loaded, "receptegna3");
    EXPECT_EQ(at(1).code, "a");
    EXPECT_FALSE(at(2).isInUse());
    EXPECT_EQ(mSession.recentLists().recentFoods().names(), QStringList{"Pannkakor"});
}

TEST_F(EditorTest, TheFoodInterceptorTakesTheFoodInsteadOfTheRow)
{
    QString taken;
    // Returning true takes the food away from the grid: no row is written and no message is shown.
    mEditor.setFoodInterceptor([&](const FoodRecord& food) {
        taken = food.registerName + "/" + food.code;
        return true;
    });
    EXPECT_EQ(mEditor.putFood(line("Brus", "NEST3"), 0, false, mPrompter).outcome,
              Outcome::HandedOver);
    EXPECT_EQ(taken, "fabrikant/NEST3");
    EXPECT_FALSE(at(1).isInUse());
    EXPECT_TRUE(mPrompter.shown().empty());
}

TEST_F(EditorTest, DirectCodeEntryFillsTheFirstEmptyRowWithoutWasteExtraOrRecentLists)
{
    MealRow stale = foodRow("old", 1);
    stale.code = emptyRowCode();
    stale.waste = 40;
    stale.extra = "gammalt";
    stale.timeText = "8.00";
    put(1, foodRow("a", 10));
    put(2, stale);
    // The undo copy is taken here, before putFoodByCode, which the undo at the end shows it does
    // not replace.
    calc().takeUndoCopy();

    const std::optional<FoodRecord> milk = mSession.registers().findFood("1_1");
    ASSERT_TRUE(milk);
    // Row 2 has the empty-row code, so it counts as the first empty row although it still holds
    // old values.
    EXPECT_EQ(mEditor.putFoodByCode(*milk), 2);

    EXPECT_EQ(at(2).code, "1_1");
    EXPECT_FLOAT_EQ(at(2).grams, 103.0f);
    EXPECT_EQ(at(2).alternativeUnits[0].name, "dl");
    EXPECT_FLOAT_EQ(at(2).waste, 0.0f);
    EXPECT_EQ(at(2).extra, "");
    // Waste and extra text are reset to the new food's defaults, but the time already in the row
    // stays.
    EXPECT_EQ(at(2).timeText, "8.00");
    EXPECT_EQ(calc().currentRow(), 2);
    EXPECT_EQ(calc().currentColumn(), kGramsColumn);
    EXPECT_TRUE(calc().isModified());
    EXPECT_TRUE(mSession.recentLists().recentFoods().isEmpty());
    EXPECT_FLOAT_EQ(mSession.totals().mealSum(0, 0)[0], 278.1f);
    mSession.undo(); // the undo copy is the one from before
    EXPECT_FALSE(at(2).isInUse());
}

TEST_F(EditorTest, TextRowsTakeTheFirstEmptyRowAndNeverKeepAFoodsValues)
{
    put(1, foodRow("a", 10, {{0, 100}}));
    // A text row takes the first empty row and uses its text as both code and name; it has no
    // grams.
    EXPECT_EQ(mEditor.addTextRow("Förmiddag: fika", mPrompter), 2);
    EXPECT_EQ(at(2).code, "Förmiddag: fika");
    EXPECT_EQ(at(2).name, "Förmiddag: fika");
    EXPECT_EQ(mealGridCellText(at(2), kGramsColumn), "-");
    EXPECT_TRUE(calc().isModified());

    fillMeal(calc(), 0, 1);
    calc().setRow(0, 1, 199, foodRow("big", 100, {{0, 500}}));
    mSession.selectMeal(1);
    // In a full meal the text replaces row 199, dropping the food and its 500 kJ from the meal
    // sum.
    EXPECT_EQ(mEditor.addTextRow("Kväll: te", mPrompter), 199);
    EXPECT_FLOAT_EQ(at(199).grams, 0.0f);
    EXPECT_FLOAT_EQ(mSession.totals().mealSum(0, 1)[0], 0.0f);

    // A calculation file ends a meal at a line beginning with "*".
    EXPECT_EQ(mEditor.addTextRow("*Natt: vatten", mPrompter), 0);
    EXPECT_EQ(mPrompter.messages().size(), 1);
    // Text with no colon is refused the same way, and row 199 keeps the earlier text row.
    EXPECT_EQ(mEditor.addTextRow("utan kolon", mPrompter), 0);
    EXPECT_EQ(at(199).code, "Kväll: te");
}

// --- The recent lists ---

TEST_F(EditorTest, RecentListsKeepFortyNamesPerMealKind)
{
    // Forty-one distinct names are noted for meal kind 0, one past the limit of forty.
    for (int i = 1; i <= 41; ++i) {
        const QString name = QStringLiteral("Mat %1").arg(i, 2, 10, QLatin1Char('0'));
        mSession.recentLists().noteChosenFood(0, name, name + "{c}1@g");
    }
    const SortedFoodList& breakfast = mSession.recentLists().mealKindFoods(0);
    EXPECT_EQ(breakfast.size(), 40);
    // Mat 01 is both the first noted and the first sorted, and it is the one dropped.
    EXPECT_EQ(breakfast.names().first(), "Mat 02"); // the first name of the sorted list went
    EXPECT_EQ(breakfast.keys().first(), "Mat 02{c}1@g");
    EXPECT_EQ(mSession.recentLists().recentFoods().size(), 40);

    // The in-between meals share one list; lunch has its own.
    mSession.recentLists().noteChosenFood(5, "Banan", "Banan{b}1@st");
    mSession.recentLists().noteChosenFood(8, "Banan", "Banan{b}1@st");
    EXPECT_EQ(mSession.recentLists().mealKindFoodsOfMeal(3).names(), QStringList{"Banan"});
    EXPECT_TRUE(mSession.recentLists().mealKindFoods(1).isEmpty());
}

TEST_F(EditorTest, ASecondClickOnAMealButtonShowsThatMealKindsRecentFoods)
{
    mSession.recentLists().noteChosenFood(0, "Gröt", "Gröt{1_2}1@port");
    mSession.recentLists().noteChosenFood(4, "Kaffe", "Kaffe{k}1@kopp");

    // A click on a meal that is not current only selects it and returns no list.
    EXPECT_FALSE(mEditor.clickMealButton(1)); // lunch was not current
    EXPECT_EQ(calc().currentMeal(), 1);
    EXPECT_EQ(calc().currentMealName(), "Lunch");
    EXPECT_FALSE(mEditor.clickMealButton(0));
    // A second click on the current meal returns that meal kind's recent foods.
    const auto breakfast = mEditor.clickMealButton(0);
    ASSERT_TRUE(breakfast);
    EXPECT_EQ(breakfast->names(), QStringList{"Gröt"});

    mEditor.clickMealButton(6);
    // With meal 6 current, the first click on button 3 already returns the list shared by the
    // in-between meals.
    const auto between = mEditor.clickMealButton(3); // "Mm1" with any in-between meal current
    ASSERT_TRUE(between);
    EXPECT_EQ(between->keys(), QStringList{"Kaffe{k}1@kopp"});
    EXPECT_EQ(calc().currentMeal(), 3);
    mEditor.clickMealButton(4);
    // Button 4 selects meal 4 but never returns a list, not even on a second click.
    EXPECT_FALSE(mEditor.clickMealButton(4)); // "Mm2".."Mm6" only change the meal
}

// --- Typing in the cells ---

TEST_F(EditorTest, TypingInTheCells)
{
    const char* kNegative = "En mängd kan inte vara negativ. Raden behåller sin mängd.";
    const char* kTooLarge = "En rad kan ha högst 100 kg (100000 gram). Raden behåller sin mängd.";
    struct Case
    {
        const char* what;
        int column;
        float grams, unitWeight;
        const char* text;
        CommitKey key;
        float expectedGrams;
        const char* message; // nullptr: no message
    };
    // Each case writes one row, commits text into one column and checks the grams, whether the
    // commit counts as a change, and the message shown.
    const Case cases[] = {
        {"amount x unit weight", 1, 100, 120, "2", CommitKey::Enter, 240, nullptr},
        {"amount with comma", 1, 100, 100, "2,5", CommitKey::Enter, 250, nullptr},
        {"amount without unit weight", 1, 100, 0, "2", CommitKey::Enter, 0, nullptr},
        {"amount by arrow", 1, 100, 50, "3", CommitKey::Arrow, 150, nullptr},
        {"grams", 3, 100, 50, "75", CommitKey::Enter, 75, nullptr},
        {"grams by arrow", 3, 100, 50, "12.5", CommitKey::Arrow, 12.5f, nullptr},
        {"unreadable grams", 3, 100, 50, "12 g", CommitKey::Enter, 0, nullptr},
        {"untouched rounded amount", 1, 125, 120, "1.0", CommitKey::Enter, 125, nullptr},
        {"untouched rounded grams", 3, 125.4f, 10, "125", CommitKey::Arrow, 125.4f, nullptr},
        {"untouched dash", 1, 50, 0, "-", CommitKey::Enter, 50, nullptr},
        {"name", 0, 100, 50, "Ost", CommitKey::Enter, 100, "Du kan inte ändra i denna kolumn"},
        {"unit", 2, 100, 50, "kg", CommitKey::Arrow, 100, "Du kan inte ändra i denna kolumn"},
        {"name untouched", 0, 100, 50, "Livsmedel a", CommitKey::Enter, 100,
         "Du kan inte ändra i denna kolumn"},
        {"name passed by arrow", 0, 100, 50, "Livsmedel a", CommitKey::Arrow, 100, nullptr},
        // Amounts no meal can hold are refused and the cell keeps its value.
        {"negative grams", 3, 100, 50, "-50", CommitKey::Enter, 100, kNegative},
        {"negative amount", 1, 100, 50, "-2", CommitKey::Enter, 100, kNegative},
        {"negative grams by arrow", 3, 100, 50, "-0,5", CommitKey::Arrow, 100, kNegative},
        {"grams at the limit", 3, 100, 50, "100000", CommitKey::Enter, 100000, nullptr},
        {"grams over the limit", 3, 100, 50, "100001", CommitKey::Enter, 100, kTooLarge},
        {"eight nines", 3, 100, 50, "99999999", CommitKey::Enter, 100, kTooLarge},
        {"a thirteen-digit figure", 3, 100, 50, "1000000000000", CommitKey::Arrow, 100, kTooLarge},
        {"amount over the limit", 1, 100, 120, "1000", CommitKey::Enter, 100, kTooLarge},
    };
    // Every case starts from a fresh row 1, a cleared modified flag and no shown texts, so results
    // do not carry over.
    for (const Case& c : cases) {
        MealRow row = foodRow("a", c.grams);
        row.unitWeight = c.unitWeight;
        put(1, row);
        calc().setModified(false);
        mPrompter.clearShown();
        mEditor.selectCell(1, c.column);

        const CellCommit done = mEditor.commitCell(c.text, c.key, mPrompter);

        EXPECT_FLOAT_EQ(at(1).grams, c.expectedGrams) << c.what;
        // A commit counts as changed exactly when the grams differ; text that matches the shown
        // rounded value, such as 1.0 for 125 / 120 = 1.04, changes nothing.
        EXPECT_EQ(done.changed, c.grams != c.expectedGrams) << c.what;
        EXPECT_EQ(calc().isModified(), done.changed) << c.what;
        EXPECT_EQ(mPrompter.messages(), c.message ? QStringList{c.message} : QStringList())
            << c.what;
        // Enter moves focus to the search box and the current column to the time column; an arrow
        // keeps focus and column.
        if (c.key == CommitKey::Enter) {
            EXPECT_EQ(done.focus, GridFocus::SearchBox) << c.what;
            EXPECT_EQ(calc().currentColumn(), kTimeColumn) << c.what;
        } else {
            EXPECT_EQ(done.focus, GridFocus::Unchanged) << c.what;
            EXPECT_EQ(calc().currentColumn(), c.column) << c.what;
        }
    }
}

TEST_F(EditorTest, ARefusedAmountKeepsNoUndoCopy)
{
    put(1, foodRow("a", 100));
    mEditor.selectCell(1, kGramsColumn);
    mEditor.commitCell("60", CommitKey::Enter, mPrompter);
    mEditor.selectCell(1, kGramsColumn);
    // The refused -60 takes no undo copy, so one undo returns from 60 to the 100 of before.
    mEditor.commitCell("-60", CommitKey::Enter, mPrompter);
    // Undo goes back over the last accepted change, not over the refused one.
    mSession.undo();
    EXPECT_FLOAT_EQ(at(1).grams, 100.0f);
}

TEST_F(EditorTest, PlusStopsAtTheLimitOfARow)
{
    MealRow row = foodRow("a", 99990);
    row.unitWeight = 120;
    put(1, row);
    mEditor.selectCell(1, kGramsColumn);
    // Plus steps a tenth of the 120 g unit, and 99990 + 12 = 100002 would pass the 100000 g limit,
    // so the row keeps its grams.
    mEditor.increase();
    EXPECT_FLOAT_EQ(at(1).grams, 99990.0f);
}

TEST_F(EditorTest, AmountOrGramsTypedInAnEmptyRowChangeNothing)
{
    for (int column : {1, 3}) {
        // Row 2 is empty, so the typed amount or grams are dropped without marking the calculation
        // modified.
        mEditor.selectCell(2, column);
        EXPECT_FALSE(mEditor.commitCell("7", CommitKey::Enter, mPrompter).changed);
    }
    EXPECT_FALSE(at(2).isInUse());
    EXPECT_FLOAT_EQ(at(2).grams, 0.0f);
    EXPECT_FALSE(calc().isModified());
}

TEST_F(EditorTest, EnterKeepsAnUndoCopyAndAnArrowDoesNot)
{
    put(1, foodRow("a", 100));
    mEditor.selectCell(1, kGramsColumn);
    mEditor.commitCell("50", CommitKey::Enter, mPrompter);
    mEditor.selectCell(1, kGramsColumn);
    // The arrow commit takes no undo copy, so one undo goes back past both commits to the copy
    // from before the Enter commit.
    mEditor.commitCell("20", CommitKey::Arrow, mPrompter);
    mSession.undo();
    EXPECT_FLOAT_EQ(at(1).grams, 100.0f);
}

TEST_F(EditorTest, ATypedTimeGoesToEveryLaterRow)
{
    for (int r = 1; r <= 4; ++r)
        put(r, timedRow(QStringLiteral("f%1").arg(r), 10, "12.00", 48));
    mEditor.selectCell(2, kTimeColumn);
    // The new time goes to row 2 and to every row after it, through 199, empty rows included; row
    // 1 above keeps its time.
    const CellCommit done = mEditor.commitCell("7.30", CommitKey::Enter, mPrompter);

    EXPECT_TRUE(done.changed);
    EXPECT_EQ(at(1).timeText, "12.00");
    for (int r : {2, 3, 4, 5, 199})
        EXPECT_EQ(at(r).timeText, "7.30") << r;
    // Across these cases the slots match quarter hours of the day: 7.30 is 7.5 × 4 = 30.
    EXPECT_EQ(at(2).timeSlot, 30);
    EXPECT_EQ(at(4).timeSlot, 30);
    EXPECT_EQ(at(5).timeSlot, 30); // an empty row too, for a food put there later
    // The test rows carry no nutrient values, so the sum for slot 30 stays 0.
    EXPECT_EQ(mSession.totals().timeOfDaySums[30][0], 0.0f);

    // Only five characters are kept, and the time slot is read from them.
    mEditor.selectCell(3, kTimeColumn);
    // 23.501 is cut to 23.50, read as slot 95.
    mEditor.commitCell("23.501", CommitKey::Enter, mPrompter);
    EXPECT_EQ(at(3).timeText, "23.50");
    EXPECT_EQ(at(4).timeSlot, 95);

    // Passing an untouched time with the arrow keys leaves the later rows alone.
    mEditor.selectCell(2, kTimeColumn);
    // An arrow over an unchanged time does not spread it to later rows.
    mEditor.commitCell("7.30", CommitKey::Arrow, mPrompter);
    EXPECT_EQ(at(4).timeText, "23.50");
}

TEST_F(EditorTest, ATimeTypedInAnEmptyRowIsKeptForTheFoodPutThere)
{
    put(4, timedRow("f4", 10, "12.00", 48));
    mEditor.selectCell(2, kTimeColumn);
    // A time typed in an empty row counts as a change although the row stays unused.
    EXPECT_TRUE(mEditor.commitCell("8.15", CommitKey::Enter, mPrompter).changed);
    EXPECT_TRUE(calc().isModified());
    for (int r : {2, 3, 4, 199})
        EXPECT_EQ(at(r).timeText, "8.15") << r;
    EXPECT_EQ(at(4).timeSlot, 33);
    EXPECT_FALSE(at(2).isInUse());

    // The food put into row 2 takes the time that row already holds.
    mEditor.putFood(line("Mjölk", "1_1"), 2, false, mPrompter);
    EXPECT_EQ(at(2).code, "1_1");
    EXPECT_EQ(at(2).timeText, "8.15");
    EXPECT_EQ(at(2).timeSlot, 33);
    EXPECT_EQ(mealGridCellText(at(2), kTimeColumn), "8.15");
}

// --- "+", "-" and "Ta bort rad" ---

TEST_F(EditorTest, PlusAndMinusStepATenthOfAUnit)
{
    const struct
    {
        // Expected grams after one plus and, from the same start, one minus for each unit weight.
        float unitWeight, grams, afterPlus, afterMinus;
    } cases[] = {
        {0.3f, 50, 60, 40}, // below 0.5 g a unit counts as 100 g
        {50, 100, 105, 95}, // a tenth of the unit
        {0.5f, 1, 1.05f, 0.95f},
    };
    for (const auto& c : cases) {
        MealRow row = foodRow("a", c.grams);
        row.unitWeight = c.unitWeight;
        put(1, row);
        mEditor.selectCell(1, kAmountColumn);
        mEditor.increase();
        EXPECT_FLOAT_EQ(at(1).grams, c.afterPlus) << c.unitWeight;
        // The row is reset before minus so that each step starts from the same grams.
        put(1, row);
        EXPECT_TRUE(mEditor.decrease(mPrompter));
        EXPECT_FLOAT_EQ(at(1).grams, c.afterMinus) << c.unitWeight;
    }
    EXPECT_TRUE(mPrompter.shown().empty());
}

TEST_F(EditorTest, MinusBelowOneStepAsksWhetherToDeleteTheRow)
{
    MealRow row = foodRow("a", 4);
    row.unitWeight = 50;
    put(1, row);
    put(2, foodRow("b", 10));
    mEditor.selectCell(1, kGramsColumn);

    // The step is a tenth of the 50 g unit, 5 g, more than the 4 g in the row, so minus asks
    // before removing the row.
    mPrompter.answerYesNo(false);
    EXPECT_FALSE(mEditor.decrease(mPrompter));
    EXPECT_FLOAT_EQ(at(1).grams, 4.0f);

    mPrompter.answerYesNo(true);
    // On yes the row is removed and the row below moves up, and undo brings it back.
    EXPECT_TRUE(mEditor.decrease(mPrompter));
    EXPECT_EQ(at(1).code, "b");
    EXPECT_EQ(mPrompter.texts(),
              (QStringList{"Vill du ta bort denna rad?", "Vill du ta bort denna rad?"}));
    mSession.undo();
    EXPECT_EQ(at(1).code, "a");

    // No row, no step.
    mEditor.selectCell(3, kGramsColumn);
    // On an empty row plus writes nothing and minus returns false.
    mEditor.increase();
    EXPECT_FALSE(mEditor.decrease(mPrompter));
    EXPECT_FALSE(at(3).isInUse());
}

TEST_F(EditorTest, DeleteRowRemovesTheCurrentRow)
{
    put(1, foodRow("a", 4));
    put(2, foodRow("b", 10));
    mEditor.selectCell(1, kNameColumn);
    // The current row is removed and the rows below move up, with no question asked.
    mEditor.deleteCurrentRow();
    EXPECT_EQ(at(1).code, "b");
    EXPECT_TRUE(calc().isModified());
}

// --- The unit list ---

TEST_F(EditorTest, UnitListShowsTheUnitsWithTheirDerivedSpoonsWasteAndExtraText)
{
    mEditor.putFood(line("Mjölk", "1_1"), 0, false, mPrompter);
    const UnitList& list = mEditor.openUnitList(1);
    // The first unit's weight gives the derived spoons, 60 g/dl giving 9 g/msk and 3 g/tsk; the
    // other units, waste, extra text and the edible-part note follow.
    EXPECT_EQ(list.texts(),
              (QStringList{"Mjölk", "60  g/dl", "9   g/msk", "3   g/tsk", "15  g/spsk", "99  g/dl",
                           "5   g/tsk", "12  % avfall", "rå vikt", "Vikt avser ätlig del"}));
    EXPECT_EQ(calc().currentRow(), 1);

    mSession.setLanguage(3, "danska");
    // After the language switch the derived tablespoon line keeps its grams under another unit
    // name.
    EXPECT_EQ(mEditor.openUnitList(1).texts().at(2), "9   g/spsk");
}

TEST_F(EditorTest, TeaspoonsAndOtherUnits)
{
    MealRow row = foodRow("a", 10);
    row.alternativeUnits[0] = {"tsk", 5};
    row.alternativeUnits[1] = {"ssk", 0.0005f}; // no weight: left out
    row.alternativeUnits[2] = {"skiva", 12.5f};
    put(1, row);
    // A teaspoon of 5 g gives 100 g/dl and 15 g/msk, a unit weighing 0.0005 g is left out, and
    // 12.5 g shows as 13.
    EXPECT_EQ(mEditor.openUnitList(1).texts(),
              (QStringList{"Livsmedel a", "5   g/tsk", "100 g/dl", "15  g/msk", "13  g/skiva",
                           "Vikt avser ätlig del"}));
}

TEST_F(EditorTest, ChoosingAUnitSetsOneUnitOfIt)
{
    MealRow row = foodRow("a", 77);
    row.alternativeUnits[0] = {"msk", 10};
    row.extra = "1 st/påse";
    row.waste = 5;
    put(1, row);
    put(2, foodRow("b", 10));
    calc().setModified(false);
    const UnitList& list = mEditor.openUnitList(1);
    ASSERT_EQ(list.texts().at(1), "10  g/msk");

    // Notes (waste, the register's extra text, the edible part) do nothing.
    for (int note : {4, 5, 6}) {
        EXPECT_EQ(mEditor.chooseUnit(note), UnitChoice::Nothing)
            << list.texts().at(note).toStdString();
        EXPECT_FLOAT_EQ(at(1).grams, 77.0f);
    }

    // Moving to row 2 before choosing shows that the unit goes to row 1, where the list was
    // opened.
    mEditor.selectCell(2, kGramsColumn); // the list belongs to the row it was opened on
    EXPECT_EQ(mEditor.chooseUnit(1), UnitChoice::Chosen);
    EXPECT_EQ(at(1).unit, "msk");
    EXPECT_FLOAT_EQ(at(1).unitWeight, 10.0f);
    // Choosing sets one unit: grams become the unit weight and the list is emptied.
    EXPECT_FLOAT_EQ(at(1).grams, 10.0f);
    EXPECT_EQ(mealGridCellText(at(1), kAmountColumn), "1.0");
    EXPECT_EQ(calc().currentRow(), 1);
    EXPECT_EQ(calc().currentColumn(), kAmountColumn);
    EXPECT_TRUE(calc().isModified());
    EXPECT_FLOAT_EQ(at(2).grams, 10.0f);
    EXPECT_TRUE(mEditor.unitList().isEmpty());

    // Line 0 hides the list; the derived lines carry their rounded grams.
    mEditor.openUnitList(1);
    EXPECT_EQ(mEditor.chooseUnit(0), UnitChoice::Hide);
    mEditor.openUnitList(1);
    // A derived line gives its rounded grams, 10 / 3 = 3.3 shown as 3, not the exact value.
    EXPECT_EQ(mEditor.chooseUnit(3), UnitChoice::Chosen); // "3   g/tsk" (10 / 3)
    EXPECT_EQ(at(1).unit, "tsk");
    EXPECT_FLOAT_EQ(at(1).grams, 3.0f);
}

// A unit list left open while the user goes elsewhere never gives its unit to another food.
TEST_F(EditorTest, AUnitListLeftOpenChangesNoOtherFood)
{
    MealRow row = foodRow("a", 77);
    row.alternativeUnits[0] = {"msk", 10};
    put(1, row);
    put(2, foodRow("b", 50));
    const struct
    {
        const char* what;
        std::function<void()> goElsewhere;
    } cases[] = {
        {"another meal", [&] { mSession.selectMeal(1); }},
        {"another day", [&] { mSession.selectDay(3); }},
        {"row deleted", [&] { mSession.deleteRow(1); }},
    };
    // Each case restores day 0, meal 0 and both rows, opens the list on row 1, then leaves before
    // choosing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mSession.selectDay(0);
        mSession.selectMeal(0);
        put(1, row);
        put(2, foodRow("b", 50));
        ASSERT_EQ(mEditor.openUnitList(1).texts().at(1), "10  g/msk");
        c.goElsewhere();
        // After leaving, a choice only hides the list; no row on the checked days and meals gets
        // the unit.
        EXPECT_EQ(mEditor.chooseUnit(1), UnitChoice::Hide);
        for (int day : {0, 3})
            for (int meal : {0, 1})
                for (int r : {1, 2})
                    EXPECT_NE(calc().row(day, meal, r).unit, "msk");
    }
}

TEST_F(EditorTest, AnEmptyRowHasNoUnitList)
{
    MealRow stale = foodRow("x", 10);
    stale.code = emptyRowCode();
    stale.alternativeUnits[0] = {"dl", 60};
    put(3, stale);
    // A row with the empty-row code and the header row 0 both open no list.
    EXPECT_TRUE(mEditor.openUnitList(3).isEmpty());
    EXPECT_TRUE(mEditor.openUnitList(0).isEmpty());
    // With no list open, a choice does nothing.
    EXPECT_EQ(mEditor.chooseUnit(1), UnitChoice::Nothing);
}

// --- "Byt alla" ---

class ReplaceAllTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // The same apple code sits in three days and meals, including row 199 of meal 8; food 1_2
        // beside it must not change.
        MealRow apple = foodRow("1_3", 80);
        apple.name = "Äpple";
        calc().setRow(0, 0, 1, apple);
        calc().setRow(4, 2, 7, apple);
        calc().setRow(20, 8, 199, apple);
        calc().setRow(0, 0, 2, foodRow("1_2", 40));
        mEditor.selectCell(1, kNameColumn);
        // The save action records the code at day 4, meal 2, row 7 as it is when saving, and its
        // result comes from mSaveSucceeds; the open action clears the modified flag.
        mEditor.setFileActions(
            [this](const QString& name, Prompter&) {
                mCalls << "save " + name;
                mCodesSaved = calc().row(4, 2, 7).code;
                return mSaveSucceeds;
            },
            [this](const QString& name, Prompter&) {
                mCalls << "open " + name;
                calc().setModified(false);
                return true;
            });
    }

    QStringList mCalls;
    QString mCodesSaved;
    bool mSaveSucceeds = true;
};

TEST_F(ReplaceAllTest, ReplacesTheCodeEverywhereThenSavesAndOpensBytalla)
{
    mSession.selectDay(4);
    mSession.selectMeal(2);
    mEditor.selectCell(7, kNameColumn);
    // Two yes answers are queued, one for each of the two questions.
    mPrompter.answerYesNo(true);
    mPrompter.answerYesNo(true);
    EXPECT_EQ(mEditor.replaceAll(line("Mjölk", "1_1"), mPrompter), ReplaceAllOutcome::Replaced);

    EXPECT_EQ(mPrompter.texts(),
              (QStringList{"In a meal, mark the fooditem you want to change, i.e. Orange. Find the "
                           "fooditem that is to replace orange, i.e. apple and mark it. Done this?",
                           "Want to change all \"Äpple\"   to   \"Mjölk\""}));
    // The helper file lies in a folder of its own, removed afterwards.
    ASSERT_EQ(mCalls.size(), 2);
    // Cutting off the five characters "save " leaves the file path.
    const QString file = mCalls[0].mid(5);
    EXPECT_EQ(QFileInfo(file).fileName(), "bytalla.velm");
    EXPECT_NE(QFileInfo(file).absolutePath(), QFileInfo(mSession.workingFile("x")).absolutePath());
    EXPECT_EQ(mCalls[1], "open " + file);
    // The folder holding the helper file no longer exists after the replacement.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(file).absolutePath()));
    // The code was replaced before the save, so the saved file already holds the new food.
    EXPECT_EQ(mCodesSaved, "1_1");
    EXPECT_EQ(calc().row(0, 0, 1).code, "1_1");
    EXPECT_EQ(calc().row(20, 8, 199).code, "1_1");
    EXPECT_EQ(calc().row(0, 0, 2).code, "1_2");
    // The open action cleared the flag, yet the calculation ends up modified.
    EXPECT_TRUE(calc().isModified());
    // The user stays where the replacing started.
    EXPECT_EQ(calc().currentDay(), 4);
    EXPECT_EQ(calc().currentMeal(), 2);
    EXPECT_EQ(calc().currentRow(), 7);
}

TEST_F(ReplaceAllTest, StopsWithoutBothMarksOrWithoutYes)
{
    const QString notMarked = "Markera både vilken rad som ska bytas och vilket livsmedel som ska "
                              "ersätta raden innan du klickar på \"Byt alla\"";
    // No chosen line, a header line, or an empty marked row each give the not-marked message.
    EXPECT_EQ(mEditor.replaceAll(std::nullopt, mPrompter), ReplaceAllOutcome::NotMarked);
    const FoodLine header{"                         --- EGNA VÄRDEN ---", " --- EGNA VÄRDEN ---"};
    EXPECT_EQ(mEditor.replaceAll(header, mPrompter), ReplaceAllOutcome::NotMarked);
    mEditor.selectCell(3, kNameColumn); // an empty row
    // The last argument becomes the button name inside the message.
    EXPECT_EQ(mEditor.replaceAll(line("Mjölk", "1_1"), mPrompter, "Replace all"),
              ReplaceAllOutcome::NotMarked);
    EXPECT_EQ(mPrompter.messages(),
              (QStringList{notMarked, notMarked,
                           "Markera både vilken rad som ska bytas och vilket livsmedel som ska "
                           "ersätta raden innan du klickar på \"Replace all\""}));

    mEditor.selectCell(1, kNameColumn);
    mPrompter.answerYesNo(false);
    // No to the first question stops at once; yes and then no stops at the second.
    EXPECT_EQ(mEditor.replaceAll(line("Mjölk", "1_1"), mPrompter), ReplaceAllOutcome::Declined);
    mPrompter.answerYesNo(true);
    mPrompter.answerYesNo(false);
    EXPECT_EQ(mEditor.replaceAll(line("Mjölk", "1_1"), mPrompter), ReplaceAllOutcome::Declined);
    EXPECT_TRUE(mCalls.isEmpty());
    EXPECT_EQ(calc().row(4, 2, 7).code, "1_3");
}

TEST_F(ReplaceAllTest, AFoodNoRegisterHoldsOrAFailedSaveChangesNothing)
{
    mPrompter.answerYesNo(true);
    mPrompter.answerYesNo(true);
    // The recipe code is in no register, so nothing is replaced and the not-found message is
    // shown.
    EXPECT_EQ(mEditor.replaceAll(line("Pannkakor", "receptallm2", "4", ""), mPrompter),
              ReplaceAllOutcome::NotFound);
    EXPECT_EQ(mPrompter.messages(), QStringList{"Livsmedel med nr receptallm2 finns ej."});

    // The archive register counts: opening a calculation finds its foods.
    mPrompter.answerYesNo(true);
    mPrompter.answerYesNo(true);
    EXPECT_EQ(mEditor.replaceAll(line("Gammal gröt", "OLD1"), mPrompter),
              ReplaceAllOutcome::Replaced);

    mSaveSucceeds = false;
    mCalls.clear();
    mPrompter.answerYesNo(true);
    mPrompter.answerYesNo(true);
    // A failed save stops before open, and the codes keep the OLD1 of the previous replacement.
    EXPECT_EQ(mEditor.replaceAll(line("Mjölk", "1_1"), mPrompter), ReplaceAllOutcome::SaveFailed);
    EXPECT_EQ(mCalls.size(), 1); // nothing opened
    EXPECT_EQ(calc().row(4, 2, 7).code, "OLD1");

    MealEditor unwired(mSession);
    // Without file actions the editor cannot save or open, and the rows keep their codes.
    unwired.setFileActions({}, {});
    mPrompter.answerYesNo(true);
    mPrompter.answerYesNo(true);
    EXPECT_EQ(unwired.replaceAll(line("Mjölk", "1_1"), mPrompter),
              ReplaceAllOutcome::FilesUnavailable);
    EXPECT_EQ(calc().row(4, 2, 7).code, "OLD1");
}

// --- Dividing a recipe ---

TEST_F(EditorTest, DividingAMealDividesEveryRowOfTheCurrentMealOnly)
{
    put(1, foodRow("a", 400));
    put(3, foodRow("b", 100));
    calc().setRow(0, 1, 1, foodRow("c", 400));

    // A text answer of 4 portions and a yes for the confirmation are queued.
    mPrompter.answerText(QString("4"));
    mPrompter.answerYesNo(true);
    EXPECT_TRUE(mEditor.divideMeal(mPrompter));
    EXPECT_EQ(mPrompter.texts(),
              (QStringList{"Dela ner ett recept till 1 port|Ange hur många portioner receptet är "
                           "beräknat för: ",
                           "Alla vikter i den pågående måltiden kommer nu att divideras med 4 ?"}));
    EXPECT_FLOAT_EQ(at(1).grams, 100.0f);
    EXPECT_FLOAT_EQ(at(3).grams, 25.0f);
    // Only rows of the current meal are divided; meal 1 keeps its 400 g.
    EXPECT_FLOAT_EQ(calc().row(0, 1, 1).grams, 400.0f);
    EXPECT_TRUE(calc().isModified());
}

TEST_F(EditorTest, DividingStopsOnCancelNoOrTooFewPortions)
{
    put(1, foodRow("a", 400));
    mPrompter.answerText(std::nullopt);
    EXPECT_FALSE(mEditor.divideMeal(mPrompter));
    mPrompter.answerText(QString("2"));
    mPrompter.answerYesNo(false);
    EXPECT_FALSE(mEditor.divideMeal(mPrompter));
    // Zero, a thousandth, a word and a negative number are each refused with the same message.
    for (const char* bad : {"0", "0,001", "fyra", "-2"}) {
        mPrompter.clearShown();
        mPrompter.answerText(QString(bad));
        mPrompter.answerYesNo(true);
        EXPECT_FALSE(mEditor.divideMeal(mPrompter)) << bad;
        EXPECT_EQ(mPrompter.messages(), QStringList{"Fel antal portioner"}) << bad;
    }
    EXPECT_FLOAT_EQ(at(1).grams, 400.0f);
    // No refused or cancelled division changes the grams or marks the calculation modified.
    EXPECT_FALSE(calc().isModified());
}

// --- The grid content ---

TEST(MealGrid, ShowsTheRowsOfTheCurrentMealWithTheirColours)
{
    Calculation calc;
    MealRow a = foodRow("a", 240);
    a.name = "Bröd";
    a.unit = "skiva";
    a.unitWeight = 120;
    a.timeText = "7.30";
    MealRow b = foodRow("b", 5.24f);
    b.unitWeight = 0.01f;
    MealRow c = foodRow("c", 0.5f);
    c.unitWeight = 100;
    // The rows go into day 2, meal 3, which is made current below, while a copy in day 0, meal 0
    // must not show.
    calc.setRow(2, 3, 1, a);
    calc.setRow(2, 3, 2, b);
    calc.setRow(2, 3, 11, c);
    calc.setRow(0, 0, 1, a); // another meal
    calc.setCurrentDay(2);
    calc.setCurrentMeal(3);

    // The grid has 200 rows, row 0 through 199, whether in use or not.
    const MealGridContent meal = mealGridContent(calc, true);
    ASSERT_EQ(meal.rows.size(), 200u);
    // 240 g over a 120 g unit gives amount 2.0.
    EXPECT_EQ(meal.rows[1].cells, (std::array<QString, 5>{"Bröd", "2.0", "skiva", "240", "7.30"}));
    EXPECT_EQ(meal.rows[2].cells[kAmountColumn], "-"); // no unit weight
    EXPECT_EQ(meal.rows[2].cells[kGramsColumn], "5.2");
    // 0.5 / 100 = 0.005 units shows a dash.
    EXPECT_EQ(meal.rows[11].cells[kAmountColumn], "-"); // amount of 0.01 or less
    EXPECT_EQ(meal.rows[11].cells[kGramsColumn], "0.5");
    EXPECT_FALSE(meal.rows[3].inUse);
    EXPECT_EQ(meal.rows[3].cells, (std::array<QString, 5>{}));
    EXPECT_EQ(meal.rows[1].colour, 1);
    // In the meal view colours run 1 to 9 by row and start again at row 10, so row 11 has colour
    // 2.
    EXPECT_EQ(meal.rows[9].colour, 9);
    EXPECT_EQ(meal.rows[10].colour, 1);
    EXPECT_EQ(meal.rows[11].colour, 2);
    EXPECT_EQ(mealGridColour(meal.rows[11].colour), 0xFF0000u);
    EXPECT_EQ(mealGridColour(meal.rows[9].colour), 0x000000u);

    const MealGridContent day = mealGridContent(calc, false);
    // With false as the second argument every row gets colour 0.
    EXPECT_EQ(day.rows[1].colour, 0);
    EXPECT_EQ(day.rows[11].colour, 0);
}
