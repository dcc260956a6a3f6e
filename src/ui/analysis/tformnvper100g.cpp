/*
 * Shows the current meal's nutrient sums per 100 g in a two-column grid without a header, together
 * with the meal's weight and an editable corrected weight. Typing a corrected weight stores it in
 * the session and recalculates, and the session's recalculation signal then refreshes this window
 * while it is shown. The print button asks for a heading and writes the lines to a file on the
 * desktop.
 */
#include "analysis/tformnvper100g.h"

#include "analysis/analysisfiles.h"
#include "analysis/gridrows.h"
#include "app/session.h"
#include "app/stringgrid.h"
#include "base/prompter.h"
#include "nutrients/tablelayout.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormNvPer100g::TFormNvPer100g(velmora::Session& session, velmora::Prompter& prompter,
                               QWidget* mainWindow)
    : AnalysisWindow(QStringLiteral("FormNvPer100g"), session, prompter, mainWindow),
      mEditGram(new QLineEdit(this)), mEditKorrigeradVikt(new QLineEdit(this)),
      mStringGrid1(new StringGrid(velmora::kNutrientCount, 2, this, StringGrid::HeaderRow::None)),
      mButtonUtskrift(new QPushButton(this))
{
    auto* label1 = new QLabel(this);
    label1->setObjectName(QStringLiteral("Label1"));
    auto* label2 = new QLabel(this);
    label2->setObjectName(QStringLiteral("Label2"));
    mEditGram->setObjectName(QStringLiteral("EditGram"));
    mEditGram->setReadOnly(true);
    mEditKorrigeradVikt->setObjectName(QStringLiteral("EditKorrigeradVikt"));
    mStringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    mButtonUtskrift->setObjectName(QStringLiteral("ButtonUtskrift"));
    makeDisplayGrid(mStringGrid1);
    applyDesignTexts();

    auto* form = new QFormLayout;
    form->addRow(label1, mEditGram);
    form->addRow(label2, mEditKorrigeradVikt);
    auto* top = new QHBoxLayout;
    top->addLayout(form);
    top->addStretch(1);
    top->addWidget(mButtonUtskrift, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(mStringGrid1);
    layout->addStretch(1);
    resize(380, 420);

    // Typing a corrected weight recalculates.
    connect(mEditKorrigeradVikt, &QLineEdit::textEdited, this, [this](const QString& text) {
        mSession.setCorrectedWeightText(text);
        mSession.recalculate();
    });
    connect(mButtonUtskrift, &QPushButton::clicked, this, &TFormNvPer100g::ButtonUtskriftClick);
}

void TFormNvPer100g::showEvent(QShowEvent* event)
{
    // Showing recalculates first, so the refresh in the base showEvent reads current sums.
    mSession.recalculate();
    AnalysisWindow::showEvent(event);
}

void TFormNvPer100g::refresh()
{
    const velmora::Per100gGrid& grid = mSession.per100gGrid();
    mEditGram->setText(grid.gramText);
    // The text is set only when it differs, so the line being typed is not replaced under the user
    // while recalculations refresh the window.
    if (mEditKorrigeradVikt->text() != mSession.correctedWeightText())
        mEditKorrigeradVikt->setText(mSession.correctedWeightText());
    // With no header row, the rows fill from grid row 0.
    showGridRows(mStringGrid1, grid.rows, 0);
}

void TFormNvPer100g::ButtonUtskriftClick()
{
    const std::optional<QString> heading =
        mPrompter.askText(windowTitle(), velmora::per100gHeadingQuestion(), QString());
    // Cancelling the prompt writes nothing.
    if (!heading)
        return;
    const QStringList lines = velmora::per100gPrintLines(
        *heading, mSession.calculation(), mSession.per100gGrid(), mSession.correctedWeightText());
    // The text returned by writeAnalysisFile is shown to the user through the prompter.
    mPrompter.inform(velmora::writeAnalysisFile(velmora::desktopFolder(),
                                                velmora::per100gFileName(), lines,
                                                velmora::per100gWrittenText()));
}
