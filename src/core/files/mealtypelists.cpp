#include "files/mealtypelists.h"

#include "base/numbers.h"
#include "base/sortedlist.h"

#include <QSet>
#include <algorithm>
#include <numeric>

namespace velmora {

int mealTypeListOfMeal(int meal)
{
    return std::clamp(meal, 0, kMealTypeListCount - 1);
}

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
    for (MealTypeFoodList& list : lists) {
        std::vector<ListOrderKey> sortKeys;
        sortKeys.reserve(std::size_t(list.names.size()));
        for (const QString& name : std::as_const(list.names))
            sortKeys.emplace_back(name);
        std::vector<qsizetype> order(list.names.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            return sortKeys[std::size_t(a)].compare(sortKeys[std::size_t(b)]) < 0;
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
