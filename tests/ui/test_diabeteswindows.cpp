/*
 * Tests for the diabetes windows reached from the main window: the time chart with its glucose
 * log, factor table and insulin log, the carbohydrate counting window, the period day-colour view,
 * and the language texts of these windows. The fixture gives every test the same starting meal.
 * Each test drives the windows through the `click` and `chooseDay` helpers and grid typing, then
 * checks chart series, grid cells and session state. Windows are fetched by name from the main
 * window's registry after the button or menu that shows them has run.
 */
#include "analysis/analysisbarchart.h"
#include "app/radiogroup.h"
#include "app/stringgrid.h"
#include "app/textwindow.h"
#include "calc/barchartview.h"
#include "calc/mealgrid.h"
#include "diabetes/timechartview.h"
#include "mainwindowfixture.h"
#include "windowhelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QToolButton>
#include <QWindow>

using namespace velmora;
using test::in;
using test::typeInGrid;

namespace {

// The program with 150 g of the first banana food for breakfast at 7.30 on day 1.
class DiabetesWindowTest : public test::MainWindowTest
{
protected:
    void SetUp() override
    {
        // The base setup must run before `start()`, which needs the fixture's directory and
        // session.
        test::MainWindowTest::SetUp();
        start();
        search("banan");
        // Takes the first line of the banana search, so that line must be a food.
        doubleClickFood(0);
        typeInCell(1, kGramsColumn, "150");
        typeInCell(1, kTimeColumn, "7.30");
        QApplication::processEvents();
        ASSERT_TRUE(row(1).isInUse());
        // Fixes the slot that the time 7.30 maps to; the chart positions checked below depend on
        // it.
        ASSERT_EQ(row(1).timeSlot, 30);
    }

    // Clicks a button of a window (also one the window does not show) and processes events.
    static void click(QWidget* window, const char* button)
    {
        // Buttons are searched as `QAbstractButton`, so tool buttons and push buttons both work.
        auto* b = in<QAbstractButton>(window, button);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled()) << button;
        // `click()` does not need the button to be visible, so hidden buttons can be pressed; only
        // the enabled check guards the call.
        b->click();
        QApplication::processEvents();
    }

    // Chooses a day in the main window's day selector as a user does.
    static void chooseDay(TForm1& main, int day)
    {
        auto* days = main.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        ASSERT_NE(days, nullptr);
        // `setCurrentIndex` does not emit `activated`, which only user interaction sends, so the
        // signal is emitted by hand to reach the main window's day handler.
        days->setCurrentIndex(day);
        Q_EMIT days->activated(day);
        QApplication::processEvents();
    }

    QWidget* window(const char* name) { return form().registeredWindow(QString::fromLatin1(name)); }

    // Whether a window stays above the main window.
    bool staysOnTopOfMain(QWidget* w)
    {
        // A window that has never been shown has no native handle, so it counts as not on top.
        return w->windowHandle() && w->windowHandle()->transientParent() == form().windowHandle();
    }
};

} // namespace

