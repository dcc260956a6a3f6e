/*
 * Turns the diabetes log grids and the calculation's totals into chart points and table texts.
 * Glucose grid rows become time-ordered points, and those points become the curve. The current
 * day's quarter-hour sums become food bars and, through per-slot factors built from the hour
 * factors, insulin proposals. Meal and day carbohydrate sums with the typed ratios give the dose
 * table, and day energy gives the day colour list. The functions keep no state, but the totals
 * must already be computed for the calculation.
 */
#include "diabetes/diabetesfigures.h"

#include "base/numbers.h"
#include "calc/calculation.h"
#include "calc/timeslot.h"
#include "calc/totals.h"
#include "nutrients/nutrientcatalogue.h"

#include <QLocale>
#include <cmath>

namespace velmora {

namespace {

// A glucose row counts as a new point only when its time lies this much past the last one.
constexpr double kMinimumGlucoseStep = 0.1;
// Points at or before this time end the glucose curve (an unread time is 0).
constexpr double kNoGlucoseTime = 0.01;
// Quarter hours with less of a nutrient, or days with this little, give no bars.
constexpr float kNoAmount = 0.0001f;
constexpr float kNoDayAmount = 0.001f;
// A factor below this gives no proposal.
constexpr float kNoFactor = 0.001f;
// A carbohydrate ratio at or below this gives no dose.
constexpr float kNoRatio = 0.1f;
// A meal with less carbohydrate shows no grams.
constexpr float kNoCarbohydrate = 0.1f;
// The 500 rule needs a daily dose above this.
constexpr float kSmallestDailyDose = 1.0f;
// A day with this much energy (kJ) or less stands empty in the day colour list.
constexpr float kNoFoodEnergy = 10.0f;

// Only the first point is replaced, so the number keeps its digits and only the separator changes,
// for example ',' in "5,0".
QString withSeparator(double value, int decimals, QChar decimalPoint)
{
    QString text = formatFixed(value, decimals);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0)
        text[point] = decimalPoint;
    return text;
}

} // namespace

