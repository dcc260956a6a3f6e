#pragma once

#include "csvfile.h"

#include <QList>
#include <QVariant>
#include <vector>

namespace velmora::import {

// The column headings of a norm source file: `Nr`, `Norm` and one heading per nutrient slot.
QStringList normHeadings();

// Reads the rows of a norm source file into the 86-field norm layout: `Nr`, `Norm`, fields 3-14
// empty, then the 72 slot values (an empty cell stays empty, a 0 stays 0). Throws ImportError
// on a wrong heading, a bad number, a repeated `Nr` or a missing one of `requiredNumbers`.
std::vector<std::vector<QVariant>> readNormRows(const CsvFile& file,
                                                const QList<int>& requiredNumbers);

} // namespace velmora::import