TEST_F(DiabetesWindowTest, TheTimeChartShowsFoodGlucoseAndProposalsWithItsLogAndFactorWindows)
{
    click(&form(), "Button8");
    QWidget* dygn = window("FormDygn");
    ASSERT_TRUE(dygn && dygn->isVisible());
    EXPECT_TRUE(staysOnTopOfMain(dygn));
    EXPECT_EQ(dygn->windowTitle(), "DAG1: Fördelning av Energi kcal");
    auto* chart = in<TimeChartView>(dygn, "ChartDygn");
    ASSERT_EQ(chart->foodSeries()->count(), 1);
    // The food at 7.30 is plotted at 7.5 hours on the x axis. It is the day's only food, so it
    // carries the whole value, 100.
    EXPECT_DOUBLE_EQ(chart->foodSeries()->at(0).x(), 7.5);
    EXPECT_NEAR(chart->foodSeries()->at(0).y(), 100.0, 1e-3);
    EXPECT_EQ(chart->glucoseSeries()->count(), 0);

    // Another nutrient from the list.
    auto* nutrients = in<QListWidget>(dygn, "ListBoxNv");
    const QList<QListWidgetItem*> protein = nutrients->findItems("Protein", Qt::MatchStartsWith);
    ASSERT_FALSE(protein.isEmpty());
    nutrients->setCurrentItem(protein.first());
    EXPECT_TRUE(dygn->windowTitle().startsWith("DAG1: Fördelning av Protein"));
    EXPECT_TRUE(nutrients->findItems("Aska", Qt::MatchStartsWith).isEmpty());

    // "Visa blodsocker" shows the glucose log; its rows make the curve.
    in<QCheckBox>(dygn, "CheckBoxBlodsocker")->click();
    QWidget* glukos = window("FormGlukos");
    ASSERT_TRUE(glukos && glukos->isVisible());
    EXPECT_TRUE(staysOnTopOfMain(glukos));
    auto* glucoseGrid = in<StringGrid>(glukos, "StringGrid1");
    // Times are accepted with either a dot (7.30) or a colon (9:00); the second becomes x 9.0.
    typeInGrid(glucoseGrid, 0, 0, "7.30");
    typeInGrid(glucoseGrid, 0, 1, "5.5");
    typeInGrid(glucoseGrid, 1, 0, "9:00");
    typeInGrid(glucoseGrid, 1, 1, "8.2");
    ASSERT_EQ(chart->glucoseSeries()->count(), 2);
    EXPECT_DOUBLE_EQ(chart->glucoseSeries()->at(1).x(), 9.0);
    // The y value is on the chart's scale and not in mmol; the label keeps the typed value and
    // unit.
    EXPECT_NEAR(chart->glucoseSeries()->at(1).y(), 41.0, 1e-4);
    EXPECT_EQ(chart->timeChart().glucose[0].label, "5.5 mmol");
    // Editing the log marks the calculation as modified, so it will be offered for saving.
    EXPECT_TRUE(mSession.calculation().isModified());

    // "Förslag insulindos" shows the factors and the scale buttons; a factor from 7 o'clock on
    // gives a proposal a quarter hour before the meal.
    auto* proposals = in<QCheckBox>(dygn, "CheckBoxInsulin");
    EXPECT_FALSE(in<QPushButton>(dygn, "ButtonSkalaPlus")->isVisibleTo(dygn));
    proposals->click();
    QApplication::processEvents();
    EXPECT_TRUE(in<QPushButton>(dygn, "ButtonSkalaPlus")->isVisibleTo(dygn));
    QWidget* kvot = window("FormKolhkvot");
    ASSERT_TRUE(kvot && kvot->isVisible());
    auto* factorGrid = in<StringGrid>(kvot, "StringGrid1");
    EXPECT_EQ(factorGrid->cell(8, 1), "7");
    typeInGrid(factorGrid, 7, 1, "10");
    EXPECT_EQ(factorGrid->cell(24, 2), "10");
    EXPECT_EQ(factorGrid->cell(7, 2), "");
    ASSERT_EQ(chart->insulinSeries()->count(), 1);
    // The proposal lies at 7.25, a quarter hour before the meal at 7.5.
    EXPECT_DOUBLE_EQ(chart->insulinSeries()->at(0).x(), 7.25);
    const double height = chart->insulinSeries()->at(0).y();
    click(dygn, "ButtonSkalaPlus");
    // Each press of the scale button multiplies the proposal's height by 1.1.
    EXPECT_NEAR(chart->insulinSeries()->at(0).y(), height * 1.1, 1e-3);
    // The 500 rule beside the table.
    EXPECT_EQ(in<QLineEdit>(kvot, "EditFaktor")->text(),
              QString("8") + QLocale().decimalPoint() + "3");
    test::typeIntoEdit(kvot, "EditDygnsdos", "1");
    // A daily dose of 1 leaves the shown factor unchanged.
    EXPECT_EQ(in<QLineEdit>(kvot, "EditFaktor")->text(),
              QString("8") + QLocale().decimalPoint() + "3");

    // The insulin log's button is not shown; clicking it still opens the log.
    EXPECT_FALSE(in<QPushButton>(dygn, "ButtonInsulin")->isVisibleTo(dygn));
    // The button is hidden but enabled, so the helper can still press it.
    click(dygn, "ButtonInsulin");
    ASSERT_TRUE(window("FormInsulin")->isVisible());

    for (const char* name : {"FormDygn", "FormGlukos", "FormKolhkvot", "FormInsulin"})
        test::screenshot(window(name), QString::fromLatin1(name));

    // Switched off, the glucose log goes away and the curve with it.
    in<QCheckBox>(dygn, "CheckBoxBlodsocker")->click();
    EXPECT_FALSE(glukos->isVisible());
    // Hiding the log also clears the glucose curve, and not only the window.
    EXPECT_EQ(chart->glucoseSeries()->count(), 0);
}

