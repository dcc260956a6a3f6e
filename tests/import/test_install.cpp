/*
 * Installs the build into a temporary prefix with CMake and starts the installed program under a
 * temporary home. It checks the installed file set, and how the user's data folder is made on the
 * first start and kept through a reinstall and an upgrade. runProgram runs any command with a time
 * limit and captures its output. Installation supplies install(), start() and path helpers over a
 * prefix and a home folder that each test gets fresh. The upgrade test depends on its order:
 * install, start, user edits, reinstall, start, new national table, then two more starts.
 */
#include "importrun.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace velmora::test;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

struct ProgramRun
{
    // Stays -1 when the process times out or does not exit normally, so callers can tell this
    // apart from any exit code.
    int exitCode = -1;
    QString out;
    QString err;
};

// Waits up to 120000 ms, which is two minutes. On a timeout it kills the process and returns a run
// with -1 and no output.
ProgramRun runProgram(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // A crash gives -1 instead of whatever exitCode() reports for an abnormal exit.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Runs one SQL statement on a database file through a connection named "edit", returning false if
// opening or running fails.
bool execute(const QString& dbPath, const QString& sql)
{
    bool ok = false;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("edit"));
        db.setDatabaseName(dbPath);
        ok = db.open() && QSqlQuery(db).exec(sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("edit"));
    return ok;
}

class Installation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // QTemporaryDir can fail to create its folder, and every path below depends on both
        // folders.
        ASSERT_TRUE(mPrefix.isValid() && mHome.isValid());
        mEnvironment = QProcessEnvironment::systemEnvironment();
        // HOME and the XDG folders point into the temporary home, so the program's user folder is
        // made there and not in the real one.
        mEnvironment.insert(QStringLiteral("HOME"), mHome.path());
        mEnvironment.insert(QStringLiteral("XDG_DATA_HOME"),
                            mHome.filePath(QStringLiteral("data")));
        mEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                            mHome.filePath(QStringLiteral("config")));
        // The offscreen platform lets the program start without a display.
        mEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The tests rely on the program ending on its own with this set, since start() must finish
        // within runProgram's time limit.
        mEnvironment.insert(QStringLiteral("VELMORA_EXIT_AFTER_START"), QStringLiteral("1"));
    }

    void install()
    {
        // Runs "cmake --install" on the build folder into the temporary prefix. Being an ASSERT in
        // a helper, callers wrap it in ASSERT_NO_FATAL_FAILURE.
        const ProgramRun run = runProgram(QStringLiteral(VELMORA_CMAKE_COMMAND),
                                   {QStringLiteral("--install"), QStringLiteral(VELMORA_BUILD_DIR),
                                    QStringLiteral("--prefix"), mPrefix.path()});
        ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    }

    ProgramRun start() { return runProgram(installed("bin/velmora"), {}, mEnvironment); }

    QString installed(const char* path) const { return mPrefix.filePath(QString::fromUtf8(path)); }
    QString user(const char* file) const
    {
        // Matches the XDG_DATA_HOME set above, with the program's folder below it.
        return mHome.filePath(QStringLiteral("data/Velmora/") + QString::fromUtf8(file));
    }

    QTemporaryDir mPrefix;
    QTemporaryDir mHome;
    QProcessEnvironment mEnvironment;
};

// Each listed file must exist under the prefix at the path a desktop expects for binaries, data,
// menu entry, metadata, icon and manual page.
TEST_F(Installation, PutsEveryPieceWhereADebianDesktopLooks)
{
    ASSERT_NO_FATAL_FAILURE(install());
    for (const char* path :
         {"bin/velmora", "bin/velmora-cli", "bin/velmora-import", "share/velmora/lunova100.db",
          "share/velmora/egna.db", "share/velmora/nvnamn.txt", "share/velmora/velmora.ini",
          "share/velmora/README.md", "share/applications/velmora.desktop",
          "share/metainfo/velmora.metainfo.xml", "share/icons/hicolor/scalable/apps/velmora.svg",
          "share/man/man1/velmora-cli.1"})
        EXPECT_TRUE(QFile::exists(installed(path))) << path;
    // What `make run` left in the build tree is not delivered.
    EXPECT_FALSE(QFile::exists(installed("share/velmora/senaste.txt")));
    // A file named like the program must not land in the data folder.
    EXPECT_FALSE(QFile::exists(installed("share/velmora/velmora")));
}

