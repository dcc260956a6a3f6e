/*
 * Tests for the diet-survey registration window and its compilation window, each driven through
 * real key and mouse events. The fixture opens the registration window from the main menu and
 * keeps its grid. Foods chosen in the main window's list go into the registration instead of the
 * calculation. SurveyRegistration is addressed with one-based rows and columns, while the grid's
 * model indexes are zero-based, so typeInSurveyCell subtracts one from each. The tests cover
 * filling and compiling rows, editing inside a cell, saving and reloading a project, the question
 * asked on closing, and the window texts in every language.
 */
#include "app/textwindow.h"
#include "base/numbers.h"
#include "languages/windowtexts.h"
#include "mainwindowfixture.h"
#include "survey/dietsurvey.h"
#include "survey/tformforsk2.h"
#include "survey/tformforskning.h"
#include "windowhelpers.h"

#include <QAbstractItemModel>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

using namespace velmora;
using namespace velmora::test;

namespace {

class SurveyWindowTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        start();
        mRegistration = qobject_cast<TFormForskning*>(
            showFromMenu(form(), "Kostunderskningar1", "FormForskning"));
        ASSERT_NE(mRegistration, nullptr);
        mGrid = in<QTableView>(mRegistration, "Grid1");
        ASSERT_NE(mGrid, nullptr);
    }

    // A shortcut to the registration data behind the window, which the tests read by one-based row
    // and column.
    SurveyRegistration& reg() { return mRegistration->survey().registration(); }

    // Chooses the first food of a search in the main window's food list.
    void chooseFood(const QString& text)
    {
        // Events are processed after the search and after the double click, so the chosen food has
        // reached the registration before the caller checks it.
        search(text);
        QApplication::processEvents();
        doubleClickFood(0);
        QApplication::processEvents();
    }

    // Types into registration cell (row, column) key by key and ends with Enter.
    void typeInSurveyCell(int row, int column, const QString& text)
    {
        mGrid->setFocus();
        mGrid->setCurrentIndex(mGrid->model()->index(row - 1, column - 1));
        QWidget* target = mGrid;
        // The first key starts the cell editor. Every later key, and the final Return that commits
        // the cell, goes to the visible editor.
        for (QChar c : text) {
            QTest::keyClick(target, c.toLatin1());
            for (QLineEdit* editor : mGrid->findChildren<QLineEdit*>())
                if (editor->isVisible())
                    target = editor;
        }
        QTest::keyClick(target, Qt::Key_Return);
        QApplication::processEvents();
    }

    TFormForskning* mRegistration = nullptr;
    QTableView* mGrid = nullptr;
};

