#include "nutrients/nutrientcatalogue.h"
#include "testsupport.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

NutrientEntry entryOf(const char* name, const char* unit, const char* label, int decimals)
{
    return NutrientEntry{QString::fromUtf8(name), QString::fromUtf8(unit), QString::fromUtf8(label),
                         decimals};
}

} // namespace

TEST(NutrientCatalogue, ReadsNameUnitLabelAndDecimals)
{
    const auto load = NutrientCatalogue::fromBytes("15 Energi kJ,0\r\n"
                                                   "16 Energi kcal,0\r\n"
                                                   " 5 Fem g,2\r\n"
                                                   "07 Sju mg,9\r\n"
                                                   "20-Fett g,1\r\n"
                                                   "21 Kolhydrater g,1\r\n"
                                                   "22 Abcdefghijklmnop qrs,4\r\n"
                                                   "23 Retinol,0\r\n"
                                                   "24 Karoten ug,12 trailing text\r\n");
    ASSERT_TRUE(load.ok()) << load.message.toStdString();
    const NutrientCatalogue& c = load.catalogue;

    EXPECT_EQ(c.entry(15), entryOf("Energi", "kJ", "Energi kJ", 0));
    // The unit holds two characters, the label keeps the whole text before the comma.
    EXPECT_EQ(c.entry(16), entryOf("Energi", "kc", "Energi kcal", 0));
    // One-digit field numbers with a leading blank or zero.
    EXPECT_EQ(c.entry(5), entryOf("Fem", "g", "Fem g", 2));
    EXPECT_EQ(c.entry(7), entryOf("Sju", "mg", "Sju mg", 9));
    // The separator after the number may be any character.
    EXPECT_EQ(c.entry(20), entryOf("Fett", "g", "Fett g", 1));
    // Texts are cut to 12, 2 and 12 characters.
    EXPECT_EQ(c.entry(21), entryOf("Kolhydrater", "g", "Kolhydrater ", 1));
    EXPECT_EQ(c.entry(22), entryOf("Abcdefghijkl", "qr", "Abcdefghijkl", 4));
    // A label without a blank is all name.
    EXPECT_EQ(c.entry(23), entryOf("Retinol", "", "Retinol", 0));
    // Only the single character after the comma is the decimals.
    EXPECT_EQ(c.entry(24).decimals, 1);

    // Entries the file does not fill stay empty; numbers outside 0..86 give an empty entry.
    EXPECT_EQ(c.entry(17), NutrientEntry{});
    EXPECT_EQ(c.entry(87), NutrientEntry{});
    EXPECT_EQ(c.entry(-1), NutrientEntry{});

    EXPECT_EQ(c.formatValue(7, 1.5), "1.500000000");
    EXPECT_EQ(c.formatValue(15, 1234.6), "1235");
}

TEST(NutrientCatalogue, CommentsAreSkippedAndTheLastLineOfAFieldWins)
{
    const auto load = NutrientCatalogue::fromBytes("* 15 kommentar utan komma\n"
                                                   "*\n"
                                                   "20 Fett g,1\n"
                                                   "20 Lipider mg,3\n");
    ASSERT_TRUE(load.ok());
    EXPECT_EQ(load.catalogue.entry(20), entryOf("Lipider", "mg", "Lipider mg", 3));
    EXPECT_EQ(load.catalogue.entry(15), NutrientEntry{});
}

TEST(NutrientCatalogue, DosLettersAreConvertedOnRawBytesBeforeDecoding)
{
    const auto load =
        NutrientCatalogue::fromFile(test::fixturePath("nutrients/nvnamn-dos-letters.txt"));
    ASSERT_TRUE(load.ok()) << load.message.toStdString();
    // All nine code page 850 bytes, 0xF8 becoming the degree sign rather than ø.
    EXPECT_EQ(load.catalogue.entry(20), entryOf("ÄÅÖäåö°èé", "xx", "ÄÅÖäåö°èé xx", 3));
    // Other high bytes are read as Windows-1252 unchanged (0x9A, 0xE4, 0xFC).
    EXPECT_EQ(load.catalogue.entry(21), entryOf("šäü", "g", "šäü g", 2));
}

