/*
 * Exercises the nutrient selection window, which shows a check box per nutrient field from the
 * session's catalogue. It also saves or loads named groups of fields, and writes the session's
 * selection when closed. SetUp loads the bundled catalogue and a selection of fields 15, 18 and
 * 40, with the calculation directory set to a temporary folder. The tests tick boxes by object
 * name, then check the ticked fields, the files written, how often the session recalculates, and
 * which dialogs the prompter saw. OK and closing the window both commit the selection, while
 * saving or loading a group changes only files or ticks.
 */
#include "app/session.h"
#include "base/scriptedprompter.h"
#include "base/textfile.h"
#include "clicks.h"
#include "languages/languagestate.h"
#include "nutrients/tformnvval.h"
#include "qtprinters.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// A session on the bundled nutrient names whose calculation directory is a temporary folder, so
// the selection file and group files land there.
class SelectionWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // The catalogue supplies the box captions, so a failed load stops the test before the
        // session uses it.
        const NutrientCatalogueLoad load =
            NutrientCatalogue::fromFile(velmora::test::binDir() + "/nvnamn.txt");
        ASSERT_TRUE(load.ok());
        mSession.setWorkingDirectory(mDir.path());
        mSession.setCalculationDirectory(mDir.path() + "/");
        mSession.setCatalogue(load.catalogue);
        NutrientSelection selection;
        // Selection files hold one field number per line, each ended by CR LF; field 18 has no box
        // in this window.
        selection.loadFromBytes("15\r\n18\r\n40\r\n");
        mSession.setSelection(selection);
    }

    QList<int> tickedFields(const Tformnvval& window) const
    {
        // tickedBoxes() builds a selection from the boxes as they stand, not from the session's
        // selection.
        return window.tickedBoxes().selectedNutrientFields();
    }

    void click(Tformnvval& window, const char* component)
    {
        // Any clickable button is found by exact object name, so check boxes and push buttons
        // share this helper.
        auto* widget = window.findChild<QAbstractButton*>(QString::fromLatin1(component));
        ASSERT_NE(widget, nullptr) << component;
        clickButton(widget);
    }

    QTemporaryDir mDir;
    Session mSession;
    ScriptedPrompter mPrompter;
};

} // namespace

TEST_F(SelectionWindowTest, BoxesNamesAndCaptions)
{
    Tformnvval window(mSession, mPrompter);
    EXPECT_EQ(window.objectName(), "formnvval");
    EXPECT_EQ(window.windowTitle(), "Val av näringsämnen");
    EXPECT_FALSE(window.isVisible());
    // There are 71 boxes, one per field the window offers.
    EXPECT_EQ(window.findChildren<QCheckBox*>().size(), 71);
    EXPECT_EQ(window.checkBox(18), nullptr);
    const std::pair<const char*, const char*> boxes[] = {
        {"cbox15", "kJ"},       {"Cbox20", "fett g"},   {"cbox63", "F226, dekosahexaensyra"},
        {"Cbox66", "ILE mg"},   {"cBox67", "LEU mg"},   {"cbox83", "SER mg"},
        {"cbox84", "Reserv 1"}, {"cbox86", "Reserv 3"},
    };
    for (const auto& [name, caption] : boxes) {
        auto* box = window.findChild<QCheckBox*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->text(), QString::fromUtf8(caption)) << name;
    }
    EXPECT_EQ(window.findChild<QLabel*>("Label1")->text(),
              "Markera de näringsämnen du vill räkna med");
    EXPECT_FALSE(window.findChild<QLabel*>("Label2")->isHidden());
    EXPECT_EQ(window.findChild<QLabel*>("Memo1")->text(),
              "Endast artiklar med * har\nuppgift om aminosyror");
    EXPECT_EQ(window.findChild<QPushButton*>("Button3")->text(), "Hämta");
    // Field 18 is selected but has no box.
    EXPECT_EQ(tickedFields(window), QList<int>({15, 40}));
}

TEST_F(SelectionWindowTest, AminoAcidHeadingOnlyForTheAminoAcidCatalogue)
{
    // A catalogue holding only field 66 gives that box its own caption and hides the amino acid
    // heading.
    mSession.setCatalogue(NutrientCatalogue::fromBytes("66 Extra mg,0\r\n").catalogue);
    Tformnvval window(mSession, mPrompter);
    EXPECT_TRUE(window.findChild<QLabel*>("Label2")->isHidden());
    EXPECT_EQ(window.checkBox(66)->text(), "Extra mg");
}

