/*
 * Shows the Harris-Benedict inputs in a grid and two radio groups, passes them to the session's
 * HarrisBenedictCalculator and shows the energy and BMI texts that the calculator works out. Edits
 * go through inputsEdited into setInputs, and showState then writes the calculator's stored inputs
 * and display texts back into the widgets. The unit radio group bypasses inputsEdited and changes
 * only the calculator's unit. mShowing is raised while showState writes the widgets, so that
 * inputsEdited ignores any signals those writes cause. The Session::recalculated signal and
 * showEvent both call showState, so the window also follows changes made elsewhere.
 */
#include "norms/tformharris.h"

#include "app/radiogroup.h"
#include "app/session.h"
#include "app/stringgrid.h"
#include "norms/normcalculators.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using velmora::EnergyUnit;
using velmora::HarrisBenedictInputs;
using velmora::Sex;

namespace {

// The grid's value rows in order: age, weight, height and activity factor, each in column 1.
constexpr int kInputRows = 4;
// RadioGroup2 lists "kJ" before "kcal".
constexpr int kUnitKj = 0;
constexpr int kUnitKcal = 1;

} // namespace

TFormHarris::TFormHarris(velmora::Session& session, velmora::Prompter& prompter, QWidget* parent)
    : TextWindow(QStringLiteral("FormHarris"), parent), mSession(session), mPrompter(prompter),
      mStringGrid1(new StringGrid(kInputRows, 2, this, StringGrid::HeaderRow::None)),
      mRadioGroup1(new RadioGroup(this)), mRadioGroup2(new RadioGroup(this)),
      mEdit2(new QLineEdit(this)), mEditBMI(new QLineEdit(this)), mMemo1(new QPlainTextEdit(this)),
      mButton1(new QPushButton(this))
{
    mStringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    mRadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    mRadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    mEdit2->setObjectName(QStringLiteral("Edit2"));
    mEditBMI->setObjectName(QStringLiteral("EditBMI"));
    mMemo1->setObjectName(QStringLiteral("Memo1"));
    mButton1->setObjectName(QStringLiteral("Button1"));
    // The two result fields only display text: they are read-only, cannot take focus and keep a
    // fixed width of 110 pixels.
    for (QLineEdit* e : {mEdit2, mEditBMI}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setFixedWidth(110);
    }
    mMemo1->setReadOnly(true);
    mMemo1->setFocusPolicy(Qt::NoFocus);
    applyDesignTexts();
    mStringGrid1->fitToContents(70);
    // The memo is as tall as ten text lines plus 12 pixels. Its minimum width is the width of the
    // women's formula line plus 30 pixels, so that the longest formula line fits on one line.
    mMemo1->setFixedHeight(10 * mMemo1->fontMetrics().lineSpacing() + 12);
    mMemo1->setMinimumWidth(mMemo1->fontMetrics().horizontalAdvance(
                                QStringLiteral("Kvinnor: BMR = 655,1 + 9,6 x vikt + 1,8 x längd - "
                                               "4,7 x ålder")) +
                            30);

    auto* results = new QVBoxLayout;
    results->addWidget(mEdit2);
    results->addWidget(mEditBMI);
    results->addStretch(1);
    results->addWidget(mButton1);
    auto* top = new QHBoxLayout;
    top->addWidget(mStringGrid1, 0, Qt::AlignTop);
    top->addWidget(mRadioGroup1, 0, Qt::AlignTop);
    top->addWidget(mRadioGroup2, 0, Qt::AlignTop);
    top->addLayout(results);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(mMemo1);
    // SetMinimumSize keeps the window from shrinking below the minimum size its layout needs.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    // The need follows every key typed into the grid.
    mStringGrid1->setLiveEditing();
    connect(mStringGrid1, &StringGrid::cellTyped, this, &TFormHarris::inputsEdited);
    connect(mStringGrid1, &StringGrid::cellEdited, this, &TFormHarris::inputsEdited);
    connect(mRadioGroup1, &RadioGroup::itemClicked, this, &TFormHarris::inputsEdited);
    // Index 0 selects kJ and any other index selects kcal. Only the unit changes, so showState is
    // enough to show the energy text in the new unit.
    connect(mRadioGroup2, &RadioGroup::itemClicked, this, [this](int item) {
        calculator().setUnit(item == kUnitKj ? EnergyUnit::Kj : EnergyUnit::Kcal);
        showState();
    });
    connect(mButton1, &QPushButton::clicked, this, &TFormHarris::Button1Click);
    // Opening a calculation restores the inputs from its side file and then recalculates.
    connect(&mSession, &velmora::Session::recalculated, this, &TFormHarris::showState);
    // Fills the widgets from whatever inputs the session's calculator already holds.
    showState();
}

velmora::HarrisBenedictCalculator& TFormHarris::calculator()
{
    return mSession.normCalculators().harrisBenedict();
}

void TFormHarris::inputsEdited()
{
    // Skips signals caused by showState's own writes, which would otherwise feed the shown values
    // back as new inputs.
    if (mShowing)
        return;
    HarrisBenedictInputs inputs;
    // Item 1 is "Man" and any other index counts as a woman, matching the index that showState
    // sets.
    inputs.sex = mRadioGroup1->itemIndex() == 1 ? Sex::Man : Sex::Woman;
    inputs.ageText = mStringGrid1->cell(0, 1);
    inputs.weightText = mStringGrid1->cell(1, 1);
    inputs.heightText = mStringGrid1->cell(2, 1);
    inputs.activityFactorText = mStringGrid1->cell(3, 1);
    // The inputs are stored as raw texts. showState then shows the calculator's version of them
    // together with the new energy and BMI texts.
    calculator().setInputs(inputs);
    showState();
}

void TFormHarris::showState()
{
    mShowing = true;
    const HarrisBenedictInputs& in = calculator().inputs();
    mRadioGroup1->setItemIndex(in.sex == Sex::Man ? 1 : 0);
    mRadioGroup2->setItemIndex(calculator().unit() == EnergyUnit::Kj ? kUnitKj : kUnitKcal);
    const QString texts[kInputRows] = {in.ageText, in.weightText, in.heightText,
                                       in.activityFactorText};
    // A cell is rewritten only when its text differs from the stored one, so a cell being typed in
    // is not overwritten with the same text.
    for (int r = 0; r < kInputRows; ++r)
        if (mStringGrid1->cell(r, 1) != texts[r])
            mStringGrid1->setCell(r, 1, texts[r]);
    mEdit2->setText(calculator().display().energyText);
    mEditBMI->setText(calculator().display().bmiText);
    mShowing = false;
}

void TFormHarris::showEvent(QShowEvent* event)
{
    // Refreshes before the window appears, because the calculator may have changed while the
    // window was hidden.
    showState();
    TextWindow::showEvent(event);
}

void TFormHarris::Button1Click()
{
    // When activate returns false the window stays open, so the user can correct the inputs.
    if (calculator().activate(mPrompter))
        hide();
}
