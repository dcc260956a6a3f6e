/*
 * Tests the top list, the food-value panels and the per-100 g print file. The top-list functions
 * read one nutrient from a chosen register into TopListFood records, then format them sorted and
 * filtered by the country boxes. FoodValuePanels keeps two panels, left and right, and showFood
 * moves the old left food to the right unless the left one is locked. AnalysisRegisterTest opens
 * the file registers that test::makeFileRegisters builds in a temporary directory, with a
 * four-nutrient catalogue and protein selected.
 */
#include "../files/filesfixture.h"
#include "analysis/analysisfiles.h"
#include "analysis/foodvaluepanels.h"
#include "analysis/toplist.h"
#include "base/textfile.h"
#include "calc/calculation.h"
#include "calc/figuregrids.h"
#include "calc/totals.h"
#include "fixturetables.h"
#include "languages/sharedtexts.h"
#include "nutrients/foodregisters.h"
#include "nutrients/foodsearch.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/nutrientselection.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace velmora;

namespace {

// The fields are name, value per 100 g, portion in grams and whether the food comes from the
// national register.
TopListFood food(const char* name, double value, double portion = 0, bool national = true)
{
    return {QString::fromUtf8(name), value, portion, national};
}

} // namespace

TEST(TopList, LargestFirstTiesInReverseAlphabeticalOrder)
{
    const std::vector<TopListFood> foods = {
        food("Bönor", 3.2),       food("Kyckling", 25.5),     food("Ärtor", 3.2),
        food("RESERV", 99),       food("Vatten", 0.011),      food("Saknas", -1),
        food("Fiskbullar/No", 9), food("Leverpastej/Dk", 11), food("Ost", 100.25, 0.4),
        food("Laks /NO", 7), // the Norwegian importer's mark
    };
    FoodSearchOptions boxes; // Swedish food only
    // With Swedish food only, names with a country mark are dropped, and so are RESERV, the
    // missing value (-1) and Vatten's 0.011.
    const QStringList lines = topListLines(foods, TopListSource::NationalPer100g, "g", boxes);
    EXPECT_EQ(lines, QStringList({"    100.25 g Ost", "     25.50 g Kyckling", "      3.20 g Ärtor",
                                  "      3.20 g Bönor"}));

    boxes.norwegian = true;
    boxes.swedish = false;
    // The Norwegian box matches "/No" and "/NO" alike, while "/Dk" stays out.
    EXPECT_EQ(topListLines(foods, TopListSource::NationalPer100g, "g", boxes),
              QStringList({"      9.00 g Fiskbullar/No", "      7.00 g Laks /NO"}));
    // The other registers have no country foods.
    std::vector<TopListFood> own = {food("Egen/No", 2, 0, false)};
    // Outside the national register, a name ending in "/No" is no mark and the food stays listed.
    EXPECT_EQ(topListLines(own, TopListSource::OwnPer100g, "mg", FoodSearchOptions{}),
              QStringList({"      2.00 mg Egen/No"}));

    // Per portion: a portion below 0.5 g counts as none and leaves the food out.
    EXPECT_EQ(topListLines({food("Kyckling", 25.6, 125), food("Ost", 100, 0.4)},
                           TopListSource::NationalPerPortion, "g", FoodSearchOptions{}),
              QStringList({"     32.00 g Kyckling (125 g)"}));
}

TEST(TopList, PrintLinesForTheCountTyped)
{
    const QStringList lines = {"a", "b", "c", "d", "e"};
    const QStringList head = {"", "Näringsämne Protein", ""};
    // The count string is parsed as a whole number. A count above the number of lines gives them
    // all, and the head is a blank line, the nutrient line and another blank line.
    EXPECT_EQ(topListPrintLines("Protein", lines, "9999"), head + lines);
    EXPECT_EQ(topListPrintLines("Protein", lines, "3"), head + QStringList({"a", "b", "c"}));
    // The leading space is accepted, and a count of 0 leaves only the head.
    EXPECT_EQ(topListPrintLines("Protein", lines, " 0"), head);
    EXPECT_EQ(topListPrintLines("Fleromättade fettsyror", lines, "1")->at(1),
              "Näringsämne Fleromättade"); // cut to 24 characters
    // A count that is not a whole number gives an empty optional, not an empty list.
    for (const char* notWhole : {"", "alla", "2,5", "3x"})
        EXPECT_FALSE(topListPrintLines("Protein", lines, notWhole)) << notWhole;
}

class AnalysisRegisterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        test::makeFileRegisters(mDir.path());
        ASSERT_TRUE(mRegisters.openAll(mDir.path())) << mRegisters.errorString().toStdString();
        mCatalogue =
            NutrientCatalogue::fromBytes(toWindows1252("15 Energi kJ,0\r\n19 Protein g,1\r\n"
                                                       "20 Fett g,1\r\n21 Kolh g,1\r\n"))
                .catalogue;
        mSelection.setSelected(19, true);
    }

    QTemporaryDir mDir;
    FoodRegisters mRegisters;
    NutrientCatalogue mCatalogue;
    NutrientSelection mSelection;
};

