#pragma once

#include "app/textwindow.h"

class DayNormGridView;
class QLineEdit;
class QPushButton;
class RadioGroup;
class StringGrid;

namespace velmora {
class OwnEnergyNormCalculator;
class Prompter;
class Session;
} // namespace velmora

// The own energy intake window: the wanted kcal a day and energy shares give a day norm the
// user may adjust, make active ("OK") or keep as a new standard norm ("Spara denna norm").
class TFormEgenNorm : public TextWindow
{
    Q_OBJECT
public:
    // Builds the window hidden, showing the session's own-norm inputs and preview.
    TFormEgenNorm(velmora::Session& session, velmora::Prompter& prompter,
                  QWidget* parent = nullptr);

    // The input grid: labels in column 0, the typed values in column 1 (rows 0 to 4).
    StringGrid* inputGrid() const { return mStringGrid1; }
    // The day-norm grid.
    DayNormGridView* dayNormGrid() const { return mStringGrid2; }
    // EditSumma.
    QLineEdit* sumField() const { return mEditSumma; }

public Q_SLOTS:
    // "OK": makes the own energy norm and hides the window.
    void ButtonOKClick();
    // "Spara denna norm": appends the day norm to the standard norms under a name asked for.
    void ButtonSparaClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    velmora::OwnEnergyNormCalculator& calculator();
    void inputsEdited(velmora::Prompter& prompter);
    void showState();

    velmora::Session& mSession;
    velmora::Prompter& mPrompter;
    bool mShowing = false;
    StringGrid* mStringGrid1;
    QLineEdit* mEditSumma;
    RadioGroup* mRadioGroupSex;
    DayNormGridView* mStringGrid2;
    QPushButton* mButtonOK;
    QPushButton* mButtonSpara;
};
