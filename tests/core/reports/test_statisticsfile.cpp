/*
 * Tests the building of the statistics file statistik.skv from every calculation file in a folder,
 * in the day-sum, detail, day-average and sources modes. The fixture writes a nutrient name file
 * and a selection file into a temporary folder and starts a Session on it. Each test then writes
 * calculation files with writeCalculation and runs createStatisticsFile or
 * createStatisticsFileShowingEachFile with a StatisticsRequest. It reads the result back as text
 * lines. A ScriptedPrompter supplies the queued yes/no answers and records every text shown, so
 * the tests can check both the questions asked and the file written.
 */
#include "../calc/calcfixture.h"
#include "../files/filesfixture.h"
#include "app/session.h"
#include "base/scriptedprompter.h"
#include "base/textfile.h"
#include "files/calculationfile.h"
#include "reports/statisticsfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace velmora;

namespace {

// One food row of a test calculation. Day and meal are zero-based: day 0 is written as "Dag 1",
// and meals 0, 1 and 2 come out as Frukost, Lunch and Middag in the expected lines.
struct Food
{
    int day, meal;
    const char* code;
    float grams;
};

// A session on fixture registers with kJ (no decimals), protein (one) and iron (two) selected,
// and folders of calculation files written by the tests.
class StatisticsFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // Each name-file line holds a field number, a name and a number of decimals, and the
        // expected output uses those decimals. Fat (20) and carbohydrates (21) are named here but
        // left out of the selection below. The text goes through toWindows1252 because of the "ä"
        // in Järn.
        ASSERT_TRUE(writeBytes(mDir.filePath("nvnamn.txt"),
                               toWindows1252("15 Energi kJ,0\r\n19 Protein g,1\r\n20 Fett g,1\r\n"
                                             "21 Kolh g,1\r\n36 Järn mg,2\r\n")));
        ASSERT_TRUE(writeBytes(mDir.filePath(".nvval.txt"), "15\r\n19\r\n36\r\n"));
        test::makeFileRegisters(mDir.path());
        QString message;
        // ASSERT inside SetUp stops the test before its body runs, and the streamed message shows
        // why the session failed to start.
        ASSERT_TRUE(mSession.start(mDir.path(), &message)) << message.toStdString();
    }

    // mkpath also succeeds when the folder already exists, so a test may call this twice with the
    // same name.
    QString folder(const QString& name)
    {
        QDir(mDir.path()).mkpath(name);
        return mDir.filePath(name);
    }

    // Row numbers count up from 1 across all foods in the list, whatever their day and meal, so no
    // two foods share a row. An ASSERT in this void helper returns only from the helper, not from
    // the calling test.
    void writeCalculation(const QString& path, std::initializer_list<Food> foods)
    {
        auto calc = std::make_unique<Calculation>();
        int row = 1;
        for (const Food& f : foods)
            calc->setRow(f.day, f.meal, row++, test::foodRow(f.code, f.grams));
        // The calculation is saved with an empty DiabetesLogs and the text "d", the same way as a
        // real calculation file.
        ASSERT_TRUE(writeBytes(path, calculationFileBytes(*calc, DiabetesLogs(), "d")));
    }

    // Three calculations: Anna.VELM (capitals, listed first), kalle.velm and lisa.velm.
    QString threeCalculations()
    {
        const QString dir = folder("stat");
        // kalle has two foods in day 1's first meal, one in its second meal, and milk again on day
        // 3, so its expected lines show meal sums, day sums and two counted days.
        writeCalculation(
            dir + "/kalle.velm",
            {{0, 0, "1_10", 100}, {0, 0, "1_20", 200}, {0, 1, "F1", 60}, {2, 2, "1_20", 100}});
        // The "Notis: x" row has 0 g and no food data; the detail test expects it as a row of
        // zeros with the note as both code and name.
        writeCalculation(dir + "/lisa.velm", {{0, 0, "1_10", 50}, {0, 0, "Notis: x", 0}});
        writeCalculation(dir + "/Anna.VELM", {{1, 0, "E1", 100}});
        // inte.txt does not have the calculation extension, so it is not counted: DaySums reports
        // 3 files, not 4.
        writeBytes(dir + "/inte.txt", "199\r\n");
        return dir;
    }

    // sourceIndex only matters for the Sources mode. 3 maps to field 19 (protein), as
    // ItemsAndTheirFieldNumbers shows. The fixed date text appears in the sources header line.
    StatisticsResult run(const QString& dir, StatisticsType type, int sourceIndex = 3)
    {
        StatisticsRequest request;
        request.folder = dir;
        request.type = type;
        request.sourceIndex = sourceIndex;
        request.dateText = "2024-05-01";
        return createStatisticsFile(mSession, request, mPrompter);
    }

    QStringList fileLines(const QString& dir)
    {
        // A missing file yields the one line "(ingen fil)" instead of an empty list, so a failed
        // comparison shows that nothing was written.
        return readTextLines(dir + "/statistik.skv").value_or(QStringList{"(ingen fil)"});
    }

    // Members are destroyed in reverse order, so the prompter and the session go before the
    // temporary folder is removed.
    QTemporaryDir mDir;
    Session mSession;
    ScriptedPrompter mPrompter;
};

} // namespace

