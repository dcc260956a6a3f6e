/*
 * Tests how a session saves, opens, replaces and deletes calculation files together with their
 * info text, norm file and norm side files, against a temporary working directory. The fixture
 * starts a session on that directory with file registers and one norm table, sets a calculation
 * subdirectory and a date text, and records every file the fileUsed hook reports. Each test drives
 * the calculation files through a scripted prompter, queuing its answers before the call that
 * consumes them. It then checks the written bytes, the prompter's texts and messages, the rows
 * read back and the session's name and caption.
 */
#include "../calc/calcfixture.h"
#include "../norms/normfixture.h"
#include "app/session.h"
#include "base/scriptedprompter.h"
#include "base/textfile.h"
#include "calc/mealeditor.h"
#include "files/calculationfile.h"
#include "files/normfile.h"
#include "filesfixture.h"
#include "fullfilesystem.h"
#include "nutrients/table.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// A session started on a working directory with the file registers and a norm table, and a
// calculation directory beside it.
class CalculationFilesTest : public ::testing::Test
{
protected:
    // The registers and the norm table must exist on disk before start() reads them, and the
    // calculation directory is created only after the session has started. The date text set here
    // is what open() later appends to the calculation file name.
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // An ASSERT inside write() only returns from write(), so a failed write does not stop
        // SetUp; any later step that needs the file fails instead.
        write("nvnamn.txt", "15 Energi kJ,0\r\n16 Energi kcal,0\r\n19 Protein g,1\r\n");
        test::makeFileRegisters(mDir.path());
        ASSERT_TRUE(test::makeNormTable(
            mDir.path(), {{18, "Kvinnor 31-60 år", {{0, 8400.0}, {1, 2000.0}, {4, 60.0}}}}));
        QString message;
        ASSERT_TRUE(mSession.start(mDir.path(), &message)) << message.toStdString();
        ASSERT_TRUE(QDir(mDir.path()).mkdir("berakningar"));
        mSession.setCalculationDirectory(path("berakningar"));
        mSession.files().setDateText("2024-05-01");
        // Every name passed to fileUsed is collected in mUsed, so tests can check which files
        // count as used and in what order.
        mSession.files().hooks().fileUsed = [this](const QString& f) { mUsed << f; };
    }

    void write(const QString& name, const QByteArray& bytes)
    {
        ASSERT_TRUE(writeBytes(mDir.filePath(name), bytes));
    }
    QString path(const QString& name) const { return mDir.filePath(name); }
    QString calcPath(const QString& name) const { return path("berakningar/" + name); }

    Calculation& calc() { return mSession.calculation(); }
    CalculationFiles& files() { return mSession.files(); }

    // A calculation with a national food, a manufacturer's food and a text row, marked as
    // modified, with a personal norm.
    void fillCalculation()
    {
        calc().setRow(0, 0, 1, test::foodRow("1_10", 120.0f));
        calc().setRow(0, 0, 2, test::foodRow("F1", 60.0f));
        calc().setRow(4, 2, 5, test::foodRow("Notis: vatten", 0.0f));
        calc().setModified(true);
        ActiveNorm& norm = mSession.norm();
        norm.setKind("personnorm");
        norm.setTitle("Personlig norm 1850 kcal");
        norm.setValue(0, 7750.123f);
        norm.setValue(71, 0.0f);
    }

    QTemporaryDir mDir;
    Session mSession;
    ScriptedPrompter mPrompter;
    QStringList mUsed;
};

} // namespace

