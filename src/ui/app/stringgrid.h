#pragma once

#include <QTableWidget>

// A grid of text cells addressed the way the program's string grids are: row 0 is the fixed
// header row and column 0 the fixed label column, shown as the grid's headers; the cells from
// (1, 1) on are typed in.
class StringGrid : public QTableWidget
{
    Q_OBJECT
public:
    // Whether row 0 is the fixed header row or an ordinary row of cells.
    enum class HeaderRow { Fixed, None };

    // A grid of rowCount x columnCount cells, the fixed row (unless `headerRow` is None) and
    // column included.
    StringGrid(int rowCount, int columnCount, QWidget* parent = nullptr,
               HeaderRow headerRow = HeaderRow::Fixed);

    // The text of a cell (row 0: column header, column 0: row label).
    QString cell(int row, int column) const;
    // Sets the text of a cell without reporting it as typed.
    void setCell(int row, int column, const QString& text);
    // Fixes the grid's size to show every cell without scroll bars.
    void fitToContents();
    // Fixes the grid's size as fitToContents() does, with the value columns at least
    // `valueWidth` pixels wide so that typing has room.
    void fitToContents(int valueWidth);
    // Makes every key typed into a cell count at once: each key is reported by cellTyped and
    // stored in the cell, and cellEdited follows when the edit is finished.
    void setLiveEditing();

Q_SIGNALS:
    // The user changed the text of a cell.
    void cellEdited(int row, int column, const QString& text);
    // A key changed the text of the cell being edited (live editing only).
    void cellTyped(int row, int column, const QString& text);

private:
    friend class LiveEditDelegate;

    QTableWidgetItem* itemForCell(int row, int column) const;
    void storeTyped(const QModelIndex& index, const QString& text);
    void finishTyped(const QModelIndex& index);

    int mFirstRow = 1;
    QString mCorner;
    bool mSetting = false;
    bool mTyping = false;
};
