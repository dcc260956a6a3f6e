#pragma once

#include "languages/country.h"
#include "languages/language.h"
#include "languages/languagetable.h"
#include "languages/sharedtexts.h"
#include "languages/windowtexts.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmora {

// Everything the windows apply after a language switch. Core decides it; the windows only set
// their controls from it.
struct LanguageSwitch
{
    // The language switched to.
    int languageNumber = 1;
    QString languageName;

    // Captions of main-window controls from sprak.skv, each control once with its final text,
    // and the first meal button's caption when the table gives none but the set does. Also
    // filled, up to the bad line, when the switch stops with an error.
    QList<ControlCaption> mainWindowCaptions;

    // The message to show when the switch stopped (sprak.skv unreadable, or a line whose first
    // field is not a number). The built-in set, the features and the row labels are then not
    // in effect.
    std::optional<QString> error;

    // Whether the built-in set was applied (no error).
    bool setApplied = false;
    // The country features of the language: controls to show, hide or untick.
    QList<FeatureChange> features;
    // Row labels 1 to 9 of the settings window's meal grid: the nine meal buttons' captions.
    QStringList settingsMealRowLabels;
    // The shared texts in force after the switch (also after a failed one).
    SharedTexts sharedTexts;

    // The built-in texts a window applies; empty when the set was not applied or does not cover
    // the window, so that window keeps what it shows.
    QList<WindowText> windowTexts(const QString& windowObjectName) const;
};

// The current language of the run and the texts it has left behind. Starts as 1 "svenska" with
// the design captions and the Swedish shared texts.
class LanguageState
{
public:
    // Creates the state of a run before any switch.
    LanguageState();

    // The current language number, 1 to 4.
    int number() const { return mNumber; }
    // The current language name ("svenska", "engelska", "danska", "norska").
    const QString& name() const { return mName; }
    // The shared texts in force.
    const SharedTexts& sharedTexts() const { return mShared; }

    // The caption a main-window control of the language table shows now (its design caption
    // until a switch changes it); empty for a control the table does not name.
    QString mainCaption(const QString& component) const;

    // Takes the breakfast names of the country code (at start-up, before any switch).
    void applyCountry(const CountryFeatures& country);

    // Switches to a language with the language table at `languageTablePath`. The language
    // number and name change first, as the menu items store them before switching; then the
    // table's captions and, when it could be read to the end, the built-in set apply. A number
    // outside 1..4 changes nothing and gives an empty switch for the current language.
    LanguageSwitch switchTo(int languageNumber, const QString& languageTablePath);

    // The same with the table already read (tests, and callers that hold the bytes).
    LanguageSwitch switchTo(int languageNumber, const LanguageTable& table);

private:
    int mNumber = 1;
    QString mName;
    SharedTexts mShared;
    QHash<QString, QString> mMainCaptions;
};

} // namespace velmora
