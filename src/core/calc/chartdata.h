#pragma once

#include "calc/mealrow.h"
#include "calc/totals.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace velmora {

class Calculation;
class NutrientCatalogue;
class NutrientSelection;
struct IdealShares;
struct SharedTexts;

// A colour of the result charts and of the captions they steer, as red, green and blue 0..255
// (core knows no GUI colour type).
struct ChartColor
{
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const ChartColor&) const = default;
};

// The named colours the charts and captions use.
namespace chartcolor {
inline constexpr ChartColor kBlack{0, 0, 0};
inline constexpr ChartColor kBlue{0, 0, 255};
inline constexpr ChartColor kRed{255, 0, 0};
inline constexpr ChartColor kGreen{0, 128, 0};
inline constexpr ChartColor kFuchsia{255, 0, 255};
inline constexpr ChartColor kPurple{128, 0, 128};
inline constexpr ChartColor kLightGreen{128, 255, 128};
inline constexpr ChartColor kLime{0, 255, 0};
inline constexpr ChartColor kSilver{192, 192, 192};
inline constexpr ChartColor kGrey{128, 128, 128};
inline constexpr ChartColor kAqua{0, 255, 255};
inline constexpr ChartColor kDarkPurple{64, 0, 64};
inline constexpr ChartColor kYellow{255, 255, 0};
inline constexpr ChartColor kNavy{0, 0, 128};
} // namespace chartcolor

// The bar chart has exactly this many stacked series, Series1..Series100.
constexpr int kBarSeriesCount = 100;
// Axis maximum of the bar chart at start, and the step of "Zoom -" and "Zoom +".
constexpr int kStartAxisMaximum = 200;
constexpr int kZoomStep = 100;
// Pixels of chart height one bar needs when the bars per page are worked out.
constexpr int kBarPixelHeight = 28;
// The period view's meal choice that shows whole days.
constexpr int kWholeDays = -1;

// What the result charts are drawn for: the current meal, the current day or the period.
enum class ChartScope { Meal = 0, Day = 1, Period = 2 };

// Which chart the lower half of the main window shows.
enum class ChartKind { Bars, EnergyPies };

// The view state of the result charts: scope, chart kind, missing-values mode, label mode,
// zoom and the period view's meal choice. The chart contents are rebuilt from it and the
// totals on every recalculation; the state itself stays until the user changes it.
class ChartView
{
public:
    // The scope ("Måltid", "Dag", "Dagar").
    ChartScope scope() const { return mScope; }
    // Sets the scope (the caller recalculates).
    void setScope(ChartScope scope) { mScope = scope; }

    // Bars or energy pies.
    ChartKind kind() const { return mKind; }
    // Whether the bars count missing values instead of percent of the target.
    bool isMissingMode() const { return mMissingMode; }
    // "Staplar": the percent bars.
    void showBars();
    // "Energicirklar": the two energy pies.
    void showEnergyPies();
    // "Saknade värden": the bars in missing-values mode.
    void showMissingValues();

    // Whether the bar labels show percentages instead of amounts.
    bool showsPercentLabels() const { return mPercentLabels; }
    // `ButtonProcent`: switches between amount and percent labels.
    void togglePercentLabels() { mPercentLabels = !mPercentLabels; }
    // Caption of `ButtonProcent`: the mode a click switches to, "%" or "Värde".
    QString percentButtonCaption() const;
    // Both captions the "%" button takes, so that it can be made wide enough for either.
    static QStringList percentButtonCaptions();

    // The value axis runs from 0 to this.
    int axisMaximum() const { return mAxisMaximum; }
    // "Zoom -": a larger axis maximum; "Zoom +" is shown again.
    void zoomOut();
    // "Zoom +": a smaller axis maximum while it is above 110; hides "Zoom +" below 110.
    void zoomIn();
    // Whether "Zoom +" is shown.
    bool isZoomInShown() const { return mZoomInShown; }

    // The day colour window's choice for the period view: kWholeDays or a meal 0..8.
    int periodMeal() const { return mPeriodMeal; }
    // Sets the period view's meal choice; anything outside 0..8 means whole days.
    void setPeriodMeal(int meal);

    // Whether the bar chart is visible (with its page buttons when they are needed).
    bool isBarChartShown() const { return mKind == ChartKind::Bars; }
    // Whether the two energy pies are visible.
    bool arePiesShown() const { return mKind == ChartKind::EnergyPies; }
    // Whether "Räkna med Alkohol" is visible: only beside the pies.
    bool isAlcoholBoxShown() const { return arePiesShown(); }
    // Whether "Saknade värden" is visible: only with the bar chart.
    bool isMissingButtonShown() const { return isBarChartShown(); }
    // Whether the value axis shows its numbers (not in missing-values mode).
    bool areValueLabelsShown() const { return !mMissingMode; }

private:
    ChartScope mScope = ChartScope::Meal;
    ChartKind mKind = ChartKind::Bars;
    bool mMissingMode = false;
    bool mPercentLabels = false;
    int mAxisMaximum = kStartAxisMaximum;
    bool mZoomInShown = true;
    int mPeriodMeal = kWholeDays;
};

