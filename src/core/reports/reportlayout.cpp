/*
 * Builds the fixed-width text lines of a report: value columns, nutrient headers, food lists,
 * energy shares and the encoded bar lines. Each line holds a text column of kReportTextWidth
 * followed by right-aligned value columns of kReportValueWidth, with at most kReportValuesPerLine
 * columns on a line. A bar line is one string that barLine writes with the markers '!', '?', '&'
 * and '@', and barDrawing splits on those same markers, so the two must keep one layout. A unit
 * count is only given when the unit weight is above kNoUnitWeight.
 */
#include "reports/reportlayout.h"

#include "base/numbers.h"
#include "calc/totals.h"
#include "nutrients/nutrientcatalogue.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Values below this are missing (the registers' -1).
constexpr double kMissingBelow = -0.1;
// A unit weighing this or less does not count as a unit.
constexpr float kNoUnitWeight = 0.9f;
// A unit count at or below this leaves the unit column of foodListLine blank.
constexpr float kNoUnits = 0.01f;

QString padded(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '));
}

// Grams divided by unit weight, or 0 when the unit is too light to count; e.g. 150 g at 50 g a
// unit gives 3.
float unitCount(float grams, float unitWeight)
{
    return unitWeight > kNoUnitWeight ? grams / unitWeight : 0.0f;
}

// Whole percent; when aligned it is right-aligned in 3 characters so successive lines line up.
QString wholePercent(double value, bool aligned)
{
    const QString text = formatFixed(value, 0);
    return aligned ? rightAlign(text, 3) : text;
}

} // namespace

// Keeps the selected order and skips fields that are not nutrients; the unit is the label's text
// after its first blank, empty when the label has none.
std::vector<ReportNutrient> reportNutrients(const NutrientCatalogue& catalogue,
                                            const QList<int>& selectedFields)
{
    std::vector<ReportNutrient> out;
    for (int field : selectedFields) {
        if (!isNutrientField(field))
            continue;
        const QString label = catalogue.label(field);
        const qsizetype blank = label.indexOf(QLatin1Char(' '));
        out.push_back({slotOfField(field), catalogue.name(field),
                       blank < 0 ? QString() : label.mid(blank + 1), catalogue.decimals(field)});
    }
    return out;
}

QString reportValueColumn(const ReportValue& value, int decimals)
{
    // A missing value, or one below kMissingBelow (the registers' -1), prints as a right-aligned
    // dash.
    if (!value || *value < kMissingBelow)
        return rightAlign(QStringLiteral("-"), kReportValueWidth);
    return rightAlign(formatFixed(*value, decimals), kReportValueWidth);
}

QStringList valueColumnLines(const QString& text, const QStringList& columns,
                             const QStringList& moreTexts)
{
    // Rounds up, so a partly filled last group of columns still gets its own line.
    const int valueLines = int((columns.size() + kReportValuesPerLine - 1) / kReportValuesPerLine);
    // Always at least one line, and enough for every value column and for the text plus each extra
    // text; extra texts fill the text column from the second line on.
    const int lineCount = std::max({1, valueLines, int(moreTexts.size()) + 1});
    QStringList lines;
    for (int i = 0; i < lineCount; ++i) {
        QString line = padded(i == 0 ? text : moreTexts.value(i - 1), kReportTextWidth);
        // Line i takes columns i*kReportValuesPerLine up to the next multiple, or to the last
        // column.
        for (int c = i * kReportValuesPerLine;
             c < std::min<int>(int(columns.size()), (i + 1) * kReportValuesPerLine); ++c)
            line += columns[c];
        lines << line;
    }
    return lines;
}

QStringList nutrientHeaderLines(const QString& text, const std::vector<ReportNutrient>& nutrients)
{
    QStringList names;
    for (const ReportNutrient& n : nutrients)
        names << rightAlign(n.name, kReportValueWidth);
    // The nutrient names stand in the value columns, and an empty line follows the header.
    QStringList lines = valueColumnLines(text, names);
    lines << QString();
    return lines;
}

QString foodListTitleLine()
{
    return QStringLiteral(
        "Livsmedel                                          Antal  Sort     Gram");
}

QString barHeaderLine()
{
    return QStringLiteral("                                50%           100%          150%       "
                          "%av rek.     Rek.");
}

QString foodAmountText(float grams, float unitWeight, const QString& unit)
{
    // Amounts above 9.9 g are shown whole, smaller ones with one decimal.
    const QString gramText = formatFixed(grams, grams > 9.9f ? 0 : 1) + QStringLiteral(" gram");
    if (unitWeight <= kNoUnitWeight)
        return gramText;
    // With a real unit, e.g. 150 g at 50 g a unit reads "3.00 <unit> = 150 gram".
    return formatFixed(grams / unitWeight, 2) + QLatin1Char(' ') + unit + QStringLiteral(" = ") +
           gramText;
}

