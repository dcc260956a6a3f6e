/*
 * Checks DiabetesTools as reached through a running Session: typed log cells, day changes, saving
 * and opening logs with the calculation file, and the time chart. Each test works in a directory
 * holding a three-nutrient name file, the fixture food registers and a one-row norm table, so
 * sessions started one after another see the same files. Cell rows are numbered from 1 while grids
 * and logs index from 0. The shown grids are written into the day's log when another day is
 * selected or the file is saved.
 */
#include "../calc/calcfixture.h"
#include "../files/filesfixture.h"
#include "../norms/normfixture.h"
#include "app/session.h"
#include "base/scriptedprompter.h"
#include "base/textfile.h"
#include "diabetes/diabetestools.h"
#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace velmora;

namespace {

// Sessions started on one working directory with the file registers, as the program runs one
// after the other.
class DiabetesToolsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // The session's catalogue is read from nvnamn.txt; the chart captions below take "Energi
        // kcal" and "Energi kJ" from it.
        ASSERT_TRUE(writeBytes(mDir.filePath("nvnamn.txt"),
                               "15 Energi kJ,0\r\n16 Energi kcal,0\r\n21 Kolhydr g,1\r\n"));
        test::makeFileRegisters(mDir.path());
        ASSERT_TRUE(test::makeNormTable(mDir.path(), {{18, "Kvinnor 31-60 år", {{0, 8400.0}}}}));
        mSession = startSession();
    }

    std::unique_ptr<Session> startSession()
    {
        // Each session starts on the same directory and date text, so a later session can open
        // what an earlier one saved.
        auto session = std::make_unique<Session>();
        QString message;
        EXPECT_TRUE(session->start(mDir.path(), &message)) << message.toStdString();
        session->setCalculationDirectory(mDir.path());
        session->files().setDateText("2024-05-01");
        return session;
    }

    DiabetesTools& tools() { return mSession->diabetes(); }

    QTemporaryDir mDir;
    std::unique_ptr<Session> mSession;
    // Answers the session's file dialogs with the paths queued by answerFile.
    ScriptedPrompter mPrompter;
};

} // namespace

TEST_F(DiabetesToolsTest, ADayChangeKeepsRowsOneToTwentyOfTheOldDayAndShowsTheNewDay)
{
    // Three glucose rows and one insulin row on day 1. Any cell edit marks the calculation as
    // modified.
    tools().setGlucoseCell(1, LogColumn::Time, "7.30");
    tools().setGlucoseCell(1, LogColumn::Value, "5.5");
    // Leading spaces count, so when the row is kept its time is cut to eight characters: "
    // 12.15".
    tools().setGlucoseCell(2, LogColumn::Time, "   12.1500"); // cut to 8 when kept
    tools().setGlucoseCell(2, LogColumn::Value, "6.0");
    tools().setGlucoseCell(21, LogColumn::Time, "22.00");
    tools().setGlucoseCell(21, LogColumn::Value, "7.0");
    tools().setInsulinCell(1, LogColumn::Time, "7.15");
    tools().setInsulinCell(1, LogColumn::Value, "4");
    EXPECT_TRUE(mSession->calculation().isModified());
    // Row 21 is drawn while the day is shown.
    EXPECT_EQ(tools().glucosePoints().size(), 3u);

    // Selecting day index 3 stores rows 1 to 20 of the shown grids into day 1's log and loads the
    // empty grids of day index 3.
    mSession->selectDay(3);
    EXPECT_TRUE(tools().glucoseGrid()[0].isEmpty());
    EXPECT_TRUE(tools().glucosePoints().empty());
    tools().setGlucoseCell(1, LogColumn::Time, "8");
    tools().setGlucoseCell(1, LogColumn::Value, "9");

    // Back on day 1, only the stored rows return, so row 21 is gone and two points remain. The row
    // typed on day index 3 is now in the session's logs.
    mSession->selectDay(0);
    EXPECT_EQ(tools().glucoseGrid()[0].time, "7.30");
    EXPECT_EQ(tools().glucoseGrid()[1].time, "   12.15");
    EXPECT_TRUE(tools().glucoseGrid()[20].isEmpty()); // row 21 was not kept
    EXPECT_EQ(tools().insulinGrid()[0].value, "4");
    EXPECT_EQ(tools().glucosePoints().size(), 2u);
    EXPECT_EQ(mSession->files().diabetesLogs().glucose[3][0].value, "9");
}

