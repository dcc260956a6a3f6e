/*
 * Tests FoodIndex, the sorted name lists per section that are built from the food registers and
 * the two recipe tables. buildStartupIndexes reads every section except the commercial one, either
 * from a directory or from tables that are already open. loadCommercial fills the commercial
 * section later and reports progress per record. Further tests cover recipe look-up by positional
 * code, the group lists, rebuilding one section, field width limits, and the per-section capacity
 * and the message logged when it overflows.
 */
#include "fixturetables.h"
#include "nutrients/foodindex.h"
#include "nutrients/foodregisters.h"
#include "nutrients/table.h"
#include "nutrients/tablelayout.h"
#include "searchfixture.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace velmora;
using Section = FoodIndex::Section;

namespace {

// Record names of one section, in the index's own order.
QStringList namesOf(const FoodIndex& index, Section s)
{
    QStringList names;
    for (const FoodIndexEntry& e : index.entries(s))
        names << e.record.name;
    return names;
}

// Adds `count` recipes named "Recept 0000" ... to a recipe table in one transaction.
void addRecipes(const QString& dir, const QString& table, int count)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bulk-recipes");
        db.setDatabaseName(QDir(dir).filePath(tableFileName(table)));
        ASSERT_TRUE(db.open());
        // A single transaction with one commit covers every insert.
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QString("INSERT INTO %1 (Rubrik, GrundPort) VALUES (?, ?)").arg(table));
        for (int i = 0; i < count; ++i) {
            // Names are zero-padded to four digits, so heading order matches number order: "Recept
            // 0009" sorts before "Recept 0010".
            q.addBindValue(QString("Recept %1").arg(i, 4, 10, QChar('0')));
            q.addBindValue(i % 7);
            ASSERT_TRUE(q.exec());
        }
        ASSERT_TRUE(db.commit());
    }
    QSqlDatabase::removeDatabase("bulk-recipes");
}

using FoodIndexTest = test::SearchFixture;

TEST_F(FoodIndexTest, StartUpReadsEachRegisterInNameOrderAndLeavesDabasForLater)
{
    FoodIndex index;
    ASSERT_TRUE(index.buildStartupIndexes(dir.path())) << index.errorString().toStdString();
    // The commercial section stays empty and unloaded until loadCommercial runs.
    EXPECT_EQ(index.count(Section::National), 16);
    EXPECT_EQ(
        namesOf(index, Section::Manufacturer),
        QStringList({"Fiskpinnar", "Gröt Nestlé", "Nestlé gröt", "RESERV", "Välling UTGÅTT"}));
    EXPECT_EQ(index.count(Section::Own), 3);
    EXPECT_EQ(index.count(Section::Commercial), 0);
    EXPECT_FALSE(index.commercialLoaded());
    EXPECT_TRUE(index.capacityMessages().isEmpty());

    // Portion is held as text, "125".
    const FoodIndexRecord& banana = index.entries(Section::National)[0].record;
    EXPECT_EQ(banana.code, "1_234");
    EXPECT_EQ(banana.portion, "125");
    EXPECT_EQ(banana.group, "Frukt");

    // Recipes are numbered by their place in heading order.
    EXPECT_EQ(namesOf(index, Section::GeneralRecipes),
              QStringList({"Gröt med bär", "Risgrynsgröt", "Äppelpaj"}));
    // The code is "receptallm" plus the recipe's place in heading order, so Äppelpaj, third, gets
    // 2. The own table has fewer than three recipes, so "receptegna2" finds nothing, and "x" is no
    // position.
    const FoodIndexRecord* pie = index.recipeByCode("receptallm2");
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(pie->name, "Äppelpaj");
    EXPECT_EQ(pie->portion, "6");
    EXPECT_EQ(pie->unit, "");
    ASSERT_NE(index.recipeByCode("receptegna0"), nullptr);
    EXPECT_EQ(index.recipeByCode("receptegna0")->name, "Havregrynsgröt");
    EXPECT_EQ(index.recipeByCode("receptegna2"), nullptr);
    EXPECT_EQ(index.recipeByCode("receptallmx"), nullptr);

    // Built from the tables the program keeps open, the index is the same.
    FoodRegisters registers;
    ASSERT_TRUE(registers.openAll(dir.path()));
    Table own, general;
    ASSERT_TRUE(own.open(dir.path(), "recept"));
    ASSERT_TRUE(general.open(dir.path(), "recept2"));
    FoodIndex fromOpen;
    ASSERT_TRUE(fromOpen.buildStartupIndexes(registers, own, general));
    for (int s = 0; s < FoodIndex::kSectionCount; ++s)
        EXPECT_EQ(namesOf(fromOpen, Section(s)), namesOf(index, Section(s)));
    EXPECT_EQ(fromOpen.groupListCopy(), index.groupListCopy());
    EXPECT_EQ(registers.table("lunova100")->indexName(), "") << "the register keeps its index";
}

