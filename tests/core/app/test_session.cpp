/*
 * Tests Session, which start() fills from a working directory and which then ties together
 * settings, norm, nutrient selection, calculation, totals and the result grids. SessionTest writes
 * a small working directory in SetUp, and tests that need a loaded session call start() first.
 * Several session calls recalculate and emit recalculated, while rows set straight on the
 * Calculation are counted only at the next recalculate(). ScriptedPrompter answers dialogs from
 * answers queued before each call and records the texts asked and the messages shown.
 */
#include "../calc/calcfixture.h"
#include "../norms/normfixture.h"
#include "app/session.h"
#include "base/scriptedprompter.h"
#include "base/textfile.h"
#include "fixturetables.h"
#include "testsupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::foodRow;

namespace {

// A working directory with the files start-up reads: installation settings, nutrient names, a
// selection of kJ, kcal and protein, settings, a password and a norm table.
class SessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        write("velmora.ini", "[lock]\ndefault_password=KLOSTER\n");
        write("nvnamn.txt", "15 Energi kJ,0\r\n16 Energi kcal,0\r\n19 Protein g,1\r\n");
        write(".nvval.txt", "15\r\n16\r\n19\r\n");
        // The first value, 20, is breakfast's share in percent. The captions below use it: 2000
        // kcal × 0.20 = 400 kcal/Frukost.
        write("velmora.para", "20\r\n30\r\n30\r\n20\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
                              "15\r\n30\r\n55\r\n12.5\r\n7.5\r\n10\r\n");
        write("losenord.txt", "HEMLIS\r\n");
        // start needs each of these five register files, empty ones included.
        for (const char* name : {"lunova100", "lunova2005", "fabrikant", "egna", "dabas"})
            ASSERT_TRUE(velmora::test::makeFoodTable(mDir.path(), name, {}));
        // Row 18 is the one start takes as the start norm, and its value 2000 at index 1 is the
        // daily kcal in the captions. Row 5, with 2375 there, is for choosing a norm.
        ASSERT_TRUE(velmora::test::makeNormTable(
            mDir.path(),
            {{18, "Kvinnor 31-60 år", {{0, 8400.0}, {1, 2000.0}, {4, 60.0}}},
             {5, "Män 61-74 år", {{0, 10000.0}, {1, 2375.0}, {4, 75.0}, {5, 70.0}, {6, 340.0}}}}));
    }

    void write(const QString& name, const QByteArray& bytes)
    {
        ASSERT_TRUE(writeBytes(mDir.filePath(name), bytes));
    }

    // A failed start fails the test with the session's own message, so a broken fixture shows its
    // cause.
    void start()
    {
        QString message;
        ASSERT_TRUE(mSession.start(mDir.path(), &message)) << message.toStdString();
    }

    QTemporaryDir mDir;
    Session mSession;
    ScriptedPrompter mPrompter;
};

} // namespace

TEST_F(SessionTest, StartReadsTheWorkingFilesAndTheStartNorm)
{
    // The spy is made before start, which shows that start itself does not emit
    // calculationCleared.
    QSignalSpy cleared(&mSession, &Session::calculationCleared);
    start();
    EXPECT_EQ(mSession.norm().number(), 18);
    EXPECT_EQ(mSession.norm().kind(), "standardnorm");
    EXPECT_EQ(mSession.norm().title(), "Norm: Kvinnor 31-60 år");
    EXPECT_EQ(mSession.settings().mealCells()[0], "20");
    EXPECT_FLOAT_EQ(mSession.calculation().mealShare(0), 0.20f);
    // 400 kcal is the norm's 2000 kcal a day times breakfast's 20 percent.
    EXPECT_EQ(mSession.caption(), "   Norm: Kvinnor 31-60 år         400 kcal/Frukost");
    EXPECT_EQ(mSession.editingPassword(), "HEMLIS");
    EXPECT_EQ(mSession.defaultPassword(), "KLOSTER");
    EXPECT_EQ(mSession.selection().selectedCount(), 3);
    EXPECT_FALSE(mSession.isStartingUp());
    EXPECT_EQ(cleared.count(), 0);

    // The lower-case answer opens the stored password HEMLIS. The same answer does not open the
    // fixed-password lock.
    mPrompter.answerText(QString("hemlis"));
    EXPECT_TRUE(mSession.unlock(LockForm::StoredPassword, mPrompter));
    mPrompter.answerText(QString("hemlis"));
    EXPECT_FALSE(mSession.unlock(LockForm::FixedPassword, mPrompter));
}