TEST_F(AnalysisRegisterTest, TopListReadsTheChosenRegister)
{
    const std::vector<TopListFood> national =
        readTopListFoods(mRegisters, TopListSource::NationalPerPortion, 19);
    ASSERT_EQ(national.size(), 2u);
    EXPECT_EQ(national[0].name, "Rågbröd");
    // The register value is per 100 g together with the portion, and topListLines does the
    // multiplying: 8.0 × 40 / 100 = 3.20 g.
    EXPECT_DOUBLE_EQ(national[0].value, 8.0);
    EXPECT_DOUBLE_EQ(national[0].portion, 40.0);
    EXPECT_TRUE(national[0].isNational);
    EXPECT_EQ(topListLines(national, TopListSource::NationalPerPortion, "g", FoodSearchOptions{}),
              QStringList({"      6.80 g Mjölk (200 g)", "      3.20 g Rågbröd (40 g)"}));

    const std::vector<TopListFood> makers =
        readTopListFoods(mRegisters, TopListSource::ManufacturerPer100g, 19);
    ASSERT_EQ(makers.size(), 1u);
    EXPECT_FALSE(makers[0].isNational);
    // No foods are read from the commercial register in this fixture.
    EXPECT_TRUE(readTopListFoods(mRegisters, TopListSource::CommercialPer100g, 19).empty());
    // The iron of Rågbröd is missing: it is read as missing, not as 0.
    EXPECT_LT(readTopListFoods(mRegisters, TopListSource::NationalPer100g, 36)[0].value, 0.0);
}

TEST_F(AnalysisRegisterTest, FoodValuesMoveRightUnlessTheLeftIsLocked)
{
    const SharedTexts texts = SharedTexts::initial();
    FoodValuePanels panels;
    FoodValueOptions options;
    auto show = [&](const char* code) {
        return panels.showFood(code, mRegisters, mCatalogue, mSelection, options, kAlcoholEnergy,
                               texts);
    };
    // An empty string means success. A failure returns the message.
    EXPECT_EQ(show("1_10"), "");
    EXPECT_EQ(panels.left().lines, QStringList({"Rågbröd", "", "Protein  8.0 g"}));
    EXPECT_EQ(panels.left().pie.slices.size(), 3u);
    EXPECT_TRUE(panels.right().lines.isEmpty());

    // A new food goes to the left, and the previous left food moves to the right panel.
    EXPECT_EQ(show("F1"), "");
    EXPECT_EQ(panels.left().lines.first(), "Proteinbar");
    EXPECT_EQ(panels.right().lines.first(), "Rågbröd");
    EXPECT_EQ(panels.right().pie.slices.size(), 3u);

    // With the left panel locked, the new food goes to the right. With all nutrients on, the panel
    // shows the name, a blank line and 72 nutrient lines.
    options.lockLeft = true;
    options.allNutrients = true;
    EXPECT_EQ(show("E1"), "");
    EXPECT_EQ(panels.left().lines.first(), "Proteinbar");
    EXPECT_EQ(panels.right().lines.size(), 2 + 72);
    EXPECT_TRUE(panels.right().pie.slices.empty()); // soup without energy givers

    // An unknown code returns the message and leaves both panels as they were.
    EXPECT_EQ(show("9_999"), "Livsmedel med nr 9_999 finns ej.");
    EXPECT_EQ(panels.left().lines.first(), "Proteinbar");
    EXPECT_EQ(panels.right().lines.first(), "Egen soppa");
}

TEST(AnalysisFiles, Per100gPrintAndTheWrittenFile)
{
    auto calc = std::make_unique<Calculation>();
    MealRow row;
    row.code = "1_1";
    row.name = "Gryta";
    row.grams = 500;
    row.nutrients[0] = 100;
    calc->setRow(0, 0, 1, row);
    const Totals totals = computeTotals(*calc, NutrientValues{}, kAlcoholEnergy);
    const std::vector<NutrientColumn> columns = {{0, "Energi kJ", 0}};
    // 500 g cooked down to 400 g: 500 kJ over 4.
    const Per100gGrid grid = per100gGrid(*calc, totals, "400", columns);
    // The value is right-aligned in a six-character field.
    EXPECT_EQ(grid.rows[0][1], "   125");
    const QStringList lines = per100gPrintLines("Min gryta", *calc, grid, "400");
    EXPECT_EQ(lines, QStringList({"Min gryta", "", "500 g\tGryta", "", "Totalvikt: 500g",
                                  "Korrigerad vikt: 400g", "", "Näring per 100 gram", "",
                                  "Energi kJ\t   125"}));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The returned text reports where the file went, and the lines are written with CRLF endings.
    EXPECT_EQ(writeAnalysisFile(dir.path(), per100gFileName(), lines, per100gWrittenText()),
              "Utskriften finns i filen per100gram.txt på skrivbordet");
    const QByteArray bytes = readBytes(dir.filePath("per100gram.txt")).value();
    EXPECT_TRUE(bytes.startsWith("Min gryta\r\n\r\n500 g\tGryta\r\n"));
    // The file is in an 8-bit encoding, not UTF-8, so ä is one byte.
    EXPECT_TRUE(bytes.contains("N\xe4ring per 100 gram\r\n"));

    const QString missing = dir.filePath("finns-inte");
    // Writing into a folder that does not exist returns "Kan ej spara" with the target path in
    // native separators.
    EXPECT_EQ(writeAnalysisFile(missing, "x.txt", lines, "klart"),
              "Kan ej spara " + QDir::toNativeSeparators(missing + "/x.txt"));
    EXPECT_FALSE(desktopFolder().isEmpty());
}
