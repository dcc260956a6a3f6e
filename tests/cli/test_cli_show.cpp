/*
 * Runs the built command-line program as a separate process through runCli and checks what its
 * show command prints for a food code, its exit status and what goes to standard error.
 * CliShowTest gives each test a fresh temporary working directory holding a copy of the source
 * tree's nvnamn.txt and five small register tables. writeSelection can add a selection file before
 * a run. The statuses checked are 0 for a printed food, 1 for an unknown code, 2 for bad arguments
 * and 3 for a missing register or directory.
 */
#include "clirunner.h"
#include "fixturetables.h"
#include "nutrients/table.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::CliResult;
using velmora::test::runCli;

namespace {

// A working directory with the bundled nutrient names and small registers: one code in both the
// national and the manufacturer register, and a national food with an empty nutrient.
class CliShowTest : public ::testing::Test
{
protected:
    // Every test gets its own QTemporaryDir, so a file written or removed by one test never
    // reaches another.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(VELMORA_SOURCE_DIR "/data/nvnamn.txt"), path("nvnamn.txt")));
        // Field 20 is left out of this food, so it prints as "-". Field 21 is an explicit 0.0 and
        // prints as "0.0".
        ASSERT_TRUE(test::makeFoodTable(
            dir.path(), "lunova100",
            {{"1_2", "Rågbröd ÄÖ", {{"15", 912.0}, {"16", 218.0}, {"19", 6.25}, {"21", 0.0}}}}));
        // Code 1_2 is also in this register under another name. The show test expects the national
        // name, so the national register wins when a code is in both.
        ASSERT_TRUE(test::makeFoodTable(
            dir.path(), "fabrikant",
            {{"1_2", "Fabrikantens bröd", {{"19", 99.0}}}, {"Nest9", "Välling", {{"19", 2.0}}}}));
        // These registers are empty but must exist: MissingRegisterIsReportedByFileName shows that
        // a run stops with status 3 when one of them is gone.
        for (const char* name : {"lunova2005", "egna", "dabas"})
            ASSERT_TRUE(test::makeFoodTable(dir.path(), name, {}));
    }

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    // The lines use CRLF breaks, one field number per line, the same form the fixture in the stat
    // tests writes.
    void writeSelection(const QByteArray& lines)
    {
        // No initdir.txt: the calculation directory is "." and the selection file ".nvval.txt".
        QFile f(path(".nvval.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines);
    }

    QTemporaryDir dir;
};

TEST_F(CliShowTest, PrintsTheNationalFoodWithTheSelectedNutrients)
{
    // Traced: 15 gives 912 kJ, 19 gives 6.25 rounded to one decimal (6.3), 20 is absent (-), 21 is
    // 0.0, and 31 is not in the food (-). The rows come out in the selection file's order.
    writeSelection("15\r\n19\r\n20\r\n21\r\n31\r\n");
    const CliResult r = runCli({"--dir", dir.path(), "show", "1_2"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // Name, value and unit in columns: no label runs into its value.
    EXPECT_EQ(r.out, "Rågbröd ÄÖ\n"
                     "\n"
                     "Energi     912 kJ\n"
                     "Protein    6.3 g\n"
                     "Fett         - g\n"
                     "Kolhydr    0.0 g\n"
                     "Niacinekv    - mg\n");
    EXPECT_TRUE(r.err.isEmpty());

    // The --dir=PATH form is accepted as well as two separate arguments. Nest9 is only in the
    // manufacturer register, so the lookup falls through to it.
    const CliResult maker = runCli({"--dir=" + dir.path(), "show", "Nest9"});
    EXPECT_EQ(maker.status, 0);
    EXPECT_TRUE(maker.out.startsWith("Välling\n\n"));
}

TEST_F(CliShowTest, AllListsEveryNutrientAndNoSelectionFileGivesTheDefaults)
{
    const CliResult all = runCli({"--dir", dir.path(), "show", "1_2", "--all"});
    EXPECT_EQ(all.status, 0);
    // SkipEmptyParts drops the blank line after the name, leaving the name plus one line per
    // nutrient.
    const QStringList lines = all.out.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 1 + 72);
    // With --all, the row after the first nutrient is energy in kcal, read from field 16 (218).
    EXPECT_TRUE(QRegularExpression("^Energi +218 kcal$").match(lines.value(2)).hasMatch())
        << lines.value(2).toStdString();
    // The values end in one column, with their units after them.
    const qsizetype valueEnd = lines.value(1).lastIndexOf(' ');
    for (const QString& line : lines.mid(1)) {
        EXPECT_EQ(line.lastIndexOf(' '), valueEnd) << line.toStdString();
        EXPECT_NE(line.at(valueEnd - 1), ' ') << line.toStdString();
    }

    // This test writes no .nvval.txt, so the default selection applies and prints nine nutrient
    // lines.
    const CliResult defaults = runCli({"--dir", dir.path(), "show", "1_2"});
    EXPECT_EQ(defaults.out.split('\n', Qt::SkipEmptyParts).size(), 1 + 9);
}

TEST_F(CliShowTest, UnknownCodeSaysSoWithStatusOne)
{
    const CliResult r = runCli({"--dir", dir.path(), "show", "9_999"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Livsmedel med nr 9_999 finns ej.\n");
    EXPECT_TRUE(r.out.isEmpty());
}

TEST_F(CliShowTest, MissingRegisterIsReportedByFileName)
{
    // The run must fail with status 3, name the missing file on standard error, and leave the file
    // absent rather than create an empty one.
    ASSERT_TRUE(QFile::remove(path("dabas.db")));
    const CliResult r = runCli({"--dir", dir.path(), "show", "1_2"});
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.err.contains("dabas.db")) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("dabas.db")));
}

TEST(CliArguments, HelpAndBadArguments)
{
    const CliResult help = runCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("show KOD [--all]")) << help.out.toStdString();
    // Help after a subcommand also exits with 0.
    EXPECT_EQ(runCli({"show", "--help"}).status, 0);

    const struct
    {
        QStringList args;
        int status;
    } cases[] = {
        {{}, 2},
        {{"bogus"}, 2},
        {{"--bogus", "show", "1_2"}, 2},
        {{"show"}, 2},
        {{"show", "1_2", "1_3"}, 2},
        {{"show", "--bogus", "1_2"}, 2},
        {{"--dir"}, 2},
        {{"--dir", "/no/such/velmora/dir", "show", "1_2"}, 3},
    };
    // In every failing case standard output stays empty and the message goes to standard error: 2
    // for a syntax problem, 3 for a directory that does not exist.
    for (const auto& c : cases) {
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty()) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.args.join(' ').toStdString();
    }
}

// The program's own directory holds the bundled tables once they have been built.
TEST(CliBundledData, ShowsANationalFood)
{
    Table national;
    // Skips rather than fails when the tables have not been built beside the binary.
    if (!national.open(test::binDir(), "lunova100") || national.recordCount() == 0)
        GTEST_SKIP() << "no bundled national table in " << test::binDir().toStdString();
    ASSERT_TRUE(national.setIndex("livsmedel"));
    ASSERT_TRUE(national.first());
    const QString code = national.text("Kod");
    const QString name = national.text("Livsmedel");

    const CliResult r = runCli({"show", code, "--all"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // No SkipEmptyParts here, so the blank second line and the empty piece after the final newline
    // both count.
    const QStringList lines = r.out.split('\n');
    EXPECT_EQ(lines.value(0), name);
    EXPECT_EQ(lines.value(1), "");
    EXPECT_TRUE(QRegularExpression("^Energi +(-|[0-9.]+) kJ$").match(lines.value(2)).hasMatch())
        << lines.value(2).toStdString();
    EXPECT_EQ(lines.size(), 2 + 72 + 1); // the last line ends with a line break too
}

} // namespace
