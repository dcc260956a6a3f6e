#pragma once

#include "nutrients/tablelayout.h"

#include <QString>
#include <QVariant>
#include <vector>

namespace velmora::import {

// One row in field order: one value per field, a null QVariant for an empty field.
using TableRow = std::vector<QVariant>;

// Creates the table file `<dir>/<name>.db` with the layout's fields, key and named indexes and
// stores the rows in one transaction. Throws ImportError when the file cannot be written, a row
// has the wrong number of values, or a text is longer than its field holds.
void writeTable(const QString& dir, const TableLayout& layout, const std::vector<TableRow>& rows);

} // namespace velmora::import
