/*
 * Tests the parameter file behind Settings and the editing password check. The file holds nine
 * meal-distribution cells followed by six ideal-share cells, one per line. Each cell keeps its
 * text exactly as typed, while apply() and load() derive the numbers from that text. unlockEditing
 * is driven by a ScriptedPrompter, which answers the password prompt from a queue and records
 * every prompt and message it was shown.
 */
#include "base/scriptedprompter.h"
#include "base/textfile.h"
#include "norms/editinglock.h"
#include "norms/settings.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Meal cells "25", "30", "30", "15" and five zeros, each percentage divided by 100.
const std::array<float, 9> kDefaultFractions = {0.25f, 0.30f, 0.30f, 0.15f, 0, 0, 0, 0, 0};

void expectDefaultShares(const IdealShares& s)
{
    // The default shares in toArray order: protein 15, fat 30 and carbohydrate 55 per cent, then
    // 12.5, 7.5 and 10.
    EXPECT_EQ(s.toArray(), (std::array<float, 6>{15, 30, 55, 12.5f, 7.5f, 10}));
}

} // namespace

TEST(Settings, MissingFileGivesTheDefaults)
{
    QTemporaryDir dir;
    Settings settings;
    settings.setMealCell(0, "50");
    settings.apply();
    // The failed load still resets every cell to its default, so the "50" applied just before is
    // gone and cell 0 reads "25" again.
    EXPECT_FALSE(settings.load(dir.filePath("velmora.para")));
    EXPECT_EQ(settings.mealDistribution(), kDefaultFractions);
    expectDefaultShares(settings.idealShares());
    EXPECT_EQ(settings.mealCells()[0], "25");
    EXPECT_EQ(settings.idealCells()[3], "12.5");
}

TEST(Settings, ReadsFifteenCellsAndWritesThemBackAsTyped)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("velmora.para");
    // Nine meal lines and six share lines with CRLF endings. " 30" has a leading space, "x" is not
    // a number and reads as 0, and "12,5" and "9,25" use a decimal comma.
    ASSERT_TRUE(writeBytes(path, "20\r\n35\r\n 30\r\n10\r\n5\r\n0\r\n0\r\n0\r\nx\r\n"
                                 "16\r\n31\r\n53\r\n12,5\r\n7.5\r\n9,25\r\n"));
    Settings settings;
    ASSERT_TRUE(settings.load(path));
    EXPECT_EQ(settings.mealDistribution(),
              (std::array<float, 9>{0.20f, 0.35f, 0.30f, 0.10f, 0.05f, 0, 0, 0, 0}));
    EXPECT_EQ(settings.idealShares().toArray(),
              (std::array<float, 6>{16, 31, 53, 12.5f, 7.5f, 9.25f}));

    // The distribution changes only after apply(): "7,5" becomes 0.075. save() then writes every
    // cell back as typed, keeping " 30", "x" and the commas.
    settings.setMealCell(4, "7,5");
    settings.apply();
    EXPECT_FLOAT_EQ(settings.mealDistribution()[4], 0.075f);
    ASSERT_TRUE(settings.save(path));
    EXPECT_EQ(readBytes(path).value(),
              QByteArray("20\r\n35\r\n 30\r\n10\r\n7,5\r\n0\r\n0\r\n0\r\nx\r\n"
                         "16\r\n31\r\n53\r\n12,5\r\n7.5\r\n9,25\r\n"));
}

TEST(Settings, ShortFileLeavesTheLaterCellsEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("velmora.para");
    // Only the nine meal lines, with LF endings. The six share cells stay empty and their shares
    // read 0; no defaults are filled in.
    ASSERT_TRUE(writeBytes(path, "25\n30\n30\n15\n0\n0\n0\n0\n0\n"));
    Settings settings;
    ASSERT_TRUE(settings.load(path));
    EXPECT_EQ(settings.mealDistribution(), kDefaultFractions);
    for (const QString& cell : settings.idealCells())
        EXPECT_TRUE(cell.isEmpty());
    EXPECT_EQ(settings.idealShares().toArray(), (std::array<float, 6>{}));
}

TEST(Settings, ALineBreakInACellDoesNotShiftTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("velmora.para");
    Settings settings;
    // After the round trip, each of the two line-break characters in the cell comes back as a
    // space. The file therefore still has fifteen lines, and share cell 5 keeps its default "10".
    settings.setMealCell(0, "2\r\n5");
    ASSERT_TRUE(settings.save(path));
    Settings back;
    ASSERT_TRUE(back.load(path));
    EXPECT_EQ(back.mealCells()[0], "2  5");
    EXPECT_EQ(back.idealCells()[5], "10");
}

