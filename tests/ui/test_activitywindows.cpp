/*
 * Drives the activity, activity catalogue, weekly activity and ketogenic windows of the started
 * program and checks both the texts shown and what reaches the session, such as the current norm
 * and settings. Each test calls start(), opens a window from the main menu by item and window
 * name, then types, clicks and reads cells. Messages go to the scripted prompter, whose answers
 * must be queued before the click that asks for them.
 */
#include "app/radiogroup.h"
#include "app/screenshots.h"
#include "app/stringgrid.h"
#include "calc/totals.h"
#include "mainwindowfixture.h"
#include "norms/activitycalculator.h"
#include "norms/daynormgrid.h"
#include "norms/normcalculators.h"
#include "windowhelpers.h"

#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace velmora;
using test::in;
using test::screenshot;

namespace {

class ActivityWindowsTest : public test::MainWindowTest
{
protected:
    // The window a main menu item shows, after choosing the item.
    QWidget* openFromMenu(const char* item, const char* window)
    {
        return test::showFromMenu(form(), item, window);
    }

    // Selects a catalogue entry of the activities window by its text and presses a button.
    void addActivity(QWidget* window, const QString& text)
    {
        auto* list = in<QListWidget>(window, "ListBox1");
        // The list shows name and factor, as in Dammsuga (3.3), and the entry must appear exactly
        // once, otherwise the assertion ends the helper.
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list->setCurrentItem(found.front());
        in<QPushButton>(window, "ButtonOK")->click();
    }
};

// Cells never given an item read as an empty string, so cleared or unfilled rows can be compared
// with it.
QString cellText(QTableWidget* grid, int row, int column)
{
    QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

TEST_F(ActivityWindowsTest, ActivitiesWindowMakesTheActivityNormAndShowsTheDay)
{
    start();
    QWidget* w = openFromMenu("Aktiviteter1", "FormAktiv");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Dina aktiviteter");
    auto* grid = in<QTableWidget>(w, "StringGridAktiv");
    auto* age = in<QLineEdit>(w, "EditAge");
    EXPECT_EQ(age->text(), "15");
    EXPECT_EQ(in<QLineEdit>(w, "Editkg")->text(), "55");
    EXPECT_EQ(in<QComboBox>(w, "Cboxgrupp")->itemText(0), " Alla grupper");

    // Man, 35 years, 80 kg: BMR 1807 kcal.
    in<RadioGroup>(w, "RadioGroupSex")->button(1)->click();
    // Selecting first makes the typed digits replace the default instead of adding to it.
    age->selectAll();
    QTest::keyClicks(age, "35");
    auto* weight = in<QLineEdit>(w, "Editkg");
    weight->selectAll();
    QTest::keyClicks(weight, "80");
    // BMR follows the keystrokes, with no Enter and no leaving the field.
    EXPECT_EQ(in<QLineEdit>(w, "EditBMR")->text(), "1807");
    EXPECT_EQ(mSession.norm().kind(), "aktivnorm");
    EXPECT_EQ(mSession.norm().title(), "Man 35 år, 80 kg.  1807 kcal/dag");

    // Dammsuga (3.3): 2.3 x 1807 / 1440 = 2.89 kcal a minute, 30 minutes, then 45.
    addActivity(w, "Dammsuga (3.3)");
    EXPECT_EQ(cellText(grid, 0, 0), "Dammsuga (3.3)");
    // 2.3 × 1807 / 1440 = 2.886 kcal per minute, shown to two decimals; a new row starts at 30
    // minutes.
    EXPECT_EQ(cellText(grid, 0, 1), "2.89");
    EXPECT_EQ(cellText(grid, 0, 2), "30");
    in<QPushButton>(w, "ButtonPlus15")->click();
    EXPECT_EQ(cellText(grid, 0, 2), "45");
    // 2.886 × 45 = 129.9, shown as 130.
    EXPECT_EQ(cellText(grid, 0, 3), "130");
    EXPECT_EQ(in<QLineEdit>(w, "EditTot")->text(), "130");
    // The 1440 minutes of a day less the 45 used gives 1395.
    EXPECT_EQ(in<QLineEdit>(w, "EditMinKvar")->text(), "1395");
    // The activity norm adds the activity energy to BMR: 1807 + 130 = 1937.
    EXPECT_EQ(mSession.norm().title(), "Man 35 år, 80 kg.  1937 kcal/dag");

    // Only the minutes column takes typing; the rest puts its text back.
    grid->item(0, 1)->setText("9");
    EXPECT_EQ(cellText(grid, 0, 1), "2.89");
    EXPECT_EQ(mPrompter.messages().value(mPrompter.messages().size() - 1),
              "Du kan inte ändra i denna kolumn");
    grid->item(0, 2)->setText("60");
    // 60 minutes: 2.886 × 60 = 173.2, shown as 173.
    EXPECT_EQ(in<QLineEdit>(w, "EditTot")->text(), "173");

    // The kJ view shows the same rows; the chart compares the day's intake with it.
    in<RadioGroup>(w, "RadioGroupKcal")->button(1)->click();
    EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), "+kJ");
    // 1807 kcal is about 7560 kJ, at about 4.184 kJ per kcal.
    EXPECT_EQ(in<QLineEdit>(w, "EditBMR")->text(), "7560");
    EXPECT_EQ(in<QLabel>(w, "LabelBMR")->text(), "Grundförbrukn. kJ");
    auto* chart = in<QChartView>(w, "ChartAktiv");
    EXPECT_EQ(chart->chart()->title(), "Dagens intag och förbruktning av energi, kJ");
    screenshot(w, "FormAktiv");

