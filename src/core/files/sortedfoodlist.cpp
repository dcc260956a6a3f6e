/*
 * Keeps food names and their key lines in two parallel lists sorted by compareListNames, a
 * case-blind order that puts Å, then Ä/Æ, then Ö/Ø after Z. insert finds a name's slot with a
 * binary search and inserts into both lists at that same index. removeAt, keepAtMost and clear
 * always change both lists together, so index i of names() and keys() stays one pair.
 */
#include "files/sortedfoodlist.h"

#include <algorithm>

namespace velmora {

namespace {

// Å, Ä and Ö are letters of their own after Z, in that order; Unicode puts Ä before Å.
int sortWeight(QChar c)
{
    const QChar upper = c.toUpper();
    switch (upper.unicode()) {
    case 0x00C5: // Å
        return 'Z' + 1;
    case 0x00C4: // Ä
    case 0x00C6: // Æ
        return 'Z' + 2;
    case 0x00D6: // Ö
    case 0x00D8: // Ø
        return 'Z' + 3;
    default:
        // Codes up to 'Z' keep their value, and every higher code moves up by 3, so no character
        // collides with the weights 'Z'+1 to 'Z'+3. For example '[' is 'Z'+1 and becomes 'Z'+4,
        // above Ö.
        return upper.unicode() < 'Z' + 1 ? upper.unicode() : upper.unicode() + 3;
    }
}

} // namespace

int compareListNames(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        // The first differing weight decides: for "äpple" against "Zebra", Ä weighs 'Z'+2 and Z
        // weighs 'Z', so the result is positive.
        const int d = sortWeight(a.at(i)) - sortWeight(b.at(i));
        if (d != 0)
            return d;
    }
    // When one name is a prefix of the other, the shorter one sorts first, so "Ost" comes before
    // "Ostkaka".
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // This is reached only for equal weights at equal length, such as "ost" and "Ost", or names
    // that differ only by Ä and Æ. A case-sensitive compare then orders them, so two different
    // names never compare as 0.
    return QString::compare(a, b, Qt::CaseSensitive);
}

int SortedFoodList::insert(const QString& name, const QString& keyLine)
{
    // The duplicate check is exact and case-sensitive, so "Ost" and "ost" can both be held.
    if (mNames.contains(name))
        return -1;
    // upper_bound finds the first name that sorts after `name`. Duplicates are refused and
    // distinct names never compare equal, so this is the single place where the list stays sorted.
    const auto at = std::upper_bound(mNames.cbegin(), mNames.cend(), name,
                                     [](const QString& item, const QString& other) {
                                         return compareListNames(item, other) < 0;
                                     });
    const int position = int(at - mNames.cbegin());
    mNames.insert(position, name);
    mKeys.insert(position, keyLine);
    return position;
}

void SortedFoodList::removeAt(int i)
{
    if (i < 0 || i >= size())
        return;
    mNames.removeAt(i);
    mKeys.removeAt(i);
}

void SortedFoodList::keepAtMost(int count)
{
    // A negative count counts as 0 and empties the list. With 12 pairs and count 10, excess is 2,
    // and the first two pairs in sorted order are dropped.
    const int excess = size() - std::max(count, 0);
    if (excess <= 0)
        return;
    mNames.erase(mNames.begin(), mNames.begin() + excess);
    mKeys.erase(mKeys.begin(), mKeys.begin() + excess);
}

void SortedFoodList::clear()
{
    mNames.clear();
    mKeys.clear();
}

} // namespace velmora
