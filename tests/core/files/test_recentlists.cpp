/*
 * Checks the lists kept between sessions: a sorted favourites list and a recent-foods list, both
 * stored as name/key line pairs, and a recent-files list, each read from and written to fixed file
 * names in a given folder. A fixture gives every test its own temporary folder and a fresh
 * RecentLists. Its write() puts raw bytes in place before load(), and its read() fetches what
 * save() left. The tests cover damaged input, the caps on list length, which files save() writes
 * or leaves alone, removal tied to the food-list mode, and the plain SortedFoodList and
 * RecentFiles helpers.
 */
#include "base/textfile.h"
#include "files/recentlists.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

class RecentListsTest : public ::testing::Test
{
protected:
    // Stops the test before any file work if the temporary folder could not be made, since every
    // path below is built from it.
    void SetUp() override { ASSERT_TRUE(mDir.isValid()); }

    void write(const QString& name, const QByteArray& bytes)
    {
        // An ASSERT in a void helper ends only this helper and the test goes on, so a failed write
        // also shows up as later mismatches.
        ASSERT_TRUE(writeBytes(mDir.filePath(name), bytes));
    }

    QByteArray read(const QString& name) const
    {
        QFile f(mDir.filePath(name));
        // Gives a marker instead of empty bytes, so a file that is absent can be told apart from
        // an empty one in the save checks.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }

    // Removed with its contents when the fixture is destroyed, so each test starts with no list
    // files.
    QTemporaryDir mDir;
    RecentLists mLists;
};

} // namespace

TEST_F(RecentListsTest, StartUpReadsTheThreeFilesAsPairsAndNames)
{
    // Windows-1252 text as the program writes it; the recent-files file uses LF only.
    write("favoriter.txt", toWindows1252("Äpple\r\nÄpple{1_3}150@st\r\nBanan\r\n"
                                         "Banan{1_9}120@st\r\nabborre\r\nabborre{2_1}100@g\r\n"
                                         "Ål\r\nÅl{2_5}100@g\r\n"));
    // The repeated path and the empty line are expected to be dropped, while a path that differs
    // only in case stays as an entry of its own.
    write("senasteFiler.txt", "/home/a/kalle.velm\n/home/a/Kalle.velm\n\n/home/a/kalle.velm\n");
    write("senaste.txt", toWindows1252("Gröt\r\nGröt{1_2}1@port\r\nOst\r\n")); // ends after a name

    // Reads all three files from the folder into the three lists.
    mLists.load(mDir.path());

    // Sorted by name without regard to case, Å before Ä; each name with its own key line.
    EXPECT_EQ(mLists.favourites().names(), (QStringList{"abborre", "Banan", "Ål", "Äpple"}));
    // Keys come out in the same order as the sorted names, so each name keeps its own key line
    // through the sort.
    EXPECT_EQ(mLists.favourites().keys(), (QStringList{"abborre{2_1}100@g", "Banan{1_9}120@st",
                                                       "Ål{2_5}100@g", "Äpple{1_3}150@st"}));
    EXPECT_EQ(mLists.recentFiles().files(),
              (QStringList{"/home/a/kalle.velm", "/home/a/Kalle.velm"}));
    EXPECT_EQ(mLists.recentFoods().names(), (QStringList{"Gröt", "Ost"}));
    // A trailing name without a key line still gets an entry with an empty key, so names() and
    // keys() stay the same length.
    EXPECT_EQ(mLists.recentFoods().keys(), (QStringList{"Gröt{1_2}1@port", ""}));
}

