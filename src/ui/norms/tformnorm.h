#pragma once

#include "app/textwindow.h"

#include <QModelIndex>

class QPlainTextEdit;
class QPushButton;
class QSqlTableModel;
class TableGrid;

namespace velmora {
class Prompter;
class Session;
} // namespace velmora

// The norm table window: the standard norms in a grid on the norm table, a double-click makes a
// row the active norm, and the editing lock opens the grid for changes, which are stored when
// the cursor leaves the edited row.
class TFormNorm : public TextWindow
{
    Q_OBJECT
public:
    // Builds the window hidden, with the grid on the session's norm table (empty when the table
    // is not open), read-only.
    TFormNorm(velmora::Session& session, velmora::Prompter& prompter, QWidget* parent = nullptr);
    ~TFormNorm() override;

    // The grid.
    TableGrid* grid() const { return mGrid; }
    // The grid's model on the norm table.
    QSqlTableModel* model() const { return mModel; }
    // Whether the editing lock has been opened.
    bool isUnlocked() const { return mUnlocked; }

public Q_SLOTS:
    // Double-click on the grid: makes the row under the cursor the active norm and hides.
    void DBISAMDBGridNormDblClick();
    // "Klicka här för att ändra i normtabellen.": the editing lock; on success the grid can be
    // edited until the program ends.
    void Button1Click();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void openModel();
    bool storeEdits(int enteredRow = -1);
    void leaveRow(const QModelIndex& current, const QModelIndex& previous);
    void appendRow();
    void reloadRows();

    velmora::Session& mSession;
    velmora::Prompter& mPrompter;
    QString mConnectionName;
    QSqlTableModel* mModel = nullptr;
    TableGrid* mGrid;
    QPlainTextEdit* mMemo1;
    QPlainTextEdit* mMemo2;
    QPushButton* mButton1;
    bool mUnlocked = false;
};
