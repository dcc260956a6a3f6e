/*
 * GoogleTest cases that drive the main window's register grids, the food list's menu, the notes
 * and advice-text windows, the help and source pages, and the start-up set of windows. Each test
 * acts the way a user would, by clicking buttons, pressing keys and triggering menu actions, and
 * then checks the session's registers, the prompter's records and the widgets' state. mPrompter
 * must be given its answer (yes/no, text or file) before the click that asks the question, and
 * messages().last() and texts().last() hold what was shown most recently. PageCatcher takes the
 * URLs the program opens for as long as it exists, so no browser is started.
 */
#include "app/radiogroup.h"
#include "app/stringgrid.h"
#include "app/tablegrid.h"
#include "app/tformcopyright.h"
#include "app/tformhelp.h"
#include "app/tforminfotext.h"
#include "app/tformsprak.h"
#include "base/sortedlist.h"
#include "base/textfile.h"
#include "mainwindowfixture.h"
#include "nutrients/registermaintenance.h"
#include "nutrients/registerwindow.h"
#include "nutrients/table.h"
#include "nutrients/tform2.h"
#include "nutrients/tformandranv.h"
#include "windowhelpers.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>

using namespace velmora;
using test::in;
using test::screenshot;

namespace {

// Receives the pages the program hands to the browser.
class PageCatcher : public QObject
{
    Q_OBJECT
public:
    // Registers this object as the handler for file, http and https, so that
    // QDesktopServices::openUrl hands those URLs to the open slot instead of a browser.
    PageCatcher()
    {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // Removes the handlers again, so that a later openUrl is not sent to an object that has been
    // destroyed.
    ~PageCatcher() override
    {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // The URLs in the order they were received, one entry per openUrl call.
    QList<QUrl> pages;

public Q_SLOTS:
    // Must remain a slot called "open", because setUrlHandler looks the method up by that name
    // string at run time.
    void open(const QUrl& url) { pages << url; }
};

class RegisterWindowsTest : public test::MainWindowTest
{
protected:
    // The base fixture is set up first and only then is start() called, so every test in this file
    // begins with a started program.
    void SetUp() override
    {
        test::MainWindowTest::SetUp();
        start();
    }

    // showFromMenu returns a plain widget, and qobject_cast gives null when that window is not a
    // RegisterGridWindow, which is why every caller asserts the result is non-null.
    RegisterGridWindow* openRegister(const char* item, const char* window)
    {
        return qobject_cast<RegisterGridWindow*>(test::showFromMenu(form(), item, window));
    }

    // The text of a field in grid row `row` (in the grid's order).
    static QString field(RegisterGridWindow* w, int row, const char* name)
    {
        // The column is looked up by field name in the model's record, while the row is read
        // through the grid's own model so that it follows the grid's current order. An unknown
        // name gives -1, an invalid index and an empty string.
        const int column = w->model()->record().indexOf(QString::fromLatin1(name));
        return w->grid()->model()->index(row, column).data(Qt::EditRole).toString();
    }

    // Opens the food list's menu on line `line` and chooses an item.
    void foodMenu(int line, const char* item)
    {
        // The context-menu request is emitted at the centre of the line's rectangle, so the
        // handler sees a position that lies on that line.
        const QPoint at = foodList()->visualItemRect(foodList()->item(line)).center();
        Q_EMIT foodList()->customContextMenuRequested(at);
        // The popup opened by the handler is hidden and the action is triggered directly, so the
        // test never has to click inside a real menu.
        form().findChild<QMenu*>("PopupMenu1")->hide();
        form().menuAction(item)->trigger();
        // Lets the work queued by the action run before the caller checks its results.
        QApplication::processEvents();
    }

    // Types into the current cell of a register grid and ends the edit with Enter.
    static void typeIntoCell(TableGrid* grid, const QString& text)
    {
        // Closed editors linger until the event loop deletes them.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The first character only opens the cell editor. The text is then replaced as a whole, so
        // the result does not depend on how that first key was inserted.
        QTest::keyClick(grid, text.at(0).toLatin1());
        QLineEdit* editor = nullptr;
        // Only visible editors count, and the last visible one found is used, because editors from
        // earlier edits may still be present as hidden children.
        for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        // An ASSERT inside a void helper only returns from the helper, and the test then goes on
        // and fails on its later checks.
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
};

} // namespace

TEST_F(RegisterWindowsTest, ANationalFoodCopiedIntoTheOwnRegisterIsFoundAfterKlar)
{
    RegisterGridWindow* national = openRegister("Livsmedelsverket1", "FormTab");
    ASSERT_NE(national, nullptr);
    EXPECT_EQ(national->windowTitle(), "Näring per 100 gram");
    // Alphabetic search: the first food not before the word.
    mPrompter.answerText(QStringLiteral("banan"));
    // Button3 runs the alphabetical search with the text answered just above and moves the grid's
    // cursor to the result.
    in<QPushButton>(national, "Button3")->click();
    EXPECT_TRUE(national->isAlphabetical());
    const int row = national->grid()->currentIndex().row();
    const QString name = field(national, row, "Livsmedel");
    const QString code = national->currentCode();
    EXPECT_TRUE(name.startsWith("Banan", Qt::CaseInsensitive)) << name.toStdString();
    // The row above the result must sort before the searched word, which shows the search stopped
    // at the first food that is not before it.
    EXPECT_LT(compareListItems(field(national, row - 1, "Livsmedel"), "banan"), 0);

    // The count is taken before the copy, so the own window can be expected to show exactly one
    // more row afterwards.
    const int ownFoods = mSession.registers().table(kOwnRegister)->recordCount();
    // Answers yes to the copy question that Button2 asks.
    mPrompter.answerYesNo(true);
    in<QPushButton>(national, "Button2")->click();
    EXPECT_EQ(mPrompter.messages().last(), name + "  kopierat till slutet av egnatabellen");
    screenshot(national, "FormTab");

    // The own window lists the copy at once; the search finds it only after "Klar".
    RegisterGridWindow* own = openRegister("Egna1", "FormEgna");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->grid()->model()->rowCount(), ownFoods + 1);
    in<QPushButton>(own, "ButtonSlutet")->click();
    // The copy's name is the national name followed by " (slv", the code and ")". For example, a
    // name "Banan" with code "500" becomes "Banan (slv500)".
    const QString copy = name + " (slv" + code + ")";
    EXPECT_EQ(field(own, own->grid()->currentIndex().row(), "Livsmedel"), copy);
    // Searched before unlocking: the copy already shows in the own grid, but the food search does
    // not find it yet.
    search("slv" + code);
    EXPECT_FALSE(mSession.foodSearch().list().names.contains(copy));

    // ButtonKlar stays hidden until Button1 has unlocked the grid with the editing password.
    auto* klar = in<QPushButton>(own, "ButtonKlar");
    EXPECT_TRUE(klar->isHidden());
    mPrompter.answerText(mSession.editingPassword());
    in<QPushButton>(own, "Button1")->click();
    ASSERT_TRUE(own->isUnlocked());
    EXPECT_FALSE(klar->isHidden());
    EXPECT_TRUE(in<QPlainTextEdit>(own, "Memo1")->isVisible());
    klar->click();
    EXPECT_EQ(mPrompter.messages().last(), "Egna livsmedel sorterade och klara för användning");
    screenshot(own, "FormEgna");
    search("slv" + code);
    EXPECT_TRUE(mSession.foodSearch().list().names.contains(copy));
}

TEST_F(RegisterWindowsTest, LockedGridsSayHowToOpenThemAndEditsAreStoredOnLeavingTheRow)
{
    // The bundled manufacturer register is empty; a key still gets the message.
    RegisterGridWindow* makers = openRegister("Fabrikanter1", "FormFabrikant");
    ASSERT_NE(makers, nullptr);
    // Any key in a locked grid shows the message explaining how to unlock it, even when the grid
    // has no rows.
    QTest::keyClick(makers->grid(), 'x');
    EXPECT_EQ(mPrompter.messages().last(), lockedGridMessage(RegisterWindow::Manufacturer));
    // Answering No to the unlock question leaves the grid locked.
    mPrompter.answerYesNoCancel(Prompter::Answer::No);
    in<QPushButton>(makers, "Button1")->click();
    EXPECT_FALSE(makers->isUnlocked());

    // The national table needs a confirmation only.
    RegisterGridWindow* national = openRegister("Livsmedelsverket1", "FormTab");
    ASSERT_NE(national, nullptr);
    ASSERT_GT(national->grid()->model()->rowCount(), 2);
    QTest::keyClick(national->grid(), 'x');
    EXPECT_EQ(mPrompter.messages().last(), lockedGridMessage(RegisterWindow::National));
    // For the national table a Yes to the question is enough, with no password. The check below
    // confirms which question was asked.
    mPrompter.answerYesNoCancel(Prompter::Answer::Yes);
    in<QPushButton>(national, "Button1")->click();
    ASSERT_TRUE(national->isUnlocked());
    EXPECT_EQ(mPrompter.texts().last(), registerUnlockQuestion());
    EXPECT_TRUE(in<QPlainTextEdit>(national, "Memo1")->isVisible());

    // Edit the name of the first food, then move down: stored.
    const QString code = field(national, 0, "Kod");
    const int nameColumn = national->model()->record().indexOf("Livsmedel");
    national->grid()->setCurrentIndex(national->grid()->model()->index(0, nameColumn));
    typeIntoCell(national->grid(), "Nytt namn");
    // Moving down to another row is what stores the edit, so the model must no longer be dirty.
    QTest::keyClick(national->grid(), Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_FALSE(national->model()->isDirty());
    const std::optional<FoodRecord> stored =
        mSession.registers().findFoodIn(code, {kNationalRegister});
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->name, "Nytt namn");

    // A code that is already in use is refused with the reason; the edit and the cursor stay.
    const QString taken = field(national, 1, "Kod");
    const int codeColumn = national->model()->record().indexOf("Kod");
    national->grid()->setCurrentIndex(national->grid()->model()->index(0, codeColumn));
    typeIntoCell(national->grid(), taken);
    QTest::keyClick(national->grid(), Qt::Key_Down);
    // Events are processed twice after leaving the row before the refusal message is checked.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(mPrompter.messages().last().startsWith("Raden kan inte sparas: "));
    EXPECT_TRUE(national->model()->isDirty());
    EXPECT_EQ(national->grid()->currentIndex().row(), 0);
    EXPECT_EQ(field(national, 0, "Kod"), taken);
    // Drops the refused edit so the stored row keeps its original code, which the next line
    // confirms.
    national->model()->revertAll();
    EXPECT_TRUE(mSession.registers().findFoodIn(code, {kNationalRegister}).has_value());

    // The commercial register needs the fixed password.
    RegisterGridWindow* dabas = openRegister("Dabas1", "FormDabas");
    ASSERT_NE(dabas, nullptr);
    EXPECT_TRUE(in<QPlainTextEdit>(dabas, "Memo2")->isVisible());
    // A wrong password gives the error message and leaves the grid locked.
    mPrompter.answerText(QStringLiteral("fel"));
    in<QPushButton>(dabas, "Button1")->click();
    EXPECT_EQ(mPrompter.messages().last(), "Fel lösenord!");
    EXPECT_FALSE(dabas->isUnlocked());
    screenshot(dabas, "FormDabas");
    screenshot(makers, "FormFabrikant");
}

TEST_F(RegisterWindowsTest, GridsShowTheAminoAcidLabelsAndDeleteWithCtrlDelete)
{
    RegisterGridWindow* own = openRegister("Egna1", "FormEgna");
    ASSERT_NE(own, nullptr);
    // f is the one-based field number, and header section f - 1 is its zero-based column. The
    // label is trimmed before comparing.
    for (int f = 66; f <= 83; ++f)
        EXPECT_EQ(own->model()->headerData(f - 1, Qt::Horizontal).toString(),
                  mSession.catalogue().label(f).trimmed());
    EXPECT_EQ(own->model()->headerData(4 - 1, Qt::Horizontal).toString(), "Enhet");
    // Column 17 is field 18, which the grid keeps hidden.
    EXPECT_TRUE(own->grid()->isColumnHidden(18 - 1)); // ash

    // Code order and alphabetical order.
    in<QToolButton>(own, "SpeedButton2")->click();
    const int rows = own->grid()->model()->rowCount();
    ASSERT_GT(rows, 1);
    for (int r = 1; r < rows; ++r)
        EXPECT_LE(compareListItems(field(own, r - 1, "Livsmedel"), field(own, r, "Livsmedel")), 0);
    // SpeedButton1 returns to code order, checked here on the first two codes as strings.
    in<QToolButton>(own, "SpeedButton1")->click();
    EXPECT_LT(field(own, 0, "Kod"), field(own, 1, "Kod"));

    // Ctrl+Delete only in an unlocked grid, after the question.
    const QString first = field(own, 0, "Kod");
    own->selectCode(first);
    // While the grid is locked, Ctrl+Delete removes nothing.
    QTest::keyClick(own->grid(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(own->grid()->model()->rowCount(), rows);
    mPrompter.answerText(mSession.editingPassword());
    in<QPushButton>(own, "Button1")->click();
    own->selectCode(first);
    // The yes answer is queued before the key, because the delete asks first.
    mPrompter.answerYesNo(true);
    QTest::keyClick(own->grid(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(mPrompter.texts().last(), deleteRegisterRowQuestion());
    EXPECT_EQ(own->grid()->model()->rowCount(), rows - 1);
    EXPECT_FALSE(mSession.registers().findFoodIn(first, {kOwnRegister}).has_value());
}

TEST_F(RegisterWindowsTest, TheFoodMenuOpensTheEditorAndTheStandardWeights)
{
    search("banan");
    const QString code = mSession.foodSearch().list().codeAt(0);
    const QString name = mSession.registers().findFood(code)->name;
    foodMenu(0, "ndrailivsmedelstabellen1");
    auto* editor = qobject_cast<TFormAndraNv*>(form().registeredWindow("FormAndraNv"));
    ASSERT_TRUE(editor && editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), name);
    EXPECT_EQ(editor->grid()->cell(2, 0), "g / Enhet");
    EXPECT_EQ(editor->grid()->cell(0, 1), name);
    // The value is entered with a decimal comma and is stored as 123.5.
    editor->grid()->setCell(5, 1, "123,5");
    in<QPushButton>(editor, "ButtonVerstall")->click();
    EXPECT_EQ(mPrompter.messages().last(), "Klart");
    EXPECT_EQ(mSession.registers().findFood(code)->nutrient(15), 123.5);
    screenshot(editor, "FormAndraNv");
    in<QPushButton>(editor, "ButtonAvbryt")->click();
    EXPECT_FALSE(editor->isVisible());

    foodMenu(0, "Standardvikter1");
    auto* weights = qobject_cast<TForm2*>(form().registeredWindow("Form2"));
    ASSERT_TRUE(weights && weights->isVisible());
    EXPECT_EQ(weights->leftGrid()->item(0, 0)->text(), code);
    EXPECT_EQ(weights->leftGrid()->item(0, 1)->text(), name);
    // ButtonFlyttaHela copies the left row into the right grid, where the unit and its grams are
    // then typed.
    in<QPushButton>(weights, "ButtonFlyttaHela")->click();
    EXPECT_EQ(weights->rightGrid()->item(0, 0)->text(), code);
    weights->rightGrid()->item(1, 1)->setText("dl");
    weights->rightGrid()->item(2, 1)->setText("45");
    in<QPushButton>(weights, "ButtonSpara2")->click();
    EXPECT_EQ(mPrompter.messages().last(), code + "   " + name + "  sparad");
    const std::optional<FoodRecord> food = mSession.registers().findFood(code);
    // Saving sets the food's unit and also its first alternative unit with 45 grams.
    EXPECT_EQ(food->unit, "dl");
    EXPECT_EQ(food->alternativeUnits[0], "dl");
    EXPECT_EQ(food->alternativeUnitGrams[0], 45.0);
    screenshot(weights, "Form2");
}

TEST_F(RegisterWindowsTest, CalculationNotesMarkTheCalculationChanged)
{
    QWidget* info = test::showFromMenu(form(), "Extrainfo1", "FormInfo");
    ASSERT_NE(info, nullptr);
    auto* memo = in<QPlainTextEdit>(info, "MemoInfo");
    memo->setFocus();
    QTest::keyClicks(memo, "Patient 12");
    // Every change to the memo marks the calculation modified and is stored as the info text, one
    // entry per line.
    EXPECT_TRUE(mSession.calculation().isModified());
    EXPECT_EQ(mSession.files().infoText(), QStringList({"Patient 12"}));
    screenshot(info, "FormInfo");

    // No answers the save question, so the new calculation starts without saving and clears the
    // memo.
    mPrompter.answerYesNoCancel(Prompter::Answer::No);
    form().menuAction("Nyberkning1")->trigger();
    EXPECT_EQ(mPrompter.texts().last(), "Vill du spara denna beräkning innan en ny startas?");
    EXPECT_TRUE(memo->toPlainText().isEmpty());
}

TEST_F(RegisterWindowsTest, AdviceTextsOpenBehindThePasswordAndAreSaved)
{
    QWidget* settings = test::showFromMenu(form(), "Instllningar1", "FormInst");
    ASSERT_NE(settings, nullptr);
    auto* tips = in<QPushButton>(settings, "ButtonTips");
    // The editor already exists while hidden, so it can be checked both before and after the
    // password.
    auto* editor = qobject_cast<TFormInfotext*>(form().registeredWindow("FormInfotext"));
    ASSERT_NE(editor, nullptr);
    // The wrong password shows the error, and the editor stays hidden.
    mPrompter.answerText(QStringLiteral("fel"));
    tips->click();
    EXPECT_EQ(mPrompter.messages().last(), "Fel lösenord!");
    EXPECT_FALSE(editor->isVisible());
    mPrompter.answerText(mSession.defaultPassword());
    tips->click();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_FALSE(editor->memo(1)->toPlainText().isEmpty()); // the bundled texts

    // Choosing radio item 10 selects text 10: its memo is shown and memo 1 is hidden.
    in<QRadioButton>(editor, "RadioGroup1Item10")->click();
    EXPECT_EQ(editor->chosenText(), 10);
    EXPECT_TRUE(editor->memo(10)->isVisible());
    EXPECT_FALSE(editor->memo(1)->isVisible());
    // The text contains a blank line. Each non-blank line is expected in info.txt prefixed with
    // "M10 ".
    editor->memo(10)->setPlainText("Mer fett.\n\nEfter tomraden.");
    screenshot(editor, "FormInfotext");
    in<QPushButton>(editor, "Button1")->click();
    const std::optional<QStringList> lines = readTextLines(mDir.filePath("info.txt"));
    ASSERT_TRUE(lines.has_value());
    EXPECT_TRUE(lines->contains("M10 Mer fett."));
    EXPECT_TRUE(lines->contains("M10 Efter tomraden."));
}

TEST_F(RegisterWindowsTest, SourcesHelpAndInformationPages)
{
    QWidget* sources = test::showFromMenu(form(), "Copyright1", "FormCopyright");
    ASSERT_NE(sources, nullptr);
    const QString text = in<QPlainTextEdit>(sources, "MemoCopyright")->toPlainText();
    EXPECT_TRUE(text.contains("Livsmedelsverkets livsmedelsdatabas version 2022-05-24"));
    EXPECT_TRUE(text.contains("CC BY 4.0"));
    EXPECT_TRUE(text.contains(VELMORA_VERSION));
    screenshot(sources, "FormCopyright");

    // Without addresses in velmora.ini both items open the delivered manual.
    PageCatcher catcher;
    form().menuAction("Hjlp1")->trigger();
    form().menuAction("wwwInfo")->trigger();
    ASSERT_EQ(catcher.pages.size(), 2);
    EXPECT_EQ(catcher.pages[0], QUrl::fromLocalFile(mDir.filePath("hjalp.html")));
    // The second item opens the same manual at the fragment for the information section.
    EXPECT_EQ(catcher.pages[1].fragment(), "om-velmora");

    // The help window shows the same manual.
    auto* help = qobject_cast<TFormHelp*>(form().registeredWindow("FormHelp"));
    ASSERT_NE(help, nullptr);
    // showManual is called directly, because the menu actions above went to the catcher.
    help->showManual();
    EXPECT_TRUE(help->browser()->toPlainText().contains("Sök livsmedel"));
    screenshot(help, "FormHelp");
}

TEST_F(RegisterWindowsTest, EveryWindowOfTheStartupOrderExistsAndItsMenuItemsWork)
{
    for (const char* name :
         {"FormTips", "FormInfotext", "FormFabrikant", "FormEgna", "FormDabas", "FormInfo",
          "FormHelp", "FormMailAvancerat", "FormCopyright", "FormAndraNv", "FormSprak", "Form2",
          "FormTab", "formForluster", "FormSnabbSok"}) {
        // Every window in the start-up list must exist, registered under its object name, and
        // start hidden.
        QWidget* w = form().registeredWindow(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_FALSE(w->isVisible()) << name;
    }
    // The last two windows of the start-up order.
    const QList<QWidget*> others = mWindows->otherWindows();
    EXPECT_EQ(others.value(others.size() - 2)->objectName(), "FormTab");
    EXPECT_EQ(others.last()->objectName(), "formForluster");
    for (const char* item : {"Livsmedelsverket1", "Fabrikanter1", "Egna1", "Dabas1", "Extrainfo1",
                             "wwwInfo", "Hjlp1", "Copyright1"})
        EXPECT_TRUE(form().menuAction(item)->isEnabled()) << item;

    // The language chooser switches as the menu does.
    auto* language = qobject_cast<TFormSprak*>(form().registeredWindow("FormSprak"));
    language->show();
    // At start the chooser is on item 0. Clicking button 2, the third, makes languageNumber 3,
    // which shows the number is one-based.
    EXPECT_EQ(language->choice()->itemIndex(), 0);
    language->choice()->button(2)->click();
    in<QPushButton>(language, "ButtonOK")->click();
    EXPECT_EQ(mSession.languageNumber(), 3);
    EXPECT_FALSE(language->isVisible());
}

#include "test_registerwindows.moc"
