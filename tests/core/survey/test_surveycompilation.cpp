/*
 * Tests compileSurvey, which reads a diet-survey registration grid in row order into compilation
 * lines: one per meal, a "Dagsumma" line per day and a "Medelvärde" line per person. It also tests
 * the compilation's text export and DietSurvey's export to a semicolon text file or an .xlsx
 * workbook. The fixture fills rows with putRow and sets the grid's title row from a three-nutrient
 * selection. The workbook is checked by opening it with Python's openpyxl, and that part is
 * skipped where it is not installed.
 */
#include "base/scriptedprompter.h"
#include "base/textfile.h"
#include "survey/dietsurvey.h"
#include "survey/surveycompilation.h"
#include "surveyfixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// A compilation line as "ID|day|meal|kJ|protein".
QString brief(const CompilationLine& l)
{
    // cell() returns values with two decimals and a point, so 3.75 shows as "3.75".
    return QStringList{l.id, l.day, l.meal, l.cell(8), l.cell(9)}.join('|');
}

QStringList brief(const SurveyCompilation& c)
{
    QStringList out;
    for (const CompilationLine& l : c.lines)
        out << brief(l);
    return out;
}

// SetUp writes the nutrient titles into row 0 from the fixture's catalogue and selection; the
// compilation copies its nutrient titles from that row.
class SurveyCompilationTest : public ::testing::Test, protected test::SurveyFixture
{
protected:
    void SetUp() override { reg.setTitles(catalogue, selection); }

    // Two persons: A eats on two days, B on one.
    void workedExample()
    {
        putRow(reg, 1, "A", "1", "Frukost", 100, 1.5);
        putRow(reg, 2, "A", "1", "Frukost", 200, 2.25);
        putRow(reg, 3, "A", "1", "Lunch", 400, 4);
        putRow(reg, 4, "A", "2", "Frukost", 1000, 10);
        putRow(reg, 5, "B", "1", "Frukost", 50, 0.5);
    }

    SurveyRegistration reg;
};

TEST_F(SurveyCompilationTest, MealsDaysAndPersonsBreakInRowOrder)
{
    workedExample();
    const SurveyCompilation c = compileSurvey(reg);
    // A new line begins whenever the meal, the day or the person changes from one row to the next.
    // A's two Frukost rows give 100 + 200 = 300 kJ and 1.5 + 2.25 = 3.75 g. The average protein
    // (7.75 + 10) / 2 = 8.875 is rounded to 8.88.
    EXPECT_EQ(brief(c), (QStringList{
                            "A|1|Frukost|300.00|3.75",
                            "A|1|Lunch|400.00|4.00",
                            "A|1|Dagsumma|700.00|7.75",
                            "A|2|Frukost|1000.00|10.00",
                            "A|2|Dagsumma|1000.00|10.00",
                            "A|Medelvärde||850.00|8.88", // (700 + 1000) / 2 days
                            "B|1|Frukost|50.00|0.50",
                            "B|1|Dagsumma|50.00|0.50",
                            "B|Medelvärde||50.00|0.50",
                        }));
    EXPECT_EQ(c.titles.mid(1, 7),
              (QStringList{"Id", "Dagnr", "Dag Id", "Måltid", "Gram", "Livsmedel", "Livskod"}));
    EXPECT_EQ(c.titles[8], reg.cell(0, 8));
    EXPECT_EQ(c.nutrientCount(), 3);
    EXPECT_EQ(c.titles.size(), kCompilationColumnCount);
}

TEST_F(SurveyCompilationTest, TheFirstRowWithoutIdEndsTheData)
{
    workedExample();
    // Rows after the first empty ID are not read, even though rows 4 and 5 still hold data.
    reg.setCell(3, kSurveyIdColumn, QString());
    EXPECT_EQ(brief(compileSurvey(reg)),
              (QStringList{"A|1|Frukost|300.00|3.75", "A|1|Dagsumma|300.00|3.75",
                           "A|Medelvärde||300.00|3.75"}));
    reg.setCell(1, kSurveyIdColumn, QString());
    EXPECT_TRUE(compileSurvey(reg).lines.empty());
}

TEST_F(SurveyCompilationTest, AFullGridEndsWithTheLastPersonsLines)
{
    for (int r = 1; r <= kSurveyLastRow; ++r)
        putRow(reg, r, "P", QString::number((r - 1) / 1000 + 1), "Middag", 1, 0.1);
    const QStringList lines = brief(compileSurvey(reg));
    ASSERT_EQ(lines.size(), 11);
    // The last day holds the 999 rows left, at 1 kJ each. The average is (4 × 1000 + 999) / 5 =
    // 999.8.
    EXPECT_EQ(lines[8], "P|5|Middag|999.00|99.90");
    EXPECT_EQ(lines[9], "P|5|Dagsumma|999.00|99.90");
    EXPECT_EQ(lines[10], "P|Medelvärde||999.80|99.98");
}