TEST_F(CalculationFilesTest, SaveAndOpenKeepRowsNormInfoTextAndLogs)
{
    fillCalculation();
    files().setInfoText({"Rad ett", "Rad två"});
    files().diabetesLogs().glucose[0][0] = {"7.30", "5.5"};
    QStringList sideCalls;
    files().normSideFiles().setHandlers(
        "personnorm",
        [&](const QString& p, Prompter&) {
            sideCalls << "skriv " + p;
            writeBytes(p, "vikt 70\r\n");
        },
        [&](const QString& p, Prompter&) { sideCalls << "läs " + p; });
    // Counts the calls that store the diabetes grids; a single save is expected to call it exactly
    // once.
    int gridsStored = 0;
    files().hooks().storeDiabetesGrids = [&] { ++gridsStored; };

    // The dialog's name has no extension: the calculation file gets ".velm".
    mPrompter.answerFile(calcPath("kalle"));
    ASSERT_TRUE(files().save(mPrompter));
    EXPECT_EQ(mPrompter.texts(), QStringList({"Save registration"}));
    EXPECT_EQ(mPrompter.unanswered(), 0);
    EXPECT_TRUE(QFile::exists(calcPath("kalle.velm")));
    EXPECT_EQ(readTextLines(calcPath("kalle.txt")).value(), QStringList({"Rad ett", "Rad två"}));
    const QStringList norm = readTextLines(calcPath("kalle.norm")).value();
    ASSERT_EQ(norm.size(), 84);
    EXPECT_EQ(norm[10], "personnorm");
    EXPECT_EQ(norm[11], "Personlig norm 1850 kcal");
    EXPECT_EQ(norm[12], "7750.123");
    EXPECT_EQ(norm[83], "0.000");
    EXPECT_EQ(sideCalls, QStringList({"skriv " + calcPath("kalle.pers")}));
    EXPECT_EQ(gridsStored, 1);
    EXPECT_FALSE(calc().isModified());
    EXPECT_EQ(mSession.calculationFileName(), calcPath("kalle.velm"));
    // The saved file's name and the norm title; the meal's energy target waits for the next
    // recalculation.
    EXPECT_EQ(mSession.caption(), calcPath("kalle.velm") + "   Personlig norm 1850 kcal");
    EXPECT_EQ(mUsed, QStringList({calcPath("kalle.velm")}));

    // Another norm and an empty calculation, then open the file again.
    mSession.loadStartNorm();
    ASSERT_TRUE(files().newCalculation(mPrompter));
    EXPECT_TRUE(files().infoText().isEmpty());
    EXPECT_TRUE(files().diabetesLogs().glucose[0][0].isEmpty());
    MealTypeFoodLists lists;
    // These hooks are set after New, so the meal type lists and the diabetes count seen below come
    // from the open alone.
    files().hooks().mealTypeListsRebuilt = [&](const MealTypeFoodLists& l) { lists = l; };
    int diabetesLoaded = 0;
    files().hooks().diabetesLoaded = [&] { ++diabetesLoaded; };

    mPrompter.clearShown();
    mPrompter.answerFile(calcPath("kalle.velm"));
    ASSERT_TRUE(files().open(mPrompter));
    EXPECT_EQ(mPrompter.texts(), QStringList({"Open registration"}));
    EXPECT_EQ(calc().row(0, 0, 1).name, "Rågbröd");
    EXPECT_FLOAT_EQ(calc().row(0, 0, 1).grams, 120.0f);
    EXPECT_EQ(calc().row(0, 0, 2).name, "Proteinbar");
    // The text row saved at row 5 comes back at row 1, because the rows of a meal close up when
    // the file is read.
    EXPECT_EQ(calc().row(4, 2, 1).code, "Notis: vatten");
    EXPECT_EQ(mSession.norm().kind(), "personnorm");
    EXPECT_EQ(mSession.norm().title(), "Personlig norm 1850 kcal");
    EXPECT_EQ(mSession.norm().name(), "Personlig norm 1850 kcal");
    EXPECT_FLOAT_EQ(mSession.norm().values()[0], 7750.123f);
    EXPECT_FLOAT_EQ(mSession.norm().values()[71], 0.0f);
    EXPECT_EQ(files().infoText(), QStringList({"Rad ett", "Rad två"}));
    EXPECT_EQ(files().diabetesLogs().glucose[0][0].value, "5.5");
    EXPECT_EQ(sideCalls.last(), "läs " + calcPath("kalle.pers"));
    // After an open, the name carries three spaces and the date text from SetUp, unlike after a
    // save.
    EXPECT_EQ(mSession.calculationFileName(), calcPath("kalle.velm") + "   2024-05-01");
    EXPECT_FALSE(calc().isModified());
    EXPECT_EQ(calc().currentColumn(), 4);
    EXPECT_EQ(diabetesLoaded, 1);
    // The figures follow the rows read: 120 g of 1000 kJ and 60 g of 1600 kJ per 100 g.
    EXPECT_FLOAT_EQ(mSession.totals().daySums[0][0], 1200.0f + 960.0f);
    EXPECT_EQ(lists[0].names, QStringList({"Proteinbar", "Rågbröd"}));
    // Each key is built as name, the code in braces, the grams, then "@" and the unit.
    EXPECT_EQ(lists[0].keys, QStringList({"Proteinbar{F1}60@st", "Rågbröd{1_10}120@port"}));
    EXPECT_EQ(lists[2].keys, QStringList({"Notis: vatten{Notis: vatten}0@port"}));
    EXPECT_EQ(mUsed.last(), calcPath("kalle.velm"));
}

