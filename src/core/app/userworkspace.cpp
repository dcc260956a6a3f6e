/*
 * Prepares and chooses the folder the program works in. For an installed program, the data
 * delivered under <prefix>/share/velmora is copied into a per-user folder. A hidden record file
 * keeps the SHA-256 of each file as it was last delivered. Comparing the installed hash, the
 * recorded hash and the hash of the user's copy decides whether a file is left alone, replaced,
 * first set aside as a .old copy, or added. chooseWorkingDirectory runs this preparation for the
 * desktop program, while enterReadingDirectory only looks for a complete folder and never copies.
 */
#include "app/userworkspace.h"

#include "app/workingfiles.h"
#include "base/textfile.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/tablelayout.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QStandardPaths>

namespace velmora {

namespace {

// Hex text of the SHA-256 of the file's contents, or empty when the file cannot be opened; hex
// keeps the hash free of blanks, which readRecord relies on.
QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

// "name hash" per line.
QMap<QString, QByteArray> readRecord(const QString& path)
{
    QMap<QString, QByteArray> record;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return record;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        // Splitting at the last blank keeps a file name that holds blanks whole; a line with no
        // blank, or whose only blank comes first (index 0), is skipped, and a repeated name keeps
        // its last hash.
        const qsizetype blank = line.lastIndexOf(' ');
        if (blank > 0)
            record.insert(QString::fromUtf8(line.left(blank)), line.mid(blank + 1));
    }
    return record;
}

// Rewrites the whole record, one line per entry in name order; QSaveFile writes to a temporary
// file, so an aborted write leaves the previous record in place.
bool writeRecord(const QString& path, const QMap<QString, QByteArray>& record)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        file.write(it.key().toUtf8() + ' ' + it.value() + '\n');
    return commitWhole(file);
}

bool copyThroughTemporary(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    while (!source.atEnd()) {
        // Reads in blocks of 1 MiB. An empty block before the end is a read error, and
        // cancelWriting then discards the temporary file so the target keeps its former content.
        const QByteArray block = source.read(1 << 20);
        if (block.isEmpty() || target.write(block) != block.size()) {
            target.cancelWriting();
            return false;
        }
    }
    // The installed files are read-only for the user; the copies are the user's to change.
    return commitWhole(target) &&
           QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

} // namespace

QString userWorkingDirectory()
{
    // The desktop program's application data location (no organisation, application name
    // "Velmora"), spelled out so that the command-line tools find the same folder.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Velmora"));
}

bool isCompleteWorkingDirectory(const QString& dir)
{
    const QDir d(dir);
    // Only these two files are checked; any other file may be missing.
    return QFileInfo::exists(d.filePath(nutrientNameFileName())) &&
           QFileInfo::exists(d.filePath(tableFileName(QStringLiteral("lunova100"))));
}

QString installedDataDirectory(const QString& programFilePath)
{
    // For /usr/bin/velmora this gives /usr/share/velmora once cleanPath resolves the "..". An
    // incomplete folder yields an empty text, which callers take as no installation.
    const QDir bin = QFileInfo(programFilePath).absoluteDir();
    const QString data = QDir::cleanPath(bin.filePath(QStringLiteral("../share/velmora")));
    return isCompleteWorkingDirectory(data) ? data : QString();
}

QStringList deliveredOnlyFiles()
{
    return {tableFileName(QStringLiteral("lunova100")), nutrientNameFileName(),
            QStringLiteral("sprak.skv"), QStringLiteral("info.txt"), QStringLiteral("README.md")};
}

QString WorkspacePreparation::upgradeNotice() const
{
    // No notice on the first start, and none when files were only added.
    if (created || replaced.isEmpty())
        return {};
    QString notice = QStringLiteral("Velmora har uppdaterats. Nya levererade filer: %1. Dina "
                                    "egna livsmedel, recept, normer, listor och inställningar "
                                    "är kvar.")
                         .arg(replaced.join(QStringLiteral(", ")));
    if (!setAside.isEmpty()) {
        QStringList copies;
        for (const QString& name : setAside)
            copies << name + setAsideSuffix();
        notice += QStringLiteral(" Dina ändrade exemplar finns kvar som %1.")
                      .arg(copies.join(QStringLiteral(", ")));
    }
    return notice;
}

