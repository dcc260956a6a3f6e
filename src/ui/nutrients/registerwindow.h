#pragma once

#include "app/textwindow.h"
#include "nutrients/registermaintenance.h"

#include <QModelIndex>

class QHBoxLayout;
class QPlainTextEdit;
class QPushButton;
class QSortFilterProxyModel;
class QSqlTableModel;
class QToolButton;
class QVBoxLayout;
class TableGrid;

namespace velmora {
class Prompter;
class Session;
} // namespace velmora

// A food register shown row by row in a grid on a connection of its own: read-only until the
// window is unlocked, then edited in place, each changed row stored when the cursor leaves it (a
// row the register refuses keeps its edits and the cursor, and the reason is shown), Ctrl+Delete
// deleting the marked row after a question. The order buttons switch between code order and
// alphabetical order. The national, own, manufacturer and commercial windows build on it.
class RegisterGridWindow : public TextWindow
{
    Q_OBJECT
public:
    ~RegisterGridWindow() override;

    // The grid.
    TableGrid* grid() const { return mGrid; }
    // The grid's model on the register (nullptr when the register's file could not be opened).
    QSqlTableModel* model() const { return mModel; }
    // Whether the grid has been opened for changes.
    bool isUnlocked() const { return mUnlocked; }
    // The code of the grid's current row, empty when there is none.
    QString currentCode() const;
    // Makes the row with this code current; false when the grid has none.
    bool selectCode(const QString& code);
    // Whether the grid is in alphabetical order.
    bool isAlphabetical() const { return mAlphabetical; }

public Q_SLOTS:
    // The unlock button: the confirmation or the editing lock.
    void Button1Click();
    // "Nummerordning": code order, first row.
    void SpeedButton1Click();
    // "Alfabetisk ordning": name order, first row.
    void SpeedButton2Click();

protected:
    RegisterGridWindow(velmora::RegisterWindow kind, const QString& objectName,
                       velmora::Session& session, velmora::Prompter& prompter,
                       QWidget* parent = nullptr);

    // What unlocking shows besides the note (the own window's "Klar").
    virtual void unlocked() {}
    // Stores the edits of the current row; false, with the reason shown, when the register
    // refused them.
    bool storeEdits();
    // Reads the register afresh, keeping the order and the current food.
    void reload();
    // Makes the first row in the grid's order current.
    void selectRow(int row);
    // The button row above the grid, for a window's own buttons.
    QHBoxLayout* buttonRow() const { return mButtons; }
    // The layout of the window, for notes of its own.
    QVBoxLayout* windowLayout() const { return mLayout; }

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    velmora::Session& mSession;
    velmora::Prompter& mPrompter;

private:
    void openModel();
    void setUpColumns();
    void sortRows();
    void leaveRow(const QModelIndex& current, const QModelIndex& previous);
    void deleteCurrentRow();
    int sourceColumn(const char* fieldName) const;

    velmora::RegisterWindow mKind;
    QString mConnectionName;
    QSqlTableModel* mModel = nullptr;
    QSortFilterProxyModel* mSorted = nullptr;
    TableGrid* mGrid;
    QPlainTextEdit* mMemo1;
    QPushButton* mButton1;
    QToolButton* mSpeedButton1;
    QToolButton* mSpeedButton2;
    QHBoxLayout* mButtons;
    QVBoxLayout* mLayout;
    bool mUnlocked = false;
    bool mAlphabetical = false;
    bool mRestoring = false;
};
