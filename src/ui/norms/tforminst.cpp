/*
 * Edits the session settings: the meal distribution and the ideal energy shares as text cells, and
 * whether the day is split into meals. Each grid has one row more than it has entries, and entry m
 * lives in row m + 1, in column 1. Cell edits are written straight into the settings as text.
 * "Verkställ" passes the settings to Session::applySettings, while the radio group changes the day
 * split directly. showSettings is run again on every Session::recalculated signal, because other
 * windows and opened calculations change these values.
 */
#include "norms/tforminst.h"

#include "app/radiogroup.h"
#include "app/session.h"
#include "app/stringgrid.h"
#include "languages/languagestate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using velmora::kIdealShareCount;
using velmora::kMealCount;

TFormInst::TFormInst(velmora::Session& session, velmora::Prompter& prompter, QWidget* parent)
    : TextWindow(QStringLiteral("FormInst"), parent), mSession(session), mPrompter(prompter),
      mStringGrid1(new StringGrid(kMealCount + 1, 2, this)),
      mStringGrid2(new StringGrid(kIdealShareCount + 1, 2, this)),
      mRadioGroup1(new RadioGroup(this)), mButtonVerkstall(new QPushButton(this)),
      mButtonTips(new QPushButton(this))
{
    mStringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    mStringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    mRadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    mButtonVerkstall->setObjectName(QStringLiteral("ButtonVerkstall"));
    mButtonTips->setObjectName(QStringLiteral("ButtonTips"));

    applyDesignTexts();
    // QStringList::value gives an empty label for any meal beyond the end of the list.
    const QStringList mealLabels = velmora::Settings::mealRowLabels();
    for (int m = 0; m < kMealCount; ++m)
        mStringGrid1->setCell(m + 1, 0, mealLabels.value(m));
    // Fills the value cells before fitToContents below, so that the column widths take the values
    // into account.
    showSettings();

    auto* grids = new QHBoxLayout;
    grids->addWidget(mStringGrid1, 0, Qt::AlignTop);
    grids->addSpacing(12);
    grids->addWidget(mStringGrid2, 0, Qt::AlignTop);
    grids->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(mRadioGroup1);
    bottom->addStretch(1);
    bottom->addWidget(mButtonVerkstall, 0, Qt::AlignBottom);
    bottom->addWidget(mButtonTips, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grids);
    layout->addSpacing(8);
    layout->addLayout(bottom);
    layout->addStretch(1);
    mStringGrid1->fitToContents();
    mStringGrid2->fitToContents();
    mButtonVerkstall->setMinimumWidth(110);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    // Row r of the grid is settings entry r - 1. The text is only stored here; the settings take
    // effect when "Verkställ" runs applySettings.
    connect(mStringGrid1, &StringGrid::cellEdited, this, [this](int row, int, const QString& text) {
        mSession.settings().setMealCell(row - 1, text);
    });
    connect(mStringGrid2, &StringGrid::cellEdited, this, [this](int row, int, const QString& text) {
        mSession.settings().setIdealCell(row - 1, text);
    });
    connect(mButtonVerkstall, &QPushButton::clicked, this, &TFormInst::ButtonVerkstallClick);
    connect(mRadioGroup1, &RadioGroup::itemClicked, this, &TFormInst::RadioGroup1Click);
    // Other windows write the cells (a chosen norm's ideal shares) and the split comes with an
    // opened calculation.
    connect(&mSession, &velmora::Session::recalculated, this, &TFormInst::showSettings);
}

void TFormInst::showSettings()
{
    const velmora::Settings& settings = mSession.settings();
    for (int m = 0; m < kMealCount; ++m)
        mStringGrid1->setCell(m + 1, 1, settings.mealCells()[m]);
    for (int i = 0; i < kIdealShareCount; ++i)
        mStringGrid2->setCell(i + 1, 1, settings.idealCells()[i]);
    // Item 0 ("Ja") means the day is split into meals and item 1 ("Nej") means it is counted as
    // one.
    mRadioGroup1->setItemIndex(mSession.calculation().isDaySplit() ? 0 : 1);
}

void TFormInst::applyLanguage(const velmora::LanguageSwitch& change)
{
    TextWindow::applyLanguage(change);
    // Bounded by both the list size and kMealCount, so a label list that is shorter or longer than
    // the meal count cannot index out of range.
    for (int m = 0; m < change.settingsMealRowLabels.size() && m < kMealCount; ++m)
        mStringGrid1->setCell(m + 1, 0, change.settingsMealRowLabels.at(m));
    // New label texts change the column widths, so both grids are fitted again.
    mStringGrid1->fitToContents();
    mStringGrid2->fitToContents();
}

void TFormInst::ButtonVerkstallClick()
{
    mSession.applySettings(mPrompter);
}

void TFormInst::RadioGroup1Click()
{
    // Any index other than 1 counts as a split day, the same mapping that showSettings uses.
    mSession.setDaySplit(mRadioGroup1->itemIndex() != 1);
}
