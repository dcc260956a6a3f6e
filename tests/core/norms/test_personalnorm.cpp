#include "base/numbers.h"
#include "base/scriptedprompter.h"
#include "norms/personalnorm.h"
#include "norms/settings.h"
#include "normwindowsfixture.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::fileBytes;
using velmora::test::normRow;

namespace {

PersonalNormInputs person(Sex sex, const QString& age, const QString& weight, const QString& height,
                          int work = 0, int leisure = 0)
{
    PersonalNormInputs in;
    in.sex = sex;
    in.ageText = age;
    in.weightText = weight;
    in.heightText = height;
    in.work = work;
    in.leisure = leisure;
    return in;
}

} // namespace

TEST(PersonalNorm, WorkedExamples)
{
    // Woman of 40, 60 kg, 165 cm: BMI 22.0 and age 40 change nothing; work and leisure 0 take
    // 150 kcal each.
    const PersonalNormEstimate woman = estimatePersonalNorm(person(Sex::Woman, "40", "60", "165"));
    EXPECT_NEAR(woman.energyKcal, 140.0 * 60 / 4.184 - 300, 0.01);
    EXPECT_EQ(woman.needText, "1708 kcal / 7145 kJ");
    EXPECT_EQ(woman.bmi.caption, "BMI 22.0");
    EXPECT_TRUE(woman.adultGroupsEnabled);

    // Man of 25, 80 kg, 180 cm: BMI 24.7 changes nothing, age 25 adds 10 %.
    const PersonalNormEstimate man = estimatePersonalNorm(person(Sex::Man, "25", "80", "180"));
    EXPECT_NEAR(man.energyKcal, 140.0 * 80 / 4.184 * 1.1 - 300, 0.01);
    EXPECT_EQ(man.bmi.caption, "BMI 24.7");

    // A sick person at "Återuppbyggnad": the level times the weight, whatever else is typed.
    PersonalNormInputs sick = person(Sex::Man, "5", "70", "90", 3, 3);
    sick.sick = true;
    sick.sickLevel = 2;
    EXPECT_NEAR(estimatePersonalNorm(sick).energyKcal, 170.0 * 70 / 4.184, 0.01);
    sick.sickLevel = kSpecialSickLevel;
    sick.specialSickLevelText = "200,5";
    EXPECT_NEAR(estimatePersonalNorm(sick).energyKcal, 200.5 * 70 / 4.184, 0.01);
}

TEST(PersonalNorm, BmiAndAgeAdjustments)
{
    // Work and leisure 1 add nothing, so the factor shows alone. At 200 cm the BMI is W / 4.
    struct Case
    {
        Sex sex;
        const char* age;
        const char* weight;
        double factor;
    };
    const Case cases[] = {
        {Sex::Man, "40", "80", 1.0},     // BMI 20 exactly
        {Sex::Man, "40", "79.6", 1.1},   // 19.9
        {Sex::Man, "40", "100", 1.0},    // 25 exactly
        {Sex::Man, "40", "100.4", 0.9},  // 25.1
        {Sex::Woman, "40", "96", 1.0},   // 24 exactly
        {Sex::Woman, "40", "96,4", 0.9}, // 24.1, typed with a comma
        {Sex::Woman, "40", "74", 1.0},   // 18.5
        {Sex::Woman, "40", "73.6", 1.1}, // 18.4
        {Sex::Woman, "18", "80", 1.1},   // inside 17.9 < A < 30.1
        {Sex::Woman, "30.1", "80", 1.0}, // not inside
        {Sex::Woman, "17.9", "80", 1.0}, {Sex::Woman, "70", "80", 1.0},
        {Sex::Woman, "71", "80", 0.9},
    };
    for (const Case& c : cases) {
        const float weight = readNumber(c.weight);
        EXPECT_NEAR(estimatePersonalNorm(person(c.sex, c.age, c.weight, "200", 1, 1)).energyKcal,
                    140.0 * weight / 4.184 * c.factor, 0.05)
            << c.age << " " << c.weight;
    }
    // No energy for a child or a height of 100 cm or less.
    for (const auto& [age, height] : {std::pair{"11", "150"}, {"40", "100"}, {"", "170"}}) {
        const PersonalNormEstimate e = estimatePersonalNorm(person(Sex::Man, age, "60", height));
        EXPECT_EQ(e.energyKcal, 0.0f);
        EXPECT_EQ(e.needText, "- - - -  kcal /  kJ");
    }
    EXPECT_FALSE(estimatePersonalNorm(person(Sex::Man, "11", "60", "150")).adultGroupsEnabled);
}

