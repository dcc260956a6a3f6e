/*
 * Checks the report lines that buildCalculationReport makes from the fixture's calculation, for
 * each scope (meal, day, all days) and each level of detail. Each test fills rows, builds a
 * document through the fixture, which first recomputes the totals, and then compares line texts,
 * group keys and pies. Food values scale with grams over 100: milk's 200 kJ at 150 g gives 300 kJ,
 * and crispbread's 1500 kJ at 20 g also gives 300 kJ. Bar lines are checked in their encoded form:
 * the label follows '!', the percentage follows '?' and the recommended amount follows '&'.
 */
#include "reportfixture.h"

#include <gtest/gtest.h>

using namespace velmora;
using test::groupKeys;
using test::lineTexts;

namespace {

// A run of n spaces: the blank text field in front of continuation value columns.
QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// Pads a text to the 50-character text field that comes before the value columns.
QString padded(const char* text)
{
    return QString::fromUtf8(text).leftJustified(50);
}

class CalculationReportTest : public ::testing::Test, protected test::ReportFixture
{
protected:
    // Breakfast of day 1 with milk in row 2 and crispbread in row 4.
    void SetUp() override
    {
        // Rows 2 and 4 leave gaps, but only filled rows reach the report, so it lists two foods.
        calc->setRow(0, 0, 2, milk());
        calc->setRow(0, 0, 4, crispbread());
    }

    // Options with the given scope and detail. Every other field keeps the default from
    // ReportOptions.
    ReportOptions options(ReportScope scope, ReportDetail detail)
    {
        ReportOptions o;
        o.scope = scope;
        o.detail = detail;
        return o;
    }
};

} // namespace

TEST_F(CalculationReportTest, DetailedMealBlockLineByLine)
{
    // No current meal is set, and the report comes out for breakfast of day 1, as the group key
    // below shows.
    const ReportDocument doc = build(options(ReportScope::Meal, ReportDetail::AllFoods));
    // Worked numbers: kJ 300 + 300 = 600 against a quarter of 8000, which is 2000, gives 30%.
    // Calcium 180 + 6 = 186 against 200 gives 93%. Iron has only crispbread's 0.7 against 3.5,
    // which is 20%, and milk's missing iron prints '-'.
    const QStringList expected{
        padded("Livsmedel") + " Energi Energi" + "Protein   FettKolhydr  C-vit",
        blanks(50) + "Kalcium   Järn",
        "",
        // Eight nutrients: every food takes two lines, the second with the amount text.
        padded("Mjölk") + "    300     72    5.1    2.4    7.2      3",
        padded("3.00 dl = 150 gram") + "    180      -",
        padded("Knäckebröd") + "    300     72    2.0    0.4   12.0      0",
        padded("2.00 st = 20 gram") + "      6    0.7",
        padded("* SUMMA *") + "    600    144    7.1    2.8   19.2      3",
        blanks(50) + "    186    0.7",
        "",
        "",
        "",
        "Norm: Test    Frukost",
        "",
        "                                50%           100%          150%       %av rek.     Rek.",
        "",
        // Percent of the meal's quarter of the day, against a quarter of the norm.
        "!Energi 600 kJ ?30&2000 kJ@",
        "!Energi 144 kcal ?30&475 kcal@",
        "!Protein 7.1 g ?47&15.0 g@",
        "!Fett 2.8 g ?16&17.5 g@",
        "!Kolhydr 19.2 g ?31&62.5 g@",
        "!C-vit 3 mg ?16&19 mg@",
        "!Kalcium 186 mg ?93&200 mg@",
        "!Järn 0.7 mg ?20&3.5 mg@",
        "",
        "Energifördelning: Protein 22%   Fett 19%           Kolhydrat 59%",
        "Fett (energi%):   Mättat 0%    Enkelomättat 0%   Fleromättat 0%",
    };
    EXPECT_EQ(lineTexts(doc), expected);
    EXPECT_EQ(groupKeys(doc), QStringList({"Dag 1 Frukost"}));
    EXPECT_TRUE(doc.pies.empty()) << "pies only when asked for";
}

