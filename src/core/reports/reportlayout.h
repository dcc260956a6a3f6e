#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace velmora {

class NutrientCatalogue;
struct EnergyShares;

// The fixed-width text layouts of the printed reports. Every report is a list of text lines
// printed in a fixed-pitch font; lines that begin with "!" are bar lines, drawn as a bar of
// percent of the norm.

// Width of the text field in front of the value columns, and of one value column.
constexpr int kReportTextWidth = 50;
constexpr int kReportValueWidth = 7;
// Values per line; more continue on further lines with a blank text field.
constexpr int kReportValuesPerLine = 6;

// A value shown in a value column: the amount, or nothing when it is missing.
using ReportValue = std::optional<double>;

// One selected nutrient as the reports show it.
struct ReportNutrient
{
    int slot = 0;
    QString name; // the catalogue name, up to 12 characters
    QString unit; // the catalogue label's text after its first blank
    int decimals = 0;
};

// The selected nutrients (field numbers 15..86 in ascending order) with their catalogue data.
std::vector<ReportNutrient> reportNutrients(const NutrientCatalogue& catalogue,
                                            const QList<int>& selectedFields);

// A value with the nutrient's decimals, right-aligned in 7; a missing value prints "      -".
QString reportValueColumn(const ReportValue& value, int decimals);

// The value-column lines of a text and a list of value columns: the text padded to 50 and up
// to six columns, then as many lines with 50 blanks as the other columns need. The texts of
// `moreTexts` become the text fields of the second, third, ... line, which then appear even
// when no columns are left for them.
QStringList valueColumnLines(const QString& text, const QStringList& columns,
                             const QStringList& moreTexts = {});

// The nutrient header block: the first line's text field (e.g. "Livsmedel", or three blanks),
// the names right-aligned in 7 (longer names push the columns after them), continuation lines,
// and one empty line.
QStringList nutrientHeaderLines(const QString& text, const std::vector<ReportNutrient>& nutrients);

// The title line of the food list of a meal.
QString foodListTitleLine();
// The title line above the bar lines.
QString barHeaderLine();

// The amount text of a food entry: "3.00 dl = 150 gram", or only "150 gram" when the unit
// weighs 0.9 g or less. Grams show one decimal up to 9.9, none above.
QString foodAmountText(float grams, float unitWeight, const QString& unit);

// A line of the food list: the name (50), the number of units (5, two decimals, 0 when the
// unit weighs 0.9 g or less), a blank, the unit padded to 9 (nine blanks when there are 0.01
// units or less) and the grams (6, no decimals).
QString foodListLine(const QString& name, float grams, float unitWeight, const QString& unit);

// A line of a compressed day: the name padded and cut to 62, the number of units (8, one
// decimal), two blanks, the unit cut or padded to 8, the grams (6) and " gram".
QString compressedFoodLine(const QString& name, float grams, float unitWeight, const QString& unit);

// The two energy distribution lines; `aligned` right-aligns the percentages in 3 (day and
// period blocks). The alcohol part appears only above 1 %.
QStringList energyDistributionLines(const EnergyShares& shares, bool aligned);

// A bar line: "!", name, amount, unit, " ?", the percentage (a blank when there is none), "&",
// the recommended amount text and "@".
QString barLine(const ReportNutrient& nutrient, double amount, std::optional<double> percent,
                const QString& recommendedText);

// The recommended amount text of a bar line: the amount with the nutrient's decimals, a blank
// and the unit.
QString recommendedText(const ReportNutrient& nutrient, double amount);

// Whether a report line is drawn as a bar.
bool isBarLine(const QString& line);

// A bar line as it is drawn, in screen pixels (the report scales them to its device).
struct BarDrawing
{
    // The text at the left: everything between "!" and "?".
    QString label;
    // The percentage read from the line; 0 when there is none.
    int percent = 0;
    // The bar's length from kBarLeft: 2 pixels a percent, at most 370 (185 %).
    int barLength = 0;
    // The text at kPercentTextLeft: "   " + percent + "%", "-> " + percent + "%" for a bar cut
    // at its longest, "    -" for 0 or less.
    QString percentText;
    // The text at kRecommendedLeft.
    QString recommended;

    // Geometry of a bar line, in pixels from the left edge of the text.
    static constexpr int kLabelLeft = 8;
    static constexpr int kBarLeft = 140;
    static constexpr int kPixelsPerPercent = 2;
    static constexpr int kLongestBar = 370;
    static constexpr int kMarks[3] = {240, 340, 440}; // 50, 100 and 150 %
    static constexpr int kPercentTextLeft = 510;
    static constexpr int kRecommendedLeft = 600;
    static constexpr int kWidth = 700;
};

// How a bar line is drawn.
BarDrawing barDrawing(const QString& line);

} // namespace velmora
