#pragma once

#include "norms/activenorm.h"
#include "norms/person.h"

#include <optional>

namespace velmora {

class NormTable;

// The standard norm rows by sex and age. Each norm window was given its own age limits, and
// they differ on purpose (the personal norm puts 75-year-olds with the younger old, the
// activities with the older), so every window has its own choice here.

// Standard rows of the age groups (men 1-6, women 11-16) and of children (24: 2-5 years,
// 25: 6-9 years).
namespace standardrow {
constexpr int kChildren2to5 = 24;
constexpr int kChildren6to9 = 25;
} // namespace standardrow

// Personal norm: 11-14, 15-18, 19-30, 31-60, 61-75, 76-110 years; none outside 11..110.
std::optional<int> personalNormRowNumber(Sex sex, int age);

// Activities: 10-13, 14-17, 18-30, 31-60, 61-74, 75-110 years; none outside 10..110.
std::optional<int> activityNormRowNumber(Sex sex, int age);

// Harris-Benedict: the activity bands; below 10 the youngest group, above 110 the oldest.
int harrisBenedictRowNumber(Sex sex, int age);

// Own energy intake: the children's rows 24 and 25 for 2-9 years whatever the sex, then the
// activity bands; below 2 the row of the youngest children, above 110 the oldest group.
int ownEnergyNormRowNumber(Sex sex, int age);

// Whether the own energy window warns that its vitamins and minerals hold only from 2 years.
bool ownEnergyAgeBelowChildRows(int age);

// Per kg body weight: 2-5, 6-9 (rows 24 and 25 for both sexes), 10-13, 14-17, 18-30, 31-60,
// 61-75, 76-110 years. Its table skips 75; 75-year-olds go with the 61-75 group, as the
// delivered rows are named. Below 2 the youngest children, above 110 the oldest group.
int perKgNormRowNumber(Sex sex, int age);

// Ketogenic diet: men 0-14, 15-18, 19-30, 31-60, 61-75, 76-110; women 0-13, 14-17, 18-30,
// 31-60, 61-75, 76-110. A woman of 75 (a gap in the window's own table) goes with 61-75 like a
// man of 75. A negative age takes the youngest group, above 110 the oldest.
int ketogenicRowNumber(Sex sex, int age);

// The standard row with the given number, or, when the table has no such row, the row the
// table stands on (nullopt when the table is empty or not open).
std::optional<NormRow> standardRowOrCurrent(NormTable& table, int number);

// Copies what the norm windows take from a standard row into `values`: slots 0 to 50 (energy,
// energy givers, vitamins and minerals; not the amino acids or the reserve slots). Nothing
// changes when there is no row.
void copyStandardSlots(const std::optional<NormRow>& row, NutrientValues& values);

} // namespace velmora
