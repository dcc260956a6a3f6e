/*
 * Exercises the norm window, a table grid over an SQL table model of the norm table. The window
 * lets the user pick the active norm by double-click and, once unlocked with a password, edit, add
 * and store rows. SetUp writes a three-norm table into a temporary folder, opens it through the
 * session and loads the start norm. The helpers turn norm numbers and field names into model rows
 * and columns, and model cells into viewport points for simulated mouse events. Because the model
 * submits on row change, the edit tests must move the cursor off a row before anything reaches the
 * table.
 */
#include "../core/norms/normfixture.h"
#include "app/session.h"
#include "app/tablegrid.h"
#include "base/scriptedprompter.h"
#include "languages/languagestate.h"
#include "norms/tformnorm.h"
#include "qtprinters.h"
#include "testsupport.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// A working directory with a small norm table; the session stands on norm 18 as at start.
class NormWindowTest : public ::testing::Test
{
protected:
    // Each norm gets only a few field values, given as field index and value pairs; index 1 holds
    // the kcal figure that the messages and the edit test read back.
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        ASSERT_TRUE(velmora::test::makeNormTable(
            mDir.path(),
            {{18, "Kvinnor 31-60 år", {{0, 8400.0}, {1, 2000.0}, {4, 60.0}}},
             {5,
              "Män 61-74 år",
              {{0, 10000.0}, {1, 2375.0}, {4, 75.0}, {5, 70.0}, {6, 340.0}, {33, 25.0}}},
             {24, "Barn 2-5 år", {{0, 5858.0}, {1, 1400.0}}}}));
        mSession.setWorkingDirectory(mDir.path());
        // The unlock tests answer with these passwords, and a lower-case answer still unlocks, so
        // the check does not depend on letter case.
        mSession.setEditingPassword("HEMLIS");
        mSession.setDefaultPassword("KLOSTER");
        // Opening the table must succeed before loadStartNorm can make a norm from it active.
        ASSERT_TRUE(mSession.openNormTable());
        mSession.loadStartNorm();
    }

    // The grid row showing the norm with the given number.
    int rowOf(const TFormNorm& window, int number) const
    {
        // Column 0 holds the norm number; the scan is linear over the model's rows.
        QSqlTableModel* model = window.model();
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->data(model->index(r, 0)).toInt() == number)
                return r;
        // An unknown number records a failure but returns row 0, so the calling test keeps running
        // on the wrong row rather than crashing.
        ADD_FAILURE() << "no norm " << number;
        return 0;
    }

    int columnOf(const TFormNorm& window, const char* field) const
    {
        // QSqlRecord::indexOf returns -1 for a field name that is not in the record.
        return window.model()->record().indexOf(QString::fromUtf8(field));
    }

    QPoint cellCentre(const TFormNorm& window, int row, int column) const
    {
        TableGrid* grid = window.grid();
        // visualRect is in viewport coordinates, so the points returned here must be sent to the
        // grid's viewport, not to the grid.
        return grid->visualRect(window.model()->index(row, column)).center();
    }

    QTemporaryDir mDir;
    Session mSession;
    ScriptedPrompter mPrompter;
};

} // namespace