TEST_F(RecentListsTest, MissingOrDamagedFilesGiveShortOrEmptyLists)
{
    // This entry must be gone after the load, which shows that load() replaces the lists rather
    // than merging, even when no files exist.
    mLists.favourites().insert("Gammal", "Gammal{x}1@g");
    mLists.load(mDir.path()); // no files at all
    EXPECT_TRUE(mLists.favourites().isEmpty());
    EXPECT_TRUE(mLists.recentFiles().files().isEmpty());
    EXPECT_TRUE(mLists.recentFoods().isEmpty());

    // Binary bytes, a NUL and an endless line: read without harm, lines cut.
    QByteArray binary;
    // Since 37 is odd, i*37 mod 256 runs through all 256 byte values in every block of 256, so the
    // data holds NUL at i=0 and also the bytes of CR and LF.
    for (int i = 0; i < 4096; ++i)
        binary.append(char(i * 37 % 256));
    write("favoriter.txt", binary);
    // The 100000-character line is kept but cut to 4096 characters, and the normal path after it
    // gives the second entry.
    write("senasteFiler.txt", QByteArray(100000, 'x') + "\r\n/a.velm\r\n");
    QByteArray many;
    for (int i = 0; i < 200; ++i)
        many += "Mat" + QByteArray::number(i) + "\r\nMat" + QByteArray::number(i) + "{k}1@g\r\n";
    write("senaste.txt", many);
    mLists.load(mDir.path());
    // How binary bytes split into lines is not pinned down: the test checks only that some entries
    // arise, that names and keys stay paired, and that no name is longer than 1024.
    EXPECT_GT(mLists.favourites().size(), 0);
    EXPECT_EQ(mLists.favourites().names().size(), mLists.favourites().keys().size());
    for (const QString& name : mLists.favourites().names())
        EXPECT_LE(name.size(), 1024);
    ASSERT_EQ(mLists.recentFiles().files().size(), 2);
    EXPECT_EQ(mLists.recentFiles().files().at(0).size(), 4096);
    // All 200 pairs survive the load, so the limit of forty is applied only when choices are
    // noted.
    EXPECT_EQ(mLists.recentFoods().size(), 200);
}

TEST_F(RecentListsTest, EveryRecentFoodOfTheFileIsListedAndEachChoiceDropsOneNameOverForty)
{
    QByteArray pairs;
    for (int i = 1; i <= 45; ++i) {
        // Zero-padded numbers (Mat 01 to Mat 45) make the name order match the file order, so
        // first() and last() are the oldest and newest.
        const QByteArray name = "Mat " + QByteArray::number(i).rightJustified(2, '0');
        pairs += name + "\r\n" + name + "{k}1@g\r\n";
    }
    write("senaste.txt", pairs);
    mLists.load(mDir.path());
    ASSERT_EQ(mLists.recentFoods().size(), 45);
    EXPECT_EQ(mLists.recentFoods().names().last(), "Mat 45");

    // With 45 entries, choosing a new food adds Ost and drops Mat 01, so the size stays 45 and Mat
    // 02 comes first.
    mLists.noteChosenFood(0, "Ost", "Ost{1_5}20@skiva");
    EXPECT_EQ(mLists.recentFoods().size(), 45);
    EXPECT_EQ(mLists.recentFoods().names().first(), "Mat 02");
    EXPECT_TRUE(mLists.recentFoods().names().contains("Ost"));
    // The list shrinks towards 40 with every choice.
    mLists.noteChosenFood(1, "Ost", "Ost{1_5}20@skiva");
    // Ost is already listed, so nothing is added, yet one entry is still dropped: 45 becomes 44.
    EXPECT_EQ(mLists.recentFoods().size(), 44);
}

TEST_F(RecentListsTest, ExitWritesFavouritesAndAtMost51RecentFilesButNeverRecentFoods)
{
    mLists.favourites().insert("Äpple", "Äpple{1_3}150@st");
    mLists.favourites().insert("Bröd", "Bröd{1_4}40@skiva");
    // Sixty paths are noted in order, so fil60 is the newest. The saved file holds 51 of them,
    // fil60 down to fil10.
    for (int i = 1; i <= 60; ++i)
        mLists.recentFiles().note(QStringLiteral("/c/fil%1.velm").arg(i));
    mLists.noteChosenFood(0, "Ost", "Ost{1_5}20@skiva");

    mLists.save(mDir.path());

    EXPECT_EQ(read("favoriter.txt"),
              toWindows1252("Bröd\r\nBröd{1_4}40@skiva\r\nÄpple\r\nÄpple{1_3}150@st\r\n"));
    const QStringList files = decodeLines(read("senasteFiler.txt"));
    ASSERT_EQ(files.size(), 51);
    EXPECT_EQ(files.first(), "/c/fil60.velm");
    EXPECT_EQ(files.last(), "/c/fil10.velm");
    // Recent foods chosen during the session are never written.
    EXPECT_FALSE(QFile::exists(mDir.filePath("senaste.txt")));

    // Read back they are the same lists; the lower-case name is read only without this one.
    write("senastefiler.txt", "/gammal.velm\r\n");
    // A new instance shows the round trip: both lists come back equal to what save() wrote, and
    // the extra lower-case file is not read.
    RecentLists again;
    again.load(mDir.path());
    EXPECT_EQ(again.favourites().keys(), mLists.favourites().keys());
    EXPECT_EQ(again.recentFiles().files(), files);
}

