/*
 * Tests NutrientSelection, the set of ticked nutrient fields, and the helpers around its file. A
 * missing file, or a line that is not a number, brings in the nine defaults when loading. Saving
 * writes ascending numbers and keeps only fields that have a check box. It also covers the
 * selection file names and the check-box names and captions taken from a NutrientCatalogue.
 */
#include "base/textfile.h"
#include "nutrients/nutrientselection.h"
#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// The nine fields added when there is no file or the reading stops early.
const QList<int> kDefaults = {15, 16, 19, 20, 21, 28, 34, 36, 48};

// A sorted copy, since selectedNutrientFields is compared in ascending order.
QList<int> sorted(QList<int> fields)
{
    std::sort(fields.begin(), fields.end());
    return fields;
}

} // namespace

TEST(NutrientSelection, MissingFileGivesTheNineDefaults)
{
    NutrientSelection s;
    s.setSelected(40, true);
    // loadFromFile returns true when the defaults were used. A missing file replaces the earlier
    // field 40 with them.
    EXPECT_TRUE(s.loadFromFile(QDir::tempPath() + "/no-such-dir/.nvval.txt"));
    EXPECT_EQ(s.selectedNutrientFields(), kDefaults);
    EXPECT_EQ(s.selectedCount(), 9);
}

TEST(NutrientSelection, LoadingReadsLeadingNumbersAndSkipsStrayOnes)
{
    NutrientSelection s;
    s.setSelected(40, true); // every flag is cleared first
    // Each line's leading number counts, even after blanks. 99, -3 and the twelve-digit number are
    // dropped, and reading to the end adds no defaults, so it returns false.
    EXPECT_FALSE(s.loadFromBytes("17\r\n  22 retinol\r\n18\r\n5\r\n99\r\n-3\r\n123456789012\n86"));
    // Field 5 is kept but not listed, because only nutrient fields are listed.
    EXPECT_EQ(s.selectedNutrientFields(), QList<int>({17, 18, 22, 86}));
    // Field 18 counts while it is set; field 5 is kept but is not a nutrient.
    EXPECT_EQ(s.selectedCount(), 4);
    EXPECT_TRUE(s.isSelected(5));
    EXPECT_FALSE(s.isSelected(99));
    EXPECT_FALSE(s.isSelected(-3));
}

TEST(NutrientSelection, ALineThatIsNotANumberStopsReadingAndAddsTheDefaults)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        QList<int> expected;
    };
    // Reading stops at the first line that is not a number. Later lines such as 40 are ignored,
    // and the defaults join whatever was read.
    const Case cases[] = {
        {"word", "17\r\nfett\r\n40\r\n", sorted(kDefaults + QList<int>{17})},
        {"empty line", "17\r\n\r\n40\r\n", sorted(kDefaults + QList<int>{17})},
        {"blanks only", "   \r\n", kDefaults},
        {"default already read", "20\r\nx\r\n", kDefaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NutrientSelection s;
        EXPECT_TRUE(s.loadFromBytes(c.bytes));
        EXPECT_EQ(s.selectedNutrientFields(), c.expected);
    }
}

TEST(NutrientSelection, SavingWritesCheckBoxFieldsInAscendingOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("grupp.nvval");

    NutrientSelection s;
    // Five numbers are read; field 5 is no nutrient, so the count is 4.
    s.loadFromBytes("86\r\n18\r\n5\r\n20\r\n15\r\n");
    EXPECT_EQ(s.selectedCount(), 4);
    ASSERT_TRUE(s.saveToFile(path));
    EXPECT_EQ(readBytes(path).value_or(QByteArray()), QByteArray("15\r\n20\r\n86\r\n"));
    // Field 18 and the non-nutrient field have no check box, so saving clears them.
    EXPECT_FALSE(s.isSelected(18));
    EXPECT_FALSE(s.isSelected(5));
    EXPECT_EQ(s.selectedCount(), 3);

    NutrientSelection reloaded;
    // A saved file is read to its end, so loading returns false and adds no defaults.
    EXPECT_FALSE(reloaded.loadFromFile(path));
    EXPECT_EQ(reloaded.selectedNutrientFields(), QList<int>({15, 20, 86}));

    // An empty selection is an empty file, which reads back as empty (not as the defaults).
    NutrientSelection none;
    ASSERT_TRUE(none.saveToFile(path));
    // The fallback "x" tells an empty file apart from one that could not be read.
    EXPECT_EQ(readBytes(path).value_or(QByteArray("x")), QByteArray());
    EXPECT_FALSE(reloaded.loadFromFile(path));
    EXPECT_EQ(reloaded.selectedCount(), 0);
}

