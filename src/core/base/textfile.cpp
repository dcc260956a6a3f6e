/*
 * Converts between Windows-1252 bytes and Unicode text, splits and joins CR LF lines, and reads
 * and writes whole files. Writing goes in order: writeTextLines encodes the lines, writeBytes
 * writes them into a QSaveFile, and commitWhole flushes before it commits, so a failed last write
 * cancels instead of replacing the target.
 */
#include "base/textfile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace velmora {

QString fromWindows1252(const QByteArray& bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

QByteArray toWindows1252(const QString& text)
{
    QStringEncoder encoder("windows-1252", QStringConverter::Flag::Default);
    return encoder.encode(text);
}

QStringList decodeLines(const QByteArray& bytes)
{
    QStringList lines;
    // Empty input gives an empty list, not one empty line.
    if (bytes.isEmpty())
        return lines;
    const QString text = fromWindows1252(bytes);
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = n;
        qsizetype stop = end;
        // A CR is dropped only right before the LF or at the end of the text, so "a\r\nb\n" gives
        // "a" and "b", while "a\n\nb" keeps its empty middle line.
        if (stop > start && text.at(stop - 1) == QLatin1Char('\r'))
            --stop;
        lines.append(text.mid(start, stop - start));
        // After the final LF, start becomes n, so the loop ends without adding an empty line.
        start = end + 1;
    }
    return lines;
}

QByteArray encodeLines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += toWindows1252(line);
        out += "\r\n";
    }
    return out;
}

std::optional<QByteArray> readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QStringList> readTextLines(const QString& path)
{
    const auto bytes = readBytes(path);
    if (!bytes)
        return std::nullopt;
    return decodeLines(*bytes);
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write cancels here, so the temporary file is dropped and commitWhole is never
    // reached.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return commitWhole(file);
}

bool commitWhole(QSaveFile& file)
{
    if (!file.flush()) {
        file.cancelWriting(); // the temporary file goes with the QSaveFile; the target stays
        return false;
    }
    return file.commit();
}

bool writeTextLines(const QString& path, const QStringList& lines)
{
    return writeBytes(path, encodeLines(lines));
}

std::optional<QByteArray> readBoundedFile(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A file with a known size is refused before anything is read; a pipe has no size and is
    // checked block by block instead.
    if (!file.isSequential() && file.size() > maxBytes)
        return std::nullopt;
    QByteArray bytes;
    if (!file.isSequential())
        bytes.reserve(file.size());
    // Read in blocks so that a device without a size (a pipe) cannot grow past the limit.
    char block[65536];
    for (;;) {
        const qint64 n = file.read(block, sizeof block);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        // With maxBytes 100, a pipe that delivers 150 bytes in one read fails here before the
        // bytes are kept.
        if (bytes.size() + n > maxBytes)
            return std::nullopt;
        bytes.append(block, n);
    }
    return bytes;
}

} // namespace velmora
