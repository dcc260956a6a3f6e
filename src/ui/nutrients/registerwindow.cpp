/*
 * Shows one food register table in a grid over its own SQLite connection, through a sort proxy
 * that orders rows by code or alphabetically by name. The grid is read-only until the register's
 * lock is opened. Rows are read afresh each time the window is shown. Pending edits are stored
 * when the cursor leaves a row, before the order changes and when the window hides; if a row
 * cannot be stored, the cursor is put back on it. While rows are reselected, restored or reloaded
 * after a deletion, mRestoring is set, and leaveRow stores nothing during that time. Ctrl+Delete
 * deletes a row after a yes/no question.
 */
#include "nutrients/registerwindow.h"

#include "app/notelines.h"
#include "app/session.h"
#include "app/tablefielddelegate.h"
#include "app/tablegrid.h"
#include "base/prompter.h"
#include "base/sortedlist.h"
#include "nutrients/foodregisters.h"
#include "nutrients/table.h"
#include "nutrients/tablelayout.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Rows in code order (as the primary index orders the codes) or in the program's alphabetical
// order of names, equal names by code.
class RegisterSortModel : public QSortFilterProxyModel
{
public:
    RegisterSortModel(int codeColumn, int nameColumn, QObject* parent)
        : QSortFilterProxyModel(parent), mCodeColumn(codeColumn), mNameColumn(nameColumn)
    {
        // The proxy sorts only when sortRows asks, so editing a name does not move the row out
        // from under the cursor.
        setDynamicSortFilter(false);
    }

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        // Ties on the name, and every other column, are decided by the code compared as a string,
        // so "10" sorts before "9".
        const QString leftCode = left.sibling(left.row(), mCodeColumn).data().toString();
        const QString rightCode = right.sibling(right.row(), mCodeColumn).data().toString();
        if (left.column() == mNameColumn) {
            const int c =
                velmora::compareListItems(left.data().toString(), right.data().toString());
            if (c != 0)
                return c < 0;
        }
        return leftCode < rightCode;
    }

private:
    int mCodeColumn;
    int mNameColumn;
};

// Nutrient values with at most two decimals in the grid; the editor still gets the stored value.
class RegisterFieldDelegate : public TableFieldDelegate
{
public:
    using TableFieldDelegate::TableFieldDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        TableFieldDelegate::initStyleOption(option, index);
        const QVariant v = index.data(Qt::EditRole);
        // Only double values are rounded; for example 3.14159 shows as 3.14 and 2.50 as 2.5, since
        // the shortest form drops trailing zeros.
        if (v.typeId() == QMetaType::Double)
            option->text = QString::number(std::round(v.toDouble() * 100.0) / 100.0, 'g',
                                           QLocale::FloatingPointShortest);
    }
};

int nextConnection()
{
    // Each window gets its own connection name, counted from 1 and never reused while the program
    // runs.
    static int count = 0;
    return ++count;
}

} // namespace