TEST_F(SessionTest, StartStopsOnABrokenNutrientNameFile)
{
    // An empty second line makes the name file invalid, and start reports it by file name.
    write("nvnamn.txt", "15 Energi kJ,0\r\n\r\n");
    QString message;
    EXPECT_FALSE(mSession.start(mDir.path(), &message));
    EXPECT_EQ(message, "Fel i namnfilen nvnamn.txt");
}

TEST_F(SessionTest, StartStopsOnAMissingRegisterAndNamesIt)
{
    ASSERT_TRUE(QFile::remove(mDir.filePath("egna.db")));
    QString message;
    EXPECT_FALSE(mSession.start(mDir.path(), &message));
    EXPECT_TRUE(message.contains("egna.db")) << message.toStdString();
    // A failed start leaves the registers closed.
    EXPECT_FALSE(mSession.registers().isOpen());
}

TEST_F(SessionTest, NewAsksBeforeClearingAModifiedCalculation)
{
    start();
    QSignalSpy cleared(&mSession, &Session::calculationCleared);
    Calculation& calc = mSession.calculation();
    // modify puts a row at position (2, 1, 1), marks the calculation modified, moves to day 2 and
    // sets a file name, so a clear can be seen on each of these.
    const auto modify = [&] {
        calc.setRow(2, 1, 1, foodRow("a", 100));
        calc.setModified(true);
        calc.setCurrentDay(2);
        mSession.setCalculationFileName("vecka.velm");
    };
    modify();

    // Each answer is queued before its call. Cancel makes newCalculation return false before
    // anything is cleared.
    mPrompter.answerYesNoCancel(Prompter::Answer::Cancel);
    EXPECT_FALSE(mSession.newCalculation(mPrompter));
    EXPECT_EQ(mPrompter.texts(),
              QStringList({"Vill du spara denna beräkning innan en ny startas?"}));
    EXPECT_TRUE(calc.isRowInUse(2, 1, 1));
    EXPECT_TRUE(calc.isModified());
    EXPECT_EQ(mSession.calculationFileName(), "vecka.velm");

    // "Yes" with nothing saved (the save dialog is cancelled) keeps the work.
    mPrompter.answerYesNoCancel(Prompter::Answer::Yes);
    // Yes leads to a save that asks for a file. The empty answer cancels it, so nothing is saved
    // and nothing is cleared.
    mPrompter.answerFile(QString());
    EXPECT_FALSE(mSession.newCalculation(mPrompter));
    EXPECT_TRUE(calc.isRowInUse(2, 1, 1));
    int saves = 0;
    // The handler takes the place of the save: it fails on the first call and succeeds from the
    // second. The next two Yes answers therefore first keep and then clear the work.
    mSession.setSaveHandler([&](Prompter&) { return ++saves > 1; });
    mPrompter.answerYesNoCancel(Prompter::Answer::Yes);
    EXPECT_FALSE(mSession.newCalculation(mPrompter)); // the save failed
    EXPECT_TRUE(calc.isRowInUse(2, 1, 1));
    mPrompter.answerYesNoCancel(Prompter::Answer::Yes);
    EXPECT_TRUE(mSession.newCalculation(mPrompter));
    EXPECT_FALSE(calc.isRowInUse(2, 1, 1));
    // Only the successful clear emitted calculationCleared; the refused ones did not.
    EXPECT_EQ(cleared.count(), 1);

    modify();
    mPrompter.clearShown();
    // No clears without saving. It also resets the current day and the file name, and the caption
    // loses its meal part.
    mPrompter.answerYesNoCancel(Prompter::Answer::No);
    EXPECT_TRUE(mSession.newCalculation(mPrompter));
    EXPECT_FALSE(calc.isRowInUse(2, 1, 1));
    EXPECT_FALSE(calc.isModified());
    EXPECT_EQ(calc.currentDay(), 0);
    EXPECT_TRUE(mSession.calculationFileName().isEmpty());
    EXPECT_EQ(mSession.caption(), "Norm: Kvinnor 31-60 år");

    // An unmodified calculation is cleared without a question.
    mPrompter.clearShown();
    EXPECT_TRUE(mSession.newCalculation(mPrompter));
    EXPECT_TRUE(mPrompter.texts().isEmpty());
    EXPECT_EQ(mPrompter.unanswered(), 0);
}

