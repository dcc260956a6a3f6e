/*
 * Tracks the run's current language, its shared texts and a map of main-window captions. switchTo
 * reads and parses the language table, stores its captions, then applies the built-in shared text
 * set only when the table had no error. It packs everything the windows must apply into a
 * LanguageSwitch. The breakfast button name is reconciled between the table and the set, and
 * applyCountry seeds it before any switch.
 */
#include "languages/languagestate.h"

namespace velmora {

namespace {

const QString kBreakfastButton = QStringLiteral("SpeedButton1");

} // namespace

QList<WindowText> LanguageSwitch::windowTexts(const QString& windowObjectName) const
{
    // A failed or empty switch gives every window an empty list, so none of them changes its
    // texts.
    if (!setApplied)
        return {};
    return languageTexts(windowObjectName, languageNumber);
}

// The caption map starts with every language control's design caption, so mainCaption answers
// correctly before the first switch.
LanguageState::LanguageState() : mName(languageByNumber(1)->name), mShared(SharedTexts::initial())
{
    for (const LanguageControl& control : languageControls())
        mMainCaptions.insert(control.component, control.designCaption);
}

QString LanguageState::mainCaption(const QString& component) const
{
    return mMainCaptions.value(component);
}

void LanguageState::applyCountry(const CountryFeatures& country)
{
    // The country's name goes into both the shared texts and the caption map, so sharedTexts() and
    // mainCaption("SpeedButton1") agree.
    mShared.breakfastButton = country.breakfastButtonName;
    mShared.currentMealNames[0] = country.breakfastLongName;
    mMainCaptions.insert(kBreakfastButton, country.breakfastButtonName);
}

LanguageSwitch LanguageState::switchTo(int languageNumber, const QString& languageTablePath)
{
    // An invalid number skips reading the file entirely; the empty table is never used, because
    // the next overload returns early.
    if (!languageByNumber(languageNumber))
        return switchTo(languageNumber, LanguageTable());
    return switchTo(languageNumber, readLanguageTable(languageTablePath));
}

LanguageSwitch LanguageState::switchTo(int languageNumber, const LanguageTable& table)
{
    LanguageSwitch result;
    const LanguageInfo* language = languageByNumber(languageNumber);
    // Nothing changes here: the result repeats the current language with no captions, setApplied
    // false and no error.
    if (!language) {
        result.languageNumber = mNumber;
        result.languageName = mName;
        result.sharedTexts = mShared;
        return result;
    }
    // The number and name change before the table is checked, so they stay switched even when the
    // table turns out to be bad.
    mNumber = language->number;
    mName = language->name;
    result.languageNumber = mNumber;
    result.languageName = mName;

    // The table's text for the breakfast button is also the breakfast button name, which every
    // recalculation puts back on the button; so where the table names it, it wins over the set.
    std::optional<QString> tableBreakfast;
    result.mainWindowCaptions = captionsForLanguage(table, *language);
    for (const ControlCaption& caption : result.mainWindowCaptions) {
        mMainCaptions.insert(caption.component, caption.caption);
        if (caption.component == kBreakfastButton)
            tableBreakfast = caption.caption;
    }
    // This runs before the error check, so a failed switch still reports the table's breakfast
    // name in sharedTexts.
    if (tableBreakfast)
        mShared.breakfastButton = *tableBreakfast;

    // The switch stops here with the captions up to the bad line already stored. The built-in set
    // is not applied, and features and row labels stay empty.
    if (table.error) {
        result.error = table.error->message;
        result.sharedTexts = mShared;
        return result;
    }

    // The table's breakfast name is written back after the set is applied, so the table wins over
    // the set.
    applySharedTextSet(mNumber, mShared);
    if (tableBreakfast) {
        mShared.breakfastButton = *tableBreakfast;
    } else {
        // When the table gives no breakfast caption, the set's name becomes the button's caption
        // and is appended after the table's captions.
        mMainCaptions.insert(kBreakfastButton, mShared.breakfastButton);
        result.mainWindowCaptions.append({kBreakfastButton, mShared.breakfastButton});
    }

    result.setApplied = true;
    result.features = languageFeatureChanges(mNumber);
    // Rows 2 to 4 take whatever those buttons now show: a table caption from this or an earlier
    // switch, or else the design caption.
    result.settingsMealRowLabels = {mShared.breakfastButton, mMainCaptions.value("SpeedButton2"),
                                    mMainCaptions.value("SpeedButton3"),
                                    mMainCaptions.value("SpeedButton4")};
    // The five last meal buttons are not in the language table and keep their design captions.
    for (int i = 2; i <= 6; ++i)
        result.settingsMealRowLabels.append(QStringLiteral("Mm%1").arg(i));
    result.sharedTexts = mShared;
    return result;
}

} // namespace velmora