// A handed-over name replaces the file dialog. Save leaves that name in place, and open uses it
// once and then clears it.
TEST_F(CalculationFilesTest, HandedOverNameIsUsedWithoutDialogAndClearedByOpen)
{
    fillCalculation();
    files().setHandedOverFileName(calcPath("bytalla.velm"));
    ASSERT_TRUE(files().save(mPrompter));
    EXPECT_EQ(files().handedOverFileName(), calcPath("bytalla.velm"));
    ASSERT_TRUE(files().open(mPrompter));
    EXPECT_TRUE(mPrompter.shown().empty());
    EXPECT_TRUE(files().handedOverFileName().isEmpty());
    EXPECT_EQ(calc().row(0, 0, 1).name, "Rågbröd");

    // Saving first, when asked, does not write over the file to be opened.
    calc().setRow(1, 1, 1, test::foodRow("E1", 10.0f));
    calc().setModified(true);
    const QByteArray before = readBytes(calcPath("bytalla.velm")).value();
    files().setHandedOverFileName(calcPath("bytalla.velm"));
    mPrompter.answerYesNoCancel(Prompter::Answer::Yes);
    mPrompter.answerFile(calcPath("annan.velm"));
    ASSERT_TRUE(files().open(mPrompter));
    EXPECT_EQ(readBytes(calcPath("bytalla.velm")).value(), before);
    EXPECT_TRUE(QFile::exists(calcPath("annan.velm")));
    EXPECT_FALSE(calc().isRowInUse(1, 1, 1));
    EXPECT_EQ(mPrompter.unanswered(), 0);
}

// replaceAll consumes two yes/no answers here. The test checks that it reloads the calculation
// through a helper file while the session still reports the user's own file name, caption, day and
// meal afterwards.
TEST_F(CalculationFilesTest, ReplaceAllReadsTheRowsAgainAndKeepsTheUsersFile)
{
    MealEditor editor(mSession);
    calc().setRow(0, 0, 1, test::foodRow("1_10", 120.0f));
    calc().setRow(6, 3, 4, test::foodRow("1_10", 30.0f));
    calc().setRow(6, 3, 5, test::foodRow("F1", 60.0f));
    files().setInfoText({"Kalle, vecka 2"});
    mPrompter.answerFile(calcPath("kalle.velm"));
    ASSERT_TRUE(files().save(mPrompter));
    const QString ownName = mSession.calculationFileName();
    const QStringList recent = mSession.recentLists().recentFiles().files();
    mUsed.clear();
    mSession.selectDay(6);
    mSession.selectMeal(3);
    editor.selectCell(4, 0);
    mPrompter.answerYesNo(true);
    mPrompter.answerYesNo(true);
    EXPECT_EQ(editor.replaceAll(FoodLine{"Mjölk", "Mjölk{1_20}200@glas"}, mPrompter),
              ReplaceAllOutcome::Replaced);
    // Opened again, the replaced rows carry the new food's data and keep their grams; the rows
    // of a meal close up on reading.
    EXPECT_EQ(calc().row(0, 0, 1).name, "Mjölk");
    EXPECT_FLOAT_EQ(calc().row(0, 0, 1).grams, 120.0f);
    // The 30 g row from row 4 of day 6, meal 3 is now row 1 and carries the new food's values
    // scaled to its grams.
    EXPECT_FLOAT_EQ(calc().row(6, 3, 1).nutrients[0], 270.0f);
    EXPECT_EQ(calc().row(6, 3, 2).name, "Proteinbar");
    EXPECT_TRUE(files().handedOverFileName().isEmpty());
    EXPECT_EQ(files().infoText(), QStringList({"Kalle, vecka 2"}));

    // The calculation is still the user's own file, changed and not saved, shown where the
    // replacing started; no helper file is left behind or listed.
    EXPECT_EQ(mSession.calculationFileName(), ownName);
    EXPECT_TRUE(mSession.caption().startsWith(calcPath("kalle.velm")));
    EXPECT_TRUE(calc().isModified());
    EXPECT_EQ(calc().currentDay(), 6);
    EXPECT_EQ(calc().currentMeal(), 3);
    EXPECT_EQ(mSession.recentLists().recentFiles().files(), recent);
    EXPECT_TRUE(mUsed.isEmpty());
    // Neither the working directory nor the calculation directory may hold a file named bytalla
    // with any extension after the replace.
    for (const QString& dir : {path(""), calcPath("")})
        EXPECT_EQ(QDir(dir).entryList({"bytalla.*"}, QDir::Files), QStringList())
            << dir.toStdString();

    // The meal kinds are rebuilt from the rows.
    EXPECT_EQ(mSession.recentLists().mealKindFoods(0).names(), QStringList({"Mjölk"}));
    EXPECT_EQ(mSession.recentLists().mealKindFoods(3).names(),
              QStringList({"Mjölk", "Proteinbar"}));
}