TEST_F(FoodIndexTest, GroupListsStartWithBreadAndFollowTheNationalBoxes)
{
    FoodIndex index;
    ASSERT_TRUE(index.buildStartupIndexes(dir.path()));
    // The heading " Livsmedelsgrupper", with its leading space, comes first, then the groups in
    // sorted order.
    EXPECT_EQ(index.groupListCopy(),
              QStringList({" Livsmedelsgrupper", "Bröd", "Fi", "Fisk", "Fisk/No", "Fiskrätter",
                           "Frukt", "Gröt", "Gröt/No", "Mjölk", "Spannmål"}));
    // With the second flag false, the "/No" groups are left out.
    EXPECT_EQ(index.visibleGroups(true, false),
              QStringList({" Livsmedelsgrupper", "Bröd", "Fi", "Fisk", "Fiskrätter", "Frukt",
                           "Gröt", "Mjölk", "Spannmål"}));
    // With the first flag false, only the heading passed in is listed.
    EXPECT_EQ(index.visibleGroups(false, false, " Food groups"), QStringList({" Food groups"}));
    EXPECT_EQ(index.visibleGroups(true, true).size(), index.groupListCopy().size());
}

TEST_F(FoodIndexTest, CommercialSectionReportsEveryRecordAndCountsAsLoadedEvenWhenMissing)
{
    FoodIndex index;
    QStringList texts;
    // Each callback gets the running record count, 1 for the first record, together with its
    // progress text.
    ASSERT_TRUE(index.loadCommercial(dir.path(), [&](int count, const QString& text) {
        EXPECT_EQ(count, texts.size() + 1);
        texts << text;
    }));
    EXPECT_EQ(texts, QStringList({"1 products. Wait!!!", "2 products. Wait!!!",
                                  "3 products. Wait!!!", "4 products. Wait!!!"}));
    EXPECT_TRUE(index.commercialLoaded());
    EXPECT_EQ(index.entries(Section::Commercial)[0].record.group, "Arla");
    EXPECT_EQ(index.entries(Section::Commercial)[0].record.code, "dab1");

    ASSERT_TRUE(QFile::remove(QDir(dir.path()).filePath("dabas.db")));
    FoodIndex without;
    // A missing dabas.db fails the load and names the file, yet the section still counts as
    // loaded. The company list then holds only its placeholder.
    EXPECT_FALSE(without.loadCommercial(dir.path()));
    EXPECT_TRUE(without.commercialLoaded());
    EXPECT_TRUE(without.errorString().contains("dabas.db"));
    EXPECT_EQ(without.companies(), QStringList({"  Select company"}));
}

TEST_F(FoodIndexTest, AMissingTableFailsTheBuildAndNamesIt)
{
    ASSERT_TRUE(QFile::remove(QDir(dir.path()).filePath("egna.db")));
    FoodIndex index;
    // The build fails and names egna, but every other register is still read into its section.
    EXPECT_FALSE(index.buildStartupIndexes(dir.path()));
    EXPECT_TRUE(index.errorString().contains("egna")) << index.errorString().toStdString();
    EXPECT_EQ(index.count(Section::National), 16) << "the other registers are still read";
    EXPECT_EQ(index.count(Section::GeneralRecipes), 3);
}

