/*
 * Drives the main window through the MainWindowTest fixture. Each test first writes or removes
 * working files, then calls start(). It then acts on child widgets and menu actions found by
 * objectName, and checks both the widgets and the Session's calculation, food search, recent lists
 * and chart view. Answers for the scripted prompter are queued before the action that asks for
 * them. Several tests end by requiring unanswered() to be zero. A parameterised suite covers the
 * country codes that start() reads from country.txt.
 */
#include "mainwindowfixture.h"

#include "app/mainwindowview.h"
#include "calc/barchartview.h"
#include "fixturetables.h"
#include "nutrients/tablelayout.h"

#include <QAction>
#include <QBarSet>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QValueAxis>
#include <QWheelEvent>

using namespace velmora;
using velmora::test::MainWindowTest;

namespace {

// The sum of every point of the bar chart's series.
double barTotal(BarChartView* chart)
{
    // Adds every value of all kBarSeriesCount sets. An empty calculation gives 0, and each food
    // added can only be seen as a larger total, without knowing which bar changed.
    double sum = 0;
    for (int k = 0; k < kBarSeriesCount; ++k)
        for (int i = 0; i < chart->barSet(k)->count(); ++i)
            sum += chart->barSet(k)->at(i);
    return sum;
}

} // namespace

// One start-up case. It holds the code written to country.txt, the one checkbox expected ticked,
// the expected search box text and caption of SpeedButton1, and whether the three boxes and the
// Vljsprk1 action are shown.
struct CountryCase
{
    const char* code;
    const char* ticked;
    const char* searchText;
    const char* firstMealButton;
    bool boxesShown;
};

// gtest prints the parameter in failure messages through this overload, so a failing case is named
// by its code.
void PrintTo(const CountryCase& c, std::ostream* os)
{
    *os << "country " << c.code;
}

class StartUpByCountry : public MainWindowTest, public ::testing::WithParamInterface<CountryCase>
{
};

