/*
 * Checks the energy-equation norm windows: Harris-Benedict energy (BMR times an activity factor)
 * with its BMI text, activation and side file; the age-band lookups of standard rows, which differ
 * between windows; the own-energy norm built from a kcal figure and energy percentages; saving a
 * norm as a new last standard row; and the per-kg norm, including how its table's energy fields
 * are rewritten from protein, fat and carbohydrate. Display decimals come from the bundled
 * catalogue. Tables are fixtures built in temporary folders.
 */
#include "fixturetables.h"
#include "normfixture.h"
#include "norms/harrisbenedict.h"
#include "norms/normtable.h"
#include "norms/ownenergynorm.h"
#include "norms/perkgnorm.h"
#include "norms/settings.h"
#include "norms/standardrows.h"
#include "normwindowsfixture.h"
#include "nutrients/table.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::bundledCatalogue;
using velmora::test::fileBytes;
using velmora::test::normRow;

namespace {

HarrisBenedictInputs harris(Sex sex, const QString& age, const QString& weight,
                            const QString& height, const QString& factor)
{
    return {sex, age, weight, height, factor};
}

// Vitamin C is slot 13.
constexpr int kVitaminC = 13;

} // namespace

// Woman 40, 60 kg, 165 cm: 655.1 + 576 + 297 − 188 = 1340.1, times 1.3 = 1742.1, and × 4.184 =
// 7289 kJ. Man 25, 80 kg, 180 cm: 1892.5 × 1.5 = 2838.75 ("2839"). A factor of 0.9 is refused
// while 0.91 gives 1722. At age 9 the energy is refused but the BMI 30 / 1.4² = 15.3 is still
// shown. A decimal comma in the factor is accepted.
TEST(HarrisBenedict, WorkedExamplesAndLimits)
{
    struct Case
    {
        HarrisBenedictInputs in;
        EnergyUnit unit;
        const char* energy;
        const char* bmi;
    };
    const Case cases[] = {
        {harris(Sex::Woman, "40", "60", "165", "1.3"), EnergyUnit::Kcal, "1742", "BMI 22.0"},
        {harris(Sex::Woman, "40", "60", "165", "1,3"), EnergyUnit::Kj, "7289", "BMI 22.0"},
        {harris(Sex::Man, "25", "80", "180", "1.5"), EnergyUnit::Kcal, "2839", "BMI 24.7"},
        {harris(Sex::Man, "25", "80", "180", "0.9"), EnergyUnit::Kcal, "- - -", "BMI 24.7"},
        {harris(Sex::Man, "25", "80", "180", "0.91"), EnergyUnit::Kcal, "1722", "BMI 24.7"},
        {harris(Sex::Man, "9", "30", "140", "1.3"), EnergyUnit::Kcal, "- - -", "BMI 15.3"},
        {harris(Sex::Man, "25", "80", "100", "1.3"), EnergyUnit::Kcal, "- - -", "- - -"},
        {harris(Sex::Man, "", "", "", ""), EnergyUnit::Kcal, "- - -", "- - -"},
    };
    for (const Case& c : cases) {
        const HarrisBenedictDisplay d = harrisBenedictDisplay(c.in, c.unit);
        EXPECT_EQ(d.energyText, c.energy) << c.in.activityFactorText.toStdString();
        EXPECT_EQ(d.bmiText, c.bmi);
    }
    EXPECT_NEAR(harrisBenedictBmr(Sex::Woman, 40, 60, 165), 655.1 + 576 + 297 - 188, 0.001);
    EXPECT_NEAR(harrisBenedictBmr(Sex::Man, 25, 80, 180), 66.5 + 1096 + 900 - 170, 0.001);
}

