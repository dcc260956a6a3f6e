#pragma once

#include "calc/mealrow.h"

#include <QString>
#include <vector>

namespace velmora {

class Prompter;
class Session;
struct SharedTexts;

// The program's own meal and day clipboard ("Redigera": "Kopiera denna måltid", "Klistra in
// måltid", "Kopiera dag", "Klistra in dag"). It lives for the run, is never written to a file,
// and New and Open leave it untouched, so a meal or day can be pasted into another
// calculation.
class MealClipboard
{
public:
    // An empty clipboard with the Swedish messages.
    MealClipboard();

    // Takes the messages of the current language.
    void setTexts(const SharedTexts& texts);

    // Whether a meal has been copied in this run.
    bool hasMeal() const { return mMealCopied; }
    // Whether a day has been copied in this run.
    bool hasDay() const { return mDayCopied; }

    // Copies rows 1..199 of the current meal, whole, and says so.
    void copyMeal(const Session& session, Prompter& prompter);

    // Writes the copied meal over the current meal from its first empty row on (rows before it
    // keep their content; clipboard rows that do not fit are left out), keeping an undo copy,
    // and recalculates; without a copied meal it only says so. True when pasted.
    bool pasteMeal(Session& session, Prompter& prompter);

    // Copies every meal of the current day, whole, and says so.
    void copyDay(const Session& session, Prompter& prompter);

    // Asks whether the current day may be replaced, then replaces it by the copied day (no undo
    // copy) and recalculates; without a copied day it only says so. True when pasted.
    bool pasteDay(Session& session, Prompter& prompter);

private:
    std::vector<MealRow> mMeal; // rows 0..199, row 0 unused
    std::vector<MealRow> mDay;  // meal-major, 200 rows per meal
    bool mMealCopied = false;
    bool mDayCopied = false;

    QString mMealCopiedText;
    QString mNoMealText;
    QString mDayCopiedText;
    QString mNoDayText;
    QString mReplaceDayQuestion; // %1 is the day number
};

} // namespace velmora
