/*
 * Checks the tables the build produced from the bundled sources rather than from the test
 * fixtures. It covers the national table's row count and code shape, one food's full set of
 * values, household units, the per-kilogram norms' derived energy and the recipe table. Each test
 * opens a built database through bundled() and reads it with queryValue or queryRows. These tests
 * therefore need the build step that writes the .db files into the binary folder to have run
 * first.
 */
#include "importrun.h"
#include "testsupport.h"

#include <QDir>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

using namespace velmora::test;

namespace {

// The tables the build made in build/bin from the bundled sources.
QString bundled(const QString& table)
{
    // The table name doubles as the file's base name, so "lunova100" resolves to lunova100.db in
    // the build's binary folder.
    return QDir(binDir()).filePath(table + QStringLiteral(".db"));
}

// Counts all rows, then counts again with every shape rule applied; the two counts match only if
// no row breaks any rule.
TEST(BundledTables, NationalTableHoldsEveryAgencyFoodUnderItsCode)
{
    const QString db = bundled(QStringLiteral("lunova100"));
    EXPECT_EQ(queryValue(db, QStringLiteral("SELECT count(*) FROM lunova100")).toInt(), 2333);
    // Kod must be one digit, an underscore and a number without a leading zero, such as 4_1319.
    // Grupp1 must fit in 30 characters, and every row needs a unit and a positive portion weight.
    EXPECT_EQ(
        queryValue(db, QStringLiteral("SELECT count(*) FROM lunova100 "
                                      "WHERE Kod GLOB '[0-9]_[1-9]*' AND length(Grupp1) <= 30 "
                                      "AND Enhet <> '' AND Portionsstorlek > 0"))
            .toInt(),
        2333);
}

// Reads every listed field of one food by name; an optional without a value means the field must
// be SQL NULL rather than 0.
TEST(BundledTables, AKnownFoodKeepsEveryValueOfTheAgencyTable)
{
    // "Makrill panerad stekt", food number 1319, as the agency's file gives it (its vitamin K
    // cell is empty and has no field); chosen because nearly all of its values differ, so a
    // column landing in the wrong field shows.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"Energi _kcal_ _kcal_", 330},
        {"Energi _kJ_ _kJ_", 1383},
        {"Fett _g_", 25.75},
        {"Protein _g_", 17.5},
        {"Kolhydrater _g_", 5.7},
        {"Fibrer _g_", 0.5},
        {"Vatten _g_", 46.3},
        {"Alkohol _g_", 0},
        {"Aska _g_", 2.3},
        {"Monosackarider _g_", 0.1},
        {"Disackarider _g_", 0.2},
        {"extra3", 1},
        {"Mättade fettsyror _g_", 4.8},
        {"Fettsyra C4-C10 _g_", 0},
        {"Fettsyra C12:0 _g_", 0},
        {"Fettsyra C14:0 _g_", 1.2},
        {"Fettsyra C16:0 _g_", 2.7},
        {"Fettsyra C18:0 _g_", 0.6},
        {"Fettsyra C20:0 _g_", 0.1},
        {"Enkelomättade fettsyror _", 10.8},
        {"Fettsyra C16:1 _g_", 0.7},
        {"Fettsyra C18:1 _g_", 6.1},
        {"Fleromättade fettsyror _g", 7.3},
        {"Fettsyra C18:2 _g_", 1.6},
        {"Fettsyra C18:3 _g_", 0.7},
        {"Fettsyra C20:4 _g_", 0.3},
        {"Fettsyra C20:5 _g_", 1.3},
        {"Fettsyra C22:5 _g_", 0.3},
        {"Fettsyra C22:6 _g_", 2.1},
        {"Kolesterol _mg_", 64.7},
        {"Retinolekv _mcg_", 51.9},
        {"Retinol _mcg_", 50.8},
        {"Karoten _mcg_", 13},
        {"D vitamin _mcg_", 4.85},
        {"a-Tokoferol _mg_", 2.4},
        {"Tiamin _mg_", 0.09},
        {"Riboflavin _mg_", 0.27},
        {"Niacin _mg_", 7.78},
        {"Niacinekv _mg_", 11.04},
        {"Vitamin B6 _mg_", 0.47},
        {"Folat _mcg_", 8.4},
        {"Vitamin B12 _mcg_", 3.88},
        {"Askorbinsyra _mg_", 0.1},
        {"Fosfor _mg_", 208},
        {"extra2", 120.9},
        {"Järn _mg_", 1},
        {"Kalcium _mg_", 23},
        {"Kalium _mg_", 318},
        {"Magnesium _mg_", 27},
        {"Natrium _mg_", 551},
        {"extra1", 1.4},
        {"Selen _mcg_", 58},
        {"Zink _mg_", 0.8},
        {"Avfall _%_", 33},
        {"Sackaros _g_", {}},
        {"ILE_mg", {}},
    };
    // Confirms that code 4_1319 is the food the value list describes before its fields are read.
    const QString db = bundled(QStringLiteral("lunova100"));
    EXPECT_EQ(queryValue(db, QStringLiteral("SELECT Livsmedel FROM lunova100 WHERE Kod = '4_1319'"))
                  .toString(),
              "Makrill panerad stekt");
    // Each field name is put in double quotes because most of them hold spaces, brackets or a
    // percent sign.
    for (const auto& [field, expected] : cases) {
        const QVariant value = queryValue(
            db, QStringLiteral("SELECT \"%1\" FROM lunova100 WHERE Kod = '4_1319'").arg(field));
        if (expected)
            EXPECT_EQ(value.toDouble(), *expected) << field;
        else
            EXPECT_TRUE(value.isNull()) << field;
    }
    // An empty agency cell stays missing, and a name with a character outside Windows-1252 is
    // kept as the agency writes it.
    EXPECT_TRUE(
        queryValue(db, QStringLiteral("SELECT extra2 FROM lunova100 WHERE Kod = '2_1'")).isNull());
    // This name holds a character beyond Windows-1252, so the text must survive the import as
    // Unicode.
    EXPECT_EQ(queryValue(db, QStringLiteral("SELECT Livsmedel FROM lunova100 WHERE Kod = '9_2052'"))
                  .toString(),
              "Mörk choklad kakao ≥ 70%");
}

