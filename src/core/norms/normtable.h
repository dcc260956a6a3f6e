#pragma once

#include "norms/activenorm.h"
#include "nutrients/table.h"

#include <QString>
#include <optional>

namespace velmora {

// The norm table "normer" in the working directory, read the way the norms use it: a cursor on
// the primary index (Nr), rows found by number, values read by field position.
class NormTable
{
public:
    // The table's name in the working directory.
    static QString tableName() { return QStringLiteral("normer"); }

    // Opens the table in the given directory on its first row; false when it cannot be opened.
    bool open(const QString& directory);
    // Opens another table of the norm layout (the norms per kg body weight) the same way.
    bool open(const QString& directory, const QString& name);
    // Whether the table is open.
    bool isOpen() const { return mTable.isOpen(); }
    // Moves to the row with the given number on the primary index and returns it; nullopt, the
    // cursor left where it was, when there is none.
    std::optional<NormRow> findRow(int number);
    // The row the cursor stands on (the first row after opening), or nullopt when the table is
    // empty or not open.
    std::optional<NormRow> currentRow() const;
    // The underlying table, for the norm window's editing.
    Table& table() { return mTable; }

private:
    Table mTable;
};

} // namespace velmora
