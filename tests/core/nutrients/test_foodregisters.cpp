/*
 * Tests FoodRegisters, which opens the food register tables in a directory, reads whole food
 * records by code and maps wholesaler article numbers to national codes. The fixture builds five
 * registers in which some codes repeat on purpose, so each look-up shows which register wins.
 * findFood searches the everyday registers. findFoodForCalculationFile also reaches the archive
 * register lunova2005. A failed openAll leaves nothing open.
 */
#include "fixturetables.h"
#include "nutrients/foodregisters.h"
#include "nutrients/table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// The same code in several registers shows which register wins; the archive and the commercial
// register hold foods nobody else has.
class FoodRegistersTest : public ::testing::Test
{
protected:
    // SHARED is in lunova100, lunova2005 and fabrikant, and NEST1 is in fabrikant and egna.
    // Nutrient columns are named by number. In fabrikant, "kj" fills nutrient 15.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(test::makeFoodTable(dir.path(), "lunova100",
                                        {{"1_2",
                                          "Mjölk 3%",
                                          {{"Enhet", "dl"},
                                           {"Portionsstorlek", 103.0},
                                           {"Grupp1", "Mjölk"},
                                           {"kgpris", "11,90"},
                                           {"Avfall _%_", 5.0},
                                           {"extrastring", "x"},
                                           {"Grossartnr", "GR-1"},
                                           {"enhet1", "glas"},
                                           {"port1", 206.0},
                                           {"enhet4", "liter"},
                                           {"port4", 1030.0},
                                           {"15", 250.0},
                                           {"19", 3.4},
                                           {"20", 0.0},
                                           {"86", 7.5}}},
                                         {"SHARED", "Nationell", {}},
                                         {"1_3", "Utan artikelnr", {{"Grossartnr", ""}}}}));
        ASSERT_TRUE(test::makeFoodTable(dir.path(), "lunova2005",
                                        {{"OLD1", "Arkivfil", {}}, {"SHARED", "Arkiv", {}}}));
        ASSERT_TRUE(test::makeFoodTable(dir.path(), "fabrikant",
                                        {{"SHARED", "Fabrikant", {}},
                                         {"NEST1", "Välling", {{"www", "www.x.se"}, {"kj", 12}}}}));
        ASSERT_TRUE(test::makeFoodTable(dir.path(), "egna",
                                        {{"egna001", "Min gröt", {}}, {"NEST1", "Egen", {}}}));
        ASSERT_TRUE(test::makeFoodTable(
            dir.path(), "dabas", {{"dab7310865004703", "Knäcke", {{"grupp1", "Leksands"}}}}));
    }

    // Each test gets a fresh temporary directory, removed when the test ends.
    QTemporaryDir dir;
};

TEST_F(FoodRegistersTest, ReadsEveryPartOfARecord)
{
    FoodRegisters regs;
    ASSERT_TRUE(regs.openAll(dir.path())) << regs.errorString().toStdString();
    // Every field of the record is checked, including alternative units 1 and 4 with their gram
    // weights. Units 2 and 3 are left unset.
    const auto milk = regs.findFood("1_2");
    ASSERT_TRUE(milk);
    EXPECT_EQ(milk->registerName, "lunova100");
    EXPECT_EQ(milk->code, "1_2");
    EXPECT_EQ(milk->name, "Mjölk 3%");
    EXPECT_EQ(milk->unit, "dl");
    EXPECT_DOUBLE_EQ(milk->portion, 103);
    EXPECT_EQ(milk->group, "Mjölk");
    EXPECT_EQ(milk->priceText, "11,90");
    EXPECT_DOUBLE_EQ(milk->waste, 5);
    EXPECT_EQ(milk->extraString, "x");
    EXPECT_EQ(milk->alternativeUnits[0], "glas");
    EXPECT_DOUBLE_EQ(milk->alternativeUnitGrams[0], 206);
    EXPECT_EQ(milk->alternativeUnits[3], "liter");
    EXPECT_DOUBLE_EQ(milk->alternativeUnitGrams[3], 1030);
    EXPECT_TRUE(milk->alternativeUnits[1].isEmpty());
    EXPECT_DOUBLE_EQ(milk->alternativeUnitGrams[1], 0);

    // First and last nutrient by position; an empty field is missing, 0 stays 0.
    EXPECT_DOUBLE_EQ(milk->nutrient(15), 250);
    EXPECT_DOUBLE_EQ(milk->nutrient(19), 3.4);
    EXPECT_DOUBLE_EQ(milk->nutrient(20), 0);
    EXPECT_DOUBLE_EQ(milk->nutrient(21), kMissingNutrient);
    EXPECT_DOUBLE_EQ(milk->nutrient(86), 7.5);

    // The short-named manufacturer register reads the same way.
    const auto gruel = regs.findFood("NEST1");
    ASSERT_TRUE(gruel);
    EXPECT_EQ(gruel->registerName, "fabrikant");
    EXPECT_DOUBLE_EQ(gruel->nutrient(15), 12);
    EXPECT_EQ(gruel->www, "www.x.se");
}

