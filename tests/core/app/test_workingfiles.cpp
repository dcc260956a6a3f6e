/*
 * Tests how the program reads its three working files (country code, calculation directory and
 * editing password) and how it finds and enters its working directory from the program path. Each
 * fixture test gets its own fresh temporary directory, so no test sees another's files. Paths
 * built by missing() lie in a subfolder no test here creates, so reading them fails. The last test
 * changes the process's current directory and sets it back at the end.
 */
#include "app/workingfiles.h"
#include "base/textfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

class WorkingFilesTest : public ::testing::Test
{
protected:
    // Every test writes into mDir, so a directory that could not be created stops the test before
    // any file is written.
    void SetUp() override { ASSERT_TRUE(mDir.isValid()); }

    // Writes the bytes under the name and returns the full path. A failed write is recorded as a
    // test failure, but the path is still returned so the caller's expectation still runs.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = mDir.filePath(name);
        EXPECT_TRUE(writeBytes(path, bytes));
        return path;
    }

    // Points into a "missing" subfolder that nothing here creates, so the file cannot be read.
    QString missing(const QString& name) const { return mDir.filePath("missing/" + name); }

    QTemporaryDir mDir;
};

} // namespace

// The password is the last line that is not empty, kept exactly as stored with no trimming. An
// empty file, a file of only an empty line, and an unreadable file all give the default passed in.
TEST_F(WorkingFilesTest, PasswordIsTheLastNonEmptyLine)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        const char* password;
    };
    // Each case writes losenord.txt again over the same path, so each reading sees only that
    // case's bytes; "stray empty last line" skips the trailing empty line and takes TVA before it.
    const Case cases[] = {
        {"three lines", "ETT\r\nTVA\r\nHEMLIGT\r\n", "HEMLIGT"},
        {"kept exactly as stored", "  hemligt\n", "  hemligt"},
        {"empty file", "", "DEFAULT"},
        {"stray empty last line", "ETT\r\nTVA\r\n\r\n", "TVA"},
        {"only an empty line", "\r\n", "DEFAULT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(readEditingPassword(write("losenord.txt", c.bytes), "DEFAULT"), c.password);
    }
    EXPECT_EQ(readEditingPassword(missing("losenord.txt"), "DEFAULT"), "DEFAULT");
}

// The country code is the first line upper-cased ("e" gives "E"), and the directory is the first
// line as stored, spaces kept. An empty file or an empty first line gives an empty code. An
// unreadable path gives "S" for the country and "." for the directory.
TEST_F(WorkingFilesTest, CountryCodeAndCalculationDirectoryComeFromTheFirstLine)
{
    EXPECT_EQ(readCountryCode(write("country.txt", "e\r\nS\r\n")), "E");
    // Only a file that cannot be read starts Swedish; an empty one selects no country.
    EXPECT_EQ(readCountryCode(write("country.txt", "")), "");
    EXPECT_EQ(readCountryCode(write("country.txt", "\r\nS\r\n")), "");
    EXPECT_EQ(readCountryCode(missing("country.txt")), "S");
    EXPECT_EQ(readCountryCode(mDir.path()), "S"); // a folder cannot be read as a file

    EXPECT_EQ(readCalculationDirectory(write("initdir.txt", "/home/anna/kost/\r\nx\r\n")),
              "/home/anna/kost/");
    EXPECT_EQ(readCalculationDirectory(write("initdir.txt", " kost \n")), " kost ");
    EXPECT_EQ(readCalculationDirectory(missing("initdir.txt")), ".");
}

// WorkingFiles::read applies the three readers to country.txt, initdir.txt and losenord.txt in the
// given directory. A directory that does not exist gives each fallback: "S", "." and the settings'
// defaultPassword.
TEST_F(WorkingFilesTest, ReadsAllThreeFromTheWorkingDirectory)
{
    write("country.txt", "n\r\n");
    write("initdir.txt", "kost/\r\n");
    write("losenord.txt", "A\r\nB\r\n");
    AppSettings settings;
    // The password fallback comes from AppSettings, set here by hand rather than loaded from an
    // ini file.
    settings.defaultPassword = "FROMINI";

    const WorkingFiles files = WorkingFiles::read(mDir.path(), settings);
    EXPECT_EQ(files.countryCode, "N");
    EXPECT_EQ(files.calculationDirectory, "kost/");
    EXPECT_EQ(files.editingPassword, "B");

    const WorkingFiles none = WorkingFiles::read(mDir.filePath("missing"), settings);
    EXPECT_EQ(none.countryCode, "S");
    EXPECT_EQ(none.calculationDirectory, ".");
    EXPECT_EQ(none.editingPassword, "FROMINI");
}

