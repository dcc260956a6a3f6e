/*
 * Tests the food search over a FoodIndex built from the fixture's directory. searchFoods and
 * FoodSearch turn typed text and FoodSearchOptions into a FoodList whose names and keys run side
 * by side: national foods first, then a header line and the foods of each further section. Every
 * test starts from SearchFixture::SetUp and the startup indexes, and the commercial section is
 * searched only after loadCommercial. The tests also cover the group, manufacturer and company
 * filters, Enter in the search box, reading key lines back and adding favourites.
 */
#include "nutrients/foodindex.h"
#include "nutrients/foodregisters.h"
#include "nutrients/foodsearch.h"
#include "searchfixture.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Header lines as the names list shows them. Their keys are different, shorter texts, so the tests
// compare names against these constants and keys against literals.
const QString kMakers = "           --- FABRIKANTER (+ = wwwinfo) ---";
const QString kOwn = "                         --- EGNA VÄRDEN ---";
// The commercial header reads one way while the commercial option is off (kDabasOff) and another
// once it is on (kDabasOn).
const QString kDabasOff = "                         --- DABAS EJ AKTIVERAD ---";
const QString kDabasOn = "                         --- DABAS ---";
const QString kOwnRecipes = "                         --- RECEPT EGNA ---";
const QString kGeneralRecipes = "                         --- RECEPT ALLMÄNNA ---";

class FoodSearchTest : public test::SearchFixture
{
protected:
    void SetUp() override
    {
        test::SearchFixture::SetUp();
        // Every test needs the startup indexes. A failed build stops the test and prints the
        // index's error text.
        ASSERT_TRUE(index.buildStartupIndexes(dir.path())) << index.errorString().toStdString();
    }

    // The names the national section lists: the lines before the first header.
    QStringList national(const FoodSearchOptions& options, const QString& text)
    {
        const QStringList names = searchFoods(index, options, text).list.names;
        // indexOf gives -1 when the header is missing, and mid(0, -1) then returns the whole list.
        return names.mid(0, names.indexOf(kMakers));
    }

    FoodIndex index;
};

TEST_F(FoodSearchTest, ListsPrefixMatchesThenContainsMatchesSectionBySection)
{
    // With default options, prefix matches come first within each section and names that only
    // contain the text follow, so Risgrynsgröt comes after Grötris.
    const FoodSearchResult r = searchFoods(index, {}, "gröt");
    EXPECT_EQ(r.list.names, QStringList({
                                "Gröt av havre",
                                "Grötris",
                                "Risgrynsgröt",
                                kMakers,
                                "Gröt Nestlé",
                                "Nestlé gröt",
                                kOwn,
                                "Min gröt",
                                kDabasOff,
                                kOwnRecipes,
                                "Havregrynsgröt",
                                kGeneralRecipes,
                                "Gröt med bär",
                                "Risgrynsgröt",
                            }));
    // The 14 names include five headers, which are not counted, leaving 9 food lines.
    EXPECT_EQ(r.count, 9);
    ASSERT_EQ(r.list.keys.size(), r.list.names.size());
    // A food key is the name, the code in braces, the portion, '@' and the unit. Manufacturer and
    // recipe keys leave the portion or unit empty.
    EXPECT_EQ(r.list.keys[0], "Gröt av havre{1_1}250@port");
    EXPECT_EQ(r.list.keys[3], " --- FABRIKANTER ---");
    EXPECT_EQ(r.list.keys[4], "Gröt Nestlé{NEST2}@");
    EXPECT_EQ(r.list.keys[6], " --- EGNA VÄRDEN ---");
    // The key of the switched-off commercial header keeps leading blanks, unlike the other header
    // keys.
    EXPECT_EQ(r.list.keys[8], "         --- DABAS EJ AKTIVERAD ---");
    EXPECT_EQ(r.list.keys[9], " --- RECEPT EGNA---");
    EXPECT_EQ(r.list.keys[10], "Havregrynsgröt{receptegna0}1@");
    EXPECT_EQ(r.list.keys[11], " --- RECEPT ALLMÄNNA---");
    EXPECT_EQ(r.list.keys[12], "Gröt med bär{receptallm0}2@");
    // Recipe keys carry a section code with a running index, so the same name can appear in two
    // sections under different keys.
    EXPECT_EQ(r.list.keys[13], "Risgrynsgröt{receptallm1}4@");
}

