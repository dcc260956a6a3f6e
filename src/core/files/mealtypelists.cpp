#include "files/mealtypelists.h"

#include "base/numbers.h"
#include "base/sortedlist.h"

#include <QSet>
#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace velmora {

int mealTypeListOfMeal(int meal)
{
    return std::clamp(meal, 0, kMealTypeListCount - 1);
}

namespace {

// Order keys of food names. Collating is the dear part of rebuilding the lists, and the same
// names come back at every open and save, so the keys are kept between rebuilds; the store is
// emptied before a rebuild when it has grown past a few thousand names (never during one, as
// the rebuild holds on to the keys it found).
class NameOrderKeys
{
public:
    static NameOrderKeys& forThisThread()
    {
        thread_local NameOrderKeys keys;
        return keys;
    }

    void trim()
    {
        if (mKeys.size() > 4096)
            mKeys.clear();
    }

    const ListOrderKey& of(const QString& name)
    {
        if (const auto found = mKeys.find(name); found != mKeys.end())
            return found->second;
        return mKeys.emplace(name, ListOrderKey(name)).first->second;
    }

private:
    std::unordered_map<QString, ListOrderKey> mKeys;
};

} // namespace

MealTypeFoodLists rebuildMealTypeFoodLists(const Calculation& calculation)
{
    MealTypeFoodLists lists;
    std::array<QSet<QString>, kMealTypeListCount> seen;
    for (int d = 0; d < kDayCount; ++d)
        for (int m = 0; m < kMealCount; ++m) {
            const int list = mealTypeListOfMeal(m);
            const int limit = calculation.rowLimit(d, m);
            for (int r = 0; r <= limit; ++r) {
                const MealRow& row = calculation.row(d, m, r);
                if (!row.isInUse() || seen[list].contains(row.name))
                    continue;
                seen[list].insert(row.name);
                lists[list].names << row.name;
                lists[list].keys << row.name + QLatin1Char('{') + row.code + QLatin1Char('}') +
                                        formatFixed(row.grams, 0) + QLatin1Char('@') + row.unit;
            }
        }
    // The pairs are sorted together, in the order of the program's sorted lists: sorting the
    // key lines on their own could part a name from its key where one name begins another.
    // Each name's collation key is made once instead of at every comparison.
    NameOrderKeys& orderKeys = NameOrderKeys::forThisThread();
    orderKeys.trim();
    for (MealTypeFoodList& list : lists) {
        std::vector<const ListOrderKey*> sortKeys;
        sortKeys.reserve(std::size_t(list.names.size()));
        for (const QString& name : std::as_const(list.names))
            sortKeys.push_back(&orderKeys.of(name));
        std::vector<qsizetype> order(list.names.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            return sortKeys[std::size_t(a)]->compare(*sortKeys[std::size_t(b)]) < 0;
        });
        MealTypeFoodList sorted;
        for (qsizetype i : order) {
            sorted.names << list.names[i];
            sorted.keys << list.keys[i];
        }
        list = std::move(sorted);
    }
    return lists;
}

} // namespace velmora
