#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace velmora::test {

// One row of a fixture table. Keys are field names (letter case ignored) or field numbers
// written as text ("19" is field number 19, whatever the register calls it); fields left out
// stay empty (NULL).
using FixtureRow = QVariantMap;

// Creates the table `name` with its real layout as tableFileName(name) in `dir` and inserts
// the rows; reports a test failure and returns false when that cannot be done.
bool makeTable(const QString& dir, const QString& name, const QList<FixtureRow>& rows);

// makeTable() for one of the five food registers, with each row's code and name given first.
struct FoodFixture
{
    QString code;
    QString name;
    FixtureRow fields;
};
bool makeFoodTable(const QString& dir, const QString& name, const QList<FoodFixture>& foods);

} // namespace velmora::test