TEST_F(NormWindowTest, GridShowsTheNormsWithTheirColumnTitlesInOrder)
{
    TFormNorm window(mSession, mPrompter);
    EXPECT_EQ(window.objectName(), "FormNorm");
    EXPECT_EQ(window.windowTitle(), "Dagsbehovet av energi och näringsämnen");
    EXPECT_EQ(window.grid()->objectName(), "DBISAMDBGridNorm");
    ASSERT_NE(window.model(), nullptr);
    // OnRowChange is what holds typed values back until the cursor leaves the row, as the edit
    // tests rely on.
    EXPECT_EQ(window.model()->editStrategy(), QSqlTableModel::OnRowChange);
    ASSERT_EQ(window.model()->rowCount(), 3);
    // Norm 5 comes first, though norm 18 was written first.
    EXPECT_EQ(window.model()->data(window.model()->index(0, 0)).toInt(), 5);

    QStringList titles;
    QHeaderView* header = window.grid()->horizontalHeader();
    // Walking the header in visual order through logicalIndex gives the titles as displayed, and
    // hidden columns are skipped.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!window.grid()->isColumnHidden(column))
            titles << window.model()->headerData(column, Qt::Horizontal).toString();
    }
    ASSERT_EQ(titles.size(), 72);
    EXPECT_EQ(titles.mid(0, 9), QStringList({"Nr", "Norm", "kJ", "kcal", "Prot g", "Fett g",
                                             "Kolh g", "Retinol _mcg_", "Karoten _mcg_"}));
    EXPECT_EQ(titles.last(), "extra3");
    EXPECT_FALSE(titles.contains("Vatten _g_"));
    EXPECT_FALSE(titles.contains("Portionsstorlek"));

    auto* memo = window.findChild<QPlainTextEdit*>("Memo1");
    EXPECT_TRUE(memo->toPlainText().startsWith("Dubbelklicka på den norm du vill använda\n"));
    EXPECT_TRUE(window.findChild<QPlainTextEdit*>("Memo2")->isHidden());
    EXPECT_EQ(window.findChild<QPushButton*>("Button1")->text(),
              "Klicka här för att ändra i normtabellen.");
}

