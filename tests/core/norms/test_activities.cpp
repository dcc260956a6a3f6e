/*
 * Checks the activity-based energy calculation: BMR chosen by sex, age band (on rounded age) and
 * weight; extra energy per minute for each activity row; minutes left of the 1440-minute day; and
 * the grid and figure texts in kcal or kJ. It also covers the standard norm row picked by age, the
 * resulting "aktivnorm", editing the fixed-size activity list, its 120-line side file, and the
 * semicolon-separated activity catalogue with its group filter and saving. The helpers day() and
 * activity() build inputs, leaving every other field at its default.
 */
#include "base/numbers.h"
#include "norms/activitycatalogue.h"
#include "norms/activityenergy.h"
#include "norms/activitylist.h"
#include "norms/settings.h"
#include "normwindowsfixture.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::fileBytes;
using velmora::test::normRow;

namespace {

ActivityInputs day(Sex sex, const QString& age, const QString& weight)
{
    ActivityInputs in;
    in.sex = sex;
    in.ageText = age;
    in.weightText = weight;
    return in;
}

Activity activity(const QString& name, const QString& factor, const QString& group = "Vila")
{
    return {name, factor, group};
}

} // namespace

// The second argument of computeActivityDay is the BMR to keep when no age band applies. For the
// 15-year-old the BMR per minute is 1417 / 1440 = 0.98403.
TEST(Activities, WorkedExamples)
{
    // Woman of 15, 55 kg.
    const ActivityDay girl = computeActivityDay(day(Sex::Woman, "15", "55"), 0.0f);
    EXPECT_FLOAT_EQ(girl.bmr, 1417.0f);
    EXPECT_NEAR(girl.bmr / 1440.0f, 0.98403f, 0.000005f);

    // Man of 35, 80 kg, one hour of an activity with factor 4.
    ActivityInputs in = day(Sex::Man, "35", "80");
    ASSERT_EQ(addActivity(in, activity("Löpning", "4", "Sport")), 0);
    in.rows[0].minutes = "60";
    // BMR per minute is 1807 / 1440 = 1.2549, and (4 − 1) × 1.2549 = 3.7646, shown as "3.76". The
    // extra is 3.76 × 60 = 225.6, computed from the rounded text rather than from 225.87. The
    // minutes left are 1440 − 60 = 1380.
    const ActivityDay man = computeActivityDay(in, 0.0f);
    EXPECT_FLOAT_EQ(man.bmr, 1807.0f);
    EXPECT_EQ(man.extraPerMinute[0], "3.76");
    EXPECT_NEAR(man.extraKcal[0], 225.6, 0.001);
    EXPECT_NEAR(man.expenditureKcal, 1807 + 225.6, 0.001);
    EXPECT_EQ(man.remainingMinutes, 1380.0f);
    const auto rows = activityGridRows(in, man, EnergyUnit::Kcal);
    EXPECT_EQ(rows[0], (ActivityGridRow{"Löpning (4)", "3.76", "60", "226"}));
    const ActivityFigures figures = activityFigures(man, EnergyUnit::Kcal);
    EXPECT_EQ(figures.bmr, "1807");
    EXPECT_EQ(figures.totalExtra, "226");
    EXPECT_EQ(figures.remaining, "1380");

    // The kJ view shows the same rows times 4.184 without decimals.
    EXPECT_EQ(activityGridRows(in, man, EnergyUnit::Kj)[0],
              (ActivityGridRow{"Löpning (4)", "16", "60", "944"}));
    EXPECT_EQ(activityGridTitles(EnergyUnit::Kj),
              QStringList({"Aktivitet", "+kJ/min", "Minuter", "+kJ"}));
    EXPECT_EQ(activityFigures(man, EnergyUnit::Kj).bmr, "7560");
    EXPECT_EQ(activityFigures(man, EnergyUnit::Kj).bmrLabel, "Grundförbrukn. kJ");
}

