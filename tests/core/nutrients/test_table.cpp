#include "fixturetables.h"
#include "nutrients/table.h"
#include "nutrients/tablelayout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::FoodFixture;

namespace {

// Codes that sort differently as text than as numbers, names that sort differently with and
// without regard to letter case, and one nutrient that is empty beside one that is 0.
class TableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(test::makeFoodTable(
            dir.path(), QStringLiteral("lunova100"),
            {
                {"1_2", "mjölk", {{"Grossartnr", "A-77"}, {"19", 3.4}, {"20", 0.0}}},
                {"1_10", "Banan", {{"Grossartnr", "A-78"}, {"19", 1.2}, {"kgpris", "23,50"}}},
                {"2_5", "Zucchini", {{"19", 0.0}}},
                {"2_6", "ananas", {}},
            }));
    }

    QStringList walk(Table& t, int field = 0)
    {
        QStringList seen;
        for (bool ok = t.first(); ok; ok = t.next())
            seen << t.text(field);
        EXPECT_TRUE(t.eof());
        return seen;
    }

    QTemporaryDir dir;
};

TEST_F(TableTest, IteratesInTheOrderOfTheChosenIndex)
{
    Table t;
    ASSERT_TRUE(t.open(dir.path(), "lunova100")) << t.errorString().toStdString();
    EXPECT_EQ(t.recordCount(), 4);
    EXPECT_EQ(t.fieldCount(), kFoodFieldCount);
    EXPECT_EQ(t.text(0), "1_10") << "open positions on the first row of the primary index";

    EXPECT_EQ(walk(t), QStringList({"1_10", "1_2", "2_5", "2_6"})) << "codes order as text";

    ASSERT_TRUE(t.setIndex("LIVSMEDEL")) << "index names ignore letter case";
    EXPECT_EQ(t.indexName(), "livsmedel");
    EXPECT_EQ(walk(t, 1), QStringList({"ananas", "Banan", "mjölk", "Zucchini"}));

    ASSERT_TRUE(t.last());
    EXPECT_FALSE(t.eof());
    EXPECT_EQ(t.text("livsmedel"), "Zucchini");
    EXPECT_FALSE(t.next());
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.text(0), "") << "nothing to read past the end";

    EXPECT_FALSE(t.setIndex("nosuchindex"));
    EXPECT_EQ(t.indexName(), "livsmedel") << "a failed choice keeps the index";

    ASSERT_TRUE(t.findKey("mjölk"));
    ASSERT_TRUE(t.setIndex(""));
    EXPECT_EQ(t.text(0), "1_2") << "changing the index keeps the current row";
    ASSERT_TRUE(t.next());
    EXPECT_EQ(t.text(0), "2_5");
}

TEST_F(TableTest, ReadRowsWalksAnyIndexInOneGoWithoutMovingTheCursor)
{
    Table t;
    ASSERT_TRUE(t.open(dir.path(), "lunova100"));
    ASSERT_TRUE(t.findKey("2_5"));
    const int code = t.fieldPosition("Kod");
    const int protein = 19 - 1;

    QStringList codes;
    QList<QVariant> proteins;
    ASSERT_TRUE(t.readRows("Livsmedel", {code, protein}, [&](const QVector<QVariant>& v) {
        codes << v[0].toString();
        proteins << v[1];
        return true;
    })) << t.errorString().toStdString();
    EXPECT_EQ(codes, QStringList({"2_6", "1_10", "1_2", "2_5"}));
    EXPECT_TRUE(proteins[0].isNull()) << "an empty field stays empty";
    EXPECT_DOUBLE_EQ(proteins[2].toDouble(), 3.4);
    EXPECT_EQ(t.indexName(), "") << "the selected index stays";
    EXPECT_EQ(t.text(0), "2_5") << "the cursor stays";

    codes.clear();
    ASSERT_TRUE(t.readRows("", {code}, [&](const QVector<QVariant>& v) {
        codes << v[0].toString();
        return codes.size() < 2;
    }));
    EXPECT_EQ(codes, QStringList({"1_10", "1_2"})) << "primary order; a false visit ends it";

    EXPECT_FALSE(t.readRows("nosuchindex", {code}, [](const QVector<QVariant>&) { return true; }));
    EXPECT_TRUE(t.errorString().contains("nosuchindex"));
    EXPECT_FALSE(t.readRows("", {kFoodFieldCount}, [](const QVector<QVariant>&) { return true; }));
}

