/*
 * Tests how a diet-survey registration is saved to and read back from a semicolon-separated
 * project file. It also tests DietSurvey's New, Save and Open flows, which ask their questions
 * through a ScriptedPrompter. Saving writes a title line and each row in use, with a decimal comma
 * and with separators removed from the cells. Reading fills a fresh registration, reads damaged
 * files as far as they go and lists problems instead of failing. A registration that is saved,
 * reopened and compiled gives the same lines as the original.
 */
#include "base/numbers.h"
#include "base/scriptedprompter.h"
#include "survey/dietsurvey.h"
#include "survey/surveycompilation.h"
#include "survey/surveyprojectfile.h"
#include "surveyfixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

class SurveyProjectFileTest : public ::testing::Test, protected test::SurveyFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        reg.setTitles(catalogue, selection);
    }
    QString path(const QString& name) const { return mDir.filePath(name); }

    QTemporaryDir mDir;
    SurveyRegistration reg;
};

TEST_F(SurveyProjectFileTest, LinesHoldRowsInUseWithDecimalCommas)
{
    // receiveFood fills the first free row, so the two foods land in rows 1 and 2.
    reg.receiveFood(food("1_10", "Fil. mjölk"), fields);
    reg.setCell(1, kSurveyIdColumn, QStringLiteral("  A.1"));
    reg.receiveFood(food("1_11", "Gröt"), fields);
    reg.setCell(3, kSurveyIdColumn, QStringLiteral("ingen mat")); // not in use: not written
    reg.setCell(2, kSurveyGramsColumn, QStringLiteral("12.5.0"));

    const QStringList lines = surveyProjectLines(reg);
    // The title line plus rows 1 and 2; row 3 has an ID but is not in use.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(surveyProjectDataLineCount(reg), 2);
    for (const QString& line : lines) {
        // 141 separators give 142 fields per line, and every line ends with two empty fields.
        EXPECT_EQ(line.count(';'), 141) << line.toStdString();
        EXPECT_TRUE(line.endsWith(";;"));
    }
    EXPECT_TRUE(lines[0].startsWith(";ID;Dagnr;Dag Id;Måltid;Gram;Livsmedel;Livskod;"));
    const QStringList row1 = lines[1].split(';');
    EXPECT_EQ(row1[0], "1");
    // Leading spaces are dropped and the point becomes a comma: "  A.1" is written as "A,1".
    EXPECT_EQ(row1[1], "A,1");
    EXPECT_EQ(row1[6], "Fil, mjölk");
    // Field 69 holds protein per 100 g, which the fixture food sets to 8.5.
    EXPECT_EQ(row1[69], "8,5");
    // Only the first point of a cell becomes a comma; the row keeps its grid number.
    const QStringList row2 = lines[2].split(';');
    EXPECT_EQ(row2[0], "2");
    EXPECT_EQ(row2[5], "12,5.0");
}

TEST_F(SurveyProjectFileTest, SavedProjectReopensCellForCell)
{
    // The name holds a semicolon and a CR LF, which would otherwise split the field and the line;
    // they come back as a comma and two spaces.
    reg.receiveFood(food("1_10", "Fil; mjölk\r\nlätt"), fields);
    for (int r = 2; r <= 4; ++r)
        reg.receiveFood(food(QStringLiteral("1_%1").arg(r), QStringLiteral("Mat %1").arg(r)),
                        fields);
    reg.setCell(2, kSurveyMealColumn, QStringLiteral("Lunch;sen"));
    // Column 139, the last one written, must also survive the round trip.
    reg.setCell(3, 139, QStringLiteral("sista"));
    reg.setCell(4, kSurveyGramsColumn, QStringLiteral("12,5"));
    const QString file = path("projekt.skv");
    ASSERT_TRUE(writeSurveyProject(file, reg));

    SurveyRegistration back;
    const SurveyProjectRead read = readSurveyProject(file, back);
    ASSERT_TRUE(read.ok);
    // The title line plus four data rows.
    EXPECT_EQ(read.linesRead, 5);
    EXPECT_TRUE(read.problems.isEmpty()) << read.problems.join('\n').toStdString();
    EXPECT_FALSE(back.isModified());
    for (int r = 0; r <= 5; ++r)
        for (int c = 0; c < kSurveyColumnCount; ++c)
            EXPECT_EQ(back.cell(r, c), decimalComma(reg.cell(r, c))) << r << "," << c;
    EXPECT_EQ(back.cell(1, kSurveyFoodColumn), "Fil, mjölk  lätt");
    EXPECT_EQ(back.cell(2, kSurveyMealColumn), "Lunch,sen");
    // A second save gives the same file.
    ASSERT_TRUE(writeSurveyProject(path("igen.skv"), back));
    // Reading and saving again gives byte-identical output, so nothing more changes on a second
    // pass.
    EXPECT_EQ(readBytes(file), readBytes(path("igen.skv")));
}

