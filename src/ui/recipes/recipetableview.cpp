/*
 * Shows one recipe table of an SQLite file as a sortable grid. Each view opens its own named
 * database connection and reads the whole table into a QSqlTableModel. Between that model and the
 * view sits a proxy that sorts with compareListItems. Only the heading column and the two group
 * columns are shown, in that order; pressing one of their headers re-sorts by it, and the chosen
 * position also selects the index name returned by indexName. When the file is missing or will not
 * open there is no model, and most methods then do nothing or return empty.
 */
#include "recipes/recipetableview.h"

#include "base/sortedlist.h"
#include "nutrients/tablelayout.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QSqlTableModel>

namespace {

// The two arrays run in parallel: shown column i is sorted under index name i, and
// sortByShownColumn and indexName both rely on the positions 0 to 2.
const char* const kShownFields[] = {"Rubrik", "Grupp1", "Grupp2"};
const char* const kIndexNames[] = {"Rubrikindex", "Grupp1index", "Grupp2index"};

// Sorts in the order of the program's sorted lists, equal keys by heading.
class RecipeSortModel : public QSortFilterProxyModel
{
public:
    RecipeSortModel(int headingColumn, QObject* parent)
        : QSortFilterProxyModel(parent), mHeadingColumn(headingColumn)
    {
    }

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        // Ties on the sorted column fall back to the heading, so two recipes in the same first
        // group come out in heading order.
        const int c = velmora::compareListItems(left.data().toString(), right.data().toString());
        if (c != 0)
            return c < 0;
        return velmora::compareListItems(
                   left.sibling(left.row(), mHeadingColumn).data().toString(),
                   right.sibling(right.row(), mHeadingColumn).data().toString()) < 0;
    }

private:
    int mHeadingColumn;
};

// Each view gets a distinct connection name (velmora-recipes-1, -2 and so on), so two views on the
// same file do not replace each other's connection.
int nextConnection()
{
    static int count = 0;
    return ++count;
}

} // namespace

RecipeTableView::RecipeTableView(const QString& directory, const QString& table, bool editable,
                                 QWidget* parent)
    : QTableView(parent),
      mConnectionName(QStringLiteral("velmora-recipes-%1").arg(nextConnection()))
{
    const QString path = QDir(directory).filePath(velmora::tableFileName(table));
    if (QFileInfo::exists(path)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), mConnectionName);
        db.setDatabaseName(path);
        // A locked file is waited on for up to 2000 ms before an operation fails.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (db.open()) {
            mModel = new QSqlTableModel(this, db);
            mModel->setTable(table);
            // Edits are written to the file when the current row changes, not on every cell.
            mModel->setEditStrategy(QSqlTableModel::OnRowChange);
        }
    }
    if (mModel) {
        // The heading's source column number also serves as a proxy column, because the proxy
        // filters no columns.
        mSorted = new RecipeSortModel(sourceColumn(QStringLiteral("Rubrik")), this);
        mSorted->setSourceModel(mModel);
        setModel(mSorted);
        // Loads every row and applies the current sort before the columns are hidden and
        // rearranged.
        reload();
        for (int c = 0; c < mModel->columnCount(); ++c)
            setColumnHidden(c, true);
        for (const char* field : kShownFields)
            setColumnHidden(sourceColumn(QString::fromLatin1(field)), false);
        // The grid shows the columns in the order heading, groups, whatever the file's order.
        for (int i = 0; i < 3; ++i)
            horizontalHeader()->moveSection(
                horizontalHeader()->visualIndex(sourceColumn(QString::fromLatin1(kShownFields[i]))),
                i);
    }
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(editable
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed
                        : QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    // Each row is the font height plus 4 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    setAlternatingRowColors(true);
    // Pressing any header other than the three shown columns leaves the sort unchanged.
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int logical) {
        for (int i = 0; i < 3; ++i)
            if (logical == sourceColumn(QString::fromLatin1(kShownFields[i])))
                sortByShownColumn(i);
    });
    connect(this, &QTableView::doubleClicked, this, [this] { Q_EMIT recordDoubleClicked(); });
    // The check covers the case where no model could be set.
    if (selectionModel())
        connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this] { Q_EMIT recordSelected(); });
}

RecipeTableView::~RecipeTableView()
{
    // The view is detached before the proxy and model are deleted. The connection is closed and
    // removed only after the model that uses it is gone.
    setModel(nullptr);
    delete mSorted;
    delete mModel;
    QSqlDatabase::database(mConnectionName, false).close();
    QSqlDatabase::removeDatabase(mConnectionName);
}

int RecipeTableView::sourceColumn(const QString& fieldName) const
{
    return mModel ? mModel->record().indexOf(fieldName) : -1;
}

void RecipeTableView::reload()
{
    if (!mModel)
        return;
    mModel->select();
    while (mModel->canFetchMore())
        mModel->fetchMore();
    // Reapplies the remembered sort column, so a reload keeps the order the user chose.
    sortByShownColumn(mSortColumn);
}

void RecipeTableView::sortByShownColumn(int column)
{
    // Positions outside 0 to 2 are ignored, which keeps mSortColumn a valid index into both
    // arrays.
    if (!mSorted || column < 0 || column > 2)
        return;
    mSortColumn = column;
    mSorted->sort(sourceColumn(QString::fromLatin1(kShownFields[column])), Qt::AscendingOrder);
}

QString RecipeTableView::indexName() const
{
    return QString::fromLatin1(kIndexNames[mSortColumn]);
}

QString RecipeTableView::selectedField(const QString& fieldName) const
{
    const QModelIndex current = currentIndex();
    if (!mSorted || !current.isValid())
        return {};
    // current.row() is a proxy row, so the field is read from the sorted row the user sees. An
    // unknown field name gives column -1, an invalid index and so an empty string.
    return mSorted->index(current.row(), sourceColumn(fieldName)).data().toString();
}

QString RecipeTableView::selectedHeading() const
{
    return selectedField(QStringLiteral("Rubrik"));
}

void RecipeTableView::selectHeading(const QString& heading)
{
    if (!mSorted)
        return;
    const int column = sourceColumn(QStringLiteral("Rubrik"));
    for (int r = 0; r < mSorted->rowCount(); ++r) {
        // Only an exact text match counts. The first match in the current sort order becomes
        // current; with no match the selection stays as it was.
        if (mSorted->index(r, column).data().toString() == heading) {
            setCurrentIndex(mSorted->index(r, column));
            return;
        }
    }
}
