/*
 * Tests how the user's working directory is prepared from the installed data, and how an installed
 * program finds that data. prepareUserWorkingDirectory copies the data directory on first start.
 * On a later start with new delivered files, it replaces only some of them and leaves files such
 * as egna.db and velmora.para as the user has them. Its result lists what was replaced, added and
 * set aside, and builds a notice from that which is given only once.
 */
#include "app/userworkspace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// A failed open fails the test but returns only from this helper, so the caller goes on.
void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray read(const QString& path)
{
    QFile file(path);
    // A missing file reads as "<missing>", which no content written here equals, so a comparison
    // shows the absence.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(UserWorkspace, FirstStartCopiesTheDataAndUpgradesReplaceOnlyDeliveredFiles)
{
    QTemporaryDir data;
    QTemporaryDir home;
    const QString user = home.filePath(QStringLiteral("Velmora"));
    const auto in = [](const QTemporaryDir& d, const char* name) {
        return d.filePath(QString::fromLatin1(name));
    };
    const auto mine = [&](const char* name) {
        return QDir(user).filePath(QString::fromLatin1(name));
    };
    write(in(data, "lunova100.db"), "national 2022");
    write(in(data, "nvnamn.txt"), "names 1");
    write(in(data, "egna.db"), "own placeholders");
    write(in(data, "velmora.para"), "settings 1");

    // created is true when the user directory is made by this call, and a first copy brings no
    // upgrade notice.
    const WorkspacePreparation first = prepareUserWorkingDirectory(data.path(), user);
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    EXPECT_TRUE(first.created);
    EXPECT_EQ(first.upgradeNotice(), QString());
    EXPECT_EQ(read(mine("lunova100.db")), "national 2022");
    EXPECT_EQ(read(mine("egna.db")), "own placeholders");

    // The user's work, including a national table of their own import: a start on the same
    // installation leaves all of it.
    write(mine("egna.db"), "my foods");
    write(mine("velmora.para"), "my settings");
    write(mine("lunova100.db"), "national 2022 with Norwegian foods");
    const WorkspacePreparation same = prepareUserWorkingDirectory(data.path(), user);
    ASSERT_TRUE(same.ok);
    EXPECT_FALSE(same.created);
    EXPECT_TRUE(same.replaced.isEmpty());
    EXPECT_EQ(read(mine("lunova100.db")), "national 2022 with Norwegian foods");

    // An upgrade delivers a new national table, new placeholders and settings, and a new file.
    write(in(data, "lunova100.db"), "national 2024");
    write(in(data, "nvnamn.txt"), "names 2");
    write(in(data, "egna.db"), "other placeholders");
    write(in(data, "velmora.para"), "settings 2");
    write(in(data, "aktiv.txt"), "activities");
    // Of the four changed files, only lunova100.db and nvnamn.txt are replaced. egna.db and
    // velmora.para keep the user's content, and the new aktiv.txt is added.
    const WorkspacePreparation upgrade = prepareUserWorkingDirectory(data.path(), user);
    ASSERT_TRUE(upgrade.ok);
    EXPECT_EQ(upgrade.replaced,
              (QStringList{QStringLiteral("lunova100.db"), QStringLiteral("nvnamn.txt")}));
    EXPECT_EQ(upgrade.added, QStringList{QStringLiteral("aktiv.txt")});
    EXPECT_NE(upgrade.upgradeNotice().indexOf(QStringLiteral("lunova100.db")), -1);
    EXPECT_EQ(read(mine("lunova100.db")), "national 2024");
    EXPECT_EQ(read(mine("nvnamn.txt")), "names 2");
    // The national table with the user's own import is not lost: it is kept aside and the notice
    // says where; the names file the user never changed leaves no copy.
    EXPECT_EQ(upgrade.setAside, QStringList{QStringLiteral("lunova100.db")});
    EXPECT_EQ(read(mine("lunova100.db.old")), "national 2022 with Norwegian foods");
    EXPECT_NE(upgrade.upgradeNotice().indexOf(QStringLiteral("lunova100.db.old")), -1);
    EXPECT_FALSE(QFile::exists(mine("nvnamn.txt.old")));
    EXPECT_EQ(read(mine("egna.db")), "my foods");
    EXPECT_EQ(read(mine("velmora.para")), "my settings");
    EXPECT_EQ(read(mine("aktiv.txt")), "activities");

    // It is said once.
    const WorkspacePreparation after = prepareUserWorkingDirectory(data.path(), user);
    ASSERT_TRUE(after.ok);
    EXPECT_EQ(after.upgradeNotice(), QString());
}

TEST(UserWorkspace, TheBuildTreeIsItsOwnWorkingDirectoryAndAnInstalledProgramFindsItsData)
{
    QTemporaryDir prefix;
    const QString share = prefix.filePath(QStringLiteral("share/velmora"));
    ASSERT_TRUE(QDir().mkpath(share) && QDir().mkpath(prefix.filePath(QStringLiteral("bin"))));
    const QString program = prefix.filePath(QStringLiteral("bin/velmora"));
    // The program sits in the prefix's bin directory and its data is looked for in share/velmora
    // under the same prefix. An empty share directory gives an empty result.
    EXPECT_EQ(installedDataDirectory(program), QString()); // no data yet
    write(share + QStringLiteral("/nvnamn.txt"), "names");
    write(share + QStringLiteral("/lunova100.db"), "table");
    // Once nvnamn.txt and lunova100.db are there, the cleaned share path is returned.
    EXPECT_EQ(installedDataDirectory(program), QDir::cleanPath(share));
    // An empty bin directory is not a working directory, while the build tree's bin directory is a
    // complete one.
    EXPECT_FALSE(isCompleteWorkingDirectory(prefix.filePath(QStringLiteral("bin"))));
    EXPECT_TRUE(isCompleteWorkingDirectory(QStringLiteral(VELMORA_BIN_DIR)));
}

} // namespace