// openFrom reads a given path without a dialog. Foods looked up on the first opening are reused on
// later openings until a register record changes.
TEST_F(CalculationFilesTest, OpeningAgainReadsWhatTheRegistersHoldNow)
{
    calc().setRow(0, 0, 1, test::foodRow("1_10", 100.0f));
    calc().setRow(0, 0, 2, test::foodRow("F1", 100.0f));
    mPrompter.answerFile(calcPath("kalle.velm"));
    ASSERT_TRUE(files().save(mPrompter));
    ASSERT_TRUE(files().openFrom(calcPath("kalle.velm"), mPrompter));
    EXPECT_FLOAT_EQ(calc().row(0, 0, 1).nutrients[4], 8.0f);

    // The foods of the first opening are kept, but not past a change to a register.
    Table* national = mSession.registers().table(kNationalRegister);
    ASSERT_TRUE(national->findKey("1_10"));
    // edit, setField and post follow the table's record-editing order. Field 18 is the zero-based
    // position of the protein field, and nutrient index 4 is expected to follow it.
    ASSERT_TRUE(national->edit());
    ASSERT_TRUE(national->setField(18, 9.5)); // field number 19, protein
    ASSERT_TRUE(national->post());
    ASSERT_TRUE(files().openFrom(calcPath("kalle.velm"), mPrompter));
    EXPECT_FLOAT_EQ(calc().row(0, 0, 1).nutrients[4], 9.5f);
    EXPECT_EQ(calc().row(0, 0, 2).name, "Proteinbar");
    // Opened again with nothing changed, the rows are the same; New left no row behind.
    ASSERT_TRUE(files().openFrom(calcPath("kalle.velm"), mPrompter));
    EXPECT_FLOAT_EQ(calc().row(0, 0, 1).nutrients[4], 9.5f);
    EXPECT_FALSE(calc().isRowInUse(0, 0, 3));
}