    in<QPushButton>(w, "ButtonTabort")->click();
    // Removing the only row leaves no item in its first cell and gives back all 1440 minutes.
    EXPECT_EQ(cellText(grid, 0, 0), "");
    EXPECT_EQ(in<QLineEdit>(w, "EditMinKvar")->text(), "1440");
}

TEST_F(ActivityWindowsTest, CatalogueWindowEditsTheCatalogueBehindTheLock)
{
    start();
    QWidget* aktiv = openFromMenu("Aktiviteter1", "FormAktiv");
    ASSERT_NE(aktiv, nullptr);
    QAction* table = aktiv->findChild<QAction*>("Aktivitetstabell1");
    ASSERT_NE(table, nullptr);
    // The catalogue window opens from the activities window's own action; processing events lets
    // it be shown before the lookup.
    table->trigger();
    QApplication::processEvents();
    QWidget* w = form().registeredWindow("FormAktskapa");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Aktiviteter med BMR-faktor.");
    auto* grid = in<QTableWidget>(w, "StringGrid1");
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Bmr");
    // Taken before any editing, so count is also the index of the first row after the catalogue
    // entries.
    const std::size_t count = mSession.normCalculators().activities().catalogue().size();
    EXPECT_EQ(cellText(grid, 0, 0), mSession.normCalculators().activities().catalogue()[0].name);
    // Locked: no cell can be opened for editing until the password is given.
    EXPECT_TRUE(grid->editTriggers() == QAbstractItemView::NoEditTriggers);
    auto* save = in<QPushButton>(w, "ButtonSpara");
    auto* unlock = in<QPushButton>(w, "Button1");
    // isVisibleTo measures visibility relative to the window, so the check does not depend on the
    // window being on screen.
    EXPECT_FALSE(save->isVisibleTo(w));

    // The answer is queued before the click, because the unlock prompt takes it from the scripted
    // prompter.
    mPrompter.answerText(QString("fel"));
    unlock->click();
    EXPECT_EQ(mPrompter.messages().value(mPrompter.messages().size() - 1), "Fel lösenord!");
    EXPECT_FALSE(save->isVisibleTo(w));
    // The session's default password unlocks: the save button and Label1 appear and the unlock
    // button goes away.
    mPrompter.answerText(mSession.defaultPassword());
    unlock->click();
    ASSERT_TRUE(save->isVisibleTo(w));
    EXPECT_FALSE(unlock->isVisibleTo(w));
    EXPECT_TRUE(in<QLabel>(w, "Label1")->isVisibleTo(w));
    screenshot(w, "FormAktskapa-unlocked");

    // A new activity in the first empty row reaches the activities window's list and the file.
    grid->item(int(count), 0)->setText("Snöskotta");
    grid->item(int(count), 1)->setText("6");
    grid->item(int(count), 2)->setText("Hushåll");
    save->click();
    EXPECT_EQ(mPrompter.messages().value(mPrompter.messages().size() - 1),
              "Aktivitetslistan sparad");
    EXPECT_EQ(mSession.normCalculators().activities().catalogue().size(), count + 1);
    QFile file(mDir.filePath("aktiv.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The saved file holds the new entry's name and factor between semicolons.
    EXPECT_TRUE(file.readAll().contains(";Sn\xf6skotta;6;"));
    // An entry the catalogue no longer holds adds nothing; the list is built again.
    grid->item(0, 0)->setText("Sova djupt");
    // The list still shows the old text, so the entry is found, but its name no longer matches the
    // catalogue.
    addActivity(aktiv, "Sova (0.95)");
    EXPECT_FALSE(mSession.normCalculators().activities().inputs().rows[0].hasActivity());
    EXPECT_EQ(
        in<QListWidget>(aktiv, "ListBox1")->findItems("Sova djupt (0.95)", Qt::MatchExactly).size(),
        1);
    // Showing the window again builds the list anew, so it now holds the saved entry as name and
    // factor.
    aktiv->hide();
    aktiv->show();
    EXPECT_EQ(
        in<QListWidget>(aktiv, "ListBox1")->findItems("Snöskotta (6)", Qt::MatchExactly).size(), 1);
}

TEST_F(ActivityWindowsTest, DetailedActivitiesWindowIsEmpty)
{
    start();
    QWidget* w = openFromMenu("veckoaktiviteter", "FormVeckoAktiv");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "VeckoAktiviteter");
    // The window has no child widgets at all.
    EXPECT_TRUE(w->findChildren<QWidget*>().isEmpty());
}

TEST_F(ActivityWindowsTest, KetogenicWindowPlansTheDayAndMakesTheNorm)
{
    start();
    QWidget* w = openFromMenu("Ketogenkost1", "FormKetogen");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Kalkylering Ketogen kost");
    auto* inputs = in<StringGrid>(w, "StringGrid1");
    auto* results = in<StringGrid>(w, "StringGrid3");
    auto* dayNorm = in<QTableWidget>(w, "StringGrid2");
    EXPECT_EQ(inputs->cell(4, 1), "1,5");
    EXPECT_EQ(inputs->cell(5, 0), "Ratio (skriv t.ex. 4 för 4:1)");
    EXPECT_EQ(dayNorm->horizontalHeaderItem(4)->text(),
              dayNormTitles(mSession.catalogue()).value(4));
    EXPECT_EQ(dayNorm->columnWidth(2), 2);

    // A girl of 10 years, 20 kg, 80 kcal/kg, 1,5 g protein/kg, ratio 4, 4 meals.
    const std::pair<int, const char*> typed[] = {{1, "10"}, {2, "20"}, {3, "80"}};
    // The typed pairs number the input rows from one, and item() numbers them from zero.
    for (const auto& [row, text] : typed)
        inputs->item(row - 1, 0)->setText(QString::fromLatin1(text));
    EXPECT_EQ(results->cell(0, 1), "Per dag");
    // 20 kg × 80 kcal/kg = 1600 kcal and protein is 20 × 1,5 = 30 g. Ratio 4 puts fat at 160 g
    // against 40 g of protein plus carbohydrate, since 160 × 9 + 40 × 4 = 1600. Carbohydrate is
    // then 40 − 30 = 10 g, and 10 g over 4 meals is 2.50 a meal.
    EXPECT_EQ(results->cell(1, 1), "1600.00");
    EXPECT_EQ(results->cell(2, 1), "160.00");
    EXPECT_EQ(results->cell(3, 1), "30.00");
    EXPECT_EQ(results->cell(4, 1), "10.00");
    EXPECT_EQ(results->cell(4, 2), "2.50");
    EXPECT_NE(results->item(3, 0)->background().color(), QColor(220, 40, 40));
    EXPECT_EQ(dayNorm->item(0, 1)->text(), "1600");

    // The plan follows the typing before the cell is left.
    inputs->setCurrentCell(1, 0);
    inputs->editItem(inputs->item(1, 0));
    auto* editor = inputs->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // Typing 25 over the weight changes the result at once: 25 × 80 = 2000 kcal.
    QTest::keyClicks(editor, "25");
    EXPECT_EQ(results->cell(1, 1), "2000.00");
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_0);
    QTest::keyClick(editor, Qt::Key_Return);
    // Backspace and 0 make the text 20 again, which gives back 1600 kcal.
    EXPECT_EQ(results->cell(1, 1), "1600.00");

    in<QPushButton>(w, "Button2")->click();
    // Button2 makes the ketogenic norm and leaves the window open.
    EXPECT_EQ(mSession.norm().kind(), "ketogennorm");
    EXPECT_TRUE(mSession.norm().title().startsWith("Ketogen norm: 4 måltider/dag, Kvinna"));
    EXPECT_EQ(mSession.norm().values()[slot::kFat], 160.0f);
    // With 4 meals, the fourth meal gets a quarter of the day.
    EXPECT_EQ(mSession.settings().mealDistribution()[3], 0.25f);
    EXPECT_TRUE(w->isVisible());

    // More protein than the energy leaves room for: negative carbohydrate, drawn red.
    inputs->item(3, 0)->setText("2,5");
    // 2,5 g/kg × 20 kg = 50 g of protein, more than the 40 g left beside the fat, so carbohydrate
    // is 40 − 50 = −10 g.
    EXPECT_EQ(results->cell(4, 1), "-10.00");
    EXPECT_EQ(results->item(3, 0)->background().color(), QColor(220, 40, 40));
    EXPECT_EQ(results->item(1, 0)->background().color(), QColor(170, 230, 170));
    screenshot(w, "FormKetogen");

    // Cleared so that the comparison below sees only what closing the window shows.
    mPrompter.clearShown();
    w->close();
    EXPECT_EQ(mPrompter.messages(),
              QStringList({"När du räknat på ketogen kost bör du kolla måltidsfördelningen under "
                           "Arkiv/Inställningar, de kan ha ändrats."}));
}
