#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace velmora {

// One outside source whose data a table holds, as the importer recorded it beside the rows.
struct TableSource
{
    QString table;   // lunova100, lunova2005, dabas, ...
    QString source;  // the publisher's name of the data, for example "Matvaretabellen"
    QString edition; // the edition or version, for example "2022-05-24"
    QString licence; // the licence and attribution the data must be shown with
};

// Name of the table, inside a table's SQLite file, that lists the sources of its rows.
inline QString tableSourcesTableName()
{
    return QStringLiteral("velmora_sources");
}

// The SQL that creates the sources table when it is missing.
QString createTableSourcesSql();

// Records `source` in the open database of `table`, replacing an earlier entry of the same
// source; false with the driver's message in `error` when it cannot be written.
bool recordTableSource(QSqlDatabase& db, const TableSource& source, QString* error = nullptr);

// Removes the entry of `source` from the open database; false when the statement fails.
bool forgetTableSource(QSqlDatabase& db, const QString& source);

// The sources recorded in the table files of `directory`, table by table in the order of
// allTableNames() and by source name within a table; tables without a record are left out.
// This is what a window that names the data's sources and editions shows.
QList<TableSource> tableSources(const QString& directory);

// The edition recorded for `source` in the table file of `table` in `directory`, or an empty
// text when there is none.
QString tableSourceEdition(const QString& directory, const QString& table, const QString& source);

} // namespace velmora