TEST_F(FoodRegistersTest, LooksCodesUpInTheRegisterOrder)
{
    FoodRegisters regs;
    ASSERT_TRUE(regs.openAll(dir.path()));
    // Only the calculation-file look-up reaches the archive ("OLD1"). Codes must match exactly,
    // with case ("old1") and in full ("1_").
    const struct
    {
        const char* code;
        const char* everyday;    // register found by findFood, "" = none
        const char* calculation; // register found by findFoodForCalculationFile
    } cases[] = {
        {"SHARED", "lunova100", "lunova100"},
        {"NEST1", "fabrikant", "fabrikant"},
        {"egna001", "egna", "egna"},
        {"dab7310865004703", "dabas", "dabas"},
        {"OLD1", "", "lunova2005"},
        {"old1", "", ""},
        {"1_", "", ""},
    };
    for (const auto& c : cases) {
        const auto a = regs.findFood(c.code);
        EXPECT_EQ(a ? a->registerName : QString(), c.everyday) << c.code;
        const auto b = regs.findFoodForCalculationFile(c.code);
        EXPECT_EQ(b ? b->registerName : QString(), c.calculation) << c.code;
    }
    // For SHARED, lunova100 wins over the archive and fabrikant.
    EXPECT_EQ(regs.findFood("SHARED")->name, "Nationell");

    // A window may leave a register on another index; look-ups still go by code.
    ASSERT_TRUE(regs.table("fabrikant")->setIndex("livsmedel"));
    ASSERT_TRUE(regs.findFood("NEST1"));

    EXPECT_EQ(foodNotFoundMessage("9_99"), "Livsmedel med nr 9_99 finns ej.");
}

TEST_F(FoodRegistersTest, ResolvesWholesalerArticleNumbers)
{
    FoodRegisters regs;
    ASSERT_TRUE(regs.openAll(dir.path()));
    // The article number must match in full; a prefix such as "GR-" finds nothing. Food 1_3 has an
    // empty article number, yet an empty query returns no code.
    EXPECT_EQ(regs.nationalCodeForArticleNumber("GR-1"), "1_2");
    EXPECT_EQ(regs.nationalCodeForArticleNumber("GR-"), "");
    EXPECT_EQ(regs.nationalCodeForArticleNumber(""), "") << "blank numbers match no food";
    // After the article search, the table is back on its primary index, so code look-ups such as
    // 1_3 keep working.
    EXPECT_EQ(regs.table("lunova100")->indexName(), "") << "the primary index is restored";
    EXPECT_TRUE(regs.findFood("1_3"));
}

TEST_F(FoodRegistersTest, OpenAllNamesTheFirstMissingFileAndKeepsNothingOpen)
{
    // egna and dabas are both removed, and the error names egna.db. It stops at the first missing
    // file in the order the registers are opened.
    ASSERT_TRUE(QFile::remove(QDir(dir.path()).filePath("egna.db")));
    ASSERT_TRUE(QFile::remove(QDir(dir.path()).filePath("dabas.db")));
    FoodRegisters regs;
    EXPECT_FALSE(regs.openAll(dir.path()));
    EXPECT_TRUE(regs.errorString().contains("egna.db")) << regs.errorString().toStdString();
    // After the failure, no table is reachable and no look-up succeeds.
    EXPECT_FALSE(regs.isOpen());
    EXPECT_EQ(regs.table("lunova100"), nullptr);
    EXPECT_FALSE(regs.findFood("1_2"));
    // The failed open must not create the missing file.
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("egna.db")));
}

} // namespace
