#pragma once

#include "base/appsettings.h"
#include "languages/country.h"

#include <QString>
#include <optional>

namespace velmora {

// File name of the desktop program; its directory becomes the working directory.
inline QString programFileName()
{
    return QStringLiteral("velmora");
}

// File name of the command-line program.
inline QString cliProgramFileName()
{
    return QStringLiteral("velmora-cli");
}

// File names of the small working files read at start-up.
inline QString countryFileName()
{
    return QStringLiteral("country.txt");
}
inline QString initDirFileName()
{
    return QStringLiteral("initdir.txt");
}
inline QString passwordFileName()
{
    return QStringLiteral("losenord.txt");
}

// The directory start-up makes current: the directory of the program file when the file is
// named exactly `expectedFileName`; nullopt otherwise, and the current directory stays.
std::optional<QString> workingDirectoryForProgram(const QString& programFilePath,
                                                  const QString& expectedFileName);

// Makes the program's directory the current directory by the rule above. Returns the directory
// that is current afterwards; a name that does not match or a failed change leaves it as it was.
QString enterWorkingDirectory(const QString& programFilePath, const QString& expectedFileName);

// The country code: the upper-cased first line of the file (empty for an empty file), or "S"
// when the file is missing or unreadable.
QString readCountryCode(const QString& path);

// The calculation directory: the first line of the file as it stands, or "." when the file is
// missing, unreadable or empty.
QString readCalculationDirectory(const QString& path);

// The editing password: the last non-empty line of the file, or `defaultPassword` when the file
// is missing, unreadable or holds no non-empty line.
QString readEditingPassword(const QString& path, const QString& defaultPassword);

// The values start-up takes from the working files.
struct WorkingFiles
{
    QString countryCode = QStringLiteral("S");
    QString calculationDirectory = QStringLiteral(".");
    QString editingPassword;

    // Reads country.txt, initdir.txt and losenord.txt from the directory; the installation's
    // default password stands when losenord.txt gives none.
    static WorkingFiles read(const QString& workingDirectory, const AppSettings& settings);
};

} // namespace velmora
