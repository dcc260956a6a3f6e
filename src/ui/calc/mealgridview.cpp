/*
 * A table model, a view and a delegate that show the meal grid and turn user input into signals
 * instead of edits. MealGridModel holds core's grid content, maps model row i to grid row i + 1
 * and refuses setData. MealGridView sends both the grid's own keys and the keys of the open cell
 * editor, passed on by the delegate's eventFilter, through one handleKey. The delegate creates a
 * frameless QLineEdit, records it in the view's mEditor and writes nothing back, so a change shows
 * only once the owner passes new content to setContent.
 */
#include "calc/mealgridview.h"

#include "calc/mealeditor.h"

#include <QColor>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyle>
#include <algorithm>

namespace velmora {

namespace {

// The column widths of the design; the name column stretches.
constexpr int kDesignColumnWidths[kMealGridColumnCount] = {248, 47, 50, 45, 37};

} // namespace

// --- MealGridModel ---

MealGridModel::MealGridModel(QObject* parent) : QAbstractTableModel(parent)
{
    // Uses the same minimum row count that setContent enforces, so the model has its rows before
    // any content arrives.
    mContent.rows.resize(kRowsPerMeal);
}

void MealGridModel::setContent(MealGridContent content)
{
    mContent = std::move(content);
    // Shorter content is padded with empty rows; longer content is kept as it is.
    if (mContent.rows.size() < std::size_t(kRowsPerMeal))
        mContent.rows.resize(kRowsPerMeal);
    // One signal for the whole grid: the view repaints only what it shows.
    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, kMealGridColumnCount - 1),
                       {Qt::DisplayRole, Qt::EditRole, Qt::ForegroundRole});
}

void MealGridModel::setHeader(const std::array<QString, kMealGridColumnCount>& header)
{
    mHeader = header;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, kMealGridColumnCount - 1);
}

QString MealGridModel::cellText(int gridRow, int column) const
{
    // Grid row 0 is the header and, like any row or column out of range, gives an empty text.
    if (gridRow < 1 || gridRow > kLastRow || column < 0 || column >= kMealGridColumnCount)
        return {};
    return mContent.rows[std::size_t(gridRow)].cells[std::size_t(column)];
}

int MealGridModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: model rows 0..kLastRow - 1 are grid rows 1..kLastRow, and no index has
    // children.
    return parent.isValid() ? 0 : kLastRow;
}

int MealGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kMealGridColumnCount;
}

QVariant MealGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // The offset maps the model to the grid: model row 0 reads mContent.rows[1], grid row 1.
    const MealGridRow& row = mContent.rows[std::size_t(index.row() + 1)];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return row.cells[std::size_t(index.column())];
    case Qt::ForegroundRole:
        // Every cell of a row gets the same text colour, taken from the row's colour through
        // mealGridColour.
        return QColor(QRgb(mealGridColour(row.colour)));
    default:
        return {};
    }
}

QVariant MealGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < kMealGridColumnCount)
        return mHeader[std::size_t(section)];
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return {};
}

Qt::ItemFlags MealGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDropEnabled;
}

bool MealGridModel::setData(const QModelIndex&, const QVariant&, int)
{
    // Typed text never reaches the model; the delegate's empty setModelData keeps it out as well.
    return false;
}

// --- MealGridView ---

MealGridView::MealGridView(QWidget* parent) : QTableView(parent), mModel(new MealGridModel(this))
{
    setObjectName(QStringLiteral("StringGridMaltid"));
    setModel(mModel);
    setItemDelegate(new MealGridDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are a fixed 16 pixels high and cannot be resized by the user.
    verticalHeader()->setDefaultSectionSize(16);
    verticalHeader()->setMinimumSectionSize(12);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The name column takes what the others leave, also when the window grows.
    horizontalHeader()->setStretchLastSection(false);
    // Column 0 stretches, and columns 1..4 start at their design widths of 47, 50, 45 and 37
    // pixels.
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < kMealGridColumnCount; ++c)
        setColumnWidth(c, kDesignColumnWidths[c]);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
    // The grid only takes drops, from the sources acceptsDragFrom allows, and shows no drop
    // indicator.
    setDragDropMode(QAbstractItemView::DropOnly);
}

void MealGridView::setHeaderTexts(const std::array<QString, kMealGridColumnCount>& header)
{
    mModel->setHeader(header);
    // The figure columns keep their design widths unless a caption needs more ("klockan");
    // the name column gives up the room.
    QHeaderView* h = horizontalHeader();
    const QFontMetrics metrics(h->font());
    // Example: a caption 60 pixels wide with a header margin of 4 needs 60 + 2 × 4 + 6 = 74
    // pixels, more than column 1's 47, so column 1 becomes 74 pixels wide.
    const int margins = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 6;
    for (int c = 1; c < kMealGridColumnCount; ++c)
        setColumnWidth(c, std::max(kDesignColumnWidths[c],
                                   metrics.horizontalAdvance(header[std::size_t(c)]) + margins));
}

int MealGridView::currentGridRow() const
{
    const QModelIndex i = currentIndex();
    // Converts the model row back to a grid row; 0 means no cell is current.
    return i.isValid() ? i.row() + 1 : 0;
}

int MealGridView::currentGridColumn() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : 0;
}

