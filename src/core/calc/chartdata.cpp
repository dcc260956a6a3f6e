/*
 * Turns the calculation, its totals, the nutrient selection and the chart view settings into plain
 * data for the bar chart, the actual and ideal energy pies, the price box and the time-of-day
 * chart. refreshCharts is the entry that builds all of them at once. barChartData picks the title
 * and works out whether any value in the scope is missing. It then fills either missing counts or
 * percentage series for the meal, day or period, with one value per selected nutrient in each
 * series. ChartView holds the chart kind, zoom, label mode and period meal that steer these
 * choices, and the paging helpers split the bars over pages for a given chart height.
 */
#include "calc/chartdata.h"

#include "base/numbers.h"
#include "calc/calculation.h"
#include "calc/idealshares.h"
#include "languages/sharedtexts.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/nutrientselection.h"

#include <cmath>

namespace velmora {

namespace {

// Series colours repeat after nine entries; barSeriesColor wraps any index into this table.
constexpr std::array<ChartColor, 9> kSeriesCycle = {
    chartcolor::kBlue,    chartcolor::kRed,    chartcolor::kGreen,
    chartcolor::kFuchsia, chartcolor::kPurple, chartcolor::kLightGreen,
    chartcolor::kSilver,  chartcolor::kAqua,   chartcolor::kDarkPurple};

// The meal buttons of scope "Dag" and the days of scope "Dagar" share one table.
constexpr std::array<ChartColor, 9> kMealButtonColors = {
    chartcolor::kBlue,    chartcolor::kRed,    chartcolor::kGreen,
    chartcolor::kFuchsia, chartcolor::kPurple, chartcolor::kLime,
    chartcolor::kGrey,    chartcolor::kAqua,   chartcolor::kBlack};

// "Zoom +" goes on while the maximum is above this, and hides itself below it.
constexpr int kZoomInLimit = 110;

// Energy shares that add up to this or less leave the actual pie empty.
constexpr float kEmptyPieShares = 10.0f;
// An alcohol share above this gives the "Alko" and "Alko max" slices.
constexpr float kAlcoholSliceShare = 1.0f;
// Fixed size of the "Alko max" slice in the ideal pie.
constexpr double kAlcoholMaxSlice = 5.0;

// A meal share at or below this gives the meal no target: its percentages are 0.
constexpr float kNoMealShare = 0.001f;

// A zero divisor, such as no counted days, gives 0 instead of a division.
float divideOrZero(float value, float divisor)
{
    return divisor > 0.0f ? value / divisor : 0.0f;
}

// Scales a percentage of the daily norm to a percentage of the meal's own target. For example, 15
// with a share of 0.30 gives 50, so the meal reaches half its target.
float perMealShare(float value, float share)
{
    return share > kNoMealShare ? value / share : 0.0f;
}

// Name of a nutrient in bar labels: the catalogue name and one blank.
QString labelName(const NutrientCatalogue& catalogue, int field)
{
    return catalogue.name(field) + QLatin1Char(' ');
}

QString amountLabel(const NutrientCatalogue& catalogue, int field, float amount)
{
    // The amount is right-aligned in six characters using the nutrient's own decimals, and the
    // unit follows it.
    return labelName(catalogue, field) +
           rightAlign(formatFixed(amount, catalogue.decimals(field)), 6) + catalogue.unit(field);
}

QString percentLabel(const NutrientCatalogue& catalogue, int field, float percent)
{
    return labelName(catalogue, field) + formatFixed(percent, 0) + QLatin1Char('%');
}

// A series of the chart about to be filled, with room for one point per bar.
BarSeriesData& addSeries(BarChartData& data, int index, int barCount)
{
    BarSeriesData& s = data.series.emplace_back();
    s.index = index;
    s.color = barSeriesColor(index);
    // Each series starts with one zero per bar, so the fill functions can set or add into it by
    // bar index.
    s.values.assign(std::size_t(barCount), 0.0f);
    return s;
}

void fillMissing(BarChartData& data, const ChartView& view, const ChartSources& src,
                 const QList<int>& fields)
{
    const Calculation& calc = src.calculation;
    const Totals& t = src.totals;
    const int day = calc.currentDay();
    const int meal = calc.currentMeal();
    BarSeriesData& first = addSeries(data, 0, int(fields.size()));
    for (int i = 0; i < fields.size(); ++i) {
        const int field = fields[i];
        // Totals are indexed by slot, not by field, so each field is mapped first.
        const int s = slotOfField(field);
        int count = 0;
        switch (view.scope()) {
        case ChartScope::Meal:
            count = t.mealMissingCount(day, meal)[s];
            break;
        case ChartScope::Day:
            count = t.dayMissing[day][s];
            break;
        case ChartScope::Period:
            count = t.periodMissing[s];
            break;
        }
        // Counts are scaled by 10: three missing values give a bar of 30.
        first.values[std::size_t(i)] = float(count) * 10.0f;
        data.labels << labelName(src.catalogue, field) + QStringLiteral("  ") +
                           QString::number(count) + QStringLiteral(" st");
    }
}

void fillMeal(BarChartData& data, const ChartView& view, const ChartSources& src,
              const QList<int>& fields)
{
    const Calculation& calc = src.calculation;
    const Totals& t = src.totals;
    const int day = calc.currentDay();
    const int meal = calc.currentMeal();
    // This share divides every value below, so the meal's bars are read against its own target.
    const float share = calc.mealShare(meal);
    const int barCount = int(fields.size());

    // Row r has series r - 1. Rows beyond the last series add onto it, so that the bar still
    // ends at the meal's total; their piece is drawn in that series' colour.
    BarSeriesData* last = nullptr;
    const int limit = calc.rowLimit(day, meal);
    // Stopping at the row limit is safe because every row above it is empty. Empty rows below it
    // make no series, but the series index stays r - 1, so a row keeps its colour.
    for (int r = 1; r <= limit; ++r) {
        if (!calc.isRowInUse(day, meal, r))
            continue;
        BarSeriesData* series = nullptr;
        if (r <= kBarSeriesCount) {
            series = &addSeries(data, r - 1, barCount);
            if (r == kBarSeriesCount)
                last = series;
        } else {
            // When row kBarSeriesCount itself is empty, the first later row in use creates the
            // last series.
            if (!last)
                last = &addSeries(data, kBarSeriesCount - 1, barCount);
            series = last;
        }
        // Values are added rather than set, because the last series gathers several rows.
        for (int i = 0; i < barCount; ++i)
            series->values[std::size_t(i)] +=
                perMealShare(t.rowPercent(day, meal, r, slotOfField(fields[i])), share);
    }

    for (int field : fields) {
        const int s = slotOfField(field);
        data.labels << (view.showsPercentLabels()
                            ? percentLabel(src.catalogue, field,
                                           perMealShare(t.mealPercent(day, meal)[s], share))
                            : amountLabel(src.catalogue, field, t.mealSum(day, meal)[s]));
    }
}

void fillDay(BarChartData& data, const ChartView& view, const ChartSources& src,
             const QList<int>& fields)
{
    const Totals& t = src.totals;
    const int day = src.calculation.currentDay();
    const int barCount = int(fields.size());
    // All nine meals get a series even when empty, so meal m is always series m.
    for (int m = 0; m < kMealCount; ++m) {
        BarSeriesData& series = addSeries(data, m, barCount);
        for (int i = 0; i < barCount; ++i)
            series.values[std::size_t(i)] = t.mealPercent(day, m)[slotOfField(fields[i])];
    }
    for (int field : fields) {
        const int s = slotOfField(field);
        data.labels << (view.showsPercentLabels()
                            ? percentLabel(src.catalogue, field, t.dayPercents[day][s])
                            : amountLabel(src.catalogue, field, t.daySums[day][s]));
    }
}

void fillPeriod(BarChartData& data, const ChartView& view, const ChartSources& src,
                const QList<int>& fields)
{
    const Calculation& calc = src.calculation;
    const Totals& t = src.totals;
    // Dividing by counted days makes the day series stack to the period average. Two days at 80
    // and 100 percent with countedDays 2 give 40 and 50, a bar of 90.
    const float days = float(t.countedDays);
    const int barCount = int(fields.size());
    const int meal = view.periodMeal();
    const bool wholeDays = meal == kWholeDays;
    const float share = wholeDays ? 1.0f : calc.mealShare(meal);

    for (int d = 0; d < kDayCount; ++d) {
        if (!calc.isDayIncluded(d))
            continue;
        BarSeriesData& series = addSeries(data, d, barCount);
        // Uses the day colour table instead of the series cycle; the two tables differ in some
        // entries.
        series.color = dayColor(d);
        for (int i = 0; i < barCount; ++i) {
            const int s = slotOfField(fields[i]);
            series.values[std::size_t(i)] =
                wholeDays ? divideOrZero(t.dayPercents[d][s], days)
                          : perMealShare(divideOrZero(t.mealPercent(d, meal)[s], days), share);
        }
    }

    for (int field : fields) {
        const int s = slotOfField(field);
        if (wholeDays) {
            data.labels << (view.showsPercentLabels()
                                ? percentLabel(src.catalogue, field, t.periodPercents[s])
                                : amountLabel(src.catalogue, field, t.periodAverage[s]));
            continue;
        }
        // For one meal, the percent label sums that meal over the included days, then scales by
        // days and share, as its stacked bars do.
        if (view.showsPercentLabels()) {
            float sum = 0.0f;
            for (int d = 0; d < kDayCount; ++d)
                if (calc.isDayIncluded(d))
                    sum += t.mealPercent(d, meal)[s];
            data.labels << percentLabel(src.catalogue, field,
                                        perMealShare(divideOrZero(sum, days), share));
        } else {
            data.labels << amountLabel(src.catalogue, field,
                                       divideOrZero(t.mealKindSums[meal][s], days));
        }
    }
}

// Checked in every mode, so the missing-values button can turn red even while ordinary bars are
// shown.
bool anyMissingInScope(ChartScope scope, const ChartSources& src, const QList<int>& fields)
{
    const Calculation& calc = src.calculation;
    const Totals& t = src.totals;
    for (int field : fields) {
        const int s = slotOfField(field);
        int count = 0;
        switch (scope) {
        case ChartScope::Meal:
            count = t.mealMissingCount(calc.currentDay(), calc.currentMeal())[s];
            break;
        case ChartScope::Day:
            count = t.dayMissing[calc.currentDay()][s];
            break;
        case ChartScope::Period:
            count = t.periodMissing[s];
            break;
        }
        if (count > 0)
            return true;
    }
    return false;
}

void addSlice(PieData& pie, const QString& label, double value, ChartColor color)
{
    // A slice of nothing would only put a "0%" mark at the pie's edge.
    if (value > 0.0)
        pie.slices.push_back({label, value, color, QString()});
}

void markSlices(PieData& pie)
{
    double total = 0.0;
    for (const PieSlice& s : pie.slices)
        total += s.value;
    // Marks are shares of the slices actually added, so a left-out alcohol share rescales the
    // rest. Slices 15, 30 and 45 are marked about 17%, 33% and 50%.
    for (PieSlice& s : pie.slices)
        s.mark =
            s.label + QLatin1Char(' ') + formatFixed(100.0 * s.value / total, 0) + QLatin1Char('%');
}

QString formatPrice(float price)
{
    return formatFixed(price, 2);
}

} // namespace

void ChartView::showBars()
{
    mKind = ChartKind::Bars;
    mMissingMode = false;
}

void ChartView::showEnergyPies()
{
    mKind = ChartKind::EnergyPies;
    mMissingMode = false;
}

void ChartView::showMissingValues()
{
    mKind = ChartKind::Bars;
    mMissingMode = true;
}

QString ChartView::percentButtonCaption() const
{
    // The caption names the other label mode, the one a press switches to.
    return mPercentLabels ? QStringLiteral("Värde") : QStringLiteral("%");
}

QStringList ChartView::percentButtonCaptions()
{
    return {QStringLiteral("%"), QStringLiteral("Värde")};
}

void ChartView::zoomOut()
{
    mAxisMaximum += kZoomStep;
    // Zooming out always brings Zoom + back.
    mZoomInShown = true;
}

void ChartView::zoomIn()
{
    // The maximum drops only while it is above 110, and Zoom + hides only once it is below 110. A
    // maximum of exactly 110 keeps the button shown but no longer shrinks.
    if (mAxisMaximum > kZoomInLimit)
        mAxisMaximum -= kZoomStep;
    if (mAxisMaximum < kZoomInLimit)
        mZoomInShown = false;
}

void ChartView::setPeriodMeal(int meal)
{
    // Any meal outside 0..8 selects whole days.
    mPeriodMeal = meal >= 0 && meal < kMealCount ? meal : kWholeDays;
}

ChartColor barSeriesColor(int seriesIndex)
{
    const int n = int(kSeriesCycle.size());
    // The double modulo keeps negative indexes in range: -1 gives the last entry.
    return kSeriesCycle[std::size_t(((seriesIndex % n) + n) % n)];
}

ChartColor dayColor(int day)
{
    const int n = int(kMealButtonColors.size());
    return kMealButtonColors[std::size_t(((day % n) + n) % n)];
}

std::optional<ChartColor> mealButtonCaptionColor(ChartScope scope, int meal)
{
    // Only the Day scope colours meal buttons; any other scope, or a meal outside 0..8, gives no
    // colour.
    if (scope != ChartScope::Day || meal < 0 || meal >= kMealCount)
        return std::nullopt;
    return kMealButtonColors[std::size_t(meal)];
}

QString barChartTitle(const ChartView& view, const ChartSources& src)
{
    const SharedTexts& texts = src.texts;
    const Calculation& calc = src.calculation;
    // QList::value gives an empty text for a day the list does not hold.
    const QString& dayText = src.totals.daySelectorTexts.value(calc.currentDay());
    switch (view.scope()) {
    case ChartScope::Meal: {
        const QString& base = view.isMissingMode() ? texts.barTitleMissing : texts.barTitleMeal;
        const QString& mealWord = calc.isDaySplit()
                                      ? texts.barTitleMealWords[std::size_t(calc.currentMeal())]
                                      : texts.barTitleWholeDay;
        return base + mealWord + dayText;
    }
    case ChartScope::Day:
        if (view.isMissingMode())
            return texts.barTitleMissing;
        return texts.barTitleDay + dayText;
    case ChartScope::Period:
        if (view.isMissingMode())
            return texts.barTitleMissing;
        if (view.periodMeal() == kWholeDays)
            return texts.barTitlePeriod;
        // Copied because replace changes its string in place, and the shared text must stay as it
        // is.
        QString title = texts.barTitlePeriodMeal;
        return title.replace(QStringLiteral("%1"),
                             calc.mealNames()[std::size_t(view.periodMeal())]);
    }
    return QString();
}

BarChartData barChartData(const ChartView& view, const ChartSources& src)
{
    BarChartData data;
    data.title = barChartTitle(view, src);
    data.axisMaximum = view.axisMaximum();
    data.valueLabelsShown = view.areValueLabelsShown();

    const QList<int> fields = src.selection.selectedNutrientFields();
    data.labels.reserve(fields.size());
    // Worked out before the mode is chosen, so both modes report it.
    data.anyMissing = anyMissingInScope(view.scope(), src, fields);
    if (view.isMissingMode()) {
        fillMissing(data, view, src, fields);
        return data;
    }
    switch (view.scope()) {
    case ChartScope::Meal:
        fillMeal(data, view, src, fields);
        break;
    case ChartScope::Day:
        fillDay(data, view, src, fields);
        break;
    case ChartScope::Period:
        fillPeriod(data, view, src, fields);
        break;
    }
    return data;
}

ChartColor missingButtonColor(const BarChartData& bars)
{
    return bars.anyMissing ? chartcolor::kRed : chartcolor::kNavy;
}

bool isMemoStapelShown(const ChartView& view, const Calculation& calculation)
{
    // True only for a meal with no target share, whose percentage bars would all be 0.
    return view.isBarChartShown() && view.scope() == ChartScope::Meal &&
           calculation.mealShare(calculation.currentMeal()) <= kNoMealShare;
}

// Returns a reference into totals, so totals must outlive its use.
const EnergyShares& chartEnergyShares(ChartScope scope, const Calculation& calculation,
                                      const Totals& totals)
{
    const int day = calculation.currentDay();
    switch (scope) {
    case ChartScope::Meal:
        return totals.mealShare(day, calculation.currentMeal());
    case ChartScope::Day:
        return totals.dayShares[day];
    case ChartScope::Period:
        break;
    }
    return totals.periodShares;
}

PieData actualEnergyPie(const EnergyShares& shares, const SharedTexts& texts)
{
    PieData pie;
    pie.title = texts.pieTitleActual;
    // Shares adding up to 10 or less leave the pie with no slices and no marks.
    if (shares.protein + shares.fat + shares.carbohydrate + shares.alcohol <= kEmptyPieShares)
        return pie;
    addSlice(pie, texts.sliceProtein, shares.protein, chartcolor::kGreen);
    addSlice(pie, texts.sliceFat, shares.fat, chartcolor::kRed);
    addSlice(pie, texts.sliceCarbohydrate, shares.carbohydrate, chartcolor::kBlue);
    // An alcohol share of 1 or less gets no slice, and the other slices are marked out of their
    // own total.
    if (shares.alcohol > kAlcoholSliceShare)
        addSlice(pie, texts.sliceAlcohol, shares.alcohol, chartcolor::kYellow);
    markSlices(pie);
    return pie;
}

PieData idealEnergyPie(const IdealShares& ideal, float actualAlcoholShare, const SharedTexts& texts)
{
    PieData pie;
    pie.title = texts.pieTitleIdeal;
    addSlice(pie, texts.sliceProtein, ideal.protein, chartcolor::kGreen);
    addSlice(pie, texts.sliceFat, ideal.fat, chartcolor::kRed);
    addSlice(pie, texts.sliceCarbohydrate, ideal.carbohydrate, chartcolor::kBlue);
    // The ideal pie shows its alcohol slice only when the actual pie shows one.
    if (actualAlcoholShare > kAlcoholSliceShare)
        addSlice(pie, texts.sliceAlcoholMax, kAlcoholMaxSlice, chartcolor::kYellow);
    markSlices(pie);
    return pie;
}

QString priceBoxText(ChartScope scope, const Calculation& calculation, const Totals& totals)
{
    const int day = calculation.currentDay();
    QString text;
    switch (scope) {
    case ChartScope::Meal:
        text = QStringLiteral("Pris ") + calculation.currentMealName() + QStringLiteral(":  ") +
               formatPrice(totals.mealPrice(day, calculation.currentMeal()));
        break;
    case ChartScope::Day:
        text = QStringLiteral("Pris ") + totals.daySelectorTexts.value(day) +
               QStringLiteral(":  ") + formatPrice(totals.dayPrices[day]);
        break;
    case ChartScope::Period:
        text = QStringLiteral("Pris alla dagar:  ") + formatPrice(totals.totalPrice);
        break;
    }
    // Every scope gets one leading blank and the currency word.
    return QLatin1Char(' ') + text + QStringLiteral(" kr");
}

ChartRefresh refreshCharts(const ChartView& view, const ChartSources& src, const IdealShares& ideal)
{
    ChartRefresh r;
    // Bars come first because the missing button's colour reads their anyMissing flag.
    r.bars = barChartData(view, src);
    const EnergyShares& shares = chartEnergyShares(view.scope(), src.calculation, src.totals);
    r.actualPie = actualEnergyPie(shares, src.texts);
    r.idealPie = idealEnergyPie(ideal, shares.alcohol, src.texts);
    r.priceBoxText = priceBoxText(view.scope(), src.calculation, src.totals);
    r.missingButtonColor = missingButtonColor(r.bars);
    r.memoStapelShown = isMemoStapelShown(view, src.calculation);
    return r;
}

int barsPerPage(int chartHeight, int barCount)
{
    // The number of bars that fit the height, never more than the number of bars.
    int b = int(std::lround(double(chartHeight) / kBarPixelHeight));
    if (b > barCount)
        b = barCount;
    // Take one bar off a page when otherwise the last page would hold a single bar.
    for (int pages = 1; pages <= 4; ++pages)
        if (pages * b + 1 == barCount)
            --b;
    // If 10 bars fit and there are 21, then at two pages 2 * 10 + 1 equals 21, so b drops to 9.
    // The pages then hold 9, 9 and 3 bars instead of 10, 10 and 1.
    return b;
}

int pageCount(int perPage, int barCount)
{
    if (perPage <= 0 || barCount <= 0)
        return 1;
    // Ceiling division: 21 bars at 9 per page give (21 + 8) / 9 = 3 pages.
    return (barCount + perPage - 1) / perPage;
}

bool arePageButtonsShown(int perPage, int barCount)
{
    // Page buttons appear only when a page holds fewer bars than there are.
    return perPage > 0 && perPage < barCount;
}

int hundredPercentLineX(int plotLeft, int plotWidth, int axisMaximum)
{
    if (axisMaximum <= 0)
        return plotLeft;
    return plotLeft + int(std::trunc(double(plotWidth) * (100.0 / axisMaximum)));
}

TimeChartData timeChartData(const Calculation& calculation, const Totals& totals, int field,
                            const NutrientCatalogue& catalogue)
{
    TimeChartData data;
    const int day = calculation.currentDay();
    data.title = totals.daySelectorTexts.value(day) + QStringLiteral(": Fördelning av ") +
                 catalogue.label(field);
    if (!isNutrientField(field))
        return data;
    const int s = slotOfField(field);
    const float daySum = totals.daySums[day][s];
    // A day sum of about zero leaves no bars, and this also keeps the division below from dividing
    // by it.
    if (daySum <= 0.001f)
        return data;
    for (int i = 0; i < kTimeSlotCount; ++i) {
        const float sum = totals.timeOfDaySums[std::size_t(i)][s];
        if (sum >= 0.0001f)
            data.bars.push_back({i / 4.0, double(sum) * 100.0 / daySum});
    }
    return data;
}

} // namespace velmora
