/*
 * Turns a food record into printable text lines in two layouts that share one field walk. Both
 * step through nutrient fields kFirstNutrientField..kLastNutrientField, keep a field only when
 * `all` is set or the selection flags it, and put missingValueText() in place of the missing-value
 * marker. foodValueLines pads each label to a fixed width. foodValueTable first collects every row
 * to measure its columns and only then builds the lines.
 */
#include "nutrients/foodvalues.h"

#include "nutrients/foodregisters.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/nutrientselection.h"

#include <algorithm>
#include <vector>

namespace velmora {

QStringList foodValueLines(const FoodRecord& food, const NutrientCatalogue& catalogue,
                           const NutrientSelection& selection, bool all)
{
    QStringList lines{food.name, QString()};
    for (int field = kFirstNutrientField; field <= kLastNutrientField; ++field) {
        if (!all && !selection.isSelected(field))
            continue;
        const double value = food.nutrient(field);
        // Printing the -1 that marks a missing value would pass it off as a measured value.
        const QString shown =
            value == kMissingNutrient ? missingValueText() : catalogue.formatValue(field, value);
        // The third argument truncates, so a label longer than 10 characters loses its tail and
        // every value starts in column 11.
        lines << catalogue.label(field).leftJustified(10, QLatin1Char(' '), true) + shown;
    }
    return lines;
}

QStringList foodValueTable(const FoodRecord& food, const NutrientCatalogue& catalogue,
                           const NutrientSelection& selection, bool all)
{
    struct Line
    {
        QString name, value, unit;
    };
    std::vector<Line> rows;
    // Both widths must be known before any line is built, which is why rows are gathered first and
    // joined in a second loop.
    qsizetype nameWidth = 0;
    qsizetype valueWidth = 0;
    for (int field = kFirstNutrientField; field <= kLastNutrientField; ++field) {
        if (!all && !selection.isSelected(field))
            continue;
        const double value = food.nutrient(field);
        // The unit in full as the label gives it ("kcal"), not cut to the catalogue's two
        // characters.
        const QString label = catalogue.label(field);
        // Everything after the label's first blank is taken as the unit; a label with no blank
        // gets an empty unit.
        const qsizetype blank = label.indexOf(QLatin1Char(' '));
        Line line{catalogue.name(field).trimmed(),
                  value == kMissingNutrient ? missingValueText()
                                            : catalogue.formatValue(field, value),
                  blank < 0 ? QString() : label.mid(blank + 1).trimmed()};
        nameWidth = std::max(nameWidth, line.name.size());
        valueWidth = std::max(valueWidth, line.value.size());
        rows.push_back(line);
    }
    QStringList lines{food.name, QString()};
    for (const Line& l : rows) {
        lines << l.name.leftJustified(nameWidth) + QStringLiteral("  ") +
                     l.value.rightJustified(valueWidth) + QLatin1Char(' ') + l.unit;
    }
    // A row with an empty unit would end in the blank that separates value and unit; stripping
    // trailing blanks leaves no line ending in one.
    for (QString& line : lines)
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
    return lines;
}

} // namespace velmora
