/*
 * Holds a fixed table of the four interface languages in number order, plus lookups by number,
 * stored name and menu item. It also holds the per-language lists of country features to show,
 * hide or untick. The number lookup indexes the array directly; the name and menu lookups scan it
 * and return the first exact match.
 */
#include "languages/language.h"

namespace velmora {

const std::array<LanguageInfo, kLanguageCount>& languages()
{
    // Built once, on the first call. Entry k must carry number k+1, because languageByNumber
    // indexes by number - 1.
    static const std::array<LanguageInfo, kLanguageCount> all = {{
        {Language::Swedish, 1, QStringLiteral("svenska"), QStringLiteral("Svenska1"),
         QStringLiteral("Svenska"), 3},
        {Language::English, 2, QStringLiteral("engelska"), QStringLiteral("Engelska1"),
         QStringLiteral("English"), 4},
        {Language::Danish, 3, QStringLiteral("danska"), QStringLiteral("Danska1"),
         QStringLiteral("Dansk"), 5},
        {Language::Norwegian, 4, QStringLiteral("norska"), QStringLiteral("Norska1"),
         QStringLiteral("Norsk"), 6},
    }};
    return all;
}

const LanguageInfo* languageByNumber(int number)
{
    // For example, 3 returns all[2], Danish; 0 and 5 return nullptr instead of indexing outside
    // the array.
    if (number < 1 || number > kLanguageCount)
        return nullptr;
    return &languages()[number - 1];
}

const LanguageInfo* languageByName(const QString& name)
{
    for (const LanguageInfo& info : languages()) {
        // The match is exact and case-sensitive, so "Svenska" finds nothing while "svenska" finds
        // language 1.
        if (info.name == name)
            return &info;
    }
    return nullptr;
}

const LanguageInfo* languageByMenuItem(const QString& menuItem)
{
    for (const LanguageInfo& info : languages()) {
        if (info.menuItem == menuItem)
            return &info;
    }
    return nullptr;
}

QList<FeatureChange> languageFeatureChanges(int languageNumber)
{
    const QString main = QStringLiteral("Form1");
    const QString topList = QStringLiteral("FormToppen");
    // untick defaults to false; only the CheckBoxDabas entries for languages 3 and 2 set it.
    const auto change = [](const QString& window, const char* component, bool visible,
                           bool untick = false) {
        return FeatureChange{window, QString::fromLatin1(component), visible, untick};
    };
    switch (languageNumber) {
    // Swedish and Norwegian list all five controls as shown. This undoes any hiding left behind by
    // an earlier switch to 3 or 2.
    case 1:
    case 4:
        return {change(main, "Perkgkroppsvikt1", true), change(main, "Aktiviteter1", true),
                change(main, "Dabas1", true), change(main, "CheckBoxDabas", true),
                change(topList, "Label2", true)};
    case 3:
        // The per-kg norms, the activity norms and the commercial register rest on Swedish
        // tables that have no Danish counterpart.
        return {change(main, "Perkgkroppsvikt1", false), change(main, "Aktiviteter1", false),
                change(main, "Dabas1", false), change(main, "CheckBoxDabas", false, true),
                change(topList, "Label2", false)};
    // English lists only two controls, so Perkgkroppsvikt1, Dabas1 and Label2 keep their state.
    // After 3 then 2, they are still hidden.
    case 2:
        return {change(main, "Aktiviteter1", false), change(main, "CheckBoxDabas", false, true)};
    default:
        return {};
    }
}

} // namespace velmora