TEST_F(SurveyProjectFileTest, AFullRegistrationReopensCellForCellAndCompilesTheSame)
{
    for (int r = 1; r <= kSurveyLastRow; ++r) {
        reg.receiveFood(food(QStringLiteral("1_%1").arg(r), QStringLiteral("Mat nr %1").arg(r),
                             double(r % 97) / 4.0),
                        fields);
        // IDs, days and meals change at different intervals (every 250, 50 and 10 rows), so the
        // compilation breaks at many points.
        test::SurveyFixture::putRow(reg, r, QStringLiteral("P%1").arg(r / 250),
                                    QString::number(r / 50 % 5), QString::number(r / 10 % 5),
                                    r % 1000, double(r % 77) / 8.0);
        reg.setCell(r, 139, QStringLiteral("sista %1").arg(r));
    }
    // 0 means no row is free, so the grid is full.
    ASSERT_EQ(reg.firstFreeRow(), 0);
    const QString file = path("full.skv");
    ASSERT_TRUE(writeSurveyProject(file, reg));
    SurveyRegistration back;
    const SurveyProjectRead read = readSurveyProject(file, back);
    ASSERT_TRUE(read.ok);
    // The title line plus every grid row.
    EXPECT_EQ(read.linesRead, kSurveyRowCount);
    EXPECT_TRUE(read.problems.isEmpty());
    int differing = 0;
    for (int r = 0; r <= kSurveyLastRow; ++r)
        for (int c = 0; c < kSurveyColumnCount; ++c)
            differing += back.cell(r, c) == decimalComma(reg.cell(r, c)) ? 0 : 1;
    EXPECT_EQ(differing, 0);
    // The decimal commas read back as the same numbers.
    const SurveyCompilation before = compileSurvey(reg);
    // The comma values read back must compile to exactly the same cells as the original grid's
    // values.
    const SurveyCompilation after = compileSurvey(back);
    ASSERT_EQ(before.lines.size(), after.lines.size());
    for (size_t i = 0; i < before.lines.size(); ++i)
        for (int c = 1; c < kCompilationColumnCount; ++c)
            ASSERT_EQ(before.lines[i].cell(c), after.lines[i].cell(c)) << i << "," << c;
}