// The read handler runs after the title is set and before the values: the recorded line shows the
// saved title together with value 0 still at 8400, the start norm's value from SetUp, instead of
// the saved 7750.123.
TEST_F(CalculationFilesTest, NormSideFilesAreReadInTheirPlaceInTheOpening)
{
    fillCalculation();
    mSession.norm().setKind("kgkroppsviktnorm");
    QStringList calls;
    files().normSideFiles().setHandlers(
        "kgkroppsviktnorm", [&](const QString& p, Prompter&) { writeBytes(p, "vikt 70\r\n"); },
        [&](const QString& p, Prompter&) {
            // Read after the title and before the values.
            calls << QStringLiteral("läs %1 %2 %3")
                         .arg(QFileInfo(p).fileName(), mSession.norm().title())
                         .arg(mSession.norm().values()[0]);
        });
    files().setHandedOverFileName(calcPath("kg.velm"));
    ASSERT_TRUE(files().save(mPrompter));
    EXPECT_TRUE(QFile::exists(calcPath("kg.kropp")));
    mSession.loadStartNorm();
    files().setHandedOverFileName(calcPath("kg.velm"));
    ASSERT_TRUE(files().open(mPrompter));
    EXPECT_EQ(calls, QStringList({"läs kg.kropp Personlig norm 1850 kcal 8400"}));
    EXPECT_FLOAT_EQ(mSession.norm().values()[0], 7750.123f);

    // A ketogenic norm runs "Verkställ" after opening even without its side file.
    mSession.norm().setKind("ketogennorm");
    int applied = 0;
    files().normSideFiles().removeHandlers("ketogennorm");
    files().normSideFiles().setKetogenicApply([&] { ++applied; });
    files().setHandedOverFileName(calcPath("keto.velm"));
    ASSERT_TRUE(files().save(mPrompter));
    files().setHandedOverFileName(calcPath("keto.velm"));
    ASSERT_TRUE(files().open(mPrompter));
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(QFile::exists(calcPath("keto.ketogen")));
}

// The directory "saknas" does not exist, so the calculation, the norm and the personal side file
// each fail and report in that order. The modified flag and the empty file name show that nothing
// counts as saved.
TEST_F(CalculationFilesTest, FailedWritesAreReportedAndTheModifiedFlagStays)
{
    fillCalculation();
    files().setHandedOverFileName(path("saknas/kalle.velm"));
    EXPECT_FALSE(files().save(mPrompter));
    // The personal norm's side file cannot be written either, and says so.
    EXPECT_EQ(mPrompter.messages(),
              QStringList({"Kan ej spara beräkningen", "Kan ej spara aktuell norm",
                           "Kan ej spara persondata"}));
    EXPECT_TRUE(calc().isModified());
    EXPECT_TRUE(mSession.calculationFileName().isEmpty());

    // A failing info text is reported, and the calculation is saved all the same.
    mPrompter.clearShown();
    files().setInfoText({"info"});
    ASSERT_TRUE(QDir(mDir.path()).mkdir("berakningar/k.txt")); // a folder in the file's place
    files().setHandedOverFileName(calcPath("k.velm"));
    EXPECT_TRUE(files().save(mPrompter));
    EXPECT_EQ(mPrompter.messages(),
              QStringList({"Kan ej spara " + QDir::toNativeSeparators(calcPath("k.txt"))}));
    EXPECT_FALSE(calc().isModified());
}

// The first answer is consumed by the question about saving before New. Cancel stops the open with
// everything unchanged, except that the handed-over name is cleared.
TEST_F(CalculationFilesTest, OpenEndsAsTheUserAnswers)
{
    fillCalculation();
    // Cancel at the question before New: nothing changes.
    mPrompter.answerYesNoCancel(Prompter::Answer::Cancel);
    files().setHandedOverFileName(calcPath("x.velm"));
    EXPECT_FALSE(files().open(mPrompter));
    EXPECT_EQ(mPrompter.texts(),
              QStringList({"Vill du spara denna beräkning innan en ny startas?"}));
    EXPECT_TRUE(calc().isModified());
    EXPECT_TRUE(calc().isRowInUse(0, 0, 1));
    EXPECT_TRUE(files().handedOverFileName().isEmpty());

    // No, then a cancelled dialog: an empty calculation with no changes.
    mPrompter.answerYesNoCancel(Prompter::Answer::No);
    EXPECT_FALSE(files().open(mPrompter));
    EXPECT_FALSE(calc().isRowInUse(0, 0, 1));
    EXPECT_FALSE(calc().isModified());
    EXPECT_FLOAT_EQ(mSession.totals().daySums[0][0], 0.0f);

    // An earlier-layout file shows its messages and is named in the caption.
    mPrompter.clearShown();
    ASSERT_TRUE(QFile::copy(test::fixturePath("files/earlier.velm"), calcPath("gammal.velm")));
    mPrompter.answerFile(calcPath("gammal.velm"));
    EXPECT_TRUE(files().open(mPrompter));
    EXPECT_EQ(mPrompter.messages().size(), 2);
    EXPECT_EQ(calc().row(0, 0, 1).name, "Rågbröd");
    EXPECT_EQ(mSession.calculationFileName(), calcPath("gammal.velm"));
}

