#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// The working directory an installed Velmora keeps for the user: the desktop program's
// QStandardPaths::AppDataLocation, for example ~/.local/share/Velmora.
QString userWorkingDirectory();

// Whether a folder holds a complete working directory (the nutrient names and the national
// table), as the build leaves in build/bin.
bool isCompleteWorkingDirectory(const QString& dir);

// The data an installation delivers for a program file at <prefix>/bin/<name>:
// <prefix>/share/velmora when it is a complete working directory, else an empty text.
QString installedDataDirectory(const QString& programFilePath);

// Delivered files the user cannot change: an upgrade replaces them. All other delivered files
// (own foods, recipes, norms, the other registers, settings) are copied once and then belong
// to the user.
QStringList deliveredOnlyFiles();

// Name of the file in the user's working directory that records what was last delivered.
inline QString deliveredRecordFileName()
{
    return QStringLiteral(".velmora-delivered");
}

// What preparing the user's working directory did.
struct WorkspacePreparation
{
    bool ok = false;
    bool created = false; // the first start: the folder was made from the installed data
    QStringList replaced; // delivered files an upgrade replaced
    QStringList setAside; // of those, the ones the user had changed, kept as "<name>.old"
    QStringList added;    // delivered files new in this installation, copied
    QString error;        // why it failed (when not ok)

    // The note shown once after an upgrade, empty when nothing was replaced.
    QString upgradeNotice() const;
};

// The ending of the copy an upgrade keeps of a delivered file the user had changed.
inline QString setAsideSuffix()
{
    return QStringLiteral(".old");
}

// Makes `userDir` a working directory from the installed data in `dataDir`: on the first start
// every delivered file is copied; later, a delivered-only file whose installed content changed
// since it was last copied is replaced (a copy the user changed, such as a national table with
// imported or edited foods or edited advice texts, is first kept as "<name>.old"), and a
// delivered file the folder lacks is copied. The user's own files are never touched. Copies go
// through a temporary file and a rename, so an interrupted start leaves no half file.
WorkspacePreparation prepareUserWorkingDirectory(const QString& dataDir, const QString& userDir);

// The working directory for the program file: its own folder when that is complete (the build
// tree, `make run`); else, for an installed program, the user's working directory prepared from
// the installed data; else the folder start-up entered by the program-name rule. Makes it the
// current directory. `notice` receives the upgrade note; `error` a failure to prepare, and then
// the result is empty.
QString chooseWorkingDirectory(const QString& programFilePath, const QString& programName,
                               QString* notice, QString* error);

// For the command-line tools, which only read: the program's own folder when complete, else
// the user's working directory when it exists, else the installed data, else the folder of the
// program-name rule. Makes it current and returns it.
QString enterReadingDirectory(const QString& programFilePath, const QString& programName);

} // namespace velmora
