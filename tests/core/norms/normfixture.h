#pragma once

#include "norms/activenorm.h"
#include "nutrients/tablelayout.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <gtest/gtest.h>
#include <map>

namespace velmora::test {

// A norm table row for a fixture: number, name and the values of some slots; the other value
// fields stay empty (NULL) unless `fillRest` gives them a value.
struct NormFixtureRow
{
    int number = 0;
    QString name;
    std::map<int, QVariant> values; // slot -> value
};

// Creates normer.db with its real layout in `dir` and the given rows.
inline bool makeNormTable(const QString& dir, const std::vector<NormFixtureRow>& rows)
{
    const TableLayout layout = tableLayout(QStringLiteral("normer"));
    const QString connection = QStringLiteral("norm-fixture");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(QDir(dir).filePath(tableFileName(layout.name)));
        ok = db.open();
        QSqlQuery q(db);
        for (const QString& sql : createTableSql(layout))
            ok = ok && q.exec(sql);
        for (const NormFixtureRow& row : rows) {
            QStringList columns{QStringLiteral("\"Nr\""), QStringLiteral("\"Norm\"")};
            QVariantList values{row.number, row.name};
            for (const auto& [slot, value] : row.values) {
                columns << QLatin1Char('"') + layout.fields[kFirstNutrientField - 1 + slot].name +
                               QLatin1Char('"');
                values << value;
            }
            q.prepare(
                QStringLiteral("INSERT INTO \"normer\" (%1) VALUES (%2)")
                    .arg(columns.join(QLatin1Char(',')),
                         QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(','))));
            for (const QVariant& v : values)
                q.addBindValue(v);
            ok = ok && q.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    EXPECT_TRUE(ok) << "norm fixture table";
    return ok;
}

} // namespace velmora::test
