/*
 * Maps a sex and an age to a standard norm row number, with one age-band table per norm window,
 * and fetches or copies a standard row. rowIn scans a window's bands for the first inclusive range
 * that holds the age. The optional-returning windows stop there, while nearestRowIn falls back to
 * the first or last band. The tables differ at band edges, so a man of 75 gets row 5 from the
 * per-kg table but row 6 from the own-energy table.
 */
#include "norms/standardrows.h"

#include "norms/normtable.h"

#include <algorithm>

namespace velmora {

namespace {

struct AgeBand
{
    int from;
    int to;
    int man;
    int woman;
};

// Returns the man or woman column of the first band with from <= age <= to; a woman of 19 in the
// personal table gets 13. An age outside every band gives nullopt.
std::optional<int> rowIn(const AgeBand* begin, const AgeBand* end, Sex sex, int age)
{
    for (const AgeBand* band = begin; band != end; ++band)
        if (age >= band->from && age <= band->to)
            return sex == Sex::Man ? band->man : band->woman;
    return std::nullopt;
}

template <std::size_t N> std::optional<int> rowIn(const AgeBand (&bands)[N], Sex sex, int age)
{
    return rowIn(bands, bands + N, sex, age);
}

// Outside the table the nearest group is the best base a dietitian has: the youngest for
// younger persons, the oldest for older.
template <std::size_t N> int nearestRowIn(const AgeBand (&bands)[N], Sex sex, int age)
{
    if (const auto row = rowIn(bands, sex, age))
        return *row;
    // Reached only when no band holds the age: an age below the first band's start takes the first
    // band, and any other age takes the last. No table here has an inner gap, so the last band
    // means an age above 110.
    const AgeBand& band = age < bands[0].from ? bands[0] : bands[N - 1];
    return sex == Sex::Man ? band.man : band.woman;
}

constexpr AgeBand kPersonalBands[] = {
    {11, 14, 1, 11}, {15, 18, 2, 12}, {19, 30, 3, 13},
    {31, 60, 4, 14}, {61, 75, 5, 15}, {76, 110, 6, 16},
};

constexpr AgeBand kActivityBands[] = {
    {10, 13, 1, 11}, {14, 17, 2, 12}, {18, 30, 3, 13},
    {31, 60, 4, 14}, {61, 74, 5, 15}, {75, 110, 6, 16},
};

constexpr AgeBand kOwnEnergyBands[] = {
    {2, 5, standardrow::kChildren2to5, standardrow::kChildren2to5},
    {6, 9, standardrow::kChildren6to9, standardrow::kChildren6to9},
    {10, 13, 1, 11},
    {14, 17, 2, 12},
    {18, 30, 3, 13},
    {31, 60, 4, 14},
    {61, 74, 5, 15},
    {75, 110, 6, 16},
};

// Same as the own-energy bands except that the two oldest groups split at 75/76 rather than 74/75.
constexpr AgeBand kPerKgBands[] = {
    {2, 5, standardrow::kChildren2to5, standardrow::kChildren2to5},
    {6, 9, standardrow::kChildren6to9, standardrow::kChildren6to9},
    {10, 13, 1, 11},
    {14, 17, 2, 12},
    {18, 30, 3, 13},
    {31, 60, 4, 14},
    {61, 75, 5, 15},
    {76, 110, 6, 16},
};

// The ketogenic window's men and women have different limits; one table each.
constexpr AgeBand kKetogenicMen[] = {
    {0, 14, 1, 1}, {15, 18, 2, 2}, {19, 30, 3, 3}, {31, 60, 4, 4}, {61, 75, 5, 5}, {76, 110, 6, 6},
};
constexpr AgeBand kKetogenicWomen[] = {
    {0, 13, 11, 11},  {14, 17, 12, 12}, {18, 30, 13, 13},
    {31, 60, 14, 14}, {61, 75, 15, 15}, {76, 110, 16, 16},
};

} // namespace

std::optional<int> personalNormRowNumber(Sex sex, int age)
{
    return rowIn(kPersonalBands, sex, age);
}

std::optional<int> activityNormRowNumber(Sex sex, int age)
{
    return rowIn(kActivityBands, sex, age);
}

int harrisBenedictRowNumber(Sex sex, int age)
{
    return nearestRowIn(kActivityBands, sex, age);
}

int ownEnergyNormRowNumber(Sex sex, int age)
{
    return nearestRowIn(kOwnEnergyBands, sex, age);
}

bool ownEnergyAgeBelowChildRows(int age)
{
    return age < kOwnEnergyBands[0].from;
}

int perKgNormRowNumber(Sex sex, int age)
{
    return nearestRowIn(kPerKgBands, sex, age);
}

// Each ketogenic table repeats its row in both columns, so sex only chooses the table: a woman of
// 14 gets 12, a man of 14 gets 1.
int ketogenicRowNumber(Sex sex, int age)
{
    return sex == Sex::Man ? nearestRowIn(kKetogenicMen, sex, age)
                           : nearestRowIn(kKetogenicWomen, sex, age);
}

std::optional<NormRow> standardRowOrCurrent(NormTable& table, int number)
{
    if (auto row = table.findRow(number))
        return row;
    return table.currentRow();
}

void copyStandardSlots(const std::optional<NormRow>& row, NutrientValues& values)
{
    // Slots 0 to 50 inclusive, 51 values; slots above 50 in `values` keep what they held.
    constexpr int kLastStandardSlot = 50;
    if (!row)
        return;
    for (int s = 0; s <= kLastStandardSlot; ++s)
        values[s] = row->values[s];
}

} // namespace velmora
