#include "mainwindowfixture.h"
#include "windowhelpers.h"

#include "app/radiogroup.h"
#include "calc/barchartview.h"
#include "nutrients/foodsearch.h"
#include "recipes/recipetableview.h"
#include "recipes/tformkokbok.h"

#include <QBarSet>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <array>

using namespace velmora;
using velmora::test::in;
using velmora::test::MainWindowTest;
using velmora::test::showFromMenu;

namespace {

double barTotal(BarChartView* chart)
{
    double sum = 0;
    for (int k = 0; k < kBarSeriesCount; ++k)
        for (int i = 0; i < chart->barSet(k)->count(); ++i)
            sum += chart->barSet(k)->at(i);
    return sum;
}

// The first line of the session's food list that is a food (not a section header).
int firstFoodLine(const Session& session, const QString& name = {})
{
    const FoodList& list = session.foodSearch().list();
    for (int i = 0; i < list.size(); ++i)
        if (list.isFoodLine(i) && (name.isEmpty() || list.names[i] == name))
            return i;
    return -1;
}

void doubleClickLine(QListWidget* list, int row)
{
    ASSERT_GE(row, 0);
    list->setCurrentRow(row);
    list->scrollToItem(list->item(row));
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

// Own recipes written into the working directory's register before the program starts.
void writeOwnRecipes(const QString& directory,
                     std::initializer_list<std::array<const char*, 3>> recipes)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("test-own-recipes"));
        db.setDatabaseName(QDir(directory).filePath(QStringLiteral("recept.db")));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const auto& r : recipes) {
            q.prepare(QStringLiteral("INSERT INTO recept (Rubrik, Grupp1, Grupp2, kodgram, "
                                     "Beskrivning, GrundPort) VALUES (?, ?, ?, ?, '', 4)"));
            q.addBindValue(QString::fromUtf8(r[0]));
            q.addBindValue(QString::fromUtf8(r[1]));
            q.addBindValue(QString::fromUtf8(r[2]));
            q.addBindValue(QStringLiteral("0!0/0@port;"));
            ASSERT_TRUE(q.exec()) << r[0];
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-own-recipes"));
}

// The headings of a recipe grid from top to bottom.
QStringList shownHeadings(RecipeTableView* grid)
{
    const int column = grid->horizontalHeader()->logicalIndex(0);
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        out << grid->model()->index(r, column).data().toString();
    return out;
}