TEST_F(SessionTest, WholeDayIsOneMealWithTheWholeNorm)
{
    start();
    // Switching to a whole day moves the current meal from 2 back to 0 and gives it the whole
    // norm, so the caption shows the full 2000 kcal.
    mSession.selectMeal(2);
    mSession.setDaySplit(false);
    const Calculation& calc = mSession.calculation();
    EXPECT_EQ(calc.currentMeal(), 0);
    EXPECT_EQ(calc.mealDistribution(), (std::array<float, 9>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(calc.currentMealName(), "Hela dagen");
    EXPECT_EQ(calc.mealNames()[0], "Hela dagen");
    EXPECT_EQ(mSession.firstMealButtonCaption(), "Hela dagen");
    EXPECT_EQ(mSession.caption(), "   Norm: Kvinnor 31-60 år         2000 kcal/Hela dagen");

    mSession.setDaySplit(true);
    EXPECT_FLOAT_EQ(calc.mealShare(0), 0.20f);
    EXPECT_EQ(calc.mealNames()[0], "Frukost");
    EXPECT_EQ(calc.currentMealName(), "Frukost");
    EXPECT_EQ(mSession.firstMealButtonCaption(), "Frukost");
    EXPECT_EQ(mSession.caption(), "   Norm: Kvinnor 31-60 år         400 kcal/Frukost");

    // The meal is named "Mellanmål 1", while the caption shows it as "Mellanmål1".
    mSession.selectMeal(3);
    EXPECT_EQ(calc.currentMealName(), "Mellanmål 1");
    EXPECT_EQ(mSession.caption(), "   Norm: Kvinnor 31-60 år         400 kcal/Mellanmål1");
}

TEST_F(SessionTest, SplittingTheDayAgainTakesTheMealCellsAsTheyStand)
{
    start();
    // The cell is changed without applySettings. The whole-day switch still gives meal 0 the whole
    // day, and splitting again reads the cells as they now stand, 50 and 30, not the shares in use
    // before.
    mSession.settings().setMealCell(0, "50");
    mSession.setDaySplit(false);
    EXPECT_FLOAT_EQ(mSession.calculation().mealShare(0), 1.0f);
    mSession.setDaySplit(true);
    EXPECT_FLOAT_EQ(mSession.calculation().mealShare(0), 0.5f);
    EXPECT_FLOAT_EQ(mSession.calculation().mealShare(1), 0.3f);
}

TEST_F(SessionTest, SelectionWindowOkSavesTheSelectionFileAndRecalculates)
{
    start();
    QSignalSpy recalculated(&mSession, &Session::recalculated);
    NutrientSelection ticked;
    for (int field : {15, 18, 22})
        ticked.setSelected(field, true);
    // The session drops field 18 and keeps 15 and 22. The kept fields are written to .nvval.txt
    // with CR LF, and one recalculation follows.
    mSession.confirmSelection(ticked);
    EXPECT_EQ(recalculated.count(), 1);
    EXPECT_EQ(mSession.selection().selectedNutrientFields(), QList<int>({15, 22}));
    EXPECT_EQ(readBytes(mDir.filePath(".nvval.txt")).value_or(QByteArray()), "15\r\n22\r\n");
    ASSERT_EQ(mSession.nutrientColumns().size(), 2u);
    EXPECT_EQ(mSession.nutrientColumns()[1].slot, 7);
}

TEST_F(SessionTest, SelectionGroupFilesTakeTheNvvalExtensionAndWaitForOk)
{
    start();
    QSignalSpy recalculated(&mSession, &Session::recalculated);
    NutrientSelection ticked;
    for (int field : {17, 40})
        ticked.setSelected(field, true);

    // Cancelled dialogs change nothing.
    EXPECT_TRUE(mSession.saveSelectionGroup(ticked, mPrompter).isEmpty());
    EXPECT_FALSE(mSession.loadSelectionGroup(ticked, mPrompter).has_value());
    EXPECT_EQ(mSession.selection().selectedNutrientFields(), QList<int>({15, 16, 19}));

    mPrompter.answerFile(mDir.filePath("grupp.txt"));
    // A chosen name ending in .txt is saved with the .nvval extension instead. The saved ticks
    // also become the session's selection, without a recalculation.
    EXPECT_EQ(mSession.saveSelectionGroup(ticked, mPrompter), mDir.filePath("grupp.nvval"));
    EXPECT_EQ(readBytes(mDir.filePath("grupp.nvval")).value_or(QByteArray()), "17\r\n40\r\n");
    EXPECT_FALSE(QFile::exists(mDir.filePath("grupp.txt")));
    EXPECT_EQ(mSession.selection().selectedNutrientFields(), QList<int>({17, 40}));

    NutrientSelection other;
    other.setSelected(50, true);
    // Loading returns the group's fields in place of the window's tick 50, and recalculation waits
    // for OK.
    mPrompter.answerFile(mDir.filePath("grupp.txt"));
    const auto loaded = mSession.loadSelectionGroup(other, mPrompter);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->selectedNutrientFields(), QList<int>({17, 40}));

    // A group file that is not there: the defaults join the ticks the window had.
    mPrompter.answerFile(mDir.filePath("saknas.nvval"));
    const auto missing = mSession.loadSelectionGroup(other, mPrompter);
    ASSERT_TRUE(missing.has_value());
    // The nine default fields plus the window's 50 make these ten. The session's own selection is
    // left with nine.
    EXPECT_EQ(missing->selectedNutrientFields(),
              QList<int>({15, 16, 19, 20, 21, 28, 34, 36, 48, 50}));
    EXPECT_EQ(mSession.selection().selectedCount(), 9);

    EXPECT_EQ(recalculated.count(), 0);
    // Each save or load asks for a file under the title recorded here, five calls in all.
    EXPECT_EQ(mPrompter.texts(), QStringList({"Spara valda näringsämnen", "Hämta näringsämnesgrupp",
                                              "Spara valda näringsämnen", "Hämta näringsämnesgrupp",
                                              "Hämta näringsämnesgrupp"}));
    EXPECT_TRUE(mPrompter.messages().isEmpty());
}

TEST_F(SessionTest, ASelectionGroupFileThatCannotBeWrittenIsSaid)
{
    start();
    NutrientSelection ticked;
    ticked.setSelected(34, true);
    mPrompter.answerFile(mDir.filePath("saknas/grupp.txt"));
    // The .txt ending is replaced before writing, so the message names the .nvval path.
    EXPECT_TRUE(mSession.saveSelectionGroup(ticked, mPrompter).isEmpty());
    EXPECT_EQ(mPrompter.messages(),
              QStringList({"Kan ej spara " + mDir.filePath("saknas/grupp.nvval")}));
    // The ticks take effect all the same, as the selection file's would.
    EXPECT_EQ(mSession.selection().selectedNutrientFields(), QList<int>({34}));
}

TEST_F(SessionTest, ChoosingANormRecalculatesWithIt)
{
    start();
    QSignalSpy recalculated(&mSession, &Session::recalculated);
    mSession.calculation().setRow(0, 0, 1, foodRow("a", 100, {{4, 30}}));
    // A norm row that is not in the table is refused, and no recalculation happens.
    EXPECT_FALSE(mSession.chooseStandardNorm(99, mPrompter));
    EXPECT_EQ(recalculated.count(), 0);

    ASSERT_TRUE(mSession.chooseStandardNorm(5, mPrompter));
    EXPECT_EQ(recalculated.count(), 1);
    EXPECT_EQ(mPrompter.messages().last(), "Vald Norm: Män 61-74 år   2375 kcal/dag");
    EXPECT_EQ(mSession.norm().kind(), "standarnorm");
    // At index 4 the food gives 30 per 100 g at 100 g, against row 5's 75, so 30 / 75 = 40
    // percent. The caption's 475 kcal is 2375 × 0.20.
    EXPECT_FLOAT_EQ(mSession.totals().mealPercent(0, 0)[4], 40);
    EXPECT_EQ(mSession.caption(), "   Norm: Män 61-74 år   2375 kcal/dag         475 kcal/Frukost");
    EXPECT_EQ(mSession.settings().idealCells()[0], "13");
}

TEST_F(SessionTest, ApplyingSettingsWritesTheFile)
{
    start();
    // A comma decimal is accepted: "40,5" becomes a share of 0.405, and the cell is written back
    // as typed.
    mSession.settings().setMealCell(1, "40,5");
    mSession.applySettings(mPrompter);
    EXPECT_FLOAT_EQ(mSession.calculation().mealShare(1), 0.405f);
    EXPECT_EQ(readTextLines(mDir.filePath("velmora.para")).value().value(1), "40,5");
    EXPECT_TRUE(mPrompter.messages().isEmpty());

    ASSERT_TRUE(QFile::remove(mDir.filePath("velmora.para")));
    // A directory in the file's place makes the write fail. The new share still takes effect, and
    // the prompter shows the message.
    ASSERT_TRUE(QDir(mDir.path()).mkdir("velmora.para"));
    mSession.settings().setMealCell(1, "10");
    mSession.applySettings(mPrompter);
    EXPECT_FLOAT_EQ(mSession.calculation().mealShare(1), 0.10f); // in effect all the same
    EXPECT_EQ(mPrompter.messages(), QStringList({"Kan ej spara velmora.para"}));
}

TEST_F(SessionTest, ResultGridsListTheSelectedNutrients)
{
    start();
    Calculation& calc = mSession.calculation();
    calc.setRow(0, 0, 1, foodRow("a", 200, {{0, 500}, {1, 120}, {4, 10}, {5, 3}}));
    calc.setCurrentRow(1);
    mSession.setPerKgWeightText("50");
    mSession.recalculate();
    // The grid has four rows for the three selected nutrients. In the protein row, 10 per 100 g at
    // 200 g gives 20.0, and against the norm's 60.0 that is 33%.
    ASSERT_EQ(mSession.figuresGrid().size(), 4u);
    EXPECT_EQ(mSession.figuresGrid()[3],
              QStringList({"Protein g", "20.0", "  20.0", "  20.0", "60.0", "33%"}));
    EXPECT_TRUE(mSession.perKgGrid().empty()); // its refresh is off at start
    ASSERT_EQ(mSession.per100gGrid().rows.size(), 3u);
    EXPECT_EQ(mSession.per100gGrid().gramText, "200");

    mSession.setRefreshPerKg(true);
    mSession.recalculate();
    ASSERT_EQ(mSession.perKgGrid().size(), 4u);
    // With a weight of 50, the 20 follows from 500 per 100 g at 200 g, that is 1000, divided by 50
    // kg.
    EXPECT_EQ(mSession.perKgGrid()[1][2], "    20");
    // A weight of 0.1 kg or less leaves the grid as it was.
    mSession.setPerKgWeightText("0,1");
    calc.editRow(0, 0, 1).grams = 400;
    mSession.recalculate();
    EXPECT_EQ(mSession.perKgGrid()[1][2], "    20");
}

TEST_F(SessionTest, AlcoholDeleteAndUndoRecalculate)
{
    start();
    Calculation& calc = mSession.calculation();
    calc.setRow(0, 0, 1, foodRow("wine", 100, {{34, 10}, {6, 2}}));
    calc.setRow(0, 0, 2, foodRow("bread", 50, {{6, 40}}));
    mSession.recalculate();
    // Energy is shared between alcohol and carbohydrate here, and the expected alcohol share is
    // 100 × 29000 / 66400, about 43.7 percent. With alcohol not counted, carbohydrate takes all
    // 100.
    EXPECT_NEAR(mSession.totals().mealShare(0, 0).alcohol, 100.0 * 29000 / 66400, 1e-3);
    mSession.setAlcoholCounted(false);
    EXPECT_EQ(mSession.totals().mealShare(0, 0).alcohol, 0);
    EXPECT_FLOAT_EQ(mSession.totals().mealShare(0, 0).carbohydrate, 100);

    // Deleting row 1 moves the bread up into its place and takes the wine's 10 at field 34 out of
    // the sum. Undo puts it back and marks the calculation modified even though a save had cleared
    // the flag.
    mSession.deleteRow(1);
    EXPECT_EQ(calc.row(0, 0, 1).code, "bread");
    EXPECT_FLOAT_EQ(mSession.totals().mealSum(0, 0)[34], 0);
    calc.setModified(false); // as after a save
    mSession.undo();
    EXPECT_TRUE(calc.isModified());
    EXPECT_EQ(calc.row(0, 0, 1).code, "wine");
    EXPECT_FLOAT_EQ(mSession.totals().mealSum(0, 0)[34], 10);
}

TEST_F(SessionTest, StartReadsTheFavouritesAndRecentLists)
{
    // Both food lists use the same two-line layout but expose different parts. The favourite is
    // kept by its whole second line, and the recent food by its name.
    write("favoriter.txt", "Ost\r\nOst{1_5}20@skiva\r\n");
    write("senasteFiler.txt", "/home/a/kalle.velm\r\n");
    write("senaste.txt", "Te\r\nTe{9_1}2@dl\r\n");
    start();
    EXPECT_EQ(mSession.recentLists().favourites().keys(), QStringList{"Ost{1_5}20@skiva"});
    EXPECT_EQ(mSession.recentLists().recentFiles().files(), QStringList{"/home/a/kalle.velm"});
    EXPECT_EQ(mSession.recentLists().recentFoods().names(), QStringList{"Te"});
}

TEST(SessionOnBundledData, StartsWithNormRow18AndTheDeliveredSettings)
{
    Session session;
    QString message;
    // binDir holds the delivered data files, so these expectations follow the bundled
    // velmora.para, whose first value is 25.
    ASSERT_TRUE(session.start(velmora::test::binDir(), &message)) << message.toStdString();
    EXPECT_EQ(session.norm().number(), 18);
    EXPECT_EQ(session.norm().title(), "Norm: Vuxen referens 2000 kcal");
    // 500 kcal is the norm's 2000 kcal times the delivered breakfast share of 25 percent.
    EXPECT_EQ(session.caption(), "   Norm: Vuxen referens 2000 kcal         500 kcal/Frukost");
    EXPECT_EQ(session.settings().mealDistribution(), session.calculation().mealDistribution());
    EXPECT_FLOAT_EQ(session.calculation().mealShare(0), 0.25f);
    EXPECT_EQ(session.totals().daySelectorTexts.value(0), "dag1");

    // The delivered norms agree with themselves: choosing one shows only the choice.
    ScriptedPrompter prompter;
    ASSERT_TRUE(session.chooseStandardNorm(18, prompter));
    EXPECT_EQ(prompter.messages(),
              QStringList({"Vald Norm: Vuxen referens 2000 kcal   2000 kcal/dag"}));
}

TEST_F(SessionTest, StartBuildsTheFoodIndexAndKeepsTheCountryFeatures)
{
    // The empty national table from SetUp is replaced with three foods. A country.txt holding "d"
    // selects the Danish table and language 3, which also renames the first meal button.
    ASSERT_TRUE(QFile::remove(mDir.filePath("lunova100.db")));
    ASSERT_TRUE(velmora::test::makeFoodTable(
        mDir.path(), "lunova100",
        {{"1_1", "Banan", {}}, {"1_2", "Bananchips", {}}, {"1_3", "Äpple", {}}}));
    write("country.txt", "d\r\n");
    start();
    EXPECT_EQ(mSession.foodIndex().count(FoodIndex::Section::National), 3);
    EXPECT_EQ(mSession.country().checkedTable, NationalTable::Danish);
    EXPECT_EQ(mSession.country().startLanguage, 3);
    EXPECT_EQ(mSession.firstMealButtonCaption(), "M-mad");

    // The recipe registers are missing here: their sections are empty, the rest is searchable.
    EXPECT_EQ(mSession.foodIndex().count(FoodIndex::Section::OwnRecipes), 0);
    // "banan" finds the two names that contain it, and the list has Banan first.
    EXPECT_EQ(mSession.foodSearch().keywordSearch("banan"), 2);
    EXPECT_EQ(mSession.foodSearch().list().names.first(), "Banan");
}

TEST_F(SessionTest, LanguageSwitchRenamesMealsAndTheFoodListTexts)
{
    // The language table has a header row and one row numbered 2, which gives mealNames()[1] its
    // name in each language column.
    write("sprak.skv", "nr;namn;sv;en;da;no\r\n"
                       "2;lunch;Lunch;Lunch;Frokost;Lunsj\r\n");
    start();
    QSignalSpy recalculated(&mSession, &Session::recalculated);
    // Language 3 is Danish. The switch recalculates once and renames the meals, the first meal
    // button and the shared texts.
    const LanguageSwitch danish = mSession.switchLanguage(3);
    EXPECT_FALSE(danish.error.has_value());
    EXPECT_EQ(recalculated.count(), 1);
    EXPECT_EQ(mSession.languageNumber(), 3);
    EXPECT_EQ(mSession.languageName(), "danska");
    EXPECT_EQ(mSession.calculation().currentMealName(), "Morgenmad");
    EXPECT_EQ(mSession.calculation().mealNames()[1], "Frokost");
    EXPECT_EQ(mSession.firstMealButtonCaption(), "M-mad");
    EXPECT_EQ(mSession.mealTexts().saveBeforeNew,
              "Vil du gemme denne beregning inden en ny startes?");
    EXPECT_EQ(mSession.foodSearch().visibleGroups().first(),
              mSession.sharedTexts().foodGroupsEntry);
    // A search with no hit adds a last list line that starts with the language's no-hit text,
    // which differs from the Swedish one.
    mSession.foodSearch().keywordSearch("zz");
    EXPECT_TRUE(
        mSession.foodSearch().list().names.last().startsWith(mSession.sharedTexts().searchNoHit));
    EXPECT_NE(mSession.sharedTexts().searchNoHit, "Ingen träff på  ");

    // English names no meals: the Danish names stay.
    mSession.switchLanguage(2);
    EXPECT_EQ(mSession.languageName(), "engelska");
    EXPECT_EQ(mSession.calculation().mealNames()[1], "Frokost");
    EXPECT_EQ(mSession.firstMealButtonCaption(), "Br-fast");

    // A missing language table stops the switch with its message; the language number is taken.
    ASSERT_TRUE(QFile::remove(mDir.filePath("sprak.skv")));
    const LanguageSwitch failed = mSession.switchLanguage(1);
    ASSERT_TRUE(failed.error.has_value());
    EXPECT_FALSE(failed.setApplied);
    EXPECT_EQ(mSession.languageNumber(), 1);
}