TEST_F(DiabetesToolsTest, LogsRatiosAndFactorsSurviveSaveAndOpenInAFreshSession)
{
    // Autofill writes factor 10 into hours 7 to 23, and ratio row 2 lands at index 1.
    tools().setHourFactor(7, "10", true);
    tools().setCarbohydrateRatio(2, "15");
    mSession->selectDay(1);
    tools().setGlucoseCell(1, LogColumn::Time, "9:00");
    tools().setGlucoseCell(1, LogColumn::Value, "8.2");
    tools().setInsulinCell(3, LogColumn::Time, "18.00");
    tools().setInsulinCell(3, LogColumn::Value, "6");
    // Saved while day 2 is shown: the grids go into its log first.
    mPrompter.answerFile(mDir.filePath("logg"));
    // The save runs while day 2 is shown, so its grids must reach the logs before the bytes are
    // written.
    ASSERT_TRUE(mSession->files().save(mPrompter));

    // New empties the logs and the grids; the factors and ratios stay.
    ASSERT_TRUE(mSession->files().newCalculation(mPrompter));
    EXPECT_TRUE(tools().glucoseGrid()[0].isEmpty());
    EXPECT_TRUE(mSession->files().diabetesLogs().glucose[1][0].isEmpty());
    EXPECT_EQ(tools().logs().carbohydrateFactors[7], "10");

    mSession = startSession();
    // The save was given "logg" with no extension; the file it wrote is logg.velm.
    mPrompter.answerFile(mDir.filePath("logg.velm"));
    ASSERT_TRUE(mSession->files().open(mPrompter));
    // Opened on day 1, whose grids are empty; day 2 holds the rows typed.
    EXPECT_TRUE(tools().glucoseGrid()[0].isEmpty());
    EXPECT_EQ(tools().logs().carbohydrateRatios[1], "15");
    EXPECT_EQ(tools().logs().carbohydrateFactors[23], "10");
    // Slot 30 is 07:30, which falls in hour 7 and so takes factor 10.
    EXPECT_FLOAT_EQ(tools().slotFactors()[30], 10.0f);
    mSession->selectDay(1);
    EXPECT_EQ(tools().glucoseGrid()[0].time, "9:00");
    EXPECT_EQ(tools().glucoseGrid()[0].value, "8.2");
    // Rows close up in the file: the third row comes back as the first.
    EXPECT_EQ(tools().insulinGrid()[0].time, "18.00");
    EXPECT_EQ(tools().insulinGrid()[0].value, "6");
    ASSERT_EQ(tools().glucosePoints().size(), 1u);
    EXPECT_DOUBLE_EQ(tools().glucosePoints()[0].hours, 9.0);
}

TEST_F(DiabetesToolsTest, TheTimeChartShowsGlucoseAndProposalsOnlyWhenSwitchedOn)
{
    // 60 g at 1000 kJ per 100 g gives 600 kJ, plus 60 g of carbohydrate at slot 30, 07:30.
    MealRow row =
        test::foodRow("a", 60.0f, {{slot::kCarbohydrate, 100.0f}, {slot::kEnergyKj, 1000.0f}});
    row.timeSlot = 30;
    mSession->calculation().setRow(0, 0, 1, row);
    mSession->recalculate();
    tools().setHourFactor(7, "10", true);
    tools().setGlucoseCell(1, LogColumn::Time, "7.30");
    tools().setGlucoseCell(1, LogColumn::Value, "5.5");

    // The default chart shows kcal, which this food lacks, and the glucose and proposal switches
    // start off.
    TimeChart chart = tools().timeChart(mSession->totals(), mSession->catalogue());
    EXPECT_EQ(chart.caption, "DAG1: Fördelning av Energi kcal");
    EXPECT_EQ(chart.food.size(), 0u); // no kcal in the food
    EXPECT_TRUE(chart.glucose.empty());
    EXPECT_TRUE(chart.insulin.empty());

    tools().chartSettings().field = 15;
    tools().chartSettings().showGlucose = true;
    tools().chartSettings().showProposals = true;
    // Two steps up and one down leave the scale one step above the start. The 6.0 IE proposal (60
    // g over factor 10) then stands at 6 × 4 × 1.1.
    tools().scaleUp();
    tools().scaleUp();
    tools().scaleDown();
    chart = tools().timeChart(mSession->totals(), mSession->catalogue());
    EXPECT_EQ(chart.caption, "DAG1: Fördelning av Energi kJ");
    ASSERT_EQ(chart.food.size(), 1u);
    // One bar holds the whole 600 kJ, hence 100%.
    EXPECT_EQ(chart.food[0].label, "600 kJ = 100%");
    ASSERT_EQ(chart.glucose.size(), 1u);
    EXPECT_EQ(chart.glucose[0].label, "5.5 mmol");
    ASSERT_EQ(chart.insulin.size(), 1u);
    EXPECT_NEAR(chart.insulin[0].y, 6.0 * 4.0 * 1.1, 1e-4);

    // The label switches hide the marks only: the proposals stay after a recalculation.
    tools().chartSettings().insulinLabels = false;
    mSession->recalculate();
    chart = tools().timeChart(mSession->totals(), mSession->catalogue());
    EXPECT_FALSE(chart.insulinLabels);
    EXPECT_EQ(chart.insulin.size(), 1u);
}