// Three files that cannot be opened: one missing, one with text that is no calculation, and one
// empty. Each is rejected before New clears anything, even though No was answered, so the rows,
// the modified flag, the name, the norm and the recent list stay. text.norm beside the text file
// is not applied either.
TEST_F(CalculationFilesTest, AFileThatIsNoCalculationLeavesTheOpenOneAlone)
{
    ASSERT_TRUE(writeBytes(calcPath("text.velm"), "inte en beräkning\r\n1_10\r\n5\r\n"));
    ASSERT_TRUE(writeBytes(calcPath("tom.velm"), ""));
    ASSERT_TRUE(writeBytes(calcPath("text.norm"),
                           QByteArray("reserv\r\n").repeated(10) + "egennorm\r\nFrån filen\r\n"));
    fillCalculation();
    mSession.setCalculationFileName("min.velm");
    const QStringList recent = mSession.recentLists().recentFiles().files();
    for (const char* name : {"borta.velm", "text.velm", "tom.velm"}) {
        SCOPED_TRACE(name);
        mPrompter.clearShown();
        mPrompter.answerYesNoCancel(Prompter::Answer::No);
        mPrompter.answerFile(calcPath(name));
        EXPECT_FALSE(files().open(mPrompter));
        EXPECT_EQ(mPrompter.messages(), QStringList({"Kan ej öppna beräkningen"}));
        EXPECT_TRUE(calc().isRowInUse(0, 0, 1));
        EXPECT_TRUE(calc().isRowInUse(4, 2, 5));
        EXPECT_TRUE(calc().isModified());
        EXPECT_EQ(mSession.calculationFileName(), "min.velm");
        EXPECT_EQ(mSession.norm().kind(), "personnorm");
        EXPECT_EQ(mSession.recentLists().recentFiles().files(), recent);
        EXPECT_TRUE(mUsed.isEmpty());
    }
}

TEST_F(CalculationFilesTest, ACutFileKeepsItsRowsAndSaysItWasCut)
{
    fillCalculation();
    mPrompter.answerFile(calcPath("hel.velm"));
    ASSERT_TRUE(files().save(mPrompter));
    const QByteArray whole = readBytes(calcPath("hel.velm")).value();
    // Cut inside the second row's amount line, as a full disk leaves a file.
    const qsizetype cut = whole.indexOf("60.0/60@") + 5;
    ASSERT_TRUE(writeBytes(calcPath("kapad.velm"), whole.left(cut)));

    mPrompter.clearShown();
    mPrompter.answerFile(calcPath("kapad.velm"));
    // The return value of a cut open is left unchecked; the message, the rows kept and the
    // fileUsed call are what this test checks.
    files().open(mPrompter);
    EXPECT_EQ(mPrompter.messages(),
              QStringList({"Filen är ofullständig: den tar slut mitt i beräkningen. Raderna före "
                           "avbrottet har hämtats, men resten av beräkningen saknas."}));
    EXPECT_EQ(calc().row(0, 0, 1).name, "Rågbröd");
    EXPECT_FLOAT_EQ(calc().row(0, 0, 2).grams, 60.0f);
    EXPECT_FALSE(calc().isRowInUse(4, 2, 1));
    EXPECT_EQ(mUsed.last(), calcPath("kapad.velm"));

    // The whole file opens without a word.
    mPrompter.clearShown();
    mPrompter.answerFile(calcPath("hel.velm"));
    EXPECT_TRUE(files().open(mPrompter));
    EXPECT_EQ(mPrompter.messages(), QStringList());
}

