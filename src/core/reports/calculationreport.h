#pragma once

#include "calc/mealrow.h"
#include "reports/reportdocument.h"
#include "reports/reportlayout.h"
#include "reports/reportlinestore.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace velmora {

class ActiveNorm;
class Calculation;
class NutrientCatalogue;
class NutrientSelection;
class Session;
struct EnergyShares;
struct IdealShares;
struct SharedTexts;
struct Totals;

// What the report choice window prints: the current meal, the current day or all days.
enum class ReportScope { Meal = 0, Day = 1, AllDays = 2 };

// How detailed the report is.
enum class ReportDetail { AllFoods = 0, MealSums = 1, DaySums = 2, PeriodSum = 3 };

// The choices of the report choice window.
struct ReportOptions
{
    ReportScope scope = ReportScope::Meal;
    ReportDetail detail = ReportDetail::AllFoods;
    bool compressed = false; // 'Komprimerad utskrift'
    bool bars = true;        // 'Stapeldiagram'
    bool energyLines = true; // 'Skriv fettsammansättning'
    bool info = false;       // 'Info om denna beräkning'
    bool pies = false;       // 'Cirkeldiagram'
    QString heading;         // 'Utskriftsrubrik'
};

// Everything a calculation report is built from.
struct ReportSources
{
    const Calculation& calculation;
    const Totals& totals;
    const NutrientCatalogue& catalogue;
    const NutrientSelection& selection;
    const ActiveNorm& norm;
    const IdealShares& ideal;
    const SharedTexts& texts;
    // The calculation's info text, printed in the summary band.
    QStringList infoText;
};

// The sources of the session's calculation as of its last recalculation.
ReportSources reportSources(Session& session);

// Writes the blocks of a calculation report into a line store. Each block starts by emptying
// the store from its write position on; what does not fit in the store is left out and
// counted there.
class CalculationReportBuilder
{
public:
    CalculationReportBuilder(const ReportSources& sources, const ReportOptions& options,
                             ReportLineStore& store);

    // The meal block of a day and meal, group key "<day name> <meal name>".
    void mealBlock(int day, int meal);
    // The day report: the meal blocks (detail 0 and 1), then the day summary, group key the
    // day name.
    void dayReport(int day);
    // The compressed day block: the foods of each meal, then the bars and energy lines of the
    // day.
    void compressedDayBlock(int day);
    // The period report: the day reports (unless 'Endast periodsumma'), then the summary of
    // the period, group key "Sammanställning".
    void periodReport();
    // The lines the options ask for, from the current day and meal.
    void build();

    // The pies of the blocks written so far, one per meal, day or period block, in order.
    const std::vector<GroupPies>& pies() const { return mPies; }

private:
    void write(const QString& line, const QString& key);
    void writeAll(const QStringList& lines, const QString& key);
    void mealBars(int day, int meal, const QString& key);
    void daySumBlock(int day, const QString& key, bool valueLines);
    void addPies(const QString& key, const EnergyShares& shares);
    QStringList sumColumns(const NutrientValues& sums) const;

    const ReportSources& mSources;
    const ReportOptions& mOptions;
    ReportLineStore& mStore;
    std::vector<ReportNutrient> mNutrients;
    std::vector<GroupPies> mPies;
};

// The group key of the period summary.
inline QString periodGroupKey()
{
    return QStringLiteral("Sammanställning");
}

// Builds the whole report of a calculation as the report choice window prints it: the lines,
// the heading, today's date, the group pies when asked for and the info text when asked for.
ReportDocument buildCalculationReport(const ReportSources& sources, const ReportOptions& options);

} // namespace velmora
