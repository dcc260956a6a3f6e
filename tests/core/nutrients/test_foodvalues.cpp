/*
 * Checks foodValueLines, which turns a FoodRecord's nutrient array into text. It gives the name, a
 * blank line, then one line per selected field with the catalogue label and the value at that
 * field's decimals. When the last argument is true, it gives a line for every nutrient instead.
 */
#include "nutrients/foodregisters.h"
#include "nutrients/foodvalues.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/nutrientselection.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

TEST(FoodValues, ListsSelectedNutrientsWithLabelAndDecimals)
{
    const NutrientCatalogueLoad load = NutrientCatalogue::fromBytes(
        "15 Energi kJ,0\r\n19 Protein g,1\r\n20 Fett g,2\r\n31 Niacinekv mg,1\r\n");
    ASSERT_TRUE(load.ok()) << load.message.toStdString();
    FoodRecord food;
    food.name = "Havregryn";
    food.nutrients.fill(kMissingNutrient);
    food.nutrients[slotOfField(15)] = 1552.4;
    food.nutrients[slotOfField(19)] = 13.26;
    food.nutrients[slotOfField(20)] = 0;
    food.nutrients[slotOfField(31)] = 3.04;

    NutrientSelection selection;
    // Field 21 is selected but has neither a catalogue line nor a value.
    for (int field : {15, 19, 20, 21, 31})
        selection.setSelected(field, true);

    // Each label is cut or padded to nine characters and followed by a blank, so "Niacinekv mg"
    // loses its unit. Values are rounded to the field's decimals, so 13.26 becomes 13.3 and 0
    // becomes 0.00.
    EXPECT_EQ(foodValueLines(food, load.catalogue, selection, false),
              QStringList({"Havregryn", "", "Energi kJ 1552", "Protein g 13.3", "Fett g    0.00",
                           "          -", // no label in this catalogue, and no value
                           "Niacinekv 3.0"}));

    const QStringList all = foodValueLines(food, load.catalogue, selection, true);
    // With every nutrient asked for, each one gets a line after the name and the blank line.
    EXPECT_EQ(all.size(), 2 + kNutrientCount);
    EXPECT_EQ(all[2], "Energi kJ 1552");
}

} // namespace
