/*
 * Runs the CLI's search command against the search fixture's directory and compares what it
 * prints. The food list comes first, followed by fixed section header lines with their hits, and
 * each option switches one search box. No hit gives status 1, a bad argument gives status 2 with
 * output on stderr only, and a missing table gives status 3. A last test uses the tables in the
 * program's own directory when they exist and skips otherwise.
 */
#include "clirunner.h"
#include "nutrients/table.h"
#include "searchfixture.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::CliResult;
using velmora::test::runCli;

namespace {

// The header lines must match character for character, including their leading spaces, because
// whole output lines are compared against them.
const QStringList kHeaders{"           --- FABRIKANTER (+ = wwwinfo) ---",
                           "                         --- EGNA VÄRDEN ---",
                           "                         --- DABAS EJ AKTIVERAD ---",
                           "                         --- RECEPT EGNA ---",
                           "                         --- RECEPT ALLMÄNNA ---"};

class CliSearchTest : public test::SearchFixture
{
protected:
    // Skipping empty parts drops the empty string after the final newline.
    QStringList lines(const QString& out) { return out.split('\n', Qt::SkipEmptyParts); }

    CliResult search(const QStringList& args)
    {
        return runCli(QStringList{"--dir", dir.path(), "search"} + args);
    }
};

TEST_F(CliSearchTest, PrintsTheFoodListOfTheKeywordSearch)
{
    const CliResult r = search({"gröt"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // Foods matched by the plain search come before the first header, and each section's hits
    // follow its header; "Risgrynsgröt" is listed twice, once in each place.
    EXPECT_EQ(r.out, "Gröt av havre\nGrötris\nRisgrynsgröt\n" + kHeaders[0] +
                         "\nGröt Nestlé\nNestlé gröt\n" + kHeaders[1] + "\nMin gröt\n" +
                         kHeaders[2] + "\n" + kHeaders[3] + "\nHavregrynsgröt\n" + kHeaders[4] +
                         "\nGröt med bär\nRisgrynsgröt\n");
    EXPECT_TRUE(r.err.isEmpty());
}

TEST_F(CliSearchTest, OptionsSetTheBoxesOfTheSearch)
{
    const struct
    {
        QStringList args;
        QString firstLine;
        QString alsoListed;
    } cases[] = {
        {{"--norsk", "--no-svensk", "gröt"}, "Havregröt/No", ""},
        {{"--dansk", "gröt"}, "Gröt av havre", "Gröt/dk"},
        {{"--expired", "gröt"}, "Gröt av havre", "Rågmjölsgröt utgått"},
        {{"--dabas", "gröt"}, "Gröt av havre", "Knäckebröd gröt /Leksands"},
        {{"mjölk", "fet"}, "Mjölk fett 3%", "Filmjölk fet 3%"},
        {{"--keys", "gröt"}, "Gröt av havre{1_1}250@port", " --- RECEPT ALLMÄNNA---"},
    };
    for (const auto& c : cases) {
        const CliResult r = search(c.args);
        EXPECT_EQ(r.status, 0) << c.args.join(' ').toStdString() << r.err.toStdString();
        const QStringList out = lines(r.out);
        EXPECT_EQ(out.value(0), c.firstLine) << c.args.join(' ').toStdString();
        if (!c.alsoListed.isEmpty()) {
            EXPECT_TRUE(out.contains(c.alsoListed)) << c.args.join(' ').toStdString();
        }
    }
    // Without --expired, the expired food from the case above must not appear.
    EXPECT_FALSE(lines(search({"gröt"}).out).contains("Rågmjölsgröt utgått"));
}

TEST_F(CliSearchTest, NoHitPrintsTheHeadersAndTheNoHitLineWithStatusOne)
{
    const CliResult r = search({"xyz"});
    EXPECT_EQ(r.status, 1);
    // With no hit, every header is still printed, followed by the no-hit line, which shows the
    // word in upper case after two spaces.
    EXPECT_EQ(lines(r.out), kHeaders + QStringList{"Ingen träff på  XYZ"});
}

TEST_F(CliSearchTest, BadArgumentsAndMissingTablesAreReported)
{
    const CliResult help = search({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("--no-svensk"));
    EXPECT_TRUE(runCli({"--help"}).out.contains("search [--dabas]"));

    // No word, --keys with no word after it, and an unknown option all give status 2, print to
    // stderr and print nothing on stdout.
    for (const QStringList& args :
         {QStringList{}, QStringList{"--keys"}, QStringList{"--x", "gröt"}}) {
        const CliResult r = search(args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_TRUE(r.out.isEmpty());
    }
    // After "--", "-gröt" is read as a search word rather than an option, so the run ends with no
    // hit and status 1 instead of status 2.
    EXPECT_EQ(search({"--", "-gröt"}).status, 1) << "after -- every argument is a word";

    // With recept2.db removed, the search cannot open its tables and reports the missing file with
    // status 3.
    ASSERT_TRUE(QFile::remove(QDir(dir.path()).filePath("recept2.db")));
    const CliResult missing = search({"gröt"});
    EXPECT_EQ(missing.status, 3);
    EXPECT_TRUE(missing.err.contains("recept2.db")) << missing.err.toStdString();
    EXPECT_TRUE(missing.out.isEmpty());
}

// The program's own directory holds the bundled tables once they have been built.
TEST(CliSearchBundledData, GrotListsPrefixMatchesFirstThenTheSections)
{
    Table national;
    // The test is skipped when the table cannot be opened or holds no records.
    if (!national.open(test::binDir(), "lunova100") || national.recordCount() == 0)
        GTEST_SKIP() << "no bundled national table in " << test::binDir().toStdString();

    const CliResult r = runCli({"search", "gröt"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList out = r.out.split('\n', Qt::SkipEmptyParts);
    // indexOf gives -1 for a missing header. Because the first position must be above 0 and the
    // list sorted, every header must be present, in order, and at least one food line must come
    // before the headers.
    QList<qsizetype> at;
    for (const QString& h : kHeaders)
        at << out.indexOf(h);
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()) && at.first() > 0) << r.out.toStdString();

    const QStringList foods = out.mid(0, at.first());
    EXPECT_TRUE(foods.first().toUpper().startsWith("GRÖT")) << foods.first().toStdString();
    // The flag flips to true at the first food that contains the word without starting with it;
    // after that, a food that starts with the word fails the test, and at least one food of that
    // kind must be listed.
    bool inContains = false;
    for (const QString& name : foods) {
        EXPECT_TRUE(name.toUpper().contains("GRÖT")) << name.toStdString();
        const bool prefix = name.toUpper().startsWith("GRÖT");
        EXPECT_FALSE(inContains && prefix) << "prefix matches come first: " << name.toStdString();
        inContains = inContains || !prefix;
    }
    EXPECT_TRUE(inContains);
}

} // namespace