TEST(PersonalNorm, BmiButtonMovesEighteenPixelsPerUnitWithinTheScale)
{
    struct Case
    {
        float weight, height;
        const char* caption;
        int left;
    };
    const Case cases[] = {
        {60, 165, "BMI 22.0", 341},  // (22.04 - 18.5) x 18 + 277
        {74, 200, "BMI 18.5", 277},  // the scale's start
        {50, 200, "BMI 12.5", 277},  // below stops at the start
        {140, 200, "BMI 35.0", 574}, // the scale's end
        {180, 200, "BMI 45.0", 574}, // above stops at the end
        {10, 180, "BMI - - -", 277}, // no BMI for 10 kg or less
        {70, 100, "BMI - - -", 277}, // nor for 100 cm or less
    };
    for (const Case& c : cases)
        EXPECT_EQ(bmiDisplay(c.weight, c.height), (BmiDisplay{c.caption, c.left})) << c.caption;
    // The button follows the figures as typed, also while the height is cleared.
    EXPECT_EQ(estimatePersonalNorm(person(Sex::Woman, "40", "60", "")).bmi.caption, "BMI - - -");
}

TEST(PersonalNorm, StandardRowByCompletedYears)
{
    const std::pair<const char*, int> men[] = {
        {"11", 1}, {"14", 1}, {"15", 2}, {"18", 2},   {"19", 3}, {"30", 3},  {"31", 4},
        {"60", 4}, {"61", 5}, {"75", 5}, {"75.9", 5}, {"76", 6}, {"110", 6}, {"40,9", 4}};
    for (const auto& [age, row] : men) {
        EXPECT_EQ(personalNormStandardRow(person(Sex::Man, age, "70", "170")), row) << age;
        EXPECT_EQ(personalNormStandardRow(person(Sex::Woman, age, "70", "170")), row + 10) << age;
    }
    EXPECT_EQ(personalNormStandardRow(person(Sex::Man, "111", "70", "170")), std::nullopt);
    EXPECT_EQ(personalNormStandardRow(person(Sex::Man, "10", "70", "170")), std::nullopt);
}

TEST(PersonalNorm, ActivationTakesVitaminsFromTheRowAndEnergyFromTheNeed)
{
    ActiveNorm previous;
    previous.setNumber(18);
    previous.setName("Förra normen");
    previous.setValue(51, 7.0f); // an amino acid
    previous.setValue(71, 9.0f); // an extra slot
    const NormRow row = normRow(14, "Kvinnor 31-60 år", {{13, 75.0f}, {50, 50.0f}}, 1.0f);
    const PersonalNormInputs in = person(Sex::Woman, "40", "60", "165");
    const IdealShares shares;
    const ActiveNorm norm = personalNorm(previous, in, row, shares);

    const float kcal = estimatePersonalNorm(in).energyKcal;
    const float kj = kcal * 4.184f;
    EXPECT_EQ(norm.number(), 14);
    EXPECT_EQ(norm.name(), "Kvinnor 31-60 år");
    EXPECT_EQ(norm.kind(), "personnorm");
    EXPECT_EQ(norm.title(), "Kvinna 40 år, 60 kg.  1708 kcal/dag");
    EXPECT_FLOAT_EQ(norm.values()[slot::kEnergyKcal], kcal);
    EXPECT_NEAR(norm.values()[slot::kEnergyKj], kj, 0.01);
    EXPECT_NEAR(norm.values()[slot::kProtein], 15 * kj / 1700, 0.01);
    EXPECT_NEAR(norm.values()[slot::kFat], 30 * kj / 3700, 0.01);
    EXPECT_NEAR(norm.values()[slot::kCarbohydrate], 55 * kj / 1700, 0.01);
    EXPECT_NEAR(norm.values()[slot::kSaturated], 10 * kj / 3700, 0.01);
    EXPECT_NEAR(norm.values()[slot::kMonoUnsaturated], 12.5 * kj / 3700, 0.01);
    EXPECT_NEAR(norm.values()[slot::kPolyUnsaturated], 7.5 * kj / 3700, 0.01);
    EXPECT_EQ(norm.values()[13], 75.0f);
    EXPECT_EQ(norm.values()[50], 50.0f);
    EXPECT_EQ(norm.values()[51], 7.0f);
    EXPECT_EQ(norm.values()[71], 9.0f);

    // Age 112: no row, so the vitamins and minerals stay those of the previous norm.
    const ActiveNorm old =
        personalNorm(previous, person(Sex::Woman, "112", "60", "165"), std::nullopt, shares);
    EXPECT_EQ(old.values()[13], 100.0f);
    EXPECT_EQ(old.name(), "Förra normen");
    EXPECT_EQ(old.kind(), "personnorm");
}

