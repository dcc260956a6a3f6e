/*
 * Starts velmora-cli from the test binary directory with QProcess and checks its stat command,
 * which reads the calculation files in a folder and writes statistik.skv into it. writeCalculation
 * saves a one-row calculation in the file format the program reads. CliStatTest lays out a work
 * directory with registers beside a folder of two such files, and runs stat with that work
 * directory and the temporary root as the current directory. The tests check the file's lines, the
 * completion text, the stop or continue at an unreadable file, and exit statuses 2 for bad
 * arguments and 3 for missing paths.
 */
#include "../core/calc/calcfixture.h"
#include "../core/files/filesfixture.h"
#include "base/textfile.h"
#include "files/calculationfile.h"
#include "nutrients/table.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace velmora;

namespace {

struct CliResult
{
    // Stays -1 when the process did not exit normally, so a crash can never pass as exit code 0.
    int status = -1;
    QString out;
    QString err;
};

// Waits up to 60 seconds. An empty workingDirectory leaves QProcess on the test's own current
// directory. Both output streams are decoded as UTF-8.
CliResult runCli(const QStringList& args, const QString& workingDirectory = QString())
{
    QProcess p;
    if (!workingDirectory.isEmpty())
        p.setWorkingDirectory(workingDirectory);
    p.start(test::binDir() + QStringLiteral("/velmora-cli"), args);
    EXPECT_TRUE(p.waitForFinished(60000)) << args.join(' ').toStdString();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Puts one food row at the given day, meal 0, row 1, then serialises it with empty diabetes logs.
// The day is zero-based: day 2 shows up as "Dag 3" in the statistics.
bool writeCalculation(const QString& path, const QString& code, float grams, int day = 0)
{
    auto calc = std::make_unique<Calculation>();
    calc->setRow(day, 0, 1, test::foodRow(code, grams));
    return writeBytes(path, calculationFileBytes(*calc, DiabetesLogs(), "d"));
}

// A working directory with the bundled nutrient names and the file registers, and beside it a
// folder "berakningar" with two calculations and a selection file of kJ and protein.
class CliStatTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // The registers and nvnamn.txt go into "arbete", which --dir points at. The calculations
        // sit in a separate folder, so the statistics file lands beside them and not in the work
        // directory.
        ASSERT_TRUE(QDir(mDir.path()).mkpath("arbete"));
        ASSERT_TRUE(QDir(mDir.path()).mkpath("berakningar"));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(VELMORA_SOURCE_DIR "/data/nvnamn.txt"), work("nvnamn.txt")));
        test::makeFileRegisters(work(""));
        ASSERT_TRUE(writeCalculation(calcs("kalle.velm"), "1_10", 100.0f));
        ASSERT_TRUE(writeCalculation(calcs("lisa.velm"), "1_20", 50.0f, 2));
        // Written at the temporary root and passed by its relative name, so it is found only
        // because stat runs with mDir as the current directory.
        ASSERT_TRUE(writeBytes(mDir.filePath("urval.nvval"), "15\r\n19\r\n"));
    }

    QString work(const QString& name) const { return mDir.filePath("arbete/" + name); }
    QString calcs(const QString& name) const { return mDir.filePath("berakningar/" + name); }

    // Runs "stat" from the temporary directory, so that relative paths are resolved there.
    CliResult stat(const QStringList& args)
    {
        // The folder argument "berakningar" is relative too, and resolves against mDir.
        return runCli(QStringList{"--dir", work(""), "stat"} + args, mDir.path());
    }

    QTemporaryDir mDir;
};

} // namespace

