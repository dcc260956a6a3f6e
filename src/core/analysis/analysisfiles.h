#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

class Calculation;
struct Per100gGrid;

// The folder the analysis windows write their text files to: the user's desktop, or the home
// folder when there is none.
QString desktopFolder();

// Writes a text file of the analysis windows into a folder (Windows-1252, CR LF, through a
// temporary file so that a failed write leaves an earlier file as it was). Returns the message
// to show: `writtenText` on success, "Kan ej spara " and the path otherwise.
QString writeAnalysisFile(const QString& folder, const QString& fileName, const QStringList& lines,
                          const QString& writtenText);

// The file written by the per-100-g window's "Utskrift" and its confirmation.
inline QString per100gFileName()
{
    return QStringLiteral("per100gram.txt");
}
inline QString per100gWrittenText()
{
    return QStringLiteral("Utskriften finns i filen per100gram.txt på skrivbordet");
}
// The question for the heading.
inline QString per100gHeadingQuestion()
{
    return QStringLiteral("Ange en utskriftsrubrik");
}

// The lines of per100gram.txt: the heading, the current meal's foods (grams text, " g", a tab
// and the name), the total weight and, when typed, the corrected weight, then the grid of values
// per 100 g (short name, a tab, value).
QStringList per100gPrintLines(const QString& heading, const Calculation& calculation,
                              const Per100gGrid& grid, const QString& correctedWeight);

} // namespace velmora
