#include "files/recentlists.h"

#include "base/sortedlist.h"
#include "base/textfile.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace velmora {

namespace {

// The list files are small; a file far beyond what the program writes is hand-made or
// damaged, and only its beginning is read.
constexpr qint64 kMaxListFileBytes = 4 * 1024 * 1024;
// No food name or key line the program makes comes near this; file names may be long paths.
constexpr int kMaxFoodLineLength = 1024;
constexpr int kMaxFileNameLength = 4096;
// Favourites have no limit of their own; this only keeps a damaged file from flooding the list.
constexpr int kMaxFavourites = 20000;

std::optional<QByteArray> readListFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(kMaxListFileBytes);
}

QString cutLine(const QString& line, int maxLength)
{
    return line.size() > maxLength ? line.left(maxLength) : line;
}

} // namespace

QString RecentFiles::closeEntry()
{
    return QString(88, QLatin1Char(' ')) + QStringLiteral("CLOSE");
}

QStringList RecentFiles::entries() const
{
    QStringList all;
    all.reserve(mFiles.size() + 1);
    all.append(closeEntry());
    all.append(mFiles);
    return all;
}

void RecentFiles::note(const QString& fileName)
{
    mFiles.removeOne(fileName);
    mFiles.prepend(fileName);
}

std::optional<QString> RecentFiles::fileOfEntry(int entry) const
{
    if (entry < 1 || entry > mFiles.size())
        return std::nullopt;
    return mFiles.at(entry - 1);
}

void RecentFiles::setFiles(const QStringList& files)
{
    mFiles.clear();
    for (const QString& f : files)
        if (!f.isEmpty() && !mFiles.contains(f))
            mFiles.append(f);
}

SortedFoodList readFoodPairs(const QByteArray& bytes, int maxPairs)
{
    const QStringList lines = decodeLines(bytes);
    SortedFoodList list;
    int pairs = 0;
    for (qsizetype i = 0; i < lines.size() && pairs < maxPairs; i += 2, ++pairs) {
        const QString name = cutLine(lines.at(i), kMaxFoodLineLength);
        const QString key =
            i + 1 < lines.size() ? cutLine(lines.at(i + 1), kMaxFoodLineLength) : QString();
        // A name repeated by hand keeps its first key line.
        list.insert(name, key);
    }
    return list;
}

QStringList readRecentFileNames(const QByteArray& bytes)
{
    QStringList names;
    for (const QString& line : decodeLines(bytes))
        names.append(cutLine(line, kMaxFileNameLength));
    return names;
}

const SortedFoodList& RecentLists::mealKindFoods(int kind) const
{
    return mMealKindFoods[std::clamp(kind, 0, kMealKindCount - 1)];
}

int RecentLists::mealKindOfMeal(int meal)
{
    return std::clamp(meal, 0, kMealKindCount - 1);
}

void RecentLists::load(const QString& workingDirectory)
{
    const QDir dir(workingDirectory);
    mFavourites.clear();
    if (const auto bytes = readListFile(dir.filePath(favouritesFileName())))
        mFavourites = readFoodPairs(*bytes, kMaxFavourites);

    mRecentFiles.setFiles({});
    // Copied from a system that ignores letter case, the file may carry the all-lower-case name.
    auto recentFiles = readListFile(dir.filePath(recentFilesFileName()));
    if (!recentFiles)
        recentFiles = readListFile(dir.filePath(recentFilesFileName().toLower()));
    if (recentFiles)
        mRecentFiles.setFiles(readRecentFileNames(*recentFiles));

    mRecentFoods.clear();
    // Every pair of the file is listed; the limit of 40 names applies as foods are chosen.
    if (const auto bytes = readListFile(dir.filePath(recentFoodsFileName())))
        mRecentFoods = readFoodPairs(*bytes, kMaxFavourites);
}

void RecentLists::save(const QString& workingDirectory) const
{
    const QDir dir(workingDirectory);
    if (!mFavourites.isEmpty()) {
        QStringList lines;
        for (int i = 0; i < mFavourites.size(); ++i)
            lines << mFavourites.names().at(i) << mFavourites.keys().at(i);
        writeTextLines(dir.filePath(favouritesFileName()), lines);
    }
    if (!mRecentFiles.files().isEmpty())
        writeTextLines(dir.filePath(recentFilesFileName()),
                       mRecentFiles.files().mid(0, RecentFiles::kFileLimit));
}

void RecentLists::noteChosenFood(int meal, const QString& name, const QString& keyLine)
{
    SortedFoodList& kindList = mMealKindFoods[mealKindOfMeal(meal)];
    mRecentFoods.insert(name, keyLine);
    kindList.insert(name, keyLine);
    // One name goes per food chosen, so a longer list read from senaste.txt or rebuilt by
    // opening a calculation is not cut down at once.
    if (mRecentFoods.size() > kRecentFoodLimit)
        mRecentFoods.removeAt(0);
    for (SortedFoodList& list : mMealKindFoods)
        if (list.size() > kRecentFoodLimit)
            list.removeAt(0);
}

bool RecentLists::removeFavourite(int index, FoodListMode listMode)
{
    if (listMode != FoodListMode::Favourites || index < 0 || index >= mFavourites.size())
        return false;
    mFavourites.removeAt(index);
    return true;
}

void RecentLists::replaceMealKindFoods(int kind, const QStringList& names, const QStringList& keys)
{
    // The rebuilt lists come sorted and without repeats: taken as they are, since inserting
    // them one by one costs a search of the whole list per name.
    bool inOrder = true;
    for (qsizetype i = 1; i < names.size() && inOrder; ++i)
        inOrder = compareListItems(names.at(i - 1), names.at(i)) < 0;
    if (!inOrder) {
        SortedFoodList& list = mMealKindFoods[std::clamp(kind, 0, kMealKindCount - 1)];
        list.clear();
        for (qsizetype i = 0; i < names.size(); ++i)
            list.insert(names.at(i), keys.value(i));
        return;
    }
    QStringList keyLines = keys.mid(0, names.size());
    while (keyLines.size() < names.size())
        keyLines << QString();
    mMealKindFoods[std::clamp(kind, 0, kMealKindCount - 1)].assignSorted(names, keyLines);
}

} // namespace velmora
