/*
 * Runs the importer over the fixture sources and checks the SQLite tables it writes. It compares
 * their schema with the table layouts and checks row counts, how agency cells, codes, groups and
 * units come out, the norm, own-food and recipe tables, and that a rerun replaces tables while
 * other files stay. FixtureTables runs the importer once per suite into a shared temporary folder,
 * and its tests only read the result. RefusedSource spoils one fixture file per case. It checks
 * that the run exits with 1, names the file and the place, and changes nothing in an already
 * filled output folder or an empty one.
 */
#include "importrun.h"
#include "testsupport.h"

#include "nutrients/tablelayout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace velmora;
using namespace velmora::test;

namespace {

// Gives the SQLite declared type expected for each layout field type. Text and Memo leave the
// switch and fall through to the shared TEXT return.
QString sqlType(FieldType type)
{
    switch (type) {
    case FieldType::Real:
        return QStringLiteral("REAL");
    case FieldType::Integer:
        return QStringLiteral("INTEGER");
    case FieldType::Text:
    case FieldType::Memo:
        break;
    }
    return QStringLiteral("TEXT");
}

// Lists entries of any kind, hidden ones included, whose names start with ".velmora-import". An
// empty list means the importer left no staging folder behind.
QStringList stagingLeftovers(const QString& dir)
{
    return QDir(dir).entryList({QStringLiteral(".velmora-import*")},
                               QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The tables built once from the fixture sources, shared by the tests that only read them.
class FixtureTables : public ::testing::Test
{
protected:
    // Runs the importer once for the whole suite. Its result is kept in sRun, and the output
    // folder lives as long as sOut holds it.
    static void SetUpTestSuite()
    {
        sOut = std::make_unique<QTemporaryDir>();
        sRun = runImporter(fixturePath(QStringLiteral("import/source")), sOut->path());
    }
    // Resetting the pointer destroys the QTemporaryDir, which deletes the folder and every table
    // in it.
    static void TearDownTestSuite() { sOut.reset(); }

    // Every test fails at its start with the importer's stderr when the shared run failed, instead
    // of failing later on missing tables.
    void SetUp() override { ASSERT_EQ(sRun.exitCode, 0) << sRun.err.toStdString(); }

    static QString table(const QString& name) { return sOut->filePath(tableFileName(name)); }

    // The field is placed in double quotes and the code in single quotes by plain string
    // substitution, so neither may hold a quote character.
    static QVariant food(const QString& code, const QString& field)
    {
        return queryValue(
            table(QStringLiteral("lunova100")),
            QStringLiteral("SELECT \"%1\" FROM lunova100 WHERE Kod = '%2'").arg(field, code));
    }

    // Static inline members let one suite-wide run and its folder be shared by all FixtureTables
    // tests without an out-of-class definition.
    static inline std::unique_ptr<QTemporaryDir> sOut;
    static inline ImportRun sRun;
};

// For each table, the column list from table_info must match the layout field by field, in order.
// Every non-automatic index must also be a one-column index on the column the layout names.
TEST_F(FixtureTables, EveryTableHasItsFieldsKeyAndIndexesInOrder)
{
    for (const QString& name : allTableNames()) {
        SCOPED_TRACE(name.toStdString());
        const TableLayout layout = tableLayout(name);
        const auto columns =
            queryRows(table(name), QStringLiteral("PRAGMA table_info(\"%1\")").arg(name));
        ASSERT_EQ(columns.size(), layout.fields.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const FieldDef& field = layout.fields[i];
            EXPECT_EQ(columns[i][1].toString(), field.name) << "field " << field.number;
            EXPECT_EQ(columns[i][2].toString(), sqlType(field.type)) << "field " << field.number;
            // Compares the pk flag both ways, so a missing key and an extra key column both fail.
            EXPECT_EQ(columns[i][5].toInt() == 1, field.name == layout.primaryKey)
                << "field " << field.number;
        }
        QStringList indexes;
        for (const auto& row :
             queryRows(table(name), QStringLiteral("PRAGMA index_list(\"%1\")").arg(name))) {
            const QString index = row[1].toString();
            // SQLite makes these indexes itself for key or unique constraints, and the layout does
            // not list them.
            if (index.startsWith(QLatin1String("sqlite_autoindex")))
                continue;
            // index_info gives (position in index, column number, column name).
            const auto info =
                queryRows(table(name), QStringLiteral("PRAGMA index_info(\"%1\")").arg(index));
            ASSERT_EQ(info.size(), 1u) << index.toStdString();
            // Records each index as "name=column number" so that it compares directly with the
            // layout's expectation built below.
            indexes << index + QLatin1Char('=') + info[0][1].toString();
        }
        QStringList expected;
        for (const auto& [index, field] : layout.indexes) {
            // The expected column number is the field's position in layout.fields, which matches
            // the cid that index_info reports.
            const auto position = std::find_if(layout.fields.begin(), layout.fields.end(),
                                               [&](const FieldDef& f) { return f.name == field; });
            expected << index + QLatin1Char('=') +
                            QString::number(position - layout.fields.begin());
        }
        // Both lists are sorted because index_list's order need not follow the layout's order.
        indexes.sort();
        expected.sort();
        EXPECT_EQ(indexes.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
    }
}

TEST_F(FixtureTables, EachTableGetsItsRows)
{
    // Expected row counts per table for this fixture; the 200 in egna are the placeholders checked
    // further down.
    const std::pair<const char*, int> cases[] = {
        {"lunova100", 6}, {"lunova2005", 0},     {"fabrikant", 0},      {"egna", 200},
        {"dabas", 0},     {"normer", 15},        {"normkroppsvikt", 2}, {"recept", 0},
        {"recept2", 1},   {"receptutskrift", 0},
    };
    for (const auto& [name, rows] : cases)
        EXPECT_EQ(
            queryValue(table(name), QStringLiteral("SELECT count(*) FROM %1").arg(name)).toInt(),
            rows)
            << name;
    // The shared run must also have removed its staging folder from the output folder.
    EXPECT_TRUE(stagingLeftovers(sOut->path()).isEmpty());
}

TEST_F(FixtureTables, AgencyCellsBecomeNumbersOrStayMissing)
{
    // The made-up food 9001 of the fixture holds empty cells, zeros and decimal commas.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"Energi _kJ_ _kJ_", 268},
        {"Protein _g_", 3.5},
        {"Kolhydrater _g_", 4.75},
        {"Vatten _g_", 88.125},
        {"Askorbinsyra _mg_", 1.02},
        {"Selen _mcg_", 0.002},
        {"Natrium _mg_", 40},
        {"Disackarider _g_", 0},
        {"Fibrer _g_", 0},
        {"Monosackarider _g_", {}},
        {"Retinol _mcg_", {}},
        {"Avfall _%_", {}},
        {"extra1", 0.1},
        {"extra2", {}},
        {"extra3", 0},
        {"Sackaros _g_", {}},
        {"ILE_mg", {}},
        {"SER_mg", {}},
    };
    for (const auto& [field, expected] : cases) {
        const QVariant value = food(QStringLiteral("1_9001"), QString::fromUtf8(field));
        if (expected) {
            ASSERT_FALSE(value.isNull()) << field;
            EXPECT_EQ(value.toDouble(), *expected) << field;
        } else {
            EXPECT_TRUE(value.isNull()) << field << " = " << value.toString().toStdString();
        }
    }
}

TEST_F(FixtureTables, CodesAndGroupsFollowTheAgencyGrouping)
{
    // Each fixture food is looked up by name, and its code, group text and date are then compared.
    const struct
    {
        const char* name;
        const char* code;
        const char* group;
    } cases[] = {
        {"Nöt talg", "2_1", "Fett, olja"},
        {"Havregrynsgröt fullkorn", "5_677", "Flingor, müsli, gröt, välling"},
        {"Pannkaka tunn hemlagad", "0_731", "Rätter"},
        {"Tofu sojabönsost", "7_905", "Quorn, sojaprotein, veg. prod."},
        {"Mörk choklad kakao ≥ 70%", "9_2052", "Godis"},
        {"Provmat mejeri", "1_9001", "Mejeri"},
    };
    for (const auto& c : cases) {
        const auto rows = queryRows(
            table(QStringLiteral("lunova100")),
            QStringLiteral("SELECT Kod, Grupp1, Datum FROM lunova100 WHERE Livsmedel = '%1'")
                .arg(QString::fromUtf8(c.name)));
        ASSERT_EQ(rows.size(), 1u) << c.name;
        EXPECT_EQ(rows[0][0].toString(), QString::fromUtf8(c.code));
        EXPECT_EQ(rows[0][1].toString(), QString::fromUtf8(c.group));
        EXPECT_EQ(rows[0][2].toString(), "2022-05-24");
    }
}

TEST_F(FixtureTables, UnitsComeFromTheHouseholdTableOrTheGroupDefault)
{
    const QString fields = QStringLiteral(
        "Enhet, Portionsstorlek, enhet1, port1, enhet2, port2, enhet3, port3, enhet4, port4");
    // Joins the ten unit fields of one food with spaces and shows NULL as "-", so one string
    // covers all of them.
    const auto units = [&](const char* code) {
        const auto rows = queryRows(table(QStringLiteral("lunova100")),
                                    QStringLiteral("SELECT %1 FROM lunova100 WHERE Kod = '%2'")
                                        .arg(fields, QString::fromLatin1(code)));
        QStringList texts;
        for (const QVariant& v : rows.at(0))
            texts << (v.isNull() ? QStringLiteral("-") : v.toString());
        return texts.join(QLatin1Char(' '));
    };
    // Food 1_9001 has three household units from the units fixture, and its first one is repeated
    // as the main unit: glas 206, then dl 103 and msk 15.5 from the source's "15,5".
    EXPECT_EQ(units("1_9001"), "glas 206 glas 206 dl 103 msk 15.5 - -");
    // These foods have no household unit, so only the group's default unit fills Enhet and enhet1,
    // and the rest stay NULL.
    EXPECT_EQ(units("2_1"), "msk 14 msk 14 - - - - - -");
    EXPECT_EQ(units("5_677"), "port 40 port 40 - - - - - -");
    EXPECT_EQ(units("0_731"), "port 250 port 250 - - - - - -");
}

TEST_F(FixtureTables, OwnRegisterHoldsTwoHundredPlaceholders)
{
    // min and max of Kod are compared as text, which works because the numbers are zero-padded to
    // three digits.
    const auto rows = queryRows(
        table(QStringLiteral("egna")),
        QStringLiteral("SELECT min(Kod), max(Kod), count(*), count(\"Energi _kJ_ _kJ_\") FROM egna "
                       "WHERE Livsmedel = 'RESERV'"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toString(), "egna001");
    EXPECT_EQ(rows[0][1].toString(), "egna200");
    EXPECT_EQ(rows[0][2].toInt(), 200);
    // count() of a column skips NULLs, so 0 means no placeholder has any energy value.
    EXPECT_EQ(rows[0][3].toInt(), 0);
}

TEST_F(FixtureTables, NormRowsKeepNumbersValuesAndEmptyRegisterFields)
{
    const QString normer = table(QStringLiteral("normer"));
    QStringList numbers;
    // Sorted by Nr, the numbers must show the source's own gaps rather than a renumbered 1 to 15.
    for (const auto& row : queryRows(normer, QStringLiteral("SELECT Nr FROM normer ORDER BY Nr")))
        numbers << row[0].toString();
    EXPECT_EQ(numbers.join(QLatin1Char(' ')), "1 2 3 4 5 6 11 12 13 14 15 16 18 24 25");

    const auto row18 = queryRows(
        normer,
        QStringLiteral("SELECT Norm, \"Energi _kJ_ _kJ_\", \"Protein _g_\", \"Alkohol _g_\", "
                       "Portionsstorlek, Enhet, \"Avfall _%_\" FROM normer WHERE Nr = 18"));
    ASSERT_EQ(row18.size(), 1u);
    EXPECT_EQ(row18[0][0].toString(), "Vuxen referens 2000 kcal");
    EXPECT_EQ(row18[0][1].toDouble(), 8368);
    EXPECT_EQ(row18[0][2].toDouble(), 73.8);
    EXPECT_FALSE(row18[0][3].isNull()); // a 0 of the source is "no reference value", not missing
    EXPECT_EQ(row18[0][3].toDouble(), 0);
    // The register fields of a norm row stay NULL instead of being filled with defaults.
    EXPECT_TRUE(row18[0][4].isNull());
    EXPECT_TRUE(row18[0][5].isNull());
    EXPECT_TRUE(row18[0][6].isNull());

    const auto perKg = queryRows(
        table(QStringLiteral("normkroppsvikt")),
        QStringLiteral("SELECT Nr, Norm, \"Protein _g_\", \"Vatten _g_\", \"Askorbinsyra _mg_\" "
                       "FROM normkroppsvikt ORDER BY Nr"));
    // The second per-kg row is an empty slot with no values.
    ASSERT_EQ(perKg.size(), 2u);
    EXPECT_EQ(perKg[0][2].toDouble(), 1.2);
    // A 0 in the source is kept as a stored 0, in the same way as in the standard norm table.
    EXPECT_EQ(perKg[0][3].toDouble(), 0);
    EXPECT_FALSE(perKg[0][3].isNull());
    EXPECT_TRUE(perKg[0][4].isNull()); // taken from the standard norm by the program
    EXPECT_EQ(perKg[1][1].toString(), "Ledig plats");
    EXPECT_TRUE(perKg[1][2].isNull());
}

TEST_F(FixtureTables, RecipesAreStoredAsWritten)
{
    const auto rows =
        queryRows(table(QStringLiteral("recept2")),
                  QStringLiteral("SELECT Rubrik, Grupp1, Grupp2, kodgram, Beskrivning, GrundPort, "
                                 "typeof(GrundPort), Reserv1, Reserv2 FROM recept2"));
    // The recipe fixture holds one recipe, and its fields must come back exactly as written.
    ASSERT_EQ(rows.size(), 1u);
    const auto& r = rows[0];
    EXPECT_EQ(r[0].toString(), "Provgröt");
    EXPECT_EQ(r[1].toString(), "Frukost");
    EXPECT_EQ(r[2].toString(), "Vegetariskt");
    // kodgram is stored verbatim, and the import does not rewrite or tidy it.
    EXPECT_EQ(r[3].toString(), "5_677!250/250@port;Garnering:!0;2_1!14/14@msk;0!0/0@port;");
    // The semicolon, the line break and the double quotes all survive the CSV reading inside one
    // field.
    EXPECT_EQ(r[4].toString(), "Koka gröten; rör om.\nServera \"varm\".");
    EXPECT_EQ(r[5].toInt(), 2);
    // typeof checks that GrundPort is stored as an INTEGER, not as text that merely looks like 2.
    EXPECT_EQ(r[6].toString(), "integer");
    EXPECT_EQ(r[7].toString(), "Extra");
    EXPECT_TRUE(r[8].isNull());
}

// Puts a fake lunova100.db and an unrelated file in the output folder, then runs the importer over
// it.
TEST(ImporterRun, ReplacesOldTablesAndLeavesOtherFilesAndNoStagingFolder)
{
    QTemporaryDir source;
    QTemporaryDir out;
    copyFixtureSources(source.path());
    QFile old(out.filePath(QStringLiteral("lunova100.db")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an old table");
    old.close();
    QFile notes(out.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("kept");
    notes.close();

    const ImportRun run = runImporter(source.path(), out.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The fake table has been replaced by a real one holding the fixture's six foods.
    EXPECT_EQ(queryValue(out.filePath(QStringLiteral("lunova100.db")),
                         QStringLiteral("SELECT count(*) FROM lunova100"))
                  .toInt(),
              6);
    // folderSnapshot maps file names to their contents, so this checks that the unrelated file is
    // still there with its text intact.
    EXPECT_EQ(folderSnapshot(out.path()).value(QStringLiteral("notes.txt")), "kept");
    EXPECT_TRUE(stagingLeftovers(out.path()).isEmpty());
}

// A spoilt source: the file, the text replaced in it, and what the refusal must name.
struct BrokenSource
{
    const char* name;
    const char* file;
    // from must occur in the file, because replaceInFile reports failure otherwise and the test
    // stops.
    const char* from;
    const char* to;
    // Every entry must appear in the error output, in addition to the file name.
    std::vector<const char*> mentions;
};

// gtest uses this overload to print a parameter, so a failure shows the case name instead of raw
// bytes.
void PrintTo(const BrokenSource& broken, std::ostream* os)
{
    *os << broken.name;
}

class RefusedSource : public ::testing::TestWithParam<BrokenSource>
{
};

// A good run fills one folder first, and its snapshot is the reference for "no table changes".
TEST_P(RefusedSource, IsNamedAndNoTableChanges)
{
    const BrokenSource& broken = GetParam();
    QTemporaryDir source;
    QTemporaryDir out;
    QTemporaryDir emptyOut;
    copyFixtureSources(source.path());
    ASSERT_EQ(runImporter(source.path(), out.path()).exitCode, 0);
    const QMap<QString, QByteArray> before = folderSnapshot(out.path());
    ASSERT_TRUE(before.contains(QStringLiteral("lunova100.db")));

    // The source is spoilt only after the good run, so the reference tables come from clean input.
    ASSERT_TRUE(replaceInFile(QDir(source.path()).filePath(QString::fromUtf8(broken.file)),
                              QString::fromUtf8(broken.from), QString::fromUtf8(broken.to)));
    // The broken source is imported both over existing tables and into an empty folder, since
    // either may take a different write path.
    for (const QString& dir : {out.path(), emptyOut.path()}) {
        const ImportRun run = runImporter(source.path(), dir);
        // EXPECT_NE shows a failure to refuse on its own, apart from a refusal that uses the wrong
        // exit code.
        EXPECT_NE(run.exitCode, 0);
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(broken.file))) << run.err.toStdString();
        for (const char* mention : broken.mentions)
            EXPECT_TRUE(run.err.contains(QString::fromUtf8(mention)))
                << mention << " not in: " << run.err.toStdString();
    }
    // The filled folder must match its snapshot byte for byte, so no table was touched or swapped.
    EXPECT_EQ(folderSnapshot(out.path()), before);
    // The empty folder must stay empty, without even a staging folder left behind.
    EXPECT_TRUE(folderSnapshot(emptyOut.path()).isEmpty());
}

// The agency fixture's file name, used both to pick the file to spoil and to check that the error
// names it.
const char* const kAgency = "livsmedelsdatabas-fixture.csv";

// Each case changes one text in one file; the replaced text must be present in that fixture.
INSTANTIATE_TEST_SUITE_P(
    Importer, RefusedSource,
    ::testing::Values(
        BrokenSource{"AgencyHeadingRenamed",
                     kAgency,
                     ";Protein (g);",
                     ";Protein;",
                     {"column 7", "\"Protein (g)\""}},
        BrokenSource{"AgencyColumnMissing", kAgency, ";Zink, Zn (mg);", ";", {"\"Zink, Zn (mg)\""}},
        BrokenSource{"AgencyBasisNotPer100g",
                     kAgency,
                     "Näringsinnehåll per 100 gram",
                     "Per portion",
                     {"line 2"}},
        BrokenSource{"AgencyCellNotANumber",
                     kAgency,
                     ";3,5;",
                     ";3,5 g;",
                     {"line 9", "\"Protein (g)\"", "3,5 g"}},
        BrokenSource{"AgencyGroupingUnknown",
                     kAgency,
                     ";9001;Mejeri;",
                     ";9001;Mejerier;",
                     {"Gruppering", "Mejerier"}},
        BrokenSource{"UnitHeadingRenamed",
                     "enheter.csv",
                     ";Portionsstorlek;",
                     ";Gram;",
                     {"\"Portionsstorlek\""}},
        BrokenSource{
            "UnitFoodNameWrong", "enheter.csv", "9001;Provmat mejeri;", "9001;Provmat;", {"9001"}},
        BrokenSource{"UnitWithoutGrams", "enheter.csv", ";msk;15,5;", ";msk;;", {"port3"}},
        BrokenSource{
            "NormHeadingRenamed", "normer.csv", ";Fett g;", ";Fett;", {"column 8", "\"Fett g\""}},
        BrokenSource{"NormRowMissing", "normer.csv", "\n18;", "\n19;", {"norm number 18"}},
        BrokenSource{"PerKgHeadingRenamed",
                     "normkroppsvikt.csv",
                     "\nNr;",
                     "\nNummer;",
                     {"column 1", "\"Nr\""}},
        BrokenSource{
            "RecipeHeadingRenamed", "recept2.csv", ";kodgram;", ";ingredienser;", {"\"kodgram\""}},
        BrokenSource{
            "RecipeCodeUnknown", "recept2.csv", "2_1!14", "2_999!14", {"kodgram", "2_999"}},
        BrokenSource{
            "RecipeNotClosed", "recept2.csv", ";0!0/0@port;", ";", {"kodgram", "0!0/0@port"}}),
    [](const ::testing::TestParamInfo<BrokenSource>& info) {
        // Names each instance after its case, so every name must be unique and valid in a test
        // name.
        return std::string(info.param.name);
    });

} // namespace