TEST_F(Installation, TheFirstStartMakesTheUsersFolderAndAnUpgradeKeepsTheUsersData)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const ProgramRun first = start();
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    // user("") ends with a slash, and chopped(1) drops it to match the folder as the program
    // prints it.
    EXPECT_THAT(first.out.toStdString(),
                HasSubstr("started in " + user("").chopped(1).toStdString()));
    ASSERT_TRUE(QFile::exists(user("lunova100.db")));
    ASSERT_TRUE(QFile::exists(user("nvnamn.txt")));

    // The user's own food, settings and lists.
    ASSERT_TRUE(execute(user("egna.db"),
                        "UPDATE egna SET Livsmedel = 'Mormors limpa' WHERE Kod = 'egna001'"));
    QFile favourites(user("favoriter.txt"));
    ASSERT_TRUE(favourites.open(QIODevice::WriteOnly));
    favourites.write("Mormors limpa\r\n");
    favourites.close();
    // The user's line is appended, so after the upgrade the file must still end with it.
    const QByteArray ownSettings = "; changed by the user\r\n";
    QFile ini(user("velmora.ini"));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write(ownSettings);
    ini.close();

    // Installing the same build again changes nothing of the user's and says nothing.
    ASSERT_NO_FATAL_FAILURE(install());
    const ProgramRun again = start();
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    // "uppdaterats" is the word the program prints when it updates tables, and a reinstall of the
    // same build must not trigger it.
    EXPECT_THAT(again.out.toStdString(), Not(HasSubstr("uppdaterats")));

    // A newer installation delivers another national table (and other own-food placeholders,
    // which must not reach the user).
    const ProgramRun newer =
        runProgram(installed("bin/velmora-import"),
                   {QStringLiteral("agency"),
                    fixturePath(QStringLiteral("import/source/livsmedelsdatabas-fixture.csv")),
                    QStringLiteral("--dir"), installed("share/velmora")});
    ASSERT_EQ(newer.exitCode, 0) << newer.err.toStdString();
    // Emptying the installed own-food table means the user's egna001 would vanish if the upgrade
    // copied egna.db over the user's file.
    ASSERT_TRUE(execute(installed("share/velmora/egna.db"), "DELETE FROM egna"));

    const ProgramRun upgraded = start();
    ASSERT_EQ(upgraded.exitCode, 0) << upgraded.err.toStdString();
    EXPECT_THAT(upgraded.out.toStdString(), HasSubstr("uppdaterats"));
    EXPECT_THAT(upgraded.out.toStdString(), HasSubstr("lunova100.db"));
    // The fixture's national table holds six agency-coded foods, so six here means the user's copy
    // was replaced by the newer one.
    EXPECT_EQ(queryValue(user("lunova100.db"),
                         "SELECT count(*) FROM lunova100 WHERE Kod GLOB '[0-9]_[0-9]*'")
                  .toInt(),
              6);
    EXPECT_EQ(
        queryValue(user("egna.db"), "SELECT Livsmedel FROM egna WHERE Kod = 'egna001'").toString(),
        QStringLiteral("Mormors limpa"));
    EXPECT_TRUE(QFile::exists(user("favoriter.txt")));
    QFile kept(user("velmora.ini"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().endsWith(ownSettings));

    // The upgrade is told once.
    const ProgramRun later = start();
    ASSERT_EQ(later.exitCode, 0) << later.err.toStdString();
    EXPECT_THAT(later.out.toStdString(), Not(HasSubstr("uppdaterats")));
}

} // namespace
