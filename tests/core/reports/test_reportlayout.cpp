/*
 * Checks the fixed-width pieces that reports are made of: food-list and compressed lines, amount
 * texts, value columns, nutrient headers, energy distribution lines, encoded bar lines with their
 * drawn geometry, and the line store's limits. Each test calls one layout function with small
 * values and compares exact strings. That pins down the columns: a 50-character text field, then
 * value columns seven wide, six to a line.
 */
#include "calc/totals.h"
#include "reports/reportlayout.h"
#include "reports/reportlinestore.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// A run of n spaces.
QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

} // namespace

TEST(ReportLayout, FoodListAndCompressedLines)
{
    const QString name = QStringLiteral("Mjölk");
    // 150 g at 50 g a decilitre: 3.00 dl and the grams right-aligned.
    EXPECT_EQ(foodListLine(name, 150, 50, "dl"), name + blanks(45) + " 3.00 dl       " + "   150");
    // A unit weight of 0 counts no units: "0.00", nine blanks, the grams.
    EXPECT_EQ(foodListLine(name, 150, 0, "dl"),
              name + blanks(45) + " 0.00 " + blanks(9) + "   150");
    // Names are cut to 50 so the columns stay put.
    EXPECT_EQ(foodListLine(QString(60, 'x'), 5, 0, "").left(51), QString(50, 'x') + " ");
    // The compressed line pads names to 62, prints units with one decimal and cuts the unit name
    // to eight characters.
    EXPECT_EQ(compressedFoodLine(name, 150, 50, "decilitermått"),
              name + blanks(57) + "     3.0  decilite   150 gram");
}

TEST(ReportLayout, AmountTextsAndValueColumns)
{
    EXPECT_EQ(foodAmountText(150, 50, "dl"), "3.00 dl = 150 gram");
    // Grams keep a decimal when they have one: 7.5 g at 2.5 g per teaspoon is 3.00.
    EXPECT_EQ(foodAmountText(7.5f, 2.5f, "tsk"), "3.00 tsk = 7.5 gram");
    // A unit weight of 0.9 gives grams only.
    EXPECT_EQ(foodAmountText(150, 0.9f, "dl"), "150 gram");
    // Columns are seven wide. A missing or negative value prints '-'.
    EXPECT_EQ(reportValueColumn(12.345, 2), "  12.35");
    EXPECT_EQ(reportValueColumn(std::nullopt, 2), "      -");
    EXPECT_EQ(reportValueColumn(-1.0, 0), "      -");

    // Seven columns: six on the first line, the seventh on a line with a blank text field; a
    // second text asks for its own line.
    const QStringList seven{"      1", "      2", "      3", "      4",
                            "      5", "      6", "      7"};
    EXPECT_EQ(
        valueColumnLines("* SUMMA *", seven),
        QStringList({"* SUMMA *" + blanks(41) + seven.mid(0, 6).join(""), blanks(50) + "      7"}));
    EXPECT_EQ(valueColumnLines("a", {"      1"}, {"b"}),
              QStringList({"a" + blanks(49) + "      1", "b" + blanks(49)}));
    EXPECT_EQ(valueColumnLines("a", {}), QStringList({"a" + blanks(49)}));
}

TEST(ReportLayout, HeaderNamesPushLongNamesAlong)
{
    const std::vector<ReportNutrient> nutrients{{0, "Energi", "kJ", 0}, {4, "Fleromättat", "g", 1}};
    // 'Energi' fits its seven columns with a leading blank. 'Fleromättat' is longer and runs on
    // with no blank, moving whatever follows. With only two nutrients the second line is empty.
    EXPECT_EQ(nutrientHeaderLines("   ", nutrients),
              QStringList({"   " + blanks(47) + " EnergiFleromättat", QString()}));
}

