/*
 * Tests the analysis windows that the main window opens from its buttons and menus. Each test
 * checks what a window shows against the core function that computes the same figures, bars, pies
 * or lists from the session. The fixture fills breakfast before every test, so every window starts
 * from the same two foods. Print buttons write files to a temporary desktop, which DesktopFolder
 * sets up by swapping environment variables for the test's lifetime. The two statistics tests
 * write calculation files into a folder and run the statistics window over them; the second one
 * cancels the run from a zero-interval timer.
 */
#include "analysis/analysisbarchart.h"
#include "analysis/analysischarts.h"
#include "analysis/analysisfiles.h"
#include "analysis/toplist.h"
#include "app/radiogroup.h"
#include "app/stringgrid.h"
#include "base/textfile.h"
#include "calc/energypieview.h"
#include "calc/mealgrid.h"
#include "clicks.h"
#include "files/calculationfile.h"
#include "languages/reportwindowtexts.h"
#include "mainwindowfixture.h"
#include "reports/statisticsfile.h"
#include "reports/tformstatistik.h"
#include "windowhelpers.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPieSeries>
#include <QPieSlice>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

using namespace velmora;

namespace {

// The program with two foods of the bundled table in breakfast (150 g and 40 g), the second
// row chosen in the meal grid.
class AnalysisWindowTest : public test::MainWindowTest
{
protected:
    // Fills the meal grid so every test sees 150 g and 40 g, 190 g in all; the assertions stop the
    // test early if the second row did not take or is not the current one.
    void SetUp() override
    {
        test::MainWindowTest::SetUp();
        start();
        search("banan");
        doubleClickFood(0);
        typeInCell(1, kGramsColumn, "150");
        doubleClickFood(2);
        typeInCell(2, kGramsColumn, "40");
        // Making row 2 current lets windows that follow the chosen row, such as the energy circle
        // and the first figure cell, be checked against row(2).
        grid()->setCurrentCell(2, kGramsColumn);
        QApplication::processEvents();
        ASSERT_TRUE(row(2).isInUse());
        ASSERT_EQ(mSession.calculation().currentRow(), 2);
    }

    // Clicks a button of the main window's extended view and returns the window it shows.
    QWidget* openFromButton(const char* button, const char* window)
    {
        // A missing or disabled button fails the expectation with its name and leads to a null
        // result, so callers must ASSERT_NE before using the window.
        auto* b = child<QPushButton>(button);
        EXPECT_TRUE(b && b->isEnabled()) << button;
        if (!b)
            return nullptr;
        // processEvents lets the click open and register the window before it is looked up by
        // name.
        b->click();
        QApplication::processEvents();
        QWidget* w = form().registeredWindow(QString::fromLatin1(window));
        EXPECT_TRUE(w && w->isVisible()) << window;
        return w;
    }

    // Slice labels in drawn order, for comparison with the marks the core puts in a PieData.
    QStringList pieMarks(EnergyPieView* pie)
    {
        QStringList out;
        for (QPieSlice* s : pie->series()->slices())
            out << s->label();
        return out;
    }

    // Marks of the core's pie data in slice order, to match pieMarks of the drawn pie.
    static QStringList marks(const PieData& pie)
    {
        QStringList out;
        for (const PieSlice& s : pie.slices)
            out << s.mark;
        return out;
    }
};

// Bar labels in order, for comparison with AnalysisBarChart::shownLabels.
QStringList labels(const std::vector<AnalysisBar>& bars)
{
    QStringList out;
    for (const AnalysisBar& b : bars)
        out << b.label;
    return out;
}

// Every line of a list widget in row order.
QStringList listLines(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Points the desktop at a folder of the test while it lives.
class DesktopFolder
{
public:
    // Saves the current values first so the destructor can put them back.
    explicit DesktopFolder(const QString& home)
        : mHome(qgetenv("HOME")), mConfig(qgetenv("XDG_CONFIG_HOME"))
    {
        // XDG_CONFIG_HOME is moved along with HOME so that desktopFolder() resolves inside the
        // given folder; tests read the printed files back through it.
        qputenv("HOME", home.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home + "/.config").toLocal8Bit());
    }
    // Restores both variables when the object goes out of scope. Tests declare it after their
    // QTemporaryDir, so the variables are restored before the folder is removed.
    ~DesktopFolder()
    {
        qputenv("HOME", mHome);
        qputenv("XDG_CONFIG_HOME", mConfig);
    }

private:
    QByteArray mHome;
    QByteArray mConfig;
};

} // namespace

