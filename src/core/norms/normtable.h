#pragma once

#include "norms/activenorm.h"

#include <QString>
#include <memory>
#include <optional>

namespace velmora {

// Read access to the norm table "normer" in a directory: rows by number, values by position.
class NormTable
{
public:
    NormTable();
    ~NormTable();
    NormTable(const NormTable&) = delete;
    NormTable& operator=(const NormTable&) = delete;

    // The table's name in the working directory.
    static QString tableName() { return QStringLiteral("normer"); }

    // Opens the table in the given directory; false when it cannot be opened.
    bool open(const QString& directory);
    // Whether the table is open.
    bool isOpen() const;
    // The row with the given number, or nullopt.
    std::optional<NormRow> findRow(int number) const;
    // The first row in number order (where the table stands after a failed look-up), or
    // nullopt when the table is empty or not open.
    std::optional<NormRow> firstRow() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace velmora
