#pragma once

#include <QList>
#include <QString>
#include <array>

namespace velmora {

// The four interface languages by their numbers; the numbers are what the program stores as the
// current language and what other parts compare (Danish, 3, writes "spsk" for "msk").
enum class Language { Swedish = 1, English = 2, Danish = 3, Norwegian = 4 };

// Number of interface languages.
constexpr int kLanguageCount = 4;

// One interface language: how it is named, chosen and found in the language table.
struct LanguageInfo
{
    Language language;
    // 1 svenska, 2 engelska, 3 danska, 4 norska.
    int number;
    // The stored name: "svenska", "engelska", "danska" or "norska".
    QString name;
    // Object name of its item in the main window's "Language" menu.
    QString menuItem;
    // Caption of that menu item, in the language itself.
    QString menuCaption;
    // Column of sprak.skv holding its texts (3 to 6, counted from 1).
    int tableColumn;
};

// The four languages in number order.
const std::array<LanguageInfo, kLanguageCount>& languages();

// The language with the given number, or nullptr for a number outside 1..4.
const LanguageInfo* languageByNumber(int number);

// The language with the given stored name ("svenska" ...), or nullptr.
const LanguageInfo* languageByName(const QString& name);

// The language chosen by the given "Language" menu item ("Svenska1" ...), or nullptr.
const LanguageInfo* languageByMenuItem(const QString& menuItem);

// The number of a language.
inline int languageNumber(Language language)
{
    return static_cast<int>(language);
}

// What a language switch shows, hides or unticks outside the texts: features that exist only
// for some countries. A control not listed keeps its state.
struct FeatureChange
{
    // Object name of the window that holds the control ("Form1", "FormToppen").
    QString window;
    // Object name of the control (a menu item, check box or label).
    QString component;
    // Shown (true) or hidden (false).
    bool visible = true;
    // The check box is also unticked, without its click handling, so a hidden commercial
    // register box cannot keep that register in the food search.
    bool untick = false;
};

// The country features of a language's text set; empty for a number outside 1..4.
QList<FeatureChange> languageFeatureChanges(int languageNumber);

} // namespace velmora
