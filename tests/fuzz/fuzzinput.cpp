#include "fuzzinput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace velmora::fuzz {

namespace {

// The folder for the input files: in memory where the system offers it, since a disk file
// rewritten for every input costs more than the reading under test.
QString inputFolderTemplate()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    const QString base =
        memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
    return base + QStringLiteral("/velmora-fuzz-XXXXXX");
}

} // namespace

QString writeInputFile(const QString& fileName, const QByteArray& bytes)
{
    static QTemporaryDir dir(inputFolderTemplate());
    if (!dir.isValid())
        std::abort();
    const QString path = dir.filePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

} // namespace velmora::fuzz
