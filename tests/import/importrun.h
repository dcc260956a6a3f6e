#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <vector>

namespace velmora::test {

// What one run of the built importer gave.
struct ImportRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the built velmora-import on a source folder and an output folder.
ImportRun runImporter(const QString& sourceDir, const QString& outDir);

// Runs the built velmora-import with the given arguments.
ImportRun runImportCommand(const QStringList& arguments);

// Copies every file of the import fixture sources into `dir`, so a test can spoil one.
void copyFixtureSources(const QString& dir);

// Replaces the first occurrence of `from` in a UTF-8 file; false when it does not occur.
bool replaceInFile(const QString& path, const QString& from, const QString& to);

// The rows a query gives on a SQLite file, each as a list of values.
std::vector<std::vector<QVariant>> queryRows(const QString& dbPath, const QString& sql);

// The single value a query gives on a SQLite file (an invalid QVariant when there is none).
QVariant queryValue(const QString& dbPath, const QString& sql);

// Every file of a folder with its contents, to see that nothing changed.
QMap<QString, QByteArray> folderSnapshot(const QString& dir);

} // namespace velmora::test
