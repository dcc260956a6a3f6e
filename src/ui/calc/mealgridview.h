#pragma once

#include "calc/mealgrid.h"

#include <QAbstractTableModel>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <array>

namespace velmora {

// The meal grid's rows 1..199 as a table model (model row i is grid row i + 1; the fixed header
// row 0 is the view's header), showing what core computed: cell texts, colours and the header
// texts of the language.
class MealGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit MealGridModel(QObject* parent = nullptr);

    // Shows new grid content; the current cell and the scroll position stay.
    void setContent(MealGridContent content);
    // Sets the header texts of columns 0..4.
    void setHeader(const std::array<QString, kMealGridColumnCount>& header);
    // The text a grid cell (row 1..199) shows.
    QString cellText(int gridRow, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    MealGridContent mContent;
    std::array<QString, kMealGridColumnCount> mHeader;
};

// The meal grid `StringGridMaltid`. It edits nothing itself: typed text goes out with Enter or
// an arrow key through commitRequested(), letters go to the search box, right clicks ask for
// the unit list and drops ask to put a food into a row. The owner answers with one core call
// each and the grid is rewritten from the meal rows afterwards.
class MealGridView : public QTableView
{
    Q_OBJECT

public:
    explicit MealGridView(QWidget* parent = nullptr);

    // The grid's model.
    MealGridModel* gridModel() const { return mModel; }
    // Sets the header texts of columns 0..4, in a header font small enough for each text to
    // fit its fixed column width.
    void setHeaderTexts(const std::array<QString, kMealGridColumnCount>& header);
    // The grid row (1..199) of the current cell, 0 when there is none.
    int currentGridRow() const;
    // The column of the current cell.
    int currentGridColumn() const;
    // Makes a cell current (grid row 1..199) without starting to edit it.
    void setCurrentCell(int gridRow, int column);
    // The text the user sees in the current cell: the open editor's text or the cell's.
    QString currentCellText() const;
    // Whether a cell editor is open.
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    // Takes a drop from `source` (a food list or a recipe table) as a copy, whatever keys were
    // held, and emits foodDropped() for the row under it. False when the drop is refused.
    bool takeDrop(QDropEvent* event, const QObject* source);

Q_SIGNALS:
    // Enter (`enter`) or an arrow key up or down (before the grid moves) on the current cell.
    void commitRequested(const QString& text, bool enter);
    // A character from "A" upwards was typed: it starts a food search.
    void letterTyped(const QString& text);
    // Esc was pressed.
    void escapePressed();
    // The left mouse button went down in the grid.
    void gridClicked();
    // The right mouse button went down on grid row 1..199.
    void unitListRequested(int gridRow, const QPoint& globalPos);
    // A food line was dropped on grid row 1..199.
    void foodDropped(int gridRow);
    // The current cell changed (grid row 1..199 and column).
    void cellSelected(int gridRow, int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    friend class MealGridDelegate;
    // Handles a key of the grid or, when `editor` is given, of the open cell editor; true when
    // it was taken.
    bool handleKey(QKeyEvent* event, QWidget* editor);
    bool acceptsDragFrom(const QObject* source) const;
    // Accepts a drag from `source` as a copy; false when it is refused.
    bool acceptAsCopy(QDropEvent* event, const QObject* source) const;

    MealGridModel* mModel;
    QPointer<QLineEdit> mEditor;
};

// The cell editor of the meal grid: keys typed into an open editor go through the grid's rules
// first, and typed text is never written into the model (the grid is rewritten from the meal
// rows).
class MealGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit MealGridDelegate(MealGridView* view);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    MealGridView* mView;
};

} // namespace velmora
