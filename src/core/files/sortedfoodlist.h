#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// A sorted list of visible food names with, line for line, each name's key line (name + "{" +
// code + "}" + portion + "@" + unit): the favourites, the recent foods and the recent foods of
// each meal kind. The lists are kept in one order by the names, so a name never parts from its
// own key line; a name occurs at most once.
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

// The order of the program's sorted name lists: letter case ignored, Å, Ä and Ö after Z in
// that order, and names that differ only in case ordered by their characters, so the order is
// total. Negative, 0 or positive as `a` sorts before, equal to or after `b`.
int compareListNames(const QString& a, const QString& b);

} // namespace velmora