TEST(HarrisBenedict, Activation)
{
    ActiveNorm previous;
    previous.setNumber(18);
    previous.setName("Start");
    const NormRow row =
        normRow(14, "Kvinnor 31-60 år", {{kVitaminC, 75}, {slot::kSaturated, 20}, {60, 4}}, 1.0f);
    const IdealShares shares;
    const HarrisBenedictInputs in = harris(Sex::Woman, "40", "60", "165", "1.3");
    EXPECT_EQ(harrisBenedictStandardRow(in), 14);

    // The norm keeps the previous number 18 and name "Start" rather than the row's 14. Its energy
    // slot matches the chosen unit exactly, and the other unit is derived with 4.184. Protein is
    // 15 % of the kJ divided by 1700.
    const HarrisBenedictActivation kcal =
        harrisBenedictNorm(previous, in, EnergyUnit::Kcal, row, shares);
    ASSERT_TRUE(kcal.norm);
    const ActiveNorm& n = *kcal.norm;
    EXPECT_EQ(n.title(), "Norm: Harris Benedict, Kvinna  40 år 1742 kcal per dag");
    EXPECT_EQ(n.kind(), "harrisnorm");
    EXPECT_EQ(n.number(), 18);
    EXPECT_EQ(n.name(), "Start");
    EXPECT_EQ(n.values()[slot::kEnergyKcal], 1742.0f);
    EXPECT_FLOAT_EQ(n.values()[slot::kEnergyKj], 1742 * 4.184f);
    EXPECT_NEAR(n.values()[slot::kProtein], 1742 * 4.184 * 15 / 1700, 0.01);
    // All 72 slots come from the row, the fatty acids included.
    EXPECT_EQ(n.values()[kVitaminC], 75.0f);
    EXPECT_EQ(n.values()[slot::kSaturated], 20.0f);
    EXPECT_EQ(n.values()[60], 4.0f);

    const HarrisBenedictActivation kj =
        harrisBenedictNorm(previous, in, EnergyUnit::Kj, row, shares);
    ASSERT_TRUE(kj.norm);
    EXPECT_EQ(kj.norm->title(), "Norm: Harris Benedict, Kvinna  40 år 7289 kJ per dag");
    EXPECT_EQ(kj.norm->values()[slot::kEnergyKj], 7289.0f);
    EXPECT_FLOAT_EQ(kj.norm->values()[slot::kEnergyKcal], 7289 / 4.184f);

    // A non-integer age and an activity factor of 0.5 each leave no norm and give their own
    // message.
    for (const auto& [inputs, message] :
         {std::pair{harris(Sex::Woman, "40.5", "60", "165", "1.3"), "Skriv ålder som ett heltal."},
          {harris(Sex::Woman, "40", "60", "165", "0.5"), "Uppgifterna ej korrekt ifyllda."}}) {
        const HarrisBenedictActivation refused =
            harrisBenedictNorm(previous, inputs, EnergyUnit::Kcal, row, shares);
        EXPECT_FALSE(refused.norm);
        EXPECT_EQ(refused.message, message);
    }
}

TEST(HarrisBenedict, SideFile)
{
    // The 15-line file starts with the five inputs as text, with "Man" for the sex and the comma
    // in "1,5" kept. A three-line file fails, but the fields read before the failure remain, so
    // weight is "80" while height stays empty.
    const HarrisBenedictInputs in = harris(Sex::Man, "25", "80", "180", "1,5");
    const QStringList lines = harrisBenedictFileLines(in);
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines.mid(0, 5), QStringList({"Man", "25", "80", "180", "1,5"}));
    HarrisBenedictInputs read;
    ASSERT_TRUE(readHarrisBenedictFile(fileBytes(lines), read));
    EXPECT_EQ(read, in);
    HarrisBenedictInputs partial;
    EXPECT_FALSE(readHarrisBenedictFile(fileBytes(lines.mid(0, 3)), partial));
    EXPECT_EQ(partial.weightText, "80");
    EXPECT_TRUE(partial.heightText.isEmpty());
}

