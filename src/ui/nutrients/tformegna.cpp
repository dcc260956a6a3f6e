/*
 * Own register grid window with two extra buttons: one jumps to the last row, and "Klar" appears
 * only after unlocking. "Klar" rebuilds the food index's own foods only if the current row could
 * be stored.
 */
#include "nutrients/tformegna.h"

#include "app/session.h"
#include "app/tablegrid.h"
#include "nutrients/registermaintenance.h"

#include <QHBoxLayout>
#include <QPushButton>

TFormEgna::TFormEgna(velmora::Session& session, velmora::Prompter& prompter, QWidget* parent)
    : RegisterGridWindow(velmora::RegisterWindow::Own, QStringLiteral("FormEgna"), session,
                         prompter, parent),
      mKlar(new QPushButton(this))
{
    auto* end = new QPushButton(this);
    end->setObjectName(QStringLiteral("ButtonSlutet"));
    mKlar->setObjectName(QStringLiteral("ButtonKlar"));
    // Inserting before the row's last item keeps both buttons ahead of it.
    buttonRow()->insertWidget(buttonRow()->count() - 1, end);
    buttonRow()->insertWidget(buttonRow()->count() - 1, mKlar);
    mKlar->hide();
    connect(end, &QPushButton::clicked, this, &TFormEgna::ButtonSlutetClick);
    connect(mKlar, &QPushButton::clicked, this, &TFormEgna::ButtonKlarClick);
    applyDesignTexts();
}

void TFormEgna::unlocked()
{
    mKlar->show();
}

void TFormEgna::ButtonKlarClick()
{
    // If the register refused the row, the reason is already shown and the index is not rebuilt.
    if (!storeEdits())
        return;
    velmora::rebuildOwnFoodIndex(mSession.foodIndex(), mSession.registers(), mPrompter);
}

void TFormEgna::ButtonSlutetClick()
{
    // The grid can have no model when the register's file could not be opened.
    if (grid()->model())
        selectRow(grid()->model()->rowCount() - 1);
}
