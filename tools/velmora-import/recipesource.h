#pragma once

#include "csvfile.h"

#include <QSet>
#include <QVariant>
#include <vector>

namespace velmora::import {

// Reads recipes into the recipe layout; the headings are the layout's field names. Every
// ingredient of `kodgram` must be well formed, end with the closing item "0!0/0@port;", and name
// a code of `knownCodes` unless it is a free-text item (a code containing ":"). Throws
// ImportError naming the file, line and column of the first fault.
std::vector<std::vector<QVariant>> readRecipeRows(const CsvFile& file,
                                                  const QSet<QString>& knownCodes);

// Why an ingredient text is not a valid `kodgram`, or an empty text when it is.
QString kodgramFault(const QString& kodgram, const QSet<QString>& knownCodes);

} // namespace velmora::import
