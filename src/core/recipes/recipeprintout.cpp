/*
 * Builds a recipe printout in two steps. recipePrintLines scales each ingredient row by wanted
 * over base portions, moves household amounts to larger units and prints weights in g or kg, then
 * appends the total, the method, the nutrients per portion and the energy shares as plain lines.
 * recipeReportDocument takes that line vector and lays it out as a ReportDocument: the lines that
 * carry an amount or a weight set three fixed-width columns, and every other line is wrapped as
 * text.
 */
#include "recipes/recipeprintout.h"

#include "base/numbers.h"

#include <algorithm>

namespace velmora {

namespace {

// The name is first cut to 80 characters. It is then cut again before the first "/Dk" or "/No"
// found in any letter case, each mark being searched in what the previous step left.
QString printedName(const QString& name)
{
    QString out = name.left(80);
    for (const QString& mark : {QStringLiteral("/Dk"), QStringLiteral("/No")}) {
        const qsizetype at = out.indexOf(mark, 0, Qt::CaseInsensitive);
        if (at >= 0)
            out = out.left(at);
    }
    return out;
}

QString whole(double value)
{
    return formatFixed(value, 0);
}

} // namespace

double recipeScale(const QString& basePortions, const QString& wantedPortions)
{
    // Example: base "4" and wanted "6" give 1.5. A base below 0.001 counts as one portion, and a
    // wanted value below 0.01 takes the base, so the factor becomes 1.
    double base = readNumber(basePortions);
    if (base < 0.001)
        base = 1.0;
    double wanted = readNumber(wantedPortions);
    if (wanted < 0.01)
        wanted = base;
    const double f = wanted / base;
    return f < 0.0001 ? 1.0 : f;
}

QString householdAmountText(double amount, const QString& unit, bool danish)
{
    QString u = unit;
    double a = amount;
    // The steps run in order and each can feed the next. Example: 9 tsk becomes 3 msk, and since 3
    // is above 2.9 it becomes 0.45 dl.
    if (u == QLatin1String("tsk") && a > 2.9) {
        u = danish ? QStringLiteral("spsk") : QStringLiteral("msk");
        a /= 3.0;
    }
    if (u == QLatin1String("spsk") && a > 2.9) {
        u = QStringLiteral("dl");
        a /= 6.667;
    }
    if (u == QLatin1String("msk") && a > 2.9) {
        u = QStringLiteral("dl");
        a /= 6.667;
    }
    // Only dl above 9.9 moves to l, e.g. 45 dl prints as 4.50 l.
    if (u == QLatin1String("dl") && a > 9.9) {
        u = QStringLiteral("l");
        a /= 10.0;
    }
    return rightAlign(formatFixed(a, 2), 5) + QLatin1Char(' ') + u;
}

QString printedWeightText(double grams, bool trailingBlank)
{
    const QString tail = trailingBlank ? QStringLiteral(" ") : QString();
    // The switch lies at 999 g, so 999 g itself already prints as kilograms with two decimals.
    if (grams >= 999.0)
        return formatFixed(grams / 1000.0, 2) + QStringLiteral(" kg") + tail;
    return whole(grams) + QStringLiteral(" g") + tail;
}

std::vector<RecipePrintLine> recipePrintLines(const RecipePrintInput& input)
{
    const double f = recipeScale(input.basePortions, input.wantedPortions);
    std::vector<RecipePrintLine> lines;
    double total = 0.0;
    for (const RecipeGridRow& row : input.rows) {
        // A row with an empty name gives no line and adds nothing to the total.
        if (row.name.isEmpty())
            continue;
        RecipePrintLine line;
        line.food = printedName(row.name);
        const double g = readNumber(row.grams) * f;
        // A scaled weight below 0.00001 leaves the amount and the weight blank, so the food prints
        // as a text line. Its grams still go into the total.
        if (g >= 0.00001) {
            // An empty unit or "port" has no household form, so only the weight is printed.
            if (!row.unit.isEmpty() && row.unit != QLatin1String("port"))
                line.amount =
                    householdAmountText(readNumber(row.amount) * f, row.unit, input.danish);
            line.weight = printedWeightText(g, true);
        }
        total += g;
        lines.push_back(line);
    }
    lines.push_back({});
    // The total stays blank below 0.0001, e.g. when no row had grams.
    lines.push_back({input.weightText, QString(),
                     total < 0.0001 ? QString() : printedWeightText(total, false)});
    lines.push_back(
        {input.perPortionText + QStringLiteral("  ") + input.gramsPerPortion + QStringLiteral(" g"),
         {},
         {}});
    lines.push_back({});
    lines.push_back({});
    lines.push_back({input.methodText, {}, {}});
    for (const QString& text : input.method)
        lines.push_back({text, {}, {}});
    lines.push_back({});

    // This is the same fallback as recipeScale. Nutrient sums are divided by the base portions,
    // not the wanted ones, e.g. 2400 kJ over 4 base portions prints 600.
    double base = readNumber(input.basePortions);
    if (base < 0.001)
        base = 1.0;
    const NutrientValues& s = input.mealSum;
    lines.push_back({input.nutritionText + QStringLiteral("  kJ ") +
                         whole(s[slot::kEnergyKj] / base) + QStringLiteral("  kcal ") +
                         whole(s[slot::kEnergyKcal] / base) + QStringLiteral("  Prot ") +
                         whole(s[slot::kProtein] / base) + QStringLiteral("g  Fett ") +
                         whole(s[slot::kFat] / base) + QStringLiteral("g  Kolh ") +
                         whole(s[slot::kCarbohydrate] / base) + QStringLiteral("g"),
                     {},
                     {}});
    lines.push_back({input.energyText + QStringLiteral("         Prot ") +
                         whole(input.shares.protein) + QStringLiteral("%     Fett ") +
                         whole(input.shares.fat) + QStringLiteral("%     Kolh ") +
                         whole(input.shares.carbohydrate) + QStringLiteral("%"),
                     {},
                     {}});
    lines.push_back({});
    lines.push_back({input.extra, {}, {}});
    return lines;
}

namespace {

// Text lines are wrapped at this width when the table is narrower.
constexpr int kWrapWidth = 90;

// A text cut into lines of at most `width` characters at blanks (a longer word is cut).
QStringList wrapped(const QString& text, int width)
{
    QStringList out;
    QString rest = text;
    while (rest.size() > width) {
        // lastIndexOf searches backward from index width, so a blank at width itself qualifies.
        // Example: width 10 and "abc defghijkl" break after "abc".
        qsizetype at = rest.lastIndexOf(QLatin1Char(' '), width);
        // With no blank, or only a blank at index 0, the word is cut hard at width.
        if (at <= 0)
            at = width;
        out << rest.left(at).trimmed();
        rest = rest.mid(at).trimmed();
    }
    // The remainder is always added, so an empty text yields one empty line and a spacer stays a
    // blank line.
    out << rest;
    return out;
}

} // namespace

ReportDocument recipeReportDocument(const RecipePrintout& printout, const QString& dateText,
                                    const QString& foodTitle)
{
    // Column widths from the lines that have an amount or a weight.
    qsizetype foodWidth = std::max<qsizetype>(30, foodTitle.size());
    // The amount and weight columns are at least 10 wide. Text-only lines widen no column.
    qsizetype amountWidth = 10;
    qsizetype weightWidth = 10;
    for (const RecipePrintLine& line : printout.lines) {
        if (line.amount.trimmed().isEmpty() && line.weight.trimmed().isEmpty())
            continue;
        foodWidth = std::max(foodWidth, line.food.size());
        amountWidth = std::max(amountWidth, line.amount.trimmed().size());
        weightWidth = std::max(weightWidth, line.weight.trimmed().size());
    }
    // Example: a 35-character food and amounts and weights of at most 10 characters give 35 + 1 +
    // 10 + 1 + 10 = 57.
    const qsizetype tableWidth = foodWidth + 1 + amountWidth + 1 + weightWidth;

    ReportDocument document;
    document.heading = printout.heading;
    document.dateText = dateText;
    document.columnTitle = foodTitle.leftJustified(foodWidth + 1) +
                           printout.portionsTitle.rightJustified(amountWidth + 1 + weightWidth);
    for (const RecipePrintLine& line : printout.lines) {
        // Text-only lines, such as the method and the nutrient lines, wrap at the table width or
        // 90, whichever is larger.
        if (line.amount.trimmed().isEmpty() && line.weight.trimmed().isEmpty()) {
            for (const QString& part :
                 wrapped(line.food, int(std::max<qsizetype>(tableWidth, kWrapWidth))))
                document.lines.push_back({part, QString()});
            continue;
        }
        // Amounts and weights are trimmed before right-justifying, so the padding from
        // householdAmountText and the trailing blank from printedWeightText do not shift the
        // columns.
        document.lines.push_back({line.food.leftJustified(foodWidth) + QLatin1Char(' ') +
                                      line.amount.trimmed().rightJustified(amountWidth) +
                                      QLatin1Char(' ') +
                                      line.weight.trimmed().rightJustified(weightWidth),
                                  QString()});
    }
    return document;
}

} // namespace velmora
