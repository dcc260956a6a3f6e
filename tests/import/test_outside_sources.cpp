/*
 * Runs the import command on three source kinds: the food agency's CSV, the Norwegian JSON table
 * and an Open Food Facts export. Each runs against a working folder built from the fixtures, and
 * the outcome is read back by SQL and through the program's own register, index and search code.
 * WorkingDir builds that folder fresh for each test, keeps changed fixture copies in a separate
 * scratch folder and passes --dir to every command through run(). BrokenInput spoils one fixture
 * per case after earlier Norwegian and product imports, then checks the error text and that no
 * file in the folder changed.
 */
#include "importrun.h"
#include "testsupport.h"

#include "base/appsettings.h"
#include "nutrients/foodindex.h"
#include "nutrients/foodregisters.h"
#include "nutrients/foodsearch.h"
#include "nutrients/productlink.h"
#include "nutrients/tablelayout.h"
#include "nutrients/tablesources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::test;
using ::testing::HasSubstr;

namespace {

QString agencyFixture()
{
    return fixturePath(QStringLiteral("import/source/livsmedelsdatabas-fixture.csv"));
}
QString norwegianFoods()
{
    return fixturePath(QStringLiteral("import/matvaretabellen/foods.json"));
}
QString norwegianGroups()
{
    return fixturePath(QStringLiteral("import/matvaretabellen/food-groups.json"));
}
QString productExport()
{
    return fixturePath(QStringLiteral("import/openfoodfacts/products.csv"));
}

// The default condition "1" counts every row. Table and condition are substituted into the SQL
// unescaped.
int count(const QString& db, const QString& table, const QString& where = QStringLiteral("1"))
{
    return queryValue(db, QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(table, where))
        .toInt();
}

// A complete working directory built from the import fixture sources.
class WorkingDir : public ::testing::Test
{
protected:
    // Every WorkingDir test starts from its own folder filled by a full importer run over the
    // fixture sources.
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        const ImportRun built =
            runImporter(fixturePath(QStringLiteral("import/source")), mDir.path());
        ASSERT_EQ(built.exitCode, 0) << built.err.toStdString();
    }

    QString path() const { return mDir.path(); }
    QString table(const QString& name) const { return mDir.filePath(tableFileName(name)); }