TEST(StandardRows, EachWindowKeepsItsOwnAgeBands)
{
    // Ages at the edges of the bands, per window: man, woman.
    struct Case
    {
        int age;
        int harrisMan, harrisWoman;
        int ownMan, ownWoman;
        int perKgMan, perKgWoman;
        int ketoMan, ketoWoman;
    };
    const Case cases[] = {
        {0, 1, 11, 24, 24, 24, 24, 1, 11}, {1, 1, 11, 24, 24, 24, 24, 1, 11},
        {2, 1, 11, 24, 24, 24, 24, 1, 11}, {5, 1, 11, 24, 24, 24, 24, 1, 11},
        {6, 1, 11, 25, 25, 25, 25, 1, 11}, {9, 1, 11, 25, 25, 25, 25, 1, 11},
        {10, 1, 11, 1, 11, 1, 11, 1, 11},  {13, 1, 11, 1, 11, 1, 11, 1, 11},
        {14, 2, 12, 2, 12, 2, 12, 1, 12},  {15, 2, 12, 2, 12, 2, 12, 2, 12},
        {17, 2, 12, 2, 12, 2, 12, 2, 12},  {18, 3, 13, 3, 13, 3, 13, 2, 13},
        {19, 3, 13, 3, 13, 3, 13, 3, 13},  {60, 4, 14, 4, 14, 4, 14, 4, 14},
        {74, 5, 15, 5, 15, 5, 15, 5, 15},  {75, 6, 16, 6, 16, 5, 15, 5, 15},
        {76, 6, 16, 6, 16, 6, 16, 6, 16},  {110, 6, 16, 6, 16, 6, 16, 6, 16},
        {111, 6, 16, 6, 16, 6, 16, 6, 16}, {-3, 1, 11, 24, 24, 24, 24, 1, 11},
    };
    // Harris-Benedict bands give row 1 or 11 up to 13, 2 or 12 for 14–17, 3 or 13 from 18, then
    // rows 4, 5 and 6. The own-energy and per-kg windows use rows 24 and 25 for ages 0–5 and 6–9
    // for both sexes. Per-kg still counts 75 as row 5 or 15, and the ketogenic bands move at 14
    // and 18 only for men. Negative ages fall into the youngest band, and 111 still maps to 6 or
    // 16.
    for (const Case& c : cases) {
        EXPECT_EQ(harrisBenedictRowNumber(Sex::Man, c.age), c.harrisMan) << c.age;
        EXPECT_EQ(harrisBenedictRowNumber(Sex::Woman, c.age), c.harrisWoman) << c.age;
        EXPECT_EQ(ownEnergyNormRowNumber(Sex::Man, c.age), c.ownMan) << c.age;
        EXPECT_EQ(ownEnergyNormRowNumber(Sex::Woman, c.age), c.ownWoman) << c.age;
        EXPECT_EQ(perKgNormRowNumber(Sex::Man, c.age), c.perKgMan) << c.age;
        EXPECT_EQ(perKgNormRowNumber(Sex::Woman, c.age), c.perKgWoman) << c.age;
        EXPECT_EQ(ketogenicRowNumber(Sex::Man, c.age), c.ketoMan) << c.age;
        EXPECT_EQ(ketogenicRowNumber(Sex::Woman, c.age), c.ketoWoman) << c.age;
    }
}

