#include "norms/normtable.h"

#include "app/numbers.h"
#include "nutrients/tablelayout.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace velmora {

namespace {

// Position of the first norm value in a row: field number 15, counted from 0.
constexpr int kFirstValuePosition = kFirstNutrientField - 1;

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("velmora-normer-%1").arg(counter.fetchAndAddRelaxed(1));
}

// A field as a number; an empty field reads as 0.
float numberAt(const QSqlRecord& record, int position)
{
    const QVariant v = record.value(position);
    if (v.isNull())
        return 0.0f;
    if (v.typeId() == QMetaType::QString)
        return readNumber(v.toString());
    return v.toFloat();
}

NormRow rowFrom(const QSqlRecord& record)
{
    NormRow row;
    row.number = record.value(0).toInt();
    row.name = record.value(1).toString();
    for (int s = 0; s < kNutrientCount; ++s)
        row.values[s] = numberAt(record, kFirstValuePosition + s);
    return row;
}

} // namespace

struct NormTable::Private
{
    QString connection;
    bool open = false;

    std::optional<NormRow> first(const QString& sql, const QVariant& bound = {}) const
    {
        if (!open)
            return std::nullopt;
        QSqlQuery query(QSqlDatabase::database(connection, false));
        query.prepare(sql);
        if (bound.isValid())
            query.addBindValue(bound);
        if (!query.exec() || !query.next() || query.record().count() < kNormFieldCount)
            return std::nullopt;
        return rowFrom(query.record());
    }
};

NormTable::NormTable() : d(std::make_unique<Private>())
{
    d->connection = nextConnectionName();
}

NormTable::~NormTable()
{
    if (QSqlDatabase::contains(d->connection)) {
        QSqlDatabase::database(d->connection, false).close();
        QSqlDatabase::removeDatabase(d->connection);
    }
}

bool NormTable::open(const QString& directory)
{
    const QString path = QDir(directory).filePath(tableFileName(tableName()));
    // SQLite would create a missing file; the table is delivered, never made here.
    if (!QFileInfo::exists(path))
        return false;
    QSqlDatabase db = QSqlDatabase::contains(d->connection)
                          ? QSqlDatabase::database(d->connection, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), d->connection);
    db.setDatabaseName(path);
    d->open = db.open();
    return d->open;
}

bool NormTable::isOpen() const
{
    return d->open;
}

std::optional<NormRow> NormTable::findRow(int number) const
{
    return d->first(QStringLiteral("SELECT * FROM \"normer\" WHERE \"Nr\" = ?"), number);
}

std::optional<NormRow> NormTable::firstRow() const
{
    return d->first(QStringLiteral("SELECT * FROM \"normer\" ORDER BY \"Nr\" LIMIT 1"));
}

} // namespace velmora
