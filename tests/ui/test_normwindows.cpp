/*
 * Drives each norm window through the main menu on a started session, as a user would, and checks
 * what it shows and which norm it leaves in the session. The fixture's prompter takes the
 * questions and messages. An answer is queued with answerText before the click that asks for it,
 * and each message shown is collected in messages(). Typing goes through grid and line-edit
 * helpers. Some of them leave the cell editor open, so a preview can be checked before Enter.
 * Screenshots are taken at states the tests have set up.
 */
#include "app/radiogroup.h"
#include "app/screenshots.h"
#include "mainwindowfixture.h"
#include "norms/bodymassindex.h"
#include "norms/daynormgridview.h"
#include "norms/tformegennorm.h"
#include "norms/tformharris.h"
#include "norms/tformkgkroppsvikt.h"
#include "norms/tformnorm.h"
#include "norms/tformperson.h"
#include "qtprinters.h"
#include "windowhelpers.h"

#include "app/stringgrid.h"
#include "app/tablegrid.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlTableModel>

using namespace velmora;
using test::in;
using test::pressEnter;
using test::screenshot;
using test::typeInGrid;

namespace {

// The program on a copy of the bundled working directory; each norm window is reached through
// its menu item.
class NormWindowsTest : public test::MainWindowTest
{
protected:
    // start() runs after the base setup, so every test here begins with the main window up and
    // never calls it itself.
    void SetUp() override
    {
        test::MainWindowTest::SetUp();
        start();
    }

    // Shows a window through its menu item and returns it.
    template <typename T> T* openFromMenu(const char* menuItem, const char* objectName)
    {
        // qobject_cast gives null when the shown window is not a T, and each test's ASSERT_NE
        // catches that.
        return qobject_cast<T*>(test::showFromMenu(form(), menuItem, objectName));
    }

    void clickItem(QWidget* window, const char* group, int item)
    {
        auto* g = in<RadioGroup>(window, group);
        ASSERT_NE(g, nullptr);
        // A failing ASSERT_NE in this void helper returns only from the helper, not from the test
        // that called it.
        g->button(item)->click();
    }

    const ActiveNorm& norm() { return mSession.norm(); }
};

} // namespace

