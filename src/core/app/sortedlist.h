#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// The order of the program's sorted lists (group box, company box, favourites, recent foods):
// Swedish alphabetical order without regard to letter case (Å, Ä, Ö after Z), texts that
// differ only in case or accents ordered by their characters so the order is total. Negative,
// 0 or positive as `a` sorts before, equal to or after `b`.
int compareListItems(const QString& a, const QString& b);

// The position at which a sorted list takes `item`: after every item that sorts before it or
// equal to it.
qsizetype sortedInsertPosition(const QStringList& list, const QString& item);

// Sorts the items in the order of compareListItems().
void sortListItems(QStringList& items);

} // namespace velmora