TEST(Activities, BmrBandsByRoundedAge)
{
    struct Case
    {
        Sex sex;
        const char* age;
        double expected;
    };
    const Case cases[] = {
        {Sex::Man, "3", 60.9 * 20 - 54},     {Sex::Woman, "3", 61.0 * 20 - 51},
        {Sex::Man, "3.4", 60.9 * 20 - 54},   {Sex::Man, "3.5", 22.7 * 20 + 495},
        {Sex::Woman, "4", 22.5 * 20 + 499},  {Sex::Man, "18", 17.5 * 20 + 651},
        {Sex::Woman, "19", 14.7 * 20 + 496}, {Sex::Woman, "60", 8.7 * 20 + 829},
        {Sex::Man, "61", 13.5 * 20 + 487},   {Sex::Woman, "110", 10.5 * 20 + 596},
    };
    // The age is rounded before the band is chosen, so "3.4" still uses the band for age 3, while
    // "3.5" moves to the next one. Age 18 falls in the band that starts at 11.
    for (const Case& c : cases)
        EXPECT_NEAR(*basalMetabolicRate(c.sex, readNumber(c.age), 20), c.expected, 0.001) << c.age;
    // Outside the bands the BMR stays what it was.
    EXPECT_EQ(computeActivityDay(day(Sex::Man, "111", "80"), 1234.0f).bmr, 1234.0f);
    EXPECT_EQ(computeActivityDay(day(Sex::Man, "-1", "80"), 1234.0f).bmr, 1234.0f);
}

// A man maps 10–13 to row 1, 14–17 to 2, 18–30 to 3, 31–60 to 4, 61–74 to 5 and 75–110 to 6; a
// woman's row is always ten higher. Below 10 or above 110 there is no row.
TEST(Activities, NormRowByAgeDiffersFromTheBmrBands)
{
    // Age 18 counts as 11-18 for the BMR but as an adult (row 3 or 13) for the norm.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"9", std::nullopt}, {"10", 1},
        {"13", 1},           {"14", 2},
        {"17", 2},           {"18", 3},
        {"30", 3},           {"31", 4},
        {"60", 4},           {"61", 5},
        {"74", 5},           {"75", 6},
        {"110", 6},          {"111", std::nullopt},
    };
    for (const auto& [age, row] : cases) {
        EXPECT_EQ(activityNormStandardRow(day(Sex::Man, age, "70")), row) << age;
        EXPECT_EQ(activityNormStandardRow(day(Sex::Woman, age, "70")),
                  row ? std::optional<int>(*row + 10) : std::nullopt)
            << age;
    }
}

TEST(Activities, NormFromTheRowAndTheExpenditure)
{
    ActiveNorm previous;
    previous.setValue(60, 3.0f);
    ActivityInputs in = day(Sex::Man, "35", "80");
    const ActivityDay d = computeActivityDay(in, 0.0f);
    const ActiveNorm norm =
        activityNorm(previous, in, d, normRow(4, "Män 31-60 år", {{13, 80}}), IdealShares());
    EXPECT_EQ(norm.kind(), "aktivnorm");
    EXPECT_EQ(norm.number(), 4);
    EXPECT_EQ(norm.title(), "Man 35 år, 80 kg.  1807 kcal/dag");
    EXPECT_EQ(norm.values()[13], 80.0f);
    EXPECT_EQ(norm.values()[60], 3.0f);
    EXPECT_FLOAT_EQ(norm.values()[slot::kEnergyKcal], 1807.0f);
    EXPECT_NEAR(norm.values()[slot::kProtein], 15 * 1807 * 4.184 / 1700, 0.01);
    EXPECT_NEAR(norm.values()[slot::kPolyUnsaturated], 7.5 * 1807 * 4.184 / 3700, 0.01);
}