TEST_F(AnalysisWindowTest, FiguresPerKgAndPer100gShowTheCoreGrids)
{
    QWidget* figures = openFromButton("ButtonVisaSiffror", "Formsiffror");
    ASSERT_NE(figures, nullptr);
    auto* grid1 = test::in<StringGrid>(figures, "StringGrid1");
    // The window's first grid must match the core's figures for the same calculation, totals, norm
    // and nutrient columns, cell for cell at the sampled positions.
    const GridRows expected = figuresGrid(mSession.calculation(), mSession.totals(),
                                          mSession.norm().values(), mSession.nutrientColumns());
    ASSERT_GE(expected.size(), 2u);
    EXPECT_EQ(grid1->cell(0, 1), expected[0][1]);
    // The first title cell names the current row, which is row 2 from the fixture.
    EXPECT_TRUE(grid1->cell(0, 1).startsWith(row(2).name));
    EXPECT_EQ(grid1->cell(1, 3), expected[1][3]);
    test::screenshot(figures, "Formsiffror");

    QWidget* perKg = openFromButton("ButtonNvPerKg", "FormNvPerKg");
    ASSERT_NE(perKg, nullptr);
    auto* kgGrid = test::in<StringGrid>(perKg, "StringGrid1");
    // At 20 kg the window must show what perKgGrid computes for 20.0f.
    test::typeIntoEdit(perKg, "Editkg", "20");
    QApplication::processEvents();
    const auto byWeight =
        perKgGrid(mSession.calculation(), mSession.totals(), 20.0f, mSession.nutrientColumns());
    // perKgGrid gives no value for some weights, so the expected grid is checked before it is
    // indexed.
    ASSERT_TRUE(byWeight);
    EXPECT_EQ(kgGrid->cell(1, 4), (*byWeight)[1][4]);
    // A weight of 0.1 kg or less leaves the figures as they were.
    test::typeIntoEdit(perKg, "Editkg", "0");
    EXPECT_EQ(kgGrid->cell(1, 4), (*byWeight)[1][4]);
    // The screenshot is taken at 70 kg.
    test::typeIntoEdit(perKg, "Editkg", "70");
    test::screenshot(perKg, "FormNvPerKg");

    QWidget* per100g = openFromButton("ButtonNv100g", "FormNvPer100g");
    ASSERT_NE(per100g, nullptr);
    // The weight field starts at the meal's total, 150 + 40 = 190 g.
    EXPECT_EQ(test::in<QLineEdit>(per100g, "EditGram")->text(), "190");
    // A corrected weight of 95 g is half of 190 g, so the expected grid is the "halved" one
    // computed from the same string.
    test::typeIntoEdit(per100g, "EditKorrigeradVikt", "95");
    QApplication::processEvents();
    const Per100gGrid halved =
        per100gGrid(mSession.calculation(), mSession.totals(), "95", mSession.nutrientColumns());
    auto* valueGrid = test::in<StringGrid>(per100g, "StringGrid1");
    EXPECT_EQ(valueGrid->cell(0, 0), halved.rows[0][0]);
    EXPECT_EQ(valueGrid->cell(0, 1), halved.rows[0][1]);
    test::screenshot(per100g, "FormNvPer100g");

    // "Utskrift" writes per100gram.txt on the desktop.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    DesktopFolder desktop(home.path());
    // The answer given to the prompter becomes the first line of the file, as lines[0] shows
    // below.
    mPrompter.answerText(QStringLiteral("Lunch"));
    test::in<QPushButton>(per100g, "ButtonUtskrift")->click();
    // The last message shown after printing is the text that reports the file was written.
    EXPECT_EQ(mPrompter.texts().last(), per100gWrittenText());
    const QStringList lines =
        readTextLines(QDir(desktopFolder()).filePath("per100gram.txt")).value_or(QStringList());
    // At least six lines are needed before the heading and the corrected-weight line are looked
    // for.
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], "Lunch");
    EXPECT_TRUE(lines.contains("Korrigerad vikt: 95g"));
}