RegisterGridWindow::RegisterGridWindow(velmora::RegisterWindow kind, const QString& objectName,
                                       velmora::Session& session, velmora::Prompter& prompter,
                                       QWidget* parent)
    : TextWindow(objectName, parent), mSession(session), mPrompter(prompter), mKind(kind),
      mGrid(new TableGrid(this)), mMemo1(noteLines("Memo1", QColor(0, 0, 170), 3, this)),
      mButton1(new QPushButton(this)), mSpeedButton1(new QToolButton(this)),
      mSpeedButton2(new QToolButton(this)), mButtons(new QHBoxLayout),
      mLayout(new QVBoxLayout(this))
{
    mGrid->setObjectName(QStringLiteral("DBISAMDBGrid1"));
    mButton1->setObjectName(QStringLiteral("Button1"));
    mSpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    mSpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    // Checkable and auto-exclusive, the two buttons act as a pair: button 1 for code order, button
    // 2 for alphabetical order.
    for (QToolButton* b : {mSpeedButton1, mSpeedButton2}) {
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    mSpeedButton1->setChecked(true);
    // Nothing can be edited until Button1Click opens the lock.
    mGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    mGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    mGrid->setAlternatingRowColors(true);
    mGrid->verticalHeader()->setDefaultSectionSize(mGrid->fontMetrics().height() + 6);
    mGrid->verticalHeader()->hide();
    // eventFilter handles Ctrl+Delete and blocks typing into the locked grid.
    mGrid->installEventFilter(this);
    openModel();

    mButtons->addWidget(mButton1);
    mButtons->addSpacing(12);
    mButtons->addWidget(mSpeedButton1);
    mButtons->addWidget(mSpeedButton2);
    mButtons->addStretch(1);
    mLayout->addLayout(mButtons);
    mLayout->addWidget(mMemo1);
    mLayout->addWidget(mGrid, 1);
    // The memo is shown only once the lock is open.
    mMemo1->hide();
    resize(980, 560);

    connect(mButton1, &QPushButton::clicked, this, &RegisterGridWindow::Button1Click);
    connect(mSpeedButton1, &QToolButton::clicked, this, &RegisterGridWindow::SpeedButton1Click);
    connect(mSpeedButton2, &QToolButton::clicked, this, &RegisterGridWindow::SpeedButton2Click);
}

RegisterGridWindow::~RegisterGridWindow()
{
    // The grid lets go of the proxy, the proxy goes before its source model, and the model goes
    // before its connection is removed, because Qt warns when a connection is removed while still
    // in use.
    mGrid->setModel(nullptr);
    delete mSorted;
    delete mModel;
    mModel = nullptr;
    QSqlDatabase::database(mConnectionName, false).close();
    QSqlDatabase::removeDatabase(mConnectionName);
}

void RegisterGridWindow::openModel()
{
    mConnectionName = QStringLiteral("register-window-%1").arg(nextConnection());
    const QString name = velmora::registerOfWindow(mKind);
    const velmora::Table* table = mSession.registers().table(name);
    // Leaves mModel and mSorted null when the register is unknown or its file is missing; every
    // method checks for this.
    if (!table || !QFileInfo::exists(table->filePath()))
        return;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), mConnectionName);
    db.setDatabaseName(table->filePath());
    // Waits up to 2000 ms for a database lock held by another connection instead of failing at
    // once.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (!db.open())
        return;
    mModel = new QSqlTableModel(this, db);
    mModel->setTable(name);
    mModel->setEditStrategy(QSqlTableModel::OnRowChange);
    // Either column index is -1 if the table lacks that field.
    mSorted = new RegisterSortModel(sourceColumn("Kod"), sourceColumn("Livsmedel"), this);
    mSorted->setSourceModel(mModel);
    mGrid->setModel(mSorted);
    mGrid->setItemDelegate(new RegisterFieldDelegate(velmora::tableLayout(name), mGrid));
    // The rows are read when the window is shown (see showEvent), not at start-up.
    setUpColumns();
    connect(mGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &RegisterGridWindow::leaveRow);
}

int RegisterGridWindow::sourceColumn(const char* fieldName) const
{
    // The proxy does not reorder columns, so this index is also valid for proxy indexes, as
    // currentCode and selectCode use it.
    return mModel ? mModel->record().indexOf(QString::fromLatin1(fieldName)) : -1;
}

void RegisterGridWindow::setUpColumns()
{
    // Fields are numbered from 1, so column c is field c + 1. Columns whose fields are not listed
    // are hidden.
    const QList<int> shown = velmora::registerGridFields(mKind);
    const QSqlRecord record = mModel->record();
    for (int c = 0; c < mModel->columnCount(); ++c) {
        mGrid->setColumnHidden(c, !shown.contains(c + 1));
        mModel->setHeaderData(
            c, Qt::Horizontal,
            velmora::registerColumnTitle(c + 1, record.fieldName(c), mSession.catalogue()));
    }
    QHeaderView* header = mGrid->horizontalHeader();
    // Moves the listed fields into list order. For example, the list {2, 1, 5} puts column 1
    // first, column 0 second and column 4 third. Numbers past the last column are skipped.
    for (int i = 0; i < shown.size(); ++i)
        if (shown[i] - 1 < mModel->columnCount())
            header->moveSection(header->visualIndex(shown[i] - 1), i);
    applyDesignTexts();
    header->setDefaultSectionSize(64);
    header->resizeSection(sourceColumn("Kod"), 90);
    header->resizeSection(sourceColumn("Livsmedel"), 260);
}