TEST_F(SurveyWindowTest, RegistersTwoPersonsFromTheFoodChoiceAndCompilesThem)
{
    const Calculation& calc = mSession.calculation();
    chooseFood(QStringLiteral("banan"));
    ASSERT_TRUE(reg().isRowInUse(1));
    // The chosen food fills registration row 1 and leaves the calculation's own row empty.
    EXPECT_FALSE(calc.row(calc.currentDay(), calc.currentMeal(), 1).isInUse());
    EXPECT_TRUE(mPrompter.texts().contains(surveytext::copyHint()));
    EXPECT_EQ(mGrid->currentIndex().row(), 0);
    // After a food is chosen, the cursor waits in the grams column of its row.
    EXPECT_EQ(mGrid->currentIndex().column() + 1, kSurveyGramsColumn);

    typeInSurveyCell(1, kSurveyIdColumn, QStringLiteral("A"));
    // Enter in the id column sends the focus to the main window's search field, ready for the next
    // food.
    EXPECT_TRUE(searchBox()->hasFocus()); // Enter leaves for the keyword field
    typeInSurveyCell(1, kSurveyDayColumn, QStringLiteral("1"));
    typeInSurveyCell(1, kSurveyMealColumn, QStringLiteral("Frukost"));
    // The second food's row takes the id and meal from the row above.
    chooseFood(QStringLiteral("mjölk"));
    ASSERT_TRUE(reg().isRowInUse(2));
    EXPECT_EQ(reg().cell(2, kSurveyIdColumn), "A");
    EXPECT_EQ(reg().cell(2, kSurveyMealColumn), "Frukost");

    // Grams: the amounts follow half a second after the last key.
    typeInSurveyCell(2, kSurveyGramsColumn, QStringLiteral("150"));
    const float per100 = readNumber(reg().cell(2, kSurveyPer100Base + 1));
    QTest::qWait(700);
    EXPECT_FLOAT_EQ(readNumber(reg().cell(2, kSurveyAmountBase + 1)), std::round(per100 * 1.5f));

    chooseFood(QStringLiteral("banan"));
    typeInSurveyCell(3, kSurveyIdColumn, QStringLiteral("B"));
    EXPECT_TRUE(reg().isModified());

    // The compilation shows a meal line, a day total and a mean for each person: A for rows 1 and
    // 2, and B for row 3.
    in<QPushButton>(mRegistration, "ButtonVisaResultat")->click();
    QApplication::processEvents();
    QWidget* compilation = form().registeredWindow(QStringLiteral("FormForsk2"));
    ASSERT_NE(compilation, nullptr);
    EXPECT_TRUE(compilation->isVisible());
    QAbstractItemModel* lines = in<QTableView>(compilation, "Grid1")->model();
    QStringList shown;
    for (int r = 0; r < lines->rowCount(); ++r)
        shown << QStringList{lines->index(r, 0).data().toString(),
                             lines->index(r, 1).data().toString(),
                             lines->index(r, 3).data().toString()}
                     .join('|');
    EXPECT_EQ(shown, (QStringList{"A|1|Frukost", "A|1|Dagsumma", "A|Medelvärde|", "B|1|Frukost",
                                  "B|1|Dagsumma", "B|Medelvärde|"}));

    // A change while the compilation is shown compiles again.
    typeInSurveyCell(2, kSurveyMealColumn, QStringLiteral("Lunch"));
    QTest::qWait(700);
    EXPECT_EQ(lines->rowCount(), 7);

    // The weights list of a row.
    const QRect cell = mGrid->visualRect(mGrid->model()->index(0, 0));
    // A right-click context-menu event on the first cell shows the weights list, whose first item
    // is that row's food name.
    QContextMenuEvent right(QContextMenuEvent::Mouse, cell.center(),
                            mGrid->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(mGrid->viewport(), &right);
    auto* weights = in<QListWidget>(mRegistration, "ListBoxVikter");
    EXPECT_TRUE(weights->isVisible());
    EXPECT_EQ(weights->item(0)->text(), reg().cell(1, kSurveyFoodColumn));
    screenshot(mRegistration, QStringLiteral("FormForskning"));
    screenshot(compilation, QStringLiteral("FormForsk2"));
    // A left click in the grid hides the list again.
    QTest::mouseClick(mGrid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_FALSE(weights->isVisible());
}

TEST_F(SurveyWindowTest, KeysTypedInsideACellStayWhereTheyAreTyped)
{
    chooseFood(QStringLiteral("banan"));
    // The typed meal is "Frust". Placing the cursor at 3, after "Fru", and typing "ko" gives
    // "Frukost", which shows that the keys are inserted at the cursor instead of replacing the
    // cell.
    typeInSurveyCell(1, kSurveyMealColumn, QStringLiteral("Frust"));
    const QModelIndex meal = mGrid->model()->index(0, kSurveyMealColumn - 1);
    mGrid->setCurrentIndex(meal);
    mGrid->edit(meal);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : mGrid->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    ASSERT_NE(editor, nullptr);
    editor->setCursorPosition(3);
    QTest::keyClicks(editor, QStringLiteral("ko"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(reg().cell(1, kSurveyMealColumn), "Frukost");
}

TEST_F(SurveyWindowTest, ProjectIsSavedOpenedAndEditedThroughTheWindow)
{
    for (const char* food : {"banan", "mjölk", "ost"})
        chooseFood(QString::fromUtf8(food));
    ASSERT_EQ(reg().usedRowCount(), 3);
    const QString second = reg().cell(2, kSurveyFoodColumn);
    const QString third = reg().cell(3, kSurveyFoodColumn);

    // The current row is model row 1, which is registration row 2. ButtonSkjutIn inserts an empty
    // row there, and ButtonTaBort removes it, putting the rows back as they were.
    mGrid->setCurrentIndex(mGrid->model()->index(1, 0));
    in<QPushButton>(mRegistration, "ButtonSkjutIn")->click();
    EXPECT_FALSE(reg().isRowInUse(2));
    EXPECT_EQ(reg().cell(3, kSurveyFoodColumn), second);
    in<QPushButton>(mRegistration, "ButtonTaBort")->click();
    EXPECT_EQ(reg().cell(2, kSurveyFoodColumn), second);
    EXPECT_EQ(reg().cell(3, kSurveyFoodColumn), third);

    const QString file = mDir.filePath(QStringLiteral("projekt"));
    // The file is chosen without an extension. The load below uses the same name with ".skv", the
    // name the save wrote.
    mPrompter.answerFile(file);
    mRegistration->findChild<QAction*>(QStringLiteral("Spara1"))->trigger();
    EXPECT_EQ(mPrompter.texts().last(), "3 rader sparade.");
    EXPECT_FALSE(reg().isModified());

    // Ny1 empties the registration and the grid.
    mRegistration->findChild<QAction*>(QStringLiteral("Ny1"))->trigger();
    EXPECT_EQ(reg().usedRowCount(), 0);
    EXPECT_EQ(mGrid->model()->index(0, kSurveyFoodColumn - 1).data().toString(), "");

    mPrompter.answerFile(file + QStringLiteral(".skv"));
    mRegistration->findChild<QAction*>(QStringLiteral("Hmta1"))->trigger();
    EXPECT_EQ(reg().usedRowCount(), 3);
    EXPECT_EQ(mGrid->model()->index(2, kSurveyFoodColumn - 1).data().toString(), third);
    EXPECT_EQ(mRegistration->windowTitle(), "projekt.skv");
    EXPECT_EQ(mPrompter.texts().last(), surveytext::sameNutrientsNote());

    // Ending the program asks for a changed registration first; Cancel keeps the program.
    typeInSurveyCell(1, kSurveyIdColumn, QStringLiteral("C"));
    mPrompter.answerYesNoCancel(Prompter::Answer::Cancel);
    EXPECT_FALSE(form().close());
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(mPrompter.texts().last(), surveytext::closeQuestion());

    mRegistration->findChild<QAction*>(QStringLiteral("Hjlp1"))->trigger();
    EXPECT_TRUE(in<QWidget>(mRegistration, "Memo3")->isVisible());
    screenshot(mRegistration, QStringLiteral("FormForskning-hjalp"));
}

TEST_F(SurveyWindowTest, LanguagesReachEveryTextOfBothWindows)
{
    QWidget* compilation = form().registeredWindow(QStringLiteral("FormForsk2"));
    ASSERT_NE(compilation, nullptr);
    // Every entry applyWindowTexts returns is reported as a failure, so this test passes only when
    // the list is empty for both windows in all four languages.
    for (QWidget* window : {static_cast<QWidget*>(mRegistration), compilation})
        for (int language = 1; language <= 4; ++language)
            for (const WindowText& t :
                 applyWindowTexts(window, languageTexts(window->objectName(), language)))
                ADD_FAILURE() << window->objectName().toStdString() << " " << language << ": "
                              << t.component.toStdString();
    // Language 2 gives the English texts, and language 1 restores the Swedish title.
    ASSERT_TRUE(form().switchLanguage(2));
    EXPECT_EQ(in<QPushButton>(mRegistration, "ButtonVisaResultat")->text(), "Show result");
    EXPECT_EQ(compilation->windowTitle(), "Compilation");
    ASSERT_TRUE(form().switchLanguage(1));
    EXPECT_EQ(mRegistration->windowTitle(), "Kostregistrering");
}

} // namespace
