#include "app/workingfiles.h"

#include "base/textfile.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {

namespace {

// The first line of a text file, or nullopt when the file cannot be read or has no line.
std::optional<QString> firstLine(const QString& path)
{
    const std::optional<QStringList> lines = readTextLines(path);
    if (!lines || lines->isEmpty())
        return std::nullopt;
    return lines->first();
}

} // namespace

std::optional<QString> workingDirectoryForProgram(const QString& programFilePath,
                                                  const QString& expectedFileName)
{
    // Only the file name itself is compared. Looking for the name anywhere in the path would cut
    // a path such as /home/velmora/bin/velmora at the first "velmora" and start in /home.
    const QFileInfo program(programFilePath);
    if (programFilePath.isEmpty() || program.fileName() != expectedFileName)
        return std::nullopt;
    return program.absolutePath();
}

QString enterWorkingDirectory(const QString& programFilePath, const QString& expectedFileName)
{
    if (const auto dir = workingDirectoryForProgram(programFilePath, expectedFileName))
        QDir::setCurrent(*dir); // a failed change is ignored: the current directory stays
    return QDir::currentPath();
}

QString readCountryCode(const QString& path)
{
    // Only a file that cannot be read keeps the Swedish default; an empty file is an empty code,
    // which selects no country.
    const std::optional<QStringList> lines = readTextLines(path);
    if (!lines)
        return QStringLiteral("S");
    return lines->value(0).toUpper();
}

QString readCalculationDirectory(const QString& path)
{
    return firstLine(path).value_or(QStringLiteral("."));
}

QString readEditingPassword(const QString& path, const QString& defaultPassword)
{
    QString password = defaultPassword;
    const std::optional<QStringList> lines = readTextLines(path);
    if (!lines)
        return password;
    // Every line replaces the one before, so the last line is the password. An empty line does
    // not: a stray blank line at the end of the file would otherwise leave an empty password
    // that an empty entry in the lock prompt matches.
    for (const QString& line : *lines) {
        if (!line.isEmpty())
            password = line;
    }
    return password;
}

WorkingFiles WorkingFiles::read(const QString& workingDirectory, const AppSettings& settings)
{
    const QDir dir(workingDirectory);
    WorkingFiles files;
    files.countryCode = readCountryCode(dir.filePath(countryFileName()));
    files.calculationDirectory = readCalculationDirectory(dir.filePath(initDirFileName()));
    files.editingPassword =
        readEditingPassword(dir.filePath(passwordFileName()), settings.defaultPassword);
    return files;
}

} // namespace velmora