TEST(Activities, ListRowsMinutesAndRemoval)
{
    ActivityInputs in = day(Sex::Woman, "40", "60");
    // addActivity returns the row index it filled. A new row shows "name (factor)", 30 minutes and
    // the factor text.
    ASSERT_EQ(addActivity(in, activity("Sova", "0.95")), 0);
    ASSERT_EQ(addActivity(in, activity("Gå", "3")), 1);
    EXPECT_EQ(in.rows[1], (ActivityListRow{"Gå (3)", "30", "3"}));

    // "-30min" on 20 minutes gives "0"; the minutes are whole numbers.
    in.rows[0].minutes = "20";
    // Minutes cannot drop below zero: 20 − 30 gives "0". Index 2 is an empty row and 39 holds
    // nothing either, so both changes are refused.
    EXPECT_TRUE(changeActivityMinutes(in, 0, -30));
    EXPECT_EQ(in.rows[0].minutes, "0");
    EXPECT_TRUE(changeActivityMinutes(in, 1, 15));
    EXPECT_EQ(in.rows[1].minutes, "45");
    EXPECT_FALSE(changeActivityMinutes(in, 2, 5));
    EXPECT_FALSE(changeActivityMinutes(in, 39, 5));

    // A factor below 1 takes energy; minutes beyond a day leave a negative remainder.
    in.rows[0].minutes = "1000";
    in.rows[1].minutes = "600";
    // Sleeping at factor 0.95 gives a negative extra, and 1440 − 1000 − 600 leaves −160 minutes.
    const ActivityDay d = computeActivityDay(in, 0.0f);
    EXPECT_LT(d.extraKcal[0], 0.0f);
    EXPECT_EQ(d.remainingMinutes, -160.0f);

    // Removing row 0 moves the later rows up and leaves the old last filled row empty; a negative
    // index is refused.
    EXPECT_TRUE(removeActivityRow(in, 0));
    EXPECT_EQ(in.rows[0].activity, "Gå (3)");
    EXPECT_FALSE(in.rows[1].hasActivity());
    EXPECT_FALSE(removeActivityRow(in, -1));

    // A full list takes nothing more.
    for (int r = 1; r < kActivityListCapacity; ++r)
        ASSERT_TRUE(addActivity(in, activity("Sitta", "1.3")));
    EXPECT_EQ(addActivity(in, activity("Sitta", "1.3")), std::nullopt);
    EXPECT_TRUE(isActivityColumnEditable(2));
    EXPECT_FALSE(isActivityColumnEditable(3));
}

TEST(Activities, ListFileRoundTripKeepsTheExpenditure)
{
    ActivityInputs in = day(Sex::Man, "35", "80");
    addActivity(in, activity("Löpning", "4"));
    addActivity(in, activity("Sova", "0,95"));
    in.rows[1].minutes = "480";
    // Three header lines (age, weight, "1" for this man) are followed by three lines per row:
    // text, minutes and factor. That is 3 + 39 × 3 = 120 lines, with unused rows written as empty
    // lines. The factor "0,95" is kept exactly as typed.
    const QStringList lines = activityListFileLines(in);
    ASSERT_EQ(lines.size(), 120);
    EXPECT_EQ(lines.mid(0, 9), QStringList({"35", "80", "1", "Löpning (4)", "30", "4",
                                            "Sova (0,95)", "480", "0,95"}));
    EXPECT_EQ(lines.mid(9), QStringList(111, QString()));

    ActivityInputs read = day(Sex::Woman, "1", "1");
    addActivity(read, activity("Kvar", "2"));
    addActivity(read, activity("Kvar", "2"));
    addActivity(read, activity("Kvar", "2"));
    // Reading replaces the three rows that were already in read, and the whole inputs compare
    // equal, so the computed expenditure matches too.
    ASSERT_TRUE(readActivityListFile(fileBytes(lines), read));
    EXPECT_EQ(read, in);
    EXPECT_EQ(computeActivityDay(read, 0.0f).expenditureKcal,
              computeActivityDay(in, 0.0f).expenditureKcal);

    // A shorter file leaves no rows of the list that was there; rows past 39 are not read.
    ASSERT_TRUE(readActivityListFile(fileBytes(lines.mid(0, 6)), read));
    EXPECT_EQ(read.rows[0].activity, "Löpning (4)");
    EXPECT_FALSE(read.rows[1].hasActivity());
    QStringList longer = lines;
    for (int i = 0; i < 30; ++i)
        longer << "Extra (2)"
               << "10"
               << "2";
    ASSERT_TRUE(readActivityListFile(fileBytes(longer), read));
    EXPECT_EQ(read, in);
}

