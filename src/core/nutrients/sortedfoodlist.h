#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

struct FoodList;

// A sorted list of visible food names with, line for line, each name's key line (name + "{" +
// code + "}" + portion + "@" + unit): the favourites, the recent foods and the recent foods of
// each meal kind. The pairs are kept in the order of the program's sorted lists by their names
// (compareListItems()), so a name never parts from its own key line; a name occurs at most once.
class SortedFoodList
{
public:
    // The visible names, sorted.
    const QStringList& names() const { return mNames; }
    // The key lines, line for line beside the names.
    const QStringList& keys() const { return mKeys; }
    // The number of pairs.
    int size() const { return int(mNames.size()); }
    // Whether the list is empty.
    bool isEmpty() const { return mNames.isEmpty(); }

    // The position of a name (exact comparison), or -1.
    int indexOfName(const QString& name) const { return int(mNames.indexOf(name)); }

    // Inserts a name and its key line at the position the name takes in the sorted list and
    // returns it; returns -1 and changes nothing when the list already holds the name.
    int insert(const QString& name, const QString& keyLine);

    // Inserts line `index` of the food list as insert() does ("Lägg denna artikel i
    // favoritlistan"); -1 when the line is no food (a section header, the no-hit line, out of
    // range) or the name is already there.
    int insertFoodLine(const FoodList& list, int index);

    // Replaces every pair by pairs already in the list's order, each name once (as the meal-type
    // lists are rebuilt), without sorting them again.
    void assignSorted(const QStringList& names, const QStringList& keys)
    {
        mNames = names;
        mKeys = keys;
    }

    // Removes pair i; nothing for an index out of range.
    void removeAt(int i);

    // Drops the first pairs until at most `count` are left.
    void keepAtMost(int count);

    // Removes every pair.
    void clear();

private:
    QStringList mNames;
    QStringList mKeys;
};

} // namespace velmora
