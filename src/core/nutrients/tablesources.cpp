/*
 * Keeps a small table inside each table's SQLite file that records the outside source, edition and
 * licence of its rows. Writers work on a connection the caller has already opened, and they create
 * the sources table on demand before changing it. Readers open every existing table file of a
 * directory read-only, each on a connection of its own, and collect the records.
 * tableSourceEdition is a lookup over that full listing.
 */
#include "nutrients/tablesources.h"

#include "nutrients/tablelayout.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace velmora {

// Making source the primary key is what lets the INSERT OR REPLACE in recordTableSource overwrite
// an earlier row of the same source.
QString createTableSourcesSql()
{
    return QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (source TEXT PRIMARY KEY, "
                          "edition TEXT, licence TEXT)")
        .arg(tableSourcesTableName());
}

bool recordTableSource(QSqlDatabase& db, const TableSource& source, QString* error)
{
    // One query object runs the create statement and then the prepare, so the error text comes
    // from whichever step failed.
    QSqlQuery query(db);
    if (!query.exec(createTableSourcesSql()) ||
        !query.prepare(QStringLiteral("INSERT OR REPLACE INTO \"%1\" VALUES (?, ?, ?)")
                           .arg(tableSourcesTableName()))) {
        if (error)
            *error = query.lastError().text();
        return false;
    }
    query.addBindValue(source.source);
    query.addBindValue(source.edition);
    query.addBindValue(source.licence);
    if (!query.exec()) {
        if (error)
            *error = query.lastError().text();
        return false;
    }
    return true;
}

// Creating the table first lets a delete on a file that never recorded sources succeed instead of
// failing on a missing table.
bool forgetTableSource(QSqlDatabase& db, const QString& source)
{
    QSqlQuery query(db);
    if (!query.exec(createTableSourcesSql()) ||
        !query.prepare(
            QStringLiteral("DELETE FROM \"%1\" WHERE source = ?").arg(tableSourcesTableName())))
        return false;
    query.addBindValue(source);
    return query.exec();
}

QList<TableSource> tableSources(const QString& directory)
{
    QList<TableSource> sources;
    for (const QString& table : allTableNames()) {
        const QString path = QDir(directory).filePath(tableFileName(table));
        if (!QFileInfo::exists(path))
            continue;
        // A fresh unique connection name per file keeps repeated or overlapping calls from
        // clashing with each other or with other connections.
        const QString connection =
            QStringLiteral("velmora-sources-") + QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(path);
            // Opening read-only means the listing never creates a file or the sources table.
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open()) {
                QSqlQuery query(db);
                // A table built before sources were recorded has no such table: nothing to list.
                if (query.exec(QStringLiteral("SELECT source, edition, licence FROM \"%1\" "
                                              "ORDER BY source")
                                   .arg(tableSourcesTableName()))) {
                    while (query.next())
                        sources.append({table, query.value(0).toString(), query.value(1).toString(),
                                        query.value(2).toString()});
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }
    return sources;
}

// Rereads every table file on each call and returns the edition of the first match. The result is
// empty when the file, the sources table or the row is absent.
QString tableSourceEdition(const QString& directory, const QString& table, const QString& source)
{
    for (const TableSource& s : tableSources(directory))
        if (s.table == table && s.source == source)
            return s.edition;
    return {};
}

} // namespace velmora
