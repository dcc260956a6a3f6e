/*
 * Adds two buttons to a register grid window on the national table and handles their clicks. One
 * button copies the current food into the own register after pending edits are stored. The other
 * asks for a word and selects the row that alphabeticSearchRow picks from the grid's food-name
 * column. The constructor places both buttons before the last widget of the button row and applies
 * the design texts once they exist.
 */
#include "nutrients/tformtab.h"

#include "app/session.h"
#include "app/tablegrid.h"
#include "base/prompter.h"
#include "nutrients/registermaintenance.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <optional>

TFormTab::TFormTab(velmora::Session& session, velmora::Prompter& prompter, QWidget* parent)
    : RegisterGridWindow(velmora::RegisterWindow::National, QStringLiteral("FormTab"), session,
                         prompter, parent)
{
    auto* search = new QPushButton(this);
    search->setObjectName(QStringLiteral("Button3"));
    auto* copy = new QPushButton(this);
    copy->setObjectName(QStringLiteral("Button2"));
    // Inserting at count() - 1 puts each button just before the row's last widget, so the copy
    // button ends up after the search button.
    buttonRow()->insertWidget(buttonRow()->count() - 1, search);
    buttonRow()->insertWidget(buttonRow()->count() - 1, copy);
    connect(search, &QPushButton::clicked, this, &TFormTab::Button3Click);
    connect(copy, &QPushButton::clicked, this, &TFormTab::Button2Click);
    applyDesignTexts();
}

void TFormTab::Button2Click()
{
    const QString code = currentCode();
    // The || short-circuits, so storeEdits is tried only when there is a current code; a failed
    // store stops the copy.
    if (code.isEmpty() || !storeEdits())
        return;
    velmora::copyFoodToOwnRegister(mSession.registers(), code, mPrompter);
}

void TFormTab::Button3Click()
{
    if (!model())
        return;
    // Runs before the prompt, so the rows read below are in the order it leaves them, even if the
    // prompt is then cancelled.
    SpeedButton2Click();
    const std::optional<QString> word = mPrompter.askText(
        velmora::alphabeticSearchCaption(), velmora::alphabeticSearchPrompt(), QString());
    if (!word)
        return;
    // The names come from the grid's own model in its display order, while the column number comes
    // from the table model's record; the two models must number their columns alike.
    const QAbstractItemModel* rows = grid()->model();
    const int nameColumn = model()->record().indexOf(QStringLiteral("Livsmedel"));
    QStringList names;
    for (int row = 0; row < rows->rowCount(); ++row)
        names << rows->index(row, nameColumn).data().toString();
    // The names list is built row by row, so the index it yields is directly a grid row.
    selectRow(velmora::alphabeticSearchRow(names, *word));
}
