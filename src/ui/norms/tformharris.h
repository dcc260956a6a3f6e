#pragma once

#include "app/textwindow.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class RadioGroup;
class StringGrid;

namespace velmora {
class HarrisBenedictCalculator;
class Prompter;
class Session;
} // namespace velmora

// The Harris-Benedict window: energy need and BMI from sex, age, weight, height and an activity
// factor, and "OK" making the norm of that energy need.
class TFormHarris : public TextWindow
{
    Q_OBJECT
public:
    // Builds the window hidden, showing the session's Harris-Benedict inputs.
    TFormHarris(velmora::Session& session, velmora::Prompter& prompter, QWidget* parent = nullptr);

    // The input grid: labels in column 0, the typed values in column 1.
    StringGrid* inputGrid() const { return mStringGrid1; }
    // Edit2, the energy need.
    QLineEdit* energyField() const { return mEdit2; }
    // EditBMI.
    QLineEdit* bmiField() const { return mEditBMI; }

public Q_SLOTS:
    // "OK": makes the Harris-Benedict norm and hides the window, or says what is missing.
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    velmora::HarrisBenedictCalculator& calculator();
    void inputsEdited();
    void showState();

    velmora::Session& mSession;
    velmora::Prompter& mPrompter;
    bool mShowing = false;
    StringGrid* mStringGrid1;
    RadioGroup* mRadioGroup1;
    RadioGroup* mRadioGroup2;
    QLineEdit* mEdit2;
    QLineEdit* mEditBMI;
    QPlainTextEdit* mMemo1;
    QPushButton* mButton1;
};