TEST_F(NormWindowsTest, PersonalNormShowsTheNeedAndBmiAndOkMakesTheNorm)
{
    TFormPerson* w = openFromMenu<TFormPerson>("Personlignorm1", "FormPerson");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Personlig norm");
    EXPECT_EQ(w->bmiScale()->button()->text(), "BMI - - -");

    test::typeIntoEdit(w, "editage", "40");
    test::typeIntoEdit(w, "Editkg", "60");
    test::typeIntoEdit(w, "EditLangd", "165");
    // 7145 kJ over 4.184 is about 1707.7, shown as 1708 kcal, while 1708 × 4.184 would be 7146. So
    // both figures come from an unrounded need, not from each other.
    EXPECT_EQ(w->needField()->text(), "1708 kcal / 7145 kJ");
    // 60 kg over 1.65 m squared (2.7225) is 22.04, shown as 22.0.
    EXPECT_EQ(w->bmiScale()->button()->text(), "BMI 22.0");
    EXPECT_EQ(w->bmiScale()->button()->x(), bmiDisplay(60, 165).left);
    EXPECT_TRUE(in<RadioGroup>(w, "RGArbete")->isEnabled());
    screenshot(w, "FormPerson");

    // A woman of 60 kg and 130 cm stops at the scale's far end.
    test::typeIntoEdit(w, "EditLangd", "130");
    // 60 over 1.3 squared (1.69) is 35.5, above 35, so the button is held at kLeftAt35.
    EXPECT_EQ(w->bmiScale()->button()->x(), bmiscale::kLeftAt35);
    test::typeIntoEdit(w, "EditLangd", "165");

    // Sick: the need comes from the sick level, and only the sick controls are offered.
    clickItem(w, "RadioGroupSjuk", 1);
    clickItem(w, "RGSjuk", 2);
    EXPECT_TRUE(in<RadioGroup>(w, "RGArbete")->isHidden());
    EXPECT_FALSE(in<RadioGroup>(w, "RGSjuk")->isHidden());
    // The sick level gives 170 per kg taken as kJ: 170 × 60 = 10200 kJ, which over 4.184 is
    // 2437.9, rounded to 2438 kcal.
    const long long sick = qRound64(170.0 * 60 / 4.184);
    EXPECT_TRUE(w->needField()->text().startsWith(QString::number(sick) + " kcal"))
        << w->needField()->text().toStdString();
    screenshot(w, "FormPerson-sick");
    // Back to not sick, so OK makes the norm from the 1708 kcal need checked above.
    clickItem(w, "RadioGroupSjuk", 0);

    QTest::mouseClick(in<QPushButton>(w, "ButtonOK"), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(norm().kind(), "personnorm");
    EXPECT_EQ(norm().title(), "Kvinna 40 år, 60 kg.  1708 kcal/dag");
    // values()[1] holds the need in kcal; the Harris test below pairs it with values()[0] in kJ.
    EXPECT_NEAR(norm().values()[1], 1708.0, 0.5);
    EXPECT_TRUE(mPrompter.messages().isEmpty());
}

TEST_F(NormWindowsTest, PersonalNormRefusesAChildAndKeepsTheNorm)
{
    TFormPerson* w = openFromMenu<TFormPerson>("Personlignorm1", "FormPerson");
    ASSERT_NE(w, nullptr);
    const QString before = norm().title();
    test::typeIntoEdit(w, "editage", "8");
    test::typeIntoEdit(w, "Editkg", "25");
    test::typeIntoEdit(w, "EditLangd", "125");
    // At age 8 the work choice is disabled and the need shows dashes instead of a figure.
    EXPECT_FALSE(in<RadioGroup>(w, "RGArbete")->isEnabled());
    EXPECT_TRUE(w->needField()->text().startsWith("- - - -"));
    QTest::mouseClick(in<QPushButton>(w, "ButtonOK"), Qt::LeftButton);
    EXPECT_EQ(mPrompter.messages(), QStringList{"Personuppgifter ej godkända."});
    // The window closes even when the data is refused, but the title check shows the norm is left
    // as it was.
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(norm().title(), before);
}

TEST_F(NormWindowsTest, ClosingThePersonalNormBringsTheMainWindowBackToNormal)
{
    TFormPerson* w = openFromMenu<TFormPerson>("Personlignorm1", "FormPerson");
    ASSERT_NE(w, nullptr);
    form().showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(form().windowState() & Qt::WindowMaximized);
    w->close();
    QApplication::processEvents();
    EXPECT_FALSE(form().windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(NormWindowsTest, HarrisBenedictShowsTheNeedInEitherUnitAndOkMakesTheNorm)
{
    TFormHarris* w = openFromMenu<TFormHarris>("HarrisBenedikt1", "FormHarris");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Harris Benedict Equation for estimating energy requirements");
    StringGrid* grid = w->inputGrid();
    EXPECT_EQ(grid->cell(0, 0), "Ålder");
    EXPECT_EQ(grid->cell(3, 0), "Aktivitetfaktor");
    EXPECT_EQ(w->energyField()->text(), "- - -");

    typeInGrid(grid, 0, 0, "40");
    typeInGrid(grid, 1, 0, "60");
    typeInGrid(grid, 2, 0, "165");
    typeInGrid(grid, 3, 0, "0.9");
    // With an activity factor of 0.9 no need is shown. Button1 then refuses with a message and the
    // window stays open.
    EXPECT_EQ(w->energyField()->text(), "- - -");
    QTest::mouseClick(in<QPushButton>(w, "Button1"), Qt::LeftButton);
    EXPECT_EQ(mPrompter.messages(), QStringList{"Uppgifterna ej korrekt ifyllda."});
    EXPECT_TRUE(w->isVisible());

    // The need follows the typing before the cell is left.
    QLineEdit* editor = typeInGrid(grid, 3, 0, "1.3", false);
    // The last argument false leaves the cell editor open, so this need is computed from the
    // editor's text before Enter.
    EXPECT_EQ(w->energyField()->text(), "1742");
    pressEnter(editor);
    EXPECT_EQ(w->bmiField()->text(), "BMI 22.0");
    clickItem(w, "RadioGroup2", 0);
    // Item 0 shows kJ: 1742 × 4.184 = 7288.5, shown as 7289.
    EXPECT_EQ(w->energyField()->text(), "7289");
    screenshot(w, "FormHarris");
    clickItem(w, "RadioGroup2", 1);
    EXPECT_EQ(w->energyField()->text(), "1742");

    QTest::mouseClick(in<QPushButton>(w, "Button1"), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(norm().kind(), "harrisnorm");
    EXPECT_EQ(norm().title(), "Norm: Harris Benedict, Kvinna  40 år 1742 kcal per dag");
    // Making the norm also sets the main window's title to the norm's title.
    EXPECT_EQ(form().windowTitle(), norm().title());
    EXPECT_NEAR(norm().values()[1], 1742.0, 0.01);
    EXPECT_NEAR(norm().values()[0], 1742.0 * 4.184, 0.1);
}

TEST_F(NormWindowsTest, OwnNormShowsTheDayNormTakesTypedValuesAndSavesAStandardNorm)
{
    TFormEgenNorm* w =
        openFromMenu<TFormEgenNorm>("Angesjlvnskadenergifrbrukning1", "FormEgenNorm");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Ange önskat energiintag per dag.");
    EXPECT_EQ(w->inputGrid()->cell(0, 1), "2180");
    EXPECT_EQ(w->inputGrid()->cell(5, 0), "Summa %");
    EXPECT_EQ(w->sumField()->text(), "100%");
    DayNormGridView* day = w->dayNormGrid();
    EXPECT_EQ(day->cell(0, 1), dayNormTitles(mSession.catalogue()).at(0));
    // The day norm starts from the 2180 kcal shown above: 2180 × 4.184 = 9121.1, shown as 9121.
    EXPECT_EQ(day->text(0), "9121");
    EXPECT_EQ(day->text(4), "80.5");
    EXPECT_EQ(day->text(5), "74.0");
    EXPECT_EQ(day->text(6), "295.1");
    EXPECT_EQ(day->columnWidth(2), 2);
    screenshot(w, "FormEgenNorm");

    // The preview follows every key; a wrong age is said once, when the cell is left.
    QLineEdit* editor = typeInGrid(w->inputGrid(), 4, 0, "50", false);
    // The sum drops from 100% to 95% when 50 is typed, so row 4 held 55, which is typed back after
    // Enter.
    EXPECT_EQ(w->sumField()->text(), "95%");
    pressEnter(editor);
    typeInGrid(w->inputGrid(), 4, 0, "55");
    editor = typeInGrid(w->inputGrid(), 1, 0, "4.5", false);
    // 4.5 as an age raises no message while typing; the message comes only when Enter leaves the
    // cell.
    EXPECT_TRUE(mPrompter.messages().isEmpty());
    pressEnter(editor);
    EXPECT_EQ(mPrompter.messages(), QStringList{"Skriv ålder som ett heltal."});
    typeInGrid(w->inputGrid(), 1, 0, "50");
    // The messages are cleared so that the size check after saving counts only the message from
    // saving.
    mPrompter.clearShown();

    // A value typed over the computed one counts at "OK" and is what "Spara denna norm" keeps.
    typeInGrid(day, 0, 4, "90");
    // The name is queued before ButtonSpara asks for it.
    mPrompter.answerText(QStringLiteral("Min norm"));
    QTest::mouseClick(in<QPushButton>(w, "ButtonSpara"), Qt::LeftButton);
    ASSERT_EQ(mPrompter.messages().size(), 1);
    EXPECT_TRUE(mPrompter.messages().at(0).startsWith("\"Min norm\"  är upplagd."));

    QTest::mouseClick(in<QPushButton>(w, "ButtonOK"), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(norm().kind(), "egennorm");
    EXPECT_NEAR(norm().values()[4], 90.0, 0.01);
    EXPECT_NEAR(norm().values()[1], 2180.0, 0.01);
}

TEST_F(NormWindowsTest, ANormSavedAsStandardIsListedAtTheEndOfTheStandardNormsAtOnce)
{
    TFormNorm* norms = openFromMenu<TFormNorm>("Standardnormer1", "FormNorm");
    ASSERT_NE(norms, nullptr);
    QSqlTableModel* model = norms->model();
    ASSERT_NE(model, nullptr);
    const int rows = model->rowCount();
    ASSERT_GT(rows, 3);
    // Row 2 is made current so the test can check that the same record, found by its column 0
    // value, stays current after the list grows.
    norms->grid()->setCurrentIndex(model->index(2, 1));
    const QVariant standingOn = model->data(model->index(2, 0));
    norms->hide();

    TFormEgenNorm* own =
        openFromMenu<TFormEgenNorm>("Angesjlvnskadenergifrbrukning1", "FormEgenNorm");
    ASSERT_NE(own, nullptr);
    mPrompter.answerText(QStringLiteral("Ny norm"));
    QTest::mouseClick(in<QPushButton>(own, "ButtonSpara"), Qt::LeftButton);
    ASSERT_EQ(mPrompter.messages().size(), 1);

    // Reopening the window shows the new norm without a restart: the same model object now has one
    // more row, at its end.
    openFromMenu<TFormNorm>("Standardnormer1", "FormNorm");
    ASSERT_EQ(model->rowCount(), rows + 1);
    EXPECT_EQ(model->data(model->index(rows, 1)).toString(), "Ny norm");
    EXPECT_EQ(model->data(model->index(norms->grid()->currentIndex().row(), 0)), standingOn);
    EXPECT_EQ(norms->grid()->currentIndex().column(), 1);
}

TEST_F(NormWindowsTest, PerKgNormPreviewsAChosenRowAtTheWeightAndActivatesIt)
{
    TFormKgKroppsvikt* w = openFromMenu<TFormKgKroppsvikt>("Perkgkroppsvikt1", "FormKgKroppsvikt");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Normer per kg kroppsvikt");
    QSqlTableModel* model = w->model();
    ASSERT_NE(model, nullptr);
    ASSERT_GT(model->rowCount(), 0);
    EXPECT_EQ(w->inputGrid()->cell(0, 1), "70");

    // Editing needs the fixed password, whatever losenord.txt says.
    mPrompter.answerText(QStringLiteral("kloster"));
    // Button1Click asks for the password through the prompter. "kloster" is the answer this window
    // accepts.
    w->Button1Click();
    ASSERT_TRUE(w->isUnlocked());
    EXPECT_FALSE(in<QPlainTextEdit>(w, "Memo1")->isHidden());
    EXPECT_TRUE(in<QPushButton>(w, "Button1")->isHidden());

    constexpr int kJ = 14, kcal = 15, protein = 18, fat = 19, carbohydrate = 20;
    ASSERT_TRUE(model->setData(model->index(0, protein), 1.0));
    ASSERT_TRUE(model->setData(model->index(0, fat), 1.0));
    ASSERT_TRUE(model->setData(model->index(0, carbohydrate), 4.0));
    // The row's grams per kg are written and submitted so the double-click below recomputes the
    // row's energy from them.
    ASSERT_TRUE(model->submitAll());
    const QString name = model->data(model->index(0, 1)).toString();

    w->grid()->setCurrentIndex(model->index(0, 1));
    w->DBISAMDBGridKgKroppsviktDblClick();
    // kJ is 1×17 + 1×37 + 4×17 = 122 and kcal is 1×4 + 1×9 + 4×4 = 29, per kg of body weight.
    EXPECT_EQ(model->data(model->index(0, kJ)).toInt(), 122);
    EXPECT_EQ(model->data(model->index(0, kcal)).toInt(), 29);
    // At the default 70 kg the day norm is 122 × 70 = 8540 kJ, and protein at 1 g per kg is 70.0.
    EXPECT_EQ(w->dayNormGrid()->text(0), "8540");
    EXPECT_EQ(w->dayNormGrid()->text(4), "70.0");
    QLineEdit* editor = typeInGrid(w->inputGrid(), 0, 0, "80", false);
    // With the editor still open, 80 kg already gives 80.0 g of protein.
    EXPECT_EQ(w->dayNormGrid()->text(4), "80.0");
    pressEnter(editor);
    typeInGrid(w->inputGrid(), 0, 0, "70");
    EXPECT_EQ(w->dayNormGrid()->text(4), "70.0");
    EXPECT_EQ(in<QPushButton>(w, "ButtonAktivera")->text(), "Aktivera norm: " + name);
    screenshot(w, "FormKgKroppsvikt");

    QTest::mouseClick(in<QPushButton>(w, "ButtonAktivera"), Qt::LeftButton);
    EXPECT_EQ(norm().kind(), "kgkroppsviktnorm");
    EXPECT_NEAR(norm().values()[0], 8540.0, 0.5);
    EXPECT_TRUE(w->windowTitle().startsWith("Norm per kg kroppsvikt: "));
    // Activating the norm also sets the window's title and shows a message that starts with
    // "Normen ".
    EXPECT_TRUE(mPrompter.messages().last().startsWith("Normen "));
}
