/*
 * Keeps the names and the key lines in step: every change is made at the same index in both lists,
 * and insertion is left to insertSortedPair().
 */
#include "nutrients/sortedfoodlist.h"

#include "nutrients/foodsearch.h"

#include <algorithm>

namespace velmora {

int SortedFoodList::insert(const QString& name, const QString& keyLine)
{
    return insertSortedPair(mNames, mKeys, name, keyLine);
}

int SortedFoodList::insertFoodLine(const FoodList& list, int index)
{
    if (!list.isFoodLine(index))
        return -1;
    return insert(list.names.at(index), list.keys.at(index));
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
    // A negative count is treated as zero; with 12 pairs and a count of 10, the first two pairs
    // are dropped.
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
