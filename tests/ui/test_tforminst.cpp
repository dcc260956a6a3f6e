/*
 * Exercises the settings window, built on a Session and a ScriptedPrompter, through its two string
 * grids (meal shares and ideal energy shares), its day-split radio group and its apply button.
 * SetUp points the session at an empty temporary folder, so each test starts from the built-in
 * defaults with no settings file present. Tests enter cell text only through the fixture's type()
 * helper, which goes through the grid's own editor as a user would. They then check the session's
 * calculation, its settings and the lines written to the settings file.
 */
#include "app/radiogroup.h"
#include "app/session.h"
#include "app/stringgrid.h"
#include "base/scriptedprompter.h"
#include "base/textfile.h"
#include "clicks.h"
#include "languages/languagestate.h"
#include "norms/tforminst.h"
#include "qtprinters.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// A session whose working directory is an empty temporary folder: the settings are the built-in
// defaults and "Verkställ" writes velmora.para there.
class SettingsWindowTest : public ::testing::Test
{
protected:
    // ASSERT_TRUE ends the test here if the temporary folder could not be made, before the session
    // is pointed at it.
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mSession.setWorkingDirectory(mDir.path());
        mSession.loadSettings();
    }

    // Types a text into a value cell the way a user does: a key starts the editor, Enter ends it.
    void type(StringGrid* grid, int row, const QString& text)
    {
        // row is the number the tests use with cell(), where row 0 holds titles, so type(grid, 2,
        // ...) edits the second value row, the one read back as mealShare(1); setCurrentCell is
        // given row - 1 and column 0.
        grid->setCurrentCell(row - 1, 0);
        // The first character goes to the grid itself to open its editor, so text must not be
        // empty, and that character must fit Latin-1 to survive toLatin1().
        QTest::keyClick(grid, text.at(0).toLatin1());
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        // ASSERT inside a void helper only returns from type(); the calling test carries on with
        // the cell left unedited.
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        // The grid takes the typed text from the editor once the event loop runs.
        QCoreApplication::processEvents();
    }

    QTemporaryDir mDir;
    Session mSession;
    ScriptedPrompter mPrompter;
};

} // namespace

TEST_F(SettingsWindowTest, GridsShowTheSettingsWithTheirLabels)
{
    TFormInst window(mSession, mPrompter);
    EXPECT_EQ(window.objectName(), "FormInst");
    EXPECT_EQ(window.windowTitle(), "Inställningar");
    StringGrid* meals = window.mealGrid();
    StringGrid* ideal = window.idealGrid();
    // cell(row, column) counts the title row as row 0 and the label column as column 0, so the
    // nine meals fill rows 1 to 9.
    EXPECT_EQ(meals->cell(0, 1), "% av dagbehovet");
    EXPECT_EQ(meals->cell(1, 0), "Frukost");
    EXPECT_EQ(meals->cell(9, 0), "M-mål 6");
    EXPECT_EQ(meals->cell(4, 1), "15");
    EXPECT_EQ(ideal->cell(0, 1), "Ideal energi%");
    EXPECT_EQ(ideal->cell(4, 0), "Enkelomättat fett");
    EXPECT_EQ(ideal->cell(4, 1), "12.5");
    RadioGroup* split = window.daySplitGroup();
    EXPECT_EQ(split->title(), "Ska dagen delas upp i måltider?");
    EXPECT_EQ(split->items(), QStringList({"Ja", "Nej"}));
    // Index 0 is "Ja", so by default the day is split into meals.
    EXPECT_EQ(split->itemIndex(), 0);
    EXPECT_EQ(window.findChild<QPushButton*>("ButtonVerkstall")->text(), "Verkställ");
    EXPECT_EQ(window.findChild<QPushButton*>("ButtonTips")->text(), "Texter till Mattipsen");
    EXPECT_FALSE(window.findChild<QPushButton*>("ButtonTips")->isHidden());
}

