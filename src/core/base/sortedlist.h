#pragma once

#include <QCollatorSortKey>
#include <QString>
#include <QStringList>

namespace velmora {

// The order of the program's sorted lists (group box, company box, favourites, recent foods):
// Swedish alphabetical order without regard to letter case (Å, Ä, Ö after Z), texts that
// differ only in case or accents ordered by their characters so the order is total. Negative,
// 0 or positive as `a` sorts before, equal to or after `b`.
int compareListItems(const QString& a, const QString& b);

// A text's place in the order of compareListItems(), worked out once so that sorting or
// searching many texts compares prepared keys instead of collating the texts again each time.
class ListOrderKey
{
public:
    explicit ListOrderKey(const QString& text);

    // The text the key was made from.
    const QString& text() const { return mText; }

    // Negative, 0 or positive as this text sorts before, equal to or after `other`, exactly as
    // compareListItems() orders them.
    int compare(const ListOrderKey& other) const;

    // The same order without its tie-break: 0 for texts that differ only in letter case.
    int compareAlphabetically(const ListOrderKey& other) const { return mKey.compare(other.mKey); }

private:
    QString mText;
    QCollatorSortKey mKey;
};

// The position at which a sorted list takes `item`: after every item that sorts before it or
// equal to it.
qsizetype sortedInsertPosition(const QStringList& list, const QString& item);

// Sorts the items in the order of compareListItems().
void sortListItems(QStringList& items);

} // namespace velmora