TEST_F(SurveyProjectFileTest, DamagedFilesAreReadAsFarAsTheyGoAndReported)
{
    const QByteArray title = "1;A;1;;Frukost;100;Fil;1_1;\r\n";
    QByteArray full;
    for (int i = 0; i <= kSurveyLastRow + 3; ++i)
        full += i == 0 ? QByteArray(";ID;Dagnr\r\n") : title;
    struct Case
    {
        const char* name;
        QByteArray bytes;
        int linesRead;
        int problems;
    };
    const Case cases[] = {
        {"empty", "", 0, 0},
        {"no line end", ";ID;x;y;z;w;Livsmedel", 1, 0},
        {"blank lines and LF only", "\n\n;ID\n\n" + title, 2, 0},
        {"binary", QByteArray("\0\xff\xfe;;\x01\r\r\n", 9), 1, 0},
        {"too many fields", ";ID\r\n" + QByteArray(200, ';') + "x;\r\n" + title, 3, 1},
        {"more rows than the grid", full, kSurveyRowCount, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SurveyRegistration r;
        const SurveyProjectRead read = readSurveyProjectBytes(c.bytes, r);
        // Damage is reported through problems; ok stays true for all of these cases.
        EXPECT_TRUE(read.ok);
        EXPECT_EQ(read.linesRead, c.linesRead);
        EXPECT_EQ(read.problems.size(), c.problems) << read.problems.join('\n').toStdString();
    }
    SurveyRegistration r;
    readSurveyProjectBytes(full, r);
    // The last grid row holds the repeated row, while the row's empty trailing fields leave column
    // 8 empty.
    EXPECT_EQ(r.cell(kSurveyLastRow, kSurveyFoodColumn), "Fil");
    EXPECT_EQ(r.cell(1, 8), "");
    // A missing file is a failure, not an empty project.
    EXPECT_FALSE(readSurveyProject(path("saknas.skv"), r).ok);
}

// The menu flows of the registration window.
class DietSurveyTest : public SurveyProjectFileTest
{
protected:
    // Each receiveFood fills the next free row and marks the registration as changed.
    void fill(int rows)
    {
        for (int r = 1; r <= rows; ++r)
            survey.registration().receiveFood(food("1", QStringLiteral("Mat %1").arg(r)), fields);
    }

    DietSurvey survey;
    ScriptedPrompter prompter;
};

TEST_F(DietSurveyTest, NewAsksBeforeItEmptiesAChangedRegistration)
{
    struct Case
    {
        const char* name;
        Prompter::Answer answer;
        QString file; // the save dialog's answer after Yes
        bool emptied;
    };
    const Case cases[] = {
        {"cancel", Prompter::Answer::Cancel, {}, false},
        {"no", Prompter::Answer::No, {}, true},
        {"yes, saved", Prompter::Answer::Yes, "ny", true},
        {"yes, dialog cancelled", Prompter::Answer::Yes, {}, false},
        {"yes, save failed", Prompter::Answer::Yes, "saknas/ny", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        survey.registration().clearRows();
        fill(2);
        ScriptedPrompter ask;
        ask.answerYesNoCancel(c.answer);
        // An empty file answer is what the save dialog gives when it is cancelled.
        ask.answerFile(c.file.isEmpty() ? QString() : path(c.file));
        EXPECT_EQ(survey.newRegistration(ask, mDir.path()), c.emptied);
        EXPECT_EQ(survey.registration().usedRowCount(), c.emptied ? 0 : 2);
        EXPECT_EQ(survey.registration().isModified(), !c.emptied);
        // The save question comes first and the nutrients note last, whatever the answer.
        EXPECT_EQ(ask.texts().first(), surveytext::saveQuestion());
        EXPECT_EQ(ask.texts().last(), surveytext::chooseNutrientsNote());
    }
    EXPECT_TRUE(QFileInfo::exists(path("ny.skv")));
    // Nothing unsaved: no question.
    survey.registration().setModified(false);
    ScriptedPrompter ask;
    EXPECT_TRUE(survey.newRegistration(ask, mDir.path()));
    EXPECT_EQ(ask.texts(), QStringList{surveytext::chooseNutrientsNote()});
}

TEST_F(DietSurveyTest, SaveTellsTheRowsAndAFailureKeepsTheChangedFlag)
{
    fill(3);
    // The folder "saknas" does not exist, so saving fails and the registration stays changed.
    prompter.answerFile(path("saknas/projekt"));
    EXPECT_FALSE(survey.save(prompter, mDir.path()));
    EXPECT_TRUE(survey.registration().isModified());
    EXPECT_EQ(prompter.texts().last(), surveytext::cannotSave());

    prompter.answerFile(path("projekt.txt"));
    EXPECT_TRUE(survey.save(prompter, mDir.path()));
    EXPECT_FALSE(survey.registration().isModified());
    // The extension given is replaced: "projekt.txt" is saved as projekt.skv.
    EXPECT_EQ(survey.fileName(), path("projekt.skv"));
    EXPECT_EQ(prompter.texts().last(), "3 rader sparade.");
    EXPECT_TRUE(prompter.texts().contains(surveytext::saveTitle()));
}

TEST_F(DietSurveyTest, OpeningReplacesTheWholeRegistration)
{
    SurveyRegistration twenty;
    twenty.setTitles(catalogue, selection);
    for (int r = 1; r <= 20; ++r)
        test::SurveyFixture::putRow(twenty, r, "A", "1", "Frukost", r);
    ASSERT_TRUE(writeSurveyProject(path("tjugo.skv"), twenty));
    SurveyRegistration ten;
    ten.setTitles(catalogue, selection);
    for (int r = 1; r <= 10; ++r)
        test::SurveyFixture::putRow(ten, r, "B", "1", "Lunch", r);
    ASSERT_TRUE(writeSurveyProject(path("tio.skv"), ten));

    // A name without an extension opens the .skv file.
    prompter.answerFile(path("tjugo"));
    ASSERT_TRUE(survey.open(prompter, mDir.path()));
    EXPECT_EQ(survey.registration().usedRowCount(), 20);
    prompter.answerFile(path("tio.skv"));
    ASSERT_TRUE(survey.open(prompter, mDir.path()));
    EXPECT_EQ(survey.registration().usedRowCount(), 10);
    // Opening the shorter file clears the rows it does not fill, so row 11 is no longer in use.
    EXPECT_FALSE(survey.registration().isRowInUse(11));
    EXPECT_EQ(survey.registration().cell(10, kSurveyIdColumn), "B");
    EXPECT_EQ(survey.fileName(), path("tio.skv"));
    EXPECT_EQ(prompter.texts().last(), surveytext::sameNutrientsNote());

    // A file that cannot be read leaves the rows; Cancel in the save question stops the opening.
    survey.registration().setModified(true);
    // No declines saving the changed rows; the missing file then fails to open and the ten rows
    // stay.
    prompter.answerYesNoCancel(Prompter::Answer::No);
    prompter.answerFile(path("saknas.skv"));
    EXPECT_FALSE(survey.open(prompter, mDir.path()));
    EXPECT_EQ(prompter.texts().last(), surveytext::cannotRead());
    EXPECT_EQ(survey.registration().usedRowCount(), 10);
    // Cancel in the save question ends Open before any file is read.
    prompter.answerYesNoCancel(Prompter::Answer::Cancel);
    prompter.answerFile(path("tjugo.skv"));
    EXPECT_FALSE(survey.open(prompter, mDir.path()));
    EXPECT_EQ(survey.registration().usedRowCount(), 10);
}

} // namespace