TEST_F(NormWindowTest, DoubleClickMakesTheRowTheActiveNorm)
{
    TFormNorm window(mSession, mPrompter);
    window.show();
    // The grid must be laid out on screen before visualRect gives usable click positions.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint at = cellCentre(window, rowOf(window, 5), 1);
    // The single click makes the row current before the double click chooses it.
    QTest::mouseClick(window.grid()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(window.grid()->viewport(), Qt::LeftButton, {}, at);

    EXPECT_EQ(mSession.norm().number(), 5);
    EXPECT_EQ(mSession.norm().kind(), "standarnorm");
    EXPECT_FLOAT_EQ(mSession.norm().values()[1], 2375.0f);
    EXPECT_EQ(mPrompter.messages().last(), "Vald Norm: Män 61-74 år   2375 kcal/dag");
    EXPECT_EQ(window.windowTitle(), "Norm: Män 61-74 år   2375 kcal/dag");
    // Choosing a norm reports it through the prompter, puts it in the title and hides the window.
    EXPECT_FALSE(window.isVisible());
}

TEST_F(NormWindowTest, AWrongPasswordKeepsTheGridReadOnly)
{
    TFormNorm window(mSession, mPrompter);
    window.show();
    mPrompter.answerText(QStringLiteral("fel"));
    QTest::mouseClick(window.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(mPrompter.texts(), QStringList({"Ange lösenord|LÖSENORD", "Fel lösenord!"}));
    EXPECT_FALSE(window.isUnlocked());
    EXPECT_FALSE(window.findChild<QPushButton*>("Button1")->isHidden());
    EXPECT_TRUE(window.findChild<QPlainTextEdit*>("Memo2")->isHidden());

    window.grid()->setCurrentIndex(window.model()->index(0, columnOf(window, "Norm")));
    QTest::keyClick(window.grid(), Qt::Key_X);
    // With the window locked, a printable key neither opens an editor nor marks the model dirty.
    EXPECT_FALSE(window.grid()->isEditing());
    EXPECT_FALSE(window.model()->isDirty());
}

TEST_F(NormWindowTest, UnlockedEditsAreStoredWhenTheCursorLeavesTheRow)
{
    TFormNorm window(mSession, mPrompter);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    mPrompter.answerText(QStringLiteral("hemlis"));
    QTest::mouseClick(window.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    ASSERT_TRUE(window.isUnlocked());
    EXPECT_TRUE(window.findChild<QPushButton*>("Button1")->isHidden());
    EXPECT_FALSE(window.findChild<QPlainTextEdit*>("Memo2")->isHidden());

    TableGrid* grid = window.grid();
    const int kcal = columnOf(window, "Energi _kcal_ _kcal_");
    grid->setCurrentIndex(window.model()->index(rowOf(window, 18), kcal));
    // The key "2" opens the editor holding that digit, and "100,5" is appended, so the cell reads
    // "2100,5", which is stored as 2100.5.
    QTest::keyClick(grid, Qt::Key_2);
    ASSERT_TRUE(grid->isEditing());
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "100,5");
    // Not stored while the cursor stays on the row.
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_FLOAT_EQ(mSession.normTable().findRow(18)->values[1], 2000.0f);

    // Up leaves the row, which makes the model submit it, so the table now holds the new kcal
    // value and the model is clean.
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_FALSE(window.model()->isDirty());
    EXPECT_FLOAT_EQ(mSession.normTable().findRow(18)->values[1], 2100.5f);
    EXPECT_TRUE(mPrompter.messages().isEmpty());
}

TEST_F(NormWindowTest, DownOnTheLastRowAddsANormOnlyWhenSomethingIsTyped)
{
    TFormNorm window(mSession, mPrompter);
    window.show();
    mPrompter.answerText(QStringLiteral("HEMLIS"));
    // Calling the click slot directly unlocks the grid without a mouse event.
    window.Button1Click();
    TableGrid* grid = window.grid();
    grid->setCurrentIndex(window.model()->index(2, 0));
    // Down on the last row appends an empty row, giving four rows, and moves the cursor onto it.
    QTest::keyClick(grid, Qt::Key_Down);
    ASSERT_EQ(window.model()->rowCount(), 4);
    EXPECT_EQ(grid->currentIndex().row(), 3);

    // Left blank, the new row goes away again.
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(window.model()->rowCount(), 3);

    grid->setCurrentIndex(window.model()->index(2, 0));
    QTest::keyClick(grid, Qt::Key_Down);
    // Typing "3" then "0" gives the new row the number 30; Up then submits it.
    QTest::keyClick(grid, Qt::Key_3);
    QTest::keyClicks(grid->viewport()->findChild<QLineEdit*>(), "0");
    QTest::keyClick(grid->viewport()->findChild<QLineEdit*>(), Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Up);
    ASSERT_TRUE(mSession.normTable().findRow(30).has_value());

    // A number already in use cannot be stored: the message, and the edit is kept.
    const int row = rowOf(window, 30);
    grid->setCurrentIndex(window.model()->index(row, 0));
    QTest::keyClick(grid, Qt::Key_5);
    QTest::keyClick(grid->viewport()->findChild<QLineEdit*>(), Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Up);
    // Exactly one message is shown, and norm 30 keeps its stored number instead of taking the
    // duplicate 5.
    ASSERT_EQ(mPrompter.messages().size(), 1);
    EXPECT_TRUE(mPrompter.messages().first().startsWith("Kan ej spara raden i normtabellen."));
    EXPECT_TRUE(mSession.normTable().findRow(30).has_value());
}

TEST_F(NormWindowTest, DanishColumnTitles)
{
    TFormNorm window(mSession, mPrompter);
    LanguageState language;
    window.applyLanguage(language.switchTo(3, velmora::test::binDir() + "/sprak.skv"));
    EXPECT_EQ(window.windowTitle(), "Dagsbehovet af energi og næringsstoffer");
    EXPECT_EQ(window.model()->headerData(columnOf(window, "Fett _g_"), Qt::Horizontal), "Fedt g");
    // The Danish switch renames the fat column, while the retinol title stays as in the Swedish
    // texts.
    EXPECT_EQ(window.model()->headerData(columnOf(window, "Retinol _mcg_"), Qt::Horizontal),
              "Retinol _mcg_");
}

TEST(NormWindow, WithoutANormTableTheGridIsEmpty)
{
    QTemporaryDir dir;
    Session session;
    session.setWorkingDirectory(dir.path());
    ScriptedPrompter prompter;
    TFormNorm window(session, prompter);
    // With no norm table the window has no model, and building it creates no database file.
    EXPECT_EQ(window.model(), nullptr);
    EXPECT_FALSE(QFile::exists(dir.filePath("normer.db")));
    // The double-click handler returns without prompting when there is no model.
    window.DBISAMDBGridNormDblClick();
    EXPECT_TRUE(prompter.shown().empty());
}
