/*
 * Edits the fixed 39-row activity list in place and writes it to, or reads it from, the line-based
 * ".akt" form. Adding fills the first empty row, and removing shifts every later row up one place.
 * The file holds three header lines, then three lines per row, in the order activityListFileLines
 * writes and readActivityListFile reads back.
 */
#include "norms/activitylist.h"

#include "base/numbers.h"
#include "norms/sidefilelines.h"

#include <cmath>

namespace velmora {

namespace {

bool isListRow(int row)
{
    return row >= 0 && row < kActivityListCapacity;
}

} // namespace

std::optional<int> addActivity(ActivityInputs& inputs, const Activity& activity)
{
    for (int r = 0; r < kActivityListCapacity; ++r) {
        ActivityListRow& row = inputs.rows[r];
        if (row.hasActivity())
            continue;
        row.activity = activityDisplayText(activity);
        row.factor = activity.factor;
        row.minutes = QStringLiteral("30");
        return r;
    }
    return std::nullopt;
}

bool changeActivityMinutes(ActivityInputs& inputs, int row, int delta)
{
    if (!isListRow(row) || !inputs.rows[row].hasActivity())
        return false;
    const double minutes = double(readNumber(inputs.rows[row].minutes)) + delta;
    // Example: 5 minutes with a delta of -10 gives -5, which is below 0.5, so the row shows "0".
    // The floor keeps minutes from going negative.
    inputs.rows[row].minutes = minutes < 0.5 ? QStringLiteral("0") : formatFixed(minutes, 0);
    return true;
}

bool removeActivityRow(ActivityInputs& inputs, int row)
{
    if (!isListRow(row))
        return false;
    // Copying downward from the removed row moves each later row up one place. The last row is
    // then reset, because its old content now sits one row higher.
    for (int r = row; r + 1 < kActivityListCapacity; ++r)
        inputs.rows[r] = inputs.rows[r + 1];
    inputs.rows[kActivityListCapacity - 1] = ActivityListRow();
    return true;
}

void clearActivityRows(ActivityInputs& inputs)
{
    inputs.rows.fill(ActivityListRow());
}

QStringList activityListFileLines(const ActivityInputs& inputs)
{
    QStringList lines = {inputs.ageText, inputs.weightText,
                         QString::number(inputs.sex == Sex::Man ? 1 : 0)};
    for (const ActivityListRow& row : inputs.rows)
        lines << row.activity << row.minutes << row.factor;
    return lines;
}

bool readActivityListFile(const QByteArray& bytes, ActivityInputs& inputs)
{
    // Rows of the list read before must not mix with a shorter list from the file.
    clearActivityRows(inputs);
    SideFileLines file(bytes);
    const auto age = file.next();
    const auto weight = file.next();
    const auto sexLine = file.next();
    if (age)
        inputs.ageText = *age;
    if (weight)
        inputs.weightText = *weight;
    // A missing or non-numeric third line ends the read with false, after age and weight have
    // already been taken over.
    const auto sex = sexLine ? readWholeNumber(*sexLine) : std::nullopt;
    if (!sex || (*sex != 0 && *sex != 1))
        return false;
    inputs.sex = sexFromIndex(*sex);
    // Reading stops at the file's end, so a shorter file leaves the remaining rows empty from the
    // clear above. A row cut short gets empty texts for its missing lines.
    for (int r = 0; r < kActivityListCapacity && !file.atEnd(); ++r) {
        ActivityListRow& row = inputs.rows[r];
        row.activity = file.next().value_or(QString());
        row.minutes = file.next().value_or(QString());
        row.factor = file.next().value_or(QString());
    }
    return true;
}

} // namespace velmora