TEST_F(StatisticsFileTest, DaySumsMatchTheFoodsOfEveryCalculation)
{
    const QString dir = threeCalculations();
    // Only the DaySums type is set here; the source index stays at its default, which this mode
    // does not use.
    const StatisticsResult r = run(dir, StatisticsType::DaySums);
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.fileCount, 3);
    // fileCount counts the calculation files found. The completion text is English, while the
    // prompter note before the run is Swedish.
    EXPECT_EQ(r.completionText, "Statistics for 3 files are stored in the file STATISTIK.SKV");
    EXPECT_EQ(mPrompter.texts(),
              QStringList({"När programmet slutat jobba finns statistiken i filen statistik.skv "
                           "i samma mapp som registreringarna"}));
    // kalle, day 1: bread 100 g (1000 kJ, 8 g protein, no iron value), milk 200 g (2 x 270 kJ,
    // 2 x 3.4 g, 2 x 0.02 mg), bar 60 g (0.6 x 1600 kJ, 0.6 x 20 g, 0.6 x 1 mg).
    EXPECT_EQ(fileLines(dir),
              QStringList({"Identitet;DAG;Energi kJ;Protein g;Järn mg;",
                           "Anna.VELM;Dag 2;200;0,0;0,00;", "kalle.velm;Dag 1;2500;26,8;0,64;",
                           "kalle.velm;Dag 3;270;3,4;0,02;", "lisa.velm;Dag 1;500;4,0;0,00;"}));
    const QByteArray bytes = readBytes(dir + "/statistik.skv").value();
    EXPECT_TRUE(bytes.contains("J\xe4rn mg;\r\n")); // Windows-1252, CR LF
}

TEST_F(StatisticsFileTest, DetailListsRowsMealSumsAndDaySums)
{
    const QString dir = threeCalculations();
    // The answer is queued before the run. It answers the detail mode's question "Enbart
    // måltidssummor?"; false asks for every food row as well as the sums.
    mPrompter.answerYesNo(false);
    ASSERT_TRUE(run(dir, StatisticsType::Detail).written);
    EXPECT_EQ(mPrompter.texts().value(0), "Enbart måltidssummor?");
    const QStringList lines = fileLines(dir);
    EXPECT_EQ(lines.value(0),
              "Identitet;Dag;Måltid;kod;livsmedel;gram;Energi kJ;Protein g;Järn mg;");
    // In a food's own row the bread's missing iron is a bare 0, while sums that include it use two
    // decimals. The "Maltidsumma" and "Dagsumma" rows repeat the totals worked out in the first
    // test.
    EXPECT_EQ(lines.filter(QRegularExpression("^kalle")),
              QStringList({"kalle.velm;Dag 1;Frukost;1_10;Rågbröd;100;1000;8,0;0;",
                           "kalle.velm;Dag 1;Frukost;1_20;Mjölk;200;540;6,8;0,04;",
                           "kalle.velm;Dag 1;Frukost;Maltidsumma;;;1540;14,8;0,04;",
                           "kalle.velm;Dag 1;Lunch;F1;Proteinbar;60;960;12,0;0,60;",
                           "kalle.velm;Dag 1;Lunch;Maltidsumma;;;960;12,0;0,60;",
                           "kalle.velm;Dag 1;Dagsumma;;;;2500;26,8;0,64;",
                           "kalle.velm;Dag 3;Middag;1_20;Mjölk;100;270;3,4;0,02;",
                           "kalle.velm;Dag 3;Middag;Maltidsumma;;;270;3,4;0,02;",
                           "kalle.velm;Dag 3;Dagsumma;;;;270;3,4;0,02;"}));
    EXPECT_TRUE(lines.contains("lisa.velm;Dag 1;Frukost;Notis: x;Notis: x;0;0;0,0;0,00;"));

    // Answering yes keeps only meal-sum lines: kalle's Frukost and Lunch on day 1 and Middag on
    // day 3, lisa's Frukost and Anna's meal on day 2, which makes 5 plus the header.
    mPrompter.answerYesNo(true);
    ASSERT_TRUE(run(dir, StatisticsType::Detail).written);
    const QStringList sums = fileLines(dir);
    EXPECT_EQ(sums.size(), 1 + 5);
    EXPECT_EQ(sums.filter("Maltidsumma").size(), 5);
}