TEST(PersonalNorm, ApprovalAndGroupClicksForChildren)
{
    EXPECT_TRUE(personalNormApproved(person(Sex::Man, "11", "20", "100")));
    EXPECT_FALSE(personalNormApproved(person(Sex::Man, "10.9", "60", "170")));
    EXPECT_FALSE(personalNormApproved(person(Sex::Man, "40", "19.9", "170")));
    EXPECT_FALSE(personalNormApproved(person(Sex::Man, "40", "60", "99")));

    EXPECT_EQ(adultGroupClickMessage(person(Sex::Man, "11.5", "40", "150")),
              QString("Kan ej användas för barn under 12 år"));
    EXPECT_EQ(adultGroupClickMessage(person(Sex::Man, "12", "40", "150")), std::nullopt);
}

TEST(PersonalNorm, SideFileRoundTrip)
{
    PersonalNormInputs in = person(Sex::Man, "25,5", "80", "180", 2, 3);
    in.healthyEnergyPerKgText = "150";
    in.sick = true;
    in.sickLevel = 0;
    in.specialSickLevelText = "190";
    const QStringList lines = personalNormFileLines(in);
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines.mid(0, 10),
              QStringList({"Man", "25,5", "80", "180", "2", "3", "150", "1", "0", "190"}));
    EXPECT_EQ(lines.mid(10), QStringList(10, "dummy"));

    // The special text comes after the levels in the file, yet the saved level holds.
    PersonalNormInputs read;
    ASSERT_TRUE(readPersonalNormFile(fileBytes(lines), read));
    EXPECT_EQ(read, in);
    // Anything but exactly "Man" is a woman.
    QStringList other = lines;
    other[0] = "man";
    ASSERT_TRUE(readPersonalNormFile(fileBytes(other), read));
    EXPECT_EQ(read.sex, Sex::Woman);
}

TEST(PersonalNorm, DamagedSideFilesStopWhereTheyGoWrong)
{
    const QStringList lines = personalNormFileLines(person(Sex::Man, "40", "80", "180", 2, 3));
    struct Case
    {
        const char* what;
        QByteArray bytes;
        const char* age;
        int work;
        int leisure;
    };
    QStringList notInteger = lines;
    notInteger[5] = "tre";
    QStringList outside = lines;
    outside[4] = "7";
    const Case cases[] = {
        {"truncated after the height", fileBytes(lines.mid(0, 4)), "40", 1, 1},
        {"leisure not a whole number", fileBytes(notInteger), "40", 2, 1},
        {"work outside its group", fileBytes(outside), "40", 1, 1},
        {"empty", QByteArray(), "", 1, 1},
    };
    for (const Case& c : cases) {
        PersonalNormInputs in;
        in.work = 1;
        in.leisure = 1;
        EXPECT_FALSE(readPersonalNormFile(c.bytes, in)) << c.what;
        EXPECT_EQ(in.ageText, c.age) << c.what;
        EXPECT_EQ(in.work, c.work) << c.what;
        EXPECT_EQ(in.leisure, c.leisure) << c.what;
    }
    // The special level is taken before the two indexes: a broken sick level leaves "Special"
    // chosen with the saved special text.
    QStringList brokenLevel = lines;
    brokenLevel[7] = "1";
    brokenLevel[8] = "x";
    brokenLevel[9] = "210";
    PersonalNormInputs special;
    special.sickLevel = 1;
    EXPECT_FALSE(readPersonalNormFile(fileBytes(brokenLevel), special));
    EXPECT_TRUE(special.sick);
    EXPECT_EQ(special.sickLevel, kSpecialSickLevel);
    EXPECT_EQ(special.specialSickLevelText, "210");

    PersonalNormInputs in;
    readPersonalNormFile(test::binaryBytes(), in);
    EXPECT_TRUE(in.work >= 0 && in.work < 4 && in.leisure >= 0 && in.leisure < 4);
    EXPECT_TRUE(in.sickLevel >= 0 && in.sickLevel < 4);
}