TEST(NutrientCatalogue, MalformedLinesStopTheReadingWithTheFixedMessage)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        int line;
    };
    const Case cases[] = {
        {"empty line", "15 Energi kJ,0\r\n\r\n16 Energi kcal,0\r\n", 2},
        {"one digit followed by a blank", "5 Fem g,2\r\n", 1},
        {"two blanks", "   Fem g,2\r\n", 1},
        {"letters", "ab Fem g,2\r\n", 1},
        {"sign", "+5 Fem g,2\r\n", 1},
        {"line of one character", "1\r\n", 1},
        {"field number above 86", "15 Energi kJ,0\r\n87 Extra g,1\r\n", 2},
        {"field number 99", "99 Extra g,1\r\n", 1},
        {"no comma", "20 Fett g\r\n", 1},
        {"number only", "20\r\n", 1},
        {"nothing after the comma", "20 Fett g,\r\n", 1},
        {"letter after the comma", "20 Fett g,x\r\n", 1},
        {"blank after the comma", "20 Fett g, 1\r\n", 1},
        {"empty last line", "20 Fett g,1\r\n\r\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto load = NutrientCatalogue::fromBytes(c.bytes);
        EXPECT_EQ(load.status, NutrientCatalogueLoad::Status::FormatError);
        EXPECT_EQ(load.message, "Fel i namnfilen nvnamn.txt");
        EXPECT_EQ(load.line, c.line);
    }
}

TEST(NutrientCatalogue, MissingFileIsReportedAsCannotOpen)
{
    const auto load = NutrientCatalogue::fromFile(QDir::tempPath() + "/no-such-dir/nvnamn.txt");
    EXPECT_EQ(load.status, NutrientCatalogueLoad::Status::CannotOpen);
    EXPECT_FALSE(load.message.isEmpty());
}

TEST(NutrientCatalogue, SlotsAndFieldNumbers)
{
    EXPECT_EQ(slotOfField(15), 0);
    EXPECT_EQ(slotOfField(86), 71);
    EXPECT_EQ(fieldOfSlot(51), 66);
    EXPECT_FALSE(isNutrientField(14));
    EXPECT_FALSE(isNutrientField(87));
    EXPECT_TRUE(isNutrientSlot(71));
    EXPECT_FALSE(isNutrientSlot(72));
}

TEST(NutrientCatalogue, BundledNameFileFillsEveryNutrient)
{
    const auto load =
        NutrientCatalogue::fromFile(QStringLiteral(VELMORA_SOURCE_DIR "/data/nvnamn.txt"));
    ASSERT_TRUE(load.ok()) << load.message.toStdString() << " line " << load.line;
    const NutrientCatalogue& c = load.catalogue;
    for (int field = kFirstNutrientField; field <= kLastNutrientField; ++field) {
        SCOPED_TRACE(field);
        EXPECT_FALSE(c.name(field).isEmpty());
        EXPECT_FALSE(c.unit(field).isEmpty());
        // Labels read as name, a blank and the unit, so bars and check boxes agree.
        EXPECT_TRUE(c.label(field).startsWith(c.name(field) + " " + c.unit(field)));
    }
    EXPECT_EQ(c.label(15), "Energi kJ");
    EXPECT_EQ(c.label(16), "Energi kcal");
    EXPECT_EQ(c.label(36), "Järn mg");
    // The selection window shows its amino acid heading only when field 66 is isoleucine.
    EXPECT_TRUE(c.label(66).contains("ILE"));
    EXPECT_EQ(c.label(84), "Salt g");
    EXPECT_EQ(c.label(85), "Jod ug");
    EXPECT_EQ(c.label(86), "Fullkorn g");
}
