#include "app/radiogroup.h"
#include "app/stringgrid.h"
#include "mainwindowfixture.h"
#include "norms/activenorm.h"
#include "norms/daynormgridview.h"
#include "windowhelpers.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <functional>

using namespace velmora;
using test::in;

namespace {

// One norm kind: the menu item and window that make it, and what a user does there.
struct NormKindCase
{
    const char* kind;
    const char* menuItem;
    const char* window;
    std::function<void(QWidget*)> makeNorm;
    // One entry of shownInputs() that the user's actions leave in the window.
    const char* typed;
};

void PrintTo(const NormKindCase& c, std::ostream* os)
{
    *os << c.kind;
}

void click(QWidget* window, const char* button)
{
    auto* b = in<QPushButton>(window, button);
    ASSERT_NE(b, nullptr);
    b->click();
    QApplication::processEvents();
}

// Everything a window shows that a user types or chooses, and what it computes from that:
// line edits, radio choices and the cells of its grids, in a fixed order.
QStringList shownInputs(QWidget* window)
{
    QStringList shown;
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        // Cell editors of the grids are not part of the window.
        if (qobject_cast<QTableWidget*>(e->parentWidget() ? e->parentWidget()->parentWidget()
                                                          : nullptr))
            continue;
        shown << e->objectName() + QLatin1Char('=') + e->text();
    }
    for (RadioGroup* g : window->findChildren<RadioGroup*>())
        shown << g->objectName() + QLatin1Char('=') + QString::number(g->itemIndex());
    for (QTableWidget* grid : window->findChildren<QTableWidget*>())
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                if (const QTableWidgetItem* item = grid->item(r, c))
                    shown << QStringLiteral("%1[%2,%3]=%4")
                                 .arg(grid->objectName())
                                 .arg(r)
                                 .arg(c)
                                 .arg(item->text());
    return shown;
}

const NormKindCase kCases[] = {
    {"personnorm", "Personlignorm1", "FormPerson",
     [](QWidget* w) {
         in<RadioGroup>(w, "RadioGroupSex")->button(1)->click();
         test::typeIntoEdit(w, "editage", "40");
         test::typeIntoEdit(w, "Editkg", "72");
         test::typeIntoEdit(w, "EditLangd", "178");
         in<RadioGroup>(w, "RGFritid")->button(2)->click();
         click(w, "ButtonOK");
     },
     "editage=40"},
    {"aktivnorm", "Aktiviteter1", "FormAktiv",
     [](QWidget* w) {
         in<RadioGroup>(w, "RadioGroupSex")->button(1)->click();
         test::typeIntoEdit(w, "EditAge", "35");
         test::typeIntoEdit(w, "Editkg", "80");
         auto* list = in<QListWidget>(w, "ListBox1");
         const QList<QListWidgetItem*> found =
             list->findItems(QStringLiteral("Dammsuga (3.3)"), Qt::MatchExactly);
         ASSERT_EQ(found.size(), 1);
         list->setCurrentItem(found.front());
         click(w, "ButtonOK");
         click(w, "ButtonPlus15");
     },
     "StringGridAktiv[0,2]=45"},
    {"harrisnorm", "HarrisBenedikt1", "FormHarris",
     [](QWidget* w) {
         auto* grid = in<StringGrid>(w, "StringGrid1");
         test::typeInGrid(grid, 0, 0, "40");
         test::typeInGrid(grid, 1, 0, "60");
         test::typeInGrid(grid, 2, 0, "165");
         test::typeInGrid(grid, 3, 0, "1,3");
         click(w, "Button1");
     },
     "StringGrid1[3,0]=1,3"},
    {"egennorm", "Angesjlvnskadenergifrbrukning1", "FormEgenNorm",
     [](QWidget* w) {
         auto* grid = in<StringGrid>(w, "StringGrid1");
         test::typeInGrid(grid, 0, 0, "1900");
         test::typeInGrid(grid, 3, 0, "35");
         test::typeInGrid(grid, 4, 0, "50");
         // A value typed over the computed day norm is kept with the calculation.
         test::typeInGrid(in<DayNormGridView>(w, "StringGrid2"), 0, 5, "66.6");
         click(w, "ButtonOK");
     },
     "StringGrid2[0,5]=66.6"},
    {"kgkroppsviktnorm", "Perkgkroppsvikt1", "FormKgKroppsvikt",
     [](QWidget* w) {
         auto* grid = in<StringGrid>(w, "StringGrid1");
         test::typeInGrid(grid, 0, 0, "64");
         test::typeInGrid(grid, 1, 0, "80");
         in<RadioGroup>(w, "RadioGroup1")->button(1)->click();
         click(w, "ButtonAktivera");
     },
     "StringGrid1[0,0]=64"},
    {"ketogennorm", "Ketogenkost1", "FormKetogen",
     [](QWidget* w) {
         auto* grid = in<StringGrid>(w, "StringGrid1");
         test::typeInGrid(grid, 0, 0, "10");
         test::typeInGrid(grid, 1, 0, "20");
         test::typeInGrid(grid, 2, 0, "80");
         in<RadioGroup>(w, "RadioGroupSex")->button(1)->click();
         click(w, "Button2");
     },
     "StringGrid1[1,0]=20"},
};