// Everything outside the view state the charts are built from.
struct ChartSources
{
    const Calculation& calculation;
    const Totals& totals;
    const NutrientCatalogue& catalogue;
    const NutrientSelection& selection;
    const SharedTexts& texts;
};

// One stacked series of the bar chart with its points, one per bar.
struct BarSeriesData
{
    // 0..99 for Series1..Series100.
    int index = 0;
    ChartColor color;
    std::vector<float> values;
};

// The bar chart as one recalculation leaves it.
struct BarChartData
{
    QString title;
    // One label per bar: the selected nutrients in slot order.
    QStringList labels;
    // The series that got points, in series order; every other series is empty.
    std::vector<BarSeriesData> series;
    int axisMaximum = kStartAxisMaximum;
    bool valueLabelsShown = true;
    // Whether a selected nutrient lacks a value somewhere in the scope.
    bool anyMissing = false;
};

// One slice of an energy pie: its label, value, colour and the mark drawn beside it.
struct PieSlice
{
    QString label;
    double value = 0.0;
    ChartColor color;
    // The label and the slice's share of the pie in whole percent ("Fett 100%").
    QString mark;
};

// An energy pie: its title and slices (none when there is nothing to show).
struct PieData
{
    QString title;
    std::vector<PieSlice> slices;
};

// Everything the main window's charts and chart controls show after a recalculation.
struct ChartRefresh
{
    BarChartData bars;
    PieData actualPie;
    PieData idealPie;
    // Text of `EditPris`.
    QString priceBoxText;
    // Caption colour of "Saknade värden".
    ChartColor missingButtonColor;
    // Whether `MemoStapel` is shown.
    bool memoStapelShown = false;
};

// The colour of a bar series 0..99 (Series1..Series100): a cycle of nine starting with blue.
ChartColor barSeriesColor(int seriesIndex);

// The colour of a day 0..20 in the period view and the day colour list: a cycle of nine, so
// days 1, 10 and 19 share blue.
ChartColor dayColor(int day);

// The caption colour of a meal button 0..8: coloured like its bars in scope "Dag", otherwise
// none (the window's text colour).
std::optional<ChartColor> mealButtonCaptionColor(ChartScope scope, int meal);

// The bar chart's title for the view, the current day and meal, and the language's texts.
QString barChartTitle(const ChartView& view, const ChartSources& sources);

// The bar chart: title, one label per selected nutrient and the points of every series that
// contributes (rows of the current meal, meals of the current day, or included days).
BarChartData barChartData(const ChartView& view, const ChartSources& sources);

// Caption colour of "Saknade värden": red when a selected nutrient lacks a value in the scope.
ChartColor missingButtonColor(const BarChartData& bars);

// Whether `MemoStapel` (the meal has no share of the daily need) is shown.
bool isMemoStapelShown(const ChartView& view, const Calculation& calculation);

// The energy shares the actual pie shows: the current meal's, the current day's or the
// period's.
const EnergyShares& chartEnergyShares(ChartScope scope, const Calculation& calculation,
                                      const Totals& totals);

// The actual energy pie of a set of shares; empty when protein, fat, carbohydrate and alcohol
// add up to 10 or less.
PieData actualEnergyPie(const EnergyShares& shares, const SharedTexts& texts);

// The ideal energy pie of the settings' shares, with "Alko max" when the actual alcohol share
// is above 1.
PieData idealEnergyPie(const IdealShares& ideal, float actualAlcoholShare,
                       const SharedTexts& texts);

// The text of `EditPris`: the price of the current meal, the current day or all days.
QString priceBoxText(ChartScope scope, const Calculation& calculation, const Totals& totals);

// Everything a recalculation refreshes in the main window's charts.
ChartRefresh refreshCharts(const ChartView& view, const ChartSources& sources,
                           const IdealShares& ideal);

// How many bars one page of a chart of the given height holds, so that no page holds a single
// bar; 0 or less means all bars on one page.
int barsPerPage(int chartHeight, int barCount);

// The number of pages of `barCount` bars at `perPage` bars a page (1 without paging).
int pageCount(int perPage, int barCount);

// Whether the page buttons are needed: there is paging and more bars than fit a page.
bool arePageButtonsShown(int perPage, int barCount);

// The x position of the 100 % line in a plot area starting at `plotLeft`, `plotWidth` wide.
int hundredPercentLineX(int plotLeft, int plotWidth, int axisMaximum);

// One bar of the time chart: a quarter hour (in hours) and the percent of the day's amount.
struct TimeBar
{
    double hours = 0.0;
    double percent = 0.0;
};

// The time chart of the current day for one nutrient.
struct TimeChartData
{
    QString title;
    std::vector<TimeBar> bars;
};

// The time chart of the current day for the nutrient of a field number (16, kcal, unless the
// window chooses another): one bar per time slot with food, none when the day has none of it.
TimeChartData timeChartData(const Calculation& calculation, const Totals& totals, int field,
                            const NutrientCatalogue& catalogue);

} // namespace velmora
