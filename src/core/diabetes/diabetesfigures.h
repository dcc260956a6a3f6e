#pragma once

#include "calc/chartdata.h"
#include "diabetes/diabeteslogs.h"

#include <QChar>
#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace velmora {

class Calculation;
class NutrientCatalogue;
struct Totals;

// Data rows of the glucose and insulin grids; rows 1..20 are the ones kept with the day.
constexpr int kLogGridRows = 29;
// The time chart's scale of the insulin proposals at start, and the step of "Skala +" / "-".
constexpr double kStartProposalScale = 4.0;
constexpr double kProposalScaleStep = 1.1;
// The chart's vertical axis runs to this: a glucose value of 20 mmol/l reaches the top.
constexpr double kTimeChartTop = 100.0;
constexpr double kGlucoseHeightFactor = 5.0;
// The nutrient the time chart shows at start: energy in kcal.
constexpr int kTimeChartStartField = 16;

// The rows of a glucose or insulin grid: entries 0..28 are grid rows 1..29.
using LogGrid = std::array<LogRow, kLogGridRows>;

// A carbohydrate factor per quarter-hour slot 0..96.
using SlotFactors = std::array<float, kTimeSlotCount>;

// The system's decimal separator, which the glucose labels and the 500 rule show.
QChar systemDecimalPoint();

// A clock time of the logs in hours: the digits after the point (or the first "," or, without
// one, the first ":") are minutes, so "7.30", "7,30" and "7:30" give 7.5. Unreadable text gives
// 0.
double readClockHours(const QString& text);

// One point of the day's glucose curve: the time in hours, the value in mmol/l and the value
// with one decimal as labelled.
struct GlucosePoint
{
    double hours = 0.0;
    float value = 0.0f;
    QString valueText;
};

// The glucose points of a grid: every row with a value whose time lies more than 0.1 hour after
// the previous point's (the first after 0.1), in grid order.
std::vector<GlucosePoint> parseGlucoseLog(const LogGrid& grid,
                                          QChar decimalPoint = systemDecimalPoint());

// A bar or point of the time chart with its mark text.
struct TimeChartPoint
{
    double x = 0.0;
    double y = 0.0;
    QString label;

    bool operator==(const TimeChartPoint&) const = default;
};

// The glucose curve: each point at its time, 5 x value high, labelled "<value> mmol"; it ends
// before the first point whose time is 0.01 hour or less.
std::vector<TimeChartPoint> glucoseCurve(const std::vector<GlucosePoint>& points);

// The food bars of the current day for a nutrient field: one bar per quarter hour with food, at
// its time, as high as its share of the day's amount, labelled "<amount> <unit> = <share>%".
std::vector<TimeChartPoint> foodBars(const Calculation& calculation, const Totals& totals,
                                     int field, const NutrientCatalogue& catalogue);

// The insulin proposals of the current day: for each quarter hour with carbohydrate and a
// factor, a bar one quarter hour earlier, dose x scale high, labelled "<dose> IE" with the
// carbohydrate field's decimals.
std::vector<TimeChartPoint> insulinProposals(const Totals& totals, const SlotFactors& factors,
                                             double scale, const NutrientCatalogue& catalogue);

// The factor of each quarter-hour slot: the four slots of an hour take the hour's factor, the
// slot of rows without a time that of hour 23.
SlotFactors slotFactors(const std::array<QString, kCarbohydrateFactorRows>& hourFactors);

// Puts a factor typed into the row of an hour (0..23) into the table; with auto-fill every
// later hour gets the same text.
void setHourFactor(std::array<QString, kCarbohydrateFactorRows>& hourFactors, int hour,
                   const QString& text, bool autoFill);

// The 500 rule: numerator / daily dose with one decimal, or nothing (the shown factor stays)
// when the daily dose is 1 or less.
std::optional<QString> fiveHundredRule(const QString& numerator, const QString& dailyDose,
                                       QChar decimalPoint = systemDecimalPoint());

// One row of the carbohydrate counting: the cells "Kolh. g" and "Insulindos" and the bar.
struct CarbohydrateCountRow
{
    QString gramsText;
    QString doseText;
    QString barLabel;
    double dose = 0.0;
};

// The carbohydrate counting of a day: rows 1..9 the meals, row 10 the whole day.
struct CarbohydrateCounting
{
    std::array<CarbohydrateCountRow, kCarbohydrateRatioRows> rows;
    // Whether the bar chart is shown: some dose is not 0.0.
    bool chartShown = false;
};

// The insulin dose of each meal of a day and of the whole day by its carbohydrate ratio.
CarbohydrateCounting countCarbohydrates(const Totals& totals, int day,
                                        const std::array<QString, kCarbohydrateRatioRows>& ratios);

// The short meal names of the carbohydrate counting's bars.
QString carbohydrateBarName(int row);

// One line of the day colour list under its title: a day with food, in the day's colour.
struct DayColourLine
{
    QString text;
    ChartColor color;
    bool bold = false;
};

// The 21 lines of the day colour list: a day with more than 10 kJ shows its name, followed by
// " *" (and bold) when it counts in the period figures; a day without food is an empty line.
std::vector<DayColourLine> dayColourList(const Calculation& calculation, const Totals& totals);

// The fields the time chart offers: every nutrient of the catalogue except ash.
QList<int> timeChartFields(const NutrientCatalogue& catalogue);

} // namespace velmora
