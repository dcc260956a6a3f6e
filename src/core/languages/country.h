#pragma once

#include <QString>

namespace velmora {

// The national food table whose check box start-up ticks.
enum class NationalTable { None, Swedish, Norwegian, Danish };

// What a country code changes at start-up, as data, so the main window only applies it.
struct CountryFeatures
{
    // Caption of the first meal button.
    QString breakfastButtonName = QStringLiteral("Frukost");
    // Long name of meal 0 (the current meal name at start).
    QString breakfastLongName = QStringLiteral("Frukost");
    // The "Language" menu and the three national-table check boxes are hidden.
    bool hidesLanguageChoice = false;
    // The national-table check box that is ticked (its click handling runs).
    NationalTable checkedTable = NationalTable::None;
    // Text put into the search box; empty leaves the box as it is.
    QString searchBoxText;
    // Language switched to: 1 svenska, 2 engelska, 3 danska, 4 norska; 0 leaves the language.
    int startLanguage = 0;
};

// The features of an upper-cased country code ("S", "N", "D", "E", "X"); any other code gives
// the defaults, which change nothing.
CountryFeatures countryFeatures(const QString& countryCode);

} // namespace velmora
