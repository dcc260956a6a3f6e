/*
 * Provides two helpers for string grids: one turns a grid into a read-only, unselectable,
 * fixed-width display, and the other fills it row by row. The filler hides the rows it has no data
 * for and caps the grid's size at its visible cells.
 */
#include "analysis/gridrows.h"

#include "app/stringgrid.h"

#include <QHeaderView>
#include <QScrollBar>

void makeDisplayGrid(StringGrid* grid)
{
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QFont f = grid->font();
    // The TypeWriter hint lets a fixed-width font be chosen where no font named Monospace exists.
    f.setFamily(QStringLiteral("Monospace"));
    f.setStyleHint(QFont::TypeWriter);
    grid->setFont(f);
}

void showGridRows(StringGrid* grid, const velmora::GridRows& rows, int firstRow)
{
    // setCell counts the visible header as row 0, so table row r - headerRows matches setCell row
    // r.
    const int headerRows = grid->horizontalHeader()->isHidden() ? 0 : 1;
    // For example, 5 table rows under a header give setCell rows 0 to 5.
    const int lastRow = grid->rowCount() + headerRows - 1;
    for (int r = firstRow; r <= lastRow; ++r) {
        const int i = r - firstRow;
        const bool filled = i < int(rows.size());
        for (int c = 0; c <= grid->columnCount(); ++c)
            grid->setCell(r, c, filled ? rows[std::size_t(i)].value(c) : QString());
        // Only rows below the header are hidden and aligned, using the table's own row index.
        if (r >= headerRows) {
            grid->setRowHidden(r - headerRows, !filled);
            for (int c = 0; c < grid->columnCount(); ++c)
                if (QTableWidgetItem* item = grid->item(r - headerRows, c))
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // The grid is no larger than its shown cells, so no empty area stands below or beside them.
    int height = 2 * grid->frameWidth() +
                 (headerRows > 0 ? grid->horizontalHeader()->sizeHint().height() : 0) +
                 grid->horizontalScrollBar()->sizeHint().height();
    // Only the visible rows count toward the height, so hidden rows leave no gap.
    for (int r = 0; r < grid->rowCount(); ++r)
        if (!grid->isRowHidden(r))
            height += grid->rowHeight(r);
    int width = 2 * grid->frameWidth() + grid->verticalHeader()->sizeHint().width() +
                grid->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < grid->columnCount(); ++c)
        width += grid->columnWidth(c);
    grid->setMaximumSize(width, height);
}
