#pragma once

#include "app/textwindow.h"

class QPushButton;
class RadioGroup;
class StringGrid;

namespace velmora {
class Prompter;
class Session;
} // namespace velmora

// The settings window: the meal distribution and the ideal energy shares as typed cells, applied
// and saved by "Verkställ", and whether the day is split into meals.
class TFormInst : public TextWindow
{
    Q_OBJECT
public:
    // Builds the window hidden, showing the session's settings.
    TFormInst(velmora::Session& session, velmora::Prompter& prompter, QWidget* parent = nullptr);

    // Applies a language's texts and names the meal rows after the main window's meal buttons.
    void applyLanguage(const velmora::LanguageSwitch& change) override;

    // The meal distribution grid: "% av dagbehovet" for each of the nine meals.
    StringGrid* mealGrid() const { return mStringGrid1; }
    // The ideal energy share grid.
    StringGrid* idealGrid() const { return mStringGrid2; }
    // The radio group "Ska dagen delas upp i måltider?".
    RadioGroup* daySplitGroup() const { return mRadioGroup1; }

public Q_SLOTS:
    // "Verkställ": applies the cells as they stand, recalculates and writes the settings file.
    void ButtonVerkstallClick();
    // "Ja" or "Nej": splits the day into meals or counts it as one.
    void RadioGroup1Click();

private:
    void showSettings();

    velmora::Session& mSession;
    velmora::Prompter& mPrompter;
    StringGrid* mStringGrid1;
    StringGrid* mStringGrid2;
    RadioGroup* mRadioGroup1;
    QPushButton* mButtonVerkstall;
    QPushButton* mButtonTips;
};
