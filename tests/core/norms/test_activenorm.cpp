/*
 * Checks the active norm and the standard norm table: the all-100 defaults before any row is
 * loaded, the name cut to 80 characters, the mapping from norm kind to side-file extension,
 * start-row loading from normer.db fixtures, the kJ/kcal and energy-giver consistency messages,
 * ideal energy shares derived from a norm, and the messages, title and kind that
 * chooseStandardNorm sets. Fixture tables are built in temporary folders with makeNormTable.
 * Messages are collected by a ScriptedPrompter, so their order can be compared.
 */
#include "base/scriptedprompter.h"
#include "calc/totals.h"
#include "normfixture.h"
#include "norms/activenorm.h"
#include "norms/normtable.h"
#include "norms/settings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::makeNormTable;

namespace {

// Shared ending of every energy-check message; it starts with the closing parenthesis, so each
// expected message is a prefix, then a number, then kTail.
const QString kTail = "). Om du ändrat normen kolla den, kontakta annars Tellvik";

// Every row built here has number 7, which the ChooseStandardNorm test later expects to carry over
// into the norm.
NormRow normRow(const QString& name, float kj, float kcal, float protein, float fat,
                float carbohydrate, float fibre = 0)
{
    NormRow row;
    row.number = 7;
    row.name = name;
    row.values[slot::kEnergyKj] = kj;
    row.values[slot::kEnergyKcal] = kcal;
    row.values[slot::kProtein] = protein;
    row.values[slot::kFat] = fat;
    row.values[slot::kCarbohydrate] = carbohydrate;
    row.values[slot::kFibre] = fibre;
    return row;
}

ActiveNorm normWith(const NormRow& row)
{
    ActiveNorm norm;
    norm.loadRow(row);
    return norm;
}

} // namespace

TEST(ActiveNorm, EveryValueIsOneHundredBeforeAnyRowIsLoaded)
{
    const ActiveNorm norm;
    for (float v : norm.values())
        EXPECT_EQ(v, 100.0f);
    EXPECT_EQ(norm.number(), 0);
}

// An 81-character name becomes the first 80 characters. The title written by chooseStandardNorm
// uses the cut name, and because the row's kcal is 0 it ends with "   0 kcal/dag".
TEST(ActiveNorm, NameIsCutToEightyCharacters)
{
    NormRow row = normRow(QString(79, 'x') + "yz", 0, 0, 0, 0, 0);
    ActiveNorm norm = normWith(row);
    EXPECT_EQ(norm.name(), QString(79, 'x') + "y");
    Settings settings;
    ScriptedPrompter prompter;
    chooseStandardNorm(norm, row, settings, prompter);
    EXPECT_EQ(norm.title(), "Norm: " + QString(79, 'x') + "y   0 kcal/dag");
}

// Only the exact lower-case kind names get an extension. Every kind without one, including
// "standarnorm" (as chooseStandardNorm sets it), the empty string and the capitalised
// "Personnorm", counts as standard.
TEST(ActiveNorm, KindsAndSideFiles)
{
    const std::pair<QString, QString> kinds[] = {
        {"personnorm", ".pers"},
        {"aktivnorm", ".akt"},
        {"harrisnorm", ".harris"},
        {"egennorm", ".enorm"},
        {"kgkroppsviktnorm", ".kropp"},
        {"ketogennorm", ".ketogen"},
        {"standardnorm", ""},
        {"standarnorm", ""},
        {"", ""},
        {"Personnorm", ""},
    };
    for (const auto& [kind, extension] : kinds) {
        EXPECT_EQ(normSideFileExtension(kind), extension) << kind.toStdString();
        EXPECT_EQ(isStandardNormKind(kind), extension.isEmpty()) << kind.toStdString();
    }
}

// Row Nr 18 is chosen even though it is the second row of the fixture. The text "3,5" with a
// decimal comma reads as 3.5. The title carries no kcal part, and the kind is "standardnorm", not
// "standarnorm".
TEST(NormTable, StartLoadsRow18ByPosition)
{
    QTemporaryDir dir;
    ASSERT_TRUE(makeNormTable(
        dir.path(),
        {{1, "Män 18-30 år", {{0, 11000.0}}},
         {18, "Kvinnor 31-60 år", {{0, 8000.0}, {1, 1900.0}, {33, 25.0}, {71, "3,5"}}}}));
    NormTable table;
    ASSERT_TRUE(table.open(dir.path()));
    ActiveNorm norm;
    loadStartNorm(norm, table);
    EXPECT_EQ(norm.number(), 18);
    EXPECT_EQ(norm.name(), "Kvinnor 31-60 år");
    EXPECT_EQ(norm.values()[0], 8000.0f);
    EXPECT_EQ(norm.values()[33], 25.0f);
    EXPECT_EQ(norm.values()[71], 3.5f);
    EXPECT_EQ(norm.values()[2], 0.0f); // an empty field reads as 0
    EXPECT_EQ(norm.title(), "Norm: Kvinnor 31-60 år");
    EXPECT_EQ(norm.kind(), "standardnorm");
}

