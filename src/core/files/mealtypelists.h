#pragma once

#include "calc/calculation.h"

#include <QStringList>
#include <array>

namespace velmora {

// The four meal-type food lists: breakfast, lunch, dinner and the in-between meals.
constexpr int kMealTypeListCount = 4;

// One meal-type food list: the visible names and, line for line, their key lines (name, "{",
// code, "}", the grams as a whole number, "@", the unit).
struct MealTypeFoodList
{
    QStringList names;
    QStringList keys;
};

// The lists of `ListBoxFrukost`, `ListBoxLunch`, `ListBoxMiddag` and `ListBoxMmal` with their
// key lists, in that order.
using MealTypeFoodLists = std::array<MealTypeFoodList, kMealTypeListCount>;

// The meal-type list a meal 0..8 belongs to: 0, 1 and 2 for the three main meals, 3 for every
// in-between meal.
int mealTypeListOfMeal(int meal);

// The meal-type food lists rebuilt from a calculation: every row in use of every day and meal,
// each name once (the first row with it gives the key line), in the order of the program's
// sorted lists.
MealTypeFoodLists rebuildMealTypeFoodLists(const Calculation& calculation);

} // namespace velmora
