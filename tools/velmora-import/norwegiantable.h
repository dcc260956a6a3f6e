#pragma once

#include "tablewriter.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace velmora::import {

// The marker that makes a national food Norwegian in its name, and in its group name.
inline QString norwegianNameMarker()
{
    return QStringLiteral(" /NO");
}
inline QString norwegianGroupMarker()
{
    return QStringLiteral("/No");
}

// Whether a national code is one this importer gives a Norwegian food ("<digit>_N<food id>").
bool isNorwegianCode(const QString& code);

// Reads the Norwegian table's foods.json (and, when `groupsJson` is not empty, its
// food-groups.json for the group names) into national table rows: the name marked "/NO", the
// top food group marked "/No", the code "<digit>_N<food id>", the nutrients by meaning, the
// waste from the edible part and the household units from the portions. `edition` goes into
// `Datum`. Throws ImportError naming the file and the food or key of the first fault.
std::vector<TableRow> readNorwegianFoods(const QString& foodsName, const QByteArray& foodsJson,
                                         const QString& groupsName, const QByteArray& groupsJson,
                                         const QString& edition);

// Replaces the Norwegian foods of `<dir>/lunova100.db` by those of the files, in one
// transaction, and records the edition; returns how many foods it stored and how many it
// replaced. Throws ImportError on any fault; the table is then unchanged.
std::pair<int, int> importNorwegianTable(const QString& foodsPath, const QString& groupsPath,
                                         const QString& edition, const QString& dir);

} // namespace velmora::import