void RegisterGridWindow::sortRows()
{
    if (!mSorted)
        return;
    mSorted->sort(sourceColumn(mAlphabetical ? "Livsmedel" : "Kod"), Qt::AscendingOrder);
}

void RegisterGridWindow::reload()
{
    if (!mModel)
        return;
    const QString code = currentCode();
    // With no cursor, column 1 is used after the reload.
    const int column = mGrid->currentIndex().isValid() ? mGrid->currentIndex().column() : 1;
    // Reselecting moves the cursor, which must not count as leaving a row with edits to store.
    mRestoring = true;
    mModel->select();
    // The SQL model reads rows in batches; all of them are fetched so that the sort and the code
    // search see the whole table.
    while (mModel->canFetchMore())
        mModel->fetchMore();
    sortRows();
    mRestoring = false;
    if (!code.isEmpty() && selectCode(code)) {
        // selectCode placed the cursor in the current or name column; this moves it to the column
        // remembered before the reload.
        mGrid->setCurrentIndex(mGrid->currentIndex().sibling(mGrid->currentIndex().row(), column));
        return;
    }
    // If the previous code is gone, or no row was current, the cursor goes to the first row.
    selectRow(0);
}

QString RegisterGridWindow::currentCode() const
{
    const QModelIndex current = mGrid->currentIndex();
    if (!mSorted || !current.isValid())
        return {};
    // Empty when there is no model or no current cell, which sends reload to the first row.
    return current.sibling(current.row(), sourceColumn("Kod")).data(Qt::EditRole).toString();
}

bool RegisterGridWindow::selectCode(const QString& code)
{
    if (!mSorted)
        return false;
    const int column = sourceColumn("Kod");
    // A linear scan in sorted order; the first row with the code wins.
    for (int r = 0; r < mSorted->rowCount(); ++r)
        if (mSorted->index(r, column).data(Qt::EditRole).toString() == code) {
            const int shown = mGrid->currentIndex().isValid() ? mGrid->currentIndex().column()
                                                              : sourceColumn("Livsmedel");
            // The grid keeps its columns where they were; only the rows move.
            const int across = mGrid->horizontalScrollBar()->value();
            mGrid->setCurrentIndex(mSorted->index(r, shown));
            mGrid->scrollTo(mGrid->currentIndex());
            mGrid->horizontalScrollBar()->setValue(across);
            return true;
        }
    return false;
}

void RegisterGridWindow::selectRow(int row)
{
    if (!mSorted || mSorted->rowCount() == 0)
        return;
    // Clamped into range; with 10 rows, row 12 becomes row 9.
    row = std::clamp(row, 0, mSorted->rowCount() - 1);
    mGrid->setCurrentIndex(mSorted->index(row, sourceColumn("Livsmedel")));
    mGrid->scrollTo(mGrid->currentIndex());
    // The name is the grid's second column: the code stays in view beside it.
    mGrid->horizontalScrollBar()->setValue(0);
}

bool RegisterGridWindow::storeEdits()
{
    if (!mModel || !mModel->isDirty())
        return true;
    // Returns true when nothing waits to be stored, which lets callers go on.
    if (mModel->submitAll())
        return true;
    mPrompter.inform(velmora::cannotStoreRegisterRowText(mModel->lastError().text()));
    return false;
}

