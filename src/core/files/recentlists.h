#pragma once

#include "nutrients/foodsearch.h"
#include "nutrients/sortedfoodlist.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace velmora {

// The calculation files saved or opened most recently, most recent first, behind the fixed
// entry that closes the list ("Tidigare beräkningar").
class RecentFiles
{
public:
    // The most file names the list file keeps.
    static constexpr int kFileLimit = 51;

    // The fixed entry 0: 88 blanks followed by "CLOSE".
    static QString closeEntry();

    // The file names, most recent first (entries 1, 2, ... of the list).
    const QStringList& files() const { return mFiles; }
    // Every entry of the list box: the fixed entry, then the file names.
    QStringList entries() const;

    // Puts a file name first after the fixed entry, removing the entry that equalled it
    // (exact comparison, case included).
    void note(const QString& fileName);

    // The file name of list entry `entry`; nullopt for the fixed entry, no selection (-1) and
    // an entry out of range.
    std::optional<QString> fileOfEntry(int entry) const;

    // Replaces the file names (empty names and repeated names are left out).
    void setFiles(const QStringList& files);

private:
    QStringList mFiles;
};

// The lists kept beside the calculation for the run: the favourites, the recent foods, the
// recent foods of each meal kind (breakfast, lunch, dinner, in-between meals) and the recent
// calculation files. Read from the working directory at start-up and written at exit.
class RecentLists
{
public:
    // The most names a recent food list keeps.
    static constexpr int kRecentFoodLimit = 40;
    // The four meal kinds; meals 3..8 share the in-between kind.
    static constexpr int kMealKindCount = 4;

    // The favourites file in the working directory.
    static QString favouritesFileName() { return QStringLiteral("favoriter.txt"); }
    // The recent foods file (read only).
    static QString recentFoodsFileName() { return QStringLiteral("senaste.txt"); }
    // The recent calculation files file, read and written under this one name (read as
    // "senastefiler.txt" only when there is no file of this name).
    static QString recentFilesFileName() { return QStringLiteral("senasteFiler.txt"); }

    // The favourites (ListBoxFavorit, ListBoxFavoritH).
    const SortedFoodList& favourites() const { return mFavourites; }
    SortedFoodList& favourites() { return mFavourites; }
    // The recent foods (ListBoxLivs2, ListBoxLivs2H).
    const SortedFoodList& recentFoods() const { return mRecentFoods; }
    // The recent foods of a meal kind 0..3.
    const SortedFoodList& mealKindFoods(int kind) const;
    // The recent foods of the kind of a meal 0..8.
    const SortedFoodList& mealKindFoodsOfMeal(int meal) const
    {
        return mealKindFoods(mealKindOfMeal(meal));
    }
    // The recent calculation files.
    const RecentFiles& recentFiles() const { return mRecentFiles; }
    RecentFiles& recentFiles() { return mRecentFiles; }

    // The meal kind of a meal: 0, 1, 2 for meals 0, 1, 2 and 3 for meals 3..8.
    static int mealKindOfMeal(int meal);

    // Reads favoriter.txt, senasteFiler.txt and senaste.txt from the working directory. A
    // missing or unreadable file leaves its list empty; nothing is reported.
    void load(const QString& workingDirectory);

    // Writes favoriter.txt (when there is a favourite) and senasteFiler.txt (when there is a
    // recent file, at most 51 names) into the working directory. A failed write leaves that
    // file as it was and is not reported; the other file is still written.
    void save(const QString& workingDirectory) const;

    // Takes a chosen food into the recent foods and the recent foods of the meal's kind (when
    // the name is not there yet); then each of the recent lists that holds more than 40 names
    // loses its first name.
    void noteChosenFood(int meal, const QString& name, const QString& keyLine);

    // Removes favourite `index` (the context food's line) when the food list shows the
    // favourites (list mode "favorit"); true when one was removed.
    bool removeFavourite(int index, FoodListMode listMode);

    // Whether the food list's context menu offers "Ta bort denna artikel från favoritlistan".
    static bool offersFavouriteRemoval(FoodListMode listMode)
    {
        return listMode == FoodListMode::Favourites;
    }

    // Replaces the recent foods of a meal kind 0..3 by the given pairs (the meal-type lists that
    // opening a calculation rebuilds), each name once, in the list order; missing key lines are
    // empty.
    void replaceMealKindFoods(int kind, const QStringList& names, const QStringList& keys);

private:
    SortedFoodList mFavourites;
    SortedFoodList mRecentFoods;
    std::array<SortedFoodList, kMealKindCount> mMealKindFoods;
    RecentFiles mRecentFiles;
};

// The pairs of a favourites or recent foods file (visible name, then key line; an empty key
// when the file ends after a name) in list order; at most `maxPairs` pairs are taken.
SortedFoodList readFoodPairs(const QByteArray& bytes, int maxPairs);

// The file names of a recent-files file, in file order.
QStringList readRecentFileNames(const QByteArray& bytes);

} // namespace velmora