TEST_F(FoodSearchTest, TwoWordsMustBothOccurInAnyOrder)
{
    // Both words must occur in the name in any order and in any letter case. The first word
    // decides the prefix order, so the same three foods sort differently for "FET MJÖLK".
    EXPECT_EQ(national({}, "mjölk fet"),
              QStringList({"Mjölk fett 3%", "Fettsnål mjölk", "Filmjölk fet 3%"}));
    EXPECT_EQ(national({}, "FET MJÖLK"),
              QStringList({"Fettsnål mjölk", "Filmjölk fet 3%", "Mjölk fett 3%"}));
    // An empty part is found nowhere: a blank at either end leaves the prefix match only.
    EXPECT_EQ(national({}, "mjölk "), QStringList({"Mjölk fett 3%"}));
    EXPECT_EQ(national({}, " mjölk"), QStringList());
    // Blanks only list no national food, just like a leading blank.
    EXPECT_EQ(national({}, "  "), QStringList());
}

TEST_F(FoodSearchTest, NationalBoxesPickFoodsByTheirMarkersInAnyLetterCase)
{
    // Each row sets one combination of the three national boxes. With all three off, the national
    // section is empty.
    const struct
    {
        bool swedish, norwegian, danish;
        QStringList expected;
    } cases[] = {
        {true, false, false, {"Gröt av havre", "Grötris", "Risgrynsgröt"}},
        {false, true, false, {"Havregröt/No"}},
        {false, false, true, {"Gröt/dk"}},
        {false, false, false, {}},
        {true, true, true, {"Gröt av havre", "Gröt/dk", "Grötris", "Havregröt/No", "Risgrynsgröt"}},
    };
    for (const auto& c : cases) {
        FoodSearchOptions o;
        o.swedish = c.swedish;
        o.norwegian = c.norwegian;
        o.danish = c.danish;
        // The streamed flags identify the failing case.
        EXPECT_EQ(national(o, "gröt"), c.expected) << c.swedish << c.norwegian << c.danish;
    }
    // The other sections know no nationality.
    FoodSearchOptions none;
    // Only the Swedish box is cleared; the other options keep their defaults.
    none.swedish = false;
    EXPECT_TRUE(searchFoods(index, none, "gröt").list.names.contains("Nestlé gröt"));
}

TEST_F(FoodSearchTest, ExpiredFoodsOnlyWhenAskedFor)
{
    FoodSearchOptions o;
    // Expired foods are hidden by default, both in the national section and among the
    // manufacturers' products.
    EXPECT_FALSE(national(o, "gröt").contains("Rågmjölsgröt utgått"));
    EXPECT_FALSE(searchFoods(index, o, "välling").list.names.contains("Välling UTGÅTT"));
    o.showExpired = true;
    // Once shown, the expired national food ends the national lines as a contains match.
    EXPECT_EQ(national(o, "gröt").last(), "Rågmjölsgröt utgått");
    EXPECT_TRUE(searchFoods(index, o, "välling").list.names.contains("Välling UTGÅTT"));
}

TEST_F(FoodSearchTest, PlaceholderRowsAreNeverListed)
{
    FoodSearchOptions o;
    o.commercial = true;
    // Commercial rows are searched only after loadCommercial has read them and while the
    // commercial option is on.
    ASSERT_TRUE(index.loadCommercial(dir.path()));
    // The whole word, its capitals and every fragment must all miss. This shows the placeholder
    // rows are left out entirely, not just absent from the prefix matches.
    for (const QString text : {"reserv", "RESERV", "res", "serv", "erv"}) {
        const FoodSearchResult r = searchFoods(index, o, text);
        EXPECT_EQ(r.count, 0) << text.toStdString() << ": " << r.list.names.join('|').toStdString();
    }
}