TEST(Activities, DamagedListFiles)
{
    // Each of these byte sets is refused: no bytes, only age and weight, "man" where a number is
    // read, and a header with no rows.
    for (const QByteArray& bytes :
         {QByteArray(), fileBytes({"35", "80"}), fileBytes({"35", "80", "man", "Gå (3)"}),
          fileBytes({"35", "80", "2"})}) {
        ActivityInputs in;
        EXPECT_FALSE(readActivityListFile(bytes, in));
    }
    ActivityInputs in;
    // The result is not checked; reading random bytes and then computing the day must simply not
    // crash.
    readActivityListFile(test::binaryBytes(), in);
    computeActivityDay(in, 0.0f);
}

TEST(Activities, CatalogueGroupsListAndSaving)
{
    const QByteArray file = "0;Vila;Sova;0.95;\r\n"
                            "0;Sport;L\xf6pning;8;\r\n"
                            "0;vila;Meditera;1.0;\r\n"
                            "0;Sport;Ab;2;\r\n"
                            "0;;Egen aktivitet;2,5;\r\n"
                            "trasig rad\r\n";
    // Each line reads as "0;group;name;factor;". The byte \xf6 reads as ö, and the broken last
    // line still yields an entry with empty fields.
    const std::vector<Activity> catalogue = readActivityCatalogue(file);
    ASSERT_EQ(catalogue.size(), 6u);
    EXPECT_EQ(catalogue[1], activity("Löpning", "8", "Sport"));
    EXPECT_EQ(catalogue[5], activity("", "", ""));

    // Groups are deduplicated regardless of case ("vila" joins "Vila") and sorted behind the
    // leading " Alla grupper" item. The empty group is not listed.
    EXPECT_EQ(activityGroupItems(catalogue), QStringList({" Alla grupper", "Sport", "Vila"}));
    // Names shorter than 3 characters are not listed; the list is sorted by its text.
    std::vector<ActivityListEntry> all = activityListEntries(catalogue, " Alla grupper");
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], (ActivityListEntry{"Egen aktivitet (2,5)", 4}));
    EXPECT_EQ(all[1].text, "Löpning (8)");
    EXPECT_EQ(all[3].text, "Sova (0.95)");
    const auto sport = activityListEntries(catalogue, "Sport");
    ASSERT_EQ(sport.size(), 1u);
    EXPECT_EQ(sport[0].activity, 1);

    // Saving writes every activity with a name of 3 characters or more, keeping its group;
    // reading the saved file gives the same activities.
    const QStringList saved = activityCatalogueLines(catalogue);
    EXPECT_EQ(saved, QStringList({"0;Vila;Sova;0.95;", "0;Sport;Löpning;8;", "0;vila;Meditera;1.0;",
                                  "0;Enkel;Egen aktivitet;2,5;"}));
    const std::vector<Activity> again = readActivityCatalogue(fileBytes(saved));
    EXPECT_EQ(again.size(), saved.size());
    EXPECT_EQ(activityCatalogueLines(again), saved);
    // A ";" typed into a name does not shift the fields of its line.
    EXPECT_EQ(activityCatalogueLines({activity("Gå; snabbt", "3", "Sport")}),
              QStringList({"0;Sport;Gå, snabbt;3;"}));
}