TEST_F(StatisticsFileTest, DayAveragesWithEnergyShares)
{
    const QString dir = threeCalculations();
    ASSERT_TRUE(run(dir, StatisticsType::DayAverages).written);
    const QStringList lines = fileLines(dir);
    // Day averages add omega columns and energy-share columns after the selected nutrients. The
    // order of these columns is fixed here.
    EXPECT_EQ(lines.value(0), "Identitet;DAG;Energi kJ;Protein g;Järn mg;OMEGA3 g;OMEGA6 g;PROT%;"
                              "FETT%;KOLH%;SFA%;MUFA%;PUFA%;ALKO%;N3%;N6%;N6/N3;");
    // kalle counts two days: protein (26.8 + 3.4) / 2 = 15.1 g, fat (5.0 + 1.5) / 2 = 3.25 g,
    // carbohydrates (54.6 + 4.8) / 2 = 29.7 g; E = 15.1 x 1700 + 3.25 x 3700 + 29.7 x 1700.
    const double e = 15.1 * 1700 + 3.25 * 3700 + 29.7 * 1700;
    // Each share divides one term by the sum of the three, so the scale of the factors cancels and
    // the protein, fat and carbohydrate shares add up to about 100.
    const auto percent = [e](double kj) {
        return QString::number(100 * kj / e, 'f', 1).replace('.', ',');
    };
    EXPECT_EQ(lines.value(2).toStdString(),
              QStringLiteral("kalle.velm;;1385;15,1;0,33;0,0;0,0;%1;%2;%3;0,0;0,0;0,0;0,0;0,0;0,0;"
                             "0,0;")
                  .arg(percent(15.1 * 1700), percent(3.25 * 3700), percent(29.7 * 1700))
                  .toStdString());
    // One average line per file: the header plus Anna, kalle and lisa.
    EXPECT_EQ(lines.size(), 4);
}

