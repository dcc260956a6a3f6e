/*
 * Keeps one copied meal and one copied day for the run and writes them back into the session's
 * calculation. The copy functions take a snapshot of the rows and report it through the prompter.
 * The paste functions refuse until the matching copy exists, then mark the calculation modified
 * and have the session recalculate.
 */
#include "files/mealclipboard.h"

#include "app/session.h"
#include "base/prompter.h"
#include "languages/sharedtexts.h"

namespace velmora {

// mMeal is indexed by row number directly, so row 0 is never filled; mDay stores row r of meal m
// at m * kRowsPerMeal + r.
MealClipboard::MealClipboard() : mMeal(kRowsPerMeal), mDay(kMealCount * kRowsPerMeal)
{
    setTexts(SharedTexts::initial());
}

void MealClipboard::setTexts(const SharedTexts& texts)
{
    mMealCopiedText = texts.mealCopied;
    mNoMealText = texts.noMealToPaste;
    mDayCopiedText = texts.dayCopied;
    mNoDayText = texts.noDayToPaste;
    mReplaceDayQuestion = texts.replaceDayQuestion;
}

void MealClipboard::copyMeal(const Session& session, Prompter& prompter)
{
    const Calculation& calc = session.calculation();
    for (int r = 1; r <= kLastRow; ++r)
        mMeal[r] = calc.row(calc.currentDay(), calc.currentMeal(), r);
    mMealCopied = true;
    prompter.inform(mMealCopiedText);
}

bool MealClipboard::pasteMeal(Session& session, Prompter& prompter)
{
    if (!mMealCopied) {
        prompter.inform(mNoMealText);
        return false;
    }
    Calculation& calc = session.calculation();
    const int day = calc.currentDay();
    const int meal = calc.currentMeal();
    calc.takeUndoCopy();
    const int first = calc.firstEmptyRow(day, meal);
    // Clipboard row j lands on row first + j - 1. With first at 5, rows 5..199 get clipboard rows
    // 1..195, and clipboard rows 196..199 are dropped.
    for (int j = 1; first + j - 1 <= kLastRow; ++j)
        calc.setRow(day, meal, first + j - 1, mMeal[j]);
    calc.setModified(true);
    session.recalculate();
    return true;
}

void MealClipboard::copyDay(const Session& session, Prompter& prompter)
{
    const Calculation& calc = session.calculation();
    for (int m = 0; m < kMealCount; ++m)
        for (int r = 0; r <= kLastRow; ++r)
            mDay[m * kRowsPerMeal + r] = calc.row(calc.currentDay(), m, r);
    mDayCopied = true;
    prompter.inform(mDayCopiedText);
}

bool MealClipboard::pasteDay(Session& session, Prompter& prompter)
{
    if (!mDayCopied) {
        prompter.inform(mNoDayText);
        return false;
    }
    Calculation& calc = session.calculation();
    const int day = calc.currentDay();
    // Days are counted from 0, so the question shows day + 1.
    if (!prompter.askYesNo(mReplaceDayQuestion.arg(day + 1)))
        return false;
    for (int m = 0; m < kMealCount; ++m)
        for (int r = 0; r <= kLastRow; ++r)
            calc.setRow(day, m, r, mDay[m * kRowsPerMeal + r]);
    calc.setModified(true);
    session.recalculate();
    return true;
}

} // namespace velmora
