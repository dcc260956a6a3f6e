#pragma once

#include "norms/activenorm.h"
#include "norms/activitylist.h"
#include "norms/person.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace velmora {

struct IdealShares;

// The basal metabolic rate in kcal a day for the age rounded to whole years (bands 0-3, 4-10,
// 11-18, 19-30, 31-60 and 61-110 years), or nullopt for a negative age or one above 110.
std::optional<float> basalMetabolicRate(Sex sex, float age, float weightKg);

// The day's energy expenditure of an activity list.
struct ActivityDay
{
    // The basal metabolic rate, kcal a day.
    float bmr = 0.0f;
    // Per row with an activity: the extra kcal per minute, (factor - 1) x BMR / 1440, as the
    // list shows and counts it (2 decimals); empty for rows without an activity.
    std::array<QString, kActivityListCapacity> extraPerMinute;
    // Per row: the extra kcal of its minutes (0 for rows without an activity).
    std::array<float, kActivityListCapacity> extraKcal{};
    // The extra kcal of all rows.
    float totalExtraKcal = 0.0f;
    // 1440 minus the minutes of all rows; negative when they add up to more than a day.
    float remainingMinutes = 0.0f;
    // BMR plus the extra kcal: the norm's energy.
    float expenditureKcal = 0.0f;
};

// The expenditure of the inputs. The BMR of an age outside every band is `previousBmr`.
ActivityDay computeActivityDay(const ActivityInputs& inputs, float previousBmr);

// The standard row of the activity norm for the age rounded to whole years, or nullopt below 10
// or above 110.
std::optional<int> activityNormStandardRow(const ActivityInputs& inputs);

// The activity norm made from the previous norm: number, name and slots 0 to 50 from the
// standard row when there is one, kJ, kcal, protein, fat, carbohydrate and the fatty-acid
// groups from the expenditure at the ideal shares; the other slots keep their values. Kind
// "aktivnorm", titled as a personal norm.
ActiveNorm activityNorm(const ActiveNorm& previous, const ActivityInputs& inputs,
                        const ActivityDay& day, const std::optional<NormRow>& standardRow,
                        const IdealShares& shares);

// One row of the activity list as shown in kcal ("Aktivitet", "+kcal/min", "Minuter", "+kcal")
// or in kJ ("Aktivitet", "+kJ/min", "Minuter", "+kJ"; the kcal values x 4.184, no decimals).
struct ActivityGridRow
{
    QString activity;
    QString extraPerMinute;
    QString minutes;
    QString extra;

    bool operator==(const ActivityGridRow&) const = default;
};

// The four column titles of the list in a unit.
QStringList activityGridTitles(EnergyUnit unit);

// The list's rows in a unit; rows without an activity are empty.
std::array<ActivityGridRow, kActivityListCapacity>
activityGridRows(const ActivityInputs& inputs, const ActivityDay& day, EnergyUnit unit);

// Whether a column of the list may be typed in (only the minutes, column 2).
bool isActivityColumnEditable(int column);

// The figures of the window's fields in a unit.
struct ActivityFigures
{
    QString bmr;        // EditBMR, no decimals
    QString bmrLabel;   // "Grundförbrukn. kcal" / "Grundförbrukn. kJ"
    QString totalExtra; // EditTot, no decimals
    QString remaining;  // EditMinKvar, minutes, no decimals
    QString listLabel;  // "Aktivitet kcal" / "Aktivitet kJ"
};

// The fields of the window for a day in a unit.
ActivityFigures activityFigures(const ActivityDay& day, EnergyUnit unit);

// The two stacked bars of ChartAktiv in a unit: "Intag" (the current day's energy intake) and
// "Förbrukn." (BMR, then the extra energy stacked on it).
struct ActivityChart
{
    QString title;
    QString intakeLabel;
    QString expenditureLabel;
    float intake = 0.0f;
    float bmr = 0.0f;
    float extra = 0.0f;
};

// The chart for a day and the current day's intake in kcal and kJ.
ActivityChart activityChart(const ActivityDay& day, float intakeKcal, float intakeKj,
                            EnergyUnit unit);

} // namespace velmora
