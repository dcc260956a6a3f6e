/*
 * Builds the own energy norm window and keeps it in step with the session's
 * OwnEnergyNormCalculator. StringGrid1 takes kcal, age and the three nutrient percentages, and the
 * radio group takes the sex; any change rebuilds the calculator's inputs through inputsEdited.
 * showState writes the calculator's inputs, sum and day norm back into the widgets, with mShowing
 * set. Day-norm values typed in StringGrid2 go to the calculator slot by slot. "OK" activates the
 * norm and hides the window.
 */
#include "norms/tformegennorm.h"

#include "app/radiogroup.h"
#include "app/session.h"
#include "base/silentprompter.h"
#include "norms/daynormgridview.h"
#include "norms/normcalculators.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using velmora::OwnEnergyNormInputs;
using velmora::Sex;

namespace {

// Rows 0 to 4 hold kcal, age, protein, fat and carbohydrate, in the order inputsEdited reads them;
// row 5 holds the sum.
constexpr int kInputRows = 5;
constexpr int kSumRow = 5;

} // namespace

TFormEgenNorm::TFormEgenNorm(velmora::Session& session, velmora::Prompter& prompter,
                             QWidget* parent)
    : TextWindow(QStringLiteral("FormEgenNorm"), parent), mSession(session), mPrompter(prompter),
      mStringGrid1(new StringGrid(kSumRow + 1, 2, this, StringGrid::HeaderRow::None)),
      mEditSumma(new QLineEdit), mRadioGroupSex(new RadioGroup(this)),
      mStringGrid2(new DayNormGridView(this)), mButtonOK(new QPushButton(this)),
      mButtonSpara(new QPushButton(this))
{
    mStringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    mEditSumma->setObjectName(QStringLiteral("EditSumma"));
    mRadioGroupSex->setObjectName(QStringLiteral("RadioGroupSex"));
    mButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    mButtonSpara->setObjectName(QStringLiteral("ButtonSpara"));
    // The sum is shown, not typed: it stands in the grid's last value cell.
    mEditSumma->setReadOnly(true);
    mEditSumma->setFrame(false);
    mEditSumma->setFocusPolicy(Qt::NoFocus);
    // The read-only edit is drawn over cell (5, 0), and the view takes ownership of it.
    mStringGrid1->setIndexWidget(mStringGrid1->model()->index(kSumRow, 0), mEditSumma);
    // The cell under the widget cannot be edited, so typing cannot change text hidden beneath it.
    if (QTableWidgetItem* sumCell = mStringGrid1->item(kSumRow, 0))
        sumCell->setFlags(sumCell->flags() & ~Qt::ItemIsEditable);
    applyDesignTexts();
    mStringGrid1->fitToContents(70);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(mRadioGroupSex);
    buttons->addStretch(1);
    buttons->addWidget(mButtonOK);
    buttons->addWidget(mButtonSpara);
    auto* top = new QHBoxLayout;
    top->addWidget(mStringGrid1, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(buttons);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(mStringGrid2);
    layout->addStretch(1);
    resize(760, sizeHint().height());

    // The preview follows every key; what is wrong with the inputs is said when the cell is left.
    mStringGrid1->setLiveEditing();
    // Each keystroke recalculates with a silent prompter, so no message appears mid-typing.
    // Leaving the cell repeats the work with the real prompter.
    connect(mStringGrid1, &StringGrid::cellTyped, this, [this] {
        velmora::SilentPrompter quiet;
        inputsEdited(quiet);
    });
    connect(mStringGrid1, &StringGrid::cellEdited, this, [this] { inputsEdited(mPrompter); });
    connect(mRadioGroupSex, &RadioGroup::itemClicked, this, [this] { inputsEdited(mPrompter); });
    connect(mStringGrid2, &DayNormGridView::valueEdited, this,
            [this](int column, const QString& text) { calculator().setDayNormText(column, text); });
    connect(mButtonOK, &QPushButton::clicked, this, &TFormEgenNorm::ButtonOKClick);
    connect(mButtonSpara, &QPushButton::clicked, this, &TFormEgenNorm::ButtonSparaClick);
    // Opening a calculation restores the inputs from its side file and then recalculates.
    connect(&mSession, &velmora::Session::recalculated, this, &TFormEgenNorm::showState);
    showState();
}

velmora::OwnEnergyNormCalculator& TFormEgenNorm::calculator()
{
    return mSession.normCalculators().ownEnergy();
}

void TFormEgenNorm::inputsEdited(velmora::Prompter& prompter)
{
    // showState writes cells and the radio group; without this guard those writes would feed back
    // as edits.
    if (mShowing)
        return;
    // Starting from the current inputs keeps every field the grid does not hold, such as the day
    // norm.
    OwnEnergyNormInputs inputs = calculator().inputs();
    inputs.sex = mRadioGroupSex->itemIndex() == 1 ? Sex::Man : Sex::Woman;
    inputs.kcalText = mStringGrid1->cell(0, 1);
    inputs.ageText = mStringGrid1->cell(1, 1);
    inputs.proteinPercentText = mStringGrid1->cell(2, 1);
    inputs.fatPercentText = mStringGrid1->cell(3, 1);
    inputs.carbohydratePercentText = mStringGrid1->cell(4, 1);
    calculator().setInputs(inputs, prompter);
    showState();
}

void TFormEgenNorm::showState()
{
    mShowing = true;
    const OwnEnergyNormInputs& in = calculator().inputs();
    mRadioGroupSex->setItemIndex(in.sex == Sex::Man ? 1 : 0);
    const QString texts[kInputRows] = {in.kcalText, in.ageText, in.proteinPercentText,
                                       in.fatPercentText, in.carbohydratePercentText};
    for (int r = 0; r < kInputRows; ++r)
        if (mStringGrid1->cell(r, 1) != texts[r])
            mStringGrid1->setCell(r, 1, texts[r]);
    mEditSumma->setText(calculator().sumText());
    mStringGrid2->showTexts(in.dayNorm);
    mShowing = false;
}

void TFormEgenNorm::showEvent(QShowEvent* event)
{
    // The titles are read on every show because the session's catalogue may have changed since.
    mStringGrid2->setTitles(velmora::dayNormTitles(mSession.catalogue()));
    showState();
    TextWindow::showEvent(event);
}

void TFormEgenNorm::ButtonOKClick()
{
    // The norm is made active before the window closes.
    calculator().activate();
    hide();
}

void TFormEgenNorm::ButtonSparaClick()
{
    calculator().saveAsStandardNorm(mPrompter);
}
