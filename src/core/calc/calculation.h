#pragma once

#include "calc/mealrow.h"

#include <QString>
#include <array>
#include <vector>

namespace velmora {

// The diet calculation: 21 days x 9 meals x 200 meal rows (row 0 never filled), the undo copy,
// the current day, meal, row and column, the modified flag, the day inclusion flags, the meal
// distribution, the meal split and the meal and day names. Allocated once and reset in place.
//
// For speed the calculation keeps, per meal, a row limit: every row above it is empty. Writing
// through editRow() or setRow() raises the limit, so it is always safe for readers to stop there.
class Calculation
{
public:
    Calculation();

    // The meal row of a day (0..20), meal (0..8) and row (0..199); indexes are clamped.
    const MealRow& row(int day, int meal, int row) const { return mRows[index(day, meal, row)]; }
    // The meal row for changing it in place.
    MealRow& editRow(int day, int meal, int row);
    // Replaces a meal row, its texts cut to their capacities.
    void setRow(int day, int meal, int row, const MealRow& value);
    // Whether the given row holds a food.
    bool isRowInUse(int day, int meal, int row) const
    {
        return this->row(day, meal, row).isInUse();
    }
    // A row number such that every row above it in the meal is empty (0 when the meal is empty).
    int rowLimit(int day, int meal) const { return mRowLimit[mealIndex(day, meal)]; }

    // The lowest empty row 1..199 of the meal, or 199 when every row is in use.
    int firstEmptyRow(int day, int meal) const;
    // Moves rows r..198 of the meal down by one (row 199 is dropped); row r keeps its old content
    // for the caller to overwrite. Nothing moves when r is 199 or outside 1..199.
    void insertRow(int day, int meal, int r);
    // Takes the undo copy, moves rows r+1..199 up by one, empties row 199 and sets the modified
    // flag. Nothing happens for r outside 1..199.
    void deleteRow(int day, int meal, int r);
    // Copies the whole calculation into the undo copy.
    void takeUndoCopy();
    // Exchanges the calculation and the undo copy; doing it twice restores the state.
    void undo();
    // Clears the meal rows of every day and meal the way "New" does.
    void clearRows();
    // Clears the rows, the modified flag, the day and the meal, and names the current meal.
    void resetForNew(const QString& firstMealName);

    // Day shown in the meal grid, 0..20.
    int currentDay() const { return mCurrentDay; }
    // Sets the current day, clamped to 0..20.
    void setCurrentDay(int day);
    // Meal shown in the meal grid, 0..8.
    int currentMeal() const { return mCurrentMeal; }
    // Sets the current meal, clamped to 0..8.
    void setCurrentMeal(int meal);
    // Grid row last selected or filled, 0 when none yet.
    int currentRow() const { return mCurrentRow; }
    // Sets the current row, clamped to 0..199.
    void setCurrentRow(int row);
    // Grid column last selected, 0..4.
    int currentColumn() const { return mCurrentColumn; }
    // Sets the current column, clamped to 0..4.
    void setCurrentColumn(int column);
    // The meal row at the current day, meal and row.
    const MealRow& currentMealRow() const { return row(mCurrentDay, mCurrentMeal, mCurrentRow); }

    // Whether the calculation has changes that are not saved.
    bool isModified() const { return mModified; }
    // Sets or clears the modified flag.
    void setModified(bool modified) { mModified = modified; }

    // Whether a day counts in the period figures.
    bool isDayIncluded(int day) const { return mDayIncluded[clampDay(day)]; }
    // Includes or leaves out a day from the period figures.
    void setDayIncluded(int day, bool included) { mDayIncluded[clampDay(day)] = included; }

    // Target fraction of the daily norm for each meal.
    const std::array<float, kMealCount>& mealDistribution() const { return mMealDistribution; }
    // The target fraction of one meal.
    float mealShare(int meal) const { return mMealDistribution[clampMeal(meal)]; }
    // Replaces the meal distribution.
    void setMealDistribution(const std::array<float, kMealCount>& fractions)
    {
        mMealDistribution = fractions;
    }

    // Whether the day is split into meals (otherwise it is one whole-day meal).
    bool isDaySplit() const { return mDaySplit; }
    // Sets the meal split.
    void setDaySplit(bool split) { mDaySplit = split; }

    // Long name of the current meal.
    const QString& currentMealName() const { return mCurrentMealName; }
    // Sets the long name of the current meal.
    void setCurrentMealName(const QString& name) { mCurrentMealName = name; }
    // Short names of the nine meals.
    const std::array<QString, kMealCount>& mealNames() const { return mMealNames; }
    // Sets the short name of one meal.
    void setMealName(int meal, const QString& name) { mMealNames[clampMeal(meal)] = name; }
    // Names of the 21 days.
    const std::array<QString, kDayCount>& dayNames() const { return mDayNames; }
    // Sets the name of one day.
    void setDayName(int day, const QString& name) { mDayNames[clampDay(day)] = name; }

    static int clampDay(int day) { return day < 0 ? 0 : (day >= kDayCount ? kDayCount - 1 : day); }
    static int clampMeal(int meal)
    {
        return meal < 0 ? 0 : (meal >= kMealCount ? kMealCount - 1 : meal);
    }
    static int clampRow(int row) { return row < 0 ? 0 : (row > kLastRow ? kLastRow : row); }

private:
    static int mealIndex(int day, int meal) { return clampDay(day) * kMealCount + clampMeal(meal); }
    static int index(int day, int meal, int row)
    {
        return mealIndex(day, meal) * kRowsPerMeal + clampRow(row);
    }

    // Day-major, then meal, then row, as one block so the undo copy is a single copy.
    std::vector<MealRow> mRows;
    std::vector<MealRow> mUndoRows;
    std::array<int, kDayCount * kMealCount> mRowLimit{};
    std::array<int, kDayCount * kMealCount> mUndoRowLimit{};

    int mCurrentDay = 0;
    int mCurrentMeal = 0;
    int mCurrentRow = 0;
    int mCurrentColumn = 0;
    bool mModified = false;
    std::array<bool, kDayCount> mDayIncluded{};
    std::array<float, kMealCount> mMealDistribution{};
    bool mDaySplit = true;
    QString mCurrentMealName;
    std::array<QString, kMealCount> mMealNames;
    std::array<QString, kDayCount> mDayNames;
};

} // namespace velmora