TEST(OwnEnergyNorm, WorkedExamplePreview)
{
    const OwnEnergyNormInputs in; // 2180 kcal, 50 years, 15/30/55 %
    const NormRow row =
        normRow(14, "Kvinnor 31-60 år", {{kVitaminC, 75}, {slot::kSaturated, 20}, {60, 4}}, 1.0f);
    EXPECT_EQ(ownEnergyStandardRow(in), 14);
    // kJ is 2180 × 4.184 = 9121.1. Protein is 15 % × 9121.1 / 1700 = 80.5, fat 30 % / 3700 = 74.0,
    // and carbohydrate 55 % / 1700 = 295.1, each shown with one decimal. Vitamin C comes from the
    // row with no decimals.
    const OwnEnergyPreview p = ownEnergyPreview(in, row, bundledCatalogue());
    ASSERT_TRUE(p.computed);
    EXPECT_TRUE(p.messages.isEmpty());
    EXPECT_EQ(p.sumText, "100%");
    EXPECT_EQ(p.dayNorm[slot::kEnergyKcal], "2180");
    EXPECT_EQ(p.dayNorm[slot::kEnergyKj], "9121");
    EXPECT_EQ(p.dayNorm[slot::kProtein], "80.5");
    EXPECT_EQ(p.dayNorm[slot::kFat], "74.0");
    EXPECT_EQ(p.dayNorm[slot::kCarbohydrate], "295.1");
    EXPECT_EQ(p.dayNorm[kVitaminC], "75");
    // The fatty acids stay the row's; the amino acids and extra slots are never filled.
    EXPECT_EQ(p.values[slot::kSaturated], 20.0f);
    EXPECT_EQ(p.values[60], 0.0f);
    EXPECT_TRUE(p.dayNorm[72].isEmpty() && p.dayNorm[86].isEmpty());
}

TEST(OwnEnergyNorm, AgesAndMessages)
{
    OwnEnergyNormInputs in;
    in.ageText = "4";
    in.sex = Sex::Man;
    EXPECT_EQ(ownEnergyStandardRow(in), 24);
    in.sex = Sex::Woman;
    EXPECT_EQ(ownEnergyStandardRow(in), 24);

    // Age 1 is still computed but adds a message about the vitamin and mineral figures. The text
    // "4,5" is refused and gives no standard row.
    in.ageText = "1";
    const OwnEnergyPreview baby = ownEnergyPreview(in, std::nullopt, bundledCatalogue());
    EXPECT_TRUE(baby.computed);
    EXPECT_EQ(baby.messages, QStringList({"Vitamin och mineralberäkning stämmer endast för åldrar "
                                          "2 år och uppåt"}));
    EXPECT_EQ(ownEnergyStandardRow(in), 24);

    in.ageText = "4,5";
    const OwnEnergyPreview refused = ownEnergyPreview(in, std::nullopt, bundledCatalogue());
    EXPECT_FALSE(refused.computed);
    EXPECT_EQ(refused.messages, QStringList({"Skriv ålder som ett heltal."}));
    EXPECT_EQ(ownEnergyStandardRow(in), std::nullopt);

    // 20 + 30 + 55 gives "105%"; the preview is still made when the shares do not add up to 100.
    in.ageText = "40";
    in.proteinPercentText = "20";
    EXPECT_EQ(ownEnergyPreview(in, std::nullopt, bundledCatalogue()).sumText, "105%");
}

TEST(OwnEnergyNorm, ActivationReadsTheGridAndSetsTheShares)
{
    OwnEnergyNormInputs in;
    in.fatPercentText = "35";
    in.carbohydratePercentText = "50";
    in.dayNorm = ownEnergyPreview(in, std::nullopt, bundledCatalogue()).dayNorm;
    in.dayNorm[kVitaminC] = "110,5"; // typed over the preview
    ActiveNorm previous;
    previous.setNumber(3);
    // Values are read from the grid texts, so fat is the preview's "86.3" (35 % × 9121.1 / 3700 =
    // 86.28), and the typed "110,5" reads as 110.5. The number 3 comes from the previous norm, and
    // the sex in the title is the one passed in. The share cells give fat × 0.4167 = 14.6, × 0.25
    // = 8.8 and × 0.3333 = 11.7.
    const OwnEnergyActivation made = ownEnergyNorm(previous, in, Sex::Man);
    EXPECT_EQ(made.norm.title(), "Norm: Man  50 år 2180 kcal/dag");
    EXPECT_EQ(made.norm.kind(), "egennorm");
    EXPECT_EQ(made.norm.number(), 3);
    EXPECT_EQ(made.norm.values()[kVitaminC], 110.5f);
    EXPECT_FLOAT_EQ(made.norm.values()[slot::kFat], 86.3f);
    EXPECT_EQ(made.norm.values()[60], 0.0f);
    EXPECT_FLOAT_EQ(made.shares.fat, 35.0f);
    EXPECT_FLOAT_EQ(made.shares.monoUnsaturated, 35 * 0.4167f);
    EXPECT_EQ(made.shareCells,
              (std::array<QString, kIdealShareCount>{"15", "35", "50", "14.6", "8.8", "11.7"}));
}

