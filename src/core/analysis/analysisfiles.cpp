/*
 * Builds the plain-text printouts of the analysis windows and writes them to disk. desktopFolder
 * picks the target folder. per100gPrintLines assembles the per-100-g printout from the current day
 * and meal of a Calculation and from a Per100gGrid. writeAnalysisFile joins the folder and file
 * name, writes the lines, and turns the outcome into the one message the window shows.
 */
#include "analysis/analysisfiles.h"

#include "base/textfile.h"
#include "calc/calculation.h"
#include "calc/figuregrids.h"

#include <QDir>
#include <QStandardPaths>

namespace velmora {

QString desktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // If the desktop location is empty or does not exist on disk, the home folder is used instead,
    // so callers always get a path to join.
    if (!desktop.isEmpty() && QDir(desktop).exists())
        return desktop;
    return QDir::homePath();
}

QString writeAnalysisFile(const QString& folder, const QString& fileName, const QStringList& lines,
                          const QString& writtenText)
{
    const QString path = QDir(folder).filePath(fileName);
    if (!writeTextLines(path, lines))
        return QStringLiteral("Kan ej spara ") + QDir::toNativeSeparators(path);
    return writtenText;
}

QStringList per100gPrintLines(const QString& heading, const Calculation& calc,
                              const Per100gGrid& grid, const QString& correctedWeight)
{
    const int day = calc.currentDay();
    const int meal = calc.currentMeal();
    QStringList lines{heading, QString()};
    // Rows are numbered from 1 up to and including the row limit of the current day and meal. Rows
    // not in use are skipped, so gaps in the meal do not produce empty lines.
    for (int r = 1; r <= calc.rowLimit(day, meal); ++r)
        if (calc.isRowInUse(day, meal, r)) {
            const MealRow& row = calc.row(day, meal, r);
            lines << gramsCellText(row.grams) + QStringLiteral(" g\t") + row.name;
        }
    lines << QString() << QStringLiteral("Totalvikt: ") + grid.gramText + QLatin1Char('g');
    // An empty corrected weight means none was typed, and its line is then left out.
    if (!correctedWeight.isEmpty())
        lines << QStringLiteral("Korrigerad vikt: ") + correctedWeight + QLatin1Char('g');
    lines << QString() << QStringLiteral("Näring per 100 gram") << QString();
    for (const QStringList& row : grid.rows)
        lines << row.value(0) + QLatin1Char('\t') + row.value(1);
    return lines;
}

} // namespace velmora
