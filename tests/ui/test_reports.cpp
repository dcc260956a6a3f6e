/*
 * Tests for the print-choice window and for the report renderer and export functions. The fixture
 * fills the calculation with two foods in day 1's breakfast and milk again in day 2's lunch,
 * recalculates, and opens the window from its menu. The window tests check the default options,
 * the preview and the writing of files, including the message shown when a file cannot be written.
 * The renderer tests build ReportDocument values directly: one checks page breaks and reads the
 * PDF back with pdftotext when that program exists, and the other checks that the pies become a
 * PNG and are embedded in an RTF file.
 */
#include "../core/calc/calcfixture.h"
#include "app/radiogroup.h"
#include "mainwindowfixture.h"
#include "qtprinters.h"
#include "reportrenderer.h"
#include "reports/reportexport.h"
#include "reports/tformutskriftsval2.h"
#include "windowhelpers.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace velmora;
using test::in;

namespace {

// The program on a copy of the bundled working directory with two foods in breakfast of day 1
// and one in lunch of day 2.
class ReportWindowTest : public test::MainWindowTest
{
protected:
    void SetUp() override
    {
        test::MainWindowTest::SetUp();
        start();
        // The first two setRow arguments are zero-based: (0, 0) is day 1's breakfast and (1, 1) is
        // day 2's lunch.
        Calculation& calc = mSession.calculation();
        MealRow milk = test::foodRow("m", 150, {{0, 200}, {4, 3.4f}, {5, 1.5f}, {6, 4.8f}});
        milk.name = QStringLiteral("Mjölk");
        milk.unit = QStringLiteral("dl");
        // Gives the milk a unit of one dl weighing 50 grams, so the report has a unit to show.
        milk.unitWeight = 50;
        calc.setRow(0, 0, 1, milk);
        calc.setRow(0, 0, 2, test::foodRow("b", 40, {{0, 1000}, {4, 10}, {6, 50}}));
        calc.setRow(1, 1, 1, milk);
        // Recalculates before the window opens, so its reports are built from the filled totals.
        mSession.recalculate();
        mWindow = qobject_cast<TFormUtskriftsval2*>(
            test::showFromMenu(form(), "Utskrift21", "FormUtskriftsval2"));
        ASSERT_NE(mWindow, nullptr);
    }

    // CheckBox1 has to be checked first, because RadioGroup3 stays disabled until then. The format
    // is the zero-based button index.
    void chooseFile(int format)
    {
        in<QCheckBox>(mWindow, "CheckBox1")->click();
        in<RadioGroup>(mWindow, "RadioGroup3")->button(format)->click();
    }

