#pragma once

#include <QLineEdit>
#include <QModelIndex>

// Whether a line editor already shows its cell's text. Grids that store each key as it is typed
// skip putting the text back then, which would move the cursor to the end after every key.
inline bool editorShowsCell(QWidget* editor, const QModelIndex& index)
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    return line && line->text() == index.data(Qt::EditRole).toString();
}
