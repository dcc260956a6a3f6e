/*
 * Opens, shows and closes a QSqlTableModel over a norm table's SQLite file, on a connection named
 * by the caller. openNormGridModel and closeNormGridModel are meant as a pair with the same
 * connection name. In between, showNormGridModel attaches the model to a view that setUpNormGrid
 * has prepared. normNumberAt reads column 0 of a row.
 */
#include "norms/normgridmodel.h"

#include "app/tablefielddelegate.h"
#include "norms/normtable.h"
#include "nutrients/table.h"
#include "nutrients/tablelayout.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QSqlDatabase>
#include <QSqlTableModel>
#include <QTableView>

QSqlTableModel* openNormGridModel(velmora::NormTable& table, const QString& connectionName,
                                  QObject* parent)
{
    // The file is checked before the connection is made because the QSQLITE driver creates a
    // missing database file on open.
    if (!table.isOpen() || !QFileInfo::exists(table.table().filePath()))
        return nullptr;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(table.table().filePath());
    // A locked database is waited on for up to 2000 ms before a statement fails.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (!db.open()) {
        // The handle is dropped before removeDatabase, because Qt warns and keeps the connection
        // if a QSqlDatabase copy still refers to it.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        return nullptr;
    }
    auto* model = new QSqlTableModel(parent, db);
    model->setTable(table.table().name());
    model->setEditStrategy(QSqlTableModel::OnRowChange);
    model->setSort(0, Qt::AscendingOrder);
    model->select();
    // The SQLite driver does not report a result size, so rows arrive in batches. Fetching until
    // none are left makes rowCount cover the whole table.
    while (model->canFetchMore())
        model->fetchMore();
    return model;
}

void closeNormGridModel(QSqlTableModel*& model, const QString& connectionName)
{
    if (!model)
        return;
    // The model and its queries go before the connection is closed and removed, so none still
    // holds it.
    delete model;
    model = nullptr;
    QSqlDatabase::database(connectionName, false).close();
    QSqlDatabase::removeDatabase(connectionName);
}

void showNormGridModel(QTableView* grid, QSqlTableModel* model)
{
    grid->setModel(model);
    grid->setItemDelegate(new TableFieldDelegate(velmora::tableLayout(model->tableName()), grid));
    const QList<int> shown = velmora::normGridFieldPositions();
    // Every model column whose position is not in the list of shown positions is hidden.
    for (int c = 0; c < model->columnCount(); ++c)
        grid->setColumnHidden(c, !shown.contains(c));
}

void setUpNormGrid(QTableView* grid)
{
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setAlternatingRowColors(true);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->verticalHeader()->hide();
}

int normNumberAt(const QSqlTableModel* model, int row)
{
    // Column 0 holds the number; EditRole gives the stored value rather than display text.
    return model->data(model->index(row, 0), Qt::EditRole).toInt();
}
