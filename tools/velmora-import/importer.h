#pragma once

#include <QDir>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace velmora::import {

// How many rows each built table got, in the order the tables were built.
using ImportSummary = QList<QPair<QString, int>>;

// Builds every table of the program from the sources in `sourceDir` as SQLite files in a
// staging folder inside `outDir`, and moves them into `outDir` only when all were built. Throws
// ImportError on any fault; the tables already in `outDir` are then left as they were.
ImportSummary importTables(const QString& sourceDir, const QString& outDir);

// Moves the table files of `tables` from `staging` into `out`, setting any existing file aside
// first; if a move fails, everything moved so far is undone so that `out` keeps its previous
// tables, and ImportError is thrown.
void moveIntoPlace(const QDir& staging, const QDir& out, const QStringList& tables);

} // namespace velmora::import