TEST_F(FoodSearchTest, NoHitShowsTheHeadersThenTheNoHitLineWithoutAKey)
{
    // Two unmatched words and an empty text both give no hit.
    for (const QString text : {"xyz åäö", ""}) {
        const FoodSearchResult r = searchFoods(index, {}, text);
        EXPECT_EQ(r.count, 0);
        EXPECT_EQ(r.list.names, QStringList({kMakers, kOwn, kDabasOff, kOwnRecipes, kGeneralRecipes,
                                             "Ingen träff på  " + text.toUpper()}));
        // Keys stop after the five headers, so index 5 lies past the keys. isFoodLine is therefore
        // false there and codeAt returns an empty string.
        EXPECT_EQ(r.list.keys.size(), 5);
        EXPECT_FALSE(r.list.isFoodLine(5));
        EXPECT_EQ(r.list.codeAt(5), "");
    }
}

TEST_F(FoodSearchTest, CheckedDabasSearchesTheCommercialSectionAndItsCompanies)
{
    ASSERT_TRUE(index.loadCommercial(dir.path()));
    FoodSearch search(index);
    search.options().commercial = true;
    // With the commercial option on, the count for "gröt" rises from 9 to 11.
    EXPECT_EQ(search.keywordSearch("gröt"), 11);
    const QStringList& names = search.list().names;
    const qsizetype at = names.indexOf(kDabasOn);
    ASSERT_GE(at, 0);
    EXPECT_EQ(search.list().keys[at], " --- DABAS ---");
    // Commercial names carry the company after a slash.
    EXPECT_EQ(names.mid(at + 1, 2), QStringList({"Gröt /Arla", "Knäckebröd gröt /Leksands"}));

    // companies() starts with a prompt row, followed by the companies of the loaded commercial
    // rows.
    EXPECT_EQ(index.companies(), QStringList({"  Select company", "Arla", "Leksands"}));
    // companyFilter lists the chosen company's products in the commercial section and returns
    // their count.
    EXPECT_EQ(search.companyFilter("Arla"), 2);
    EXPECT_EQ(search.list().names.mid(search.list().names.indexOf(kDabasOn) + 1, 2),
              QStringList({"Gröt /Arla", "Mjölk /Arla"}));
}

TEST_F(FoodSearchTest, GroupFilterComparesShortTextsWholeAndLongerOnesAsPart)
{
    // Two-letter texts must equal a group name, in any letter case. Longer texts match any group
    // that contains them, so "Fisk" also takes in a group such as Fisk/No.
    const struct
    {
        QString text;
        QStringList expected;
    } cases[] = {
        {"Fi", {"Fikon"}},
        {"fi", {"Fikon"}},
        {"Fisk", {"Fiskbullar", "Torsk", "Torsk/No"}},
        // No other filter: expired and foreign foods of the group are listed too.
        {"Gröt", {"Gröt av havre", "Havregröt/No", "Risgrynsgröt", "Rågmjölsgröt utgått"}},
        {" Livsmedelsgrupper", {}},
    };
    FoodSearch search(index);
    for (const auto& c : cases) {
        // groupFilter returns the count it lists. The list has no headers, a key for each line,
        // and the mode switches to Name each time.
        EXPECT_EQ(search.groupFilter(c.text), c.expected.size()) << c.text.toStdString();
        EXPECT_EQ(search.list().names, c.expected) << c.text.toStdString();
        EXPECT_EQ(search.list().keys.size(), c.expected.size());
        EXPECT_EQ(search.mode(), FoodListMode::Name);
    }
}

