/*
 * Keeps the current day's glucose and insulin grids apart from the per-day logs. Edits go into the
 * grids and mark the calculation as changed. Only storeGrids copies them back into a day's logs,
 * cut to the first 20 rows and 8 characters per text. Loading a day refills the grids, parses the
 * glucose points again and derives the quarter-hour slot factors from the hourly factors. The time
 * chart combines these with the totals.
 */
#include "diabetes/diabetestools.h"

#include "calc/calculation.h"
#include "calc/totals.h"
#include "nutrients/nutrientcatalogue.h"

namespace velmora {

namespace {

void storeInto(DayLog& day, const LogGrid& grid)
{
    for (int r = 0; r < kLogRowsPerDay; ++r)
        day[std::size_t(r)] = {grid[std::size_t(r)].time.left(kLogTextCapacity),
                               grid[std::size_t(r)].value.left(kLogTextCapacity)};
}

void loadFrom(LogGrid& grid, const DayLog& day)
{
    // Blanks the whole grid first, since the loop copies only the first kLogRowsPerDay rows; later
    // rows would otherwise keep the previous day's entries.
    grid.fill(LogRow());
    for (int r = 0; r < kLogRowsPerDay; ++r)
        grid[std::size_t(r)] = day[std::size_t(r)];
}

} // namespace

DiabetesTools::DiabetesTools(DiabetesLogs& logs, Calculation& calculation)
    : mLogs(logs), mCalculation(calculation)
{
    // Derived at once, so the chart has slot factors from the saved hourly factors before any day
    // is loaded.
    deriveSlotFactors();
}

void DiabetesTools::setCell(LogGrid& grid, int gridRow, LogColumn column, const QString& text)
{
    // Rows outside 1..kLogGridRows are ignored without marking anything.
    if (gridRow < 1 || gridRow > kLogGridRows)
        return;
    LogRow& row = grid[std::size_t(gridRow - 1)];
    QString& cell = column == LogColumn::Time ? row.time : row.value;
    // Retyping the same text leaves the calculation unmodified.
    if (cell == text)
        return;
    cell = text;
    // The logs are saved with the calculation: an edit must not be lost without the question.
    mCalculation.setModified(true);
}

void DiabetesTools::setGlucoseCell(int gridRow, LogColumn column, const QString& text)
{
    setCell(mGlucoseGrid, gridRow, column, text);
    // Parsed even when the text was unchanged or the row was out of range; only glucose has
    // derived points, so the insulin setter parses nothing.
    parseGlucose();
}

void DiabetesTools::setInsulinCell(int gridRow, LogColumn column, const QString& text)
{
    setCell(mInsulinGrid, gridRow, column, text);
}

void DiabetesTools::storeGrids(int day)
{
    // Clamped, so an out-of-range day writes into a valid day's logs instead of past the arrays.
    day = Calculation::clampDay(day);
    storeInto(mLogs.glucose[std::size_t(day)], mGlucoseGrid);
    storeInto(mLogs.insulin[std::size_t(day)], mInsulinGrid);
}

void DiabetesTools::loadGrids(int day)
{
    day = Calculation::clampDay(day);
    loadFrom(mGlucoseGrid, mLogs.glucose[std::size_t(day)]);
    loadFrom(mInsulinGrid, mLogs.insulin[std::size_t(day)]);
    parseGlucose();
    deriveSlotFactors();
    Q_EMIT gridsChanged();
}

void DiabetesTools::changeDay(int fromDay, int toDay)
{
    // Storing must come first: loading overwrites both grids, and the old day's unstored edits
    // would be lost.
    storeGrids(fromDay);
    loadGrids(toDay);
}

void DiabetesTools::clearGrids()
{
    // Only the grids are emptied; the logs, ratios, factors and slot factors stay as they are.
    mGlucoseGrid.fill(LogRow());
    mInsulinGrid.fill(LogRow());
    parseGlucose();
    Q_EMIT gridsChanged();
}

void DiabetesTools::parseGlucose()
{
    mGlucosePoints = parseGlucoseLog(mGlucoseGrid);
    Q_EMIT glucoseParsed();
}

void DiabetesTools::scaleUp()
{
    // Dividing by the same step undoes this, so one scaleUp and one scaleDown return the scale to
    // its value up to rounding.
    mSettings.proposalScale *= kProposalScaleStep;
}

void DiabetesTools::scaleDown()
{
    mSettings.proposalScale /= kProposalScaleStep;
}

TimeChart DiabetesTools::timeChart(const Totals& totals, const NutrientCatalogue& catalogue) const
{
    TimeChart chart;
    const int field = mSettings.field;
    chart.caption = totals.daySelectorTexts.value(mCalculation.currentDay()) +
                    QStringLiteral(": Fördelning av ") + catalogue.label(field);
    chart.nutrientLabel = catalogue.label(field);
    chart.food = foodBars(mCalculation, totals, field, catalogue);
    // With a switch off, the series stays an empty vector.
    if (mSettings.showGlucose)
        chart.glucose = glucoseCurve(mGlucosePoints);
    if (mSettings.showProposals)
        chart.insulin = insulinProposals(totals, mSlotFactors, mSettings.proposalScale, catalogue);
    chart.foodLabels = mSettings.foodLabels;
    chart.glucoseLabels = mSettings.glucoseLabels;
    chart.insulinLabels = mSettings.insulinLabels;
    return chart;
}

void DiabetesTools::setHourFactor(int hour, const QString& text, bool autoFill)
{
    velmora::setHourFactor(mLogs.carbohydrateFactors, hour, text, autoFill);
    // Marked unconditionally, even if the text was already there.
    mCalculation.setModified(true);
    // Re-derived at once, so the next timeChart uses the new factors for its proposals.
    deriveSlotFactors();
}

void DiabetesTools::deriveSlotFactors()
{
    mSlotFactors = velmora::slotFactors(mLogs.carbohydrateFactors);
}

void DiabetesTools::setCarbohydrateRatio(int gridRow, const QString& text)
{
    // Rows outside 1..10 are ignored and nothing is marked as changed.
    if (gridRow < 1 || gridRow > kCarbohydrateRatioRows)
        return;
    mLogs.carbohydrateRatios[std::size_t(gridRow - 1)] = text;
    mCalculation.setModified(true);
}

} // namespace velmora
