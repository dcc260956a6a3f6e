/*
 * Checks the ketogenic norm from end to end. ketogenicPlan turns the typed inputs into daily
 * energy and grams, and ketogenicResultCells formats them per day and per meal. computeKetogenic
 * merges the plan into a standard norm row as text, and ketogenicNorm turns an edited day norm and
 * meal cells into an active norm and a meal split. ketogenicFileLines and readKetogenicFile carry
 * the inputs through a side file and back. The child helper supplies one fixed case whose numbers
 * are traced through each stage.
 */
#include "norms/ketogenicplan.h"
#include "normwindowsfixture.h"

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::bundledCatalogue;
using velmora::test::fileBytes;
using velmora::test::normRow;

namespace {

// Baseline case: a 20 kg ten-year-old at 80 kcal/kg gives 1600 kcal, and the default 1,5 g/kg
// gives 30 g protein. The default uses a decimal comma while callers below pass "2.5", so both
// separators are read.
KetogenicInputs child(const QString& proteinPerKg = "1,5")
{
    KetogenicInputs in;
    in.ageText = "10";
    in.weightText = "20";
    in.kcalPerKgText = "80";
    in.proteinPerKgText = proteinPerKg;
    return in;
}

} // namespace

TEST(KetogenicPlan, WorkedExamples)
{
    // In these figures fat is four times protein plus carbohydrate (160 = 4 × 40), and
    // carbohydrate is what is left of those 40 g after 30 g protein.
    const KetogenicPlan plan = ketogenicPlan(child());
    EXPECT_FLOAT_EQ(plan.kcal, 1600.0f);
    EXPECT_FLOAT_EQ(plan.protein, 30.0f);
    EXPECT_FLOAT_EQ(plan.carbohydrate, 10.0f);
    EXPECT_FLOAT_EQ(plan.fat, 160.0f);
    EXPECT_FALSE(plan.carbohydrateNegative());
    // The energy givers give the energy back: 9 Fd + 4 (Pd + Cd) = C.
    EXPECT_FLOAT_EQ(9 * plan.fat + 4 * (plan.protein + plan.carbohydrate), plan.kcal);
    // Row 0 is the header; each later row shows the day value and a quarter of it per meal (1600 /
    // 4 = 400), with two decimals.
    const auto cells = ketogenicResultCells(plan);
    EXPECT_EQ(cells[0], (std::array<QString, 3>{"", "Per dag", "Per måltid"}));
    EXPECT_EQ(cells[1], (std::array<QString, 3>{"Kalorier", "1600.00", "400.00"}));
    EXPECT_EQ(cells[2], (std::array<QString, 3>{"Fett g", "160.00", "40.00"}));
    EXPECT_EQ(cells[3], (std::array<QString, 3>{"Prot g", "30.00", "7.50"}));
    EXPECT_EQ(cells[4], (std::array<QString, 3>{"Kolh. g", "10.00", "2.50"}));

    // Protein at 2.5 g/kg is 50 g, while fat stays at 160 g, so carbohydrate becomes 40 − 50 = −10
    // g and is flagged as negative rather than clamped.
    const KetogenicPlan more = ketogenicPlan(child("2.5"));
    EXPECT_FLOAT_EQ(more.carbohydrate, -10.0f);
    EXPECT_TRUE(more.carbohydrateNegative());
    EXPECT_FLOAT_EQ(more.fat, 160.0f);

    // Empty inputs read as 0; fewer than one meal counts as one; a negative ratio as 0.
    KetogenicInputs empty;
    empty.ageText = "4";
    empty.mealsText = "0";
    const KetogenicPlan none = ketogenicPlan(empty);
    EXPECT_EQ(none.kcal, 0.0f);
    EXPECT_EQ(none.meals, 1.0f);
    KetogenicInputs odd = child();
    odd.ratioText = "-0,4444444";
    // Only finiteness is checked for this ratio, not a particular value.
    EXPECT_TRUE(std::isfinite(ketogenicPlan(odd).carbohydrate));
}