    // A copy of a fixture in the scratch folder, for a test to change.
    QString scratchCopy(const QString& fixture)
    {
        const QString target = mScratch.filePath(QFileInfo(fixture).fileName());
        // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
        QFile::remove(target);
        QFile::copy(fixture, target);
        // The copy gets owner read and write, so replaceInFile can change it even when the fixture
        // is read-only.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }

    ImportRun run(QStringList arguments)
    {
        // Every command gets the test's own working folder as its target.
        arguments << QStringLiteral("--dir") << path();
        return runImportCommand(arguments);
    }

    ImportRun importNorwegian(const QString& foods = norwegianFoods())
    {
        // The Norwegian import always names the groups file and the edition, with only the foods
        // file open to change.
        return run({QStringLiteral("matvaretabellen"), foods, QStringLiteral("--groups"),
                    norwegianGroups(), QStringLiteral("--edition"), QStringLiteral("2024")});
    }

    QTemporaryDir mDir;
    QTemporaryDir mScratch;
};

// --- the food agency's table -------------------------------------------------------------

TEST(AgencyImport, TheBundledTableIntoAnEmptyFolderGivesTheShippedTableAndAgainNoChanges)
{
    QTemporaryDir dir;
    // The bundled real source, not a fixture, so the result can be compared with the table the
    // build made from it.
    const QString source = QStringLiteral(VELMORA_SOURCE_DIR "/data/source/");
    const ImportRun first = runImportCommand(
        {QStringLiteral("agency"), source + QStringLiteral("livsmedelsdatabas-2022-05-24.csv"),
         QStringLiteral("--units"), source + QStringLiteral("enheter.csv"), QStringLiteral("--dir"),
         dir.path()});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_THAT(first.out.toStdString(), HasSubstr("edition 2022-05-24 (2333 foods)"));

    const QString all = QStringLiteral("SELECT * FROM lunova100 ORDER BY Kod");
    const QString imported = dir.filePath(QStringLiteral("lunova100.db"));
    // Every row, ordered by code, must equal the shipped table's rows.
    EXPECT_TRUE(queryRows(imported, all) ==
                queryRows(binDir() + QStringLiteral("/lunova100.db"), all));

    // The second run gives no units file, and since the edition is the same, the import must
    // report no changes.
    const ImportRun again = runImportCommand(
        {QStringLiteral("agency"), source + QStringLiteral("livsmedelsdatabas-2022-05-24.csv"),
         QStringLiteral("--dir"), dir.path()});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_THAT(again.out.toStdString(), HasSubstr("No changes."));
    // The same edition again sets nothing aside as the archive.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("lunova2005.db"))));
    EXPECT_TRUE(queryRows(imported, all) ==
                queryRows(binDir() + QStringLiteral("/lunova100.db"), all));
}

TEST_F(WorkingDir, ANewAgencyEditionReportsItsChangesAndKeepsTheOldCodesOpen)
{
    // Norwegian foods are imported first so that the test can check they survive a new agency
    // edition.
    ASSERT_EQ(importNorwegian().exitCode, 0);
    const QString csv = scratchCopy(agencyFixture());
    // The copy gets a new edition, a new kcal value for food 2_1 and a renamed and renumbered
    // tofu, giving one change of each kind.
    ASSERT_TRUE(replaceInFile(csv, "version 2022-05-24", "version 2024-06-01"));
    ASSERT_TRUE(replaceInFile(csv, "Nöt talg;1;Fett, olja;656;", "Nöt talg;1;Fett, olja;650;"));
    ASSERT_TRUE(replaceInFile(csv, "Tofu sojabönsost;905;", "Tofu naturell;906;"));

    const ImportRun update = run({QStringLiteral("agency"), csv});
    ASSERT_EQ(update.exitCode, 0) << update.err.toStdString();
    const std::string out = update.out.toStdString();
    EXPECT_THAT(out, HasSubstr("was 2022-05-24)"));
    EXPECT_THAT(out, HasSubstr("added   7_906 Tofu naturell"));
    EXPECT_THAT(out, HasSubstr("removed 7_905 Tofu sojabönsost"));
    EXPECT_THAT(out, HasSubstr("changed 2_1 Nöt talg: Energi _kcal_ _kcal_ 656 -> 650"));
    EXPECT_THAT(out, HasSubstr("Changes per nutrient: Energi _kcal_ _kcal_ 1."));

    // The old code still opens through the archive; the Norwegian foods stayed in the table,
    // and a food keeps the household units it had.
    FoodRegisters registers;
    ASSERT_TRUE(registers.openAll(path()));
    // The calculation-file lookup also searches the archived table, while findFood looks only in
    // the current one.
    const auto tofu = registers.findFoodForCalculationFile(QStringLiteral("7_905"));
    ASSERT_TRUE(tofu);
    EXPECT_EQ(tofu->name, QStringLiteral("Tofu sojabönsost"));
    EXPECT_FALSE(registers.findFood(QStringLiteral("7_905")));
    // '?_N*' matches the Norwegian codes, such as 4_N04.123, and all three are still there.
    EXPECT_EQ(count(table("lunova100"), "lunova100", "Kod GLOB '?_N*'"), 3);
    const QString units = QStringLiteral("SELECT Enhet, Portionsstorlek FROM %1 WHERE Kod = '2_1'");
    // Food 2_1's unit and portion in the new table must equal those kept in the archive.
    EXPECT_TRUE(queryRows(table("lunova100"), units.arg("lunova100")) ==
                queryRows(table("lunova2005"), units.arg("lunova2005")));
    EXPECT_EQ(tableSourceEdition(path(), "lunova100", "Livsmedelsverkets livsmedelsdatabas"),
              "2024-06-01");
    EXPECT_EQ(tableSourceEdition(path(), "lunova2005", "Livsmedelsverkets livsmedelsdatabas"),
              "2022-05-24");

    // The same edition again changes nothing and keeps the archive as it is.
    const ImportRun again = run({QStringLiteral("agency"), csv});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_THAT(again.out.toStdString(), HasSubstr("No changes."));
    // A repeated edition leaves the archive with the removed tofu still in it.
    EXPECT_EQ(count(table("lunova2005"), "lunova2005", "Kod = '7_905'"), 1);
}

// --- broken input: a clear message and no table changed ----------------------------------

struct BrokenCase
{
    const char* fixture; // "agency", "foods", "groups" or "products"
    const char* from;
    const char* to;
    // A part of the error text that must appear; the test checks for it as a substring.
    const char* message;
};

void PrintTo(const BrokenCase& c, std::ostream* os)
{
    *os << c.fixture << ": \"" << c.to << '"';
}

// Combines the working folder fixture with one BrokenCase parameter per instance.
class BrokenInput : public WorkingDir, public ::testing::WithParamInterface<BrokenCase>
{
};

TEST_P(BrokenInput, NamesTheFileAndPlaceAndChangesNoTable)
{
    const BrokenCase& c = GetParam();
    // A register from an earlier import is there to be left alone.
    ASSERT_EQ(importNorwegian().exitCode, 0);
    // The earlier imports put Norwegian foods and products in the folder, so a failed import must
    // leave them alone as well.
    ASSERT_EQ(run({QStringLiteral("openfoodfacts"), productExport()}).exitCode, 0);
    const QString kind = QString::fromLatin1(c.fixture);
    // Only the chosen fixture is copied and spoilt; the others are used as they are.
    const QString file = scratchCopy(kind == "agency"   ? agencyFixture()
                                     : kind == "foods"  ? norwegianFoods()
                                     : kind == "groups" ? norwegianGroups()
                                                        : productExport());
    ASSERT_TRUE(replaceInFile(file, QString::fromUtf8(c.from), QString::fromUtf8(c.to)));
    // The snapshot is taken after the edit, which only touches the scratch folder and not the
    // working folder.
    const auto before = folderSnapshot(path());

    QStringList arguments;
    if (kind == "agency")
        arguments = {QStringLiteral("agency"), file};
    else if (kind == "products")
        arguments = {QStringLiteral("openfoodfacts"), file};
    else
        arguments = {QStringLiteral("matvaretabellen"), kind == "foods" ? file : norwegianFoods(),
                     QStringLiteral("--groups"), kind == "groups" ? file : norwegianGroups()};
    const ImportRun result = run(arguments);

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err.toStdString(), HasSubstr(c.message));
    EXPECT_THAT(result.err.toStdString(), HasSubstr("No table was changed."));
    // The whole folder must be unchanged, which covers all the tables together.
    EXPECT_TRUE(folderSnapshot(path()) == before);
}