// Clicks the title of the grid's shown column (0 heading, 1 and 2 the groups).
void clickColumnTitle(RecipeTableView* grid, int shownColumn)
{
    QHeaderView* header = grid->horizontalHeader();
    const int logical = header->logicalIndex(shownColumn);
    const QPoint at(header->sectionViewportPosition(logical) + header->sectionSize(logical) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

class CookbookTest : public MainWindowTest
{
protected:
    TFormKokbok* openCookbook()
    {
        auto* w = qobject_cast<TFormKokbok*>(showFromMenu(form(), "Kokbok2", "FormKokbok"));
        EXPECT_NE(w, nullptr);
        return w;
    }

    // Searches in the cookbook as the user types, and waits for the search delay.
    void cookbookSearch(TFormKokbok* cookbook, const QString& text)
    {
        auto* edit = in<QLineEdit>(cookbook, "Edit1");
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::qWait(350);
    }

    void click(QWidget* window, const char* button)
    {
        in<QPushButton>(window, button)->click();
        QApplication::processEvents();
    }
};

TEST_F(CookbookTest, ARecipeBuiltInTheCookbookIsFoundAndLoadedByTheMainWindow)
{
    start();
    TFormKokbok* cookbook = openCookbook();
    ASSERT_NE(cookbook, nullptr);
    EXPECT_FALSE(form().isEnabled());
    EXPECT_EQ(cookbook->size(), QSize(900, 660));

    cookbookSearch(cookbook, QStringLiteral("vetemj"));
    auto* foods = in<QListWidget>(cookbook, "ListBoxLivs");
    ASSERT_GT(foods->count(), 0);
    doubleClickLine(foods, firstFoodLine(mSession));
    ASSERT_TRUE(row(1).isInUse()) << mPrompter.texts().join('|').toStdString();
    const QString flour = row(1).name;
    auto* grid = in<MealGridView>(cookbook, "StringGridMaltid");
    EXPECT_EQ(grid->gridModel()->cellText(1, kNameColumn), flour);

    in<QLineEdit>(cookbook, "EditRubrik")->setText(QStringLiteral("Testbröd"));
    velmora::test::typeIntoEdit(cookbook, "EditPort", QStringLiteral("2"));
    EXPECT_TRUE(in<QLabel>(cookbook, "LabelGramTot")->text().startsWith("Gram tot/per port: "));
    click(cookbook, "ButtonSpara");
    EXPECT_EQ(mPrompter.messages().last(), "Testbröd upplagt i egna receptregistret");
    EXPECT_EQ(cookbook->recipeTable()->model()->rowCount(), 1);
    // A save empties the food list, the main window's as well.
    EXPECT_EQ(foods->count(), 0);
    EXPECT_EQ(in<QListWidget>(&form(), "ListBoxLivs")->count(), 0);
    velmora::test::screenshot(cookbook, QStringLiteral("FormKokbok-test"));

    // Closing empties the calculation and gives the main window back.
    EXPECT_TRUE(cookbook->close());
    EXPECT_TRUE(form().isEnabled());
    EXPECT_FALSE(row(1).isInUse());

    // The main window's search lists the recipe, and choosing it adds it to the meal.
    auto* chart = child<BarChartView>("ChartStapel");
    const double before = barTotal(chart);
    search(QStringLiteral("Testbröd"));
    EXPECT_TRUE(mSession.foodSearch().list().names.join('\n').contains("RECEPT EGNA"));
    const int line = firstFoodLine(mSession, QStringLiteral("Testbröd"));
    ASSERT_GE(line, 0);
    mPrompter.answerYesNo(true);  // one portion
    mPrompter.answerYesNo(false); // no markers
    doubleClickFood(line);
    QApplication::processEvents();
    EXPECT_EQ(row(1).name, flour);
    EXPECT_NE(barTotal(chart), before);

    // The meal stored as a food is found by the search at once.
    mPrompter.answerYesNoCancel(Prompter::Answer::Yes);
    mPrompter.answerText(QStringLiteral("Mitt testbröd"));
    mPrompter.answerText(QStringLiteral("250"));
    QAction* store = form().menuAction(QStringLiteral("Lgguppettreceptiartikelregistret1"));
    ASSERT_TRUE(store->isEnabled());
    store->trigger();
    EXPECT_TRUE(mPrompter.messages().last().startsWith("\"Mitt testbröd\"  är upplagt"));
    search(QStringLiteral("Mitt testbr"));
    EXPECT_GE(firstFoodLine(mSession, QStringLiteral("Mitt testbröd")), 0);
    EXPECT_TRUE(mSession.foodSearch().list().names.join('\n').contains("EGNA"));
}

TEST_F(CookbookTest, TheFoodListOffersTheMainWindowsMenuOnItsOwnLine)
{
    start();
    TFormKokbok* cookbook = openCookbook();
    ASSERT_NE(cookbook, nullptr);
    cookbookSearch(cookbook, QStringLiteral("vetemj"));
    auto* foods = in<QListWidget>(cookbook, "ListBoxLivs");
    const int line = firstFoodLine(mSession);
    ASSERT_GT(foods->count(), line);

    // A right click on a line opens the food list menu, whose items act on that line even
    // though the main window is not to be used meanwhile.
    const QPoint at = foods->visualItemRect(foods->item(line)).center();
    Q_EMIT foods->customContextMenuRequested(at);
    auto* menu = cookbook->findChild<QMenu*>("PopupMenu1");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(form().isEnabled());
    menu->hide();
    QAction* per100g = form().menuAction("Visanringenper100g1");
    ASSERT_TRUE(menu->actions().contains(per100g));
    per100g->trigger();
    QApplication::processEvents();
    QWidget* values = form().registeredWindow("FormVisaNv");
    ASSERT_TRUE(values && values->isVisible());
    EXPECT_EQ(in<QListWidget>(values, "ListBoxVisaNv")->item(0)->text(),
              mSession.registers().findFood(mSession.foodSearch().list().codeAt(line))->name);

    // The search is the main window's too: its search box and list show it, so a food chosen
    // there is the one it shows.
    EXPECT_EQ(in<QLineEdit>(&form(), "Edit1")->text(), "vetemj");
    auto* mainFoods = in<QListWidget>(&form(), "ListBoxLivs");
    ASSERT_EQ(mainFoods->count(), foods->count());
    EXPECT_EQ(mainFoods->item(line)->text(), foods->item(line)->text());

    // Once the main window's list holds another search, the cookbook takes that list over
    // instead of acting on a line that now means another food.
    mSession.foodSearch().keywordSearch(QStringLiteral("banan"));
    Q_EMIT foods->customContextMenuRequested(at);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(foods->item(line)->text(), mSession.foodSearch().list().names.value(line));
    EXPECT_TRUE(cookbook->close());
}

TEST_F(CookbookTest, ARecipeDroppedOnTheGridBringsItsOwnFieldsAndIsSavedUnderThem)
{
    start();
    TFormKokbok* cookbook = openCookbook();
    ASSERT_NE(cookbook, nullptr);
    in<QLineEdit>(cookbook, "EditRubrik")->setText(QStringLiteral("Halvfärdigt"));
    velmora::test::typeIntoEdit(cookbook, "EditPort", QStringLiteral("6"));

    cookbookSearch(cookbook, QStringLiteral("Havregrynsgr"));
    const int line = firstFoodLine(mSession, QStringLiteral("Havregrynsgröt"));
    ASSERT_GE(line, 0);
    in<QListWidget>(cookbook, "ListBoxLivs")->setCurrentRow(line);
    Q_EMIT in<MealGridView>(cookbook, "StringGridMaltid")->foodDropped(1);
    QApplication::processEvents();
    ASSERT_TRUE(row(1).isInUse()) << mPrompter.texts().join('|').toStdString();

    // The fields show the dropped recipe, not the one typed before, and a save keeps them.
    EXPECT_EQ(in<QLineEdit>(cookbook, "EditRubrik")->text(), "Havregrynsgröt");
    EXPECT_EQ(in<QLineEdit>(cookbook, "EditPort")->text(), "1");
    EXPECT_FALSE(in<QPlainTextEdit>(cookbook, "MemoIngred")->toPlainText().isEmpty());
    click(cookbook, "ButtonSpara");
    EXPECT_EQ(mPrompter.messages().last(), "Havregrynsgröt upplagt i egna receptregistret");
    EXPECT_EQ(shownHeadings(cookbook->recipeTable()), QStringList({"Havregrynsgröt"}));
    mPrompter.answerYesNoCancel(Prompter::Answer::No);
    EXPECT_TRUE(cookbook->close());
}

TEST_F(CookbookTest, PrintChoiceWritesAPdfOrNothing)
{
    start();
    TFormKokbok* cookbook = openCookbook();
    ASSERT_NE(cookbook, nullptr);
    cookbookSearch(cookbook, QStringLiteral("banan"));
    doubleClickLine(in<QListWidget>(cookbook, "ListBoxLivs"), firstFoodLine(mSession));
    in<QLineEdit>(cookbook, "EditRubrik")->setText(QStringLiteral("Bananer"));

    auto* choice = in<RadioGroup>(cookbook, "RadioGroup1");
    click(cookbook, "ButtonSkriv");
    EXPECT_TRUE(choice->isVisible());
    EXPECT_EQ(choice->itemIndex(), -1);
    choice->button(3)->click(); // Avbryt
    EXPECT_FALSE(choice->isVisible());
    EXPECT_TRUE(mPrompter.texts().filter("portioner").isEmpty());

    // The PDF is kept beside the screenshots to be looked at.
    const QString pdf =
        QDir(velmora::test::screenshotFolder()).filePath(QStringLiteral("Receptutskrift-test"));
    QFile::remove(pdf + ".pdf");
    click(cookbook, "ButtonSkriv");
    mPrompter.answerText(QStringLiteral("4"));
    mPrompter.answerFile(pdf);
    choice->button(1)->click(); // PDF, its extension added
    QFile pdfFile(pdf + ".pdf");
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdfFile.readAll().startsWith("%PDF"));

    // RTF through the report exporter: the heading and the lines of the printout.
    const QString rtf = mDir.filePath(QStringLiteral("recept.rtf"));
    click(cookbook, "ButtonSkriv");
    mPrompter.answerText(QStringLiteral("4"));
    mPrompter.answerFile(rtf);
    choice->button(2)->click();
    QFile rtfFile(rtf);
    ASSERT_TRUE(rtfFile.open(QIODevice::ReadOnly));
    const QByteArray rtfBytes = rtfFile.readAll();
    EXPECT_TRUE(rtfBytes.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtfBytes.contains("Bananer"));
    EXPECT_TRUE(rtfBytes.contains("Livsmedel"));
    EXPECT_TRUE(rtfBytes.contains("4 port."));

    // The preview draws the same document.
    click(cookbook, "ButtonSkriv");
    mPrompter.answerText(QStringLiteral("4"));
    choice->button(0)->click();
    auto* preview = cookbook->findChild<QPrintPreviewDialog*>(QStringLiteral("RecipePreview"));
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    preview->resize(900, 800);
    velmora::test::screenshot(preview, QStringLiteral("FormKokbok-preview-test"));
    preview->close();
    QApplication::processEvents();
    EXPECT_TRUE(mPrompter.messages().filter("Kan ej spara").isEmpty());

    // "--->" answered Yes lets the main window be used while the cookbook is open.
    mPrompter.answerYesNoCancel(Prompter::Answer::Yes);
    click(cookbook, "Buttonx");
    EXPECT_TRUE(form().isEnabled());
    mPrompter.answerYesNoCancel(Prompter::Answer::No);
    EXPECT_TRUE(cookbook->close());
}

TEST_F(CookbookTest, RegisterWindowsShowARecipeAndCopyItIntoTheMeal)
{
    start();
    QWidget* general = showFromMenu(form(), "Receptregister2", "FormReceptTab2");
    ASSERT_NE(general, nullptr);
    auto* grid = in<RecipeTableView>(general, "DBISAMDBGrid1");
    ASSERT_GT(grid->model()->rowCount(), 0);
    EXPECT_EQ(in<QPlainTextEdit>(general, "MemoIngred")->toPlainText(),
              "Markera det recept du vill kolla.");

    // A click on the second group's title sorts by it.
    grid->sortByShownColumn(1);
    EXPECT_EQ(grid->indexName(), "Grupp1index");
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QApplication::processEvents();
    EXPECT_TRUE(in<QPlainTextEdit>(general, "MemoIngred")->toPlainText().contains("g    "));
    EXPECT_FALSE(in<QPlainTextEdit>(general, "MemoBeskrivning")->toPlainText().isEmpty());

    mPrompter.answerYesNo(false);
    mPrompter.answerYesNo(false);
    in<QPushButton>(general, "Button1")->click();
    EXPECT_TRUE(row(1).isInUse());
    velmora::test::screenshot(general, QStringLiteral("FormReceptTab2-test"));
}

TEST_F(CookbookTest, OwnRecipeTableSortsByTheClickedColumnTitle)
{
    writeOwnRecipes(mDir.path(), {{"Bullar", "Söt", "Vardag"},
                                  {"Ärtsoppa", "Middag", "Ärtor"},
                                  {"Pannkakor", "Efterrätt", "Fest"}});
    start();
    QWidget* own = showFromMenu(form(), "Receptregister1", "FormReceptTab");
    ASSERT_NE(own, nullptr);
    auto* grid = in<RecipeTableView>(own, "DBISAMDBGrid1");
    ASSERT_NE(grid, nullptr);

    // The program's alphabetical order: Ä after the other letters.
    const struct
    {
        int column;
        const char* index;
        QStringList headings;
    } cases[] = {
        {1, "Grupp1index", {"Pannkakor", "Ärtsoppa", "Bullar"}},
        {2, "Grupp2index", {"Pannkakor", "Bullar", "Ärtsoppa"}},
        {0, "Rubrikindex", {"Bullar", "Pannkakor", "Ärtsoppa"}},
    };
    for (const auto& c : cases) {
        clickColumnTitle(grid, c.column);
        EXPECT_EQ(grid->indexName(), c.index) << c.column;
        EXPECT_EQ(shownHeadings(grid), c.headings) << c.column;
    }
}

TEST_F(CookbookTest, OwnRecipeEditIsStoredWhenTheCursorLeavesTheRowAndFoundBySearch)
{
    writeOwnRecipes(mDir.path(), {{"Bullar", "Söt", "Vardag"}, {"Pannkakor", "Efterrätt", "Fest"}});
    start();
    search(QStringLiteral("Pannkak"));
    ASSERT_GE(firstFoodLine(mSession, QStringLiteral("Pannkakor")), 0);
    QWidget* own = showFromMenu(form(), "Receptregister1", "FormReceptTab");
    ASSERT_NE(own, nullptr);
    auto* grid = in<RecipeTableView>(own, "DBISAMDBGrid1");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(shownHeadings(grid), QStringList({"Bullar", "Pannkakor"}));

    // The heading of the first recipe is typed over and the user clicks the next row.
    const QModelIndex first = grid->model()->index(0, grid->horizontalHeader()->logicalIndex(0));
    grid->setFocus();
    grid->setCurrentIndex(first);
    QTest::keyClick(grid, Qt::Key_K);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Kanelbullar"));
    const QModelIndex next = grid->model()->index(1, first.column());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(next).center());
    QTest::qWait(50);

    // Stored in the register, not only in the grid.
    QSqlTableModel stored(nullptr, grid->tableModel()->database());
    stored.setTable(QStringLiteral("recept"));
    stored.setSort(0, Qt::AscendingOrder);
    ASSERT_TRUE(stored.select());
    QStringList headings;
    for (int r = 0; r < stored.rowCount(); ++r)
        headings << stored.record(r).value(QStringLiteral("Rubrik")).toString();
    headings.sort();
    EXPECT_EQ(headings, QStringList({"Kanelbullar", "Pannkakor"}));
    EXPECT_TRUE(mPrompter.messages().isEmpty()) << mPrompter.messages().join('|').toStdString();
    // A recipe line's code is its place in heading order: the list from before the edit is
    // emptied, in the main window too, rather than load whatever now stands at its place.
    EXPECT_EQ(mSession.foodSearch().list().size(), 0);
    EXPECT_EQ(in<QListWidget>(&form(), "ListBoxLivs")->count(), 0);

    // The main window's search lists the recipe under its new heading only.
    own->close();
    search(QStringLiteral("Bullar"));
    EXPECT_LT(firstFoodLine(mSession, QStringLiteral("Bullar")), 0);
    search(QStringLiteral("Kanelbul"));
    EXPECT_GE(firstFoodLine(mSession, QStringLiteral("Kanelbullar")), 0);
    EXPECT_TRUE(mSession.foodSearch().list().names.join('\n').contains("RECEPT EGNA"));
}

} // namespace
