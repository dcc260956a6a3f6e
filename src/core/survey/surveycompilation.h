#pragma once

#include "survey/surveyregistration.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace velmora {

// The compilation grid: column 0 the line number, 1 ID, 2 day, 3 day identity (unused), 4 meal,
// 8..74 the sums of the registration's columns 8..74.
constexpr int kCompilationColumnCount = 75;
constexpr int kCompilationFirstValueColumn = 8;
constexpr int kCompilationValueCount = kCompilationColumnCount - kCompilationFirstValueColumn;

// One line of the compilation: a meal sum, a day sum ("Dagsumma" as meal) or a person's
// average per day ("Medelvärde" as day).
struct CompilationLine
{
    QString id;
    QString day;
    QString meal;
    std::array<double, kCompilationValueCount> sums{};

    // The text of column 0..74: the keys, the sums with two decimals, empty elsewhere.
    QString cell(int column) const;
};

// The compilation of a registration.
struct SurveyCompilation
{
    // Row 0: "Id", "Dagnr", "Dag Id", "Måltid", "Gram", "Livsmedel", "Livskod" and from column 8
    // the registration's amount titles.
    QStringList titles;
    std::vector<CompilationLine> lines;

    // The number of titled nutrient columns from column 8 (the selection's nutrients).
    int nutrientCount() const;
};

// Compiles a registration by a control break over its rows in order, on the keys ID, day and
// meal: a line per meal, a "Dagsumma" line per day and a "Medelvärde" line per person (the
// person's sums divided by the number of days). The first row without an ID ends the data
// ("slut"), and so does the end of the grid. Nothing is compiled when row 1 has no ID.
SurveyCompilation compileSurvey(const SurveyRegistration& registration);

// The lines of the ";"-separated export: per compilation line the columns 1..74, each with its
// leading blanks removed, its first "." turned into "," and followed by ";", then one more ";".
QStringList compilationExportLines(const SurveyCompilation& compilation);

// Writes the ";"-separated export (Windows-1252, CR LF) through a temporary file; false on
// failure.
bool writeCompilationText(const QString& path, const SurveyCompilation& compilation);

// Writes the compilation as an Excel workbook: the titles in row 1, then a row per line with
// ID and day (as numbers when they are numbers), meal, and the titled nutrient columns as
// numbers with two decimals. Written beside and then moved over `path`; false with the reason
// on failure, leaving an existing file as it was.
bool writeCompilationXlsx(const QString& path, const SurveyCompilation& compilation,
                          QString* errorMessage);

} // namespace velmora