TEST_F(CalculationFilesTest, NegativeAmountsInAFileAddNothingAndAreReportedOnce)
{
    calc().setRow(0, 0, 1, test::foodRow("1_10", 100.0f));
    mPrompter.answerFile(calcPath("minus.velm"));
    ASSERT_TRUE(files().save(mPrompter));
    QByteArray bytes = readBytes(calcPath("minus.velm")).value();
    // The one amount line becomes three rows: 1_10 at -50 g, 1_20 at -2, and 1_10 at 100 g. The
    // two negative rows produce a single message and count as 0 g, so the day's sum of 1000 comes
    // only from the third row.
    bytes.replace("100.0/100@port", "-50.0/100@port\r\n1_20\r\n-2\r\n1_10\r\n100.0/100@port");
    ASSERT_TRUE(writeBytes(calcPath("minus.velm"), bytes));

    mPrompter.clearShown();
    mPrompter.answerFile(calcPath("minus.velm"));
    EXPECT_TRUE(files().open(mPrompter));
    EXPECT_EQ(mPrompter.messages(),
              QStringList({"Filen har rader med negativ mängd. De raderna räknas som 0 gram."}));
    // Both rows stay, at 0 g; the third row counts as usual.
    EXPECT_EQ(calc().row(0, 0, 2).name, "Mjölk");
    EXPECT_FLOAT_EQ(calc().row(0, 0, 1).grams, 0.0f);
    EXPECT_FLOAT_EQ(calc().row(0, 0, 2).grams, 0.0f);
    EXPECT_FLOAT_EQ(mSession.totals().daySums[0][0], 1000.0f);
}

// Yes routes through the save command and its dialog. In the second run no file answer is queued,
// so the save dialog is cancelled and New returns false without clearing.
TEST_F(CalculationFilesTest, NewAsksToSaveThroughTheSaveCommand)
{
    fillCalculation();
    mPrompter.answerYesNoCancel(Prompter::Answer::Yes);
    mPrompter.answerFile(calcPath("sparad.velm"));
    EXPECT_TRUE(files().newCalculation(mPrompter));
    EXPECT_TRUE(QFile::exists(calcPath("sparad.velm")));
    EXPECT_FALSE(calc().isRowInUse(0, 0, 1));

    // A save that is cancelled keeps the calculation.
    fillCalculation();
    mPrompter.answerYesNoCancel(Prompter::Answer::Yes);
    EXPECT_FALSE(files().newCalculation(mPrompter));
    EXPECT_TRUE(calc().isRowInUse(0, 0, 1));
}

TEST_F(CalculationFilesTest, NormTitleIsCutToEightyAndAMissingNormFileKeepsTheNorm)
{
    fillCalculation();
    // A 100-character title is stored and read back as its first 80 characters.
    mSession.norm().setTitle(QString(100, QLatin1Char('n')));
    files().setHandedOverFileName(calcPath("lang.velm"));
    ASSERT_TRUE(files().save(mPrompter));
    files().setHandedOverFileName(calcPath("lang.velm"));
    ASSERT_TRUE(files().open(mPrompter));
    EXPECT_EQ(mSession.norm().title(), QString(80, QLatin1Char('n')));

    // With the .norm file gone, the open keeps the start norm loaded just before, whose title
    // comes from the norm table in SetUp.
    ASSERT_TRUE(QFile::remove(calcPath("lang.norm")));
    mSession.loadStartNorm();
    files().setHandedOverFileName(calcPath("lang.velm"));
    ASSERT_TRUE(files().open(mPrompter));
    EXPECT_EQ(mSession.norm().title(), "Norm: Kvinnor 31-60 år");
}

