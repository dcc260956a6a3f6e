#pragma once

#include "diabetes/diabetesfigures.h"
#include "diabetes/diabeteslogs.h"

#include <QObject>
#include <vector>

namespace velmora {

class Calculation;
class NutrientCatalogue;
struct Totals;

// Column of a glucose or insulin grid: the clock time or the value.
enum class LogColumn { Time = 0, Value = 1 };

// The time chart's settings: the nutrient, the scale of the insulin proposals and the switches.
struct TimeChartSettings
{
    int field = kTimeChartStartField;
    double proposalScale = kStartProposalScale;
    bool showGlucose = false;
    bool showProposals = false;
    bool foodLabels = true;
    bool glucoseLabels = true;
    bool insulinLabels = true;
};

// Everything the time chart shows: its caption, the chosen nutrient's label and the three
// series (glucose and proposals only while switched on), with their marks shown or not.
struct TimeChart
{
    QString caption;
    QString nutrientLabel;
    std::vector<TimeChartPoint> food;
    std::vector<TimeChartPoint> glucose;
    std::vector<TimeChartPoint> insulin;
    bool foodLabels = true;
    bool glucoseLabels = true;
    bool insulinLabels = true;
};

// The diabetes tools over a calculation: the glucose and insulin grids of the current day
// (the other days stay in the logs), the glucose points, the time chart's settings and the
// carbohydrate factors of each quarter hour. The session owns one; windows edit through it.
class DiabetesTools : public QObject
{
    Q_OBJECT

public:
    // Tools over the logs saved with `calculation`.
    DiabetesTools(DiabetesLogs& logs, Calculation& calculation);

    // The logs of every day, the ratios and the hourly factors.
    DiabetesLogs& logs() { return mLogs; }
    const DiabetesLogs& logs() const { return mLogs; }

    // The glucose and insulin grids of the current day (entries 0..28 are rows 1..29).
    const LogGrid& glucoseGrid() const { return mGlucoseGrid; }
    const LogGrid& insulinGrid() const { return mInsulinGrid; }
    // A cell typed into a grid row 1..29: marks the calculation as changed; the glucose grid is
    // parsed again.
    void setGlucoseCell(int gridRow, LogColumn column, const QString& text);
    void setInsulinCell(int gridRow, LogColumn column, const QString& text);

    // Stores rows 1..20 of both grids into a day's logs, each text cut to 8 characters.
    void storeGrids(int day);
    // Fills both grids from a day's logs (rows 21..29 empty), parses the glucose grid, derives
    // the slot factors and emits gridsChanged().
    void loadGrids(int day);
    // The day change: the grids are stored into the old day and loaded from the new one.
    void changeDay(int fromDay, int toDay);
    // Empties both grids, as New does (the logs are emptied with the calculation).
    void clearGrids();

    // The glucose points of the current day.
    const std::vector<GlucosePoint>& glucosePoints() const { return mGlucosePoints; }

    // The time chart's settings; changing them does not redraw by itself.
    TimeChartSettings& chartSettings() { return mSettings; }
    const TimeChartSettings& chartSettings() const { return mSettings; }
    // "Skala +" and "Skala -".
    void scaleUp();
    void scaleDown();
    // Everything the time chart shows for the current day.
    TimeChart timeChart(const Totals& totals, const NutrientCatalogue& catalogue) const;

    // A factor typed into the row of an hour 0..23, copied into the later hours with auto-fill;
    // marks the calculation as changed and derives the slot factors.
    void setHourFactor(int hour, const QString& text, bool autoFill);
    // The factor of each quarter hour, as derived from the hourly factors.
    const SlotFactors& slotFactors() const { return mSlotFactors; }
    // Derives the slot factors from the hourly factors.
    void deriveSlotFactors();

    // A carbohydrate ratio typed into row 1..10 of the counting grid: marks the calculation as
    // changed.
    void setCarbohydrateRatio(int gridRow, const QString& text);

Q_SIGNALS:
    // The grids were filled anew (day change, New, Open): windows show them again.
    void gridsChanged();
    // The glucose points were parsed again: the time chart redraws its curve.
    void glucoseParsed();

private:
    void setCell(LogGrid& grid, int gridRow, LogColumn column, const QString& text);
    void parseGlucose();

    DiabetesLogs& mLogs;
    Calculation& mCalculation;
    LogGrid mGlucoseGrid;
    LogGrid mInsulinGrid;
    std::vector<GlucosePoint> mGlucosePoints;
    TimeChartSettings mSettings;
    SlotFactors mSlotFactors{};
};

} // namespace velmora