void RegisterGridWindow::leaveRow(const QModelIndex& current, const QModelIndex& previous)
{
    // Nothing is stored while mRestoring is set, or when no row was left.
    if (mRestoring || !previous.isValid() || storeEdits())
        return;
    Q_UNUSED(current);
    // The refused row keeps its edits and gets the cursor back, so the user can put it right.
    const QPersistentModelIndex back(previous);
    // Runs after the current row change is finished rather than from inside it.
    QTimer::singleShot(0, this, [this, back] {
        if (!back.isValid())
            return;
        // Going back is no leaving of the row the cursor is put on.
        mRestoring = true;
        mGrid->setCurrentIndex(back);
        mRestoring = false;
    });
}

void RegisterGridWindow::Button1Click()
{
    if (!velmora::unlockRegisterWindow(mKind, mSession, mPrompter))
        return;
    mUnlocked = true;
    // Unlike the norm window, a double-click starts editing here.
    mGrid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::DoubleClicked);
    mMemo1->show();
    mButton1->setEnabled(false);
    // Called last, once the grid is already editable.
    unlocked();
}

void RegisterGridWindow::SpeedButton1Click()
{
    // A pending row is stored first; if it is refused, the sort order and the cursor stay as they
    // are.
    if (!storeEdits())
        return;
    mAlphabetical = false;
    mSpeedButton1->setChecked(true);
    sortRows();
    // After a change of order, the cursor goes to the first row.
    selectRow(0);
}

void RegisterGridWindow::SpeedButton2Click()
{
    if (!storeEdits())
        return;
    mAlphabetical = true;
    mSpeedButton2->setChecked(true);
    sortRows();
    selectRow(0);
}

void RegisterGridWindow::deleteCurrentRow()
{
    const QModelIndex current = mGrid->currentIndex();
    if (!mModel || !current.isValid())
        return;
    // The row number in sorted order, used to place the cursor after the reload.
    const int row = current.row();
    if (!mPrompter.askYesNo(velmora::deleteRegisterRowQuestion()))
        return;
    // The proxy row is mapped to its source row before removal.
    const QModelIndex source = mSorted->mapToSource(current);
    if (!mModel->removeRow(source.row()) || (mModel->isDirty() && !mModel->submitAll())) {
        mPrompter.inform(velmora::cannotStoreRegisterRowText(mModel->lastError().text()));
        // On failure, the model's pending changes are dropped, so the reload below shows the table
        // as stored.
        mModel->revertAll();
    }
    // The table is read afresh, so a failed deletion leaves the row where it was.
    mRestoring = true;
    mModel->select();
    while (mModel->canFetchMore())
        mModel->fetchMore();
    sortRows();
    mRestoring = false;
    // Lands on the row that followed the deleted one, or on the new last row. For example,
    // deleting row 9 of 10 puts the cursor on row 8.
    selectRow(row);
}

bool RegisterGridWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mGrid && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && (key->modifiers() & Qt::ControlModifier)) {
            if (mUnlocked && !mGrid->isEditing())
                deleteCurrentRow();
            // Ctrl+Delete is always consumed, even when locked or while a cell is being edited, so
            // the grid never acts on it.
            return true;
        }
        const QString text = key->text();
        const bool typing = !text.isEmpty() && text.at(0).isPrint();
        // In a locked grid, a printable key brings a message instead. Arrows and other
        // non-printing keys pass through to move the cursor.
        if (!mUnlocked && typing) {
            mPrompter.inform(velmora::lockedGridMessage(mKind));
            return true;
        }
    }
    return TextWindow::eventFilter(watched, event);
}

void RegisterGridWindow::showEvent(QShowEvent* event)
{
    // Other windows may have changed the register (a copied food, the single-food editor).
    if (mModel && !mModel->isDirty())
        reload();
    TextWindow::showEvent(event);
}

void RegisterGridWindow::hideEvent(QHideEvent* event)
{
    // Edits of the row the cursor is still on would otherwise wait for a row change that may
    // never come.
    storeEdits();
    TextWindow::hideEvent(event);
}