// Each answered dialog deletes the chosen calculation and reports it, and the third, unanswered
// dialog ends the loop. The .velm, .txt, .norm, .akt, .enorm and .harris files are removed, while
// .ketogen, .kropp, .pers and lisa.velm stay.
TEST_F(CalculationFilesTest, DeleteRemovesTheCalculationAndItsFilesUntilCancelled)
{
    const QStringList all{"kalle.velm",    "kalle.txt",    "kalle.norm", "kalle.akt",
                          "kalle.enorm",   "kalle.harris", "kalle.pers", "kalle.kropp",
                          "kalle.ketogen", "lisa.velm"};
    for (const QString& name : all)
        ASSERT_TRUE(writeBytes(calcPath(name), "x"));
    mPrompter.answerFile(calcPath("kalle.velm"));
    mPrompter.answerFile(calcPath("lisa")); // no such file: nothing to delete, still reported
    files().deleteCalculations(mPrompter);

    QStringList left = QDir(path("berakningar")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(left, QStringList({"kalle.ketogen", "kalle.kropp", "kalle.pers", "lisa.velm"}));
    EXPECT_EQ(
        mPrompter.texts(),
        QStringList({"Välj beräkning som du vill radera.", calcPath("kalle.velm") + " borttagen",
                     "Välj beräkning som du vill radera.", calcPath("lisa.velm") + " borttagen",
                     "Välj beräkning som du vill radera."}));
}

// readNormFile takes a callback that receives the kind once it is read. It returns true only when
// the whole file is read, and values read before an early end are kept.
TEST(NormFile, ReadingStopsWhereTheFileEndsAndKeepsWhatWasRead)
{
    ActiveNorm written;
    written.setKind("egennorm");
    written.setTitle("Egen");
    for (int s = 0; s < kNutrientCount; ++s)
        written.setValue(s, float(s) + 0.25f);
    const QByteArray bytes = normFileBytes(written);

    ActiveNorm read;
    QString kindSeen;
    EXPECT_TRUE(readNormFile(bytes, read, [&](const QString& kind) { kindSeen = kind; }));
    EXPECT_EQ(kindSeen, "egennorm");
    EXPECT_EQ(read.values(), written.values());

    // Cut after the fifth value: the kind, title and five values are taken, the rest stays.
    const QStringList lines = decodeLines(bytes);
    ActiveNorm cut;
    // The first 12 lines are 10 reserve lines, the kind and the title, so 12 + 5 lines stop after
    // values 0 to 4. Value 5 keeps the default an ActiveNorm starts with.
    EXPECT_FALSE(readNormFile(encodeLines(lines.mid(0, 12 + 5)), cut));
    EXPECT_EQ(cut.kind(), "egennorm");
    EXPECT_FLOAT_EQ(cut.values()[4], 4.25f);
    EXPECT_FLOAT_EQ(cut.values()[5], 100.0f);

    ActiveNorm untouched;
    // Bytes that cannot be read as a norm leave the kind at its default.
    EXPECT_FALSE(readNormFile("reserv\r\n\x01\xff", untouched));
    EXPECT_EQ(untouched.kind(), ActiveNorm().kind());
}

TEST_F(CalculationFilesTest, AFullDiskKeepsTheEarlierFilesAndSaysSo)
{
    fillCalculation();
    files().setHandedOverFileName(calcPath("k.velm"));
    ASSERT_TRUE(files().save(mPrompter));
    // value_or gives a marker instead of failing, so a file that has vanished still compares
    // unequal to the saved bytes.
    const auto bytesOf = [](const QString& p) { return readBytes(p).value_or("<missing>"); };
    const QByteArray calculation = bytesOf(calcPath("k.velm"));
    const QByteArray norm = bytesOf(calcPath("k.norm"));

    calc().setRow(1, 0, 1, test::foodRow("1_20", 200.0f));
    calc().setModified(true);
    mPrompter.clearShown();
    {
        // While this object lives, writes fail. Each failing file produces its message once the
        // scope ends.
        test::FullFileSystem full(0);
        EXPECT_FALSE(files().save(mPrompter));
    }
    EXPECT_EQ(mPrompter.messages(),
              QStringList({"Kan ej spara beräkningen", "Kan ej spara aktuell norm",
                           "Kan ej spara persondata"}));
    // A failed save leaves the earlier calculation and norm files byte for byte as they were.
    EXPECT_EQ(bytesOf(calcPath("k.velm")), calculation);
    EXPECT_EQ(bytesOf(calcPath("k.norm")), norm);
    EXPECT_TRUE(calc().isModified());
    // The count including hidden files must equal the count of k.* files, so a failed write leaves
    // no stray temporary file in the directory.
    EXPECT_EQ(QDir(path("berakningar")).entryList(QDir::Files | QDir::Hidden).size(),
              QDir(path("berakningar")).entryList({"k.*"}, QDir::Files).size());
}
