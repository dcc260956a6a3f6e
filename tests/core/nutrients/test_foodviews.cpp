/*
 * Tests the food views: the energy shares of the four energy givers, the per-100 g text and shares
 * of one food, and the two comparison panels. It also tests the data behind the change and
 * standard-weight windows. Before each test, FoodViewsTest writes small food tables into a
 * temporary directory and opens them through FoodRegisters. It also loads a three-line catalogue
 * and selects only protein.
 */
#include "fixturetables.h"
#include "nutrients/foodregisters.h"
#include "nutrients/foodviews.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/nutrientselection.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Every nutrient is missing except protein, fat, carbohydrate and alcohol (fields 19, 20, 21 and
// 49).
FoodRecord foodWith(double protein, double fat, double carbohydrate, double alcohol)
{
    FoodRecord f;
    f.nutrients.fill(kMissingNutrient);
    f.nutrients[slotOfField(19)] = protein;
    f.nutrients[slotOfField(20)] = fat;
    f.nutrients[slotOfField(21)] = carbohydrate;
    f.nutrients[slotOfField(49)] = alcohol;
    return f;
}

TEST(FoodEnergyShares, SplitTheEnergyOfTheFourGiversAboveFiveKilojoules)
{
    // Protein and carbohydrate count 1700 per unit, fat 3700, and alcohol the given factor. Shares
    // are percentages of the summed energy and stay 0 unless that sum is above 5; for example,
    // 0.002 × 1700 gives 3.4.
    const struct
    {
        FoodRecord food;
        double alcoholFactor;
        FoodEnergyShares expected;
    } cases[] = {
        // E = 17000 + 37000 + 17000 + 29000 = 100000
        {foodWith(10, 10, 10, 10), 2900, {17, 37, 17, 29}},
        // Alcohol not counted: E = 71000
        {foodWith(10, 10, 10, 10),
         0,
         {100 * 17000 / 71000.0, 100 * 37000 / 71000.0, 100 * 17000 / 71000.0, 0}},
        // E = 3.4, not above 5
        {foodWith(0.002, 0, 0, 0), 2900, {0, 0, 0, 0}},
        // A missing value counts as nothing; E = 5.1 is above 5
        {foodWith(0.003, kMissingNutrient, kMissingNutrient, kMissingNutrient),
         2900,
         {100, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // The alcohol factor is passed in, so a factor of 0 leaves alcohol out of the energy.
        const FoodEnergyShares s = foodEnergyShares(c.food, c.alcoholFactor);
        EXPECT_NEAR(s.protein, c.expected.protein, 1e-9);
        EXPECT_NEAR(s.fat, c.expected.fat, 1e-9);
        EXPECT_NEAR(s.carbohydrate, c.expected.carbohydrate, 1e-9);
        EXPECT_NEAR(s.alcohol, c.expected.alcohol, 1e-9);
    }
}

// A national food with an empty nutrient and waste, and a product of the manufacturer register.
class FoodViewsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The national milk has units and portions in slots 1, 2 and 4, leaving slot 3 empty, and
        // carries energy, protein and fat.
        ASSERT_TRUE(test::makeFoodTable(dir.path(), "lunova100",
                                        {{"1_2",
                                          "Mjölk",
                                          {{"Enhet", "dl"},
                                           {"Portionsstorlek", 103.0},
                                           {"Grupp1", "Mjölk"},
                                           {"enhet2", "glas"},
                                           {"port2", 206.0},
                                           {"enhet4", "liter"},
                                           {"port4", 1030.5},
                                           {"15", 250.0},
                                           {"19", 3.4},
                                           {"20", 3.0}}}}));
        // The manufacturer's product has a waste percentage, protein and carbohydrate, but no fat.
        ASSERT_TRUE(test::makeFoodTable(
            dir.path(), "fabrikant",
            {{"Nest1", "Välling", {{"Avfall _%_", 2.5}, {"19", 2.0}, {"21", 12.0}}}}));
        // The other three registers get empty tables before openAll.
        for (const char* name : {"lunova2005", "egna", "dabas"})
            ASSERT_TRUE(test::makeFoodTable(dir.path(), name, {}));
        ASSERT_TRUE(registers.openAll(dir.path()));
        const NutrientCatalogueLoad load =
            NutrientCatalogue::fromBytes("15 Energi kJ,0\r\n19 Protein g,1\r\n20 Fett g,2\r\n");
        ASSERT_TRUE(load.ok());
        catalogue = load.catalogue;
        // Only protein is selected, so the value lines list protein alone.
        selection.setSelected(19, true);
    }

    QTemporaryDir dir;
    FoodRegisters registers;
    NutrientCatalogue catalogue;
    NutrientSelection selection;
};