TEST_F(DiabetesWindowTest, CarbohydrateCountingGivesTheDoseOfEachMeal)
{
    click(&form(), "ButtonInsulin");
    QWidget* w = window("FormKolhydratrakning");
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_TRUE(staysOnTopOfMain(w));
    auto* grid = in<StringGrid>(w, "StringGrid1");
    // The bar chart's view carries the name "Chart1".
    auto* chart = w->findChild<AnalysisBarChart*>();
    ASSERT_NE(chart, nullptr);
    // The breakfast carbohydrate of day 1 from the session totals is the value the window is
    // expected to show.
    const float carbohydrate = mSession.totals().mealSum(0, 0)[slot::kCarbohydrate];
    ASSERT_GT(carbohydrate, 1.0f);
    // The amount is shown rounded to whole grams, while the dose below uses the unrounded value.
    EXPECT_EQ(grid->cell(1, 1), QString::number(std::lround(carbohydrate)));
    EXPECT_EQ(grid->cell(1, 3), "");
    EXPECT_FALSE(chart->isVisibleTo(w));

    typeInGrid(grid, 0, 1, "10");
    // The dose is carbohydrate divided by the ratio, with one decimal; for example 23.4 g with a
    // ratio of 10 shows "2.3".
    EXPECT_EQ(grid->cell(1, 3), QString::number(carbohydrate / 10.0, 'f', 1));
    // The chart stays hidden until some dose exists.
    EXPECT_TRUE(chart->isVisibleTo(w));
    EXPECT_EQ(chart->shownLabels().first(), "Frukost " + grid->cell(1, 3));
    // The typed ratio is stored as text in the session's diabetes logs.
    EXPECT_EQ(mSession.diabetes().logs().carbohydrateRatios[0], "10");
    test::screenshot(w, "FormKolhydratrakning");
}