TEST(OwnEnergyNorm, SideFileWithEightySevenOrSixtySixGridTexts)
{
    OwnEnergyNormInputs in;
    in.sex = Sex::Man;
    in.kcalText = "2500";
    in.dayNorm = ownEnergyPreview(in, std::nullopt, bundledCatalogue()).dayNorm;
    // The 103 lines are six header values (sex, kcal, age and the three percentages), then 87 grid
    // texts, then 10 "dummy" lines.
    const QStringList lines = ownEnergyNormFileLines(in);
    ASSERT_EQ(lines.size(), 103);
    EXPECT_EQ(lines.mid(0, 6), QStringList({"Man", "2500", "50", "15", "30", "55"}));
    EXPECT_EQ(lines[6 + slot::kEnergyKcal], "2500");
    EXPECT_EQ(lines.mid(93), QStringList(10, "dummy"));
    OwnEnergyNormInputs read;
    ASSERT_TRUE(readOwnEnergyNormFile(fileBytes(lines), read));
    EXPECT_EQ(read, in);

    // A file of an older version: 66 grid texts, then the dummy lines; the columns it does not
    // hold are empty, whatever the grid showed before.
    QStringList older = lines.mid(0, 6 + 66);
    older << QStringList(10, "dummy");
    OwnEnergyNormInputs fromOlder;
    fromOlder.dayNorm.fill("9");
    ASSERT_TRUE(readOwnEnergyNormFile(fileBytes(older), fromOlder));
    EXPECT_EQ(fromOlder.dayNorm[65], in.dayNorm[65]);
    EXPECT_TRUE(fromOlder.dayNorm[66].isEmpty());
    EXPECT_TRUE(fromOlder.dayNorm[86].isEmpty());

    // Forty lines are too few to read, yet the header and the grid texts read before the failure
    // remain. Random bytes only need to be read without crashing.
    OwnEnergyNormInputs damaged;
    EXPECT_FALSE(readOwnEnergyNormFile(fileBytes(lines.mid(0, 40)), damaged));
    EXPECT_EQ(damaged.dayNorm[slot::kEnergyKcal], "2500");
    readOwnEnergyNormFile(test::binaryBytes(), damaged);
}

TEST(OwnEnergyNorm, SavedAsTheLastStandardNorm)
{
    QTemporaryDir dir;
    ASSERT_TRUE(test::makeNormTable(dir.path(), {{18, "Vuxen", {}}, {25, "Barn 6-9 år", {}}}));
    NormTable table;
    ASSERT_TRUE(table.open(dir.path()));
    NutrientValues values{};
    values[slot::kEnergyKcal] = 2180.0f;
    values[71] = 1.5f;
    QString error;
    // The new row gets number 26, one past the highest existing Nr 25 rather than the row count
    // plus one. error receives the reason if the append fails.
    EXPECT_EQ(appendStandardNorm(table, "Min norm", values, &error), 26) << error.toStdString();
    const auto row = table.findRow(26);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->name, "Min norm");
    EXPECT_EQ(row->values[slot::kEnergyKcal], 2180.0f);
    EXPECT_EQ(row->values[71], 1.5f);
    EXPECT_EQ(
        ownenergytext::newNormAdded("Min norm"),
        "\"Min norm\"  är upplagd. Gå in under Normer/Standardnormer där finns den i slutet.");
}