INSTANTIATE_TEST_SUITE_P(
    EveryImporter, BrokenInput,
    ::testing::Values(
        BrokenCase{"agency", "Nöt talg;1;Fett, olja;656;", "Nöt talg;1;Fett, olja;6x6;",
                   "livsmedelsdatabas-fixture.csv, line 4, column \"Energi (kcal)\""},
        BrokenCase{"agency", "Tofu sojabönsost;905;Quorn", "Tofu sojabönsost;905;Okänd",
                   "line 7, column \"Gruppering\""},
        BrokenCase{"foods", "\"foodName\": \"Laks, oppdrett, rå\",", "\"foodName\": \"Laks\"",
                   "foods.json, line 34:"},
        BrokenCase{"foods", "\"quantity\": 7.0,", "\"quantity\": \"7,0\",",
                   "foods.json, food 05.448, constituent \"Fett\": key \"quantity\" is not a "
                   "number"},
        BrokenCase{"foods", "\"nutrientId\": \"Fett\", \"quantity\": 16.0, \"unit\": \"g\"",
                   "\"nutrientId\": \"Fett\", \"quantity\": 16.0, \"unit\": \"kcal\"",
                   "food 04.123, constituent \"Fett\": unit \"kcal\", expected \"g\""},
        BrokenCase{"foods", "\"foodName\": \"Brunost, gudbrandsdalsost\",", "",
                   "food 01.011: key \"foodName\" is missing"},
        BrokenCase{"foods", "\"foodGroupId\": \"4.1\"", "\"foodGroupId\": \"12.1\"",
                   "food 04.123: key \"foodGroupId\" \"12.1\""},
        BrokenCase{"groups", "\"name\": \"Ost\", ", "", "food-groups.json, foodGroups[1]"},
        BrokenCase{"products", "product_name\tquantity", "name\tquantity",
                   "products.csv, line 1: the field \"product_name\" is missing"},
        BrokenCase{"products", "Limpa mjuk\t500 g", "Limpa mjuk 500 g",
                   "products.csv, line 4: 21 fields, the header has 22"},
        BrokenCase{"products", "Tunnbröd\t500 g\tBageri Norrsken,Norrsken\ten:sweden\t33 g\t1030",
                   "Tunnbröd\t500 g\tBageri Norrsken,Norrsken\ten:sweden\t33 g\t1,030",
                   "products.csv, line 5: the field \"energy-kj_100g\" holds \"1,030\", not a "
                   "number"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) {
        // Several cases share a fixture, so the parameter's index is appended to keep names
        // unique.
        return std::string(info.param.fixture) + std::to_string(info.index);
    });

// --- the Norwegian table -----------------------------------------------------------------

TEST_F(WorkingDir, NorwegianFoodsAreListedUnderNorskMatWithTheValuesOfTheirFile)
{
    const ImportRun imported = importNorwegian();
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    // The output counts three Norwegian foods, which is every food in the fixture.
    EXPECT_THAT(imported.out.toStdString(), HasSubstr("3 Norwegian foods"));

    FoodIndex index;
    ASSERT_TRUE(index.buildStartupIndexes(path()));
    FoodSearchOptions norwegianOnly;
    // Norwegian foods are found only when the options ask for them, since default options leave
    // them out, as the next check shows.
    norwegianOnly.swedish = false;
    norwegianOnly.norwegian = true;
    EXPECT_THAT(searchFoods(index, norwegianOnly, QStringLiteral("havre")).list.names,
                ::testing::Contains(QStringLiteral("Havregryn /NO")));
    EXPECT_THAT(searchFoods(index, FoodSearchOptions{}, QStringLiteral("havre")).list.names,
                ::testing::Not(::testing::Contains(QStringLiteral("Havregryn /NO"))));
    // Filtering by "Fisk" must give the salmon alone, with the " /NO" suffix on its name.
    EXPECT_THAT(filterByGroup(index, QStringLiteral("Fisk")).list.names,
                ::testing::ElementsAre(QStringLiteral("Laks, oppdrett, rå /NO")));
    EXPECT_THAT(index.groupListCopy(), ::testing::Contains(QStringLiteral("Fisk og skalldyr/No")));

    FoodRegisters registers;
    ASSERT_TRUE(registers.openAll(path()));
    // The direct entry "5n05.448" must resolve to the oats, whose stored code is 5_N05.448.
    const auto oats = findByDirectEntry(QStringLiteral("5n05.448"), registers);
    ASSERT_TRUE(oats);
    const auto salmon = registers.findFood(QStringLiteral("4_N04.123"));
    const auto cheese = registers.findFood(QStringLiteral("1_N01.011"));
    ASSERT_TRUE(salmon && cheese);
    const struct
    {
        const FoodRecord& food;
        int field;
        double value;
    } values[] = {
        {*oats, 15, 1540},
        {*oats, 16, 367},
        {*oats, 17, 10.5},
        {*oats, 20, 7.0},
        {*oats, 41, 1.2},
        {*oats, 21, 58.9},
        {*oats, 48, 10.3},
        {*oats, 19, 13.2},
        {*oats, 84, 0},
        {*oats, 36, 4.2},
        {*oats, 65, 2},
        {*oats, 28, kMissingNutrient},
        {*oats, 45, kMissingNutrient},
        {*salmon, 25, 8.1},
        {*salmon, 63, 1.1},
        {*salmon, 44, 50},
        {*salmon, 85, 6}, // 0.006 mg iodine
        {*cheese, 15, 1862},
        {*cheese, 16, 445},
        {*cheese, 34, 400},
    };
    // EXPECT_DOUBLE_EQ allows a few units of rounding in the last place, which values read from
    // JSON may need.
    for (const auto& v : values)
        EXPECT_DOUBLE_EQ(v.food.nutrient(v.field), v.value)
            << v.food.code.toStdString() << " field " << v.field;
    EXPECT_EQ(oats->unit, QStringLiteral("dl"));
    EXPECT_DOUBLE_EQ(oats->portion, 35);
    EXPECT_EQ(oats->alternativeUnits[1], QStringLiteral("ss"));
    EXPECT_DOUBLE_EQ(oats->waste, 0);
    EXPECT_DOUBLE_EQ(salmon->waste, 38);
    // A portion not weighed in grams is no household unit; no portion gives one of 100 g.
    EXPECT_EQ(salmon->alternativeUnits[1], QString());
    // The cheese has no portion, so it gets the "port" unit.
    EXPECT_EQ(cheese->unit, QStringLiteral("port"));
    EXPECT_EQ(tableSourceEdition(path(), "lunova100", "Matvaretabellen"), "2024");
}

TEST_F(WorkingDir, ImportingTheNorwegianTableAgainReplacesOnlyTheNorwegianFoods)
{
    const QString db = table("lunova100");
    // Counts the agency rows before any Norwegian import, so the total must later be this plus
    // three.
    const int swedish = count(db, "lunova100");
    ASSERT_EQ(importNorwegian().exitCode, 0);
    const QString foods = scratchCopy(norwegianFoods());
    ASSERT_TRUE(replaceInFile(foods, "\"foodName\": \"Havregryn\"",
                              "\"foodName\": \"Havregryn, lettkokt\""));
    // Changing one foodId means the old code must disappear instead of remaining next to the new
    // one.
    ASSERT_TRUE(replaceInFile(foods, "\"foodId\": \"01.011\"", "\"foodId\": \"01.012\""));

    const ImportRun again = importNorwegian(foods);
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_THAT(again.out.toStdString(), HasSubstr("3 earlier ones replaced"));
    // Only three Norwegian rows remain after two imports, so the first three were replaced and not
    // added to.
    EXPECT_EQ(count(db, "lunova100"), swedish + 3);
    EXPECT_EQ(count(db, "lunova100", "Kod = '1_N01.011'"), 0);
    EXPECT_EQ(queryValue(db, "SELECT Livsmedel FROM lunova100 WHERE Kod = '5_N05.448'").toString(),
              QStringLiteral("Havregryn, lettkokt /NO"));
}

// --- products from an Open Food Facts export ---------------------------------------------

TEST_F(WorkingDir, AProductExportFillsTheCommercialRegisterThatTheDabasBoxSearches)
{
    const ImportRun imported = run({QStringLiteral("openfoodfacts"), productExport()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    // 37 lines, less 5 skipped, give 32: one each without a name, not of sweden, without values or
    // without a barcode, and one duplicate code.
    EXPECT_THAT(imported.out.toStdString(),
                HasSubstr("37 product lines read, 32 products taken into dabas"));
    EXPECT_THAT(imported.out.toStdString(),
                HasSubstr("Skipped: 1 without a name, 1 not of sweden, 1 without values, 1 "
                          "without a barcode; 1 codes given twice"));

    FoodIndex index;
    ASSERT_TRUE(index.loadCommercial(path()));
    EXPECT_EQ(index.count(FoodIndex::Section::Commercial), 32);
    FoodSearchOptions withDabas;
    withDabas.commercial = true;
    EXPECT_THAT(searchFoods(index, withDabas, QStringLiteral("knäckebröd")).list.names,
                ::testing::Contains(QStringLiteral("Knäckebröd råg")));
    EXPECT_THAT(index.companies(), ::testing::Contains(QStringLiteral("Bageri Norrsken")));

    FoodRegisters registers;
    ASSERT_TRUE(registers.openAll(path()));
    // Records a failure for a missing code but returns an empty FoodRecord, so the references
    // taken below stay valid.
    const auto find = [&](const char* code) {
        const auto food = registers.findFood(QString::fromLatin1(code));
        EXPECT_TRUE(food) << code;
        return food.value_or(FoodRecord{});
    };
    const FoodRecord bread = find("dab7310000010001");
    const FoodRecord milk = find("dab7320000020000");
    const FoodRecord juice = find("dab7330000030000");
    const FoodRecord beer = find("dab7330000030004");
    const FoodRecord gum = find("dab73512345");
    const FoodRecord twice = find("dab7310000010000");
    const struct
    {
        const FoodRecord& food;
        int field;
        double value;
    } values[] = {
        {bread, 15, 1010},
        {bread, 16, 242},
        {bread, 20, 2.5},
        {bread, 41, 0.4},
        {bread, 21, 41},
        {bread, 48, 6.25},
        {bread, 19, 8.5},
        {bread, 84, 1.1},
        {bread, 38, 440},              // sodium from the declared salt, in mg
        {bread, 45, kMissingNutrient}, // total sugars have no field
        {milk, 25, 1},                 // 0.000001 g vitamin D is 1 µg
        {milk, 34, 120},
        {milk, 48, kMissingNutrient},
        {juice, 28, 30},
        {beer, 49, 2.8 * 0.789},
        {gum, 16, 150},
        {gum, 38, 10},
        {gum, 84, kMissingNutrient},
        {twice, 15, 999}, // the later line of a code given twice
    };
    // The 1e-9 margin allows for products such as 2.8 × 0.789, which do not come out exactly in
    // floating point.
    for (const auto& v : values)
        EXPECT_NEAR(v.food.nutrient(v.field), v.value, 1e-9)
            << v.food.code.toStdString() << " field " << v.field;
    // The company name takes the place of the food group for products.
    EXPECT_EQ(bread.group, QStringLiteral("Bageri Norrsken"));
    EXPECT_DOUBLE_EQ(bread.portion, 31);
    EXPECT_DOUBLE_EQ(milk.portion, 100); // "2 dl" is no weight
    // These are the skipped lines' codes, so none of them may reach the register.
    for (const char* skipped : {"dab5700000000001", "dab7310000000999", "dab7310000000998"})
        EXPECT_FALSE(registers.findFood(QString::fromLatin1(skipped))) << skipped;

    // The product link opens the product's page on the site named in the settings file.
    const AppSettings settings = AppSettings::load(binDir() + QStringLiteral("/velmora.ini"));
    // The page address ends with the code without its "dab" prefix.
    EXPECT_EQ(productPageAddress(QStringLiteral("dab7310000010001"), registers, settings),
              QStringLiteral("https://world.openfoodfacts.org/product/7310000010001"));
    EXPECT_EQ(tableSourceEdition(path(), "dabas", "Open Food Facts"), "2024-03-09");
}

} // namespace
