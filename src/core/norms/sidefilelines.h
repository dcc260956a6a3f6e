#pragma once

#include "norms/daynormgrid.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmora {

// The lines a norm side file ends with: ten lines "dummy", which carry nothing and which the
// readers ignore.
constexpr int kSideFileDummyLineCount = 10;

// The ten "dummy" lines.
QStringList sideFileDummyLines();

// The bytes of a norm side file, or nullopt when it cannot be opened or is far too large to be
// one (a side file is a hundred-odd short lines).
std::optional<QByteArray> readSideFileBytes(const QString& path);

// Reads a side file's lines in order. Past the last line there is nothing more to read, so a
// truncated file leaves the inputs it no longer reaches as they were.
class SideFileLines
{
public:
    // The lines of a side file's bytes (Windows-1252, CR LF or LF).
    explicit SideFileLines(const QByteArray& bytes);

    // How many lines the file has.
    int count() const { return int(mLines.size()); }
    // Whether every line has been read.
    bool atEnd() const { return mNext >= mLines.size(); }
    // The next line, or nullopt past the last.
    std::optional<QString> next();
    // Empties all 87 columns of `texts` and reads `count` grid texts into columns 0..; false,
    // with the columns that the file reached set, when the file ends first.
    bool readGridTexts(DayNormTexts& texts, int count);

private:
    QStringList mLines;
    qsizetype mNext = 0;
};

// How many grid texts a side file holds: 87, or 66 when it has fewer lines than a file with 87
// grid texts has (`fullLineCount`), as files of an older version do.
int sideFileGridTextCount(int lineCount, int fullLineCount);

// The lines of a day-norm grid's value row as a side file keeps them: all 87 columns.
QStringList gridTextLines(const DayNormTexts& texts);

} // namespace velmora