TEST_F(TableTest, FindKeyMatchesWholeKeysOnTheSelectedIndex)
{
    Table t;
    ASSERT_TRUE(t.open(dir.path(), "lunova100"));

    ASSERT_TRUE(t.findKey("2_5"));
    EXPECT_EQ(t.text("Livsmedel"), "Zucchini");
    for (const char* miss : {"2_", "2_55", "", " 2_5"}) {
        EXPECT_FALSE(t.findKey(miss)) << miss;
        EXPECT_EQ(t.text(0), "2_5") << "a miss leaves the cursor where it was";
    }

    ASSERT_TRUE(t.setIndex("grossartnr"));
    ASSERT_TRUE(t.findKey("A-78"));
    EXPECT_EQ(t.text("Kod"), "1_10");
    EXPECT_FALSE(t.findKey("A-7"));

    ASSERT_TRUE(t.setIndex("livsmedel"));
    ASSERT_TRUE(t.findKey("BANAN")) << "names are keyed without regard to letter case";
    EXPECT_EQ(t.text(0), "1_10");
}

TEST_F(TableTest, FindNearestTakesTheFirstKeyNotLessThanTheText)
{
    Table t;
    ASSERT_TRUE(t.open(dir.path(), "lunova100"));
    ASSERT_TRUE(t.setIndex("livsmedel"));
    const struct
    {
        const char* text;
        const char* name;
    } cases[] = {
        {"", "ananas"},      {"b", "Banan"},     {"BANAN", "Banan"},
        {"banana", "mjölk"}, {"zz", "Zucchini"}, // nothing is greater: the last row
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(t.findNearest(c.text)) << c.text;
        EXPECT_EQ(t.text(1), c.name) << c.text;
    }
}

// SQLite's case-blind order would put "Ägg" before "Ål" and every small å, ä and ö after the
// capitals; a name index follows the Swedish alphabet of the program's lists instead.
TEST(TableNameOrder, NamesFollowTheSwedishAlphabetWithoutRegardToCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(test::makeFoodTable(dir.path(), "lunova100",
                                    {{"1", "Ål", {}},
                                     {"2", "ägg", {}},
                                     {"3", "Äpple", {}},
                                     {"4", "Örter", {}},
                                     {"5", "apelsin", {}},
                                     {"6", "Zucchini", {}}}));
    Table t;
    ASSERT_TRUE(t.open(dir.path(), "lunova100"));
    ASSERT_TRUE(t.setIndex("livsmedel"));
    const std::string alphabetical = "apelsin Zucchini Ål ägg Äpple Örter";

    QStringList walked;
    for (bool ok = t.first(); ok; ok = t.next())
        walked << t.text(1);
    EXPECT_EQ(walked.join(' ').toStdString(), alphabetical);
    QStringList read;
    ASSERT_TRUE(t.readRows("livsmedel", {1}, [&](const QVector<QVariant>& v) {
        read << v[0].toString();
        return true;
    }));
    EXPECT_EQ(read.join(' ').toStdString(), alphabetical) << "the bulk reader walks the same order";
    ASSERT_TRUE(t.last());
    EXPECT_EQ(t.text(1), "Örter");

    const struct
    {
        const char* text;
        const char* nearest;
    } nearest[] = {
        {"Ä", "ägg"},     {"ö", "Örter"},  {"Z", "Zucchini"}, {"å", "Ål"},
        {"äPP", "Äpple"}, {"", "apelsin"}, {"öz", "Örter"}, // nothing greater: the last row
    };
    for (const auto& c : nearest) {
        ASSERT_TRUE(t.findNearest(c.text)) << c.text;
        EXPECT_EQ(t.text(1).toStdString(), c.nearest) << c.text;
    }

    const struct
    {
        const char* key;
        const char* found; // nullptr: no row
    } keys[] = {
        {"ÄPPLE", "Äpple"}, {"äGG", "ägg"},  {"åL", "Ål"},     {"zucchini", "Zucchini"},
        {"agg", nullptr},   {"Al", nullptr}, {"Äpp", nullptr}, {"", nullptr},
    };
    for (const auto& c : keys) {
        ASSERT_TRUE(t.findKey("apelsin"));
        EXPECT_EQ(t.findKey(c.key), c.found != nullptr) << c.key;
        EXPECT_EQ(t.text(1).toStdString(), c.found ? c.found : "apelsin") << c.key;
    }

    // An edit puts the row in its alphabetical place, and the cursor moves with it.
    ASSERT_TRUE(t.findKey("apelsin"));
    ASSERT_TRUE(t.edit());
    ASSERT_TRUE(t.setField(1, "öl"));
    ASSERT_TRUE(t.post());
    EXPECT_EQ(t.position(), 4);
    walked.clear();
    for (bool ok = t.first(); ok; ok = t.next())
        walked << t.text(1);
    EXPECT_EQ(walked.join(' ').toStdString(), "Zucchini Ål ägg Äpple öl Örter");
}

