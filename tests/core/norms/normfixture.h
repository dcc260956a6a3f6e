#pragma once

#include "fixturetables.h"
#include "nutrients/tablelayout.h"

#include <QVariant>
#include <map>
#include <vector>

namespace velmora::test {

// A norm table row for a fixture: number, name and the values of some slots; the other value
// fields stay empty.
struct NormFixtureRow
{
    int number = 0;
    QString name;
    std::map<int, QVariant> values; // slot -> value
};

// Creates normer.db with its real layout in `dir` and the given rows.
inline bool makeNormTable(const QString& dir, const std::vector<NormFixtureRow>& rows)
{
    QList<FixtureRow> fixtureRows;
    for (const NormFixtureRow& row : rows) {
        FixtureRow fields{{QStringLiteral("Nr"), row.number}, {QStringLiteral("Norm"), row.name}};
        for (const auto& [slot, value] : row.values)
            fields.insert(QString::number(slot + kFirstNutrientField), value);
        fixtureRows << fields;
    }
    return makeTable(dir, QStringLiteral("normer"), fixtureRows);
}

} // namespace velmora::test
