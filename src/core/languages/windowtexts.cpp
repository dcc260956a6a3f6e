/*
 * Builds and serves the built-in window texts. The target builders make TextTarget values.
 * WindowTextSets::add spreads each table row over three per-language hashes keyed by window object
 * name, and texts and windows map a language number to one of those hashes. builtInWindowTexts
 * fills a single static instance once from every area's function, and languageTexts reads from it.
 */
#include "languages/windowtexts.h"

#include "languages/diabeteswindowtexts.h"
#include "languages/infowindowtexts.h"
#include "languages/mainwindowtexts.h"
#include "languages/normwindowtexts.h"
#include "languages/nutrientwindowtexts.h"
#include "languages/recipewindowtexts.h"
#include "languages/reportwindowtexts.h"
#include "languages/surveywindowtexts.h"

#include <algorithm>

namespace velmora {

using namespace target;

bool WindowText::sameTarget(const WindowText& other) const
{
    // Every field except text is compared, so two entries that differ only in wording replace each
    // other. For window captions, component and field are empty and row and column are 0, so all
    // of a window's caption entries match.
    return role == other.role && component == other.component && row == other.row &&
           column == other.column && field == other.field;
}

namespace target {

TextTarget windowCaption()
{
    return {TextRole::WindowCaption, QString(), 0, 0, QString()};
}

TextTarget caption(const char* component)
{
    return {TextRole::Caption, QString::fromLatin1(component), 0, 0, QString()};
}

TextTarget items(const char* component)
{
    return {TextRole::Items, QString::fromLatin1(component), 0, 0, QString()};
}

TextTarget lines(const char* component)
{
    return {TextRole::Lines, QString::fromLatin1(component), 0, 0, QString()};
}

TextTarget gridCell(const char* component, int row, int column)
{
    return {TextRole::GridCell, QString::fromLatin1(component), row, column, QString()};
}

TextTarget chartTitle(const char* component)
{
    return {TextRole::ChartTitle, QString::fromLatin1(component), 0, 0, QString()};
}

TextTarget columnTitle(const char* component, const char* field)
{
    return {TextRole::ColumnTitle, QString::fromLatin1(component), 0, 0, QString::fromUtf8(field)};
}

} // namespace target

namespace {

// Index of a language's own set: Swedish 0, English 1, Danish 2; Norwegian shares Swedish.
int setIndex(int languageNumber)
{
    // Language 1 or 4 reads set 0, 2 reads set 1, and 3 reads set 2. Any other number, such as 0
    // or 5, gives -1, and the lookups below then return empty results.
    switch (languageNumber) {
    case 1:
    case 4:
        return 0;
    case 2:
        return 1;
    case 3:
        return 2;
    default:
        return -1;
    }
}

// The search is linear. A match is overwritten where it stands, so a later row for the same target
// keeps the earlier row's position in the list. Only new targets are appended.
void put(QList<WindowText>& set, const TextTarget& target, const char* text)
{
    WindowText entry{target.role,   target.component, target.row,
                     target.column, target.field,     QString::fromUtf8(text)};
    for (WindowText& existing : set) {
        if (existing.sameTarget(entry)) {
            existing = entry;
            return;
        }
    }
    set.append(entry);
}

} // namespace

void WindowTextSets::add(const QString& windowObjectName,
                         std::initializer_list<TranslatedText> rows)
{
    // Copies the braced rows into a QList and uses the run-time overload.
    add(windowObjectName, QList<TranslatedText>(rows));
}

void WindowTextSets::add(const QString& windowObjectName, const QList<TranslatedText>& rows)
{
    for (const TranslatedText& row : rows) {
        // Reorders the row's texts into set-index order. For example, {"Ny", "Ny", "New"} becomes
        // Swedish "Ny" at 0, English "New" at 1 and Danish "Ny" at 2.
        const char* texts[3] = {row.swedish, row.english, row.danish};
        for (int k = 0; k < 3; ++k) {
            // mSets[k][name] creates the window's entry only when a text is put. A window with no
            // non-null text for a language therefore never becomes a key of that set.
            if (texts[k])
                put(mSets[k][windowObjectName], row.target, texts[k]);
        }
    }
}

QList<WindowText> WindowTextSets::texts(const QString& windowObjectName, int languageNumber) const
{
    const int k = setIndex(languageNumber);
    if (k < 0)
        return {};
    // An unknown window gives an empty list.
    return mSets[k].value(windowObjectName);
}

QStringList WindowTextSets::windows(int languageNumber) const
{
    const int k = setIndex(languageNumber);
    if (k < 0)
        return {};
    // QHash keys come in no fixed order, hence the sort.
    QStringList names = mSets[k].keys();
    std::sort(names.begin(), names.end());
    return names;
}

const WindowTextSets& builtInWindowTexts()
{
    // A function-local static is initialised once, on first call, even with concurrent callers.
    // The call order matters: a later area function that adds rows for the same window and target
    // replaces the earlier wording.
    static const WindowTextSets sets = [] {
        WindowTextSets s;
        addMainWindowTexts(s);
        addNutrientWindowTexts(s);
        addNormWindowTexts(s);
        addReportWindowTexts(s);
        addRecipeWindowTexts(s);
        addDiabetesWindowTexts(s);
        addSurveyWindowTexts(s);
        addInfoWindowTexts(s);
        return s;
    }();
    return sets;
}

QList<WindowText> languageTexts(const QString& windowObjectName, int languageNumber)
{
    return builtInWindowTexts().texts(windowObjectName, languageNumber);
}

} // namespace velmora