TEST(KetogenicPlan, PreviewAndStandardRow)
{
    KetogenicInputs in = child();
    // The row depends on sex and age: with the sex at its default a ten-year-old gets row 11, and
    // a man gets row 1; at 75 a man gets row 5 and a woman row 15.
    EXPECT_EQ(ketogenicStandardRow(in), 11);
    in.sex = Sex::Man;
    EXPECT_EQ(ketogenicStandardRow(in), 1);
    in.ageText = "75";
    EXPECT_EQ(ketogenicStandardRow(in), 5);
    in.sex = Sex::Woman;
    EXPECT_EQ(ketogenicStandardRow(in), 15);

    in = child();
    // The row's slot 13 and slot 50 values pass through, while its protein of 50 is replaced by
    // the plan's 30 g. Energy is written as a whole number and grams with one decimal, so kJ 1600
    // × 4.184 = 6694.4 shows as "6694".
    const KetogenicComputation c = computeKetogenic(
        in, normRow(11, "Kvinnor 11-14 år", {{13, 40}, {slot::kProtein, 50}, {50, 30}}),
        bundledCatalogue());
    ASSERT_TRUE(c.computed);
    EXPECT_EQ(c.dayNorm[slot::kEnergyKcal], "1600");
    EXPECT_EQ(c.dayNorm[slot::kEnergyKj], "6694");
    EXPECT_EQ(c.dayNorm[slot::kProtein], "30.0");
    EXPECT_EQ(c.dayNorm[slot::kFat], "160.0");
    EXPECT_EQ(c.dayNorm[slot::kCarbohydrate], "10.0");
    EXPECT_EQ(c.dayNorm[13], "40");
    EXPECT_EQ(c.values[50], 30.0f);

    // A decimal age makes the computation refuse with a message, even with no norm row given.
    in.ageText = "10,5";
    const KetogenicComputation refused = computeKetogenic(in, std::nullopt, bundledCatalogue());
    EXPECT_FALSE(refused.computed);
    EXPECT_EQ(refused.message, "Skriv ålder som ett heltal.");
}

TEST(KetogenicPlan, VerkstallSetsTheNormAndTheMealDistribution)
{
    KetogenicInputs in = child();
    in.mealsText = "3";
    const KetogenicComputation c = computeKetogenic(in, std::nullopt, bundledCatalogue());
    in.dayNorm = c.dayNorm;
    // A value typed over the preview wins: the activated norm holds 45 in slot 13.
    in.dayNorm[13] = "45"; // typed over the preview
    // Of these nine meal cells, the first six are replaced by the even split for three meals (33,
    // 33, 33, then zeros), and the seventh keeps its typed 5.
    const std::array<QString, kMealCount> cells = {"25", "30", "30", "15", "0", "0", "5", "0", "0"};
    const KetogenicActivation made = ketogenicNorm(ActiveNorm(), in, c.plan, Sex::Woman, cells);
    EXPECT_EQ(made.norm.title(), "Ketogen norm: 3 måltider/dag, Kvinna  10 år, 1600.00 kcal/dag");
    EXPECT_EQ(made.norm.kind(), "ketogennorm");
    EXPECT_EQ(made.norm.values()[13], 45.0f);
    EXPECT_EQ(made.norm.values()[slot::kFat], 160.0f);
    // Three meals get 0.33 each, not an exact third, so the fractions sum to 0.99.
    EXPECT_EQ(made.mealDistribution,
              (std::array<float, kMealCount>{0.33f, 0.33f, 0.33f, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(made.mealCells,
              (std::array<QString, kMealCount>{"33", "33", "33", "0", "0", "0", "5", "0", "0"}));

    // Whole counts from one to five split evenly, while six meals and a fractional count give all
    // zeros.
    const std::pair<float, std::array<float, kMealCount>> cases[] = {
        {1, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {2, {0.5f, 0.5f, 0, 0, 0, 0, 0, 0, 0}},
        {4, {0.25f, 0.25f, 0.25f, 0.25f, 0, 0, 0, 0, 0}},
        {5, {0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0, 0, 0, 0}},
        {6, {}},
        {2.5f, {}},
    };
    for (const auto& [meals, fractions] : cases)
        EXPECT_EQ(ketogenicMealDistribution(meals), fractions) << meals;
}

TEST(KetogenicPlan, SideFile)
{
    KetogenicInputs in = child();
    in.sex = Sex::Man;
    in.dayNorm = computeKetogenic(in, std::nullopt, bundledCatalogue()).dayNorm;
    const QStringList lines = ketogenicFileLines(in);
    // The file has 104 lines: seven input lines (sex, age, weight, kcal/kg, protein/kg and two
    // lines holding 4), then the day-norm entries, then ten closing "dummy" lines.
    ASSERT_EQ(lines.size(), 104);
    EXPECT_EQ(lines.mid(0, 7), QStringList({"Man", "10", "20", "80", "1,5", "4", "4"}));
    EXPECT_EQ(lines.mid(94), QStringList(10, "dummy"));
    KetogenicInputs read;
    ASSERT_TRUE(readKetogenicFile(fileBytes(lines), read));
    EXPECT_EQ(read, in);

    // A file with only 66 day-norm entries still reads: the entries present are kept and the later
    // slots stay empty.
    QStringList older = lines.mid(0, 7 + 66);
    older << QStringList(10, "dummy");
    KetogenicInputs fromOlder;
    ASSERT_TRUE(readKetogenicFile(fileBytes(older), fromOlder));
    EXPECT_EQ(fromOlder.dayNorm[65], in.dayNorm[65]);
    EXPECT_TRUE(fromOlder.dayNorm[66].isEmpty());
    // Binary bytes are fed to the reader only to see the call return; its result is not checked.
    readKetogenicFile(test::binaryBytes(), fromOlder);
}
