#pragma once

#include "norms/activitycatalogue.h"
#include "norms/person.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace velmora {

// The activity list holds the day's activities in 39 rows.
constexpr int kActivityListCapacity = 39;

// One row of the activity list as the ".akt" file keeps it. A row has an activity when its
// activity text is not empty.
struct ActivityListRow
{
    QString activity; // the catalogue entry's display text, "Sova (0.95)"
    QString minutes;
    QString factor;

    // Whether the row holds an activity.
    bool hasActivity() const { return !activity.isEmpty(); }
    bool operator==(const ActivityListRow&) const = default;
};

// What the activities window keeps of a person's day, exactly as its ".akt" list does: age and
// weight as typed, the sex and the 39 list rows.
struct ActivityInputs
{
    QString ageText = QStringLiteral("15");
    QString weightText = QStringLiteral("55");
    Sex sex = Sex::Woman;
    std::array<ActivityListRow, kActivityListCapacity> rows;

    bool operator==(const ActivityInputs&) const = default;
};

// Puts a catalogue activity with 30 minutes into the first row without an activity and returns
// that row; nullopt, the list unchanged, when all 39 rows are in use.
std::optional<int> addActivity(ActivityInputs& inputs, const Activity& activity);

// Adds `delta` minutes to a row with an activity, showing the result as a whole number ("0"
// when it is below 0.5); false for a row without an activity.
bool changeActivityMinutes(ActivityInputs& inputs, int row, int delta);

// Removes a row, moving the following rows up and emptying the last; false for a row outside
// the list.
bool removeActivityRow(ActivityInputs& inputs, int row);

// Empties every list row.
void clearActivityRows(ActivityInputs& inputs);

// The 120 lines of a ".akt" list: age, weight, sex index, then three lines per row (activity,
// minutes, factor), empty rows as three empty lines.
QStringList activityListFileLines(const ActivityInputs& inputs);

// Reads a ".akt" list over `inputs`: empties the rows, reads age, weight and sex, then three
// lines per row until the end of the file (rows past the 39th are not read). False, with what
// was read kept, when a line of the first three is missing or the sex is not 0 or 1.
bool readActivityListFile(const QByteArray& bytes, ActivityInputs& inputs);

// The texts of the activities window.
namespace activitytext {
inline QString cannotSave()
{
    return QStringLiteral("Kan ej spara aktiviteterna.");
}
inline QString cannotOpen()
{
    return QStringLiteral("Kan ej öppna aktivitetslistan");
}
inline QString columnNotEditable()
{
    return QStringLiteral("Du kan inte ändra i denna kolumn");
}
// Shown when an activity is added while all 39 rows are in use.
inline QString listFull()
{
    return QStringLiteral("Alla 39 rader i listan används. Ta bort en rad innan du lägger "
                          "till en ny aktivitet.");
}
inline QString saveDialogTitle()
{
    return QStringLiteral("Spara aktivitetslista");
}
inline QString openDialogTitle()
{
    return QStringLiteral("Hämta aktivitetslista");
}
// The dialog filters, in the form the platform's file dialogs take.
inline QString saveDialogFilter()
{
    return QStringLiteral("aktivitet (*.akt)");
}
inline QString openDialogFilter()
{
    return QStringLiteral("Aktiviteter (*.akt)");
}
} // namespace activitytext

} // namespace velmora
