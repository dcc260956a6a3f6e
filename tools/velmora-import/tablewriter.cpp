/*
 * Writes and reads the SQLite table files of the importer, each operation under its own named
 * connection. writeTable opens a file under a connection named after the table, and fill creates
 * the table and stores all rows and source records in one transaction. Rows go through a
 * RowInserter, which converts each value with typedValue and binds it to a prepared positional
 * INSERT. Readers pair openTableDatabase with closeTableDatabase and close the connection on every
 * path once it is open.
 */
#include "tablewriter.h"

#include "importerror.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace velmora::import {

namespace {

// Converts a value to the storage type of its field, keeping a null as a null of that type so the
// parameter binds as NULL; a Real field turns the text "2.5" into the double 2.5, and Text and
// Memo fields get strings.
QVariant typedValue(const FieldDef& field, const QVariant& value)
{
    switch (field.type) {
    case FieldType::Real:
        return value.isNull() ? QVariant(QMetaType::fromType<double>()) : value.toDouble();
    case FieldType::Integer:
        return value.isNull() ? QVariant(QMetaType::fromType<qlonglong>()) : value.toLongLong();
    case FieldType::Text:
    case FieldType::Memo:
        break;
    }
    return value.isNull() ? QVariant(QMetaType::fromType<QString>()) : value.toString();
}

} // namespace

ImportError sqlError(const QString& table, const QString& what, const QSqlError& error)
{
    return ImportError(QStringLiteral("table %1: %2: %3").arg(table, what, error.text()));
}

namespace {

void fill(QSqlDatabase& db, const TableLayout& layout, const std::vector<TableRow>& rows,
          const QList<TableSource>& sources)
{
    QSqlQuery query(db);
    for (const QString& sql : createTableSql(layout))
        if (!query.exec(sql))
            throw sqlError(layout.name, QStringLiteral("cannot create"), query.lastError());
    // The table is created even with nothing to store; a transaction is opened only when there are
    // rows or sources.
    if (rows.empty() && sources.isEmpty())
        return;

    // An exception from an insert or a source record leaves without commit, and writeTable's catch
    // then closes the database.
    if (!db.transaction())
        throw sqlError(layout.name, QStringLiteral("cannot begin"), db.lastError());
    RowInserter inserter(db, layout);
    for (const TableRow& row : rows)
        inserter.insert(row);
    for (const TableSource& source : sources)
        recordSource(db, layout.name, source);
    if (!db.commit())
        throw sqlError(layout.name, QStringLiteral("cannot commit"), db.lastError());
}

} // namespace

// The layout is held by reference, so it must outlive the inserter.
RowInserter::RowInserter(QSqlDatabase& db, const TableLayout& layout, bool replace)
    : mLayout(layout), mQuery(db)
{
    QStringList marks;
    for (std::size_t i = 0; i < layout.fields.size(); ++i)
        marks << QStringLiteral("?");
    // One positional mark per field, so a layout of three fields gives VALUES (?,?,?) and row
    // values must come in field order; OR REPLACE only when asked.
    if (!mQuery.prepare(QStringLiteral("INSERT %1INTO \"%2\" VALUES (%3)")
                            .arg(replace ? QStringLiteral("OR REPLACE ") : QString(), layout.name,
                                 marks.join(QLatin1Char(',')))))
        throw sqlError(layout.name, QStringLiteral("cannot prepare"), mQuery.lastError());
}

void RowInserter::insert(const TableRow& row)
{
    // Counted before the checks, so row numbers in messages start at 1 and include rows that fail.
    ++mCount;
    if (row.size() != mLayout.fields.size())
        throw ImportError(QStringLiteral("table %1, row %2: %3 values for %4 fields")
                              .arg(mLayout.name)
                              .arg(mCount)
                              .arg(row.size())
                              .arg(mLayout.fields.size()));
    for (std::size_t c = 0; c < row.size(); ++c) {
        const FieldDef& field = mLayout.fields[c];
        // The length check below sees the converted value; a Text field of size 0 has no length
        // limit.
        const QVariant value = typedValue(field, row[c]);
        // The program's registers hold texts of a fixed capacity; a longer text would be
        // cut or refused when the row is edited there, so it must not get in here.
        if (field.type == FieldType::Text && field.size > 0 && value.toString().size() > field.size)
            throw ImportError(QStringLiteral("table %1, row %2: %3 \"%4\" is longer than %5 "
                                             "characters")
                                  .arg(mLayout.name)
                                  .arg(mCount)
                                  .arg(field.name, value.toString())
                                  .arg(field.size));
        mQuery.bindValue(static_cast<int>(c), value);
    }
    if (!mQuery.exec())
        throw sqlError(mLayout.name, QStringLiteral("cannot store row %1").arg(mCount),
                       mQuery.lastError());
}