TEST_F(TableTest, ReadsFieldsByNameOrPositionAndKeepsEmptyApartFromZero)
{
    Table t;
    ASSERT_TRUE(t.open(dir.path(), "lunova100"));
    ASSERT_TRUE(t.findKey("1_2"));

    EXPECT_EQ(t.fieldPosition("protein _G_"), 18);
    EXPECT_EQ(t.fieldName(18), "Protein _g_");
    EXPECT_EQ(t.fieldPosition("no such field"), -1);
    EXPECT_DOUBLE_EQ(t.number(18), 3.4);
    EXPECT_EQ(t.text(18), "3.4");
    EXPECT_EQ(t.text("PROTEIN _g_"), t.text(18));

    // Fat holds 0, carbohydrate holds nothing.
    EXPECT_FALSE(t.isNull(19));
    EXPECT_EQ(t.text(19), "0");
    EXPECT_TRUE(t.isNull(20));
    EXPECT_EQ(t.text(20), "");
    EXPECT_EQ(t.number(20), 0.0);

    // Out of range reads as empty rather than failing.
    EXPECT_TRUE(t.isNull(kFoodFieldCount));
    EXPECT_EQ(t.text(-1), "");

    ASSERT_TRUE(t.findKey("1_10"));
    EXPECT_EQ(t.text("kgpris"), "23,50");
    EXPECT_FLOAT_EQ(float(t.number("kgpris")), 23.5f) << "text reads leniently as a number";
}

