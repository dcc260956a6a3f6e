// Every file the program writes is replaced whole or not at all: a write that fails half-way
// (a full disk, a folder that cannot take the file) leaves the earlier file as it was.

#include "base/textfile.h"
#include "fullfilesystem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

TEST(AtomicWrites, AFailedWriteLeavesTheEarlierFileAndNoLeftovers)
{
    struct Case
    {
        const char* what;
        QByteArray newBytes;
        qint64 diskRoom; // bytes the "disk" takes; -1 for no limit
    };
    const QList<Case> cases = {
        {"a disk that fills up half-way", QByteArray(64 * 1024, 'x'), 4096},
        {"a disk that is full from the start", QByteArray("ny rad\r\n"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("favoriter.txt");
        ASSERT_TRUE(writeBytes(path, "gammal rad\r\n"));
        {
            test::FullFileSystem full(c.diskRoom);
            EXPECT_FALSE(writeBytes(path, c.newBytes));
        }
        EXPECT_EQ(contentOf(path), "gammal rad\r\n");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({"favoriter.txt"}));
        // With room again the same write goes through.
        EXPECT_TRUE(writeBytes(path, c.newBytes));
        EXPECT_EQ(contentOf(path), c.newBytes);
    }
}

TEST(AtomicWrites, APlaceThatCannotTakeTheFileFails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("mapp.txt"));
    EXPECT_FALSE(writeBytes(dir.filePath("mapp.txt"), "x"));       // a folder in its place
    EXPECT_FALSE(writeBytes(dir.filePath("saknas/fil.txt"), "x")); // no such folder
    EXPECT_TRUE(QFileInfo(dir.filePath("mapp.txt")).isDir());
}

// The program writes files in a few places only, each through a temporary file that replaces
// the real one when it is complete (QSaveFile, or a temporary name renamed at the end). A new
// writer that opens its target directly would put the user's file at risk on a full disk;
// this test names it so that it is either moved onto writeBytes() or added here after review.
TEST(AtomicWrites, EveryWriterInTheSourcesIsAKnownAtomicOne)
{
    const QStringList reviewed = {
        QStringLiteral("core/base/textfile.cpp"),            // writeBytes(): QSaveFile
        QStringLiteral("core/reports/reportexport.cpp"),     // QSaveFile; XLSX to a temporary name
        QStringLiteral("print/reportrenderer.cpp"),          // PDF through QSaveFile
        QStringLiteral("core/survey/surveycompilation.cpp"), // XLSX made aside, then writeBytes()
        QStringLiteral("core/app/userworkspace.cpp"),        // QSaveFile, finished by commitWhole()
        QStringLiteral("core/reports/statisticsfile.cpp"),   // QSaveFile in blocks, commitWhole()
    };
    static const QRegularExpression opensForWriting(QStringLiteral(
        R"(QIODevice::(WriteOnly|Append|ReadWrite)|\bfopen\s*\(|\bofstream\b|workbook_new\s*\()"));
    const QString root = QStringLiteral(VELMORA_SOURCE_DIR "/src/");
    QStringList found;
    QDirIterator it(root, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size());
        if (reviewed.contains(relative))
            continue;
        const QStringList lines = QString::fromUtf8(contentOf(path)).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (opensForWriting.match(lines[i]).hasMatch())
                found
                    << QStringLiteral("%1:%2: %3").arg(relative).arg(i + 1).arg(lines[i].trimmed());
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}