// With no row 18, the row loaded is Nr 3, which was inserted second, so "first" means the table's
// own order, not insertion order. The norm number stays 0 rather than taking 3.
TEST(NormTable, StartWithoutRow18TakesTheFirstRowAndKeepsTheNumber)
{
    QTemporaryDir dir;
    ASSERT_TRUE(makeNormTable(
        dir.path(), {{24, "Barn 2-5 år", {{0, 5000.0}}}, {3, "Män 31-60 år", {{0, 10500.0}}}}));
    NormTable table;
    ASSERT_TRUE(table.open(dir.path()));
    ActiveNorm norm;
    loadStartNorm(norm, table);
    EXPECT_EQ(norm.number(), 0);
    EXPECT_EQ(norm.name(), "Män 31-60 år");
    EXPECT_EQ(norm.values()[0], 10500.0f);
    EXPECT_EQ(norm.title(), "Norm: Män 31-60 år");

    // A failed look-up leaves the table where it stood.
    ASSERT_TRUE(table.findRow(24).has_value());
    EXPECT_FALSE(table.findRow(99).has_value());
    loadStartNorm(norm, table);
    EXPECT_EQ(norm.name(), "Barn 2-5 år");
}

// Opening a missing table fails without creating normer.db. An empty table leaves every value at
// 100 and a title holding only "Norm: ".
TEST(NormTable, MissingOrEmptyTableKeepsTheValues)
{
    QTemporaryDir dir;
    NormTable missing;
    EXPECT_FALSE(missing.open(dir.path()));
    EXPECT_FALSE(QFile::exists(dir.filePath("normer.db")));

    ASSERT_TRUE(makeNormTable(dir.path(), {}));
    NormTable empty;
    ASSERT_TRUE(empty.open(dir.path()));
    ActiveNorm norm;
    loadStartNorm(norm, empty);
    EXPECT_EQ(norm.values()[5], 100.0f);
    EXPECT_EQ(norm.title(), "Norm: ");
    EXPECT_FALSE(empty.findRow(18).has_value());
}

TEST(EnergyCheck, ComparesKjWithKcalAndWithTheEnergyGivers)
{
    struct Case
    {
        float kj;
        float kcal;
        float p;
        float f;
        float c;
        QStringList messages;
    };
    const QString kcalMessage = "För stor skillnad mellan kJ (8000) och kcal (%1" + kTail;
    // 17 x 75 + 37 x 70 + 17 x 243.2 = 7999.4, so the energy givers agree with 8000 kJ.
    const Case cases[] = {
        {8000, 1900, 75, 70, 243.2f, {}},                      // 8000 - 7999 = 1
        {8000, 1850, 75, 70, 243.2f, {kcalMessage.arg(1850)}}, // 211.5
        {8000, 1950, 75, 70, 243.2f, {kcalMessage.arg(1950)}}, // 209.5 (4.184: 158.8)
        {8000, 1855, 75, 70, 243.2f, {}},                      // 190.5 (4.184: 238.7)
        {1760,
         418,
         100,
         0,
         0, // 60 more than 1700
         {"Testnorm   För stor skillnad mellan kJ (1760) och energigivare (1700" + kTail}},
        {1750, 415.7f, 100, 0, 0, {}}, // exactly 50 more
        {1645.6f,
         390.5f,
         100.5f,
         0,
         0, // rounded: 1708.5 -> 1709
         {"Testnorm   För stor skillnad mellan kJ (1646) och energigivare (1709" + kTail}},
        {1000,
         400,
         0,
         0,
         0,
         {"För stor skillnad mellan kJ (1000) och kcal (400" + kTail,
          "Testnorm   För stor skillnad mellan kJ (1000) och energigivare (0" + kTail}},
    };
    // The cases pin a factor of 4.21 between kcal and kJ: 1850 × 4.21 = 7788.5, a gap of 211.5, is
    // flagged, while 1855 gives 190.5 and passes. The energy-giver gap is flagged above 50 kJ: 100
    // g protein × 17 = 1700, so 1760 is flagged and 1750 is not. The energy-giver message is
    // prefixed with the norm name and three spaces, and when both checks fail it comes second.
    for (const Case& c : cases)
        EXPECT_EQ(energyCheckMessages(normWith(normRow("Testnorm", c.kj, c.kcal, c.p, c.f, c.c))),
                  c.messages)
            << c.kj << " " << c.kcal;
}