// countryFeatures maps a code to breakfast names, whether the language choice is hidden, the
// checked national table, the search box text and a start language number. "S" and "X" differ only
// in hiding the language choice. Unknown, empty and lower-case codes all get the same no-table
// result.
TEST(CountryFeatures, EachCodeSetsItsNamesBoxSearchTextAndLanguage)
{
    struct Case
    {
        const char* code;
        const char* button;
        const char* longName;
        bool hides;
        NationalTable table;
        const char* search;
        int language;
    };
    const Case cases[] = {
        {"S", "Frukost", "Frukost", false, NationalTable::Swedish, "Sök", 1},
        {"X", "Frukost", "Frukost", true, NationalTable::Swedish, "Sök", 1},
        {"N", "Frukost", "Frukost", false, NationalTable::Norwegian, "Sök", 4},
        {"D", "M-mad", "Morgenmad", false, NationalTable::Danish, "Sök", 3},
        {"E", "B-fast", "BreakFast", false, NationalTable::Swedish, "Find", 2},
        {"Q", "Frukost", "Frukost", false, NationalTable::None, "", 0},
        {"", "Frukost", "Frukost", false, NationalTable::None, "", 0},
        // Codes are compared after upper-casing, which the reader does.
        {"e", "Frukost", "Frukost", false, NationalTable::None, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const CountryFeatures f = countryFeatures(c.code);
        EXPECT_EQ(f.breakfastButtonName, c.button);
        EXPECT_EQ(f.breakfastLongName, c.longName);
        EXPECT_EQ(f.hidesLanguageChoice, c.hides);
        EXPECT_EQ(f.checkedTable, c.table);
        EXPECT_EQ(f.searchBoxText, QString::fromUtf8(c.search));
        EXPECT_EQ(f.startLanguage, c.language);
    }
}

// The working directory is the program path without its last component, but only when that
// component equals the expected file name exactly, case included. Otherwise, and for an empty
// path, there is none, so the same path gives a directory only against the CLI file name.
TEST(WorkingDirectory, IsTheProgramsDirectoryOnlyWhenTheFileNameMatches)
{
    struct Case
    {
        const char* path;
        std::optional<QString> dir;
    };
    const Case cases[] = {
        {"/opt/kost/velmora", "/opt/kost"},
        // The name inside the path is not the program file: it must not cut the path there.
        {"/home/velmora/bin/velmora", "/home/velmora/bin"},
        {"/home/velmora/bin/velmora-test", std::nullopt},
        {"/home/velmora/bin/Velmora", std::nullopt},
        {"/opt/velmora/velmora-cli", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(workingDirectoryForProgram(c.path, programFileName()), c.dir) << c.path;
    EXPECT_EQ(workingDirectoryForProgram("/opt/velmora/velmora-cli", cliProgramFileName()),
              "/opt/velmora");
}

// enterWorkingDirectory changes into the directory derived from the path and returns the current
// directory afterwards, whether or not it changed.
TEST(WorkingDirectory, EnteringChangesTheCurrentDirectoryOrLeavesIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Compared in canonical form, because QDir::currentPath reports the directory with links
    // resolved.
    const QString home = QDir(dir.path()).canonicalPath();
    const QString before = QDir::currentPath();

    EXPECT_EQ(enterWorkingDirectory(home + "/velmora", "velmora"), home);
    EXPECT_EQ(QDir::currentPath(), home);
    // Another name, or a directory that cannot be entered, leaves the current directory.
    EXPECT_EQ(enterWorkingDirectory(before + "/other", "velmora"), home);
    // The derived directory home/gone does not exist, so the change fails and home stays current.
    EXPECT_EQ(enterWorkingDirectory(home + "/gone/velmora", "velmora"), home);

    // Sets the starting directory back so later tests resolve relative paths as before.
    QDir::setCurrent(before);
}