TEST(PerKgNorm, EnergyFieldsAndWorkedExample)
{
    // Per gram the weights are 17 kJ and 4 kcal for protein and carbohydrate and 37 kJ and 9 kcal
    // for fat: 17 + 37 + 68 = 122 kJ and 4 + 9 + 16 = 29 kcal.
    const PerKgEnergy e = perKgEnergy(1.0f, 1.0f, 4.0f);
    EXPECT_EQ(e.kj, 122.0);
    EXPECT_EQ(e.kcal, 29.0);

    NormRow perKg = normRow(9, "Egen norm",
                            {{slot::kEnergyKj, 122},
                             {slot::kEnergyKcal, 29},
                             {slot::kProtein, 1},
                             {slot::kFat, 1},
                             {slot::kCarbohydrate, 4}});
    const NormRow standard =
        normRow(14, "Kvinnor 31-60 år", {{slot::kEnergyKj, 8000}, {kVitaminC, 75}, {60, 4}});
    PerKgNormInputs in; // 70 kg, 55 years
    EXPECT_EQ(perKgStandardRow(in), 14);
    // Each per-kg value is multiplied by the 70 kg weight: 122 × 70 = 8540, 29 × 70 = 2030, and 4
    // × 70 = 280.0. A per-kg slot 60 of 0.5 therefore gives 35.
    const PerKgPreview p = perKgPreview(in, perKg, standard, bundledCatalogue());
    ASSERT_TRUE(p.computed);
    EXPECT_EQ(p.dayNorm[slot::kEnergyKj], "8540");
    EXPECT_EQ(p.dayNorm[slot::kEnergyKcal], "2030");
    EXPECT_EQ(p.dayNorm[slot::kProtein], "70.0");
    EXPECT_EQ(p.dayNorm[slot::kCarbohydrate], "280.0");
    // An empty per-kg vitamin C leaves the standard row's; slots past selenium stay empty.
    EXPECT_EQ(p.dayNorm[kVitaminC], "75");
    EXPECT_EQ(p.values[60], 0.0f);
    EXPECT_EQ(p.activateCaption, "Aktivera norm: Egen norm");

    // A per-kg value for an amino acid counts too.
    perKg.values[60] = 0.5f;
    EXPECT_EQ(perKgPreview(in, perKg, standard, bundledCatalogue()).values[60], 35.0f);
}

TEST(PerKgNorm, PreviewNeedsAgeAndWeight)
{
    const NormRow perKg = normRow(1, "Sängliggande", {{slot::kProtein, 1}});
    struct Case
    {
        const char* weight;
        const char* age;
        bool computed;
        const char* message;
    };
    // An empty weight or age leaves the preview uncomputed with no message. A word where a number
    // is expected gives a message. "70,5" and "55.5" are accepted with either decimal separator.
    const Case cases[] = {
        {"", "55", false, ""},
        {"70", "", false, ""},
        {"70", "femtio", false, "Skriv ålder som ett heltal."},
        {"sjuttio", "55", false, "Skriv vikten som ett heltal."},
        {"70,5", "55.5", true, ""},
    };
    for (const Case& c : cases) {
        PerKgNormInputs in;
        in.weightText = c.weight;
        in.ageText = c.age;
        const PerKgPreview p = perKgPreview(in, perKg, std::nullopt, bundledCatalogue());
        EXPECT_EQ(p.computed, c.computed) << c.weight << " " << c.age;
        EXPECT_EQ(p.message, c.message);
    }
}

