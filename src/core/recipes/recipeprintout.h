#pragma once

#include "calc/mealrow.h"
#include "calc/totals.h"
#include "reports/reportdocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace velmora {

// The cells of one meal grid row the printout reads.
struct RecipeGridRow
{
    QString name;
    QString amount;
    QString unit;
    QString grams;
};

// Everything the recipe printout is made from.
struct RecipePrintInput
{
    std::vector<RecipeGridRow> rows; // grid rows 1..199; rows with an empty name are skipped
    QString basePortions;            // the portions the recipe is written for
    QString wantedPortions;          // the portions to print for
    QString gramsPerPortion;         // the cookbook's weight per portion ("-" without portions)
    QStringList method;              // the lines of the method text
    QString extra;                   // the extra text
    NutrientValues mealSum{};        // the meal's sums
    EnergyShares shares;             // the meal's energy shares
    bool danish = false;             // "spsk" instead of "msk"
    // The fixed texts of the current language.
    QString weightText = QStringLiteral("Vikt");
    QString perPortionText = QStringLiteral("Vikt/port: ");
    QString methodText = QStringLiteral("Arbetsgång");
    QString nutritionText = QStringLiteral("Näring/port: ");
    QString energyText = QStringLiteral("Energifördelning: ");
};

// One line of the printout: the food, heading or text; the household amount; the weight.
struct RecipePrintLine
{
    QString food;
    QString amount;
    QString weight;

    bool operator==(const RecipePrintLine&) const = default;
};

// The printout of a recipe: its header texts and lines.
struct RecipePrintout
{
    QString heading;
    QString portionsTitle; // the wanted portions followed by " port."
    std::vector<RecipePrintLine> lines;
};

// The printout as a report document, for the report renderer (preview, printer, PDF) and the
// report exporters: the recipe's heading in the page header, a column title with `foodTitle`
// and the portions, and the lines in fixed-width columns, the amounts and weights right-aligned
// in columns of their own. Text lines longer than the table are wrapped at blanks.
ReportDocument recipeReportDocument(const RecipePrintout& printout, const QString& dateText,
                                    const QString& foodTitle);

// The factor the amounts are scaled by: wanted / base portions (base 1 below 0.001, wanted =
// base below 0.01, the factor 1 below 0.0001).
double recipeScale(const QString& basePortions, const QString& wantedPortions);

// A household amount moved up to a larger unit where it has grown: tsk above 2.9 to msk (spsk
// in Danish, / 3), spsk or msk above 2.9 to dl (/ 6.667), dl above 9.9 to l (/ 10), in that
// order; returned as the amount in 5 places with two decimals, a blank and the unit.
QString householdAmountText(double amount, const QString& unit, bool danish);

// A weight as printed: whole grams followed by " g", or from 999 g on kilograms with two
// decimals followed by " kg"; `trailingBlank` adds the blank the ingredient lines carry.
QString printedWeightText(double grams, bool trailingBlank);

// The lines of the recipe printout: the ingredients scaled to the wanted portions, the total
// weight, the weight per portion, the method, the nutrients per portion, the energy shares and
// the extra text.
std::vector<RecipePrintLine> recipePrintLines(const RecipePrintInput& input);

} // namespace velmora
