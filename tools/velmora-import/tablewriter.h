#pragma once

#include "importerror.h"

#include "nutrients/tablelayout.h"
#include "nutrients/tablesources.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <vector>

class QSqlError;

namespace velmora::import {

// One row in field order: one value per field, a null QVariant for an empty field.
using TableRow = std::vector<QVariant>;

// Creates the table file `<dir>/<name>.db` with the layout's fields, key and named indexes and
// stores the rows and the sources of their data in one transaction. Throws ImportError when the
// file cannot be written, a row has the wrong number of values, or a text is longer than its
// field holds.
void writeTable(const QString& dir, const TableLayout& layout, const std::vector<TableRow>& rows,
                const QList<TableSource>& sources = {});

// Stores rows one by one into a table of an open database with the checks of writeTable();
// the caller owns the transaction. With `replace`, a row whose key exists replaces it.
class RowInserter
{
public:
    RowInserter(QSqlDatabase& db, const TableLayout& layout, bool replace = false);

    // Stores one row; throws ImportError naming the table and the row's running number.
    void insert(const TableRow& row);

private:
    const TableLayout& mLayout;
    QSqlQuery mQuery;
    int mCount = 0;
};

// Records the source of a table's data in its open database; throws ImportError on failure.
void recordSource(QSqlDatabase& db, const QString& table, const TableSource& source);

// An error about a statement on a table, with the driver's message.
ImportError sqlError(const QString& table, const QString& what, const QSqlError& error);

// Opens the SQLite file at `path` under a connection named after `name` and returns the
// connection name; throws ImportError when it cannot be opened.
QString openTableDatabase(const QString& path, const QString& name);

// Closes and removes a connection made by openTableDatabase().
void closeTableDatabase(const QString& connection);

} // namespace velmora::import

namespace velmora::import {

// Every row of `table` in the SQLite file at `path`, in stored order, each with one value per
// field; throws ImportError when the file or table cannot be read.
std::vector<TableRow> readTableRows(const QString& path, const QString& table);

// The sources recorded in the SQLite file at `path` (none when it has no record).
QList<TableSource> readTableSources(const QString& path, const QString& table);

} // namespace velmora::import
