#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// Entry point every fuzz target defines; libFuzzer calls it, and so does the corpus runner of
// the ordinary test build.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace velmora::fuzz {

// The input as bytes (a deep copy, so a reader that keeps it cannot touch the fuzzer's buffer).
inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A file in a private temporary folder holding the input, for readers that take a path.
// The folder lives as long as the process; each call overwrites the same file.
QString writeInputFile(const QString& fileName, const QByteArray& bytes);

} // namespace velmora::fuzz
