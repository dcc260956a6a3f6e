/*
 * Turns the catalogue file's bytes into activities and back into lines for saving, and builds the
 * group box items and the sorted catalogue list the window shows. Reading keeps every line up to
 * the capacity, short names included. Saving and listing then drop names under three characters.
 * List entries carry an index into the vector they were built from, so that vector must not be
 * reordered or shortened while the entries are in use.
 */
#include "norms/activitycatalogue.h"

#include "base/sortedlist.h"
#include "base/textfile.h"

#include <algorithm>

namespace velmora {

namespace {

// Lines shorter than this cannot name an activity worth listing or saving.
constexpr int kListedNameLength = 3;

// Swaps each ';' for ',' so a field cannot add separators to a saved line: "a;b" is written as
// "a,b".
QString fieldText(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char(';'), QLatin1Char(','));
    return out;
}

} // namespace

std::vector<Activity> readActivityCatalogue(const QByteArray& bytes)
{
    std::vector<Activity> activities;
    for (const QString& line : decodeLines(bytes)) {
        // The cap counts lines read, not activities kept, so blank or short-named lines still use
        // up places.
        if (int(activities.size()) >= kActivityCatalogueCapacity)
            break;
        const QStringList fields = line.split(QLatin1Char(';'));
        Activity a;
        // Field 0 is skipped. QStringList::value gives an empty string for a missing index, so a
        // line "x;Run" yields group "Run" with an empty name and factor.
        a.group = fields.value(1);
        a.name = fields.value(2);
        a.factor = fields.value(3);
        activities.push_back(a);
    }
    return activities;
}

QStringList activityCatalogueLines(const std::vector<Activity>& activities)
{
    QStringList lines;
    for (const Activity& a : activities) {
        if (a.name.size() < kListedNameLength)
            continue;
        // Keeping the groups: saving every row as "Enkel" would empty the group box.
        const QString group = a.group.isEmpty() ? QStringLiteral("Enkel") : fieldText(a.group);
        lines << QStringLiteral("0;") + group + QLatin1Char(';') + fieldText(a.name) +
                     QLatin1Char(';') + fieldText(a.factor) + QLatin1Char(';');
    }
    return lines;
}

QString activityDisplayText(const Activity& activity)
{
    return activity.name + QStringLiteral(" (") + activity.factor + QLatin1Char(')');
}

QStringList activityGroupItems(const std::vector<Activity>& activities)
{
    QStringList groups;
    for (const Activity& a : activities) {
        if (a.group.isEmpty())
            continue;
        // Duplicates are found by a linear case-insensitive search, so "Sport" followed by "sport"
        // keeps only "Sport". The cost grows with the square of the number of groups.
        const bool known = std::any_of(groups.cbegin(), groups.cend(), [&](const QString& g) {
            return g.compare(a.group, Qt::CaseInsensitive) == 0;
        });
        if (!known)
            groups << a.group;
    }
    sortListItems(groups);
    // The all-groups item is added after sorting so it stays first whatever the sort does. Its
    // leading space is part of the exact text compared in activityListEntries.
    groups.prepend(allActivityGroupsItem());
    return groups;
}

std::vector<ActivityListEntry> activityListEntries(const std::vector<Activity>& activities,
                                                   const QString& groupItem)
{
    const bool all = groupItem == allActivityGroupsItem();
    std::vector<ActivityListEntry> entries;
    for (int i = 0; i < int(activities.size()); ++i) {
        const Activity& a = activities[i];
        // Group matching here is exact and case-sensitive, unlike the case-insensitive merge of
        // group items, so an activity in "sport" is not listed under the item "Sport".
        if (a.name.size() < kListedNameLength || (!all && a.group != groupItem))
            continue;
        entries.push_back({activityDisplayText(a), i});
    }
    // stable_sort keeps catalogue order for texts that compare equal. The index i stored above
    // lets a selection map back to its activity after sorting.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ActivityListEntry& x, const ActivityListEntry& y) {
                         return compareListItems(x.text, y.text) < 0;
                     });
    return entries;
}

} // namespace velmora
