/*
 * Computes a day's energy expenditure from the activity list and turns it into the norm, the grid
 * rows, the window fields and the chart. computeActivityDay does the core work: it picks the basal
 * rate from the age band and adds each row's energy above resting. The other functions only
 * convert or format its ActivityDay, so they need that result computed from the same inputs first.
 * All sums are kept in kcal, and kJ figures are derived only when displayed, using kKjPerKcal.
 */
#include "norms/activityenergy.h"

#include "base/numbers.h"
#include "norms/energyneed.h"
#include "norms/settings.h"
#include "norms/standardrows.h"

#include <cmath>

namespace velmora {

namespace {

constexpr float kMinutesPerDay = 1440.0f;

struct BmrBand
{
    int to;
    double manFactor, manTerm, womanFactor, womanTerm;
};

// Bands are searched in order and the first whose upper age `to` is not below the rounded age
// wins, so each band starts at the previous `to` plus one. The BMR is factor x weight + term for
// the sex.
constexpr BmrBand kBmrBands[] = {
    {3, 60.9, -54, 61.0, -51},  {10, 22.7, 495, 22.5, 499}, {18, 17.5, 651, 12.2, 746},
    {30, 15.3, 679, 14.7, 496}, {60, 11.6, 879, 8.7, 829},  {110, 13.5, 487, 10.5, 596},
};

// The age in whole years, rounded as the window's age bands expect.
int roundedAge(float age)
{
    // Clamping before lround keeps NaN and huge values out of the int conversion. NaN compares
    // false with 0, so it maps to 100000, which lies past every band.
    if (!std::isfinite(age) || std::fabs(age) > 100000.0f)
        return age < 0 ? -100000 : 100000;
    return int(std::lround(age));
}

float inUnit(float kcal, EnergyUnit unit)
{
    return unit == EnergyUnit::Kj ? float(double(kcal) * kKjPerKcal) : kcal;
}

QString unitName(EnergyUnit unit)
{
    return unit == EnergyUnit::Kj ? QStringLiteral("kJ") : QStringLiteral("kcal");
}

} // namespace

std::optional<float> basalMetabolicRate(Sex sex, float age, float weightKg)
{
    const int a = roundedAge(age);
    if (a < 0)
        return std::nullopt;
    // Example: a man of 25.4 years and 70 kg rounds to 25 and skips the bands ending at 3, 10 and
    // 18. He gets 15.3 x 70 + 679 = 1750 kcal.
    for (const BmrBand& band : kBmrBands) {
        if (a > band.to)
            continue;
        return sex == Sex::Man ? float(band.manFactor * weightKg + band.manTerm)
                               : float(band.womanFactor * weightKg + band.womanTerm);
    }
    return std::nullopt;
}

ActivityDay computeActivityDay(const ActivityInputs& inputs, float previousBmr)
{
    ActivityDay day;
    // An age that rounds below 0 or above 110 keeps previousBmr, so the figures stay on the last
    // valid rate instead of dropping to zero.
    day.bmr =
        basalMetabolicRate(inputs.sex, readNumber(inputs.ageText), readNumber(inputs.weightText))
            .value_or(previousBmr);
    const float bmrPerMinute = day.bmr / kMinutesPerDay;
    day.remainingMinutes = kMinutesPerDay;
    for (int r = 0; r < kActivityListCapacity; ++r) {
        const ActivityListRow& row = inputs.rows[r];
        if (!row.hasActivity())
            continue;
        // Example: a BMR of 1440 gives 1 kcal a minute. Factor 1.5 then gives "0.50", and 30
        // minutes add 15 kcal.
        day.extraPerMinute[r] =
            formatFixed((double(readNumber(row.factor)) - 1.0) * bmrPerMinute, 2);
        // The list counts the per-minute value as it shows it.
        const float minutes = readNumber(row.minutes);
        day.extraKcal[r] = readNumber(day.extraPerMinute[r]) * minutes;
        day.totalExtraKcal += day.extraKcal[r];
        day.remainingMinutes -= minutes;
    }
    day.expenditureKcal = day.bmr + day.totalExtraKcal;
    return day;
}

std::optional<int> activityNormStandardRow(const ActivityInputs& inputs)
{
    return activityNormRowNumber(inputs.sex, roundedAge(readNumber(inputs.ageText)));
}

ActiveNorm activityNorm(const ActiveNorm& previous, const ActivityInputs& inputs,
                        const ActivityDay& day, const std::optional<NormRow>& standardRow,
                        const IdealShares& shares)
{
    // Copying previous first is what lets the slots untouched below survive. Without a standard
    // row, the number and name also stay the previous ones.
    ActiveNorm norm = previous;
    NutrientValues values = previous.values();
    if (standardRow) {
        norm.setNumber(standardRow->number);
        norm.setName(standardRow->name);
    }
    copyStandardSlots(standardRow, values);
    // Energy is written after the standard slots are copied, so where both write a slot, the
    // expenditure's value wins.
    setEnergyNeed(values, day.expenditureKcal, shares, EnergyGivers::WithFattyAcids);
    norm.setValues(values);
    norm.setKind(normkind::activities());
    norm.setTitle(
        personNormTitle(inputs.sex, inputs.ageText, inputs.weightText, day.expenditureKcal));
    return norm;
}

QStringList activityGridTitles(EnergyUnit unit)
{
    const QString u = unitName(unit);
    return {QStringLiteral("Aktivitet"), QStringLiteral("+") + u + QStringLiteral("/min"),
            QStringLiteral("Minuter"), QStringLiteral("+") + u};
}

std::array<ActivityGridRow, kActivityListCapacity>
activityGridRows(const ActivityInputs& inputs, const ActivityDay& day, EnergyUnit unit)
{
    std::array<ActivityGridRow, kActivityListCapacity> rows;
    for (int r = 0; r < kActivityListCapacity; ++r) {
        const ActivityListRow& row = inputs.rows[r];
        if (!row.hasActivity())
            continue;
        rows[r].activity = row.activity;
        rows[r].minutes = row.minutes;
        if (unit == EnergyUnit::Kj) {
            // Per-minute kJ is rounded to a whole number, so per-minute times minutes can differ
            // from the extra column. Example: 0.50 kcal is 2.092 kJ and shows "2", while 30
            // minutes show 63.
            rows[r].extraPerMinute =
                formatFixed(double(readNumber(day.extraPerMinute[r])) * kKjPerKcal, 0);
            rows[r].extra = formatFixed(double(day.extraKcal[r]) * kKjPerKcal, 0);
        } else {
            rows[r].extraPerMinute = day.extraPerMinute[r];
            rows[r].extra = formatFixed(day.extraKcal[r], 0);
        }
    }
    return rows;
}

bool isActivityColumnEditable(int column)
{
    // Column 2 is "Minuter" in activityGridTitles; every other column is derived from it and the
    // factor.
    return column == 2;
}

ActivityFigures activityFigures(const ActivityDay& day, EnergyUnit unit)
{
    ActivityFigures f;
    f.bmr = formatFixed(inUnit(day.bmr, unit), 0);
    f.bmrLabel = QStringLiteral("Grundförbrukn. ") + unitName(unit);
    f.totalExtra = formatFixed(inUnit(day.totalExtraKcal, unit), 0);
    f.remaining = formatFixed(day.remainingMinutes, 0);
    f.listLabel = QStringLiteral("Aktivitet ") + unitName(unit);
    return f;
}

ActivityChart activityChart(const ActivityDay& day, float intakeKcal, float intakeKj,
                            EnergyUnit unit)
{
    ActivityChart chart;
    // The bars are drawn in the chosen unit, so the title names that unit.
    chart.title = QStringLiteral("Dagens intag och förbruktning av energi, ") + unitName(unit);
    chart.intakeLabel = QStringLiteral("Intag");
    chart.expenditureLabel = QStringLiteral("Förbrukn.");
    // Intake arrives in both units from the caller and is picked rather than converted from kcal.
    chart.intake = unit == EnergyUnit::Kj ? intakeKj : intakeKcal;
    chart.bmr = inUnit(day.bmr, unit);
    chart.extra = inUnit(day.totalExtraKcal, unit);
    return chart;
}

} // namespace velmora
