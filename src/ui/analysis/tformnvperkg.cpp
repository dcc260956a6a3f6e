/*
 * Builds a window with a weight box above a nutrient grid of 1 + kNutrientCount rows by five
 * columns, and keeps the typed weight in the session rather than in the window. Editing the box
 * stores the text and asks the session to recalculate, and the recalculation leads back to
 * refresh. refresh copies the stored weight back into the box and fills the grid from the
 * session's per-kg grid. Showing the window turns the session's per-kg refresh on, and
 * refreshesOnRecalculation reports that setting.
 */
#include "analysis/tformnvperkg.h"

#include "analysis/gridrows.h"
#include "app/session.h"
#include "app/stringgrid.h"
#include "nutrients/tablelayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TFormNvPerKg::TFormNvPerKg(velmora::Session& session, velmora::Prompter& prompter,
                           QWidget* mainWindow)
    : AnalysisWindow(QStringLiteral("FormNvPerKg"), session, prompter, mainWindow),
      mEditkg(new QLineEdit(this)),
      mStringGrid1(new StringGrid(1 + velmora::kNutrientCount, 5, this))
{
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Label1"));
    mEditkg->setObjectName(QStringLiteral("Editkg"));
    mEditkg->setMaximumWidth(80);
    mStringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    makeDisplayGrid(mStringGrid1);
    applyDesignTexts();
    // An empty stored weight becomes "10" before the box is filled, so the first opening already
    // has a weight to divide by.
    if (mSession.perKgWeightText().isEmpty())
        mSession.setPerKgWeightText(QStringLiteral("10"));
    mEditkg->setText(mSession.perKgWeightText());

    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(mEditkg);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(mStringGrid1);
    layout->addStretch(1);
    resize(540, 360);

    // textEdited fires only on the user's edits, not on setText, so refresh writing the weight
    // back into the box starts no second recalculation.
    connect(mEditkg, &QLineEdit::textEdited, this, [this](const QString& text) {
        mSession.setPerKgWeightText(text);
        mSession.recalculate();
    });
}

bool TFormNvPerKg::refreshesOnRecalculation() const
{
    return mSession.refreshesPerKg();
}

void TFormNvPerKg::showEvent(QShowEvent* event)
{
    // "Per kg kroppsvikt" switches the refresh on for the rest of the run and recalculates.
    mSession.setRefreshPerKg(true);
    mSession.recalculate();
    AnalysisWindow::showEvent(event);
}

void TFormNvPerKg::refresh()
{
    // Comparing first leaves the box alone while the user types; setText would move the cursor to
    // the end after every key.
    if (mEditkg->text() != mSession.perKgWeightText())
        mEditkg->setText(mSession.perKgWeightText());
    // With a weight of 0.1 kg or less the grid keeps what it showed.
    if (!mSession.perKgGrid().empty())
        showGridRows(mStringGrid1, mSession.perKgGrid(), 0);
}
