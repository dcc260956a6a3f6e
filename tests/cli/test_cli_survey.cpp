/*
 * Checks the survey compile subcommand of the command-line program: it reads a project file of
 * semicolon-separated lines in Windows-1252 and writes the compiled result as text or as a
 * workbook, picked by the output file's extension. project() builds a small two-person input, and
 * the test checks the line count, two result lines, the workbook's file signature and the exit
 * status of each bad call.
 */
#include "base/textfile.h"
#include "clirunner.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// A project of two persons as the registration window saves it (only the first cells of each
// line matter here).
QByteArray project()
{
    // Each line gets 130 more empty cells, so every row has the full width of a saved project even
    // though only the first cells carry data.
    const auto line = [](const char* cells) { return QByteArray(cells) + QByteArray(130, ';'); };
    return line(";ID;Dagnr;Dag Id;Måltid;Gram;Livsmedel;Livskod;Energi kJ;") + "\r\n" +
           line("1;A;1;;Frukost;100;Fil;1_1;300,5;") + "\r\n" +
           line("2;A;2;;Frukost;100;Fil;1_1;100;") + "\r\n" +
           line("3;B;1;;Lunch;100;Bröd;1_2;50;") + "\r\n";
}

TEST(CliSurvey, CompilesAProjectToTextOrWorkbook)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString in = dir.filePath("projekt.skv");
    // The input is converted to Windows-1252 before writing, matching how the program reads a
    // project.
    ASSERT_TRUE(writeBytes(in, toWindows1252(QString::fromUtf8(project()))));

    const QString text = dir.filePath("resultat.skv");
    test::CliResult r = test::runCli({"survey", "compile", in, "-o", text});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "8 rader sparade.\n");
    const std::optional<QStringList> lines = readTextLines(text);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 8);
    EXPECT_TRUE(lines->at(0).startsWith("A;1;;Frukost;;;;300,50;"));
    // Person A's mean is (300,5 + 100) / 2 = 200,25, printed with two decimals and a comma.
    EXPECT_TRUE(lines->at(4).startsWith("A;Medelvärde;;;;;;200,25;"));

    const QString book = dir.filePath("resultat.xlsx");
    r = test::runCli({"survey", "compile", in, "-o", book});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // An .xlsx workbook is a zip archive, so its bytes begin with "PK".
    EXPECT_TRUE(readBytes(book).value_or(QByteArray()).startsWith("PK"));

    struct Case
    {
        QStringList args;
        int status;
    };
    // A missing input file gives 1, an unknown action, a missing -o or an unsupported extension
    // gives 2, and an output folder that does not exist gives 3.
    const Case failures[] = {
        {{"survey"}, 2},
        {{"survey", "sammanställ", in, "-o", text}, 2},
        {{"survey", "compile", in}, 2},
        {{"survey", "compile", in, "-o", dir.filePath("ut.pdf")}, 2},
        {{"survey", "compile", dir.filePath("saknas.skv"), "-o", text}, 1},
        {{"survey", "compile", in, "-o", dir.filePath("saknas/ut.xlsx")}, 3},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        EXPECT_EQ(test::runCli(c.args).status, c.status);
    }
}

} // namespace