TEST(Settings, FailedWriteReportsFalse)
{
    QTemporaryDir dir;
    // A directory in the file's place makes the write fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir("velmora.para"));
    Settings settings;
    EXPECT_FALSE(settings.save(dir.filePath("velmora.para")));
}

TEST(Settings, GramsForAnEnergyNeed)
{
    // Grams are the energy share divided by 17 kJ/g for protein and carbohydrate and by 37 kJ/g
    // for the fats. For example, protein is 15 % of 8000 = 1200 kJ, and 1200 / 17 = 70.6 g;
    // saturated fat is 10 % of 8000 = 800 kJ, and 800 / 37 = 21.6 g.
    const EnergyGiverGrams g = gramsForEnergyNeed(8000, IdealShares{});
    EXPECT_NEAR(g.protein, 70.6, 0.05);
    EXPECT_NEAR(g.fat, 64.9, 0.05);
    EXPECT_NEAR(g.carbohydrate, 258.8, 0.05);
    EXPECT_NEAR(g.saturated, 21.6, 0.05);
    EXPECT_NEAR(g.monoUnsaturated, 27.0, 0.05);
    EXPECT_NEAR(g.polyUnsaturated, 16.2, 0.05);
}

TEST(EditingLock, ComparesTheEntryInCapitals)
{
    // StoredPassword compares the entry, with only a to z upper-cased, against the stored text.
    // FixedPassword compares it against the third argument instead. A stored "VIDA" opens with no
    // prompt at all.
    struct Case
    {
        LockForm form;
        QString stored;
        std::optional<QString> entry; // nullopt: no prompt expected
        bool unlocks;
    };
    const Case cases[] = {
        {LockForm::StoredPassword, "KLOSTER", QString("kloster"), true},
        {LockForm::StoredPassword, "KLOSTER", QString("KLOSTER"), true},
        {LockForm::StoredPassword, "KLOSTER", QString("klostret"), false},
        {LockForm::StoredPassword, "HEMLIS", QString("hemlis"), true},
        {LockForm::StoredPassword, "HEMLIS", QString("kloster"), false},
        // A password stored in small letters can never be matched.
        {LockForm::StoredPassword, "hemlis", QString("hemlis"), false},
        // Only a to z change: å stays small.
        {LockForm::StoredPassword, "ÅSA", QString("åsa"), false},
        {LockForm::StoredPassword, "åSA", QString("åsa"), true},
        {LockForm::StoredPassword, "VIDA", std::nullopt, true},
        {LockForm::FixedPassword, "VIDA", QString("vida"), false},
        {LockForm::FixedPassword, "VIDA", QString("Kloster"), true},
        {LockForm::FixedPassword, "HEMLIS", QString("hemlis"), false},
    };
    for (const Case& c : cases) {
        ScriptedPrompter prompter;
        // An answer is queued only when a prompt is expected.
        if (c.entry)
            prompter.answerText(c.entry);
        EXPECT_EQ(unlockEditing(c.form, c.stored, "KLOSTER", prompter), c.unlocks)
            << c.stored.toStdString() << " " << c.entry.value_or("-").toStdString();
        // The prompt title is recorded once per prompt, and "Fel lösenord!" is added only when the
        // lock stays shut.
        QStringList expected;
        if (c.entry)
            expected << "Ange lösenord|LÖSENORD";
        if (!c.unlocks)
            expected << "Fel lösenord!";
        EXPECT_EQ(prompter.texts(), expected) << c.stored.toStdString();
    }
}

TEST(EditingLock, CancelWrongTextAndMissingPassword)
{
    ScriptedPrompter cancelled;
    // Cancelling the prompt keeps the lock shut and shows no message.
    cancelled.answerText(std::nullopt);
    EXPECT_FALSE(unlockEditing(LockForm::StoredPassword, "KLOSTER", "KLOSTER", cancelled));
    EXPECT_TRUE(cancelled.messages().isEmpty());

    ScriptedPrompter own;
    own.answerText(QString("fel"));
    // A wrong-password text passed as the fifth argument replaces the default message.
    EXPECT_FALSE(unlockEditing(LockForm::StoredPassword, "KLOSTER", "KLOSTER", own,
                               wrongPasswordTextEnglish()));
    EXPECT_EQ(own.messages(), QStringList({"Wrong password!"}));

    // Without installation settings there is no password, and an empty entry must not open.
    ScriptedPrompter empty;
    empty.answerText(QString());
    EXPECT_FALSE(unlockEditing(LockForm::FixedPassword, "", "", empty));
    EXPECT_EQ(empty.messages(), QStringList({"Fel lösenord!"}));
}
