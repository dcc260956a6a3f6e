/*
 * Maps a country code to the start-up features by exact, case-sensitive comparison with "S", "X",
 * "N", "D" and "E". Any other code, lower-case ones included, returns the defaults from
 * CountryFeatures unchanged.
 */
#include "languages/country.h"

namespace velmora {

CountryFeatures countryFeatures(const QString& countryCode)
{
    CountryFeatures f;
    if (countryCode == QLatin1String("S")) {
        f.checkedTable = NationalTable::Swedish;
        f.searchBoxText = QStringLiteral("Sök");
        f.startLanguage = 1;
    } else if (countryCode == QLatin1String("X")) {
        f.hidesLanguageChoice = true;
        f.checkedTable = NationalTable::Swedish;
        f.searchBoxText = QStringLiteral("Sök");
        f.startLanguage = 1;
    } else if (countryCode == QLatin1String("N")) {
        f.checkedTable = NationalTable::Norwegian;
        f.searchBoxText = QStringLiteral("Sök");
        f.startLanguage = 4;
    } else if (countryCode == QLatin1String("D")) {
        f.breakfastButtonName = QStringLiteral("M-mad");
        f.breakfastLongName = QStringLiteral("Morgenmad");
        f.checkedTable = NationalTable::Danish;
        f.searchBoxText = QStringLiteral("Sök");
        f.startLanguage = 3;
    } else if (countryCode == QLatin1String("E")) {
        f.breakfastButtonName = QStringLiteral("B-fast");
        f.breakfastLongName = QStringLiteral("BreakFast");
        f.checkedTable = NationalTable::Swedish;
        f.searchBoxText = QStringLiteral("Find");
        f.startLanguage = 2;
    }
    return f;
}

} // namespace velmora
