#include "app/stringgrid.h"

#include <QHeaderView>
#include <QScrollBar>

StringGrid::StringGrid(int rowCount, int columnCount, QWidget* parent, HeaderRow headerRow)
    : QTableWidget(qMax(rowCount - (headerRow == HeaderRow::Fixed ? 1 : 0), 0),
                   qMax(columnCount - 1, 0), parent),
      mFirstRow(headerRow == HeaderRow::Fixed ? 1 : 0)
{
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
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!mSetting)
            Q_EMIT cellEdited(item->row() + mFirstRow, item->column() + 1, item->text());
    });
}

QTableWidgetItem* StringGrid::itemForCell(int row, int column) const
{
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
    int extra = 0;
    for (int c = 0; c < columnCount(); ++c) {
        if (columnWidth(c) < valueWidth) {
            extra += valueWidth - columnWidth(c);
            setColumnWidth(c, valueWidth);
        }
    }
    setFixedWidth(width() + extra);
}
