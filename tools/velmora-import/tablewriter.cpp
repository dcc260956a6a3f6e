#include "tablewriter.h"

#include "importerror.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace velmora::import {

namespace {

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

ImportError sqlError(const QString& table, const QString& what, const QSqlError& error)
{
    return ImportError(QStringLiteral("table %1: %2: %3").arg(table, what, error.text()));
}

void fill(QSqlDatabase& db, const TableLayout& layout, const std::vector<TableRow>& rows)
{
    QSqlQuery query(db);
    for (const QString& sql : createTableSql(layout))
        if (!query.exec(sql))
            throw sqlError(layout.name, QStringLiteral("cannot create"), query.lastError());
    if (rows.empty())
        return;

    QStringList marks;
    for (std::size_t i = 0; i < layout.fields.size(); ++i)
        marks << QStringLiteral("?");
    if (!db.transaction())
        throw sqlError(layout.name, QStringLiteral("cannot begin"), db.lastError());
    if (!query.prepare(QStringLiteral("INSERT INTO \"%1\" VALUES (%2)")
                           .arg(layout.name, marks.join(QLatin1Char(',')))))
        throw sqlError(layout.name, QStringLiteral("cannot prepare"), query.lastError());

    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TableRow& row = rows[r];
        if (row.size() != layout.fields.size())
            throw ImportError(QStringLiteral("table %1, row %2: %3 values for %4 fields")
                                  .arg(layout.name)
                                  .arg(r + 1)
                                  .arg(row.size())
                                  .arg(layout.fields.size()));
        for (std::size_t c = 0; c < row.size(); ++c) {
            const FieldDef& field = layout.fields[c];
            const QVariant value = typedValue(field, row[c]);
            // The program's registers hold texts of a fixed capacity; a longer text would be
            // cut or refused when the row is edited there, so it must not get in here.
            if (field.type == FieldType::Text && field.size > 0 &&
                value.toString().size() > field.size)
                throw ImportError(QStringLiteral("table %1, row %2: %3 \"%4\" is longer than %5 "
                                                 "characters")
                                      .arg(layout.name)
                                      .arg(r + 1)
                                      .arg(field.name, value.toString())
                                      .arg(field.size));
            query.bindValue(static_cast<int>(c), value);
        }
        if (!query.exec())
            throw sqlError(layout.name, QStringLiteral("cannot store row %1").arg(r + 1),
                           query.lastError());
    }
    if (!db.commit())
        throw sqlError(layout.name, QStringLiteral("cannot commit"), db.lastError());
}

} // namespace

void writeTable(const QString& dir, const TableLayout& layout, const std::vector<TableRow>& rows)
{
    const QString connection = QStringLiteral("velmora-import-") + layout.name;
    const QString path = QDir(dir).filePath(tableFileName(layout.name));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        try {
            if (!db.open())
                throw sqlError(layout.name, QStringLiteral("cannot open %1").arg(path),
                               db.lastError());
            fill(db, layout, rows);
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

} // namespace velmora::import
