/*
 * Helpers the import tests share. They start the built velmora-import as a child process and
 * capture its exit code and output, put writable copies of the fixture sources in a folder so one
 * can be spoiled with replaceInFile, read the SQLite output through Qt Sql, and snapshot a folder
 * to show it did not change. runImporter is runImportCommand with --source and --out. Each query
 * opens and removes its own uniquely named connection.
 */
#include "importrun.h"

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace velmora::test {

ImportRun runImporter(const QString& sourceDir, const QString& outDir)
{
    return runImportCommand(
        {QStringLiteral("--source"), sourceDir, QStringLiteral("--out"), outDir});
}

ImportRun runImportCommand(const QStringList& arguments)
{
    QProcess process;
    process.start(binDir() + QStringLiteral("/velmora-import"), arguments);
    ImportRun run;
    // A run still going after 60 seconds returns exitCode -1 with empty output.
    if (!process.waitForFinished(60000))
        return run;
    // A crashed process also reports -1, apart from any exit code it chose.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

void copyFixtureSources(const QString& dir)
{
    const QDir source(fixturePath(QStringLiteral("import/source")));
    for (const QString& name : source.entryList(QDir::Files)) {
        const QString target = QDir(dir).filePath(name);
        // QFile::copy does not overwrite an existing file, so the old copy goes first; the owner
        // permissions then make the copy editable even if the fixture is read-only.
        QFile::remove(target);
        QFile::copy(source.filePath(name), target);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
}

bool replaceInFile(const QString& path, const QString& from, const QString& to)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const qsizetype at = text.indexOf(from);
    if (at < 0)
        return false;
    text.replace(at, from.size(), to);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(text.toUtf8());
    return true;
}

std::vector<std::vector<QVariant>> queryRows(const QString& dbPath, const QString& sql)
{
    // A unique connection name keeps repeated calls from clashing in Qt's connection registry.
    const QString connection = QUuid::createUuid().toString();
    std::vector<std::vector<QVariant>> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(dbPath);
        // Read-only, so a query cannot alter the database under test.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // A failed open or query gives no rows rather than an error.
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql)) {
                const int columns = query.record().count();
                while (query.next()) {
                    std::vector<QVariant> row;
                    for (int i = 0; i < columns; ++i)
                        row.push_back(query.value(i));
                    rows.push_back(std::move(row));
                }
            }
        }
        // db leaves scope at the closing brace before removeDatabase, which wants no handle to the
        // connection still alive.
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return rows;
}

QVariant queryValue(const QString& dbPath, const QString& sql)
{
    const auto rows = queryRows(dbPath, sql);
    // No row or no column yields an invalid QVariant.
    return rows.empty() || rows.front().empty() ? QVariant() : rows.front().front();
}

QMap<QString, QByteArray> folderSnapshot(const QString& dir)
{
    QMap<QString, QByteArray> snapshot;
    const QDir folder(dir);
    for (const QString& name :
         folder.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(folder.filePath(name));
        // A subfolder, or a file that cannot be opened, is recorded as the text <dir>.
        snapshot.insert(name,
                        file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<dir>"));
    }
    return snapshot;
}

} // namespace velmora::test
