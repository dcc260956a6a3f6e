#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace velmora {

// One activity of the catalogue: its name, its BMR factor (the energy it uses as a multiple of
// the resting rate, kept as typed) and its group.
struct Activity
{
    QString name;
    QString factor;
    QString group;

    bool operator==(const Activity&) const = default;
};

// The catalogue grid holds 799 rows, the title row among them.
constexpr int kActivityCatalogueCapacity = 798;

// The activity catalogue file in the working directory.
inline QString activityCatalogueFileName()
{
    return QStringLiteral("aktiv.txt");
}

// The activities of an "aktiv.txt": per line the group, the name and the factor as the second,
// third and fourth ";"-separated fields (the first is ignored; missing fields are empty). At
// most 798 activities are read.
std::vector<Activity> readActivityCatalogue(const QByteArray& bytes);

// The lines "Spara" writes: "0;" + group + ";" + name + ";" + factor + ";" for every activity
// whose name has more than 2 characters. An activity without a group is written in the group
// "Enkel"; a ";" inside a field is written as "," so the line keeps its four fields.
QStringList activityCatalogueLines(const std::vector<Activity>& activities);

// How an activity appears in the catalogue list and in the activity list: name + " (" + factor
// + ")".
QString activityDisplayText(const Activity& activity);

// The first item of the group box, which lists every activity.
inline QString allActivityGroupsItem()
{
    return QStringLiteral(" Alla grupper");
}

// The items of the group box: " Alla grupper" first, then every non-empty group once (letter
// case ignored, the first spelling kept), sorted.
QStringList activityGroupItems(const std::vector<Activity>& activities);

// One line of the catalogue list: its text and the activity it stands for.
struct ActivityListEntry
{
    QString text;
    int activity = -1; // index into the catalogue

    bool operator==(const ActivityListEntry&) const = default;
};

// The catalogue list for a group box item: every activity of that group (exact match), or of
// all groups for " Alla grupper", whose name has at least 3 characters, sorted by its text.
std::vector<ActivityListEntry> activityListEntries(const std::vector<Activity>& activities,
                                                   const QString& groupItem);

// The texts of the activity catalogue window.
namespace activitycataloguetext {
inline QString saved()
{
    return QStringLiteral("Aktivitetslistan sparad");
}
inline QString cannotSave()
{
    return QStringLiteral("Kan ej spara aktivitetstabellen");
}
inline QString cannotOpen(const QString& fileName)
{
    return QStringLiteral("Kan ej öppna ") + fileName;
}
inline QString editNote()
{
    return QStringLiteral("Gör ev ändringar och tillägg och klicka sedan på Spara.");
}
} // namespace activitycataloguetext

} // namespace velmora
