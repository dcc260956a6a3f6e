/*
 * Keeps every meal row in one flat block, indexed by day, then meal, then row, with a per-meal row
 * limit that bounds the rows readers scan. editRow, setRow, insertRow, deleteRow and clearRows
 * keep each limit at or above the highest row in use. takeUndoCopy and undo copy or exchange rows
 * and limits together, so the two always match.
 */
#include "calc/calculation.h"

#include "calc/mealtexts.h"

#include <algorithm>

namespace velmora {

// The undo block is as large as the rows, so takeUndoCopy copies into it without growing it. The
// first four meal shares add up to 1.0.
Calculation::Calculation() : mRows(kDayCount * kMealCount * kRowsPerMeal), mUndoRows(mRows.size())
{
    mDayIncluded.fill(true);
    mMealDistribution = {0.25f, 0.30f, 0.30f, 0.15f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    const MealTexts texts = MealTexts::swedish();
    mCurrentMealName = texts.longNames[0];
    mMealNames = texts.mealNames;
    mDayNames = texts.dayNames;
}

MealRow& Calculation::editRow(int day, int meal, int row)
{
    int& limit = mRowLimit[mealIndex(day, meal)];
    // The limit rises before the reference is handed out, so whatever the caller writes is
    // covered.
    limit = std::max(limit, clampRow(row));
    return mRows[index(day, meal, row)];
}

void Calculation::setRow(int day, int meal, int row, const MealRow& value)
{
    MealRow& target = editRow(day, meal, row);
    target = value;
    target.cutTexts();
}

int Calculation::firstEmptyRow(int day, int meal) const
{
    const int limit = rowLimit(day, meal);
    for (int r = 1; r <= limit; ++r)
        if (!isRowInUse(day, meal, r))
            return r;
    // Rows above the limit are empty, so limit + 1 is the first empty row: a limit of 5 with rows
    // 1..5 in use gives 6.
    return std::min(limit + 1, kLastRow);
}

void Calculation::insertRow(int day, int meal, int r)
{
    if (r < 1 || r >= kLastRow)
        return;
    const auto first = mRows.begin() + index(day, meal, r);
    const auto last = mRows.begin() + index(day, meal, kLastRow);
    // Copied rather than moved: row r keeps its old food until the caller overwrites it.
    std::copy_backward(first, last, last + 1);
    int& limit = mRowLimit[mealIndex(day, meal)];
    // Inserting above the limit moves only empty rows, so the limit stays.
    if (r <= limit)
        limit = std::min(limit + 1, kLastRow);
}

void Calculation::deleteRow(int day, int meal, int r)
{
    if (r < 1 || r > kLastRow)
        return;
    // The copy is taken before anything moves, so undo brings the deleted row back.
    takeUndoCopy();
    const auto first = mRows.begin() + index(day, meal, r);
    const auto end = mRows.begin() + index(day, meal, kLastRow) + 1;
    std::move(first + 1, end, first);
    // After the shift, the last row still holds what was moved out of it.
    mRows[index(day, meal, kLastRow)].clearForNew();
    int& limit = mRowLimit[mealIndex(day, meal)];
    if (r <= limit)
        limit = std::max(limit - 1, 0);
    mModified = true;
}

void Calculation::takeUndoCopy()
{
    std::copy(mRows.begin(), mRows.end(), mUndoRows.begin());
    // Limits are saved with the rows, so after undo no limit can hide a row that is in use.
    mUndoRowLimit = mRowLimit;
}

void Calculation::undo()
{
    // Exchanging the two blocks is what a copy through a scratch block would do, without
    // copying.
    mRows.swap(mUndoRows);
    std::swap(mRowLimit, mUndoRowLimit);
}

void Calculation::clearRows()
{
    // Rows above a meal's limit are empty already: New costs the rows in use, not all 37 800.
    for (int m = 0; m < kDayCount * kMealCount; ++m) {
        const auto first = mRows.begin() + qsizetype(m) * kRowsPerMeal;
        std::for_each(first, first + mRowLimit[std::size_t(m)] + 1,
                      [](MealRow& r) { r.clearForNew(); });
    }
    mRowLimit.fill(0);
}

void Calculation::resetForNew(const QString& firstMealName)
{
    mModified = false;
    mCurrentDay = 0;
    mCurrentMeal = 0;
    mCurrentMealName = firstMealName;
    clearRows();
}

void Calculation::setCurrentDay(int day)
{
    mCurrentDay = clampDay(day);
}

void Calculation::setCurrentMeal(int meal)
{
    mCurrentMeal = clampMeal(meal);
}

void Calculation::setCurrentRow(int row)
{
    mCurrentRow = clampRow(row);
}

void Calculation::setCurrentColumn(int column)
{
    mCurrentColumn = std::clamp(column, 0, 4);
}

} // namespace velmora
