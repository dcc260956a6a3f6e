#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class QSaveFile;

namespace velmora {

// Decodes Windows-1252 bytes into lines; accepts CR LF and LF line ends. A final line end does not
// make an extra empty line.
QStringList decodeLines(const QByteArray& bytes);

// Encodes lines as Windows-1252 text, each line followed by CR LF. Characters the code page
// cannot hold become "?".
QByteArray encodeLines(const QStringList& lines);

// Reads a Windows-1252 text file as lines; nullopt when the file cannot be opened.
std::optional<QStringList> readTextLines(const QString& path);

// Reads a file's raw bytes; nullopt when it cannot be opened.
std::optional<QByteArray> readBytes(const QString& path);

// Writes lines as Windows-1252 with CR LF through a temporary file and an atomic rename, so a
// failed write leaves an existing file untouched. Returns false on failure.
bool writeTextLines(const QString& path, const QStringList& lines);

// Writes raw bytes the same safe way. Returns false on failure.
bool writeBytes(const QString& path, const QByteArray& bytes);

// Finishes a file written through QSaveFile: writes out what the file still buffers and only
// then replaces the target. QSaveFile::commit() alone overlooks a failure of that last write (a
// full disk) and would put a cut file in place of the earlier one. Returns false, the target
// untouched, when anything failed.
bool commitWhole(QSaveFile& file);

// Windows-1252 to Unicode for a single text (no line handling).
QString fromWindows1252(const QByteArray& bytes);

// Unicode to Windows-1252 for a single text.
QByteArray toWindows1252(const QString& text);

// Largest norm or info text file read.
constexpr qint64 kMaxSideFileBytes = 4 * 1024 * 1024;

// The bytes of a file of at most `maxBytes`; nullopt when it cannot be opened or is larger.
std::optional<QByteArray> readBoundedFile(const QString& path, qint64 maxBytes);

} // namespace velmora