TEST_F(TableTest, OpeningNeverCreatesAMissingOrBrokenTable)
{
    Table t;
    const QString missing = QDir(dir.path()).filePath("egna.db");
    EXPECT_FALSE(t.open(dir.path(), "egna"));
    EXPECT_TRUE(t.errorString().contains("egna.db")) << t.errorString().toStdString();
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_FALSE(t.isOpen());

    QFile junk(QDir(dir.path()).filePath("fabrikant.db"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a database at all, just some text padding it out");
    junk.close();
    EXPECT_FALSE(t.open(dir.path(), "fabrikant"));
    EXPECT_TRUE(t.errorString().contains("fabrikant.db")) << t.errorString().toStdString();

    // A database file that lacks its table.
    ASSERT_TRUE(QFile::copy(QDir(dir.path()).filePath("lunova100.db"),
                            QDir(dir.path()).filePath("dabas.db")));
    EXPECT_FALSE(t.open(dir.path(), "dabas"));
    EXPECT_TRUE(t.errorString().contains("dabas.db"));

    EXPECT_TRUE(t.open(dir.path(), "lunova100")) << "the same object opens a good table after";

    // Characters that mean something in a database address are just part of the folder name.
    const QString odd = QDir(dir.path()).filePath("mapp med # och ? och %20");
    ASSERT_TRUE(QDir().mkpath(odd));
    ASSERT_TRUE(test::makeFoodTable(odd, "egna", {{"egna001", "Gröt", {}}}));
    ASSERT_TRUE(t.open(odd, "egna")) << t.errorString().toStdString();
    EXPECT_EQ(t.text(1), "Gröt");
    EXPECT_EQ(QDir(odd).entryList(QDir::Files), QStringList({"egna.db"}));
}

TEST_F(TableTest, AppendEditAndDeleteKeepTheOrderRight)
{
    Table t;
    ASSERT_TRUE(t.open(dir.path(), "lunova100"));
    ASSERT_TRUE(t.setIndex("livsmedel"));

    ASSERT_TRUE(t.append());
    ASSERT_TRUE(t.setField("kod", "3_1"));
    ASSERT_TRUE(t.setField(1, "Citron"));
    ASSERT_TRUE(t.setField("Portionsstorlek", "1,5")) << "a decimal comma is a number";
    ASSERT_TRUE(t.setField(18, 0.9));
    EXPECT_EQ(t.text(1), "Citron") << "the row being appended reads its own values";
    ASSERT_TRUE(t.post()) << t.errorString().toStdString();
    EXPECT_EQ(t.state(), Table::State::Browse);
    EXPECT_EQ(t.text(0), "3_1") << "the posted row becomes current";
    EXPECT_EQ(t.position(), 2);
    EXPECT_DOUBLE_EQ(t.number("portionsstorlek"), 1.5);
    EXPECT_TRUE(t.isNull(19)) << "fields not set stay empty";
    EXPECT_EQ(t.recordCount(), 5);

    // Renaming moves the row in name order, and the cursor moves with it.
    ASSERT_TRUE(t.findKey("ananas"));
    ASSERT_TRUE(t.edit());
    ASSERT_TRUE(t.setField("Livsmedel", "Päron"));
    ASSERT_TRUE(t.setField(18, QString()));
    ASSERT_TRUE(t.post());
    EXPECT_EQ(walk(t, 1), QStringList({"Banan", "Citron", "mjölk", "Päron", "Zucchini"}));
    ASSERT_TRUE(t.setIndex(""));
    ASSERT_TRUE(t.findKey("2_6"));
    EXPECT_EQ(t.text(1), "Päron");
    EXPECT_TRUE(t.isNull(18)) << "blank text empties a number field";

    // Deleting makes the following row current; deleting the last makes the new last current.
    ASSERT_TRUE(t.findKey("2_5"));
    ASSERT_TRUE(t.remove());
    EXPECT_EQ(t.text(0), "2_6");
    ASSERT_TRUE(t.last());
    ASSERT_TRUE(t.remove());
    EXPECT_EQ(t.text(0), "2_6");
    EXPECT_EQ(t.recordCount(), 3);

    // Cancel leaves the stored row alone.
    ASSERT_TRUE(t.edit());
    ASSERT_TRUE(t.setField(1, "Kasserad"));
    t.cancel();
    EXPECT_EQ(t.text(1), "Päron");
}

TEST_F(TableTest, RejectedRowsStayInEditWithAReason)
{
    Table t;
    ASSERT_TRUE(t.open(dir.path(), "lunova100"));

    EXPECT_FALSE(t.setField(1, "x")) << "setting a field needs edit or append";

    ASSERT_TRUE(t.append());
    ASSERT_TRUE(t.setField("Kod", "1_2"));
    EXPECT_FALSE(t.post()) << "the code already exists";
    EXPECT_FALSE(t.errorString().isEmpty());
    EXPECT_EQ(t.state(), Table::State::Insert);
    ASSERT_TRUE(t.setField("Kod", QVariant()));
    EXPECT_FALSE(t.post()) << "the code is required";
    ASSERT_TRUE(t.setField("Kod", "9_9"));
    EXPECT_TRUE(t.post()) << "a corrected row posts";

    ASSERT_TRUE(t.edit());
    EXPECT_FALSE(t.setField("Avfall _%_", "tio"));
    EXPECT_FALSE(t.setField("Nonexistent", 1));
    EXPECT_FALSE(t.setField(kFoodFieldCount, 1));
    ASSERT_TRUE(t.setField("Kod", "1_10"));
    EXPECT_FALSE(t.post());
    t.cancel();
    EXPECT_EQ(t.text(0), "9_9");
    EXPECT_EQ(t.recordCount(), 5);
}

TEST_F(TableTest, CopiesFieldsFromAnotherTableByPosition)
{
    ASSERT_TRUE(test::makeFoodTable(dir.path(), "fabrikant", {}));
    Table national;
    Table maker;
    ASSERT_TRUE(national.open(dir.path(), "lunova100"));
    ASSERT_TRUE(maker.open(dir.path(), "fabrikant"));
    ASSERT_TRUE(national.findKey("1_2"));

    ASSERT_TRUE(maker.append());
    for (int pos = 2; pos < kFoodFieldCount; ++pos)
        ASSERT_TRUE(maker.setField(pos, national)) << pos;
    ASSERT_TRUE(maker.setField("Kod", "Nest1"));
    ASSERT_TRUE(maker.post()) << maker.errorString().toStdString();

    EXPECT_EQ(maker.fieldName(18), "prot g") << "the other register names its fields its own way";
    EXPECT_DOUBLE_EQ(maker.number(18), 3.4);
    EXPECT_FALSE(maker.isNull(19));
    EXPECT_TRUE(maker.isNull(20)) << "an empty field stays empty in the copy";
    EXPECT_EQ(maker.text("Grossartnr"), "A-77");
}

TEST_F(TableTest, SeesRowsAddedThroughAnotherConnection)
{
    Table reader;
    Table writer;
    ASSERT_TRUE(reader.open(dir.path(), "lunova100"));
    ASSERT_TRUE(writer.open(dir.path(), "lunova100"));
    ASSERT_TRUE(writer.append());
    ASSERT_TRUE(writer.setField("Kod", "0_1"));
    ASSERT_TRUE(writer.setField("Livsmedel", "Aprikos"));
    ASSERT_TRUE(writer.post());

    ASSERT_TRUE(reader.findKey("0_1"));
    EXPECT_EQ(reader.text(1), "Aprikos");
    EXPECT_EQ(reader.recordCount(), 5);
    EXPECT_EQ(reader.position(), 0);
}

TEST(TableLayouts, EveryTableOpensWithItsIndexes)
{
    QTemporaryDir dir;
    for (const QString& name : allTableNames()) {
        ASSERT_TRUE(test::makeTable(dir.path(), name, {}));
        Table t;
        ASSERT_TRUE(t.open(dir.path(), name)) << t.errorString().toStdString();
        EXPECT_TRUE(t.eof());
        EXPECT_FALSE(t.first());
        for (const auto& [indexName, field] : tableLayout(name).indexes)
            EXPECT_TRUE(t.setIndex(indexName)) << name.toStdString() << " " << field.toStdString();
    }

    // A numeric key finds its row from text, as a norm number typed by the user would.
    QTemporaryDir normDir;
    ASSERT_TRUE(
        test::makeTable(normDir.path(), "normer",
                        {{{"Nr", 18}, {"Norm", "Kvinnor 31-60"}}, {{"Nr", 2}, {"Norm", "B"}}}));
    Table norms;
    ASSERT_TRUE(norms.open(normDir.path(), "normer"));
    EXPECT_EQ(norms.text("Nr"), "2");
    ASSERT_TRUE(norms.findKey("18"));
    EXPECT_EQ(norms.text("Norm"), "Kvinnor 31-60");
}

} // namespace

namespace {

// Long enough for a walk to read its rows in several blocks.
TEST(TableWalk, ReadsTheRightValuesWhicheverFieldsAWalkTouches)
{
    QTemporaryDir dir;
    QList<test::FoodFixture> foods;
    for (int i = 0; i < 300; ++i) {
        test::FixtureRow fields;
        if (i % 7 != 0)
            fields.insert("19", double(i));
        foods.push_back({QString::asprintf("c%03d", i), QString::asprintf("n%03d", i), fields});
    }
    ASSERT_TRUE(test::makeFoodTable(dir.path(), "lunova100", foods));
    Table t;
    ASSERT_TRUE(t.open(dir.path(), "lunova100"));

    int i = 0;
    for (bool ok = t.first(); ok; ok = t.next(), ++i) {
        ASSERT_EQ(t.text(0), QString::asprintf("c%03d", i));
        if (i % 50 == 3) { // fields the walk has not read before, now and then
            EXPECT_EQ(t.text("Livsmedel"), QString::asprintf("n%03d", i));
            EXPECT_EQ(t.isNull(18), i % 7 == 0) << i;
            EXPECT_EQ(t.number(18), i % 7 == 0 ? 0.0 : i) << i;
        }
    }
    EXPECT_EQ(i, 300);

    i = 0;
    for (bool ok = t.first(); ok; ok = t.next(), ++i)
        ASSERT_EQ(t.text(1), QString::asprintf("n%03d", i));

    // A row read partly during a walk is read whole when found again.
    ASSERT_TRUE(t.findKey("c200"));
    EXPECT_EQ(t.number(18), 200);
    EXPECT_EQ(t.text(1), "n200");
}

TEST(TableWalk, SeesChangesMadeThroughAnotherConnection)
{
    QTemporaryDir dir;
    ASSERT_TRUE(test::makeFoodTable(dir.path(), "egna",
                                    {{"egna001", "Gröt", {}}, {"egna002", "Soppa", {}}}));
    Table reader;
    Table writer;
    ASSERT_TRUE(reader.open(dir.path(), "egna"));
    ASSERT_TRUE(writer.open(dir.path(), "egna"));
    ASSERT_TRUE(reader.findKey("egna002"));
    EXPECT_EQ(reader.text(1), "Soppa");

    ASSERT_TRUE(writer.findKey("egna002"));
    ASSERT_TRUE(writer.edit());
    ASSERT_TRUE(writer.setField("Livsmedel", "Fisksoppa"));
    ASSERT_TRUE(writer.post());
    ASSERT_TRUE(writer.append());
    ASSERT_TRUE(writer.setField("Kod", "egna000"));
    ASSERT_TRUE(writer.post());

    ASSERT_TRUE(reader.findKey("egna002"));
    EXPECT_EQ(reader.text(1), "Fisksoppa");
    EXPECT_EQ(reader.recordCount(), 3);
    ASSERT_TRUE(reader.first());
    EXPECT_EQ(reader.text(0), "egna000");

    ASSERT_TRUE(writer.findKey("egna001"));
    ASSERT_TRUE(writer.remove());
    ASSERT_TRUE(reader.edit()) << "the reader is still on egna000";
    ASSERT_TRUE(reader.setField(1, "x"));
    ASSERT_TRUE(reader.post());
    ASSERT_TRUE(reader.first());
    EXPECT_EQ(reader.recordCount(), 2) << "a walk starts from the file as it is now";
}

} // namespace

TEST(FieldValueFromText, TextAsTypedNumbersWithPointOrCommaBlankAsEmpty)
{
    struct Case
    {
        FieldType type;
        const char* text;
        std::optional<QVariant> value;
    };
    const Case cases[] = {
        {FieldType::Text, " Kvinnor 31-60 ", QVariant(QStringLiteral(" Kvinnor 31-60 "))},
        {FieldType::Real, "12,5", QVariant(12.5)},
        {FieldType::Real, " 0.001 ", QVariant(0.001)},
        {FieldType::Real, "-3", QVariant(-3.0)},
        {FieldType::Real, "  ", QVariant()},
        {FieldType::Real, "1,2,3", std::nullopt},
        {FieldType::Real, "abc", std::nullopt},
        {FieldType::Real, "inf", std::nullopt},
        {FieldType::Integer, "18", QVariant(qlonglong(18))},
        {FieldType::Integer, "", QVariant()},
        {FieldType::Integer, "1.5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<QVariant> value = fieldValueFromText(c.type, QString::fromUtf8(c.text));
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (value) {
            EXPECT_EQ(value->isNull(), c.value->isNull());
            EXPECT_EQ(*value, *c.value);
        }
    }
}