class NormRoundTripTest : public test::MainWindowTest,
                          public ::testing::WithParamInterface<NormKindCase>
{
protected:
    // Shows the window that makes the case's norm through its main menu item.
    static QWidget* openFromMenu(TForm1& form, const NormKindCase& c)
    {
        return test::showFromMenu(form, c.menuItem, c.window);
    }
};

} // namespace

// A calculation saved under each norm kind opens in a new run of the program with the same
// norm, and the window that made it shows the same inputs again.
TEST_P(NormRoundTripTest, ACalculationReopensWithItsNormAndTheWindowsInputs)
{
    const NormKindCase& c = GetParam();
    start();
    QWidget* w = openFromMenu(form(), c);
    ASSERT_NE(w, nullptr);
    c.makeNorm(w);
    ASSERT_EQ(mSession.norm().kind(), QString::fromLatin1(c.kind));
    // The window is shown again as a user would look at it before saving.
    openFromMenu(form(), c);
    const QStringList inputs = shownInputs(w);
    EXPECT_TRUE(inputs.contains(QString::fromUtf8(c.typed))) << inputs.join(' ').toStdString();
    const QString title = mSession.norm().title();
    const auto values = mSession.norm().values();

    const QString path = mDir.filePath(QStringLiteral("norm.velm"));
    mPrompter.answerFile(path);
    form().menuAction(QStringLiteral("SparaBerkning1"))->trigger();
    ASSERT_TRUE(QFile::exists(path));

    Session session;
    QString message;
    ASSERT_TRUE(session.start(mDir.path(), &message)) << message.toStdString();
    ScriptedPrompter prompter;
    ProgramWindows windows(session, &prompter);
    windows.mainWindow().show();
    QApplication::processEvents();
    ASSERT_NE(session.norm().kind(), QString::fromLatin1(c.kind));
    prompter.answerFile(path);
    windows.mainWindow().menuAction(QStringLiteral("Hmtaberkning1"))->trigger();
    QApplication::processEvents();

    EXPECT_EQ(session.norm().kind(), QString::fromLatin1(c.kind));
    EXPECT_EQ(session.norm().title(), title);
    for (std::size_t s = 0; s < values.size(); ++s)
        EXPECT_NEAR(session.norm().values()[s], values[s], 0.0015 + 1e-6 * std::abs(values[s]))
            << "slot " << s;
    QWidget* reopened = openFromMenu(windows.mainWindow(), c);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(shownInputs(reopened), inputs);
    EXPECT_EQ(prompter.unanswered(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachNormKind, NormRoundTripTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<NormKindCase>& info) {
                             return std::string(info.param.kind);
                         });