TEST_F(CliStatTest, WritesTheStatisticsFileAndPrintsTheCompletionText)
{
    // Selection urval.nvval holds fields 15 and 19, which become the header's energy and protein
    // columns.
    const CliResult r = stat({"berakningar", "--type", "1", "--selection", "urval.nvval"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "Statistics for 2 files are stored in the file STATISTIK.SKV\n");
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    // Values use a decimal comma. lisa.velm has 50 g of 1_20, so its 135 kJ and 1,7 g are half of
    // that food's values per 100 g. Its day index 2 prints as "Dag 3".
    EXPECT_EQ(readTextLines(calcs("statistik.skv")).value_or(QStringList()),
              QStringList({"Identitet;DAG;Energi kJ;Protein g;", "kalle.velm;Dag 1;1000;8,0;",
                           "lisa.velm;Dag 3;135;1,7;"}));

    // Each run rewrites statistik.skv: the lines read next contain only this run's output. Here
    // --nutrient=0 and --summary list grams per food with its code and name.
    const CliResult sources = stat({"berakningar", "--type=3", "--summary", "--nutrient=0"});
    EXPECT_EQ(sources.status, 0) << sources.err.toStdString();
    EXPECT_EQ(readTextLines(calcs("statistik.skv")).value_or(QStringList()),
              QStringList(
                  {"gram;gram;livsmedel", "     100;100;1_10;Rågbröd", "      50;50;1_20;Mjölk"}));

    // --meal-sums-only goes with type 0. Each calculation here has one meal, so there are two
    // meal-sum lines.
    const CliResult detail = stat({"berakningar", "--type", "0", "--meal-sums-only"});
    EXPECT_EQ(detail.status, 0) << detail.err.toStdString();
    EXPECT_EQ(
        readTextLines(calcs("statistik.skv")).value_or(QStringList()).filter("Maltidsumma").size(),
        2);
}

TEST_F(CliStatTest, UnreadableFileStopsTheRunUnlessToldToContinue)
{
    // Any bytes that don't parse as a calculation will do.
    ASSERT_TRUE(writeBytes(calcs("trasig.velm"), "\x01\x02 inte en beräkning"));
    const CliResult stopped = stat({"berakningar", "--type", "1"});
    EXPECT_EQ(stopped.status, 1);
    EXPECT_TRUE(stopped.out.isEmpty());
    EXPECT_TRUE(stopped.err.contains("Kan inte läsa filen:   trasig.velm   Vill du fortsätta?"))
        << stopped.err.toStdString();
    // A stopped run writes no statistics file at all, not even the part for the readable files.
    EXPECT_FALSE(QFile::exists(calcs("statistik.skv")));

    const CliResult continued = stat({"berakningar", "--type", "1", "--continue"});
    EXPECT_EQ(continued.status, 0);
    // Nothing of trasig.velm could be read: only the files included are counted.
    EXPECT_EQ(continued.out, "Statistics for 2 files are stored in the file STATISTIK.SKV\n");
    EXPECT_TRUE(QFile::exists(calcs("statistik.skv")));
}

TEST_F(CliStatTest, HelpAndBadArguments)
{
    const CliResult help = stat({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("--meal-sums-only")) << help.out.toStdString();
    EXPECT_TRUE(runCli({"--help"}).out.contains("stat MAPP --type 0|1|2|3"));

    // The cases show which options go with which type: --meal-sums-only only with type 0,
    // --summary and --nutrient with type 3, where 71 is out of range though 0 is accepted.
    const struct
    {
        QStringList args;
        int status;
    } cases[] = {
        {{}, 2},
        {{"berakningar"}, 2},
        {{"--type", "1"}, 2},
        {{"berakningar", "--type", "4"}, 2},
        {{"berakningar", "--type"}, 2},
        {{"berakningar", "--type", "x"}, 2},
        {{"berakningar", "annan", "--type", "1"}, 2},
        {{"berakningar", "--type", "1", "--meal-sums-only"}, 2},
        {{"berakningar", "--type", "1", "--summary"}, 2},
        {{"berakningar", "--type", "3", "--nutrient", "71"}, 2},
        {{"berakningar", "--type", "1", "--bogus"}, 2},
        {{"berakningar", "--type", "1", "--selection"}, 2},
        {{"saknas", "--type", "1"}, 3},
        {{"berakningar", "--type", "1", "--selection", "saknas.nvval"}, 3},
    };
    for (const auto& c : cases) {
        const CliResult r = stat(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty()) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.args.join(' ').toStdString();
    }
    // None of the failing runs leaves a partial statistics file behind.
    EXPECT_FALSE(QFile::exists(calcs("statistik.skv")));
}

// The program's own directory holds the bundled tables once they have been built.
TEST(CliStatBundledData, DaySumsOfANationalFood)
{
    Table national;
    // Skipped when the tables have not been built beside the binary.
    if (!national.open(test::binDir(), "lunova100") || national.recordCount() == 0)
        GTEST_SKIP() << "no bundled national table in " << test::binDir().toStdString();
    ASSERT_TRUE(national.first());
    const QString code = national.text("Kod");
    const double kj = national.number(14);

    QTemporaryDir dir;
    ASSERT_TRUE(writeCalculation(dir.filePath("kalle.velm"), code, 200.0f));
    // Called without --dir and without a working directory, and given the calculation folder as an
    // absolute path.
    const CliResult r = runCli({"stat", dir.path(), "--type", "1"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "Statistics for 1 files are stored in the file STATISTIK.SKV\n");
    const QStringList lines = readTextLines(dir.filePath("statistik.skv")).value_or(QStringList());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Identitet;DAG;Energi kJ;")) << lines[0].toStdString();
    // 200 g is twice the per-100 g figure, so the first value column must be number(14) times two,
    // rounded to a whole number.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("kalle.velm;Dag 1;%1;").arg(qRound(kj * 2))))
        << lines[1].toStdString();
}