TEST_F(CalculationReportTest, FoodListOfAMealWithoutShareHasNoPercentages)
{
    // Meal 4 is Mellanmål2, which has no share of the day, so its bars cannot carry a percentage.
    calc->setRow(0, 4, 1, milk());
    calc->setCurrentMeal(4);
    ReportOptions o = options(ReportScope::Meal, ReportDetail::MealSums);
    o.energyLines = false;
    o.pies = true;
    const ReportDocument doc = build(o);
    const QStringList lines = lineTexts(doc);
    // Four food-list lines come first, then six lines of blanks, title and bar header, then eight
    // bars. With energyLines off, no distribution lines follow.
    ASSERT_EQ(lines.size(), 4 + 6 + 8);
    EXPECT_EQ(
        lines.mid(0, 4),
        QStringList({"Livsmedel                                          Antal  Sort     Gram", "",
                     padded("Mjölk") + " 3.00 dl          150", ""}));
    EXPECT_EQ(lines[6], "Norm: Test    Mellanmål2");
    // With no share, the percentage is blank and the recommendation is ' -'. barDrawing turns the
    // blank into '    -'.
    EXPECT_EQ(lines[10], "!Energi 300 kJ ? & -@");
    EXPECT_EQ(barDrawing(lines[10]).percentText, "    -");
    EXPECT_EQ(groupKeys(doc), QStringList({"Dag 1 Mellanmål2"}));
    ASSERT_EQ(doc.pies.size(), 1u);
    EXPECT_EQ(doc.pies[0].groupKey, "Dag 1 Mellanmål2");
    EXPECT_FALSE(doc.pies[0].actual.slices.empty());
    // The ideal pie has three slices whatever the meal holds.
    EXPECT_EQ(doc.pies[0].ideal.slices.size(), 3u);

    // With alcohol in the meal the first pie gains its slice; the ideal pie keeps its three.
    calc->setRow(0, 4, 2,
                 test::foodRow(QStringLiteral("w"), 100.0f, {{0, 300}, {slot::kAlcohol, 10}}));
    const ReportDocument withAlcohol = build(o);
    ASSERT_EQ(withAlcohol.pies.size(), 1u);
    EXPECT_EQ(withAlcohol.pies[0].actual.slices.size(), doc.pies[0].actual.slices.size() + 1);
    EXPECT_EQ(withAlcohol.pies[0].ideal.slices.size(), 3u);
}

TEST_F(CalculationReportTest, DayReportListsMealsThenTheDaySum)
{
    // Meal 2 is Middag, and milk alone there gives 300 kJ.
    calc->setRow(0, 2, 1, milk());
    ReportOptions o = options(ReportScope::Day, ReportDetail::DaySums);
    o.bars = false;
    // With DaySums each meal gets one summary row, then the day sum 900 = 600 + 300. Milk's
    // missing iron shows as 0.0 in the Middag row, where the food row showed '-'. Here the energy
    // distribution uses its wider percentage columns.
    ReportDocument doc = build(o);
    EXPECT_EQ(
        lineTexts(doc),
        QStringList({padded("   ") + " Energi Energi" + "Protein   FettKolhydr  C-vit",
                     blanks(50) + "Kalcium   Järn", "",
                     padded("Frukost") + "    600    144    7.1    2.8   19.2      3",
                     blanks(50) + "    186    0.7",
                     padded("Middag") + "    300     72    5.1    2.4    7.2      3",
                     blanks(50) + "    180    0.0",
                     padded("* Dagsumma *") + "    900    216   12.2    5.2   26.4      6",
                     blanks(50) + "    366    0.7",
                     "Energifördelning: Protein  24%   Fett  23%           Kolhydrat  53%",
                     "Fett (energi%):   Mättat   0%    Enkelomättat   0%   Fleromättat   0%"}));
    EXPECT_EQ(groupKeys(doc), QStringList({"Dag 1"}));

    // With meal sums each meal gets its block first, each a group of its own.
    doc = build(options(ReportScope::Day, ReportDetail::MealSums));
    EXPECT_EQ(groupKeys(doc), QStringList({"Dag 1 Frukost", "Dag 1 Middag", "Dag 1"}));
    // The day's bars are against the whole norm; a norm of 0 has no recommended amount.
    EXPECT_TRUE(lineTexts(doc).contains("Norm: Test    Dag 1"));
    // 900 of the whole 8000 kJ is 11.25%, printed as 11.
    EXPECT_TRUE(lineTexts(doc).contains("!Energi 900 kJ ?11&8000 kJ@"));
    norm.setValue(slot::kEnergyKj, 0.0f);
    doc = build(options(ReportScope::Day, ReportDetail::DaySums));
    // A zero norm gives a percentage of 0 and ' - ' in place of the amount.
    EXPECT_TRUE(lineTexts(doc).contains("!Energi 900 kJ ?0& - @"));
}

