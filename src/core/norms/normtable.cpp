#include "norms/normtable.h"

#include "nutrients/tablelayout.h"

namespace velmora {

namespace {

// Position of the first norm value in a row: field number 15, counted from 0.
constexpr int kFirstValuePosition = kFirstNutrientField - 1;

} // namespace

bool NormTable::open(const QString& directory)
{
    return mTable.open(directory, tableName()) && mTable.setIndex(QString());
}

std::optional<NormRow> NormTable::findRow(int number)
{
    if (!mTable.isOpen() || !mTable.setIndex(QString()) || !mTable.findKey(number))
        return std::nullopt;
    return currentRow();
}

std::optional<NormRow> NormTable::currentRow() const
{
    // A table with fewer fields than the norm layout is not a norm table; reading by position
    // would give wrong values rather than none.
    if (!mTable.isOpen() || mTable.eof() || mTable.fieldCount() < kNormFieldCount)
        return std::nullopt;
    NormRow row;
    row.number = int(mTable.number(0));
    row.name = mTable.text(1);
    for (int s = 0; s < kNutrientCount; ++s)
        row.values[s] = float(mTable.number(kFirstValuePosition + s));
    return row;
}

QList<int> normGridFieldPositions()
{
    constexpr int kWaterPosition = kFirstValuePosition + 2;
    constexpr int kAshPosition = kFirstValuePosition + 3;
    QList<int> positions = {0, 1};
    for (int p = kFirstValuePosition; p < kFirstValuePosition + kNutrientCount; ++p) {
        if (p != kWaterPosition && p != kAshPosition)
            positions << p;
    }
    return positions;
}

QString cannotStoreNormRowText(const QString& reason)
{
    return QStringLiteral("Kan ej spara raden i normtabellen. ") + reason;
}

} // namespace velmora
