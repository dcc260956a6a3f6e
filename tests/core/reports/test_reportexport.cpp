/*
 * Checks that a built period report is written as plain text, HTML, RTF and an Excel workbook, and
 * that file formats follow from the extension. The fixture builds an all-days report with day
 * sums, pies, info text and a heading, then sets the date text itself, so every format sees three
 * groups: day 1, day 3 and the summary. The byte functions are checked directly. The workbook goes
 * to a temporary folder and is read back with Python's openpyxl, and the test is skipped when that
 * is not installed. Pie pictures come from a PiePainter callback passed in by the caller.
 */
#include "reportfixture.h"
#include "reports/reportexport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// A period report of two days with pies and the info text.
class ReportExportTest : public ::testing::Test, protected test::ReportFixture
{
protected:
    // Day 1 gets milk and crispbread at breakfast and day 3 gets milk at lunch. Day 2 stays empty
    // and gets no group.
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        calc->setRow(0, 0, 2, milk());
        calc->setRow(0, 0, 4, crispbread());
        calc->setRow(2, 1, 1, milk());
        ReportOptions o;
        o.scope = ReportScope::AllDays;
        o.detail = ReportDetail::DaySums;
        o.pies = true;
        o.info = true;
        o.heading = QStringLiteral("Kostplan för Åsa");
        infoText = QStringList{"Åsa, 34 år", "<inga allergier>"};
        mDocument = build(o);
        // Set after building, so only the writers read it from the document.
        mDocument.dateText = QStringLiteral("2026-12-13");
    }

    // Files go in the temporary folder, which is removed with the fixture.
    QString path(const QString& name) const { return mDir.filePath(name); }

    QTemporaryDir mDir;
    ReportDocument mDocument;
};

} // namespace

TEST_F(ReportExportTest, TextKeepsTheFixedWidthLinesAndDrawsBarsAsText)
{
    // The text bytes are Windows-1252 with CRLF line ends.
    const QString text = fromWindows1252(reportTextBytes(mDocument));
    const QStringList lines = text.split("\r\n");
    // The first line joins the group key, the heading and the date.
    EXPECT_EQ(lines[0], "Dag 1   Kostplan för Åsa   2026-12-13");
    EXPECT_TRUE(lines.contains(test::lineTexts(mDocument).at(3)));
    // The bar lines line up under the bar header: the bar from column 20, the percentage at
    // column 71 and the recommended amount at column 83.
    const QString bar = barLineAsText("!Protein 7.1 g ?200&15.0 g@");
    // A 200% line is past the cap and gets 51 marks, where 100% gives 28.
    EXPECT_EQ(bar.indexOf('#'), 20);
    EXPECT_EQ(bar.count('#'), 51);
    EXPECT_EQ(bar.indexOf("-> 200%"), 71);
    EXPECT_EQ(bar.indexOf("15.0 g"), 83);
    EXPECT_EQ(barLineAsText("!Protein 7.1 g ?100&15.0 g@").count('#'), 28);
    EXPECT_TRUE(lines.contains("<inga allergier>"));
    EXPECT_TRUE(text.contains('\f')) << "each group on a page of its own";
}

TEST_F(ReportExportTest, HtmlIsOneSelfContainedPageWithSvgBarsAndPies)
{
    const QString html = QString::fromUtf8(reportHtmlBytes(mDocument));
    EXPECT_TRUE(html.startsWith("<!DOCTYPE html>"));
    // One section per group.
    EXPECT_EQ(html.count("<section>"), 3); // Dag 1, Dag 3, Sammanställning
    // Eight bar pictures in each of the three groups.
    EXPECT_EQ(html.count("<svg class=\"bar\""), 3 * 8);
    // Calcium 186 of 800 mg is 23%. At 2 pixels per percent that is 46 wide, starting at x 140.
    EXPECT_TRUE(html.contains("<rect x=\"140\" y=\"3\" width=\"46\""))
        << "calcium's 23 % of day 1 is 46 pixels";
    EXPECT_TRUE(html.contains("&lt;inga allergier&gt;"));
    EXPECT_TRUE(html.contains("Kostplan för Åsa"));
    // An actual pie and an ideal pie for each of the three groups.
    EXPECT_EQ(html.count("<figure class=\"pie\">"), 6);
    EXPECT_FALSE(html.contains("src=\"http")) << "nothing is fetched";

    // An empty line after the bars survives: readers drop the line end right after <pre>.
    ReportDocument small;
    // Lines are pairs of text and group key: a bar, an empty line, then text.
    small.lines = {{"!Fett 2.8 g ?16&17.5 g@", "g"}, {"", "g"}, {"Energi", "g"}};
    // The <pre> after the bar's svg opens with an extra line break, so the empty line is kept.
    EXPECT_TRUE(
        QString::fromUtf8(reportHtmlBytes(small)).contains("</svg>\n<pre>\n\nEnergi</pre>"));
}