TEST_F(AnalysisWindowTest, ChartsOfFatSaltSourcesGroupsAndTheEnergyCircle)
{
    QWidget* fat = openFromButton("ButtonFett", "FormFettStapel");
    ASSERT_NE(fat, nullptr);
    // The expected bars use the scope set in the chart view, the same one the window reads.
    const FatComposition f =
        fatComposition(mSession.chartView().scope(), mSession.calculation(), mSession.totals());
    AnalysisBarChart* fatBars = nullptr;
    // The window holds more than one AnalysisBarChart, so the bar chart is picked by the object
    // name of its view.
    for (AnalysisBarChart* chart : fat->findChildren<AnalysisBarChart*>())
        if (chart->view()->objectName() == "ChartStapel")
            fatBars = chart;
    ASSERT_NE(fatBars, nullptr);
    EXPECT_EQ(fatBars->shownLabels(), labels(f.groupBars));
    test::screenshot(fat, "FormFettStapel");
    // Buttons 2 and 1 of the radio group switch the window to other views; only their screenshots
    // are taken.
    auto* views = test::in<RadioGroup>(fat, "RadioGroup1");
    views->button(2)->click();
    QApplication::processEvents();
    test::screenshot(fat, "FormFettStapel-omega");
    views->button(1)->click();
    QApplication::processEvents();
    test::screenshot(fat, "FormFettStapel-cirkel");

    QWidget* salt = openFromButton("ButtonSalt", "FormSalt");
    ASSERT_NE(salt, nullptr);
    const SaltView s =
        saltView(mSession.chartView().scope(), mSession.calculation(), mSession.totals());
    // The salt bar's value and the memo text, whose note lines are joined with newlines, come
    // straight from saltView.
    EXPECT_EQ(test::in<QProgressBar>(salt, "ProgressBar1")->value(), s.barValue);
    EXPECT_EQ(test::in<QPlainTextEdit>(salt, "Memo1")->toPlainText(), s.noteLines.join('\n'));
    test::screenshot(salt, "FormSalt");

    QWidget* circle = openFromButton("ButtonEnergiCirkel", "FormEnergiCirkel");
    ASSERT_NE(circle, nullptr);
    auto* pie = test::in<EnergyPieView>(circle, "Chart1");
    // The circle is built for the current row and uses the session's alcohol factor and shared
    // texts.
    const PieData expected = currentRowEnergyPie(mSession.calculation(), mSession.alcoholFactor(),
                                                 mSession.sharedTexts());
    EXPECT_EQ(pie->chart()->title(), row(2).name);
    EXPECT_EQ(pieMarks(pie), marks(expected));
    // The circle follows the row clicked in the meal grid.
    grid()->setCurrentCell(1, kGramsColumn);
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                      grid()->visualRect(grid()->model()->index(0, kGramsColumn)).center());
    QApplication::processEvents();
    ASSERT_EQ(mSession.calculation().currentRow(), 1);
    EXPECT_EQ(pie->chart()->title(), row(1).name);
    test::screenshot(circle, "FormEnergiCirkel");

    QWidget* sources = openFromButton("ButtonGram", "FormGramTotal");
    ASSERT_NE(sources, nullptr);
    auto* nutrients = test::in<QListWidget>(sources, "ListBox1");
    nutrients->setCurrentRow(3); // protein: Vikt, kJ, kcal, protein
    // The expected chart covers only the current day, which is what the window shows at first.
    const SourcesChart protein = nutrientSources(mSession.calculation(), mSession.totals(), 19,
                                                 SourcesScope::CurrentDay, mSession.catalogue());
    EXPECT_EQ(sources->windowTitle(), protein.caption);
    auto* chart = sources->findChild<AnalysisBarChart*>();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->shownLabels(), labels(protein.bars));
    test::screenshot(sources, "FormGramTotal");

    // The food group button is hidden in the full view; the window opens from it all the same.
    child<QPushButton>("ButtonLivsGrupper")->click();
    QApplication::processEvents();
    QWidget* groups = form().registeredWindow("FormLivsmedelsgrupper");
    ASSERT_TRUE(groups && groups->isVisible());
    auto* groupChart = groups->findChild<AnalysisBarChart*>();
    ASSERT_NE(groupChart, nullptr);
    const std::vector<AnalysisBar> today = foodGroupBars(
        mSession.calculation(), mSession.totals(), FoodGroupScope::CurrentDay, foodGroupNames(1));
    EXPECT_EQ(groupChart->shownLabels(), labels(today));
    // The last bar holds foods of unknown group.
    EXPECT_TRUE(groupChart->shownLabels().last().startsWith("okänt "));
    // Ticking the check box is expected to add " *" to the main window's button caption.
    clickButton(test::in<QCheckBox>(groups, "CheckBox1"));
    EXPECT_EQ(child<QPushButton>("ButtonLivsGrupper")->text(), "Livsmedelsgrupper *");
    test::screenshot(groups, "FormLivsmedelsgrupper");
}

