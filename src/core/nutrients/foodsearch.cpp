/*
 * Fills the main window's food list from the in-memory food index. The keyword search walks the
 * sections in a fixed order, adding each section's header, then its prefix matches, then its
 * contains matches, and adds a no-hit line when no food is found. The group and manufacturer
 * filters fill the list from one section, without headers. FoodSearch holds the list, its mode,
 * the check box options and the last search text, and each search or filter replaces the list
 * through take(). Enter in the search box may first try the text as a national code in the
 * registers.
 */
#include "nutrients/foodsearch.h"

#include "base/lettercase.h"
#include "base/sortedlist.h"
#include "languages/sharedtexts.h"

#include <vector>

namespace velmora {

namespace {

using Section = FoodIndex::Section;

// The order of sections in a result list; the national section comes first and, having no header,
// opens the list with its foods.
constexpr std::array<Section, FoodIndex::kSectionCount> kSearchOrder{
    Section::National,   Section::Manufacturer, Section::Own,
    Section::Commercial, Section::OwnRecipes,   Section::GeneralRecipes};

// The filters of one section. Placeholder rows are kept out of both passes: a contains match
// would otherwise list every "RESERV" row of the own register for a word like "serv".
struct SectionFilters
{
    bool placeholder = false;
    bool expired = false;
    bool national = false;
};

// National foods take every filter, manufacturer products lose placeholders and expired rows, own
// and commercial values lose only placeholders, and recipes are never filtered.
SectionFilters filtersOf(Section s)
{
    switch (s) {
    case Section::National:
        return {true, true, true};
    case Section::Manufacturer:
        return {true, true, false};
    case Section::Own:
    case Section::Commercial:
        return {true, false, false};
    case Section::OwnRecipes:
    case Section::GeneralRecipes:
        break;
    }
    return {};
}

bool passesFilters(const FoodIndexEntry& e, const SectionFilters& f,
                   const FoodSearchOptions& options)
{
    if (f.placeholder && e.has(FoodIndexEntry::Placeholder))
        return false;
    if (f.expired && !options.showExpired && e.has(FoodIndexEntry::Expired))
        return false;
    // An entry with neither language flag counts as Swedish; one with both flags needs both the
    // Norwegian and the Danish box.
    if (f.national) {
        const bool norwegian = e.has(FoodIndexEntry::Norwegian);
        const bool danish = e.has(FoodIndexEntry::Danish);
        if (norwegian && !options.norwegian)
            return false;
        if (danish && !options.danish)
            return false;
        if (!norwegian && !danish && !options.swedish)
            return false;
    }
    return true;
}

// Whether the n characters at a and b are the same; search words are a few letters long, too
// short to pay for a library call per comparison.
bool sameChars(const QChar* a, const QChar* b, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// Names are short, so a plain scan for the first character beats the general string search
// with its set-up cost; an empty needle occurs everywhere.
bool occursIn(QStringView needle, const QString& text)
{
    const qsizetype n = needle.size();
    if (n == 0)
        return true;
    const QChar* h = text.constData();
    const QChar* rest = needle.data() + 1;
    const QChar first = needle.front();
    // When the text is shorter than the needle, last is negative and the loop never runs, so the
    // result is false.
    for (qsizetype i = 0, last = text.size() - n; i <= last; ++i)
        if (h[i] == first && sameChars(h + i + 1, rest, n - 1))
            return true;
    return false;
}

// Both parts of a two-word text occur in a name. An empty part (a blank at either end of the
// text) is found nowhere: empty text matches nothing.
bool bothOccurIn(QStringView part1, QStringView part2, const QString& text)
{
    // The parts may occur in either order and may overlap: "ÄPP" and "PLE" both occur in "ÄPPLE".
    return !part1.isEmpty() && !part2.isEmpty() && occursIn(part1, text) && occursIn(part2, text);
}

bool beginsWith(const QString& text, QStringView prefix)
{
    // The size check keeps sameChars() from reading past the end of text.
    return text.size() >= prefix.size() &&
           sameChars(text.constData(), prefix.data(), prefix.size());
}

void addFood(FoodSearchResult& r, const FoodIndexEntry& e)
{
    // Each food adds its name and its key line together, so the two lists stay line for line.
    r.list.names << e.record.name;
    r.list.keys << e.keyLine;
    ++r.count;
}

} // namespace

QString foodListModeText(FoodListMode mode)
{
    switch (mode) {
    case FoodListMode::Empty:
        return {};
    case FoodListMode::Name:
        return QStringLiteral("namn");
    case FoodListMode::Manufacturer:
        return QStringLiteral("fabrikant");
    case FoodListMode::Recent:
        return QStringLiteral("senaste");
    case FoodListMode::Favourites:
        return QStringLiteral("favorit");
    }
    return {};
}

QString FoodList::codeAt(int i) const
{
    // Both sizes are checked because keys may be one line shorter than names.
    if (i < 0 || i >= keys.size() || i >= names.size())
        return {};
    return codeOfKeyLine(keys[i], names[i]);
}

SectionHeader sectionHeader(FoodIndex::Section section, bool commercialChecked)
{
    switch (section) {
    case Section::National:
        return {};
    case Section::Manufacturer:
        return {QStringLiteral("           --- FABRIKANTER (+ = wwwinfo) ---"),
                QStringLiteral(" --- FABRIKANTER ---")};
    case Section::Own:
        return {QStringLiteral("                         --- EGNA VÄRDEN ---"),
                QStringLiteral(" --- EGNA VÄRDEN ---")};
    case Section::Commercial:
        if (commercialChecked)
            return {QStringLiteral("                         --- DABAS ---"),
                    QStringLiteral(" --- DABAS ---")};
        return {QStringLiteral("                         --- DABAS EJ AKTIVERAD ---"),
                QStringLiteral("         --- DABAS EJ AKTIVERAD ---")};
    case Section::OwnRecipes:
        return {QStringLiteral("                         --- RECEPT EGNA ---"),
                QStringLiteral(" --- RECEPT EGNA---")};
    case Section::GeneralRecipes:
        return {QStringLiteral("                         --- RECEPT ALLMÄNNA ---"),
                QStringLiteral(" --- RECEPT ALLMÄNNA---")};
    }
    return {};
}

QString noHitLine(const QString& upperText)
{
    return QStringLiteral("Ingen träff på  ") + upperText;
}

FoodSearchResult searchFoods(const FoodIndex& index, const FoodSearchOptions& options,
                             const QString& text, const QString& noHitText)
{
    FoodSearchResult r;
    // The text splits at its first blank only: "RÖD ÄPPLE SKAL" gives part1 "RÖD" and part2 "ÄPPLE
    // SKAL", and the latter is searched as one string. The prefix pass still uses the whole text,
    // blank included.
    const QString upper = upperCase1252(text);
    const qsizetype blank = upper.indexOf(QLatin1Char(' '));
    const bool twoParts = blank >= 0;
    const QStringView whole(upper);
    const QStringView part1 = twoParts ? whole.left(blank) : QStringView();
    const QStringView part2 = twoParts ? whole.mid(blank + 1) : QStringView();
    std::vector<const FoodIndexEntry*> containsMatches;

    for (Section section : kSearchOrder) {
        const SectionHeader header = sectionHeader(section, options.commercial);
        // Headers are added before the skips below, so an unchecked DABAS box still shows its "EJ
        // AKTIVERAD" header and an empty text still lists every header.
        if (section != Section::National) {
            r.list.names << header.display;
            r.list.keys << header.key;
        }
        if (section == Section::Commercial && !options.commercial)
            continue;
        // Every name begins with and contains the empty text, yet it must find nothing.
        if (upper.isEmpty())
            continue;
        const SectionFilters filters = filtersOf(section);
        // One walk serves both passes: prefix matches are listed at once, contains matches
        // afterwards in index order. Both passes apply the same filters, so the names pass 1
        // lists are exactly its prefix matches.
        containsMatches.clear();
        for (const FoodIndexEntry& e : index.entries(section)) {
            if (!passesFilters(e, filters, options))
                continue;
            if (beginsWith(e.upperName, whole))
                addFood(r, e);
            else if (twoParts ? bothOccurIn(part1, part2, e.upperName)
                              : occursIn(whole, e.upperName))
                containsMatches.push_back(&e);
        }
        for (const FoodIndexEntry* e : containsMatches)
            addFood(r, *e);
    }
    // count holds food lines only, so a list of headers alone still gets the no-hit line, which
    // has no key line.
    if (r.count == 0)
        r.list.names << noHitText + upper;
    return r;
}

FoodSearchResult filterByGroup(const FoodIndex& index, const QString& groupText)
{
    FoodSearchResult r;
    const QString upper = upperCase1252(groupText);
    // A short text must match the group exactly: "FI" matches only the group "FI", while "FIS"
    // matches every group containing it.
    const bool exact = upper.size() < 3;
    for (const FoodIndexEntry& e : index.entries(Section::National))
        if (exact ? e.upperGroup == upper : e.upperGroup.contains(upper))
            addFood(r, e);
    return r;
}

FoodSearchResult filterByManufacturer(const FoodIndex& index, const QString& key)
{
    FoodSearchResult r;
    // Item 0 is the box's caption, not a maker.
    if (key == FoodIndex::manufacturers().front().key)
        return r;
    // No headers and no no-hit line are added here, so finding nothing gives an empty list.
    const QString upperKey = upperCase1252(key);
    for (const FoodIndexEntry& e : index.entries(Section::Manufacturer))
        if (occursIn(upperKey, e.upperCode))
            addFood(r, e);
    return r;
}

QString directEntryCode(const QString& text)
{
    QString code = upperCase1252(text);
    // Any first character at or below "9" gets the underscore, which includes digits but also
    // blanks and most punctuation, and a single character is left alone. For example, "1234" gives
    // "1_234" and "ab" gives "AB".
    if (code.size() >= 2 && code.front().unicode() <= u'9')
        code.insert(1, QLatin1Char('_'));
    return code;
}

std::optional<FoodRecord> findByDirectEntry(const QString& text, const FoodRegisters& registers)
{
    const QString code = directEntryCode(text);
    // An empty text gives no code and is not looked up.
    if (code.isEmpty())
        return std::nullopt;
    return registers.findFoodIn(code, {kNationalRegister});
}

int FoodSearch::take(FoodSearchResult result, FoodListMode mode)
{
    // The whole list is replaced; only the food-line count goes back to the caller.
    mList = std::move(result.list);
    mMode = mode;
    return result.count;
}

void FoodSearch::setTexts(const SharedTexts& texts)
{
    mNoHitText = texts.searchNoHit;
    mTooShortText = texts.searchTooShort;
    mGroupHeader = texts.foodGroupsEntry;
}

int FoodSearch::keywordSearch(const QString& text)
{
    return take(searchFoods(*mIndex, mOptions, text, mNoHitText), FoodListMode::Name);
}

int FoodSearch::groupFilter(const QString& groupText)
{
    return take(filterByGroup(*mIndex, groupText), FoodListMode::Name);
}

int FoodSearch::manufacturerFilter(const QString& key)
{
    return take(filterByManufacturer(*mIndex, key), FoodListMode::Manufacturer);
}

int FoodSearch::companyFilter(const QString& company)
{
    // The keyword search upper-cases the text, and a company name with a blank is searched as two
    // parts: "/" with its first word, and the rest.
    return keywordSearch(QLatin1Char('/') + company);
}

int FoodSearch::research(const QString& searchBoxText)
{
    // Only this path stores the search text, and nameSearch() reaches it through here;
    // keywordSearch() alone leaves it unchanged, so repeatLastSearch() keeps using it.
    mLastSearchText = searchBoxText;
    return keywordSearch(searchBoxText);
}

SearchBoxOutcome FoodSearch::enterInSearchBox(const QString& text, const FoodRegisters& registers)
{
    // A colon anywhere decides before the length check, so even ":" alone becomes a text row.
    if (text.contains(QLatin1Char(':'))) {
        SearchBoxOutcome o;
        o.kind = SearchBoxOutcome::Kind::TextRow;
        o.text = text;
        return o;
    }
    return nameSearch(text, registers);
}

SearchBoxOutcome FoodSearch::nameSearch(const QString& text, const FoodRegisters& registers)
{
    SearchBoxOutcome o;
    // The length counts the raw text, blanks included, so " a" is long enough.
    if (text.size() < 2) {
        o.kind = SearchBoxOutcome::Kind::TooShort;
        o.message = mTooShortText;
        return o;
    }
    // When a code is found, the list, the mode and the last search text stay as they were.
    if (std::optional<FoodRecord> food = findByDirectEntry(text, registers)) {
        o.kind = SearchBoxOutcome::Kind::FoodByCode;
        o.food = std::move(food);
        return o;
    }
    o.kind = SearchBoxOutcome::Kind::Searched;
    o.count = research(text);
    return o;
}

void FoodSearch::showList(const QStringList& names, const QStringList& keys, FoodListMode mode)
{
    mList.names = names;
    mList.keys = keys;
    mMode = mode;
}

int insertSortedPair(QStringList& names, QStringList& keys, const QString& name,
                     const QString& keyLine)
{
    // Duplicates are judged by the exact name, not by the key line.
    if (names.contains(name))
        return -1;
    const qsizetype at = sortedInsertPosition(names, name);
    names.insert(at, name);
    // A pair read from a cut-off file may lack key lines at its end.
    keys.insert(std::min(at, keys.size()), keyLine);
    return int(at);
}

int addFavourite(const FoodList& list, int index, QStringList& favouriteNames,
                 QStringList& favouriteKeys)
{
    // isFoodLine() checks the index against both lists, so both subscripts below are in range.
    if (!list.isFoodLine(index))
        return -1;
    return insertSortedPair(favouriteNames, favouriteKeys, list.names[index], list.keys[index]);
}

} // namespace velmora
