#pragma once

#include "nutrients/foodindex.h"
#include "nutrients/foodregisters.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace velmora {

struct SharedTexts;

// What the food list shows; other parts of the program fill it with recent foods and
// favourites.
enum class FoodListMode { Empty, Name, Manufacturer, Recent, Favourites };

// The program's word for a list mode: "", "namn", "fabrikant", "senaste", "favorit".
QString foodListModeText(FoodListMode mode);

// The food list pair: the visible lines and, line for line, their key lines. The single
// no-hit line of a search has no key line, so `keys` may be one shorter than `names`.
struct FoodList
{
    QStringList names; // ListBoxLivs
    QStringList keys;  // ListBoxLivsH

    // The number of visible lines.
    int size() const { return int(names.size()); }

    // The code of line i read from its key line; empty for a section header, the no-hit line
    // or a line out of range.
    QString codeAt(int i) const;

    // Whether line i is a food (its key line carries a code).
    bool isFoodLine(int i) const { return !codeAt(i).isEmpty(); }
};

// The check boxes that steer the keyword search.
struct FoodSearchOptions
{
    bool swedish = true;      // "Svensk mat"
    bool norwegian = false;   // "Norsk mat"
    bool danish = false;      // "Dansk mat"
    bool commercial = false;  // "DABAS"
    bool showExpired = false; // "Visa även artiklar som UTGÅTT" answered Yes
};

// A filled food list and the number of food lines in it.
struct FoodSearchResult
{
    FoodList list;
    int count = 0;
};

// Display and key lines of the section headers of a search result.
struct SectionHeader
{
    QString display;
    QString key;
};

// The header a section starts with in a search result; the national section has none (both
// texts empty). For the commercial section `commercialChecked` picks the header of a checked
// or an unchecked "DABAS" box.
SectionHeader sectionHeader(FoodIndex::Section section, bool commercialChecked);

// The line shown when a search finds nothing: "Ingen träff på  " and the upper-cased text.
QString noHitLine(const QString& upperText);

// The keyword search over the index, section by section, each section in two passes (names
// that begin with the text, then names that contain it, or both of its words when it has a
// blank), with the filters of each section; the list carries the section headers, and the
// no-hit line when nothing was found. Walks memory only.
// `noHitText` begins the no-hit line in the current language.
FoodSearchResult searchFoods(const FoodIndex& index, const FoodSearchOptions& options,
                             const QString& text,
                             const QString& noHitText = QStringLiteral("Ingen träff på  "));

// Every national food whose upper-cased group equals the upper-cased group text (a text of
// fewer than 3 characters) or contains it (a longer one); no other filter applies.
FoodSearchResult filterByGroup(const FoodIndex& index, const QString& groupText);

// Every manufacturer product whose upper-cased code contains the upper-cased key.
FoodSearchResult filterByManufacturer(const FoodIndex& index, const QString& key);

// The code typed for direct entry: upper-cased, and with "_" before the second character when
// the first sorts at or before "9" ("1234" gives "1_234").
QString directEntryCode(const QString& text);

// The national food whose code directEntryCode(text) gives, looked up in lunova100 only.
std::optional<FoodRecord> findByDirectEntry(const QString& text, const FoodRegisters& registers);

// The message for a search text that is too short.
inline QString searchTooShortMessage()
{
    return QStringLiteral("Minst två tecken behövs för att söka");
}

// The question of "Visa även artiklar som UTGÅTT" (Yes shows expired foods, No hides them,
// Cancel keeps the choice); a re-search follows.
inline QString showExpiredQuestion()
{
    return QStringLiteral("Visa också artiklar som UTGÅTT");
}

// The notice shown on every click on "DABAS".
inline QString commercialNotice()
{
    return QStringLiteral("OBS! Dabas-produkter är ofta ofullständigt deklarerade och produkter "
                          "kan utgå i kommande uppdateringar");
}

// The status text while the commercial register waits to be read.
inline QString commercialWaitText()
{
    return QStringLiteral("Wait while reading");
}

// What Enter in the search box (or the name search) leads to.
struct SearchBoxOutcome
{
    enum class Kind {
        TextRow,    // the text goes into the meal as a text row
        FoodByCode, // a national food was found by its code: put `food` into the meal
        Searched,   // the keyword search filled the food list
        TooShort,   // show `message`; nothing else changes
    };
    Kind kind = Kind::Searched;
    QString text;                   // TextRow: the whole text
    std::optional<FoodRecord> food; // FoodByCode
    int count = 0;                  // Searched: the number of food lines
    QString message;                // TooShort

