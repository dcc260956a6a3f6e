#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace velmora::import {

// How many rows each built table got, in the order the tables were built.
using ImportSummary = QList<QPair<QString, int>>;

// Builds every table of the program from the sources in `sourceDir` as SQLite files in a
// staging folder inside `outDir`, and moves them into `outDir` only when all were built. Throws
// ImportError on any fault; the tables already in `outDir` are then left as they were.
ImportSummary importTables(const QString& sourceDir, const QString& outDir);

} // namespace velmora::import
