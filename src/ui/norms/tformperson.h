#pragma once

#include "app/textwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;

namespace velmora {
class PersonalNormCalculator;
class Prompter;
class Session;
} // namespace velmora

// The coloured BMI scale ("Normalvikt", "Övervikt", "Fetma" between 18.5 and 35) with the BMI
// button moving over it.
class BmiScale : public QWidget
{
    Q_OBJECT
public:
    // The scale with its band labels and the button SpeedButtonBMI at the left end.
    explicit BmiScale(QWidget* parent = nullptr);

    // The button that shows the BMI and stands over it.
    QPushButton* button() const { return mButton; }
    // Shows a caption with the button's left edge at `left` pixels.
    void showBmi(const QString& caption, int left);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* mButton;
};

// The personal norm window: the energy need of a person from sex, age, weight, height, work and
// leisure (or the sick level), the BMI on its scale, and "OK" making the personal norm.
class TFormPerson : public TextWindow
{
    Q_OBJECT
public:
    // Builds the window hidden, showing the session's personal norm inputs.
    TFormPerson(velmora::Session& session, velmora::Prompter& prompter, QWidget* parent = nullptr);

    // The BMI scale.
    BmiScale* bmiScale() const { return mScale; }
    // The energy need field EditKcalBehov.
    QLineEdit* needField() const { return mEditKcalBehov; }

public Q_SLOTS:
    // "OK": makes the personal norm (when the person's data pass) and hides the window.
    void ButtonOKClick();
    // "Avbryt": hides the window.
    void ButtonAvbrytClick();

protected:
    void showEvent(QShowEvent* event) override;
    // Closing the window brings the main window back to its normal state.
    void closeEvent(QCloseEvent* event) override;

private:
    velmora::PersonalNormCalculator& calculator();
    void inputsEdited();
    void showState();

    velmora::Session& mSession;
    velmora::Prompter& mPrompter;
    bool mShowing = false;
    RadioGroup* mRadioGroupSex;
    QLineEdit* mEditage;
    QLineEdit* mEditkg;
    QLineEdit* mEditLangd;
    RadioGroup* mRGArbete;
    RadioGroup* mRGFritid;
    QLabel* mLabelBMRFriska;
    QLineEdit* mEditBMrFriska;
    RadioGroup* mRadioGroupSjuk;
    RadioGroup* mRGSjuk;
    QLineEdit* mEditSjuk;
    QLineEdit* mEditKcalBehov;
    BmiScale* mScale;
    QPushButton* mButtonOK;
    QPushButton* mButtonAvbryt;
};