TEST_F(DiabetesWindowTest, ThePeriodViewShowsTheDayColoursAndItsMealChoice)
{
    auto* days = child<QToolButton>("SpeedButton11");
    days->click();
    QApplication::processEvents();
    QWidget* w = window("FormDagFarger");
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_TRUE(staysOnTopOfMain(w));
    auto* grid = in<StringGrid>(w, "StringGrid1");
    EXPECT_EQ(grid->cell(0, 1), "DAG-FÄRG");
    EXPECT_TRUE(grid->cell(1, 1).startsWith(mSession.calculation().dayNames()[0]));
    EXPECT_EQ(grid->cell(2, 1), "");
    EXPECT_EQ(grid->item(0, 0)->foreground().color(), QColor(0, 0, 255));

    auto* chart = child<BarChartView>("ChartStapel");
    // The radio button at index 2 selects period meal 1, so button and meal indexes differ by one.
    in<RadioGroup>(w, "RadioGroup1")->button(2)->click();
    QApplication::processEvents();
    EXPECT_EQ(mSession.chartView().periodMeal(), 1);
    EXPECT_EQ(chart->chart()->title(), "Näring för Lunch under perioden i % av behovet.");
    test::screenshot(w, "FormDagFarger");

    // The other speed button hides the day-colour window.
    child<QToolButton>("SpeedButton10")->click();
    QApplication::processEvents();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(DiabetesWindowTest, LogsOfEveryDaySurviveSavingAndOpeningInANewRun)
{
    click(&form(), "Button8");
    QWidget* dygn = window("FormDygn");
    in<QCheckBox>(dygn, "CheckBoxBlodsocker")->click();
    auto* glucoseGrid = in<StringGrid>(window("FormGlukos"), "StringGrid1");
    typeInGrid(glucoseGrid, 0, 0, "7.30");
    typeInGrid(glucoseGrid, 0, 1, "5.5");
    // Day 2 gets an insulin row.
    chooseDay(form(), 1);
    // The logs are kept per day, so day 2 starts with an empty glucose grid.
    EXPECT_EQ(glucoseGrid->cell(1, 1), "");
    click(dygn, "ButtonInsulin");
    auto* insulinGrid = in<StringGrid>(window("FormInsulin"), "StringGrid1");
    // The insulin row is typed into grid row 2, leaving the row above it empty.
    typeInGrid(insulinGrid, 2, 0, "18.00");
    typeInGrid(insulinGrid, 2, 1, "6");

    const QString path = mDir.filePath(QStringLiteral("logg.velm"));
    // The file answer is queued before the menu action runs, because the save dialog takes it from
    // the prompter during the trigger.
    mPrompter.answerFile(path);
    form().menuAction(QStringLiteral("SparaBerkning1"))->trigger();
    ASSERT_TRUE(QFile::exists(path));

    // A second session, window set and prompter in the same directory act as a new run of the
    // program that does not share the first run's state.
    Session session;
    QString message;
    ASSERT_TRUE(session.start(mDir.path(), &message)) << message.toStdString();
    ScriptedPrompter prompter;
    ProgramWindows windows(session, &prompter);
    windows.mainWindow().show();
    QApplication::processEvents();
    prompter.answerFile(path);
    windows.mainWindow().menuAction(QStringLiteral("Hmtaberkning1"))->trigger();
    QApplication::processEvents();

    QWidget* glukos = windows.mainWindow().registeredWindow(QStringLiteral("FormGlukos"));
    QWidget* insulin = windows.mainWindow().registeredWindow(QStringLiteral("FormInsulin"));
    EXPECT_EQ(in<StringGrid>(glukos, "StringGrid1")->cell(1, 1), "7.30");
    EXPECT_EQ(in<StringGrid>(glukos, "StringGrid1")->cell(1, 2), "5.5");
    // Only the one glucose row typed on day 1 becomes a point.
    EXPECT_EQ(session.diabetes().glucosePoints().size(), 1u);
    chooseDay(windows.mainWindow(), 1);
    // The file keeps the rows in order, closed up.
    EXPECT_EQ(in<StringGrid>(insulin, "StringGrid1")->cell(1, 1), "18.00");
    EXPECT_EQ(in<StringGrid>(insulin, "StringGrid1")->cell(1, 2), "6");
    EXPECT_EQ(in<StringGrid>(glukos, "StringGrid1")->cell(1, 1), "");
    // Every queued answer was consumed, so the load asked nothing more than the file.
    EXPECT_EQ(prompter.unanswered(), 0);
}

// Every text the language sets give the diabetes windows finds its control.
TEST_F(DiabetesWindowTest, EveryLanguageTextFindsItsControl)
{
    for (const char* name : {"FormDygn", "FormKolhkvot", "FormDagFarger"}) {
        // If a window is not a `TextWindow`, the cast gives null and the assertion stops the test
        // with the window's name.
        auto* w = qobject_cast<TextWindow*>(window(name));
        ASSERT_NE(w, nullptr) << name;
        // Languages 1 to 4 are checked in turn. `applyWindowTexts` returns the texts it could not
        // place, and each one is reported as a failure.
        for (int language = 1; language <= 4; ++language)
            for (const WindowText& t :
                 applyWindowTexts(w, languageTexts(w->objectName(), language)))
                ADD_FAILURE() << name << " language " << language << ": no control for "
                              << t.component.toStdString() << " " << t.field.toStdString();
    }
}