TEST(ReportLayout, EnergyDistributionLines)
{
    EnergyShares s;
    s.protein = 15.4f;
    s.fat = 33.6f;
    s.carbohydrate = 49.0f;
    s.alcohol = 2.0f;
    s.saturated = 12.2f;
    s.monoUnsaturated = 9.0f;
    s.polyUnsaturated = 5.0f;
    EXPECT_EQ(energyDistributionLines(s, false),
              QStringList({"Energifördelning: Protein 15%   Fett 34%           Kolhydrat 49%"
                           "           Alkohol 2%",
                           "Fett (energi%):   Mättat 12%    Enkelomättat 9%   Fleromättat 5%"}));
    s.alcohol = 1.0f;
    // The second form widens the percentages. With alcohol at 1%, no alcohol column appears here.
    EXPECT_EQ(
        energyDistributionLines(s, true),
        QStringList({"Energifördelning: Protein  15%   Fett  34%           Kolhydrat  49%",
                     "Fett (energi%):   Mättat  12%    Enkelomättat   9%   Fleromättat   5%"}));
}

TEST(ReportLayout, BarLinesAreDrawnWithTheirGeometry)
{
    const ReportNutrient protein{4, "Protein", "g", 1};
    // 50.4% is rounded to 50 in the '?' field, and recommendedText gives the amount with the
    // nutrient's one decimal.
    EXPECT_EQ(barLine(protein, 30, 50.4, recommendedText(protein, 60)),
              "!Protein 30.0 g ?50&60.0 g@");
    EXPECT_EQ(barLine(protein, 30, std::nullopt, " -"), "!Protein 30.0 g ? & -@");

    struct Case
    {
        const char* line;
        int barLength;
        const char* percentText;
        const char* recommended;
    };
    // The bar grows two units per percent, capped at 370 (185%). Above the cap, '->' marks the
    // clipped bar, and the percentage stops at 1000000. Zero, blank, negative or absent
    // percentages draw nothing and print '-'.
    const Case cases[] = {
        {"!Protein 30.0 g ?50&60.0 g@", 100, "   50%", "60.0 g"},
        {"!Protein 30.0 g ?185&60.0 g@", 370, "   185%", "60.0 g"},
        {"!Protein 30.0 g ?200&60.0 g@", 370, "-> 200%", "60.0 g"},
        {"!Protein 30.0 g ?0& - @", 0, "    -", " - "},
        {"!Protein 30.0 g ? & -@", 0, "    -", " -"},
        {"!Protein 30.0 g ?-5&60.0 g@", 0, "    -", "60.0 g"},
        {"!Protein 30.0 g ?99999999999&60.0 g@", 370, "-> 1000000%", "60.0 g"},
        {"!utan frågetecken", 0, "    -", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const BarDrawing d = barDrawing(c.line);
        EXPECT_EQ(d.barLength, c.barLength);
        EXPECT_EQ(d.percentText, c.percentText);
        EXPECT_EQ(d.recommended, c.recommended);
    }
    EXPECT_EQ(barDrawing("!Protein 30.0 g ?50&60.0 g@").label, "Protein 30.0 g ");
    // Only a '!' in the first column makes a bar line.
    EXPECT_TRUE(isBarLine("!x"));
    EXPECT_FALSE(isBarLine(" !x"));
}

TEST(ReportLineStore, IsCutAtItsCapacityAndCountsWhatItLeftOut)
{
    ReportLineStore store;
    // Five writes past the capacity are counted, not stored. The last line kept is number 11999.
    for (int i = 0; i < ReportLineStore::kCapacity + 5; ++i)
        store.write(QString::number(i), "g");
    EXPECT_EQ(store.count(), ReportLineStore::kCapacity);
    EXPECT_EQ(store.droppedCount(), 5);
    EXPECT_EQ(store.line(ReportLineStore::kCapacity - 1).del1, "11999");
    // A full store refuses any further write.
    EXPECT_FALSE(store.write("more", "g"));

    // rewind empties the store and clears the dropped count.
    store.rewind();
    EXPECT_EQ(store.count(), 0);
    EXPECT_EQ(store.droppedCount(), 0);
    // Both texts are longer than kTextCapacity and are cut to it.
    store.write(QString(200, 'x'), QString(150, 'k'));
    EXPECT_EQ(store.line(0).del1.size(), ReportLineStore::kTextCapacity);
    EXPECT_EQ(store.line(0).del2.size(), ReportLineStore::kTextCapacity);
}
