#pragma once

#include <QTableView>

// A grid on a table: rows are edited in place, and Down on the last row asks for a new row, as
// in the program's register grids.
class TableGrid : public QTableView
{
    Q_OBJECT
public:
    explicit TableGrid(QWidget* parent = nullptr);

    // Whether a cell is being typed in.
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    // Whether Down on the last row asks for a new row.
    void setAppendOnDown(bool on) { mAppendOnDown = on; }

Q_SIGNALS:
    // Down was pressed on the last row while no cell was being typed in.
    void appendRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool mAppendOnDown = false;
};