TEST_F(ReportExportTest, RtfHasAPagePerGroupAndEscapesText)
{
    QByteArray rtf = reportRtfBytes(mDocument);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    // Three groups give two page breaks, which fall only between groups.
    EXPECT_EQ(rtf.count("\\page"), 2);
    EXPECT_TRUE(rtf.contains("\\u197?sa")) << "Å as a Unicode escape";
    EXPECT_TRUE(rtf.contains("Sammanst\\u228?llning"));
    EXPECT_TRUE(rtf.endsWith("}\n"));
    // Escaped braces are removed first so that only group braces count. Every '{' must be closed.
    int depth = 0;
    for (char c : rtf.replace("\\{", "").replace("\\}", ""))
        depth += c == '{' ? 1 : c == '}' ? -1 : 0;
    EXPECT_EQ(depth, 0);
}

TEST_F(ReportExportTest, ColumnTitleIsWrittenUnderEveryGroupHeader)
{
    mDocument.columnTitle = QStringLiteral("Livsmedel   4 port.");
    const int groups = int(reportGroups(mDocument).size());
    ASSERT_GT(groups, 1);
    const QString text = fromWindows1252(reportTextBytes(mDocument));
    // The title appears once per group in each of the three formats.
    EXPECT_EQ(text.count(mDocument.columnTitle), groups);
    EXPECT_EQ(QString::fromUtf8(reportHtmlBytes(mDocument)).count(mDocument.columnTitle), groups);
    EXPECT_EQ(reportRtfBytes(mDocument).count("Livsmedel   4 port."), groups);
}

TEST_F(ReportExportTest, ExcelWorkbookIsReadBackByARealReader)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    QProcess probe;
    // Skip unless Python can import openpyxl within 30 seconds.
    probe.start(python, {"-c", "import openpyxl"});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        GTEST_SKIP() << "python3-openpyxl is not installed";

    const QString file = path("rapport.xlsx");
    QString why;
    ASSERT_TRUE(writeReportXlsx(mDocument, file, &why)) << why.toStdString();
    QProcess reader;
    // Prints the first five cells of each row joined by '|': empty cells as nothing, strings
    // quoted, numbers bare.
    reader.start(python, {"-c",
                          "import sys, openpyxl\n"
                          "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                          "for row in ws.iter_rows(values_only=True):\n"
                          "    print('|'.join('' if v is None else repr(v) for v in row[:5]))\n",
                          file});
    ASSERT_TRUE(reader.waitForFinished(30000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QStringList rows = QString::fromUtf8(reader.readAllStandardOutput()).split('\n');
    // The first row holds the heading, then the date.
    EXPECT_EQ(rows[0], "'Kostplan för Åsa'|'2026-12-13'|||");
    // Value lines: the text and the values as numbers.
    EXPECT_TRUE(rows.contains("'Dag 1'|'Frukost'|600|144|7.1")) << rows.join('\n').toStdString();
    // Bar lines: the label, the percentage as a number and the recommended amount.
    EXPECT_TRUE(rows.contains("'Dag 1'|'Energi 600 kJ'|8|'8000 kJ'|"))
        << rows.join('\n').toStdString();
    EXPECT_TRUE(rows.contains("'Sammanställning'|'* Periodsumma *'|450|108|6.1"));
    // Info lines have an empty group cell.
    EXPECT_TRUE(rows.contains("|'<inga allergier>'|||"));
}

TEST_F(ReportExportTest, RtfAndExcelTakeThePiesAsAPictureAtTheEndOfEachGroup)
{
    // A one-dot PNG standing for the drawn pies, shown at 4 x 2 screen pixels.
    const QByteArray png = QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAA"
                                                  "DUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJg"
                                                  "gg==");
    QStringList drawn;
    // Records each group it is asked to draw and returns a 1 × 1 picture with a display size of 4
    // × 2.
    const PiePainter painter = [&](const GroupPies& pies) {
        drawn << pies.groupKey;
        return PiePicture{png, 1, 1, 4, 2};
    };
    const QByteArray rtf = reportRtfBytes(mDocument, painter);
    EXPECT_EQ(drawn.size(), 3);
    // Goal sizes are in twips, 15 per screen pixel: 4 × 15 = 60 and 2 × 15 = 30.
    EXPECT_EQ(rtf.count("{\\pict\\pngblip\\picw1\\pich1\\picwgoal60\\pichgoal30\n"), 3);
    // The picture data is written as hex broken over lines, so line breaks are removed before
    // counting.
    EXPECT_EQ(QByteArray(rtf).replace('\n', "").count(png.toHex() + "}"), 3);
    // Each picture closes its group: the next page follows it.
    EXPECT_LT(rtf.indexOf("pngblip"), rtf.indexOf("\\page"));
    // With piesShown off, no picture is written even when there is a painter.
    mDocument.piesShown = false;
    EXPECT_FALSE(reportRtfBytes(mDocument, painter).contains("pngblip"));
    mDocument.piesShown = true;
    EXPECT_FALSE(reportRtfBytes(mDocument).contains("pngblip")) << "no painter, no picture";

    const QString file = path("rapport.xlsx");
    QString why;
    ASSERT_TRUE(writeReportXlsx(mDocument, file, &why, painter)) << why.toStdString();
    QProcess unzip;
    unzip.start(QStringLiteral("/usr/bin/python3"),
                {"-c",
                 "import sys, zipfile\nprint(zipfile.ZipFile(sys.argv[1])"
                 ".read('xl/drawings/drawing1.xml').decode().count('<xdr:pic>'))",
                 file});
    // A missing Python, or a run that does not end normally, skips the check instead of failing
    // it.
    if (!unzip.waitForFinished(30000) || unzip.exitStatus() != QProcess::NormalExit)
        GTEST_SKIP() << "no python3 to look into the workbook";
    // One picture per group in the first drawing.
    EXPECT_EQ(unzip.readAllStandardOutput().trimmed(), "3");
}