TEST_F(CalculationReportTest, AllDaysLeavesOutEmptyDays)
{
    calc->setRow(2, 1, 1, milk());
    // Day 2 holds a food without energy: it is left out like an empty day.
    calc->setRow(1, 0, 1, test::foodRow("z", 10));

    ReportDocument doc = build(options(ReportScope::AllDays, ReportDetail::AllFoods));
    // Day 2 is absent. Each meal block comes before its day, and the summary comes last.
    EXPECT_EQ(groupKeys(doc),
              QStringList({"Dag 1 Frukost", "Dag 1", "Dag 3 Lunch", "Dag 3", "Sammanställning"}));

    // 'Endast periodsumma' prints only the summary: one line per day with food, then the
    // period average (both days count) with its bars against the daily norm.
    ReportOptions o = options(ReportScope::AllDays, ReportDetail::PeriodSum);
    o.pies = true;
    doc = build(o);
    EXPECT_EQ(groupKeys(doc), QStringList({"Sammanställning"}));
    const QStringList lines = lineTexts(doc);
    EXPECT_EQ(lines[3], padded("Dag 1") + "    600    144    7.1    2.8   19.2      3");
    EXPECT_EQ(lines[5], padded("Dag 3") + "    300     72    5.1    2.4    7.2      3");
    // The average over the two days with food: (600 + 300) / 2 = 450 kJ, and protein (7.1 + 5.1) /
    // 2 = 6.1. The empty day 2 does not divide.
    EXPECT_EQ(lines[7], padded("* Periodsumma *") + "    450    108    6.1    2.6   13.2      3");
    EXPECT_EQ(lines[9], "Norm: Test    Perioden");
    EXPECT_EQ(lines[10], "                                50%           100%          150%       "
                         "%av rek.     Rek.");
    // 450 of 8000 kJ is 5.6%, rounded to 6.
    EXPECT_EQ(lines[11], "!Energi 450 kJ ?6&8000 kJ@");
    ASSERT_EQ(doc.pies.size(), 1u);
    EXPECT_EQ(doc.pies[0].groupKey, "Sammanställning");
}

TEST_F(CalculationReportTest, CompressedDaysListFoodsThenTheDayBars)
{
    calc->setRow(2, 1, 1, milk());
    ReportOptions o = options(ReportScope::AllDays, ReportDetail::AllFoods);
    o.compressed = true;
    o.energyLines = false;
    const ReportDocument doc = build(o);
    // Compressed output has one group per day, with neither meal groups nor a summary group.
    EXPECT_EQ(groupKeys(doc), QStringList({"Dag 1", "Dag 3"}));
    const QStringList lines = lineTexts(doc);
    EXPECT_EQ(lines.mid(0, 6),
              QStringList(
                  {"*** Frukost ***",
                   QStringLiteral("Mjölk").leftJustified(62) + "     3.0  dl         150 gram",
                   QStringLiteral("Knäckebröd").leftJustified(62) + "     2.0  st          20 gram",
                   "", "Norm: Test    Dag 1",
                   "                                50%           100%          150%       "
                   "%av rek.     Rek."}));
    EXPECT_FALSE(
        lines.contains(padded("* Dagsumma *") + "    600    144    7.1    2.8   19.2      3"));
    // Day 1 has six lines (heading, two foods, blank, title, bar header) plus eight bars. Day 3
    // has one food, so one line fewer: 14 + 13 = 27.
    EXPECT_EQ(lines.size(), 2 * (6 + 8) - 1);
}

TEST_F(CalculationReportTest, AFullCalculationIsCutAtTheStoreCapacity)
{
    // Forty milk rows in every meal of every day give more lines than the store can hold.
    for (int d = 0; d < kDayCount; ++d)
        for (int m = 0; m < kMealCount; ++m)
            for (int r = 1; r <= 40; ++r)
                calc->setRow(d, m, r, milk());
    ReportOptions o = options(ReportScope::AllDays, ReportDetail::AllFoods);
    o.info = true;
    infoText = QStringList{"Anna, 34 år"};
    const ReportDocument doc = build(o);
    // The line count stops at the capacity, and whatever did not fit is counted as dropped.
    EXPECT_EQ(int(doc.lines.size()), ReportLineStore::kCapacity);
    EXPECT_GT(doc.droppedLines, 0);
    EXPECT_TRUE(doc.droppedNote().startsWith("Utskriften är avkortad"));
    // The info text goes to summary, apart from the cut lines, so it stays whole.
    EXPECT_EQ(doc.summary, QStringList({"Anna, 34 år"}));
}

TEST_F(CalculationReportTest, PiesBelongToTheGroupOfTheirBlock)
{
    // Day 2 has a trace of energy: its summary is printed, but without a day sum block there
    // are no pies for it, and the period's pies stay with the period.
    calc->setRow(1, 0, 1, test::foodRow("spår", 1, {{slot::kEnergyKj, 80}}));
    ReportOptions o = options(ReportScope::AllDays, ReportDetail::DaySums);
    o.pies = true;
    const ReportDocument doc = build(o);
    EXPECT_EQ(groupKeys(doc), QStringList({"Dag 1", "Dag 2", "Sammanställning"}));
    EXPECT_NE(doc.piesOf("Dag 1"), nullptr);
    EXPECT_EQ(doc.piesOf("Dag 2"), nullptr);
    ASSERT_NE(doc.piesOf("Sammanställning"), nullptr);
    // With no alcohol anywhere, the period's actual pie has three slices.
    EXPECT_EQ(doc.piesOf("Sammanställning")->actual.slices.size(), 3u);
}