TEST(NutrientSelection, AFailedSaveKeepsTheNewFlags)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    NutrientSelection s;
    s.loadFromBytes("18\r\n34\r\n");
    // The flags are cleared before the write, so field 18 is gone even though the save failed.
    EXPECT_FALSE(s.saveToFile(dir.filePath("no-such-dir/.nvval.txt")));
    EXPECT_EQ(s.selectedNutrientFields(), QList<int>({34}));
}

TEST(NutrientSelection, SelectionFileAndGroupFileNames)
{
    const QString wd = QStringLiteral("/work/velmora");
    // Directory "." gives a hidden .nvval.txt in the working directory. Other directories are
    // joined to nvval.txt as written, and relative ones go under the working directory.
    EXPECT_EQ(selectionFilePath(".", wd), "/work/velmora/.nvval.txt");
    EXPECT_EQ(selectionFilePath("berakningar/", wd), "/work/velmora/berakningar/nvval.txt");
    // No separator is inserted, whatever the directory looks like.
    EXPECT_EQ(selectionFilePath("/home/anna/kost/", wd), "/home/anna/kost/nvval.txt");
    EXPECT_EQ(selectionFilePath("/home/anna/kost", wd), "/home/anna/kostnvval.txt");

    // The last suffix of the file name is replaced by .nvval, or .nvval is added when there is
    // none. A dot in a directory name is not taken as a suffix.
    const std::pair<const char*, const char*> names[] = {
        {"/home/anna/grupp.txt", "/home/anna/grupp.nvval"},
        {"/home/anna/grupp", "/home/anna/grupp.nvval"},
        {"/home/anna/grupp.nvval", "/home/anna/grupp.nvval"},
        {"/home/anna/a.b.txt", "/home/anna/a.b.nvval"},
        {"/home/anna.k/grupp", "/home/anna.k/grupp.nvval"},
    };
    for (const auto& [chosen, saved] : names)
        EXPECT_EQ(withNvvalExtension(chosen), saved) << chosen;
}

TEST(NutrientSelection, CheckBoxNamesCaptionsAndTheAminoAcidHeading)
{
    const auto load = NutrientCatalogue::fromBytes("66 ILE mg,0\r\n67 LEU mg,0\r\n15 X y,0\r\n");
    ASSERT_TRUE(load.ok());
    // The check-box names keep their mixed letter case, and fields 14, 18 and 87 have no box.
    // Amino acid captions come from the catalogue, so 68 is empty, while other fields show fixed
    // texts whatever the catalogue says.
    const std::tuple<int, const char*, const char*> cases[] = {
        {14, "", ""},
        {15, "cbox15", "kJ"},
        {18, "", ""},
        {20, "Cbox20", "fett g"},
        {63, "cbox63", "F226, dekosahexaensyra"},
        {66, "Cbox66", "ILE mg"},
        {67, "cBox67", "LEU mg"},
        {68, "cbox68", ""}, // an amino acid the catalogue leaves empty
        {84, "cbox84", "Reserv 1"},
        {86, "cbox86", "Reserv 3"},
        {87, "", ""},
    };
    for (const auto& [field, name, caption] : cases) {
        SCOPED_TRACE(field);
        EXPECT_EQ(selectionCheckBoxName(field), name);
        EXPECT_EQ(selectionCheckBoxCaption(field, load.catalogue), QString::fromUtf8(caption));
    }

    // The heading is shown only when field 66's label contains "ILE" in capitals. "Ile" and an
    // empty catalogue give none.
    EXPECT_TRUE(showsAminoAcidHeading(load.catalogue));
    EXPECT_FALSE(showsAminoAcidHeading(NutrientCatalogue::fromBytes("66 Ile mg,0").catalogue));
    EXPECT_FALSE(showsAminoAcidHeading(NutrientCatalogue()));
}

TEST(NutrientSelection, CheckBoxesAfterLoadingAFile)
{
    NutrientSelection before;
    before.setSelected(40, true);
    before.setSelected(22, true);
    // checkBoxesAfterLoad takes the ticks from before the load, the loaded selection, and whether
    // the defaults were added.
    NutrientSelection loaded;
    loaded.setSelected(18, true); // has no box
    loaded.setSelected(17, true);
    loaded.setSelected(5, true); // not a nutrient

    // A file read to its end: exactly its fields that have a box.
    EXPECT_EQ(checkBoxesAfterLoad(before, loaded, false).selectedNutrientFields(),
              QList<int>({17}));
    // The defaults had to be added: the boxes keep their ticks and get the defaults too.
    EXPECT_EQ(checkBoxesAfterLoad(before, loaded, true).selectedNutrientFields(),
              sorted(kDefaults + QList<int>{22, 40}));
}