TEST_F(FoodIndexTest, OwnSectionIsRebuiltFromItsRegisterInPlace)
{
    FoodIndex index;
    ASSERT_TRUE(index.buildStartupIndexes(dir.path()));
    Table own;
    ASSERT_TRUE(own.open(dir.path(), "egna"));
    ASSERT_TRUE(own.append());
    ASSERT_TRUE(own.setField("Kod", "egna004"));
    ASSERT_TRUE(own.setField("Livsmedel", "Banan (slv1_234)"));
    ASSERT_TRUE(own.post());
    // The table is left on egna002 before the rebuild.
    ASSERT_TRUE(own.findKey("egna002"));

    // readSection replaces only the own section. The new record is sorted in by name, and the
    // table's current record is still egna002 afterwards.
    ASSERT_TRUE(index.readSection(Section::Own, own));
    EXPECT_EQ(namesOf(index, Section::Own),
              QStringList({"Banan (slv1_234)", "Min gröt", "RESERV", "Reserv"}));
    EXPECT_EQ(own.text("Kod"), "egna002");
}

TEST(FoodIndexLimits, TextsAreCutToTheirWidthsButCodesStayWhole)
{
    QTemporaryDir dir;
    const QString longName = QString(95, 'a') + "gröt";
    // A long name is cut to 80 characters and the unit to 16 ("förpackningsstor"). The group is
    // cut to 30 and the portion text to 8 ("12.34567"). The 24-character code is kept whole.
    // keyLine joins these fields as name{code}portion@unit.
    const QString longCode = "dab" + QString(21, '7'); // 24 characters, the commercial width
    ASSERT_TRUE(test::makeFoodTable(dir.path(), "dabas",
                                    {{longCode,
                                      longName,
                                      {{"Portionsstorlek", 12.345678901},
                                       {"Enhet", "förpackningsstorlek"},
                                       {"grupp1", QString(40, 'F')}}}}));
    FoodIndex index;
    ASSERT_TRUE(index.loadCommercial(dir.path()));
    const FoodIndexEntry& e = index.entries(Section::Commercial).at(0);
    EXPECT_EQ(e.record.code, longCode);
    EXPECT_EQ(e.record.name, longName.left(80));
    EXPECT_EQ(e.record.portion, "12.34567");
    EXPECT_EQ(e.record.unit, "förpackningsstor");
    EXPECT_EQ(e.record.group.size(), 30);
    EXPECT_EQ(e.keyLine, longName.left(80) + "{" + longCode + "}12.34567@förpackningsstor");
}

TEST(FoodIndexLimits, ARegisterBeyondItsCapacityStopsThereAndSaysSo)
{
    QTemporaryDir dir;
    for (const char* name : {"lunova100", "fabrikant", "egna"})
        ASSERT_TRUE(test::makeFoodTable(dir.path(), name, {}));
    ASSERT_TRUE(test::makeTable(dir.path(), "recept", {}));
    ASSERT_TRUE(test::makeTable(dir.path(), "recept2", {}));
    // The own recipe table gets two rows over capacity, and the general table gets exactly
    // capacity.
    addRecipes(dir.path(), "recept", FoodIndex::capacity(Section::OwnRecipes) + 2);
    addRecipes(dir.path(), "recept2", FoodIndex::capacity(Section::GeneralRecipes));

    FoodIndex index;
    ASSERT_TRUE(index.buildStartupIndexes(dir.path()));
    // Own recipes stop at 801 entries; the last code is receptegna800, counted from 0. The general
    // table, exactly full, also holds 801 and is not flagged. Only one capacity message results,
    // naming "recept " and 801.
    EXPECT_EQ(index.count(Section::OwnRecipes), 801);
    EXPECT_TRUE(index.overflowed(Section::OwnRecipes));
    EXPECT_EQ(index.entries(Section::OwnRecipes).back().record.code, "receptegna800");
    EXPECT_EQ(index.count(Section::GeneralRecipes), 801);
    EXPECT_FALSE(index.overflowed(Section::GeneralRecipes)) << "exactly full is not too full";
    ASSERT_EQ(index.capacityMessages().size(), 1);
    EXPECT_TRUE(index.capacityMessages()[0].contains("recept ")) << "names the register";
    EXPECT_TRUE(index.capacityMessages()[0].contains("801"));
}

} // namespace