TEST_F(FoodViewsTest, NutrientsPer100gAndThePanelsThatCompareTwoFoods)
{
    const NutrientsPer100g milk =
        nutrientsPer100g("1_2", registers, catalogue, selection, false, kCountedAlcoholFactor);
    ASSERT_TRUE(milk.found);
    EXPECT_EQ(milk.lines, QStringList({"Mjölk", "", "Protein g 3.4"}));
    EXPECT_NEAR(milk.shares.protein, 100 * 3.4 * 1700 / (3.4 * 1700 + 3 * 3700), 1e-9);

    const NutrientsPer100g gruel =
        nutrientsPer100g("Nest1", registers, catalogue, selection, false, 0);
    const NutrientsPer100g none =
        nutrientsPer100g("9_9", registers, catalogue, selection, false, 0);
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.message, "Livsmedel med nr 9_9 finns ej.");

    NutrientPanels panels;
    // Unlocked, each shown food goes to the left panel, and the earlier left food moves right with
    // its shares.
    panels.show(milk, false);
    panels.show(gruel, false);
    EXPECT_EQ(panels.leftLines.first(), "Välling");
    EXPECT_EQ(panels.rightLines.first(), "Mjölk");
    EXPECT_EQ(panels.rightShares, milk.shares);
    EXPECT_EQ(panels.leftShares, gruel.shares);

    // A code that is not found leaves the panels, but the next food hands on empty shares.
    panels.show(none, false);
    EXPECT_EQ(panels.leftLines.first(), "Välling");
    panels.show(milk, false);
    EXPECT_EQ(panels.rightLines.first(), "Välling");
    EXPECT_EQ(panels.rightShares, FoodEnergyShares{});

    // Locked: the new food goes to the right, the left stays.
    panels.show(gruel, true);
    EXPECT_EQ(panels.leftLines.first(), "Mjölk");
    EXPECT_EQ(panels.rightLines.first(), "Välling");
    EXPECT_EQ(panels.rightShares, gruel.shares);
}

TEST_F(FoodViewsTest, ChangeWindowDataComesFromTheFirstRegisterThatHoldsTheCode)
{
    // The registers are searched in turn and the kind of the one holding the code is reported;
    // Nest1 is only in the manufacturer table.
    const FoodChangeData gruel = foodChangeData("Nest1", registers, catalogue);
    ASSERT_TRUE(gruel.found);
    EXPECT_EQ(gruel.registerKind, "fabrikant");
    EXPECT_EQ(gruel.caption, "Välling");
    // Labels and values have kChangeGridRows lines, and the labels keep that size even when the
    // code is not found.
    ASSERT_EQ(gruel.labels.size(), kChangeGridRows);
    ASSERT_EQ(gruel.values.size(), kChangeGridRows);
    EXPECT_EQ(gruel.labels.mid(0, 6),
              QStringList({"Livsmedel", "Enhet", "g / Enhet", "Grupp", "Avfall %", "Energi kJ"}));
    // Unit, grams per unit and group are empty for this product, while the waste shows its
    // percentage.
    EXPECT_EQ(gruel.values.mid(0, 5), QStringList({"Välling", "", "", "", "2.5"}));
    // Field f sits at row f − 10: energy (15) is row 5, protein (19) row 9 and fat (20) row 10.
    EXPECT_EQ(gruel.values[19 - 10], "2.0");
    EXPECT_EQ(gruel.values[20 - 10], "0.00") << "an empty nutrient shows as 0";
    // missing marks the empty nutrient, which its shown value of 0 cannot tell apart.
    EXPECT_TRUE(gruel.missing[20 - 10]);
    EXPECT_FALSE(gruel.missing[19 - 10]);

    // The national code is held in the table "lunova100", yet its kind reads "lunova".
    EXPECT_EQ(foodChangeData("1_2", registers, catalogue).registerKind, "lunova");
    const FoodChangeData none = foodChangeData("X", registers, catalogue);
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.message, "Livsmedel med nr X finns ej.");
    EXPECT_EQ(none.labels.size(), kChangeGridRows);
}

TEST_F(FoodViewsTest, StandardWeightsOnlyForNationalFoods)
{
    // The first label is the code and the first value the name. Unit and gram rows follow for four
    // slots, then waste and two empty rows.
    const StandardWeightsData milk = standardWeightsData("1_2", registers);
    ASSERT_TRUE(milk.found);
    EXPECT_EQ(milk.registerKind, "lunova");
    EXPECT_EQ(milk.labels, QStringList({"1_2", "Enhet1", "Gram1", "Enhet2", "Gram2", "Enhet3",
                                        "Gram3", "Enhet4", "Gram4", "Avfall %", "", ""}));
    // Grams print without trailing zeros, so 103.0 shows as 103. The empty third slot and the
    // unset waste stay blank.
    EXPECT_EQ(milk.values, QStringList({"Mjölk", "dl", "103", "glas", "206", "", "", "liter",
                                        "1030.5", "", "", ""}));

    const StandardWeightsData gruel = standardWeightsData("Nest1", registers);
    // Manufacturer codes get the not-found message here.
    EXPECT_FALSE(gruel.found);
    EXPECT_EQ(gruel.message, "Hittar inte livsmedlet");
}

} // namespace