TEST_F(RecentListsTest, ALowerCaseRecentFilesFileIsReadWhenItIsTheOnlyOne)
{
    write("senastefiler.txt", "/gammal.velm\r\n");
    mLists.load(mDir.path());
    EXPECT_EQ(mLists.recentFiles().files(), QStringList{"/gammal.velm"});
    mLists.recentFiles().note("/ny.velm");
    mLists.save(mDir.path());
    // The lower-case file is read, but the save goes to the mixed-case name with the newest path
    // first and CRLF line ends.
    EXPECT_EQ(read("senasteFiler.txt"), "/ny.velm\r\n/gammal.velm\r\n");
}

TEST_F(RecentListsTest, EmptyListsLeaveTheirFilesAlone)
{
    write("favoriter.txt", "Ost\r\nOst{1_5}20@skiva\r\n");
    write("senasteFiler.txt", "/a.velm\r\n");
    mLists.load(mDir.path());
    // Removing the only favourite and clearing the recent files leaves both lists empty, and
    // save() then keeps the old files as they were instead of writing empty ones.
    ASSERT_TRUE(mLists.removeFavourite(0, FoodListMode::Favourites));
    mLists.recentFiles().setFiles({});
    mLists.save(mDir.path());
    EXPECT_EQ(read("favoriter.txt"), "Ost\r\nOst{1_5}20@skiva\r\n");
    EXPECT_EQ(read("senasteFiler.txt"), "/a.velm\r\n");
}

TEST_F(RecentListsTest, AFailedWriteOfOneFileStillWritesTheOther)
{
    ASSERT_TRUE(QDir(mDir.path()).mkdir("favoriter.txt")); // a folder where the file should be
    mLists.favourites().insert("Ost", "Ost{1_5}20@skiva");
    mLists.recentFiles().note("/a.velm");
    mLists.save(mDir.path());
    // Writing the favourites fails against the folder, yet the recent files are still saved, so
    // save() goes on after a failed write.
    EXPECT_EQ(read("senasteFiler.txt"), "/a.velm\r\n");
}

TEST_F(RecentListsTest, FavouritesAreRemovedOnlyWhileTheFoodListShowsThem)
{
    mLists.favourites().insert("Banan", "Banan{1_9}120@st");
    mLists.favourites().insert("Äpple", "Äpple{1_3}150@st");
    // Removal is refused in any mode other than Favourites and for an index outside 0..size-1;
    // refused calls leave the list as it was.
    EXPECT_FALSE(mLists.removeFavourite(0, FoodListMode::Recent));
    EXPECT_FALSE(mLists.removeFavourite(0, FoodListMode::Name));
    EXPECT_FALSE(mLists.removeFavourite(-1, FoodListMode::Favourites));
    EXPECT_FALSE(mLists.removeFavourite(2, FoodListMode::Favourites));
    EXPECT_EQ(mLists.favourites().size(), 2);
    EXPECT_TRUE(mLists.removeFavourite(0, FoodListMode::Favourites));
    EXPECT_EQ(mLists.favourites().keys(), QStringList{"Äpple{1_3}150@st"});

    // A static check that needs no instance and tells whether removal should be offered at all in
    // a given mode.
    EXPECT_TRUE(RecentLists::offersFavouriteRemoval(FoodListMode::Favourites));
    EXPECT_FALSE(RecentLists::offersFavouriteRemoval(FoodListMode::Recent));
    EXPECT_FALSE(RecentLists::offersFavouriteRemoval(FoodListMode::Empty));
}