    // Searched without a food line: the search box is emptied and keeps the focus; otherwise
    // line 0 is selected and the list gets the focus.
    bool emptiesSearchBox() const { return kind == Kind::Searched && count == 0; }
};

// The food list of the main window with the state the searches and filters keep: the check box
// options, the list mode and the last search text. Filling the list never touches a table,
// except that Enter first tries the typed text as a national code.
class FoodSearch
{
public:
    // A search over `index`, which must outlive it.
    explicit FoodSearch(const FoodIndex& index) : mIndex(&index) {}

    // The index searched.
    const FoodIndex& index() const { return *mIndex; }

    // Takes the texts of the current language: the no-hit line, the too-short message and the
    // first item of the group box.
    void setTexts(const SharedTexts& texts);

    // The check boxes.
    const FoodSearchOptions& options() const { return mOptions; }
    FoodSearchOptions& options() { return mOptions; }

    // The food list pair.
    const FoodList& list() const { return mList; }

    // What the food list shows.
    FoodListMode mode() const { return mMode; }

    // The text of the last search started with Enter, the name search or a national-table box.
    QString lastSearchText() const { return mLastSearchText; }

    // The keyword search into the food list (list mode "namn"); returns the number of food
    // lines. The caller puts the group and manufacturer boxes back to item 0. The search
    // timer calls this with the search box text as it stands.
    int keywordSearch(const QString& text);

    // The group filter into the food list (list mode "namn"); returns the number of lines.
    int groupFilter(const QString& groupText);

    // The manufacturer filter into the food list (list mode "fabrikant"); returns the number
    // of lines.
    int manufacturerFilter(const QString& key);

    // The company filter: the keyword search for "/" + company.
    int companyFilter(const QString& company);

    // The re-search after a national-table box or the expired choice: the keyword search with
    // the search box text, remembered as the last search text; returns the number of food
    // lines (0: empty the search box and focus it; otherwise focus the list).
    int research(const QString& searchBoxText);

    // The keyword search with the last search text (after a click on "DABAS").
    int repeatLastSearch() { return keywordSearch(mLastSearchText); }

    // Enter in the search box: a text with ":" becomes a text row; otherwise the name search
    // rules below.
    SearchBoxOutcome enterInSearchBox(const QString& text, const FoodRegisters& registers);

    // A search text of 2 or more characters is first tried as a national code, then searched
    // for by keyword and remembered as the last search text; a shorter one gives the
    // too-short message and changes nothing.
    SearchBoxOutcome nameSearch(const QString& text, const FoodRegisters& registers);

    // Fills the food list with other lines (recent foods, favourites) and sets the mode.
    void showList(const QStringList& names, const QStringList& keys, FoodListMode mode);

    // Empties the food list (after a recipe is stored or deleted); the mode stays.
    void clearList() { mList = {}; }

    // The visible group list for the current national-table boxes, under the group box's
    // first item in the current language.
    QStringList visibleGroups() const
    {
        return mIndex->visibleGroups(mOptions.swedish, mOptions.norwegian, mGroupHeader);
    }

private:
    int take(FoodSearchResult result, FoodListMode mode);

    const FoodIndex* mIndex;
    FoodSearchOptions mOptions;
    FoodList mList;
    FoodListMode mMode = FoodListMode::Empty;
    QString mLastSearchText;
    QString mNoHitText = QStringLiteral("Ingen träff på  ");
    QString mTooShortText = searchTooShortMessage();
    QString mGroupHeader = FoodIndex::defaultGroupHeader();
};

// Inserts a name and its key line into a pair of sorted lists (favourites, recent foods) at
// the position the name takes in the sorted visible list; returns that position, or -1 and
// changes nothing when the list already holds the same name.
int insertSortedPair(QStringList& names, QStringList& keys, const QString& name,
                     const QString& keyLine);

// Adds line `index` of the food list to the favourites pair as insertSortedPair() does;
// returns the position, or -1 when the line is no food (a section header, the no-hit line,
// out of range) or the name is already a favourite.
int addFavourite(const FoodList& list, int index, QStringList& favouriteNames,
                 QStringList& favouriteKeys);

} // namespace velmora