TEST_F(ReportExportTest, AFailedSaveSaysWhyAndLeavesTheEarlierFileIntact)
{
    // A path inside a folder that does not exist, so every writer has to fail.
    const QString missingFolder = path("saknas/rapport");
    for (ReportFormat format :
         {ReportFormat::Rtf, ReportFormat::Excel, ReportFormat::Html, ReportFormat::Text}) {
        SCOPED_TRACE(int(format));
        QString why;
        EXPECT_FALSE(writeReportTextFormat(mDocument, withReportExtension(missingFolder, format),
                                           format, &why));
        EXPECT_FALSE(why.isEmpty());
    }
    // An earlier file (here a folder of that name) stays as it was when the new file cannot
    // replace it, and no temporary file is left behind.
    const QString earlier = path("rapport.xlsx");
    // A folder takes the target's name, so the workbook cannot be put in its place.
    ASSERT_TRUE(QDir(mDir.path()).mkpath("rapport.xlsx"));
    ASSERT_TRUE(writeReportBytes("tidigare", earlier + "/inne.txt", nullptr));
    QString why;
    EXPECT_FALSE(writeReportXlsx(mDocument, earlier, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(earlier + "/inne.txt"));
    // Only files are listed, so the folder itself is not counted, but a leftover temporary file
    // would show.
    EXPECT_EQ(QDir(mDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Extensions map to formats regardless of case. An unknown or missing extension returns false.
TEST(ReportFormats, ComeFromTheExtension)
{
    struct Case
    {
        const char* path;
        bool known;
        ReportFormat format;
    };
    const Case cases[] = {
        {"a.pdf", true, ReportFormat::Pdf},  {"a.PDF", true, ReportFormat::Pdf},
        {"a.rtf", true, ReportFormat::Rtf},  {"a.xlsx", true, ReportFormat::Excel},
        {"a.htm", true, ReportFormat::Html}, {"a.html", true, ReportFormat::Html},
        {"a.txt", true, ReportFormat::Text}, {"a.doc", false, ReportFormat::Pdf},
        {"a", false, ReportFormat::Pdf}};
    for (const Case& c : cases) {
        ReportFormat f = ReportFormat::Pdf;
        EXPECT_EQ(reportFormatFromPath(c.path, &f), c.known) << c.path;
        if (c.known) {
            EXPECT_EQ(f, c.format) << c.path;
        }
    }
    // Adds the extension when the path lacks it, keeps it when it is already there, and appends
    // after any other extension.
    EXPECT_EQ(withReportExtension("/x/Utskrift", ReportFormat::Excel), "/x/Utskrift.xlsx");
    EXPECT_EQ(withReportExtension("/x/u.xlsx", ReportFormat::Excel), "/x/u.xlsx");
    EXPECT_EQ(withReportExtension("/x/u.pdf", ReportFormat::Html), "/x/u.pdf.html");
}