TEST_F(SurveyCompilationTest, ValuesAreReadLenientlyFromColumns8To74)
{
    putRow(reg, 1, "A", "1", "Frukost", 0);
    // A leading space and a decimal comma are accepted: " 12,5" is read as 12.5.
    reg.setCell(1, 8, QStringLiteral(" 12,5"));
    reg.setCell(1, 9, QStringLiteral("text"));
    reg.setCell(1, 74, QStringLiteral("3"));
    reg.setCell(1, 75, QStringLiteral("99")); // beyond the compiled columns
    const SurveyCompilation c = compileSurvey(reg);
    ASSERT_FALSE(c.lines.empty());
    EXPECT_EQ(c.lines[0].cell(8), "12.50");
    EXPECT_EQ(c.lines[0].cell(9), "0.00");
    EXPECT_EQ(c.lines[0].cell(74), "3.00");
    EXPECT_EQ(c.lines[0].cell(75), "");
}

// The export has no title line: 9 lines for the 9 compilation lines of workedExample.
TEST_F(SurveyCompilationTest, TextExportHasColumns1To74WithDecimalCommas)
{
    workedExample();
    const QStringList lines = compilationExportLines(compileSurvey(reg));
    ASSERT_EQ(lines.size(), 9);
    const QStringList first = lines[0].split(';');
    // 76 fields means 75 semicolons. Column 1 is field 0, so kJ (column 8) is field 7.
    EXPECT_EQ(first.size(), 76);
    EXPECT_EQ(first.mid(0, 9),
              (QStringList{"A", "1", "", "Frukost", "", "", "", "300,00", "3,75"}));
    EXPECT_TRUE(lines[0].endsWith("0,00;;"));
    EXPECT_TRUE(lines[5].startsWith("A;Medelvärde;;;;;;850,00;8,88;"));
}

class SurveyExportTest : public SurveyCompilationTest
{
protected:
    QTemporaryDir mDir;
};

TEST_F(SurveyExportTest, TillExcelWritesTextOrAWorkbookThatARealReaderOpens)
{
    DietSurvey survey;
    // Copies the fixture's grid, whose row 0 holds the nutrient titles that the workbook header is
    // checked against.
    survey.registration() = reg;
    test::SurveyFixture::putRow(survey.registration(), 1, "7", "1", "Frukost", 100, 1.5);
    test::SurveyFixture::putRow(survey.registration(), 2, "7", "2", "Lunch", 300, 2);
    survey.compile();

    ScriptedPrompter prompter;
    // A name with no extension is saved as a .skv text file.
    prompter.answerFile(mDir.filePath("resultat"));
    ASSERT_TRUE(survey.exportCompilation(prompter, mDir.path()));
    EXPECT_EQ(prompter.texts(), (QStringList{surveytext::exportNameNote(),
                                             surveytext::exportTitle(), "5 rader sparade."}));
    const std::optional<QStringList> text = readTextLines(mDir.filePath("resultat.skv"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), 5);

    // The folder "saknas" is not created, so the export fails and reports cannotExport.
    prompter.answerFile(mDir.filePath("saknas/resultat"));
    EXPECT_FALSE(survey.exportCompilation(prompter, mDir.path()));
    EXPECT_EQ(prompter.texts().last(), surveytext::cannotExport());

    const QString python = QStringLiteral("/usr/bin/python3");
    QProcess probe;
    probe.start(python, {"-c", "import openpyxl"});
    // The whole workbook check is skipped where python3 or openpyxl cannot be run.
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        GTEST_SKIP() << "python3-openpyxl is not installed";
    const QString book = mDir.filePath("resultat.xlsx");
    // The .xlsx extension makes the export write a workbook instead of text.
    prompter.answerFile(book);
    ASSERT_TRUE(survey.exportCompilation(prompter, mDir.path()));
    QProcess reader;
    reader.start(python, {"-c",
                          "import sys, openpyxl\n"
                          "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                          "print(ws.title)\n"
                          "for row in ws.iter_rows(values_only=True):\n"
                          "    print('|'.join('' if v is None else repr(v) for v in row))\n",
                          book});
    ASSERT_TRUE(reader.waitForFinished(30000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QStringList rows = QString::fromUtf8(reader.readAllStandardOutput()).split('\n');
    const QString kj = reg.cell(0, 8), protein = reg.cell(0, 9), iron = reg.cell(0, 10);
    EXPECT_EQ(rows.value(0), "Sammanställning");
    EXPECT_EQ(rows.value(1),
              QStringLiteral("'Id'|'Dagnr'|'Måltid'|'%1'|'%2'|'%3'").arg(kj, protein, iron));
    // ID "7" and numbers are stored as numbers, while text cells are strings, as repr quotes only
    // them. Average kJ is (100 + 300) / 2 = 200.
    EXPECT_EQ(rows.value(2), "7|1|'Frukost'|100|1.5|0");
    EXPECT_EQ(rows.value(6), "7|'Medelvärde'||200|1.75|0");
    EXPECT_EQ(rows.size(), 8) << rows.join('\n').toStdString(); // title, titles, 5 lines, end
}

} // namespace
