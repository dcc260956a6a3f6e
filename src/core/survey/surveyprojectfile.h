#pragma once

#include "survey/surveyregistration.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velmora {

// Largest project file read: a full registration of 4999 rows of 140 cells with room to spare.
constexpr qint64 kMaxSurveyProjectBytes = 64 * 1024 * 1024;

// The lines of the project file: one per row in use, the title row included, in row order;
// each holds the cells of columns 0..139, every cell with its leading blanks removed and its
// first "." turned into "," and followed by ";", then one more ";".
QStringList surveyProjectLines(const SurveyRegistration& registration);

// The number of data lines (the title row not counted) the project file of a registration has.
int surveyProjectDataLineCount(const SurveyRegistration& registration);

// Writes the project file (Windows-1252, CR LF) through a temporary file; false on failure,
// when an existing file is left as it was.
bool writeSurveyProject(const QString& path, const SurveyRegistration& registration);

// What reading a project file gave.
struct SurveyProjectRead
{
    bool ok = false;      // false: the file could not be read at all (too large, unreadable)
    int linesRead = 0;    // lines taken into the grid, the title line included
    QStringList problems; // lines that were not taken whole, one text each
};

// Reads the bytes of a project file into an empty registration: line i (empty lines skipped)
// goes to row i, its k-th ";"-separated field to column k (0..139; field 0, the row number, is
// not kept); fields are taken as they stand, decimal commas included. A line with more than
// 140 fields keeps its first 140 and is reported; lines beyond row 4999 are reported and not
// read. The modified flag is cleared.
SurveyProjectRead readSurveyProjectBytes(const QByteArray& bytes, SurveyRegistration& registration);

// Reads a project file of at most kMaxSurveyProjectBytes the same way.
SurveyProjectRead readSurveyProject(const QString& path, SurveyRegistration& registration);

} // namespace velmora