WorkspacePreparation prepareUserWorkingDirectory(const QString& dataDir, const QString& userDir)
{
    WorkspacePreparation result;
    const QDir data(dataDir);
    const QDir user(userDir);
    if (!QDir().mkpath(userDir)) {
        result.error = QStringLiteral("Kan ej skapa arbetskatalogen %1").arg(userDir);
        return result;
    }
    const QString recordPath = user.filePath(deliveredRecordFileName());
    // Decided before reading the record: the record's absence, not the folder's, marks the first
    // start.
    result.created = !QFileInfo::exists(recordPath);
    QMap<QString, QByteArray> record = readRecord(recordPath);
    const QStringList deliveredOnly = deliveredOnlyFiles();

    // Only plain files of the data folder are visited, in name order; subfolders are not copied.
    for (const QString& name : data.entryList(QDir::Files, QDir::Name)) {
        const QString target = user.filePath(name);
        const QByteArray hash = fileHash(data.filePath(name));
        const bool present = QFileInfo::exists(target);
        // A delivered-only file is replaced when the installation delivers other content than
        // it did last time; the user's files never are, once they exist.
        const bool upgrade = present && deliveredOnly.contains(name) && record.contains(name) &&
                             record.value(name) != hash;
        // A present file is kept unless it is upgraded. If the record lacks it, today's delivered
        // hash becomes its baseline for later upgrades. Example: a delivered-only file recorded as
        // A and installed as B is upgraded; if it was installed as A, it is kept.
        if (present && !upgrade) {
            if (!record.contains(name))
                record.insert(name, hash);
            continue;
        }
        // A copy the user changed since it was delivered (foods imported into the national
        // table, edited advice texts) is kept aside before the new one takes its place.
        const QByteArray current = upgrade ? fileHash(target) : QByteArray();
        // Trace: recorded A, installed B, user's copy C. Because C differs from A, the copy goes
        // to <name>.old before B replaces it; a copy still at A is simply overwritten. An
        // unreadable target hashes empty and counts as unchanged.
        const bool changedByUser = !current.isEmpty() && current != record.value(name);
        if (changedByUser && !copyThroughTemporary(target, target + setAsideSuffix())) {
            result.error = QStringLiteral("Kan ej spara %1").arg(target + setAsideSuffix());
            return result;
        }
        // Reached for a missing file and for an upgrade; the set-aside copy above must succeed
        // first, or the user's version would be overwritten.
        if (!copyThroughTemporary(data.filePath(name), target)) {
            result.error = QStringLiteral("Kan ej kopiera %1 till %2").arg(name, userDir);
            return result;
        }
        record.insert(name, hash);
        if (changedByUser)
            result.setAside << name;
        // A missing file copied on a later start counts as added; on the first start, neither list
        // is filled for a new file.
        if (upgrade)
            result.replaced << name;
        else if (!result.created)
            result.added << name;
    }
    // Written once, after every file; an earlier failure returns before this, so the old record
    // stays on disk.
    if (!writeRecord(recordPath, record)) {
        result.error = QStringLiteral("Kan ej spara %1").arg(recordPath);
        return result;
    }
    result.ok = true;
    return result;
}

QString chooseWorkingDirectory(const QString& programFilePath, const QString& programName,
                               QString* notice, QString* error)
{
    const QString programDir = QFileInfo(programFilePath).absolutePath();
    // A complete folder of its own is entered through the name rule below; only an incomplete one,
    // together with a complete installation, leads to the user's folder.
    if (!isCompleteWorkingDirectory(programDir)) {
        const QString data = installedDataDirectory(programFilePath);
        if (!data.isEmpty()) {
            const QString dir = userWorkingDirectory();
            const WorkspacePreparation prepared = prepareUserWorkingDirectory(data, dir);
            if (!prepared.ok) {
                if (error)
                    *error = prepared.error;
                return {};
            }
            if (notice)
                *notice = prepared.upgradeNotice();
            // Whether the change succeeded is not checked; the returned path is whatever is
            // current afterwards.
            QDir::setCurrent(dir);
            return QDir::currentPath();
        }
    }
    return enterWorkingDirectory(programFilePath, programName);
}

QString enterReadingDirectory(const QString& programFilePath, const QString& programName)
{
    const QString programDir = QFileInfo(programFilePath).absolutePath();
    if (!isCompleteWorkingDirectory(programDir)) {
        // The user's folder is tried first. The emptiness check matters because an empty path
        // means the current directory, which could otherwise pass as a complete folder.
        for (const QString& dir : {userWorkingDirectory(), installedDataDirectory(programFilePath)})
            if (!dir.isEmpty() && isCompleteWorkingDirectory(dir) && QDir::setCurrent(dir))
                return QDir::currentPath();
    }
    return enterWorkingDirectory(programFilePath, programName);
}

} // namespace velmora