TEST_F(SettingsWindowTest, VerkstallWritesTheCellTextsAndAppliesThem)
{
    TFormInst window(mSession, mPrompter);
    window.show();
    type(window.mealGrid(), 2, "40,5");
    type(window.idealGrid(), 1, "18");
    // Typed cells wait for "Verkställ".
    EXPECT_FLOAT_EQ(mSession.calculation().mealShare(1), 0.30f);
    EXPECT_FALSE(QFile::exists(mDir.filePath("velmora.para")));

    QTest::mouseClick(window.findChild<QPushButton*>("ButtonVerkstall"), Qt::LeftButton);
    // Nine meal shares come first, then the six ideal values. The typed "40,5" is written with its
    // comma exactly as entered, while the applied share checked below is 40.5 / 100 = 0.405.
    EXPECT_EQ(readTextLines(mDir.filePath("velmora.para")).value_or(QStringList()),
              QStringList({"25", "40,5", "30", "15", "0", "0", "0", "0", "0", "18", "30", "55",
                           "12.5", "7.5", "10"}));
    EXPECT_FLOAT_EQ(mSession.calculation().mealShare(1), 0.405f);
    EXPECT_FLOAT_EQ(mSession.settings().idealShares().protein, 18.0f);
    EXPECT_TRUE(mPrompter.shown().empty());
}

TEST_F(SettingsWindowTest, NejCountsTheDayAsOneMealAndJaSplitsItAgain)
{
    TFormInst window(mSession, mPrompter);
    window.show();
    // Meal 2 is selected first so the test can see the Nej click move the current meal back to 0.
    mSession.selectMeal(2);
    clickButton(window.daySplitGroup()->button(1));

    const Calculation& calc = mSession.calculation();
    EXPECT_FALSE(calc.isDaySplit());
    EXPECT_EQ(calc.currentMeal(), 0);
    // With the day unsplit, the whole day counts as meal 0: share 1 there and 0 for each of the
    // other eight meals.
    EXPECT_EQ(calc.mealDistribution(), (std::array<float, 9>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(mSession.firstMealButtonCaption(), "Hela dagen");

    clickButton(window.daySplitGroup()->button(0));
    EXPECT_TRUE(calc.isDaySplit());
    // Ja brings back the configured shares, so the first meal is again 25 %.
    EXPECT_FLOAT_EQ(calc.mealShare(0), 0.25f);

    // An opened calculation brings its own split; the window follows.
    mSession.setDaySplit(false);
    EXPECT_EQ(window.daySplitGroup()->itemIndex(), 1);
}

TEST_F(SettingsWindowTest, SharesWrittenByAChosenNormShowInTheGrid)
{
    TFormInst window(mSession, mPrompter);
    mSession.norm().setValues([] {
        NutrientValues v{};
        v[4] = 75;
        v[5] = 70;
        v[6] = 250;
        v[33] = 25;
        return v;
    }());
    mSession.deriveIdealEnergyShares();
    mSession.recalculate();
    // The protein and carbohydrate shares show as whole numbers, while the monounsaturated fat
    // share keeps one decimal, "13.0".
    EXPECT_EQ(window.idealGrid()->cell(1, 1), "15");
    EXPECT_EQ(window.idealGrid()->cell(3, 1), "54");
    EXPECT_EQ(window.idealGrid()->cell(4, 1), "13.0");
}

TEST_F(SettingsWindowTest, EnglishTextsAndTheMealButtonNamesAsRowLabels)
{
    TFormInst window(mSession, mPrompter);
    LanguageState language;
    // Index 2 of the language table gives the English texts and index 3 the Danish ones; the
    // window takes each LanguageSwitch as a whole.
    window.applyLanguage(language.switchTo(2, velmora::test::binDir() + "/sprak.skv"));
    EXPECT_EQ(window.windowTitle(), "Settings");
    EXPECT_EQ(window.daySplitGroup()->items(), QStringList({"Yes", "No"}));
    EXPECT_EQ(window.idealGrid()->cell(2, 0), "Fat");
    const LanguageSwitch danish = language.switchTo(3, velmora::test::binDir() + "/sprak.skv");
    window.applyLanguage(danish);
    // In Danish the meal row labels come from the switch's settingsMealRowLabels, one per meal
    // row, so the test compares them entry by entry rather than against fixed texts.
    for (int m = 0; m < 9; ++m)
        EXPECT_EQ(window.mealGrid()->cell(m + 1, 0), danish.settingsMealRowLabels.value(m));
    EXPECT_EQ(window.findChild<QPushButton*>("ButtonVerkstall")->text(), "Udfør");
    // The chosen item survives new item texts.
    EXPECT_EQ(window.daySplitGroup()->itemIndex(), 0);
}
