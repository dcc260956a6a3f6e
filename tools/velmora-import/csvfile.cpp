/*
 * Splits semicolon-separated UTF-8 text into records of cells, each remembering the line it starts
 * on, and turns faults into ImportError messages that name the file, the line and, for cells, the
 * column. read loads a file and passes its bytes to parse. expectHeader, expectCellCount, error
 * and cellError check parsed records and build the messages. parseDecimal reads a number cell that
 * uses either a decimal point or a comma.
 */
#include "csvfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace velmora::import {

CsvFile CsvFile::parse(const QString& fileName, const QByteArray& bytes, bool commentLines)
{
    CsvFile file;
    file.mFileName = fileName;

    // Any invalid UTF-8 sequence rejects the whole file.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw ImportError(QStringLiteral("%1: not UTF-8 text").arg(fileName));

    // A leading byte-order mark is skipped.
    int pos = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    int line = 1;
    const int length = text.size();
    // Each pass reads one record; `line` counts physical lines, including skipped ones, for the
    // messages.
    while (pos < length) {
        // Whole-line decisions (blank, comment) are taken before the line is split into cells.
        const int lineEnd = [&] {
            const int n = text.indexOf(QLatin1Char('\n'), pos);
            return n < 0 ? length : n;
        }();
        const QStringView rawLine = QStringView(text).mid(pos, lineEnd - pos);
        // A comment must start with '#' in the first column: " #x" is read as data. Skipped lines
        // make no record.
        if (rawLine.trimmed().isEmpty() || (commentLines && rawLine.startsWith(QLatin1Char('#')))) {
            pos = lineEnd + 1;
            ++line;
            continue;
        }

        CsvRecord record;
        record.line = line;
        QString cell;
        // A quote opens a quoted part only at the start of a cell; elsewhere it is kept as text.
        // After a closing quote, plain text continues the cell, so "a"b gives ab.
        bool quoted = false;
        bool atCellStart = true;
        while (true) {
            // At the end of the text the record ends; an open quote is reported at the record's
            // first line.
            if (pos >= length) {
                if (quoted)
                    throw ImportError(QStringLiteral("%1, line %2: a quote is never closed")
                                          .arg(fileName)
                                          .arg(record.line));
                break;
            }
            const QChar c = text.at(pos);
            if (quoted) {
                if (c == QLatin1Char('"')) {
                    // Inside quotes a doubled quote stands for one, so "say ""hi""" gives say
                    // "hi".
                    if (pos + 1 < length && text.at(pos + 1) == QLatin1Char('"')) {
                        cell += c;
                        pos += 2;
                        continue;
                    }
                    quoted = false;
                    ++pos;
                    continue;
                }
                if (c == QLatin1Char('\r') && pos + 1 < length && text.at(pos + 1) == '\n') {
                    ++pos; // a quoted line break is kept as a plain "\n"
                    continue;
                }
                // A line break inside quotes stays in the cell and advances the counter, so the
                // next record keeps its true line number.
                if (c == QLatin1Char('\n'))
                    ++line;
                cell += c;
                ++pos;
                continue;
            }
            if (c == QLatin1Char('"') && atCellStart) {
                quoted = true;
                atCellStart = false;
                ++pos;
                continue;
            }
            // n semicolons give n+1 cells.
            if (c == QLatin1Char(';')) {
                record.cells << cell;
                cell.clear();
                atCellStart = true;
                ++pos;
                continue;
            }
            if (c == QLatin1Char('\n')) {
                ++pos;
                break;
            }
            // A carriage return before a line feed or at the end of the text is dropped; one
            // elsewhere stays as text.
            if (c == QLatin1Char('\r') && (pos + 1 >= length || text.at(pos + 1) == '\n')) {
                ++pos;
                continue;
            }
            cell += c;
            atCellStart = false;
            ++pos;
        }
        // The last cell is added even when empty, so "a;" gives two cells, "a" and "".
        record.cells << cell;
        ++line;
        file.mRecords.push_back(std::move(record));
    }
    return file;
}

CsvFile CsvFile::read(const QString& path, bool commentLines)
{
    QFile f(path);
    const QString name = QFileInfo(path).fileName();
    // Messages name only the file name, not the full path.
    if (!f.open(QIODevice::ReadOnly))
        throw ImportError(
            QStringLiteral("%1: cannot read the file (%2)").arg(name, f.errorString()));
    return parse(name, f.readAll(), commentLines);
}

void CsvFile::expectHeader(std::size_t index, const QStringList& expected) const
{
    // `index` counts records, not lines, because blank and comment lines make no record.
    if (index >= mRecords.size())
        throw ImportError(
            QStringLiteral("%1: the column heading line is missing (expected \"%2\" first)")
                .arg(mFileName, expected.value(0)));
    const CsvRecord& header = mRecords[index];
    // Shared columns are compared first, so a wrong heading is reported before a missing or extra
    // column. Found headings are trimmed; expected ones are not.
    const int common = std::min<int>(header.cells.size(), expected.size());
    for (int i = 0; i < common; ++i) {
        const QString found = header.cells.at(i).trimmed();
        if (found != expected.at(i))
            throw ImportError(QStringLiteral("%1, line %2: column %3 is \"%4\", expected \"%5\"")
                                  .arg(mFileName)
                                  .arg(header.line)
                                  .arg(i + 1)
                                  .arg(found, expected.at(i)));
    }
    if (header.cells.size() < expected.size())
        throw ImportError(QStringLiteral("%1, line %2: column %3 \"%4\" is missing")
                              .arg(mFileName)
                              .arg(header.line)
                              .arg(header.cells.size() + 1)
                              .arg(expected.at(header.cells.size())));
    if (header.cells.size() > expected.size())
        throw ImportError(QStringLiteral("%1, line %2: unexpected column %3 \"%4\"")
                              .arg(mFileName)
                              .arg(header.line)
                              .arg(expected.size() + 1)
                              .arg(header.cells.at(expected.size()).trimmed()));
}

void CsvFile::expectCellCount(const CsvRecord& record, int count) const
{
    // The count must match exactly; extra cells fail just like missing ones.
    if (record.cells.size() != count)
        throw error(record,
                    QStringLiteral("%1 cells, expected %2").arg(record.cells.size()).arg(count));
}

ImportError CsvFile::error(const CsvRecord& record, const QString& what) const
{
    return ImportError(QStringLiteral("%1, line %2: %3").arg(mFileName).arg(record.line).arg(what));
}

ImportError CsvFile::cellError(const CsvRecord& record, const QString& column,
                               const QString& what) const
{
    return ImportError(QStringLiteral("%1, line %2, column \"%3\": %4")
                           .arg(mFileName)
                           .arg(record.line)
                           .arg(column, what));
}

std::optional<double> parseDecimal(const QString& cell, bool* ok)
{
    // An empty cell gives ok true with no value, which stands for an empty field. The pattern
    // needs digits on both sides of the separator: "-0,5" gives -0.5, while ".5", "1e3" and "1
    // 000" fail with ok false.
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+([.,][0-9]+)?$"));
    const QString text = cell.trimmed();
    *ok = true;
    if (text.isEmpty())
        return std::nullopt;
    if (!number.match(text).hasMatch()) {
        *ok = false;
        return std::nullopt;
    }
    QString point = text;
    point.replace(QLatin1Char(','), QLatin1Char('.'));
    // QString::toDouble reads the C locale whatever the system locale, so "21.7" is 21.7.
    return point.toDouble(ok);
}

} // namespace velmora::import
