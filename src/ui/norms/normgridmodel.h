#pragma once

#include <QString>

class QObject;
class QSqlTableModel;
class QTableView;

namespace velmora {
class NormTable;
}

// Opens an editable model (rows stored when the cursor leaves them, sorted by number, every row
// fetched) on a norm table's file through a connection of its own named `connectionName`, so
// editing it never disturbs the cursor through which the norms are read. Returns nullptr, and
// leaves no connection behind, when the table is not open or its file is missing or unreadable;
// a missing file is never created.
QSqlTableModel* openNormGridModel(velmora::NormTable& table, const QString& connectionName,
                                  QObject* parent);

// Deletes the model and closes and removes its connection.
void closeNormGridModel(QSqlTableModel*& model, const QString& connectionName);

// Makes a grid of norm rows read-only until unlocked, one cell chosen at a time, with rows
// striped and no row numbers (the norm number is the row's name).
void setUpNormGrid(QTableView* grid);

// The norm number (`Nr`) of a row of the model.
int normNumberAt(const QSqlTableModel* model, int row);

// Shows the model in the grid with typed field editing and only the columns a norm grid shows.
void showNormGridModel(QTableView* grid, QSqlTableModel* model);
