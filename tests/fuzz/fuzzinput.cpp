#include "fuzzinput.h"

#include <QFile>

#include <cstdlib>

namespace velmora::fuzz {

QString writeInputFile(const QString& fileName, const QByteArray& bytes)
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    const QString path = dir.filePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

} // namespace velmora::fuzz