QChar systemDecimalPoint()
{
    // An empty locale separator falls back to '.', so callers always get a character.
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

double readClockHours(const QString& text)
{
    // "7.30" reads as 7.3; the fraction 0.3 × 100 / 60 gives 7.5 hours, and "7.45" gives 7.75.
    // Minutes above 59 are not checked: "7.90" gives 8.5.
    const double x = readNumber(clockTimeAsNumberText(text));
    const double whole = std::trunc(x);
    return whole + (x - whole) * 100.0 / 60.0;
}

std::vector<GlucosePoint> parseGlucoseLog(const LogGrid& grid, QChar decimalPoint)
{
    std::vector<GlucosePoint> points;
    // Because previous starts at 0, the first point needs a time above 0.1. An unreadable time (0)
    // or a time that is not later than the last kept point is skipped, not sorted in.
    double previous = 0.0;
    for (const LogRow& row : grid) {
        if (row.value.isEmpty())
            continue;
        const double t = readClockHours(row.time);
        if (t <= previous + kMinimumGlucoseStep)
            continue;
        const float value = readNumber(row.value);
        points.push_back({t, value, withSeparator(value, 1, decimalPoint)});
        previous = t;
    }
    return points;
}

std::vector<TimeChartPoint> glucoseCurve(const std::vector<GlucosePoint>& points)
{
    std::vector<TimeChartPoint> curve;
    for (const GlucosePoint& p : points) {
        // parseGlucoseLog never yields such a point, so the break only cuts lists built elsewhere.
        // It stops the curve rather than skipping the point.
        if (p.hours <= kNoGlucoseTime)
            break;
        // The height is value × 5, so 20 mmol/l reaches the chart top of 100.
        curve.push_back({p.hours, double(p.value) * kGlucoseHeightFactor,
                         p.valueText + QStringLiteral(" mmol")});
    }
    return curve;
}

std::vector<TimeChartPoint> foodBars(const Calculation& calculation, const Totals& totals,
                                     int field, const NutrientCatalogue& catalogue)
{
    std::vector<TimeChartPoint> bars;
    if (!isNutrientField(field))
        return bars;
    const int s = slotOfField(field);
    // The time-of-day sums hold only the current day, so the shares below are taken against that
    // same day's total.
    const float daySum = totals.daySums[std::size_t(calculation.currentDay())][s];
    if (daySum <= kNoDayAmount)
        return bars;
    for (int q = 0; q < kTimeSlotCount; ++q) {
        const float amount = totals.timeOfDaySums[std::size_t(q)][s];
        if (amount < kNoAmount)
            continue;
        // For example, 300 of a day's 1200 gives a bar 25 high and the label "= 25%".
        const double share = double(amount) * 100.0 / daySum;
        // The bar's x is slot / 4 in hours, so slot 96, the rows without a time, stands at 24.0.
        bars.push_back({q / 4.0, share,
                        catalogue.formatValue(field, amount) + QLatin1Char(' ') +
                            catalogue.unit(field) + QStringLiteral(" = ") +
                            formatFixed(std::round(share), 0) + QLatin1Char('%')});
    }
    return bars;
}

std::vector<TimeChartPoint> insulinProposals(const Totals& totals, const SlotFactors& factors,
                                             double scale, const NutrientCatalogue& catalogue)
{
    std::vector<TimeChartPoint> bars;
    // The carbohydrate field gives the dose labels the same decimals as carbohydrate amounts.
    const int carbohydrateField = fieldOfSlot(slot::kCarbohydrate);
    for (int q = 0; q < kTimeSlotCount; ++q) {
        const float carbohydrate = totals.timeOfDaySums[std::size_t(q)][slot::kCarbohydrate];
        const float factor = factors[std::size_t(q)];
        if (carbohydrate < kNoAmount || factor < kNoFactor)
            continue;
        // For example, 60 g at factor 10 gives 6 IE. The bar sits one quarter hour before its
        // slot, so slot 0 lands at −0.25.
        const double dose = double(carbohydrate) / factor;
        bars.push_back({(q - 1) / 4.0, dose * scale,
                        catalogue.formatValue(carbohydrateField, dose) + QStringLiteral(" IE")});
    }
    return bars;
}

SlotFactors slotFactors(const std::array<QString, kCarbohydrateFactorRows>& hourFactors)
{
    SlotFactors factors{};
    for (int h = 0; h < kCarbohydrateFactorRows; ++h) {
        // Unreadable text reads as 0, which insulinProposals skips because it is below 0.001.
        const float f = readNumber(hourFactors[std::size_t(h)]);
        for (int q = 0; q < 4; ++q)
            factors[std::size_t(h * 4 + q)] = f;
    }
    // The no-time slot copies slot 95, the last quarter of the last hour.
    factors[kNoTimeSlot] = factors[kNoTimeSlot - 1];
    return factors;
}

void setHourFactor(std::array<QString, kCarbohydrateFactorRows>& hourFactors, int hour,
                   const QString& text, bool autoFill)
{
    // An hour outside the table changes nothing.
    if (hour < 0 || hour >= kCarbohydrateFactorRows)
        return;
    // With auto-fill, every row from this hour to the last one gets the text, overwriting what was
    // typed there.
    const int last = autoFill ? kCarbohydrateFactorRows - 1 : hour;
    for (int h = hour; h <= last; ++h)
        hourFactors[std::size_t(h)] = text;
}

std::optional<QString> fiveHundredRule(const QString& numerator, const QString& dailyDose,
                                       QChar decimalPoint)
{
    // For example, "500" over "40" gives 12.5, shown as "12,5" with a comma separator. An
    // unreadable numerator gives "0.0" with the separator.
    const float d = readNumber(dailyDose);
    if (d <= kSmallestDailyDose)
        return std::nullopt;
    return withSeparator(double(readNumber(numerator)) / d, 1, decimalPoint);
}

QString carbohydrateBarName(int row)
{
    // Ten names for rows 0..9: the nine meals, then the whole day. Any other row gives an empty
    // string.
    static const char* const names[] = {"Frukost", "Lunch", "Middag", "Mm1", "Mm2",
                                        "Mm3",     "Mm4",   "Mm5",    "Mm6", "Dagen"};
    return row >= 0 && row < kCarbohydrateRatioRows ? QString::fromLatin1(names[row]) : QString();
}

CarbohydrateCounting countCarbohydrates(const Totals& totals, int day,
                                        const std::array<QString, kCarbohydrateRatioRows>& ratios)
{
    CarbohydrateCounting out;
    // Clamping keeps an out-of-range day from indexing outside the totals.
    day = Calculation::clampDay(day);
    for (int row = 0; row < kCarbohydrateRatioRows; ++row) {
        const float grams = row < kMealCount
                                ? totals.mealSum(day, row)[slot::kCarbohydrate]
                                : totals.daySums[std::size_t(day)][slot::kCarbohydrate];
        const float ratio = readNumber(ratios[std::size_t(row)]);
        // A ratio of 0.1 or less, including unreadable text, gives dose 0 instead of dividing.
        const double dose = ratio > kNoRatio ? double(grams) / ratio : 0.0;
        const QString doseText = formatFixed(dose, 1);
        CarbohydrateCountRow& r = out.rows[std::size_t(row)];
        r.gramsText = grams < kNoCarbohydrate ? QString() : formatFixed(std::round(grams), 0);
        // A dose that rounds to "0.0" leaves its cell empty, while the bar label still shows
        // "0.0". Grams below 0.1 also leave their cell empty.
        r.doseText = doseText == QStringLiteral("0.0") ? QString() : doseText;
        r.barLabel = carbohydrateBarName(row) + QLatin1Char(' ') + doseText;
        r.dose = dose;
        if (!r.doseText.isEmpty())
            out.chartShown = true;
    }
    return out;
}

std::vector<DayColourLine> dayColourList(const Calculation& calculation, const Totals& totals)
{
    std::vector<DayColourLine> lines;
    for (int d = 0; d < kDayCount; ++d) {
        DayColourLine line;
        // Every day gets its colour. The text stays empty unless the day has more than 10 kJ.
        line.color = dayColor(d);
        if (totals.daySums[std::size_t(d)][slot::kEnergyKj] > kNoFoodEnergy) {
            line.text = calculation.dayNames()[std::size_t(d)];
            if (calculation.isDayIncluded(d)) {
                line.text += QStringLiteral(" *");
                line.bold = true;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

QList<int> timeChartFields(const NutrientCatalogue& catalogue)
{
    QList<int> fields;
    // Ash is left out only by matching the catalogue name "Aska" exactly.
    for (int f = kFirstNutrientField; f <= kLastNutrientField; ++f)
        if (catalogue.name(f) != QStringLiteral("Aska"))
            fields << f;
    return fields;
}

} // namespace velmora
