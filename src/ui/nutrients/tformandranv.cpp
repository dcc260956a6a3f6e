/*
 * Builds the single-food editor as a grid of FoodEditor::kRowCount rows, with labels from the
 * catalogue in column 0 and values in column 1. showFood opens the food through mEditor and fills
 * the grid only when that succeeds. "Verkställ" collects column 1 in row order and hands it to
 * mEditor.apply. "Avbryt" just hides the window, so unapplied edits remain in the grid until the
 * next showFood overwrites column 1.
 */
#include "nutrients/tformandranv.h"

#include "app/notelines.h"
#include "app/session.h"
#include "app/stringgrid.h"
#include "nutrients/registerwindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using velmora::FoodEditor;

TFormAndraNv::TFormAndraNv(velmora::Session& session, velmora::Prompter& prompter, QWidget* parent)
    : TextWindow(QStringLiteral("FormAndraNv"), parent), mSession(session), mPrompter(prompter),
      mGrid(new StringGrid(FoodEditor::kRowCount, 2, this, StringGrid::HeaderRow::None))
{
    mGrid->setObjectName(QStringLiteral("StringGrid1"));
    const QStringList labels = FoodEditor::rowLabels(session.catalogue());
    for (int row = 0; row < FoodEditor::kRowCount; ++row)
        mGrid->setCell(row, 0, labels.value(row));
    mGrid->horizontalHeader()->setStretchLastSection(true);
    mGrid->verticalHeader()->setMinimumWidth(150);
    mGrid->verticalHeader()->setDefaultSectionSize(mGrid->fontMetrics().height() + 6);

    QPlainTextEdit* memo = noteLines("Memo1", QColor(0, 0, 170), 3, this);
    auto* apply = new QPushButton(this);
    apply->setObjectName(QStringLiteral("ButtonVerstall"));
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("ButtonAvbryt"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mGrid, 1);
    layout->addWidget(memo);
    layout->addLayout(buttons);
    applyDesignTexts();
    resize(520, 640);

    connect(apply, &QPushButton::clicked, this, &TFormAndraNv::ButtonVerstallClick);
    connect(cancel, &QPushButton::clicked, this, &TFormAndraNv::ButtonAvbrytClick);
}

void TFormAndraNv::showFood(const QString& code)
{
    // On failure the grid, title and visibility are left as they were.
    if (!mEditor.open(code, mSession.registers(), mSession.catalogue(), mPrompter))
        return;
    setWindowTitle(mEditor.foodName());
    const QStringList values = mEditor.values();
    // Row order matches the order of values() and of the list apply receives back.
    for (int row = 0; row < FoodEditor::kRowCount; ++row)
        mGrid->setCell(row, 1, values.value(row));
    // Puts the cursor back on the first row for every food.
    mGrid->setCurrentCell(0, 0);
    show();
    raise();
    activateWindow();
}

void TFormAndraNv::ButtonVerstallClick()
{
    QStringList values;
    for (int row = 0; row < FoodEditor::kRowCount; ++row)
        values << mGrid->cell(row, 1);
    // The whole column is sent, changed or not.
    mEditor.apply(values, mSession.registers(), mPrompter);
}

void TFormAndraNv::ButtonAvbrytClick()
{
    hide();
}