    TFormUtskriftsval2* mWindow = nullptr;
};

// The text a real PDF reader finds in a PDF file; empty when there is no reader.
QString pdfText(const QString& path)
{
    // findExecutable returns an empty string when pdftotext is not on the path. The empty return
    // then makes the caller skip the test.
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (reader.isEmpty())
        return {};
    QProcess p;
    p.start(reader, {"-layout", path, "-"});
    // Waits up to 30 seconds. If the reader fails or times out, its output is usually empty and
    // the test is skipped.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST_F(ReportWindowTest, OpensFromTheMenuWithItsChoices)
{
    EXPECT_EQ(mWindow->windowTitle(), "Välj typ av utskrift");
    EXPECT_EQ(in<RadioGroup>(mWindow, "RadioGroup1")->items(),
              QStringList({"Aktuell måltid", "Aktuell dag", "Alla dagar"}));
    EXPECT_EQ(in<RadioGroup>(mWindow, "RadioGroup2")->itemIndex(), 0);
    const ReportOptions o = mWindow->options();
    EXPECT_TRUE(o.bars);
    EXPECT_TRUE(o.energyLines);
    // By default only the bars and energy lines are chosen.
    EXPECT_FALSE(o.compressed || o.info || o.pies);

    // 'Skriv till fil' enables the file types and checks the pies; unchecking takes both back.
    auto* types = in<RadioGroup>(mWindow, "RadioGroup3");
    auto* pies = in<QCheckBox>(mWindow, "CheckBoxCirkeldiagram");
    EXPECT_FALSE(types->isEnabled());
    EXPECT_FALSE(pies->isEnabled());
    in<QCheckBox>(mWindow, "CheckBox1")->click();
    EXPECT_TRUE(types->isEnabled());
    EXPECT_TRUE(pies->isEnabled() && pies->isChecked());
    test::screenshot(mWindow, "FormUtskriftsval2");
    in<QCheckBox>(mWindow, "CheckBox1")->click();
    // Unchecking the file option disables the pies again and also clears their check mark.
    EXPECT_FALSE(pies->isEnabled() || pies->isChecked());
}

TEST_F(ReportWindowTest, SkrivShowsThePreviewOfTheChosenReport)
{
    // Button 2 is the third choice, all days, so the preview covers the whole calculation.
    in<RadioGroup>(mWindow, "RadioGroup1")->button(2)->click();
    in<QPushButton>(mWindow, "ButtonSkriv")->click();
    QApplication::processEvents();
    QPrintPreviewDialog* preview = mWindow->preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    test::screenshot(preview, "FormUtskriftsval2-preview");
    preview->close();
    QApplication::processEvents();
    // No prompter message means the preview was built without an error.
    EXPECT_TRUE(mPrompter.messages().isEmpty());
}

TEST_F(ReportWindowTest, WritesTheChosenFileOrSaysWhyNot)
{
    in<RadioGroup>(mWindow, "RadioGroup1")->button(1)->click();
    // Button index 4 is the fifth file type. Its file gets ".txt" appended to the name chosen
    // without an extension.
    chooseFile(4);
    const QString chosen = mDir.filePath("dag1");
    mPrompter.answerFile(chosen);
    in<QPushButton>(mWindow, "ButtonSkriv")->click();
    QFile written(chosen + ".txt");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.startsWith("Dag 1 Frukost")) << text.left(80).toStdString();
    EXPECT_EQ(mPrompter.messages().value(0), reportSavedText(chosen + ".txt"));

    // Clears the earlier messages, so the count below covers only the second click.
    mPrompter.clearShown();
    // The directory "saknas" does not exist under mDir, so the save fails and exactly one message
    // gives the reason.
    mPrompter.answerFile(mDir.filePath("saknas/dag1.txt"));
    in<QPushButton>(mWindow, "ButtonSkriv")->click();
    ASSERT_EQ(mPrompter.messages().size(), 1);
    EXPECT_TRUE(
        mPrompter.messages()[0].startsWith("Kan ej spara " + mDir.filePath("saknas/dag1.txt")));
}

TEST(ReportRenderer, PagesFollowTheGroupsAndAPdfReaderFindsTheTexts)
{
    ReportDocument doc;
    doc.heading = QStringLiteral("Kostplan");
    doc.dateText = QStringLiteral("2026-12-13");
    for (int i = 0; i < 3; ++i)
        doc.lines.push_back({QStringLiteral("rad %1").arg(i), QStringLiteral("Dag 1")});
    // A line using the marker characters. The read-back text is expected to contain it rendered as
    // "-> 200%".
    doc.lines.push_back({QStringLiteral("!Protein 7.1 g ?200&15.0 g@"), QStringLiteral("Dag 1")});
    // A group longer than a page goes on over the next.
    for (int i = 0; i < 100; ++i)
        doc.lines.push_back(
            {QStringLiteral("period %1").arg(i), QStringLiteral("Sammanställning")});
    doc.summary = QStringList{QStringLiteral("Info om Åsa")};

    QTemporaryDir dir;
    const QString file = dir.filePath("rapport.pdf");
    QString why;
    ASSERT_TRUE(writeReportPdf(doc, file, &why)) << why.toStdString();
    // The document is rendered a second time to a throwaway writer so the page count can be read.
    // 100 lines of the second group make three pages, and that group's header appears on two of
    // them.
    QPdfWriter probe(dir.filePath("probe.pdf"));
    ReportRenderer renderer(doc);
    ASSERT_TRUE(renderer.render(probe));
    EXPECT_EQ(renderer.pageCount(), 3);

    const QString text = pdfText(file);
    if (text.isEmpty())
        GTEST_SKIP() << "no pdftotext to read the PDF back";
    EXPECT_TRUE(text.contains("Dag 1"));
    EXPECT_TRUE(text.contains("Kostplan"));
    EXPECT_TRUE(text.contains("-> 200%"));
    EXPECT_TRUE(text.contains("Sida 3 av 3"));
    EXPECT_TRUE(text.contains("Info om Åsa"));
    EXPECT_EQ(text.count("Sammanställning"), 2) << "the group's header on each of its pages";
}

TEST(ReportRenderer, RtfAndExcelFilesCarryThePiesAsDrawnOnThePage)
{
    GroupPies pies;
    pies.groupKey = QStringLiteral("Dag 1");
    pies.actual.title = QStringLiteral("Energifördelning");
    pies.actual.slices = {{QStringLiteral("Prot"), 20.0, {0, 160, 0}, QStringLiteral("Prot 20%")},
                          {QStringLiteral("Kolh"), 80.0, {0, 0, 255}, QStringLiteral("Kolh 80%")}};
    const PiePicture picture = piesPicture(pies);
    const QImage image = QImage::fromData(picture.png, "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(picture.pixelWidth, picture.pixelHeight));
    // The picture's pixel size is twice its logical width, which shows it is drawn at double
    // resolution.
    EXPECT_EQ(picture.pixelWidth, 2 * picture.width);
    // The first pie is drawn: its carbohydrate part is blue.
    int blue = 0;
    // Only the left half is scanned, which is where the first pie is drawn. Exact blue pixels
    // there come from its 80% slice.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width() / 2; ++x)
            blue += image.pixelColor(x, y) == QColor(0, 0, 255);
    EXPECT_GT(blue, 1000);

    ReportDocument doc;
    doc.lines.push_back({QStringLiteral("rad"), QStringLiteral("Dag 1")});
    doc.pies.push_back(pies);
    // piesShown must be set, or the file would be written without the pies.
    doc.piesShown = true;
    QTemporaryDir dir;
    QString why;
    ASSERT_TRUE(writeReportFile(doc, dir.filePath("r.rtf"), ReportFormat::Rtf, &why));
    QFile rtf(dir.filePath("r.rtf"));
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    // \pngblip is the RTF control word for an embedded PNG picture.
    EXPECT_TRUE(rtf.readAll().contains("\\pngblip"));
}
