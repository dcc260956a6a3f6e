/*
 * Builds SQLite fixture tables for tests. makeTable looks up the real layout of a named table,
 * opens a short-lived connection to its file in the given directory and lets fill create the table
 * and insert every row in one transaction. Row keys are matched to layout fields by one-based
 * position or by name. An unknown key, a failed statement or a failed open is reported as a gtest
 * failure and makes the result false. makeFoodTable only adds each food's code and name to its row
 * before handing over to makeTable.
 */
#include "fixturetables.h"

#include "nutrients/tablelayout.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace velmora::test {

namespace {

// Quotes an SQL identifier and doubles any quote inside it, so a name a"b becomes "a""b".
QString quoted(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

bool fill(QSqlDatabase& db, const TableLayout& layout, const QList<FixtureRow>& rows)
{
    QSqlQuery q(db);
    for (const QString& sql : createTableSql(layout))
        if (!q.exec(sql)) {
            ADD_FAILURE() << "fixture " << layout.name.toStdString() << ": "
                          << q.lastError().text().toStdString();
            return false;
        }
    for (const FixtureRow& row : rows) {
        QStringList columns;
        QVariantList values;
        for (auto it = row.begin(); it != row.end(); ++it) {
            bool isNumber = false;
            // Keys that parse as integers are field positions: "1" picks fields[0], while "0" or a
            // number past the last field finds nothing and fails the fixture.
            const int number = it.key().toInt(&isNumber);
            const FieldDef* f = nullptr;
            if (isNumber && number >= 1 && number <= int(layout.fields.size()))
                f = &layout.fields[number - 1];
            else if (!isNumber)
                f = layout.field(it.key());
            if (!f) {
                ADD_FAILURE() << "fixture " << layout.name.toStdString() << " has no field "
                              << it.key().toStdString();
                return false;
            }
            columns << quoted(f->name);
            values << it.value();
        }
        // Columns and values were collected in the same map order, so the n-th placeholder binds
        // the n-th column.
        q.prepare(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(quoted(layout.name), columns.join(QStringLiteral(", ")),
                     QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))));
        for (const QVariant& v : values)
            q.addBindValue(v);
        if (!q.exec()) {
            ADD_FAILURE() << "fixture " << layout.name.toStdString() << ": "
                          << q.lastError().text().toStdString();
            return false;
        }
    }
    return true;
}

} // namespace

bool makeTable(const QString& dir, const QString& name, const QList<FixtureRow>& rows)
{
    const TableLayout layout = tableLayout(name);
    if (layout.fields.empty()) {
        ADD_FAILURE() << "no layout for table " << name.toStdString();
        return false;
    }
    // The address of rows keeps this connection name apart from other connections to the same
    // table.
    const QString connection =
        QStringLiteral("fixture-") + name + QLatin1Char('-') + QString::number(quintptr(&rows));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(QDir(dir).absoluteFilePath(tableFileName(name)));
        if (!db.open())
            ADD_FAILURE() << "fixture " << name.toStdString() << ": "
                          << db.lastError().text().toStdString();
        else {
            // One transaction: a commit per row would cost a disk sync per row.
            db.transaction();
            ok = fill(db, layout, rows);
            // A failed commit also gives false; after a failed fill the rollback result does not
            // matter, because ok is already false.
            ok = (ok ? db.commit() : db.rollback()) && ok;
        }
        db.close();
    }
    // Runs only after the block has destroyed the QSqlDatabase handle, since Qt warns when a
    // connection still in use is removed.
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

bool makeFoodTable(const QString& dir, const QString& name, const QList<FoodFixture>& foods)
{
    QList<FixtureRow> rows;
    for (const FoodFixture& f : foods) {
        FixtureRow row = f.fields;
        row.insert(QStringLiteral("Kod"), f.code);
        row.insert(QStringLiteral("Livsmedel"), f.name);
        rows << row;
    }
    return makeTable(dir, name, rows);
}

} // namespace velmora::test