QString foodListLine(const QString& name, float grams, float unitWeight, const QString& unit)
{
    const float units = unitCount(grams, unitWeight);
    // The name is cut to the text width, the count takes 5 characters, the unit 9 and the whole
    // grams 6.
    return padded(name.left(kReportTextWidth), kReportTextWidth) +
           rightAlign(formatFixed(units, 2), 5) + QLatin1Char(' ') +
           (units <= kNoUnits ? QString(9, QLatin1Char(' ')) : padded(unit, 9)) +
           rightAlign(formatFixed(grams, 0), 6);
}

QString compressedFoodLine(const QString& name, float grams, float unitWeight, const QString& unit)
{
    // The compressed form cuts the name to 62 characters and the unit to 8, and shows the count
    // with one decimal.
    return padded(name, 62).left(62) + rightAlign(formatFixed(unitCount(grams, unitWeight), 1), 8) +
           QStringLiteral("  ") + padded(unit, 8).left(8) + rightAlign(formatFixed(grams, 0), 6) +
           QStringLiteral(" gram");
}

QStringList energyDistributionLines(const EnergyShares& s, bool aligned)
{
    QString first = QStringLiteral("Energifördelning: Protein ") +
                    wholePercent(s.protein, aligned) + QStringLiteral("%   Fett ") +
                    wholePercent(s.fat, aligned) + QStringLiteral("%           Kolhydrat ") +
                    wholePercent(s.carbohydrate, aligned) + QLatin1Char('%');
    // Alcohol is only named when it is above 1 percent.
    if (s.alcohol > 1.0f)
        first += QStringLiteral("           Alkohol ") + wholePercent(s.alcohol, aligned) +
                 QLatin1Char('%');
    const QString second =
        QStringLiteral("Fett (energi%):   Mättat ") + wholePercent(s.saturated, aligned) +
        QStringLiteral("%    Enkelomättat ") + wholePercent(s.monoUnsaturated, aligned) +
        QStringLiteral("%   Fleromättat ") + wholePercent(s.polyUnsaturated, aligned) +
        QLatin1Char('%');
    return {first, second};
}

QString recommendedText(const ReportNutrient& nutrient, double amount)
{
    return formatFixed(amount, nutrient.decimals) + QLatin1Char(' ') + nutrient.unit;
}

QString barLine(const ReportNutrient& nutrient, double amount, std::optional<double> percent,
                const QString& recommended)
{
    // The layout is "!label ?percent&recommended@"; without a percent a blank follows '?', which
    // barDrawing reads as a number.
    return QLatin1Char('!') + nutrient.name + QLatin1Char(' ') +
           formatFixed(amount, nutrient.decimals) + QLatin1Char(' ') + nutrient.unit +
           QStringLiteral(" ?") + (percent ? formatFixed(*percent, 0) : QStringLiteral(" ")) +
           QLatin1Char('&') + recommended + QLatin1Char('@');
}

bool isBarLine(const QString& line)
{
    return line.startsWith(QLatin1Char('!'));
}

BarDrawing barDrawing(const QString& line)
{
    BarDrawing d;
    const qsizetype question = line.indexOf(QLatin1Char('?'));
    // Each marker is searched from the previous one's position, or from the start when that one is
    // absent.
    const qsizetype ampersand = line.indexOf(QLatin1Char('&'), std::max<qsizetype>(question, 0));
    const qsizetype at = line.indexOf(QLatin1Char('@'), std::max<qsizetype>(ampersand, 0));
    const qsizetype labelEnd = question < 0 ? line.size() : question;
    // The label runs from after '!' up to '?' and so includes the amount and the unit.
    d.label = line.mid(1, labelEnd - 1);
    if (question >= 0) {
        const qsizetype percentEnd = ampersand < 0 ? line.size() : ampersand;
        // A hand-made line may carry any number; the bar stops at its longest anyway.
        const double read = readNumber(line.mid(question + 1, percentEnd - question - 1));
        // Clamping before rounding keeps the conversion to int in range.
        d.percent = int(std::lround(std::clamp(double(read), -1e6, 1e6)));
    }
    if (ampersand >= 0)
        d.recommended = line.mid(ampersand + 1, (at < 0 ? line.size() : at) - ampersand - 1);
    // A zero or negative percent gives no bar, and the length is capped at kLongestBar.
    const int length = std::max(0, d.percent * BarDrawing::kPixelsPerPercent);
    d.barLength = std::min(length, BarDrawing::kLongestBar);
    const QString number = QString::number(d.percent);
    // A dash for no positive percent, and an arrow when the uncapped bar would pass its longest.
    if (d.percent <= 0)
        d.percentText = QStringLiteral("    -");
    else if (length > BarDrawing::kLongestBar)
        d.percentText = QStringLiteral("-> ") + number + QLatin1Char('%');
    else
        d.percentText = QStringLiteral("   ") + number + QLatin1Char('%');
    return d;
}

} // namespace velmora