void recordSource(QSqlDatabase& db, const QString& table, const TableSource& source)
{
    QString error;
    if (!recordTableSource(db, source, &error))
        throw ImportError(QStringLiteral("table %1: cannot record the source %2: %3")
                              .arg(table, source.source, error));
}

QString openTableDatabase(const QString& path, const QString& name)
{
    const QString connection = QStringLiteral("velmora-import-open-") + name;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    if (!db.open()) {
        const QString text = db.lastError().text();
        // The handle is reset before removeDatabase, since Qt's removeDatabase expects no
        // QSqlDatabase object of the connection to remain.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
        throw ImportError(QStringLiteral("%1: cannot open (%2)").arg(path, text));
    }
    // The caller must pass this name to closeTableDatabase to release the connection.
    return connection;
}

void closeTableDatabase(const QString& connection)
{
    {
        // false keeps the lookup from opening the connection; the handle lives in this block so it
        // is destroyed before removeDatabase.
        QSqlDatabase db = QSqlDatabase::database(connection, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

void writeTable(const QString& dir, const TableLayout& layout, const std::vector<TableRow>& rows,
                const QList<TableSource>& sources)
{
    // The connection name depends only on the table, so it is removed on both the success and the
    // failure path before a later writeTable of that table adds it again.
    const QString connection = QStringLiteral("velmora-import-") + layout.name;
    const QString path = QDir(dir).filePath(tableFileName(layout.name));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        try {
            if (!db.open())
                throw sqlError(layout.name, QStringLiteral("cannot open %1").arg(path),
                               db.lastError());
            fill(db, layout, rows, sources);
        } catch (...) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connection);
            throw;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

std::vector<TableRow> readTableRows(const QString& path, const QString& table)
{
    const QString connection = openTableDatabase(path, QStringLiteral("read-") + table);
    std::vector<TableRow> rows;
    QString failure;
    {
        QSqlQuery query(QSqlDatabase::database(connection, false));
        query.setForwardOnly(true);
        // ORDER BY rowid returns rows in stored order; each row gets as many values as the result
        // has columns.
        if (query.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table))) {
            const int columns = query.record().count();
            while (query.next()) {
                TableRow row(static_cast<std::size_t>(columns));
                for (int c = 0; c < columns; ++c)
                    row[static_cast<std::size_t>(c)] = query.value(c);
                rows.push_back(std::move(row));
            }
        } else {
            // The failure is thrown only after closeTableDatabase, so the connection is released
            // either way.
            failure = query.lastError().text();
        }
    }
    closeTableDatabase(connection);
    if (!failure.isEmpty())
        throw ImportError(
            QStringLiteral("%1: cannot read the table %2 (%3)").arg(path, table, failure));
    return rows;
}

QList<TableSource> readTableSources(const QString& path, const QString& table)
{
    QList<TableSource> sources;
    const QString connection = openTableDatabase(path, QStringLiteral("sources-") + table);
    {
        QSqlQuery query(QSqlDatabase::database(connection, false));
        // A failed query, as when the file has no sources table, leaves the list empty instead of
        // throwing; rows come sorted by source, each tagged with the requested `table`.
        if (query.exec(QStringLiteral("SELECT source, edition, licence FROM \"%1\" ORDER BY source")
                           .arg(tableSourcesTableName())))
            while (query.next())
                sources.append({table, query.value(0).toString(), query.value(1).toString(),
                                query.value(2).toString()});
    }
    closeTableDatabase(connection);
    return sources;
}

} // namespace velmora::import
