#pragma once

#include "importerror.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace velmora::import {

// One record of a ";"-separated source file and the line it starts on.
struct CsvRecord
{
    int line = 0;
    QStringList cells;
};

// A parsed ";"-separated UTF-8 source file. Every reader checks the header through it, so a
// refusal always names the file, the line and the column.
class CsvFile
{
public:
    // Parses UTF-8 bytes (a leading byte-order mark is dropped). Cells in double quotes may hold
    // ";", line breaks (kept as "\n") and doubled quotes. Blank lines are skipped, and so are
    // lines starting with "#" when `commentLines` is set. Throws ImportError on text that is
    // not UTF-8 or a quote that never closes.
    static CsvFile parse(const QString& fileName, const QByteArray& bytes, bool commentLines);

    // Reads and parses the file at `path`; throws ImportError when it cannot be read.
    static CsvFile read(const QString& path, bool commentLines);

    // The file name used in messages.
    const QString& fileName() const { return mFileName; }

    // All records in file order.
    const std::vector<CsvRecord>& records() const { return mRecords; }

    // Throws unless record `index` has exactly the expected column headings (blanks around a
    // heading are ignored); the message names the first column that differs.
    void expectHeader(std::size_t index, const QStringList& expected) const;

    // Throws unless the record has exactly `count` cells.
    void expectCellCount(const CsvRecord& record, int count) const;

    // An error about one record, prefixed with the file name and line.
    ImportError error(const CsvRecord& record, const QString& what) const;

    // An error about one cell, naming the file, line and column heading.
    ImportError cellError(const CsvRecord& record, const QString& column,
                          const QString& what) const;

private:
    QString mFileName;
    std::vector<CsvRecord> mRecords;
};

// The number in a cell: nullopt for an empty cell (a missing value, never 0). Accepts an
// optional sign, digits and one decimal comma or point; `ok` is false for anything else.
std::optional<double> parseDecimal(const QString& cell, bool* ok);

} // namespace velmora::import