TEST_F(FoodSearchTest, ManufacturerFilterMatchesTheKeyInTheCodeInCapitals)
{
    FoodSearch search(index);
    // The key is matched against the manufacturer part of the code in capitals, so "Nest" finds
    // codes such as NEST2, the expired product included.
    EXPECT_EQ(search.manufacturerFilter("Nest"), 3);
    EXPECT_EQ(search.list().names, QStringList({"Gröt Nestlé", "Nestlé gröt", "Välling UTGÅTT"}));
    EXPECT_EQ(search.mode(), FoodListMode::Manufacturer);
    EXPECT_EQ(foodListModeText(search.mode()), "fabrikant");
    // A header text is no manufacturer key, so the filter clears the list.
    EXPECT_EQ(search.manufacturerFilter("Fabrikanter"), 0);
    EXPECT_TRUE(search.list().names.isEmpty());

    // manufacturers() is a static table of 21 entries, each with a display name and a short key.
    const auto& makers = FoodIndex::manufacturers();
    ASSERT_EQ(makers.size(), 21u);
    EXPECT_EQ(makers[12].name, "Nestlé");
    EXPECT_EQ(makers[12].key, "Nest");
    EXPECT_EQ(makers[20].key, "vflo");
}

TEST_F(FoodSearchTest, EnterInTheSearchBoxFollowsTheTypedText)
{
    FoodRegisters registers;
    ASSERT_TRUE(registers.openAll(dir.path()));
    FoodSearch search(index);

    // A national number is looked up directly: "1234" becomes code 1_234. Nothing is listed and
    // the remembered search text stays empty.
    SearchBoxOutcome o = search.enterInSearchBox("1234", registers);
    ASSERT_EQ(o.kind, SearchBoxOutcome::Kind::FoodByCode);
    EXPECT_EQ(o.food->code, "1_234");
    EXPECT_EQ(o.food->name, "Banan");
    EXPECT_EQ(search.mode(), FoodListMode::Empty) << "nothing is listed";
    EXPECT_EQ(search.lastSearchText(), "");

    // Text like this comes back as a text row instead of being searched.
    o = search.enterInSearchBox("Förmiddag: fika", registers);
    EXPECT_EQ(o.kind, SearchBoxOutcome::Kind::TextRow);
    EXPECT_EQ(o.text, "Förmiddag: fika");

    // A single character is too short and returns the message without searching.
    o = search.enterInSearchBox("g", registers);
    EXPECT_EQ(o.kind, SearchBoxOutcome::Kind::TooShort);
    EXPECT_EQ(o.message, "Minst två tecken behövs för att söka");
    EXPECT_EQ(search.mode(), FoodListMode::Empty);

    // Longer text is searched and remembered, and the box is not emptied when there are hits.
    o = search.enterInSearchBox("gröt", registers);
    EXPECT_EQ(o.kind, SearchBoxOutcome::Kind::Searched);
    EXPECT_EQ(o.count, 9);
    EXPECT_FALSE(o.emptiesSearchBox());
    EXPECT_EQ(search.lastSearchText(), "gröt");
    EXPECT_EQ(search.mode(), FoodListMode::Name);

    // A manufacturer's code is no national code: it is searched for as a word.
    o = search.enterInSearchBox("Nest1", registers);
    EXPECT_EQ(o.kind, SearchBoxOutcome::Kind::Searched);
    // This search found nothing, and emptiesSearchBox is true, unlike the "gröt" search that had
    // hits.
    EXPECT_TRUE(o.emptiesSearchBox());
    EXPECT_EQ(search.list().names.last(), "Ingen träff på  NEST1");
}

TEST_F(FoodSearchTest, ReSearchUsesTheBoxesAndRemembersTheText)
{
    FoodSearch search(index);
    // research reads the current boxes. With only Norwegian on, "torsk" lists the single Norwegian
    // match.
    search.options().swedish = false;
    search.options().norwegian = true;
    EXPECT_EQ(search.research("torsk"), 1);
    EXPECT_EQ(search.list().names.first(), "Torsk/No");
    EXPECT_EQ(search.lastSearchText(), "torsk");
    // visibleGroups follows the boxes too: the prompt row, then the groups that hold Norwegian
    // foods.
    EXPECT_EQ(search.visibleGroups(), QStringList({" Livsmedelsgrupper", "Fisk/No", "Gröt/No"}));

    search.options().swedish = true;
    // repeatLastSearch runs "torsk" again, now with Swedish on as well, and finds two.
    EXPECT_EQ(search.repeatLastSearch(), 2);
    // keywordSearch does not change lastSearchText, so the timer's search leaves the remembered
    // text alone.
    EXPECT_EQ(search.keywordSearch("banan"), 1) << "the timer's search";
    EXPECT_EQ(search.lastSearchText(), "torsk");
}