TEST_F(AnalysisWindowTest, TopListFromTheMenuAndItsPrint)
{
    // Opens the window through the named menu action, then looks it up by its registered name.
    QWidget* top = test::showFromMenu(form(), "Nringstoppen1", "FormToppen");
    ASSERT_NE(top, nullptr);
    auto* nutrients = test::in<QListWidget>(top, "ListBox1");
    nutrients->setCurrentRow(2); // protein
    // The expected lines are read from the national register per 100 g for the same nutrient and
    // formatted with the food search options, as the window does.
    const QStringList expected =
        topListLines(readTopListFoods(mSession.registers(), TopListSource::NationalPer100g, 19),
                     TopListSource::NationalPer100g, "g", mSession.foodSearch().options());
    auto* list = test::in<QListWidget>(top, "ListBox2");
    // More than ten lines guards against an empty or cut-short list matching an empty expectation.
    ASSERT_GT(list->count(), 10);
    EXPECT_EQ(listLines(list), expected);
    EXPECT_EQ(top->windowTitle(), "Livsmedelsverket per 100 gram");
    test::screenshot(top, "FormToppen");

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    DesktopFolder desktop(home.path());
    // Answering "3" asks for three foods, so the file holds a blank line, the nutrient heading and
    // another blank line, then the first 3 list lines.
    mPrompter.answerText(QStringLiteral("3"));
    test::in<QPushButton>(top, "ButtonUtskrift")->click();
    EXPECT_EQ(mPrompter.texts().last(), topListWrittenText());
    const QString path = QDir(desktopFolder()).filePath(topListFileName());
    EXPECT_EQ(readTextLines(path).value_or(QStringList()),
              QStringList({"", "Näringsämne Protein", ""}) + expected.mid(0, 3));
    // A count that is not a whole number writes nothing.
    QFile::remove(path);
    // "alla" is not a whole number.
    mPrompter.answerText(QStringLiteral("alla"));
    test::in<QPushButton>(top, "ButtonUtskrift")->click();
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(AnalysisWindowTest, FoodValuesFromTheFoodListMenu)
{
    const QPoint at = foodList()->visualItemRect(foodList()->item(0)).center();
    // Emitting the signal directly opens the food list's popup menu without a real right-click;
    // the menu is then hidden and its action triggered in code.
    Q_EMIT foodList()->customContextMenuRequested(at);
    form().findChild<QMenu*>("PopupMenu1")->hide();
    form().menuAction("Visanringenper100g1")->trigger();
    QApplication::processEvents();
    QWidget* values = form().registeredWindow("FormVisaNv");
    ASSERT_TRUE(values && values->isVisible());
    auto* left = test::in<QListWidget>(values, "ListBoxVisaNv");
    const QString first = foodList()->item(0)->text();
    ASSERT_GT(left->count(), 2);
    // Only the first 20 characters of the window's first line are compared, as a prefix of the
    // food list line.
    EXPECT_TRUE(first.startsWith(left->item(0)->text().left(20))) << first.toStdString();

    // The next food goes left and the first moves right.
    const QPoint second = foodList()->visualItemRect(foodList()->item(2)).center();
    Q_EMIT foodList()->customContextMenuRequested(second);
    form().findChild<QMenu*>("PopupMenu1")->hide();
    form().menuAction("Visanringenper100g1")->trigger();
    // The right list now starts with the name of the first food, found through its code at index
    // 0.
    EXPECT_EQ(test::in<QListWidget>(values, "ListBoxVisaNv1")->item(0)->text(),
              mSession.registers().findFood(mSession.foodSearch().list().codeAt(0))->name);
    test::screenshot(values, "FormVisaNv");

    // Labels and values stay apart ("Energi kca253" ran together).
    const QStringList lines = listLines(left);
    // value(0) yields an empty string when no line starts with "Energi", so the match below fails
    // and prints it.
    const QString energy = lines.filter(QRegularExpression("^Energi")).value(0);
    // Label, at least one blank, a whole number and the unit kJ or kcal.
    EXPECT_TRUE(QRegularExpression("^Energi\\s+\\d+ k(J|cal)$").match(energy).hasMatch())
        << energy.toStdString();

    // With "Stäng detta fönster automatiskt" a click on the food list hides the window.
    clickButton(test::in<QCheckBox>(values, "CheckBoxStang"));
    // Clicks at the first food's position, which with the box ticked must hide the window.
    QTest::mouseClick(foodList()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(values->isVisible());

    // From the keyboard, the menu key opens the same menu on the chosen line.
    foodList()->setCurrentRow(3);
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
    QApplication::sendEvent(foodList(), &key);
    auto* menu = form().findChild<QMenu*>("PopupMenu1");
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
    form().menuAction("Visanringenper100g1")->trigger();
    EXPECT_TRUE(values->isVisible());
    EXPECT_EQ(left->item(0)->text(),
              mSession.registers().findFood(mSession.foodSearch().list().codeAt(3))->name);
}

TEST_F(AnalysisWindowTest, FigureTitlesAndTheTopListSourceFollowTheLanguage)
{
    QWidget* figures = openFromButton("ButtonVisaSiffror", "Formsiffror");
    ASSERT_NE(figures, nullptr);
    QWidget* top = test::showFromMenu(form(), "Nringstoppen1", "FormToppen");
    ASSERT_NE(top, nullptr);
    auto* grid1 = test::in<StringGrid>(figures, "StringGrid1");
    auto* source = test::in<QLabel>(top, "Label2");
    // Each case names a language menu item, the title expected for the percent column and whether
    // the top list's source label is visible.
    struct Case
    {
        const char* item;
        const char* percentTitle;
        bool sourceShown;
    };
    for (const Case& c : {Case{"Danska1", "% af RDI", false}, Case{"Svenska1", "% av RDI", true},
                          Case{"Norska1", "% av RDI", true}}) {
        form().menuAction(c.item)->trigger();
        // The next recalculation keeps the titles of the language in force.
        typeInCell(1, kGramsColumn, "160");
        QApplication::processEvents();
        EXPECT_EQ(grid1->cell(0, 4), "RDI") << c.item;
        EXPECT_EQ(grid1->cell(0, 5), c.percentTitle) << c.item;
        EXPECT_EQ(source->isVisibleTo(top), c.sourceShown) << c.item;
    }
    // The source label keeps a text even after the languages have been switched.
    EXPECT_FALSE(source->text().isEmpty());
}

TEST_F(AnalysisWindowTest, StatisticsWindowWritesWhatTheStatisticsCoreWrites)
{
    const QString folder = mDir.filePath("stat");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Two identical files written from the current calculation give the statistics run something
    // to read.
    for (const char* name : {"a.velm", "b.velm"})
        ASSERT_TRUE(writeBytes(folder + "/" + name,
                               calculationFileBytes(mSession.calculation(), DiabetesLogs(), "d")));

    QWidget* w = test::showFromMenu(form(), "Utskrifttillstatistikfil1", "FormStatistik");
    ASSERT_NE(w, nullptr);
    // Opening the statistics window also shows the window registered as "formnvval".
    EXPECT_TRUE(form().registeredWindow("formnvval")->isVisible());
    auto* window = qobject_cast<TFormStatistik*>(w);
    ASSERT_NE(window, nullptr);
    // Pointing the window at the folder lists the two files in name order.
    window->setCurrentFolder(folder);
    EXPECT_EQ(listLines(test::in<QListWidget>(w, "ListBox1")), QStringList({"a.velm", "b.velm"}));
    // The typed calculation is not saved: New asks first, and No lets the files take its place.
    mPrompter.answerYesNoCancel(Prompter::Answer::No);
    test::in<QPushButton>(w, "Button2")->click();
    // The files are loaded into the main window one after the other, so its title ends on the last
    // one, b.velm.
    EXPECT_TRUE(form().windowTitle().startsWith(folder + "/b.velm"))
        << form().windowTitle().toStdString();
    auto* done = test::in<QLineEdit>(w, "EditKlart");
    EXPECT_TRUE(done->isVisible());
    EXPECT_EQ(done->text(), "Statistics for 2 files are stored in the file STATISTIK.SKV");
    const QByteArray fromWindow = readBytes(folder + "/statistik.skv").value_or("");
    ASSERT_FALSE(fromWindow.isEmpty());

    StatisticsRequest request;
    request.folder = folder;
    // The core writes the file again to the same path; identical bytes show the window wrote what
    // the core writes.
    ASSERT_TRUE(createStatisticsFile(mSession, request, mPrompter).written);
    EXPECT_EQ(readBytes(folder + "/statistik.skv").value_or(""), fromWindow);

    // Choosing the sources shows the nutrient list and says what to do.
    clickButton(test::in<RadioGroup>(w, "rgrupp2")->button(3));
    EXPECT_TRUE(test::in<QListWidget>(w, "ListBoxNv")->isVisible());
    EXPECT_EQ(mPrompter.texts().last(), stattext::sourcesChosenNote());
    test::screenshot(w, "FormStatistik");
    // Hiding the window must also hide the completion text and the "formnvval" window.
    w->hide();
    EXPECT_TRUE(done->isHidden());
    EXPECT_FALSE(form().registeredWindow("formnvval")->isVisible());
}

TEST_F(AnalysisWindowTest, StatisticsOverAThousandFilesShowEachFileAndCancelKeepsTheEarlierFile)
{
    const QString folder = mDir.filePath("tusen");
    ASSERT_TRUE(QDir().mkpath(folder));
    auto calc = std::make_unique<Calculation>();
    // One row of the fixture's food is reused; only its grams change from file to file.
    calc->setRow(0, 0, 1, row(1));
    for (int i = 0; i < 1000; ++i) {
        calc->editRow(0, 0, 1).grams = float(10 + i);
        // Names are zero-padded to four digits, so for i = 7 the file is p0007.velm with 17 g.
        ASSERT_TRUE(writeBytes(folder + QStringLiteral("/p%1.velm").arg(i, 4, 10, QChar('0')),
                               calculationFileBytes(*calc, DiabetesLogs(), "d")));
    }
    // An earlier statistics file whose content must survive a cancelled run.
    ASSERT_TRUE(writeBytes(folder + "/statistik.skv", "gammal\r\n"));

    QWidget* w = test::showFromMenu(form(), "Utskrifttillstatistikfil1", "FormStatistik");
    auto* window = qobject_cast<TFormStatistik*>(w);
    ASSERT_NE(window, nullptr);
    window->setCurrentFolder(folder);
    // The calculation typed in the fixture is not saved: New's question comes first.
    mPrompter.answerYesNoCancel(Prompter::Answer::No);

    // A timer of the event loop watches the run: it fires only while the window stays
    // responsive, reads the progress and the main window, and cancels at the 50th file.
    QStringList labels;
    QString captionAtCancel;
    int maximum = 0;
    QTimer watch;
    // An interval of 0 fires whenever the event loop is idle, so the lambda runs only while the
    // run lets events through.
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* progress = w->findChild<QProgressDialog*>("ProgressStatistik");
        // Does nothing until the progress dialog exists and is visible.
        if (!progress || !progress->isVisible())
            return;
        maximum = progress->maximum();
        // Records each label once, skipping repeats of the previous one.
        if (labels.isEmpty() || labels.last() != progress->labelText())
            labels << progress->labelText();
        // Cancels once, at a value of 50 or more; the caption being set keeps later ticks from
        // cancelling again.
        if (progress->value() >= 50 && captionAtCancel.isEmpty()) {
            captionAtCancel = form().windowTitle();
            progress->cancel();
        }
    });
    watch.start();
    // The click returns only after the run has finished or been cancelled, which is why the timer
    // is stopped right after it.
    test::in<QPushButton>(w, "Button2")->click();
    watch.stop();

    EXPECT_EQ(maximum, 1000);
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_TRUE(labels.first().startsWith("Läser fil ")) << labels.first().toStdString();
    // The count went on while the timer watched, up to the file where Cancel came.
    EXPECT_GE(labels.size(), 3);
    const int lastShown =
        QRegularExpression("^Läser fil (\\d+) av 1000$").match(labels.last()).captured(1).toInt();
    EXPECT_GE(lastShown, 51);
    EXPECT_LT(lastShown, 60);
    // The main window showed each file as it was read; Cancel stopped the reading at once.
    const QRegularExpressionMatch shown =
        QRegularExpression("p(\\d{4})\\.velm").match(captionAtCancel);
    ASSERT_TRUE(shown.hasMatch()) << captionAtCancel.toStdString();
    // A value of 50 means the 50th file, p0049, so the title must name file 49 or later.
    EXPECT_GE(shown.captured(1).toInt(), 49);
    EXPECT_EQ(form().windowTitle(), captionAtCancel);
    // The loaded calculation is the file named in the title, so for p0049 its grams are 10 + 49 =
    // 59.
    EXPECT_EQ(mSession.calculation().row(0, 0, 1).grams, float(10 + shown.captured(1).toInt()));
    // Cancelled: nothing written, no completion text.
    EXPECT_EQ(readBytes(folder + "/statistik.skv").value_or(""), "gammal\r\n");
    EXPECT_TRUE(test::in<QLineEdit>(w, "EditKlart")->isHidden());
}