TEST_F(RecentListsTest, SortedPairsTakeEachNameOnce)
{
    SortedFoodList list;
    // insert() returns the index where the pair landed: Mjölk at 0, mjölk fet at 1, then Mjöl
    // sorts in front at 0.
    EXPECT_EQ(list.insert("Mjölk", "Mjölk{1}1@dl"), 0);
    EXPECT_EQ(list.insert("mjölk fet", "mjölk fet{2}1@dl"), 1);
    EXPECT_EQ(list.insert("Mjöl", "Mjöl{3}1@dl"), 0);
    // An exact duplicate name returns -1 and keeps the first key, {1} not {9}.
    EXPECT_EQ(list.insert("Mjölk", "Mjölk{9}1@dl"), -1);
    EXPECT_EQ(list.insert("MJÖLK", "MJÖLK{4}1@dl"), 1); // differs in case: a name of its own
    // Order ignores case, yet MJÖLK and Mjölk are both kept, with MJÖLK first here.
    EXPECT_EQ(list.names(), (QStringList{"Mjöl", "MJÖLK", "Mjölk", "mjölk fet"}));
    EXPECT_EQ(list.keys().at(2), "Mjölk{1}1@dl");
    // keepAtMost(1) keeps only the last entry and drops from the front.
    list.keepAtMost(1);
    EXPECT_EQ(list.keys(), QStringList{"mjölk fet{2}1@dl"});

    // From the food list only food lines are taken.
    FoodList found;
    // keys is shorter than names, so index 2 has no key at all. Index 0's key is a heading and not
    // a food line.
    found.names = {"           --- FABRIKANTER (+ = wwwinfo) ---", "Välling", "Ingen träff"};
    found.keys = {" --- FABRIKANTER ---", "Välling{NEST1}200@ml"};
    EXPECT_EQ(list.insertFoodLine(found, 0), -1);
    EXPECT_EQ(list.insertFoodLine(found, 2), -1);
    // The list now holds only mjölk fet, so Välling lands at index 1. Inserting it a second time
    // is a duplicate and gives -1.
    EXPECT_EQ(list.insertFoodLine(found, 1), 1);
    EXPECT_EQ(list.insertFoodLine(found, 1), -1);
    EXPECT_EQ(list.keys().at(1), "Välling{NEST1}200@ml");
}

TEST(RecentFiles, TheLatestFileComesFirstBehindTheCloseEntry)
{
    RecentFiles files;
    files.note("/a.velm");
    files.note("/b.velm");
    // /A.velm differs from /a.velm only in case and counts as a separate file.
    files.note("/A.velm");
    // Noting a path that is already listed moves it to the front instead of adding a copy.
    files.note("/a.velm");
    EXPECT_EQ(files.files(), (QStringList{"/a.velm", "/A.velm", "/b.velm"}));
    const QStringList entries = files.entries();
    ASSERT_EQ(entries.size(), 4);
    // entries() puts the CLOSE entry, padded with 88 spaces, ahead of the files, so entry i maps
    // to files()[i-1]. For example, entry 2 is /A.velm.
    EXPECT_EQ(entries.first(), QString(88, ' ') + "CLOSE");
    EXPECT_EQ(files.fileOfEntry(2), "/A.velm");
    EXPECT_FALSE(files.fileOfEntry(0)); // "CLOSE" opens nothing
    // Indexes outside the 0..3 entries give no file.
    EXPECT_FALSE(files.fileOfEntry(-1));
    EXPECT_FALSE(files.fileOfEntry(4));
}

TEST(RecentLists, OpeningACalculationReplacesTheMealKindLists)
{
    RecentLists lists;
    // The first argument picks the meal kind, and choices made for a kind also feed the shared
    // recent-foods list.
    lists.noteChosenFood(1, "Gammal", "Gammal{g}1@g");
    lists.noteChosenFood(1, "Annan", "Annan{h}1@g");
    // Three names but two keys: Ost gets an empty key, and the names are sorted with their keys
    // moved along with them.
    lists.replaceMealKindFoods(1, {"Ägg", "Bröd", "Ost"}, {"Ägg{e}60@st", "Bröd{b}40@skiva"});
    EXPECT_EQ(lists.mealKindFoods(1).names(), (QStringList{"Bröd", "Ost", "Ägg"}));
    EXPECT_EQ(lists.mealKindFoods(1).keys(), (QStringList{"Bröd{b}40@skiva", "", "Ägg{e}60@st"}));
    // Other meal kinds stay untouched.
    EXPECT_TRUE(lists.mealKindFoods(0).isEmpty());
    // The shared recent-foods list keeps its earlier entries, because the replacement touches only
    // the kind's own list.
    EXPECT_EQ(lists.recentFoods().names(), (QStringList{"Annan", "Gammal"}));
}