TEST_P(StartUpByCountry, TicksTheNationalBoxSwitchesLanguageAndSearchesBanan)
{
    const CountryCase& c = GetParam();
    // The file is written with a CRLF ending before start(), so the country is known when the
    // window starts up.
    writeWorkingFile("country.txt", QByteArray(c.code) + "\r\n");
    start();
    for (const char* box : {"CheckBoxSvensk", "CheckBoxNorsk", "CheckBoxDansk"}) {
        // Exactly the box named by ticked is checked. Codes "E" and "X" tick the Swedish box, and
        // only "X" hides all three boxes.
        EXPECT_EQ(child<QCheckBox>(box)->isChecked(), QByteArray(box) == c.ticked) << box;
        EXPECT_EQ(child<QCheckBox>(box)->isVisible(), c.boxesShown) << box;
    }
    EXPECT_EQ(searchBox()->text(), QString::fromUtf8(c.searchText));
    EXPECT_EQ(child<QToolButton>("SpeedButton1")->text(), QString::fromUtf8(c.firstMealButton));
    EXPECT_EQ(form().menuAction("Vljsprk1")->isVisible(), c.boxesShown);
    // The food list holds the search for "banan" with the ticked box.
    const FoodSearchResult banan =
        searchFoods(mSession.foodIndex(), mSession.foodSearch().options(), "banan",
                    mSession.sharedTexts().searchNoHit);
    ASSERT_GT(banan.list.size(), 0);
    ASSERT_EQ(foodList()->count(), banan.list.size());
    for (int i = 0; i < foodList()->count(); ++i)
        EXPECT_EQ(foodList()->item(i)->text(), banan.list.names[i]) << i;
    EXPECT_FALSE(mSession.isStartingUp());
    EXPECT_EQ(mPrompter.unanswered(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, StartUpByCountry,
    ::testing::Values(CountryCase{"S", "CheckBoxSvensk", "Sök", "Frukost", true},
                      CountryCase{"n", "CheckBoxNorsk", "Sök", "Frokost", true},
                      CountryCase{"D", "CheckBoxDansk", "Sök", "M-mad", true},
                      CountryCase{"E", "CheckBoxSvensk", "Find", "B-fast", true},
                      CountryCase{"X", "CheckBoxSvensk", "Sök", "Frukost", false}));

TEST_F(MainWindowTest, AnotherCountryCodeTicksNoBoxButStillSearchesBanan)
{
    // "Q" is in no case of the suite: no box is ticked, the search box stays empty and the
    // language is still Swedish.
    writeWorkingFile("country.txt", "Q\r\n");
    start();
    for (const char* box : {"CheckBoxSvensk", "CheckBoxNorsk", "CheckBoxDansk"})
        EXPECT_FALSE(child<QCheckBox>(box)->isChecked()) << box;
    EXPECT_TRUE(searchBox()->text().isEmpty());
    EXPECT_EQ(mSession.languageName(), "svenska");
    // Without a national box no national food is listed, only the other registers' sections.
    const FoodSearchResult banan = searchFoods(mSession.foodIndex(), FoodSearchOptions{false},
                                               "banan", mSession.sharedTexts().searchNoHit);
    ASSERT_EQ(foodList()->count(), banan.list.size());
    EXPECT_EQ(foodList()->item(0)->text(), banan.list.names.first());
}

TEST_F(MainWindowTest, AnUnreadableLanguageTableStopsTheStartUpBeforeTheSearch)
{
    writeWorkingFile("country.txt", "D\r\n");
    // Without sprak.skv, start() shows exactly one message and names the file. The Danish box is
    // still ticked from country.txt.
    ASSERT_TRUE(QFile::remove(mDir.filePath("sprak.skv")));
    start();
    ASSERT_EQ(mPrompter.messages().size(), 1);
    EXPECT_TRUE(mPrompter.messages().first().contains("sprak.skv"));
    EXPECT_TRUE(child<QCheckBox>("CheckBoxDansk")->isChecked());
    // The Danish box was ticked with an empty search box: its search found nothing.
    EXPECT_TRUE(foodList()->item(foodList()->count() - 1)->text().startsWith("Ingen träff på"));
}

TEST_F(MainWindowTest, AMissingActivityCatalogueIsSaidAtStartAndTheProgramGoesOn)
{
    // A missing aktiv.txt produces exactly one message, and the window is still shown afterwards.
    ASSERT_TRUE(QFile::remove(mDir.filePath("aktiv.txt")));
    start();
    EXPECT_EQ(mPrompter.messages(), QStringList{"Kan ej öppna aktiv.txt"});
    EXPECT_TRUE(form().isVisible());
}

TEST_F(MainWindowTest, ADayNotSplitIntoMealsHasOneWideMealButton)
{
    start();
    auto* first = child<QToolButton>("SpeedButton1");
    // The split width is read before the switch, so the return to split meals can be checked
    // against it.
    const int splitWidth = first->width();
    mSession.setDaySplit(false);
    EXPECT_EQ(first->text(), "Hela dagen");
    EXPECT_EQ(first->width(), 374);
    for (const char* other : {"SpeedButton2", "SpeedButton4", "SpeedButton16"})
        EXPECT_TRUE(child<QToolButton>(other)->isHidden()) << other;
    // The combo box must start to the right of the widened button, so the button does not cover
    // it.
    EXPECT_GT(child<QComboBox>("ComboBox1")->x(), first->geometry().right());

    mSession.setDaySplit(true);
    EXPECT_EQ(first->text(), "Frukost");
    EXPECT_EQ(first->width(), splitWidth);
    EXPECT_FALSE(child<QToolButton>("SpeedButton16")->isHidden());
}

TEST_F(MainWindowTest, ViewButtonShowsAndHidesExactlyTheListedControls)
{
    start();
    QPushButton* button = child<QPushButton>("ButtonEnklare");
    EXPECT_EQ(button->text(), "Visa enklare version.");
    // switchView, given the button's current text, lists the controls that the simple view hides.
    // In the full view all of them are visible except the four names listed.
    const ViewSwitch toSimple = switchView(button->text());
    for (const QString& name : toSimple.hidden) {
        QWidget* w = form().findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        const bool shownInFullView = !QStringList{"CheckBoxSnabbSok", "ComboBoxFabrikant",
                                                  "ButtonLivsGrupper", "ButtonInsulin"}
                                          .contains(name);
        EXPECT_EQ(w->isVisible(), shownInFullView) << name.toStdString();
    }
    QPlainTextEdit* memo = child<QPlainTextEdit>("MemoHelp");
    EXPECT_FALSE(memo->isVisible());

    // The first click turns to the simple view. Every listed control hides, MemoHelp appears at
    // its fixed place with ten lines, and ComboBoxSLVgrupp stays visible.
    button->click();
    EXPECT_EQ(button->text(), "Visa fler funktioner.");
    for (const QString& name : toSimple.hidden)
        EXPECT_FALSE(form().findChild<QWidget*>(name)->isVisible()) << name.toStdString();
    EXPECT_TRUE(memo->isVisible());
    EXPECT_EQ(memo->pos(), QPoint(584, 352));
    EXPECT_EQ(memo->toPlainText().split('\n').size(), 10);
    EXPECT_TRUE(child<QComboBox>("ComboBoxSLVgrupp")->isVisible());

    // The second click returns to the full view, where ButtonInsulin is hidden again.
    button->click();
    EXPECT_EQ(button->text(), "Visa enklare version.");
    EXPECT_FALSE(memo->isVisible());
    EXPECT_TRUE(child<QPushButton>("ButtonGram")->isVisible());
    EXPECT_FALSE(child<QPushButton>("ButtonInsulin")->isVisible());
}

TEST_F(MainWindowTest, LettersTypedInTheGridStartTheDelayedSearch)
{
    start();
    QTimer* timer = form().findChild<QTimer*>("Timer1");
    const QString lastSearch = mSession.foodSearch().lastSearchText();
    // A letter in column 0 goes to the search box and starts Timer1 with a 500 ms delay instead of
    // searching at once.
    grid()->setCurrentCell(1, 0);
    QTest::keyClick(grid(), 'm');
    EXPECT_EQ(searchBox()->text(), "m");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
    // Digits are typed into the cell instead, and Delete edits there too.
    grid()->setCurrentCell(1, 3);
    QTest::keyClick(grid(), '4');
    EXPECT_EQ(searchBox()->text(), "m");
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : grid()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    ASSERT_NE(editor, nullptr);
    // The editor now holds "45". Home then Delete removes the "4", leaving "5", and the search box
    // still reads "m".
    QTest::keyClicks(editor, "5");
    QTest::keyClick(editor, Qt::Key_Home);
    // The key as the platform gives it: with the DEL character as its text.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
    QApplication::sendEvent(editor, &del);
    EXPECT_EQ(editor->text(), "5");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(searchBox()->text(), "m");
    // Escape leaves the editor. The wait of up to 2 s lets the delayed search on "m" run and fill
    // the list.
    QTest::keyClick(editor, Qt::Key_Escape);

    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 2000);
    ASSERT_GT(foodList()->count(), 0);
    EXPECT_TRUE(foodList()->item(0)->text().startsWith("M", Qt::CaseInsensitive));
    EXPECT_EQ(mSession.foodSearch().lastSearchText(), lastSearch); // left as it was
}

TEST_F(MainWindowTest, DoubleClickPutsTheFoodIntoTheFirstEmptyRowAndTheBarsGrow)
{
    start();
    BarChartView* chart = child<BarChartView>("ChartStapel");
    EXPECT_EQ(barTotal(chart), 0);
    // The first double-click fills row 1 and moves the current cell to the grams column. It also
    // shows MemoHogerklick and makes SpeedButton1 bold.
    doubleClickFood(0);
    ASSERT_TRUE(row(1).isInUse());
    EXPECT_EQ(row(1).name, foodList()->item(0)->text());
    EXPECT_EQ(grid()->gridModel()->cellText(1, 0), row(1).name);
    EXPECT_EQ(grid()->currentGridRow(), 1);
    EXPECT_EQ(grid()->currentGridColumn(), kGramsColumn);
    EXPECT_GT(barTotal(chart), 0);
    const double one = barTotal(chart);
    EXPECT_TRUE(child<QPlainTextEdit>("MemoHogerklick")->isVisible());
    EXPECT_TRUE(child<QToolButton>("SpeedButton1")->font().bold());

    // The second food goes into row 2. The total grows again and the day combo's first item reads
    // "DAG1".
    doubleClickFood(1);
    EXPECT_EQ(row(2).name, foodList()->item(1)->text());
    EXPECT_GT(barTotal(chart), one);
    EXPECT_EQ(child<QComboBox>("ComboBox1")->itemText(0), "DAG1");
    EXPECT_TRUE(mSession.calculation().isModified());
}

TEST_F(MainWindowTest, AFoodDroppedOnARowIsInsertedThere)
{
    start();
    doubleClickFood(0);
    doubleClickFood(1);
    const QString second = row(2).name;
    foodList()->setCurrentRow(2);
    // The current food-list line, dropped on row 2, is inserted there. The food that was in row 2
    // moves down to row 3.
    Q_EMIT grid()->foodDropped(2);
    EXPECT_EQ(row(2).name, foodList()->item(2)->text());
    EXPECT_EQ(row(3).name, second);
    EXPECT_EQ(grid()->currentGridRow(), 2);

    // With Shift held the drag asks for a move, which would have the food list remove the
    // line: the grid takes it as a copy and the list keeps its lines.
    const int lines = foodList()->count();
    foodList()->setCurrentRow(3);
    const QString fourth = foodList()->item(3)->text();
    QMimeData data;
    // Model row 0 is the grid's row 1. Shift makes the event start as a move; takeDrop turns it
    // into a copy, so the list keeps all its lines.
    QDropEvent drop(grid()->visualRect(grid()->model()->index(0, kNameColumn)).center(),
                    Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(drop.dropAction(), Qt::MoveAction);
    EXPECT_TRUE(grid()->takeDrop(&drop, foodList()));
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    EXPECT_EQ(row(1).name, fourth);
    EXPECT_EQ(foodList()->count(), lines);
    // A drag from anywhere else is refused.
    QDropEvent other(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    EXPECT_FALSE(grid()->takeDrop(&other, &form()));
}

TEST_F(MainWindowTest, EnterInEachGridColumn)
{
    start();
    doubleClickFood(0);
    const float unitWeight = row(1).unitWeight;
    ASSERT_GT(unitWeight, 0.01f);

    // Name and unit cannot be changed.
    for (int column : {kNameColumn, kUnitColumn}) {
        mPrompter.clearShown();
        grid()->setCurrentCell(1, column);
        QTest::keyClick(grid(), Qt::Key_Return);
        EXPECT_EQ(mPrompter.messages(), QStringList({"Du kan inte ändra i denna kolumn"}));
    }
    // An amount of units.
    typeInCell(1, kAmountColumn, "2");
    // Two units give grams equal to twice the row's unitWeight. The cursor then moves to the time
    // column.
    EXPECT_FLOAT_EQ(row(1).grams, 2 * unitWeight);
    EXPECT_EQ(grid()->currentGridColumn(), kTimeColumn);
    EXPECT_TRUE(searchBox()->hasFocus() || QApplication::focusWidget() == nullptr);
    // Grams, with a decimal comma.
    typeInCell(1, kGramsColumn, "150,5");
    EXPECT_FLOAT_EQ(row(1).grams, 150.5f);
    EXPECT_EQ(grid()->gridModel()->cellText(1, kGramsColumn), "151");
    // A time, which the rows below take as well.
    doubleClickFood(1);
    typeInCell(1, kTimeColumn, "7.30");
    EXPECT_EQ(row(1).timeText, "7.30");
    EXPECT_EQ(row(2).timeText, "7.30");
    EXPECT_EQ(grid()->gridModel()->cellText(2, kTimeColumn), "7.30");

    // An arrow key commits too, and the grid moves on.
    typeInCell(2, kGramsColumn, "99", Qt::Key_Up);
    EXPECT_FLOAT_EQ(row(2).grams, 99);
    EXPECT_EQ(grid()->currentGridRow(), 1);

    // Ångra takes back the last Enter.
    typeInCell(1, kGramsColumn, "10");
    child<QPushButton>("ButtonAngra")->click();
    EXPECT_FLOAT_EQ(row(1).grams, 150.5f);
}

TEST_F(MainWindowTest, UnitListOfARowSetsTheUnit)
{
    start();
    doubleClickFood(0);
    MealGridView* g = grid();
    const QRect cell = g->visualRect(g->model()->index(0, 0));
    // A right press on the row opens ListBoxVikter. It lists the food name first and the fixed
    // note last, so at least three lines means at least one unit line.
    QTest::mousePress(g->viewport(), Qt::RightButton, {}, cell.center());
    QListWidget* units = child<QListWidget>("ListBoxVikter");
    ASSERT_TRUE(units->isVisible());
    EXPECT_EQ(units->item(0)->text(), row(1).name);
    EXPECT_EQ(units->item(units->count() - 1)->text(), "Vikt avser ätlig del");
    ASSERT_GE(units->count(), 3);
    const QString line = units->item(1)->text();
    QTest::mouseClick(units->viewport(), Qt::LeftButton, {},
                      units->visualItemRect(units->item(1)).center());
    EXPECT_FALSE(units->isVisible());
    // Choosing that line hides the list. The row's unit becomes the text after the first '/', and
    // the cursor moves to the amount column.
    EXPECT_EQ(row(1).unit, line.mid(line.indexOf('/') + 1));
    EXPECT_EQ(g->currentGridColumn(), kAmountColumn);
}

TEST_F(MainWindowTest, DayScopeColoursTheMealButtons)
{
    start();
    QToolButton* breakfast = child<QToolButton>("SpeedButton1");
    QToolButton* lunch = child<QToolButton>("SpeedButton2");
    EXPECT_TRUE(breakfast->styleSheet().isEmpty());
    // SpeedButton10 sets the day scope and colours the meal buttons. SpeedButton11 empties their
    // style sheets again.
    child<QToolButton>("SpeedButton10")->click();
    EXPECT_EQ(mSession.chartView().scope(), ChartScope::Day);
    EXPECT_TRUE(breakfast->styleSheet().contains("#0000ff"));
    EXPECT_TRUE(lunch->styleSheet().contains("#ff0000"));
    child<QToolButton>("SpeedButton11")->click();
    EXPECT_TRUE(breakfast->styleSheet().isEmpty());
    EXPECT_TRUE(lunch->styleSheet().isEmpty());

    // In the day scopes the grid is black; in the meal scope the rows take their colours.
    doubleClickFood(0);
    const QModelIndex first = grid()->model()->index(0, 0);
    // In the day scopes the rows are black. SpeedButton9 gives the first row blue.
    EXPECT_EQ(first.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    child<QToolButton>("SpeedButton9")->click();
    EXPECT_EQ(first.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
}

TEST_F(MainWindowTest, ZoomStopsAt100)
{
    start();
    BarChartView* chart = child<BarChartView>("ChartStapel");
    QPushButton* out = child<QPushButton>("Button1");
    QPushButton* in = child<QPushButton>("Button2");
    // Two clicks out reach 400. Three clicks in end at 100, and a further zoomIn stays at 100,
    // where Button2 is hidden. One click out shows it again.
    out->click();
    out->click();
    EXPECT_EQ(mSession.chartView().axisMaximum(), 400);
    for (int i = 0; i < 3; ++i)
        in->click();
    EXPECT_EQ(mSession.chartView().axisMaximum(), 100);
    EXPECT_FALSE(in->isVisible());
    mSession.chartView().zoomIn();
    EXPECT_EQ(mSession.chartView().axisMaximum(), 100);
    EXPECT_EQ(chart->valueAxis()->max(), 100);
    out->click();
    EXPECT_TRUE(in->isVisible());
}

TEST_F(MainWindowTest, ChartButtonsKeepTheirPlacesThroughALanguageSwitchInThePieView)
{
    start();
    QWidget* missing = child<QToolButton>("SpeedButton8");
    QWidget* percent = child<QPushButton>("ButtonProcent");
    const QRect before = percent->geometry();
    // The switch to English and back happens while the pie view hides SpeedButton8. Back in the
    // bars, that button must reappear without overlapping ButtonProcent, and ButtonProcent must
    // keep its geometry.
    child<QToolButton>("SpeedButton6")->click(); // the pies: "Saknade värden" leaves
    ASSERT_FALSE(missing->isVisible());
    form().menuAction("Engelska1")->trigger();
    form().menuAction("Svenska1")->trigger();
    child<QToolButton>("SpeedButton5")->click(); // the bars again
    ASSERT_TRUE(missing->isVisible());
    EXPECT_FALSE(missing->geometry().intersects(percent->geometry()));
    EXPECT_EQ(percent->geometry(), before);
}

TEST_F(MainWindowTest, TheWheelOverAFilterBoxWithoutTheFocusChoosesNothing)
{
    start();
    search("banan");
    const QStringList found = mSession.foodSearch().list().names;
    auto* groups = child<QComboBox>("ComboBoxSLVgrupp");
    ASSERT_GT(groups->count(), 2);
    foodList()->setFocus();
    const QPointF at(groups->rect().center());
    // One downward notch, an angle delta of -120, is sent while the food list has the focus. The
    // group combo stays at index 0, and the search and its list are unchanged.
    QWheelEvent wheel(at, groups->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(groups, &wheel);
    EXPECT_EQ(groups->currentIndex(), 0);
    EXPECT_EQ(searchBox()->text(), "banan");
    EXPECT_EQ(mSession.foodSearch().list().names, found);
}

TEST_F(MainWindowTest, ClosingWithUnsavedChangesAsksAndCancelKeepsTheWindow)
{
    start();
    doubleClickFood(0);
    mPrompter.clearShown();
    // Cancel makes close() fail and leaves the row and the modified flag as they were.
    mPrompter.answerYesNoCancel(Prompter::Answer::Cancel);
    EXPECT_FALSE(form().close());
    EXPECT_TRUE(form().isVisible());
    EXPECT_TRUE(row(1).isInUse());
    EXPECT_TRUE(mSession.calculation().isModified());
    EXPECT_EQ(mPrompter.texts(),
              QStringList({"Vill du spara denna beräkning innan en ny startas?"}));

    // Yes with the file dialog cancelled saves nothing, so the window stays too.
    mPrompter.answerYesNoCancel(Prompter::Answer::Yes);
    // Yes with an empty file answer saves nothing, so close() still fails.
    mPrompter.answerFile(QString());
    EXPECT_FALSE(form().close());
    EXPECT_TRUE(mSession.calculation().isModified());

    mPrompter.answerYesNoCancel(Prompter::Answer::No);
    EXPECT_TRUE(form().close());
    // The recent calculation files and favourites are written in the working directory only.
    EXPECT_FALSE(QFile::exists(QDir(velmora::test::binDir()).filePath("favoriter.txt")));
}

TEST_F(MainWindowTest, LanguageSwitchRenamesTheMainWindowAndKeepsUnnamedTextsOfTheLastSet)
{
    start();
    QWidget* selection = form().registeredWindow("formnvval");
    ASSERT_NE(selection, nullptr);
    const QString swedishTitle = selection->windowTitle();
    // Language 3 gives Danish captions. Dabas1 and CheckBoxDabas are hidden, and the selection
    // window takes a new title.
    ASSERT_TRUE(form().switchLanguage(3));
    const QString danishTitle = selection->windowTitle();
    EXPECT_NE(danishTitle, swedishTitle);
    EXPECT_EQ(child<QToolButton>("SpeedButton1")->text(), "M-mad");
    EXPECT_EQ(grid()->model()->headerData(0, Qt::Horizontal).toString(), "Levnedsmiddel");
    EXPECT_FALSE(form().menuAction("Dabas1")->isVisible());
    EXPECT_FALSE(child<QCheckBox>("CheckBoxDabas")->isVisible());
    const QString danishCopyDay = form().menuAction("Kopieradag1")->text();
    EXPECT_NE(danishCopyDay, "Kopiera dag");

    // English replaces the captions it has texts for. Dabas1 stays hidden and the selection window
    // keeps its Danish title.
    form().menuAction("Engelska1")->trigger();
    EXPECT_EQ(mSession.languageName(), "engelska");
    // The language table's English caption.
    EXPECT_EQ(child<QToolButton>("SpeedButton1")->text(), "B-fast");
    EXPECT_EQ(grid()->model()->headerData(0, Qt::Horizontal).toString(), "Food");
    // English leaves the commercial register menu and the nutrient selection window as Danish
    // left them.
    EXPECT_FALSE(form().menuAction("Dabas1")->isVisible());
    EXPECT_EQ(selection->windowTitle(), danishTitle);

    // Swedish restores every text, the Dabas1 action and the selection window's first title.
    form().menuAction("Svenska1")->trigger();
    EXPECT_EQ(child<QToolButton>("SpeedButton1")->text(), "Frukost");
    EXPECT_TRUE(form().menuAction("Dabas1")->isVisible());
    EXPECT_EQ(form().menuAction("Kopieradag1")->text(), "Kopiera dag");
    EXPECT_EQ(selection->windowTitle(), swedishTitle);
    EXPECT_EQ(mPrompter.unanswered(), 0);
}

TEST_F(MainWindowTest, SavingAndOpeningThroughTheMenuRoundTripsACalculation)
{
    start();
    doubleClickFood(0);
    typeInCell(1, kGramsColumn, "125");
    // Day index 2 is chosen in the combo and in the session, so the next food is stored as row(2,
    // 0, 1). Its item text "DAG3" shows the day counted from 1.
    child<QComboBox>("ComboBox1")->setCurrentIndex(2);
    mSession.selectDay(2);
    doubleClickFood(1);
    const QString first = row(1).name;
    const QString path = mDir.filePath("kalle.velm");

    // The path is queued for the file prompt before the save action asks for it. After saving, the
    // calculation is unmodified and the title names the file.
    mPrompter.answerFile(path);
    form().menuAction("SparaBerkning1")->trigger();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(mSession.calculation().isModified());
    EXPECT_TRUE(form().windowTitle().contains("kalle.velm"));

    // Nyberkning1 empties the calculation. Hmtaberkning1 then reloads 125 g in day 0 and the
    // second food in day 2.
    form().menuAction("Nyberkning1")->trigger();
    EXPECT_FALSE(mSession.calculation().isRowInUse(0, 0, 1));
    EXPECT_EQ(grid()->gridModel()->cellText(1, 0), QString());

    mPrompter.answerFile(path);
    form().menuAction("Hmtaberkning1")->trigger();
    EXPECT_TRUE(mSession.calculation().isRowInUse(0, 0, 1));
    EXPECT_FLOAT_EQ(mSession.calculation().row(0, 0, 1).grams, 125);
    EXPECT_EQ(mSession.calculation().row(2, 0, 1).name, first);
    EXPECT_EQ(child<QComboBox>("ComboBox1")->itemText(2), "DAG3");
    EXPECT_EQ(grid()->gridModel()->cellText(1, kGramsColumn), "125");

    // The file is first in the list of earlier calculations; a click there opens it again.
    form().menuAction("senaste1")->trigger();
    QListWidget* recent = child<QListWidget>("ListBoxTidigareFiler");
    ASSERT_TRUE(recent->isVisible());
    ASSERT_GE(recent->count(), 2);
    EXPECT_EQ(recent->item(1)->text(), path);
    form().menuAction("Nyberkning1")->trigger();
    QTest::mouseClick(recent->viewport(), Qt::LeftButton, {},
                      recent->visualItemRect(recent->item(1)).center());
    EXPECT_FALSE(recent->isVisible());
    EXPECT_TRUE(mSession.calculation().isRowInUse(0, 0, 1));
    EXPECT_EQ(mPrompter.unanswered(), 0);
}

TEST_F(MainWindowTest, SearchBoxRules)
{
    start();
    // One letter gives the minimum-length message. "xqzxqz" empties the box and ends the list with
    // the no-hit text.
    search("b");
    EXPECT_EQ(mPrompter.messages(), QStringList({"Minst två tecken behövs för att söka"}));
    search("xqzxqz");
    EXPECT_TRUE(searchBox()->text().isEmpty());
    EXPECT_TRUE(foodList()->item(foodList()->count() - 1)->text().startsWith("Ingen träff på  "));
    // A search for this exact name puts it straight into row 1.
    search("Förmiddag: fika");
    EXPECT_EQ(row(1).name, "Förmiddag: fika");
    search("äpple");
    EXPECT_GT(mSession.foodSearch().list().size(), 1);
    EXPECT_EQ(foodList()->currentRow(), 0);
    EXPECT_EQ(mSession.foodSearch().lastSearchText(), "äpple");
}

TEST_F(MainWindowTest, MenuItemsShowTheWindowsThatExist)
{
    start();
    // Each menu action must be enabled, and triggering it shows the registered window of that
    // name.
    const struct
    {
        const char* item;
        const char* window;
    } items[] = {{"Standardnormer1", "FormNorm"},
                 {"Vljnringsmnen1", "formnvval"},
                 {"Instllningar1", "FormInst"}};
    for (const auto& i : items) {
        QAction* action = form().menuAction(i.item);
        ASSERT_TRUE(action->isEnabled()) << i.item;
        action->trigger();
        EXPECT_TRUE(form().registeredWindow(i.window)->isVisible()) << i.window;
    }
    // A window that does not exist yet cannot be asked for.
    EXPECT_FALSE(form().menuAction("Kostunderskningar1")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("Button8")->isEnabled());

    form().menuAction("Mailaberkning1")->trigger();
    EXPECT_TRUE(mPrompter.messages().last().startsWith("För att maila en beräkning"));
}

TEST_F(MainWindowTest, DabasBoxWarnsThenReadsTheCommercialRegisterOnce)
{
    start();
    QCheckBox* dabas = child<QCheckBox>("CheckBoxDabas");
    QComboBox* companies = child<QComboBox>("ComboBoxDabas");
    QWidget* status = form().findChild<QWidget*>("StatusBar1");
    QTimer* timer = form().findChild<QTimer*>("TimerDabasInlasning");
    // The first click shows the warning and starts TimerDabasInlasning at 1000 ms with the status
    // bar shown. The list's commercial header takes its true form.
    dabas->click();
    EXPECT_EQ(mPrompter.messages().last(), mSession.sharedTexts().dabasWarning);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(status->isVisible());
    EXPECT_TRUE(mSession.foodSearch().list().names.contains(
        sectionHeader(FoodIndex::Section::Commercial, true).display));

    // Once the timer stops, the register is loaded, ComboBoxDabas shows "  Select company" and the
    // status bar hides.
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 3000);
    EXPECT_TRUE(mSession.foodIndex().commercialLoaded());
    EXPECT_TRUE(companies->isVisible());
    EXPECT_EQ(companies->itemText(0), "  Select company");
    EXPECT_FALSE(status->isVisible());

    // Once read, the box only shows or hides the company list.
    dabas->click();
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(companies->isVisible());
    EXPECT_TRUE(mSession.foodSearch().list().names.contains(
        sectionHeader(FoodIndex::Section::Commercial, false).display));
}

TEST_F(MainWindowTest, DabasReadingShowsTheCountOfEveryRegisterItReads)
{
    // A register far smaller than one repaint's worth still shows its count.
    QFile::remove(mDir.filePath(tableFileName("dabas")));
    ASSERT_TRUE(test::makeFoodTable(mDir.path(), "dabas",
                                    {{"dab1", "Müsli/Kvarn AB", {}},
                                     {"dab2", "Gröt/Kvarn AB", {}},
                                     {"dab3", "Saft/Bär AB", {}}}));
    start();
    auto* status = form().findChild<QStatusBar*>("StatusBar1");
    ASSERT_NE(status, nullptr);
    QSignalSpy shown(status, &QStatusBar::messageChanged);
    child<QCheckBox>("CheckBoxDabas")->click();
    QTimer* timer = form().findChild<QTimer*>("TimerDabasInlasning");
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 3000);
    ASSERT_EQ(mSession.foodIndex().count(FoodIndex::Section::Commercial), 3);
    QStringList texts;
    for (const QList<QVariant>& args : shown)
        texts << args.at(0).toString();
    EXPECT_EQ(texts.value(0), commercialWaitText());
    EXPECT_EQ(texts.last(), FoodIndex::commercialProgressText(3));
    EXPECT_FALSE(status->isVisible());
}

TEST_F(MainWindowTest, ASearchWithoutHitsSelectsLineZeroForOk)
{
    start();
    search("xqzvxqzv");
    ASSERT_GT(foodList()->count(), 1);
    EXPECT_TRUE(foodList()->item(foodList()->count() - 1)->text().startsWith("Ingen träff på"));
    EXPECT_EQ(foodList()->currentRow(), 0);
    EXPECT_TRUE(foodList()->item(0)->isSelected());
    EXPECT_TRUE(searchBox()->text().isEmpty());
    EXPECT_TRUE(searchBox()->hasFocus() || QApplication::focusWidget() == nullptr);

    // Line 0 is a section header: "OK" says it is no food and fills no row.
    mPrompter.clearShown();
    child<QPushButton>("Button3")->click();
    EXPECT_EQ(mPrompter.messages(), QStringList{mSession.sharedTexts().foodNotFound.arg("")});
    EXPECT_FALSE(row(1).isInUse());
}

TEST_F(MainWindowTest, TheFoodListMenuOffersOnlyTheExpiredChoiceWhereThereIsNoFood)
{
    start();
    // With no favourites the list is empty. A menu opened at (10, 10) enables only the
    // expired-items action.
    child<QPushButton>("ButtonFavoriter")->click(); // no favourites: an empty list
    ASSERT_EQ(foodList()->count(), 0);
    Q_EMIT foodList()->customContextMenuRequested(QPoint(10, 10));
    QMenu* popup = form().findChild<QMenu*>("PopupMenu1");
    ASSERT_TRUE(popup->isVisible());
    QAction* expired = form().menuAction("VisavenartiklarsomUTGTT1");
    EXPECT_TRUE(expired->isEnabled());
    for (const char* item :
         {"Visanringenper100g1", "Lggdennaartikelifavoritlistan1", "Artikelnswww1", "tabort",
          "ndrailivsmedelstabellen1", "Standardvikter1"})
        EXPECT_FALSE(form().menuAction(item)->isEnabled()) << item;
    popup->hide();
    // The Yes answer to that action's question turns showExpired on.
    mPrompter.answerYesNoCancel(Prompter::Answer::Yes);
    expired->trigger();
    EXPECT_TRUE(mSession.foodSearch().options().showExpired);

    // Over a line the food's items are offered again.
    search("banan");
    const QPoint at = foodList()->visualItemRect(foodList()->item(0)).center();
    Q_EMIT foodList()->customContextMenuRequested(at);
    EXPECT_TRUE(form().menuAction("Lggdennaartikelifavoritlistan1")->isEnabled());
    popup->hide();

    // Over a section heading they are not: it is no food.
    int heading = -1;
    // Finds the first line of the banan list that is not a food.
    for (int i = 0; i < foodList()->count() && heading < 0; ++i)
        if (!mSession.foodSearch().list().isFoodLine(i))
            heading = i;
    ASSERT_GE(heading, 0);
    Q_EMIT foodList()->customContextMenuRequested(
        foodList()->visualItemRect(foodList()->item(heading)).center());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(form().menuAction("Visanringenper100g1")->isEnabled());
    EXPECT_FALSE(form().menuAction("ndrailivsmedelstabellen1")->isEnabled());
    EXPECT_TRUE(expired->isEnabled());
    popup->hide();
}

TEST_F(MainWindowTest, AFavouriteThatLostItsCodeCanStillBeRemoved)
{
    // The favourites file ends after a visible line: that favourite has no code.
    writeWorkingFile("favoriter.txt", "Banan\r\n");
    start();
    child<QPushButton>("ButtonFavoriter")->click();
    ASSERT_EQ(foodList()->count(), 1);
    Q_EMIT foodList()->customContextMenuRequested(
        foodList()->visualItemRect(foodList()->item(0)).center());
    EXPECT_FALSE(form().menuAction("Visanringenper100g1")->isEnabled());
    QAction* remove = form().menuAction("tabort");
    ASSERT_TRUE(remove->isVisible() && remove->isEnabled());
    form().findChild<QMenu*>("PopupMenu1")->hide();
    remove->trigger();
    EXPECT_EQ(foodList()->count(), 0);
    EXPECT_EQ(mSession.recentLists().favourites().size(), 0);
}

TEST_F(MainWindowTest, RecentFavouriteAndMealKindLists)
{
    start();
    doubleClickFood(0);
    const QString chosen = row(1).name;

    // A second click on the current meal's button lists the foods of its meal kind.
    child<QToolButton>("SpeedButton1")->click();
    EXPECT_EQ(mSession.foodSearch().mode(), FoodListMode::Recent);
    ASSERT_GE(foodList()->count(), 1);
    EXPECT_TRUE(mSession.recentLists().mealKindFoodsOfMeal(0).names().contains(chosen));
    EXPECT_EQ(foodList()->currentRow(), 0);
    // The first click on another meal only makes it current.
    child<QToolButton>("SpeedButton2")->click();
    EXPECT_EQ(mSession.calculation().currentMeal(), 1);
    EXPECT_EQ(grid()->gridModel()->cellText(1, 0), QString());

    search("banan");
    const QString line = foodList()->item(0)->text();
    const QPoint at = foodList()->visualItemRect(foodList()->item(0)).center();
    Q_EMIT foodList()->customContextMenuRequested(at);
    QMenu* popup = form().findChild<QMenu*>("PopupMenu1");
    ASSERT_TRUE(popup->isVisible());
    // tabort is hidden in a search list and shown in the favourites list.
    EXPECT_FALSE(form().menuAction("tabort")->isVisible());
    popup->hide();
    form().menuAction("Lggdennaartikelifavoritlistan1")->trigger();

    child<QPushButton>("ButtonFavoriter")->click();
    EXPECT_EQ(mSession.foodSearch().mode(), FoodListMode::Favourites);
    ASSERT_EQ(foodList()->count(), 1);
    EXPECT_EQ(foodList()->item(0)->text(), line);
    Q_EMIT foodList()->customContextMenuRequested(at);
    EXPECT_TRUE(form().menuAction("tabort")->isVisible());
    popup->hide();
    form().menuAction("tabort")->trigger();
    EXPECT_EQ(foodList()->count(), 0);

    // ButtonSenaste returns to Recent mode, which still contains the chosen food.
    child<QPushButton>("ButtonSenaste")->click();
    EXPECT_EQ(mSession.foodSearch().mode(), FoodListMode::Recent);
    EXPECT_TRUE(mSession.foodSearch().list().names.contains(chosen));
}

TEST_F(MainWindowTest, ReplaceAllPutsTheChosenFoodInEveryDay)
{
    start();
    // Row 1 of day 0 gets 80 g, and day 4 gets the same food in its row 1.
    doubleClickFood(0);
    typeInCell(1, kGramsColumn, "80");
    mSession.selectDay(4);
    doubleClickFood(0);
    const QString replacement = foodList()->item(1)->text();
    foodList()->setCurrentRow(1);
    grid()->setCurrentCell(1, 0);
    // Two Yes answers are queued for the two questions that ButtonBytAlla asks.
    mPrompter.answerYesNo(true);
    mPrompter.answerYesNo(true);
    child<QPushButton>("ButtonBytAlla")->click();
    EXPECT_EQ(mSession.calculation().row(0, 0, 1).name, replacement);
    EXPECT_FLOAT_EQ(mSession.calculation().row(0, 0, 1).grams, 80);
    EXPECT_EQ(mSession.calculation().row(4, 0, 1).name, replacement);
    EXPECT_TRUE(mSession.calculation().isModified());
    // The user stays on the day shown, in the same calculation; no helper file is left.
    EXPECT_EQ(mSession.calculation().currentDay(), 4);
    EXPECT_FALSE(form().windowTitle().contains("bytalla"));
    EXPECT_FALSE(QFile::exists(mDir.filePath("bytalla.velm")));
    EXPECT_EQ(mPrompter.unanswered(), 0);
}