TEST(PerKgNorm, ActivationAndSideFile)
{
    PerKgNormInputs in;
    in.sex = Sex::Man;
    in.dayNorm[slot::kEnergyKcal] = "2030";
    in.dayNorm[slot::kProtein] = "70.0";
    // The title uses the given name and the kcal grid text, and a slot with an empty grid text
    // becomes 0.
    const PerKgActivation made = perKgNorm(ActiveNorm(), in, "Uppegående vuxen");
    EXPECT_EQ(made.norm.title(), "Norm per kg kroppsvikt: Uppegående vuxen   2030 kcal/dag");
    EXPECT_EQ(made.caption, made.norm.title());
    EXPECT_EQ(made.message, "Normen Uppegående vuxen vald");
    EXPECT_EQ(made.norm.kind(), "kgkroppsviktnorm");
    EXPECT_EQ(made.norm.values()[slot::kProtein], 70.0f);
    EXPECT_EQ(made.norm.values()[kVitaminC], 0.0f);
    // A long name gives way in the title, which a calculation file keeps to 80 characters.
    const QString longName = "Uppegående vuxen 30 kcal/kg, protein 1,2 g/kg, med tillägg för sår";
    const PerKgActivation longer = perKgNorm(ActiveNorm(), in, longName);
    // The prefix takes 24 characters, the name cut to 40, and "   2030 kcal/dag" 16 more, making
    // 80; the message keeps the full name.
    EXPECT_EQ(longer.norm.title(),
              "Norm per kg kroppsvikt: " + longName.left(40) + "   2030 kcal/dag");
    EXPECT_EQ(longer.norm.title().size(), 80);
    EXPECT_EQ(longer.message, "Normen " + longName + " vald");

    // The 100-line file starts with the sex, then the default weight 70 and age 55.
    const QStringList lines = perKgNormFileLines(in);
    ASSERT_EQ(lines.size(), 100);
    EXPECT_EQ(lines.mid(0, 3), QStringList({"Man", "70", "55"}));
    PerKgNormInputs read;
    ASSERT_TRUE(readPerKgNormFile(fileBytes(lines), read));
    EXPECT_EQ(read, in);
}

TEST(PerKgNorm, EnergyFieldsOfTheTableAreRewritten)
{
    QTemporaryDir dir;
    const QString kj = QString::number(kFirstNutrientField + slot::kEnergyKj);
    const QString kcal = QString::number(kFirstNutrientField + slot::kEnergyKcal);
    const QString protein = QString::number(kFirstNutrientField + slot::kProtein);
    const QString fat = QString::number(kFirstNutrientField + slot::kFat);
    const QString carbohydrate = QString::number(kFirstNutrientField + slot::kCarbohydrate);
    ASSERT_TRUE(test::makeTable(
        dir.path(), "normkroppsvikt",
        {{{"Nr", 1}, {"Norm", "A"}, {protein, 1.0}, {fat, 1.0}, {carbohydrate, 4.0}},
         {{"Nr", 2}, {"Norm", "B"}, {kj, 999.0}, {protein, 1.2}, {fat, 1.0}, {carbohydrate, 4.0}},
         {{"Nr", 3}, {"Norm", "Ledig plats"}}}));
    NormTable table;
    ASSERT_TRUE(table.open(dir.path(), perKgNormTableName()));
    ASSERT_TRUE(table.findRow(2));
    // kJ and kcal are recomputed for every filled row, overwriting the stored 999. Row 2 gives
    // 20.4 + 37 + 68 = 125.4 → 125 kJ and 4.8 + 9 + 16 = 29.8 → 30 kcal. The table stays on row 2
    // afterwards.
    ASSERT_TRUE(updatePerKgEnergyFields(table.table()));
    EXPECT_EQ(table.currentRow()->number, 2);
    EXPECT_EQ(table.findRow(1)->values[slot::kEnergyKj], 122.0f);
    EXPECT_EQ(table.findRow(1)->values[slot::kEnergyKcal], 29.0f);
    EXPECT_EQ(table.findRow(2)->values[slot::kEnergyKj], 125.0f);
    EXPECT_EQ(table.findRow(2)->values[slot::kEnergyKcal], 30.0f);
    // A free row has nothing to compute and keeps its empty fields.
    table.findRow(3);
    EXPECT_TRUE(table.table().isNull(kFirstNutrientField - 1 + slot::kEnergyKj));
}