// Food 8_588 must take "st" at 120 g from the household unit table, and its first household unit
// repeats the main unit.
TEST(BundledTables, HouseholdUnitsReachTheNationalTable)
{
    const auto apple = queryRows(bundled(QStringLiteral("lunova100")),
                                 QStringLiteral("SELECT Enhet, Portionsstorlek, enhet1, port1 FROM "
                                                "lunova100 WHERE Kod = '8_588'"));
    // A second row with the same code would make the indexed reads below ambiguous, so exactly one
    // row is required.
    ASSERT_EQ(apple.size(), 1u);
    EXPECT_EQ(apple[0][0].toString(), "st");
    EXPECT_EQ(apple[0][1].toDouble(), 120);
    EXPECT_EQ(apple[0][2].toString(), "st");
    // Only a lower bound is checked, so additions to the units source do not break the test.
    EXPECT_GE(queryValue(bundled(QStringLiteral("lunova100")),
                         QStringLiteral("SELECT count(*) FROM lunova100 WHERE enhet2 IS NOT NULL"))
                  .toInt(),
              150);
}

// Covers only the rows that have protein; for each, the stored energy must equal what the three
// energy givers yield.
TEST(BundledTables, PerKgNormsCarryTheEnergyOfTheirEnergyGivers)
{
    const auto rows = queryRows(
        bundled(QStringLiteral("normkroppsvikt")),
        QStringLiteral(
            "SELECT Norm, \"Energi _kJ_ _kJ_\", \"Energi _kcal_ _kcal_\", \"Protein _g_\", "
            "\"Fett _g_\", \"Kolhydrater _g_\" FROM normkroppsvikt "
            "WHERE \"Protein _g_\" IS NOT NULL"));
    ASSERT_GE(rows.size(), 3u);
    for (const auto& r : rows) {
        // Uses 17 kJ/g for protein and carbohydrate and 37 kJ/g for fat. For example, 1.2 g
        // protein, 1 g fat and 4 g carbohydrate give 20.4 + 37 + 68 = 125.4, stored as 125 kJ.
        const double kj = 17 * r[3].toDouble() + 37 * r[4].toDouble() + 17 * r[5].toDouble();
        EXPECT_EQ(r[1].toDouble(), std::round(kj)) << r[0].toString().toStdString();
        // kcal comes from the unrounded kJ times 0.239, so 125.4 kJ gives 29.97, stored as 30, not
        // round(125 × 0.239).
        EXPECT_EQ(r[2].toDouble(), std::round(kj * 0.239)) << r[0].toString().toStdString();
    }
    // At least one per-kg row has no protein, so the filter above really does skip rows.
    EXPECT_GE(queryValue(bundled(QStringLiteral("normkroppsvikt")),
                         QStringLiteral("SELECT count(*) FROM normkroppsvikt "
                                        "WHERE \"Protein _g_\" IS NULL"))
                  .toInt(),
              1);
    // The recipe table must ship with at least ten recipes.
    EXPECT_GE(queryValue(bundled(QStringLiteral("recept2")),
                         QStringLiteral("SELECT count(*) FROM recept2"))
                  .toInt(),
              10);
}

} // namespace
