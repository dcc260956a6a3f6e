/*
 * Adds one key rule to QTableView: when setAppendOnDown is on, a model is set and no cell is being
 * typed in, a plain Down on the last row emits appendRequested and is consumed. Example: with 5
 * rows, Down on row 4 asks for a row, while Down on row 3 moves as usual.
 */
#include "app/tablegrid.h"

#include <QKeyEvent>

TableGrid::TableGrid(QWidget* parent) : QTableView(parent) {}

void TableGrid::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    if (mAppendOnDown && model() && event->key() == Qt::Key_Down &&
        event->modifiers() == Qt::NoModifier && !isEditing() && current.isValid() &&
        current.row() == model()->rowCount() - 1) {
        Q_EMIT appendRequested();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}
