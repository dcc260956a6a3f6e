/*
 * Maps the program's grid coordinates onto a QTableWidget. With a fixed header row, row 0 becomes
 * horizontal header items; column 0 becomes vertical header items; the corner is a plain string;
 * every other cell is a table item shifted up one row and left one column. User edits reach
 * cellEdited through itemChanged, while mSetting silences setCell and mTyping silences live
 * editing, which reports through storeTyped and finishTyped instead. LiveEditDelegate, installed
 * by setLiveEditing, passes each key to storeTyped.
 */
#include "app/stringgrid.h"
#include "app/livelineeditor.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>

// Hands every key typed into a cell to the grid, and the end of the edit as well, since the
// cell already holds the text by then and storing it again would report nothing.
class LiveEditDelegate : public QStyledItemDelegate
{
public:
    explicit LiveEditDelegate(StringGrid* grid) : QStyledItemDelegate(grid), mGrid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            const QPersistentModelIndex at(index);
            // textEdited is sent for the user's typing only. The persistent index follows the cell
            // if rows move, and a key typed into a cell that has since gone is dropped.
            QObject::connect(line, &QLineEdit::textEdited, line,
                             [grid = mGrid, at](const QString& text) {
                                 if (at.isValid())
                                     grid->storeTyped(at, text);
                             });
        }
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // Each stored key changes the cell's data, and the view then reloads open editors through
        // this call. When editorShowsCell reports true, the editor keeps its text and cursor.
        if (editorShowsCell(editor, index))
            return;
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        // The cell already holds the typed text from storeTyped, so this store is silenced and
        // finishTyped reports the finished edit once.
        mGrid->mTyping = true;
        QStyledItemDelegate::setModelData(editor, model, index);
        mGrid->mTyping = false;
        mGrid->finishTyped(index);
    }

private:
    StringGrid* mGrid;
};

// Example: StringGrid(5, 4) makes a 4 x 3 table plus headers. With HeaderRow::None it makes a 5 x
// 3 table in which row 0 is ordinary. qMax keeps zero or negative counts at an empty table.
StringGrid::StringGrid(int rowCount, int columnCount, QWidget* parent, HeaderRow headerRow)
    : QTableWidget(qMax(rowCount - (headerRow == HeaderRow::Fixed ? 1 : 0), 0),
                   qMax(columnCount - 1, 0), parent),
      mFirstRow(headerRow == HeaderRow::Fixed ? 1 : 0)
{
    // Every header and cell gets an item here, so itemForCell finds an item for any coordinate
    // inside the grid.
    for (int c = 1; c < columnCount; ++c)
        setHorizontalHeaderItem(c - 1, new QTableWidgetItem);
    for (int r = mFirstRow; r < rowCount; ++r)
        setVerticalHeaderItem(r - mFirstRow, new QTableWidgetItem);
    for (int r = mFirstRow; r < rowCount; ++r)
        for (int c = 1; c < columnCount; ++c)
            setItem(r - mFirstRow, c - 1, new QTableWidgetItem);
    if (headerRow == HeaderRow::None)
        horizontalHeader()->hide();
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A table item at row r, column c is grid cell (r + mFirstRow, c + 1).
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!mSetting && !mTyping)
            Q_EMIT cellEdited(item->row() + mFirstRow, item->column() + 1, item->text());
    });
}

QTableWidgetItem* StringGrid::itemForCell(int row, int column) const
{
    // Example with a header row: (0, 2) is horizontalHeaderItem(1), (3, 0) is
    // verticalHeaderItem(2) and (3, 2) is item(2, 1). The corner and negative coordinates give
    // nullptr.
    if (row < mFirstRow && column > 0)
        return horizontalHeaderItem(column - 1);
    if (column == 0 && row >= mFirstRow)
        return verticalHeaderItem(row - mFirstRow);
    if (row >= mFirstRow && column > 0)
        return item(row - mFirstRow, column - 1);
    return nullptr;
}

QString StringGrid::cell(int row, int column) const
{
    // QTableWidget has no item for the corner, so its text is kept in mCorner.
    if (row < mFirstRow && column == 0)
        return mCorner;
    const QTableWidgetItem* it = itemForCell(row, column);
    return it ? it->text() : QString();
}

void StringGrid::setCell(int row, int column, const QString& text)
{
    if (row < mFirstRow && column == 0) {
        mCorner = text;
        return;
    }
    QTableWidgetItem* it = itemForCell(row, column);
    if (!it)
        return;
    mSetting = true;
    it->setText(text);
    mSetting = false;
}

void StringGrid::fitToContents()
{
    resizeColumnsToContents();
    verticalHeader()->resizeSections(QHeaderView::ResizeToContents);
    // The width adds the frame on both sides, the row-label header and each column. The height
    // counts the column header only when there is a header row, because HeaderRow::None hides it.
    int width = 2 * frameWidth() + verticalHeader()->sizeHint().width();
    for (int c = 0; c < columnCount(); ++c)
        width += columnWidth(c);
    int height = 2 * frameWidth() + (mFirstRow > 0 ? horizontalHeader()->sizeHint().height() : 0);
    for (int r = 0; r < rowCount(); ++r)
        height += rowHeight(r);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedSize(width, height);
}

void StringGrid::fitToContents(int valueWidth)
{
    fitToContents();
    // Example: columns 40 and 70 px wide with valueWidth 60. The first is widened by 20, the
    // second is kept, and the fixed width grows by 20.
    int extra = 0;
    for (int c = 0; c < columnCount(); ++c) {
        if (columnWidth(c) < valueWidth) {
            extra += valueWidth - columnWidth(c);
            setColumnWidth(c, valueWidth);
        }
    }
    setFixedWidth(width() + extra);
}

void StringGrid::setLiveEditing()
{
    setItemDelegate(new LiveEditDelegate(this));
}

void StringGrid::storeTyped(const QModelIndex& index, const QString& text)
{
    QTableWidgetItem* it = item(index.row(), index.column());
    if (!it)
        return;
    mTyping = true;
    it->setText(text);
    mTyping = false;
    // The item is stored silently and the key is reported once, in grid coordinates.
    Q_EMIT cellTyped(index.row() + mFirstRow, index.column() + 1, text);
}

void StringGrid::finishTyped(const QModelIndex& index)
{
    if (const QTableWidgetItem* it = item(index.row(), index.column()))
        Q_EMIT cellEdited(index.row() + mFirstRow, index.column() + 1, it->text());
}
