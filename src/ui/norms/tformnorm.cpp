#include "norms/tformnorm.h"

#include "norms/normgridmodel.h"

#include "app/notelines.h"
#include "app/session.h"
#include "app/tablefielddelegate.h"
#include "app/tablegrid.h"
#include "base/prompter.h"
#include "norms/normtable.h"
#include "nutrients/tablelayout.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Whether a row inserted at the end holds nothing yet: such a row is dropped rather than stored
// when the cursor leaves it, as nobody meant to add it. The model marks a row it has inserted but
// not stored with a "*" in its row header.
bool isBlankNewRow(const QSqlTableModel* model, int row)
{
    if (model->headerData(row, Qt::Vertical).toString() != QLatin1String("*"))
        return false;
    for (int c = 0; c < model->columnCount(); ++c) {
        const QVariant v = model->data(model->index(row, c), Qt::EditRole);
        if (!v.isNull() && !v.toString().isEmpty())
            return false;
    }
    return true;
}

} // namespace

TFormNorm::TFormNorm(velmora::Session& session, velmora::Prompter& prompter, QWidget* parent)
    : TextWindow(QStringLiteral("FormNorm"), parent), mSession(session), mPrompter(prompter),
      mGrid(new TableGrid(this)), mMemo1(noteLines("Memo1", QColor(0, 0, 170), 3, this)),
      mMemo2(noteLines("Memo2", QColor(200, 0, 0), 2, this)), mButton1(new QPushButton(this))
{
    mGrid->setObjectName(QStringLiteral("DBISAMDBGridNorm"));
    mButton1->setObjectName(QStringLiteral("Button1"));
    setUpNormGrid(mGrid);
    openModel();

    auto* top = new QHBoxLayout;
    top->addWidget(mMemo1, 1);
    top->addWidget(mButton1, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(mMemo2);
    layout->addWidget(mGrid, 1);

    applyDesignTexts();
    mMemo2->hide();
    if (mModel)
        mGrid->resizeColumnsToContents();
    resize(980, 560);

    connect(mButton1, &QPushButton::clicked, this, &TFormNorm::Button1Click);
    connect(mGrid, &QAbstractItemView::doubleClicked, this, &TFormNorm::DBISAMDBGridNormDblClick);
    connect(mGrid, &TableGrid::appendRequested, this, &TFormNorm::appendRow);
    // A norm saved from another window is listed at once, at the end of the table.
    connect(&mSession, &velmora::Session::normTableReopened, this, &TFormNorm::reloadRows);
}

TFormNorm::~TFormNorm()
{
    closeNormGridModel(mModel, mConnectionName);
}

void TFormNorm::openModel()
{
    mConnectionName = QStringLiteral("FormNorm-%1").arg(quintptr(this), 0, 16);
    mModel = openNormGridModel(mSession.normTable(), mConnectionName, this);
    if (!mModel)
        return;
    showNormGridModel(mGrid, mModel);

    connect(mGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                leaveRow(current, previous);
            });
}

bool TFormNorm::storeEdits(int enteredRow)
{
    if (!mModel || !mModel->isDirty())
        return true;
    // The model holds the edits of one row at a time: a blank new row is either the row being
    // entered, which waits, or a row left blank, which goes.
    for (int r = mModel->rowCount() - 1; r >= 0; --r) {
        if (!isBlankNewRow(mModel, r))
            continue;
        if (r == enteredRow)
            return true;
        mModel->revertRow(r);
    }
    if (!mModel->isDirty() || mModel->submitAll())
        return true;
    mPrompter.inform(velmora::cannotStoreNormRowText(mModel->lastError().text()));
    return false;
}

void TFormNorm::leaveRow(const QModelIndex& current, const QModelIndex& previous)
{
    if (!previous.isValid() || storeEdits(current.row()))
        return;
    // The row that could not be stored keeps its edits and gets the cursor back, so the user
    // can put it right.
    const int row = previous.row();
    const int column = previous.column();
    QTimer::singleShot(0, this, [this, row, column] {
        if (mModel && row < mModel->rowCount())
            mGrid->setCurrentIndex(mModel->index(row, column));
    });
}

void TFormNorm::DBISAMDBGridNormDblClick()
{
    if (!mModel)
        return;
    const QModelIndex current = mGrid->currentIndex();
    if (!current.isValid() || !storeEdits())
        return;
    const int number = normNumberAt(mModel, current.row());
    if (!mSession.chooseStandardNorm(number, mPrompter))
        return;
    setWindowTitle(mSession.norm().title());
    hide();
}

void TFormNorm::Button1Click()
{
    if (!mSession.unlock(velmora::LockForm::StoredPassword, mPrompter))
        return;
    mUnlocked = true;
    mGrid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::SelectedClicked);
    mGrid->setAppendOnDown(true);
    mMemo2->show();
    mButton1->hide();
}

void TFormNorm::hideEvent(QHideEvent* event)
{
    // Edits of the row the cursor is still on would otherwise wait for a row change that may
    // never come.
    storeEdits();
    TextWindow::hideEvent(event);
}

void TFormNorm::reloadRows()
{
    if (!mModel) {
        openModel();
        if (mModel)
            mGrid->resizeColumnsToContents();
        return;
    }
    // Selecting again would drop edits that wait in the grid; a row that cannot be stored keeps
    // them, and the table is listed afresh the next time.
    if (!storeEdits())
        return;
    const QModelIndex current = mGrid->currentIndex();
    const int number = current.isValid() ? normNumberAt(mModel, current.row()) : -1;
    const int column = current.isValid() ? current.column() : -1;
    const int scrolled = mGrid->verticalScrollBar()->value();
    mModel->select();
    while (mModel->canFetchMore())
        mModel->fetchMore();
    // The cursor stays on the norm it was on.
    for (int r = 0; column >= 0 && r < mModel->rowCount(); ++r)
        if (normNumberAt(mModel, r) == number) {
            mGrid->setCurrentIndex(mModel->index(r, column));
            break;
        }
    mGrid->verticalScrollBar()->setValue(scrolled);
}

void TFormNorm::appendRow()
{
    if (!mModel)
        return;
    const int last = mModel->rowCount() - 1;
    // One blank row at a time, and only after the rows above it are stored.
    if ((last >= 0 && isBlankNewRow(mModel, last)) || !storeEdits())
        return;
    if (mModel->insertRow(last + 1))
        mGrid->setCurrentIndex(mModel->index(last + 1, 0));
}