TEST_F(SelectionWindowTest, OkAndClosingSaveTheSelectionFileAndRecalculate)
{
    Tformnvval window(mSession, mPrompter);
    QSignalSpy recalculated(&mSession, &Session::recalculated);
    window.show();
    click(window, "cbox22");
    click(window, "Button1");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(recalculated.count(), 1);
    // Field 18, selected in SetUp but without a box, drops out once OK rebuilds the selection from
    // the boxes: 15, 18 and 40 plus ticked 22 give 15, 22, 40.
    EXPECT_EQ(mSession.selection().selectedNutrientFields(), QList<int>({15, 22, 40}));
    EXPECT_EQ(readBytes(mDir.filePath("nvval.txt")).value_or(QByteArray()), "15\r\n22\r\n40\r\n");

    // The window's close button does what OK does.
    window.show();
    click(window, "cbox40");
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(recalculated.count(), 2);
    // Unticking 40 and closing writes "15" and "22" only and recalculates a second time; no queued
    // prompter answer is left over.
    EXPECT_EQ(readBytes(mDir.filePath("nvval.txt")).value_or(QByteArray()), "15\r\n22\r\n");
    EXPECT_EQ(mPrompter.unanswered(), 0);
}

TEST_F(SelectionWindowTest, SparaWritesAGroupFileAndHamtaTicksItsFields)
{
    Tformnvval window(mSession, mPrompter);
    QSignalSpy recalculated(&mSession, &Session::recalculated);
    window.show();
    click(window, "cbox34");
    mPrompter.answerFile(mDir.filePath("mineraler.txt"));
    click(window, "Button2");
    // The chosen name's extension is replaced, so "mineraler.txt" becomes "mineraler.nvval".
    EXPECT_EQ(readBytes(mDir.filePath("mineraler.nvval")).value_or(QByteArray()),
              "15\r\n34\r\n40\r\n");
    EXPECT_FALSE(QFile::exists(mDir.filePath("mineraler.txt")));
    // The selection file waits for OK.
    EXPECT_FALSE(QFile::exists(mDir.filePath("nvval.txt")));

    ASSERT_TRUE(writeBytes(mDir.filePath("amino.nvval"), "17\r\n66\r\n"));
    mPrompter.answerFile(mDir.filePath("amino.txt"));
    click(window, "Button3");
    // Loading a group replaces the ticks: 15, 34 and 40 are cleared and only the file's 17 and 66
    // stay ticked.
    EXPECT_EQ(tickedFields(window), QList<int>({17, 66}));

    // A group file that is not there adds the nine defaults to the ticks.
    mPrompter.answerFile(mDir.filePath("saknas.nvval"));
    click(window, "Button3");
    // A missing group file keeps the current ticks 17 and 66 and adds nine defaults (15, 16, 19,
    // 20, 21, 28, 34, 36, 48), eleven fields in all.
    EXPECT_EQ(tickedFields(window), QList<int>({15, 16, 17, 19, 20, 21, 28, 34, 36, 48, 66}));

    // Saving and loading groups never recalculate or close the window; the prompter logs the three
    // file dialog titles.
    EXPECT_EQ(recalculated.count(), 0);
    EXPECT_EQ(mPrompter.texts(), QStringList({"Spara valda näringsämnen", "Hämta näringsämnesgrupp",
                                              "Hämta näringsämnesgrupp"}));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(SelectionWindowTest, DanishTextsStayWhenEnglishIsChosenAfterwards)
{
    Tformnvval window(mSession, mPrompter);
    LanguageState language;
    const QString table = velmora::test::binDir() + "/sprak.skv";
    window.applyLanguage(language.switchTo(3, table));
    EXPECT_EQ(window.windowTitle(), "Valg af næringsstoffer");
    EXPECT_EQ(window.findChild<QPushButton*>("Button2")->text(), "Gem");
    EXPECT_EQ(window.checkBox(17)->text(), "vand g");
    EXPECT_EQ(window.checkBox(66)->text(), "ILE mg");

    window.applyLanguage(language.switchTo(2, table));
    // After Danish, choosing English leaves the Danish texts in place; only choosing Swedish next
    // restores the Swedish texts.
    EXPECT_EQ(window.windowTitle(), "Valg af næringsstoffer");
    EXPECT_EQ(window.checkBox(17)->text(), "vand g");

    window.applyLanguage(language.switchTo(1, table));
    EXPECT_EQ(window.windowTitle(), "Val av näringsämnen");
    EXPECT_EQ(window.checkBox(17)->text(), "vatten g");
}
