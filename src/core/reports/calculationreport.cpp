/*
 * Writes a calculation report as lines tagged with a group key into a ReportLineStore, and
 * collects the energy pies of each block alongside. build picks the entry point from the scope:
 * one meal block, one day (full or compressed), or all days. For all days, periodReport calls
 * dayReport for each day, and dayReport calls mealBlock for each meal before writing its own
 * summary. Each block that reaches its pie step adds one GroupPies under its key, so pies follow
 * the order of the groups. buildCalculationReport runs one builder over a fresh store and copies
 * the lines, the dropped count and, when asked for, the pies and info text into a ReportDocument.
 */
#include "reports/calculationreport.h"

#include "app/session.h"
#include "calc/calculation.h"
#include "calc/chartdata.h"
#include "calc/idealshares.h"
#include "calc/totals.h"
#include "languages/sharedtexts.h"
#include "norms/activenorm.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/nutrientselection.h"

#include <QDate>

namespace velmora {

namespace {

// A meal's share of the day at or below this is no share: its bars have no percentage.
constexpr float kNoMealShare = 0.001f;
// Energy (kJ) above which a meal or day is printed, and at or above which it is listed.
constexpr float kMealPrinted = 1.0f;
// Days above 0.5 kJ get a day report, and days at or above it get a row in the period table.
constexpr float kDayPrinted = 0.5f;

// Separates the norm title from the meal or day name in bar headings.
const QString kFourBlanks = QStringLiteral("    ");

} // namespace

ReportSources reportSources(Session& session)
{
    // infoText is copied. The other members are references, so the session's objects must stay
    // alive while a report is built from them.
    return {session.calculation(), session.totals(),
            session.catalogue(),   session.selection(),
            session.norm(),        session.settings().idealShares(),
            session.sharedTexts(), session.files().infoText()};
}

// The nutrient columns are fixed once, from the catalogue and the selected fields, and every
// header, value and bar line uses this list and order. Sources, options and store are kept by
// reference and must outlive the builder.
CalculationReportBuilder::CalculationReportBuilder(const ReportSources& sources,
                                                   const ReportOptions& options,
                                                   ReportLineStore& store)
    : mSources(sources), mOptions(options), mStore(store),
      mNutrients(reportNutrients(sources.catalogue, sources.selection.selectedNutrientFields()))
{
}

void CalculationReportBuilder::write(const QString& line, const QString& key)
{
    // All output goes through the store with its key. The key later decides the group, and so the
    // page.
    mStore.write(line, key);
}

void CalculationReportBuilder::writeAll(const QStringList& lines, const QString& key)
{
    for (const QString& line : lines)
        write(line, key);
}

QStringList CalculationReportBuilder::sumColumns(const NutrientValues& sums) const
{
    QStringList columns;
    // One column per report nutrient, in the same order as nutrientHeaderLines.
    for (const ReportNutrient& n : mNutrients)
        columns << reportValueColumn(double(sums[n.slot]), n.decimals);
    return columns;
}

void CalculationReportBuilder::addPies(const QString& key, const EnergyShares& shares)
{
    // The report's ideal pie holds the three ideal shares only, whatever the block's alcohol.
    mPies.push_back({key, actualEnergyPie(shares, mSources.texts),
                     idealEnergyPie(mSources.ideal, 0.0f, mSources.texts)});
}

void CalculationReportBuilder::mealBars(int day, int meal, const QString& key)
{
    const Calculation& calc = mSources.calculation;
    const Totals& t = mSources.totals;
    const NutrientValues& norm = mSources.norm.values();
    // calc.mealShare is the meal's share of the day as a float. t.mealShare further down returns
    // the meal's EnergyShares instead.
    const float share = calc.mealShare(meal);
    const bool hasShare = share > kNoMealShare;
    if (mOptions.bars) {
        writeAll({QString(), QString(),
                  mSources.norm.title() + kFourBlanks + calc.mealNames()[meal], QString(),
                  barHeaderLine(), QString()},
                 key);
        for (const ReportNutrient& n : mNutrients) {
            const double amount = t.mealSum(day, meal)[n.slot];
            // Values are rescaled to the meal's share. Example: share 0.25 and a mealPercent of 10
            // show 40%, against a quarter of the norm. Without a share there is no percentage, and
            // " -" stands for the recommendation.
            if (hasShare)
                write(barLine(n, amount, double(t.mealPercent(day, meal)[n.slot] / share),
                              recommendedText(n, double(norm[n.slot] * share))),
                      key);
            else
                write(barLine(n, amount, std::nullopt, QStringLiteral(" -")), key);
        }
    }
    if (mOptions.energyLines) {
        write(QString(), key);
        writeAll(energyDistributionLines(t.mealShare(day, meal), false), key);
    }
}

void CalculationReportBuilder::mealBlock(int day, int meal)
{
    const Calculation& calc = mSources.calculation;
    const QString key = calc.dayNames()[Calculation::clampDay(day)] + QLatin1Char(' ') +
                        calc.mealNames()[Calculation::clampMeal(meal)];
    const int limit = calc.rowLimit(day, meal);
    if (mOptions.detail == ReportDetail::AllFoods) {
        writeAll(nutrientHeaderLines(QStringLiteral("Livsmedel"), mNutrients), key);
        // Rows run from 1 up to the meal's row limit. Rows not in use are skipped.
        for (int r = 1; r <= limit; ++r) {
            const MealRow& row = calc.row(day, meal, r);
            if (!row.isInUse())
                continue;
            QStringList columns;
            for (const ReportNutrient& n : mNutrients) {
                const float per100 = row.nutrients[n.slot];
                // A per-100 g value below -0.1 prints as an empty ReportValue. Any other value is
                // scaled to the row's grams, e.g. 20 per 100 g at 150 g gives 30.
                columns << reportValueColumn(per100 < -0.1f ? ReportValue()
                                                            : double(per100 * row.grams / 100.0f),
                                             n.decimals);
            }
            writeAll(valueColumnLines(row.name.left(kReportTextWidth), columns,
                                      {foodAmountText(row.grams, row.unitWeight, row.unit)}),
                     key);
        }
        // The sum line comes from the totals, not from adding the printed columns.
        writeAll(valueColumnLines(QStringLiteral("* SUMMA *"),
                                  sumColumns(mSources.totals.mealSum(day, meal))),
                 key);
        write(QString(), key);
    } else {
        write(foodListTitleLine(), key);
        write(QString(), key);
        for (int r = 1; r <= limit; ++r) {
            const MealRow& row = calc.row(day, meal, r);
            if (row.isInUse())
                write(foodListLine(row.name, row.grams, row.unitWeight, row.unit), key);
        }
        write(QString(), key);
    }
    // Bars, energy lines and pies follow in both detail modes.
    mealBars(day, meal, key);
    addPies(key, mSources.totals.mealShare(day, meal));
}

void CalculationReportBuilder::daySumBlock(int day, const QString& key, bool valueLines)
{
    const Totals& t = mSources.totals;
    // A day under 1 kJ writes nothing here and adds no pies.
    if (t.daySums[day][slot::kEnergyKj] < kMealPrinted)
        return;
    // Compressed blocks pass false and so get no day sum line.
    if (valueLines)
        writeAll(valueColumnLines(QStringLiteral("* Dagsumma *"), sumColumns(t.daySums[day])), key);
    if (mOptions.bars) {
        write(mSources.norm.title() + kFourBlanks + mSources.calculation.dayNames()[day], key);
        write(barHeaderLine(), key);
        const NutrientValues& norm = mSources.norm.values();
        // Day bars use the day percentages as they are, not rescaled like meal bars. A norm value
        // at or below kNoNormValue shows " - ".
        for (const ReportNutrient& n : mNutrients)
            write(barLine(n, t.daySums[day][n.slot], double(t.dayPercents[day][n.slot]),
                          norm[n.slot] > kNoNormValue ? recommendedText(n, norm[n.slot])
                                                      : QStringLiteral(" - ")),
                  key);
    }
    if (mOptions.energyLines)
        writeAll(energyDistributionLines(t.dayShares[day], true), key);
    addPies(key, t.dayShares[day]);
}

void CalculationReportBuilder::dayReport(int day)
{
    day = Calculation::clampDay(day);
    const Calculation& calc = mSources.calculation;
    const Totals& t = mSources.totals;
    // Meal blocks are written first, each under its own key, so they form groups ahead of the
    // day's summary group.
    if (mOptions.detail == ReportDetail::AllFoods || mOptions.detail == ReportDetail::MealSums) {
        // Meals above 1 kJ get a block. A meal at exactly 1 kJ gets no block but still gets a row
        // in the table below.
        for (int m = 0; m < kMealCount; ++m)
            if (t.mealSum(day, m)[slot::kEnergyKj] > kMealPrinted)
                mealBlock(day, m);
    }
    const QString key = calc.dayNames()[day];
    writeAll(nutrientHeaderLines(QStringLiteral("   "), mNutrients), key);
    for (int m = 0; m < kMealCount; ++m)
        if (t.mealSum(day, m)[slot::kEnergyKj] >= kMealPrinted)
            writeAll(valueColumnLines(calc.mealNames()[m], sumColumns(t.mealSum(day, m))), key);
    daySumBlock(day, key, true);
}

void CalculationReportBuilder::compressedDayBlock(int day)
{
    day = Calculation::clampDay(day);
    const Calculation& calc = mSources.calculation;
    const QString key = calc.dayNames()[day];
    for (int m = 0; m < kMealCount; ++m) {
        // Meals at or under 1 kJ are skipped, including empty ones.
        if (!(mSources.totals.mealSum(day, m)[slot::kEnergyKj] > kMealPrinted))
            continue;
        write(QStringLiteral("*** ") + calc.mealNames()[m] + QStringLiteral(" ***"), key);
        for (int r = 1; r <= calc.rowLimit(day, m); ++r) {
            const MealRow& row = calc.row(day, m, r);
            if (row.isInUse())
                write(compressedFoodLine(row.name, row.grams, row.unitWeight, row.unit), key);
        }
        write(QString(), key);
    }
    daySumBlock(day, key, false);
}

void CalculationReportBuilder::periodReport()
{
    const Calculation& calc = mSources.calculation;
    const Totals& t = mSources.totals;
    // With PeriodSum only the period summary prints. Otherwise each day above 0.5 kJ first gets
    // its full day report.
    if (mOptions.detail != ReportDetail::PeriodSum)
        for (int d = 0; d < kDayCount; ++d)
            if (t.daySums[d][slot::kEnergyKj] > kDayPrinted)
                dayReport(d);
    const QString key = periodGroupKey();
    writeAll(nutrientHeaderLines(QStringLiteral("   "), mNutrients), key);
    for (int d = 0; d < kDayCount; ++d)
        if (t.daySums[d][slot::kEnergyKj] >= kDayPrinted)
            writeAll(valueColumnLines(calc.dayNames()[d], sumColumns(t.daySums[d])), key);
    // With a period average under 1 kJ, the table prints but no sum line, bars, energy lines or
    // pies follow.
    if (t.periodAverage[slot::kEnergyKj] < kMealPrinted)
        return;
    writeAll(valueColumnLines(QStringLiteral("* Periodsumma *"), sumColumns(t.periodAverage)), key);
    if (mOptions.bars) {
        write(mSources.norm.title() + QStringLiteral("    Perioden"), key);
        write(barHeaderLine(), key);
        const NutrientValues& norm = mSources.norm.values();
        for (const ReportNutrient& n : mNutrients)
            write(barLine(n, t.periodAverage[n.slot], double(t.periodPercents[n.slot]),
                          norm[n.slot] > kNoNormValue ? recommendedText(n, norm[n.slot])
                                                      : QStringLiteral(" -")),
                  key);
    }
    if (mOptions.energyLines)
        writeAll(energyDistributionLines(t.periodShares, true), key);
    addPies(key, t.periodShares);
}

void CalculationReportBuilder::build()
{
    const Calculation& calc = mSources.calculation;
    // The current day is used for every scope; the current meal is used only for Meal.
    const int day = calc.currentDay();
    switch (mOptions.scope) {
    case ReportScope::Meal:
        mealBlock(day, calc.currentMeal());
        break;
    case ReportScope::Day:
        if (mOptions.compressed)
            compressedDayBlock(day);
        else
            dayReport(day);
        break;
    case ReportScope::AllDays:
        // Compressed all-days output consists only of compressed day blocks, with no period
        // summary.
        if (mOptions.compressed) {
            for (int d = 0; d < kDayCount; ++d)
                if (mSources.totals.daySums[d][slot::kEnergyKj] > kDayPrinted)
                    compressedDayBlock(d);
        } else {
            periodReport();
        }
        break;
    }
}

ReportDocument buildCalculationReport(const ReportSources& sources, const ReportOptions& options)
{
    // The store lives only for this call. Its lines and dropped count are copied out before it
    // ends.
    ReportLineStore store;
    CalculationReportBuilder builder(sources, options, store);
    builder.build();
    ReportDocument doc;
    doc.heading = options.heading;
    doc.dateText = QDate::currentDate().toString(Qt::ISODate);
    doc.lines = store.lines();
    doc.droppedLines = store.droppedCount();
    doc.piesShown = options.pies;
    // The builder collects pies in any case. They are copied only when asked for.
    if (options.pies)
        doc.pies = builder.pies();
    if (options.info)
        doc.summary = sources.infoText;
    return doc;
}

} // namespace velmora