TEST(IdealShares, DerivedFromTheNormsEnergyGivers)
{
    Settings settings;
    ASSERT_TRUE(deriveIdealEnergyShares(normRow("", 0, 0, 75, 70, 250, 25).values, settings));
    const double t = 75 * 1700 + 70 * 3700 + 250 * 1700 + 25 * 800;
    const IdealShares& s = settings.idealShares();
    EXPECT_NEAR(s.protein, 100 * 75 * 1700 / t, 1e-4);
    EXPECT_NEAR(s.fat, 100 * 70 * 3700 / t, 1e-4);
    EXPECT_NEAR(s.carbohydrate, 100 * (250 * 1700 + 25 * 800) / t, 1e-4);
    EXPECT_NEAR(s.monoUnsaturated, s.fat * 0.4167, 1e-4);
    EXPECT_NEAR(s.polyUnsaturated, s.fat * 0.25, 1e-4);
    EXPECT_NEAR(s.saturated, s.fat * 0.3333, 1e-4);
    EXPECT_EQ(settings.idealCells(),
              (std::array<QString, 6>{"15", "31", "54", "13.0", "7.8", "10.4"}));
    // The settings file is not written and the meal distribution is untouched.
    EXPECT_EQ(settings.mealCells()[0], "25");

    // Fat at 30 % gives the default fatty-acid shares.
    Settings thirty;
    ASSERT_TRUE(
        deriveIdealEnergyShares(normRow("", 0, 0, 0, 30.0f / 3700, 70.0f / 1700).values, thirty));
    EXPECT_EQ(thirty.idealCells(),
              (std::array<QString, 6>{"0", "30", "70", "12.5", "7.5", "10.0"}));
}

// The energy givers must exceed 5 for the shares to change. At 4.93 the function returns false and
// the protein share of 20 set through setIdealCell and apply survives. At 5.27 protein is the only
// giver, so its cell becomes "100".
TEST(IdealShares, UnchangedWhenTheEnergyGiversAreFiveOrLess)
{
    Settings settings;
    settings.setIdealCell(0, "20");
    settings.apply();
    // 1700 x 0.0029 = 4.93
    EXPECT_FALSE(deriveIdealEnergyShares(normRow("", 0, 0, 0.0029f, 0, 0).values, settings));
    EXPECT_EQ(settings.idealShares().protein, 20.0f);
    EXPECT_EQ(settings.idealCells()[0], "20");
    // 1700 x 0.0031 = 5.27
    EXPECT_TRUE(deriveIdealEnergyShares(normRow("", 0, 0, 0.0031f, 0, 0).values, settings));
    EXPECT_EQ(settings.idealCells()[0], "100");
}

// The energy-giver sum is 1275 + 2590 + 4250 = 8115, so fibre does not count toward this check,
// although it counts toward the ideal shares. Both check messages come before the "Vald Norm"
// message. The kind becomes "standarnorm", the number 7 comes from the row, and the shares give
// protein "15" as in the IdealShares test.
TEST(ChooseStandardNorm, MessagesTitleKindAndIdealShares)
{
    ActiveNorm norm;
    norm.setKind("personnorm");
    Settings settings;
    ScriptedPrompter prompter;
    chooseStandardNorm(norm, normRow("Kvinnor", 8000, 1850, 75, 70, 250, 25), settings, prompter);

    EXPECT_EQ(
        prompter.messages(),
        QStringList({"För stor skillnad mellan kJ (8000) och kcal (1850" + kTail,
                     "Kvinnor   För stor skillnad mellan kJ (8000) och energigivare (8115" + kTail,
                     "Vald Norm: Kvinnor   1850 kcal/dag"}));
    EXPECT_EQ(norm.title(), "Norm: Kvinnor   1850 kcal/dag");
    EXPECT_EQ(norm.kind(), "standarnorm");
    EXPECT_EQ(norm.number(), 7);
    EXPECT_EQ(settings.idealCells()[0], "15");
}

// Neither check fires: 1187.6 × 4.21 = 4999.8 and 680 + 1480 + 2839 = 4999 against 5000 kJ. The
// choice message shows kcal rounded to 1188, and because the previous kind was ketogennorm an
// extra message about the meal distribution follows it.
TEST(ChooseStandardNorm, AfterAKetogenicNormPointsToTheMealDistribution)
{
    ActiveNorm norm;
    norm.setKind("ketogennorm");
    Settings settings;
    ScriptedPrompter prompter;
    chooseStandardNorm(norm, normRow("Barn", 5000, 1187.6f, 40, 40, 167), settings, prompter);
    EXPECT_EQ(prompter.messages(),
              QStringList({"Vald Norm: Barn   1188 kcal/dag",
                           "Om du räknat på ketogen kost bör du kolla måltidsfördelningen under "
                           "Arkiv/Inställningar, de kan ha ändrats."}));
    EXPECT_EQ(norm.kind(), "standarnorm");
}

// After the number and name fields the grid jumps to field 14 and skips 16 and 17, so the count is
// the two leading fields plus every nutrient but two, and the last position is the table's final
// field, "extra3".
TEST(NormTable, GridShowsNumberNameAndTheNutrientsButWaterAndAsh)
{
    const QList<int> positions = normGridFieldPositions();
    EXPECT_EQ(positions.mid(0, 8), QList<int>({0, 1, 14, 15, 18, 19, 20, 21}));
    EXPECT_EQ(positions.size(), 2 + kNutrientCount - 2);
    EXPECT_EQ(positions.last(), kNormFieldCount - 1);
    const TableLayout layout = tableLayout(NormTable::tableName());
    EXPECT_EQ(layout.fields[size_t(positions[2])].name, "Energi _kJ_ _kJ_");
    EXPECT_EQ(layout.fields[size_t(positions[7])].name, "Retinol _mcg_");
    EXPECT_EQ(layout.fields[size_t(positions.last())].name, "extra3");
}
