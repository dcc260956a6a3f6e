#pragma once

#include "norms/activenorm.h"
#include "nutrients/table.h"

#include <QList>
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

// The field positions the norm window's grid shows, in order: Nr, Norm, kJ, kcal, protein,
// fat, carbohydrate and every later nutrient field up to extra3. Water, ash and the register
// fields between Norm and the nutrients carry nothing for a norm and are left out.
QList<int> normGridFieldPositions();

// The message when an edited norm row cannot be stored (a number already in use, an empty
// number), with the database's reason.
QString cannotStoreNormRowText(const QString& reason);

} // namespace velmora