void MealGridView::setCurrentCell(int gridRow, int column)
{
    if (gridRow < 1 || gridRow > kLastRow)
        return;
    const QModelIndex i = mModel->index(gridRow - 1, column);
    // Leaving things alone when the cell is already current keeps an open editor open.
    if (i == currentIndex())
        return;
    // The editor is closed without any commit, so its text is dropped before the current cell
    // moves.
    if (mEditor && isEditing()) {
        closeEditor(mEditor, QAbstractItemDelegate::NoHint);
        mEditor = nullptr;
    }
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    scrollTo(i);
}

QString MealGridView::currentCellText() const
{
    // While an editor is open its text is what the user sees, since typed text never reaches the
    // model.
    if (mEditor && isEditing())
        return mEditor->text();
    return mModel->cellText(currentGridRow(), currentGridColumn());
}

bool MealGridView::handleKey(QKeyEvent* event, QWidget* editor)
{
    // A key that reaches the grid while its editor is open belongs to the editor's text.
    if (!editor && mEditor && isEditing())
        editor = mEditor;
    // The text is read before any close() below, so it is still the text that was typed.
    const QString text = editor ? static_cast<QLineEdit*>(editor)->text() : currentCellText();
    const auto close = [&] {
        if (!editor)
            return;
        closeEditor(editor, QAbstractItemDelegate::NoHint);
        // The closed editor lives on until the event loop deletes it.
        if (mEditor == editor)
            mEditor = nullptr;
    };
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        Q_EMIT escapePressed();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        close();
        // Enter commits with `enter` true and leaves the current cell where it is.
        Q_EMIT commitRequested(text, true);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        close();
        // Row and column are read before the signal, so the move starts from the cell the text was
        // typed in, whatever the handler does.
        const int row = currentIndex().row();
        const int column = currentIndex().column();
        Q_EMIT commitRequested(text, false);
        const int next = row + (event->key() == Qt::Key_Up ? -1 : 1);
        // With no current cell row is -1 and nothing moves. At the first or last row the text is
        // still committed, but the current cell stays.
        if (row >= 0 && next >= 0 && next < mModel->rowCount())
            setCurrentCell(next + 1, column);
        return true;
    }
    default:
        break;
    }
    const QString typed = event->text();
    // Ctrl and Alt combinations are never taken as search letters and fall through below.
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    // The first character decides, through MealEditor::startsSearch, and only that one character
    // is sent on.
    if (!command && !typed.isEmpty() && MealEditor::startsSearch(typed.front())) {
        close();
        Q_EMIT letterTyped(typed.left(1));
        return true;
    }
    // Keys not taken here go to QTableView::keyPressEvent from the grid, or to the delegate's
    // default filter from the editor.
    return false;
}

void MealGridView::keyPressEvent(QKeyEvent* event)
{
    if (!handleKey(event, nullptr))
        QTableView::keyPressEvent(event);
}

void MealGridView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // A right click does not change the current cell. It asks for the unit list only over a
        // row, and is accepted either way.
        const int row = rowAt(event->position().toPoint().y());
        if (row >= 0)
            Q_EMIT unitListRequested(row + 1, event->globalPosition().toPoint());
        event->accept();
        return;
    }
    // The base class runs first, so the current cell has already moved when gridClicked is
    // emitted.
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT gridClicked();
}

bool MealGridView::acceptsDragFrom(const QObject* source) const
{
    return qobject_cast<const QListWidget*>(source) || qobject_cast<const QTableView*>(source);
}

bool MealGridView::acceptAsCopy(QDropEvent* event, const QObject* source) const
{
    // A drop is always a copy: a move (the Shift key) would have the food list take its line
    // away, leaving the lines shown out of step with the foods behind them.
    if (!acceptsDragFrom(source) || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

void MealGridView::dragEnterEvent(QDragEnterEvent* event)
{
    // Drags are checked on entering and on every move, so a refused drag is refused all the way
    // across the grid.
    acceptAsCopy(event, event->source());
}

void MealGridView::dragMoveEvent(QDragMoveEvent* event)
{
    acceptAsCopy(event, event->source());
}

void MealGridView::dropEvent(QDropEvent* event)
{
    takeDrop(event, event->source());
}

bool MealGridView::takeDrop(QDropEvent* event, const QObject* source)
{
    if (!acceptAsCopy(event, source))
        return false;
    // A drop below the last row is accepted, but it emits no foodDropped.
    const int row = rowAt(event->position().toPoint().y());
    if (row >= 0)
        Q_EMIT foodDropped(row + 1);
    return true;
}

void MealGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Clearing the current index emits nothing.
    if (current.isValid())
        Q_EMIT cellSelected(current.row() + 1, current.column());
}

// --- MealGridDelegate ---

MealGridDelegate::MealGridDelegate(MealGridView* view) : QStyledItemDelegate(view), mView(view) {}

QWidget* MealGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    Q_UNUSED(option);
    Q_UNUSED(index);
    // The view tracks the editor through a QPointer, which turns null once the editor is deleted.
    mView->mEditor = editor;
    return editor;
}

// Left empty so that closing an editor never writes its text into the model.
void MealGridDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}

bool MealGridDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* editor = qobject_cast<QLineEdit*>(object);
        // Keys handleKey takes stop here and never reach the QLineEdit or the default handling of
        // Enter, Esc and Tab below.
        if (editor && mView->handleKey(static_cast<QKeyEvent*>(event), editor))
            return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace velmora
