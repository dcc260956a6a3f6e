/*
 * Checks the language table layer: the fixed list of four languages, the numbered main-window
 * controls, parsing of the semicolon-separated table file, and captionsForLanguage(), which takes
 * each control's text from the chosen language's column. The helpers go from a Language value
 * through its number to its info record, and they turn raw bytes straight into captions. The tests
 * cover header handling, short and empty fields, unknown numbers, buttons reached through two
 * numbers, errors that stop reading, a missing file, and the contents of the bundled table.
 */
#include "base/textfile.h"
#include "languages/languagetable.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

const LanguageInfo& lang(Language language)
{
    // Goes from the enum to its number and back to the shared info record that
    // captionsForLanguage() takes.
    return *languageByNumber(languageNumber(language));
}

QList<ControlCaption> captions(const QByteArray& bytes, Language language)
{
    // Parses and picks captions in one step, so the cases below compare the bytes directly with
    // the expected captions.
    return captionsForLanguage(parseLanguageTable(bytes), lang(language));
}

} // namespace

namespace velmora {
// Readable failure output for caption lists.
void PrintTo(const ControlCaption& c, std::ostream* os)
{
    *os << c.component.toStdString() << "=" << c.caption.toStdString();
}
} // namespace velmora

TEST(Languages, NumbersNamesMenuItemsAndColumnsBelongTogether)
{
    struct Case
    {
        int number;
        const char* name;
        const char* menuItem;
        const char* menuCaption;
        int column;
    };
    // Columns count from 1: fields 1 and 2 are the number and component, then one column per
    // language from 3 to 6.
    const Case cases[] = {
        {1, "svenska", "Svenska1", "Svenska", 3},
        {2, "engelska", "Engelska1", "English", 4},
        {3, "danska", "Danska1", "Dansk", 5},
        {4, "norska", "Norska1", "Norsk", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LanguageInfo* byNumber = languageByNumber(c.number);
        ASSERT_NE(byNumber, nullptr);
        EXPECT_EQ(byNumber->name, c.name);
        EXPECT_EQ(byNumber->menuItem, c.menuItem);
        EXPECT_EQ(byNumber->menuCaption, c.menuCaption);
        EXPECT_EQ(byNumber->tableColumn, c.column);
        // Lookups by name and by menu item give back the same record pointer as the lookup by
        // number.
        EXPECT_EQ(languageByName(c.name), byNumber);
        EXPECT_EQ(languageByMenuItem(c.menuItem), byNumber);
    }
    EXPECT_EQ(languageByNumber(0), nullptr);
    EXPECT_EQ(languageByNumber(5), nullptr);
    // Name lookup is case-sensitive: Svenska with a capital S finds nothing.
    EXPECT_EQ(languageByName("Svenska"), nullptr);
}

TEST(LanguageTable, ControlNumbersNameTheMainWindowControls)
{
    const struct
    {
        int number;
        const char* component;
    } cases[] = {{1, "SpeedButton1"},
                 {9, "SpeedButton9"},
                 {10, "Arkiv1"},
                 {26, "Utskriftrecept1"},
                 {28, "Utskrifttillstatistikfil1"},
                 {51, "SpeedButton5"},
                 {53, "SpeedButton8"},
                 {71, "Label2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        ASSERT_NE(languageControl(c.number), nullptr);
        EXPECT_EQ(languageControl(c.number)->component, c.component);
        EXPECT_EQ(languageControl(c.number)->number, c.number);
    }
    // 27 is a gap and 72 lies past the end, so numbers 1..71 without 27 give the 70 controls.
    for (int unused : {0, 27, 72, -1})
        EXPECT_EQ(languageControl(unused), nullptr) << unused;
    EXPECT_EQ(languageControls().size(), 70);
}

TEST(LanguageTable, HeaderIsSkippedAndEachLanguageReadsItsColumn)
{
    // The first line is taken for the header even when it looks like data.
    const QByteArray bytes = "1;x;Frukost;B-fast;M-mad;Frokost\r\n"
                             "2;x;Lunch;Lunch;Frokost;Lunsj\r\n"
                             "3;x;Middag\r\n"          // only three fields
                             "4;x;Mm1;;Mm1 dk\r\n"     // an empty English text
                             "9;x;M\xe5ltid;Meal\r\n"; // Windows-1252
    // Swedish reads column 3. Frukost is missing because the first line is taken as the header.
    EXPECT_EQ(captions(bytes, Language::Swedish),
              (QList<ControlCaption>{{"SpeedButton2", "Lunch"},
                                     {"SpeedButton3", "Middag"},
                                     {"SpeedButton4", "Mm1"},
                                     {"SpeedButton9", QString::fromUtf8("Måltid")}}));
    // Short lines and empty fields give no caption, so those controls keep whatever text they
    // have.
    EXPECT_EQ(captions(bytes, Language::English),
              (QList<ControlCaption>{{"SpeedButton2", "Lunch"}, {"SpeedButton9", "Meal"}}));
    EXPECT_EQ(captions(bytes, Language::Danish),
              (QList<ControlCaption>{{"SpeedButton2", "Frokost"}, {"SpeedButton4", "Mm1 dk"}}));
    EXPECT_EQ(captions(bytes, Language::Norwegian),
              (QList<ControlCaption>{{"SpeedButton2", "Lunsj"}}));
    EXPECT_FALSE(parseLanguageTable(bytes).error);
}

TEST(LanguageTable, UnusedAndUnknownNumbersAreReadAndIgnored)
{
    const QByteArray bytes = "Nr;Komponent;Svenska\n"
                             "27;x;oanv\xe4nd\n"
                             "72;x;f\xf6r stor\n"
                             "0;x;noll\n"
                             "-3;x;negativ\n"
                             " 14 ;x;N\xe4ringstoppen\n" // blanks around the number are fine
                             "\n"                        // a stray blank line
                             "500;x;l\xe5ngt bort\n";
    const LanguageTable table = parseLanguageTable(bytes);
    EXPECT_FALSE(table.error);
    // Six lines are kept: the header and the blank line are skipped, while unused and out-of-range
    // numbers stay as lines but yield no caption.
    EXPECT_EQ(table.lines.size(), 6);
    EXPECT_EQ(captionsForLanguage(table, lang(Language::Swedish)),
              (QList<ControlCaption>{{"Nringstoppen1", QString::fromUtf8("Näringstoppen")}}));
}

TEST(LanguageTable, ButtonsNamedTwiceTakeTheLaterLine)
{
    const QByteArray bytes = "header\r\n"
                             "5;x;Staplar A\r\n"
                             "53;x;Saknade B\r\n"
                             "51;x;Staplar C\r\n"
                             "8;x;Saknade D\r\n"
                             "52;x;\r\n" // empty: leaves button 6 as it is
                             "6;x;Cirklar\r\n";
    // 51 and 53 are second numbers for SpeedButton5 and SpeedButton8. Each button appears once, at
    // its first mention, with the later line's text.
    EXPECT_EQ(captions(bytes, Language::Swedish),
              (QList<ControlCaption>{{"SpeedButton5", "Staplar C"},
                                     {"SpeedButton8", "Saknade D"},
                                     {"SpeedButton6", "Cirklar"}}));
}

TEST(LanguageTable, ALineWithoutANumberStopsReadingThere)
{
    const QByteArray bytes = "header\r\n"
                             "2;x;Lunch 1\r\n"
                             "tre;x;Middag\r\n"
                             "4;x;Mm1 efter\r\n";
    const LanguageTable table = parseLanguageTable(bytes);
    ASSERT_TRUE(table.error);
    EXPECT_EQ(table.error->lineNumber, 3);
    EXPECT_TRUE(table.error->message.contains("tre")) << table.error->message.toStdString();
    EXPECT_TRUE(table.error->message.contains("sprak.skv"));
    // The lines before the bad one have taken effect; none after it.
    EXPECT_EQ(captionsForLanguage(table, lang(Language::Swedish)),
              (QList<ControlCaption>{{"SpeedButton2", "Lunch 1"}}));

    // Decimals, empty or blank fields, and values beyond the int range (9999999999 > 2147483647)
    // are all errors.
    for (const char* bad : {"2.5;x;a", ";x;a", "9999999999;x;a", "  ;x;a"}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(parseLanguageTable(QByteArray("h\n") + bad + "\n").error);
    }
}

TEST(LanguageTable, AMissingFileIsAnErrorWithoutLines)
{
    QTemporaryDir dir;
    const LanguageTable table = readLanguageTable(dir.filePath("sprak.skv"));
    ASSERT_TRUE(table.error);
    EXPECT_EQ(table.error->lineNumber, 0);
    EXPECT_TRUE(table.lines.isEmpty());

    ASSERT_TRUE(writeBytes(dir.filePath("sprak.skv"), "h\r\n1;x;Frukost\r\n"));
    EXPECT_FALSE(readLanguageTable(dir.filePath("sprak.skv")).error);
}

TEST(LanguageTable, BundledTableHoldsEveryControlInAllFourLanguages)
{
    const auto bytes = readBytes(QStringLiteral(VELMORA_SOURCE_DIR "/data/sprak.skv"));
    ASSERT_TRUE(bytes.has_value());
    // Every LF has a CR before it, so the bundled file uses CRLF throughout.
    EXPECT_EQ(bytes->count("\r\n"), bytes->count('\n'));

    const LanguageTable table = parseLanguageTable(*bytes);
    ASSERT_FALSE(table.error) << table.error->message.toStdString();
    QSet<int> seen;
    for (const LanguageTableLine& line : table.lines) {
        SCOPED_TRACE(line.controlNumber);
        const LanguageControl* control = languageControl(line.controlNumber);
        ASSERT_NE(control, nullptr);
        EXPECT_FALSE(seen.contains(line.controlNumber));
        seen.insert(line.controlNumber);
        // The Swedish column is the main window's design caption, so switching to Swedish
        // restores the window as it was built.
        EXPECT_EQ(line.texts[0], control->designCaption);
        for (const QString& text : line.texts) {
            // Every text must be present and free of surrounding blanks in every column.
            EXPECT_FALSE(text.isEmpty());
            EXPECT_EQ(text, text.trimmed());
        }
    }
    // All 70 controls appear exactly once, and the unused number 27 never does.
    EXPECT_EQ(seen.size(), 70);
    EXPECT_FALSE(seen.contains(27));
    // The breakfast button name of each language.
    const LanguageTableLine& breakfast = table.lines.first();
    // The first data line must be control 1, the breakfast button.
    ASSERT_EQ(breakfast.controlNumber, 1);
    EXPECT_EQ(breakfast.texts,
              (std::array<QString, kLanguageCount>{"Frukost", "B-fast", "M-mad", "Frokost"}));
}