TEST(DirectEntryCode, PutsAnUnderscoreAfterALeadingDigit)
{
    const struct
    {
        QString typed, code;
    } cases[] = {
        {"1234", "1_234"}, {"12", "1_2"},   {"1_234", "1__234"},
        {"abc", "ABC"},    {"-5x", "-_5X"}, {"nest1", "NEST1"},
    };
    // Each case pairs typed text with its code. Letters are always upper-cased, and text starting
    // with a letter gets no underscore.
    for (const auto& c : cases)
        EXPECT_EQ(directEntryCode(c.typed), c.code) << c.typed.toStdString();
}

TEST(KeyLines, CodeAndPartsReadBackFromEveryKindOfLine)
{
    // foodKeyLine joins the name, the code in braces, the portion, '@' and the unit; parseKeyLine
    // reads these parts back.
    const QString key = foodKeyLine("Mjölk 3%", "1_123", "206", "glas");
    EXPECT_EQ(key, "Mjölk 3%{1_123}206@glas");
    const KeyLineParts parts = parseKeyLine(key);
    EXPECT_EQ(parts.code, "1_123");
    EXPECT_EQ(parts.portion, "206");
    EXPECT_EQ(parts.unit, "glas");

    EXPECT_EQ(codeOfKeyLine("Recept{receptallm3}4@"), "receptallm3");
    // A header key, and a key without a closing brace, give an empty code.
    EXPECT_EQ(codeOfKeyLine(" --- FABRIKANTER ---"), "");
    EXPECT_EQ(codeOfKeyLine("broken{1_2"), "");
    // Braces in a name cannot stand in for the code once the name is known.
    const QString odd = foodKeyLine("Bröd {special}", "5_1", "40", "st");
    // Without the name, the first braces are read, here the ones inside the name itself.
    EXPECT_EQ(codeOfKeyLine(odd), "special");
    // Given the name, reading starts after it, so the real code and unit are found.
    EXPECT_EQ(codeOfKeyLine(odd, "Bröd {special}"), "5_1");
    EXPECT_EQ(parseKeyLine(odd, "Bröd {special}").unit, "st");
}

TEST(Favourites, AddedInNameOrderOnceAndOnlyForFoodLines)
{
    FoodList list;
    // names has one line more than keys: the no-hit line at index 4 has no key.
    list.names = {"Citron", "           --- FABRIKANTER (+ = wwwinfo) ---", "Äpple", "banan",
                  "Ingen träff på  X"};
    list.keys = {"Citron{1_3}100@st", " --- FABRIKANTER ---", "Äpple{1_4}150@st",
                 "banan{1_2}125@st"};
    QStringList names{"Apelsin", "Zucchini"};
    QStringList keys{"Apelsin{1_1}150@st", "Zucchini{1_9}300@st"};

    // addFavourite returns the index where the name was inserted, or -1 when nothing is added.
    EXPECT_EQ(addFavourite(list, 0, names, keys), 1);
    EXPECT_EQ(addFavourite(list, 2, names, keys), 3) << "Ä sorts after Z";
    EXPECT_EQ(addFavourite(list, 3, names, keys), 1) << "letter case does not order";
    EXPECT_EQ(addFavourite(list, 0, names, keys), -1) << "a name is added once";
    EXPECT_EQ(addFavourite(list, 1, names, keys), -1) << "a header is no food";
    EXPECT_EQ(addFavourite(list, 4, names, keys), -1) << "the no-hit line has no key";
    // An index past the list is refused as well.
    EXPECT_EQ(addFavourite(list, 9, names, keys), -1);
    // Each insertion kept the names in order and each key beside its name.
    EXPECT_EQ(names, QStringList({"Apelsin", "banan", "Citron", "Zucchini", "Äpple"}));
    ASSERT_EQ(keys.size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        EXPECT_TRUE(keys[i].startsWith(names[i] + "{")) << keys[i].toStdString();
}

} // namespace