TEST_F(StatisticsFileTest, SourcesShareEntriesByNameInBothModes)
{
    const QString dir = folder("kallor");
    writeCalculation(dir + "/a.velm", {{0, 0, "1_10", 100}});
    // E2 is a different code whose food is also named Rågbröd: 100 g of it gives 500 kJ, against
    // 1000 kJ for 100 g of 1_10.
    writeCalculation(dir + "/b.velm", {{3, 5, "E2", 100}, {3, 5, "1_20", 50}});
    // Only the energy and per-file modes below start with this header line; the combined list adds
    // the count of files to it.
    const QString header = ";;2024-05-01 Mapp " + QDir::toNativeSeparators(dir);

    // One list for all files, energy: two foods named Rågbröd share the entry of the first.
    mPrompter.answerYesNo(true);
    // Source index 1 is energy (field 15). Values are right-aligned to eight characters, e.g. "
    // 1500". The combined entry sums 1000 + 500 kJ and 100 + 100 g under the first code seen,
    // 1_10.
    ASSERT_TRUE(run(dir, StatisticsType::Sources, 1).written);
    EXPECT_EQ(mPrompter.texts().value(0), "Enbart sammanställning?");
    EXPECT_EQ(fileLines(dir),
              QStringList({header + " Summa 2 registreringar", "Energi kJ;gram;Kod;Livsmedel",
                           "    1500;200;1_10;Rågbröd", "     135;50;1_20;Mjölk"}));

    // One list per file.
    mPrompter.answerYesNo(false);
    // Per file, each row starts with the file name, and a " ; ; ;" line separates one file's
    // entries from the next.
    ASSERT_TRUE(run(dir, StatisticsType::Sources, 1).written);
    EXPECT_EQ(
        fileLines(dir),
        QStringList({header, "fil;Energi kJ;gram;Kod;Livsmedel", "a.velm;    1000;100;1_10;Rågbröd",
                     " ; ; ;", "b.velm;     500;100;E2;Rågbröd", "b.velm;     135;50;1_20;Mjölk"}));

    // The grams themselves, per file.
    mPrompter.answerYesNo(false);
    // Index 0 is weight ("Vikt"), so the value column is grams again. In this mode each file
    // repeats its own header line instead of a shared one.
    ASSERT_TRUE(run(dir, StatisticsType::Sources, 0).written);
    EXPECT_EQ(fileLines(dir),
              QStringList({"filnr;gram;gram;Kod;Livsmedel", "a.velm;     100;100;1_10;Rågbröd",
                           "filnr;gram;gram;Kod;Livsmedel", "b.velm;     100;100;E2;Rågbröd",
                           "b.velm;      50;50;1_20;Mjölk"}));

    mPrompter.answerYesNo(true);
    // The combined weight list merges the two Rågbröd entries to 200 g and uses a shorter header
    // with no file column.
    ASSERT_TRUE(run(dir, StatisticsType::Sources, 0).written);
    EXPECT_EQ(fileLines(dir), QStringList({"gram;gram;livsmedel", "     200;200;1_10;Rågbröd",
                                           "      50;50;1_20;Mjölk"}));
}

TEST_F(StatisticsFileTest, UnreadableFileEndsTheRunOrIsCountedAsTheUserAnswers)
{
    const QString dir = folder("trasig");
    writeCalculation(dir + "/a.velm", {{0, 0, "1_10", 100}});
    // b.velm is plain text, not a calculation, so reading it fails.
    ASSERT_TRUE(writeBytes(dir + "/b.velm", "inte en beräkning\r\n"));
    // A previous statistics file; the stopped run must leave it unchanged.
    ASSERT_TRUE(writeBytes(dir + "/statistik.skv", "gammal\r\n"));

    // No yes/no answer is queued, so the "Vill du fortsätta?" question for b.velm gets no yes and
    // the run stops before anything is written.
    const StatisticsResult stopped = run(dir, StatisticsType::DaySums);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_FALSE(stopped.written);
    EXPECT_TRUE(stopped.completionText.isEmpty());
    EXPECT_EQ(mPrompter.texts().last(), "Kan inte läsa filen:   b.velm   Vill du fortsätta?");
    EXPECT_EQ(fileLines(dir), QStringList({"gammal"}));

    // With yes the run goes on past b.velm. fileCount still counts it, but includedCount and the
    // completion text count only a.velm.
    mPrompter.answerYesNo(true);
    const StatisticsResult counted = run(dir, StatisticsType::DaySums);
    EXPECT_TRUE(counted.written);
    EXPECT_EQ(counted.fileCount, 2);
    // Header plus a.velm's one day.
    EXPECT_EQ(fileLines(dir).size(), 2);
    // Nothing of b.velm could be read: the completion text counts the one file included.
    EXPECT_EQ(counted.includedCount, 1);
    EXPECT_EQ(counted.completionText,
              "Statistics for 1 files are stored in the file STATISTIK.SKV");

    // Nor does a line of zeros stand for it among the day averages.
    mPrompter.answerYesNo(true);
    // Again one answer for the question about b.velm; the file keeps the header and a.velm's line
    // only.
    run(dir, StatisticsType::DayAverages);
    EXPECT_EQ(fileLines(dir).size(), 2);
}

TEST_F(StatisticsFileTest, ACutFileAsksAndCountsWhatWasRead)
{
    const QString dir = folder("kapad");
    writeCalculation(dir + "/a.velm", {{0, 0, "1_10", 100}});
    writeCalculation(dir + "/b.velm", {{0, 0, "1_10", 50}, {3, 0, "1_10", 70}});
    const QByteArray whole = readBytes(dir + "/b.velm").value();
    // Cuts b.velm just before the first "*1/0" in its bytes. Per the test's own comment, this
    // keeps day 1 and drops day 4.
    ASSERT_TRUE(writeBytes(dir + "/b.velm", whole.left(whole.indexOf("*1/0"))));

    const StatisticsResult stopped = run(dir, StatisticsType::DaySums);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(mPrompter.texts().last(), "Kan inte läsa filen:   b.velm   Vill du fortsätta?");

    mPrompter.answerYesNo(true);
    // A file read in part counts as included, so both files count, unlike the wholly unreadable
    // file of the previous test.
    const StatisticsResult counted = run(dir, StatisticsType::DaySums);
    EXPECT_EQ(counted.includedCount, 2);
    // The day before the cut is counted; day 4 is not in the file any more.
    EXPECT_EQ(fileLines(dir).size(), 3);
}

TEST_F(StatisticsFileTest, ProgressCountsTheFilesAndCancelKeepsTheEarlierFile)
{
    const QString dir = threeCalculations();
    // Must survive the cancelled run below.
    ASSERT_TRUE(writeBytes(dir + "/statistik.skv", "gammal\r\n"));
    StatisticsRequest request;
    request.folder = dir;
    QList<std::pair<int, int>> calls;
    // The callback runs with the number of files done and the total: before the first file, and
    // again after each one. Returning false cancels the run, so the call with done == 2 stops it
    // before the third file.
    request.progress = [&calls](int done, int total) {
        calls.append({done, total});
        return done < 2; // cancelled before the third file
    };
    // The request type is left at its default here.
    const StatisticsResult cancelled = createStatisticsFile(mSession, request, mPrompter);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_FALSE(cancelled.written);
    EXPECT_EQ(calls, (QList<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
    // Cancelling leaves the earlier file as it was.
    EXPECT_EQ(fileLines(dir), QStringList({"gammal"}));

    request.progress = [](int, int) { return true; };
    EXPECT_TRUE(createStatisticsFile(mSession, request, mPrompter).written);
    // A run that is not cancelled writes the header and kalle's two days plus Anna's and lisa's
    // one day each.
    EXPECT_EQ(fileLines(dir).size(), 5);
}

TEST_F(StatisticsFileTest, TheSessionKeepsItsCalculationAndNorm)
{
    const QString dir = threeCalculations();
    // Gives the session a changed calculation, a file name and a norm kind, so the test can check
    // that a statistics run leaves all of them as they were.
    mSession.calculation().setRow(5, 5, 5, test::foodRow("egen", 10.0f));
    mSession.calculation().setModified(true);
    mSession.setCalculationFileName("min.velm");
    mSession.norm().setKind("egennorm");
    const NutrientValues norm = mSession.norm().values();

    mPrompter.answerYesNo(true);
    // Sources mode with the default source index 3; the queued yes answers the "Enbart
    // sammanställning?" question.
    ASSERT_TRUE(run(dir, StatisticsType::Sources).written);
    EXPECT_EQ(mSession.calculation().row(5, 5, 5).code, "egen");
    EXPECT_FALSE(mSession.calculation().isRowInUse(0, 0, 1));
    EXPECT_TRUE(mSession.calculation().isModified());
    EXPECT_EQ(mSession.calculationFileName(), "min.velm");
    EXPECT_EQ(mSession.norm().kind(), "egennorm");
    EXPECT_EQ(mSession.norm().values(), norm);
    // Exactly one answer was queued and it was used, so the run asked that one question and no
    // other.
    EXPECT_EQ(mPrompter.unanswered(), 0);
}

TEST_F(StatisticsFileTest, ShownInTheSessionFileByFileAsOpenShowsThem)
{
    const QString dir = threeCalculations();
    mSession.calculation().setRow(5, 5, 5, test::foodRow("egen", 10.0f));
    mSession.calculation().setModified(true);
    mSession.norm().setKind("egennorm");
    StatisticsRequest request;
    request.folder = dir;

    // Cancel to New's question keeps the calculation, and nothing is read or written.
    mPrompter.answerYesNoCancel(Prompter::Answer::Cancel);
    const StatisticsResult cancelled =
        createStatisticsFileShowingEachFile(mSession, request, mPrompter);
    EXPECT_FALSE(cancelled.written);
    EXPECT_EQ(mSession.calculation().row(5, 5, 5).code, "egen");
    EXPECT_FALSE(QFile::exists(dir + "/statistik.skv"));

    QStringList shown;
    // recalculated fires once for each file loaded into the session. The slot records the file
    // name the session holds at that moment.
    QObject::connect(&mSession, &Session::recalculated, &mSession,
                     [&] { shown << QFileInfo(mSession.calculationFileName()).fileName(); });
    // No discards the changed calculation without saving and lets the run load each file in turn.
    mPrompter.answerYesNoCancel(Prompter::Answer::No);
    ASSERT_TRUE(createStatisticsFileShowingEachFile(mSession, request, mPrompter).written);
    // The files are shown in the same order that the day-sum lines list them.
    EXPECT_EQ(shown, QStringList({"Anna.VELM   d", "kalle.velm   d", "lisa.velm   d"}));
    // The session holds the last file, with its meal-type lists; the norm stays.
    EXPECT_FALSE(mSession.calculation().isRowInUse(5, 5, 5));
    EXPECT_EQ(mSession.calculation().row(0, 0, 1).code, "1_10");
    EXPECT_FALSE(mSession.calculation().isModified());
    // After loading lisa.velm, meal kind 0's list holds the note first and then the bread, the
    // reverse of lisa's row order.
    EXPECT_EQ(mSession.recentLists().mealKindFoods(0).names(),
              QStringList({"Notis: x", mSession.calculation().row(0, 0, 1).name}));
    EXPECT_EQ(mSession.norm().kind(), "egennorm");
    // The file is the one the run without the session writes.
    const QByteArray written = readBytes(dir + "/statistik.skv").value_or("");
    // Writes again over the same path, so equal bytes mean both ways produce the same statistics
    // file.
    ASSERT_TRUE(createStatisticsFile(mSession, request, mPrompter).written);
    EXPECT_EQ(readBytes(dir + "/statistik.skv").value_or("-"), written);
}

TEST_F(StatisticsFileTest, AFileThatCannotBeWrittenIsReported)
{
    // A folder where statistik.skv cannot be replaced, whatever the user's rights: a directory
    // has its name.
    const QString blocked = folder("blockerad");
    // A directory called statistik.skv cannot be replaced by a file, so the write fails whatever
    // the file permissions are.
    ASSERT_TRUE(QDir().mkpath(blocked + "/statistik.skv"));
    writeCalculation(blocked + "/a.velm", {{0, 0, "1_10", 100}});
    const StatisticsResult failed = run(blocked, StatisticsType::DaySums);
    EXPECT_FALSE(failed.written);
    EXPECT_TRUE(failed.completionText.isEmpty());
    // The error names the target in native separators, the way the user sees paths.
    EXPECT_EQ(mPrompter.texts().last(),
              "Kan ej spara " + QDir::toNativeSeparators(blocked + "/statistik.skv"));
    EXPECT_TRUE(QFileInfo(blocked + "/statistik.skv").isDir());
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(blocked).entryList(QDir::Files), QStringList({"a.velm"}));
}

TEST_F(StatisticsFileTest, EmptyFolderGivesTheHeaderOnly)
{
    const QString dir = folder("tom");
    // A folder with no calculation files still gives a written file and a completion text with the
    // count 0.
    const StatisticsResult r = run(dir, StatisticsType::DaySums);
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.completionText, "Statistics for 0 files are stored in the file STATISTIK.SKV");
    EXPECT_EQ(fileLines(dir), QStringList({"Identitet;DAG;Energi kJ;Protein g;Järn mg;"}));
}

TEST(StatisticsSourceList, ItemsAndTheirFieldNumbers)
{
    // A catalogue that names only energy; the source list below is not limited to what the
    // catalogue names.
    const NutrientCatalogueLoad load = NutrientCatalogue::fromBytes("15 Energi kJ,0\r\n");
    const QStringList items = sourceNutrientItems(load.catalogue);
    // Item 0 is weight and the rest are nutrients, 71 in all, however few the catalogue names.
    EXPECT_EQ(items.size(), 71);
    EXPECT_EQ(items.value(0), "Vikt");
    EXPECT_EQ(items.value(1), "Energi kJ");
    // Pairs of list index and field number: weight maps to field 0, and an index outside 0..70
    // maps to -1.
    const std::pair<int, int> fields[] = {{0, 0},   {1, 15},  {2, 16}, {3, 19},
                                          {70, 86}, {71, -1}, {-1, -1}};
    for (const auto& [index, field] : fields)
        EXPECT_EQ(sourceNutrientField(index), field) << index;
}
