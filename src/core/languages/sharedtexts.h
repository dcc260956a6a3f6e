#pragma once

#include <QString>
#include <array>

namespace velmora {

// Texts that do not belong to one window but are shown later by other parts of the program:
// meal and day names, chart titles and labels, and the messages of several dialogs. A language
// switch overwrites only the texts its set names; every other text keeps what it held, so after
// Danish and then English the texts English does not name stay Danish.
//
// Texts holding "%1" are filled in with QString::arg() by whoever shows them.
struct SharedTexts
{
    // --- Meals and days ---

    // Meal names 1 to 9, used in reports and tables.
    std::array<QString, 9> mealNames;
    // Long names of the nine meals, shown as the current meal name.
    std::array<QString, 9> currentMealNames;
    // Short meal labels of charts and lists (the carbohydrate counting bars, ...).
    std::array<QString, 9> mealLabels;
    // Day names 1 to 21.
    std::array<QString, 21> dayNames;
    // Name of the first meal button (the breakfast button name).
    QString breakfastButton;
    // Header cells of the meal grid, columns 0 to 4.
    std::array<QString, 5> mealGridHeader;
    // Question before a modified calculation is replaced.
    QString saveBeforeNew;
    // The mail hint ("Maila beräkning").
    QString mailHint;

    // --- Main window charts ---

    // Bar chart title before the first recalculation.
    QString barTitleStart;
    // Start of the title in missing-values mode.
    QString barTitleMissing;
    // Start of the title of a meal in the "Måltid" scope.
    QString barTitleMeal;
    // Meal word of that title when the day is not split into meals.
    QString barTitleWholeDay;
    // Meal words of that title for meals 0 to 8, each ending in a blank.
    std::array<QString, 9> barTitleMealWords;
    // Start of the title in the "Dag" scope; the day selector text follows.
    QString barTitleDay;
    // Title in the "Dagar" scope for all meals.
    QString barTitlePeriod;
    // Title in the "Dagar" scope for one meal; %1 is the meal name.
    QString barTitlePeriodMeal;
    // Titles of the actual and the ideal energy pie.
    QString pieTitleActual;
    QString pieTitleIdeal;
    // Slice labels of the energy pies.
    QString sliceProtein;
    QString sliceFat;
    QString sliceCarbohydrate;
    QString sliceAlcohol;
    QString sliceAlcoholMax;

    // --- Food search ---

    // First entry of the food group list (begins with a blank so that it sorts first).
    QString foodGroupsEntry;
    // Enter with fewer than two characters.
    QString searchTooShort;
    // The single line of a search without hits; the upper-cased search text follows.
    QString searchNoHit;
    // Caption and prompt of the name search input box.
    QString nameSearchCaption;
    QString nameSearchPrompt;
    // Warning when the commercial register box is clicked.
    QString dabasWarning;
    // Question of the context menu item that lists expired articles too.
    QString showExpiredQuestion;
    // A food code that no register holds; %1 is the code.
    QString foodNotFound;

    // --- Meal and day clipboard ---

    QString mealCopied;
    QString noMealToPaste;
    QString dayCopied;
    QString noDayToPaste;
    // %1 is the day number.
    QString replaceDayQuestion;

    // --- Fat charts ---

    QString fatSaturated;
    QString fatMonoUnsaturated;
    QString fatPolyUnsaturated;
    QString fatOther;
    QString fatOmega3;
    QString fatOmega6;

    // --- Salt window ---

    QString saltAdvice;
    // Lead texts of the salt line for the period and for one day.
    QString saltPeriodLead;
    QString saltDayLead;
    // Follows the grams of salt.
    QString saltGrams;
    // Follows the number of foods without a sodium value.
    QString saltMissing;

    // --- Statistics file ---

    QString statisticsMealSumsOnly;
    QString statisticsSummaryOnly;
    // Hint shown before the files are read.
    QString statisticsWhereHint;
    // Hint shown when the nutrient-sources type is chosen.
    QString statisticsNutrientHint;
    // %1 is the file name.
    QString statisticsCannotRead;
    // Completion text; %1 is the number of files.
    QString statisticsDone;

    // --- Recipes and the cookbook ---

    QString recipeNeedsHeading;
    QString recipeReplaceQuestion;
    // Follows the heading of a stored recipe.
    QString recipeSaved;
    // The heading follows.
    QString recipeDeleteQuestion;
    // The heading follows.
    QString recipeCannotFind;
    QString recipeSaveBeforeLoading;
    QString recipeNotFound;
    // %1 is the number of portions of the recipe.
    QString recipeDivideQuestion;
    QString recipeMarkQuestion;
    // Caption of the printing portions prompt, and its prompt (%1 the recipe's portions).
    QString recipePortionsCaption;
    QString recipePortionsPrompt;
    // Question before unsaved recipe changes are dropped.
    QString recipeSaveQuestion;
    // Heading of the method text, in the cookbook and in the printout.
    QString recipeMethodHeading;
    // Heading of the per-portion figures in the cookbook.
    QString recipeNutritionHeading;
    // Food column heading of the recipe printout.
    QString recipePrintFoodHeading;
    // Printout lines: total weight, weight per portion, nutrients per portion, energy shares.
    QString recipePrintWeight;
    QString recipePrintWeightPerPortion;
    QString recipePrintNutrition;
    QString recipePrintEnergy;
    // Question of the cookbook's main-window switch.
    QString cookbookMainWindowQuestion;
    // Message after the register listing; %1 is the number of recipes.
    QString recipeListingDone;

    // --- Storing the current meal as a food ---

    QString storeAsFoodQuestion;
    QString storeAsFoodNamePrompt;
    QString storeAsFoodWeightCaption;
    QString storeAsFoodWeightPrompt;
    QString storeAsFoodBadWeight;
    // %1 is the name of the new food.
    QString storeAsFoodStored;

    // The texts before any switch: the Swedish set.
    static SharedTexts initial();
};

// Applies the shared texts of a language's built-in set over `texts`; texts the set does not
// name are left as they are. Norwegian uses the Swedish set; a number outside 1..4 changes
// nothing.
void applySharedTextSet(int languageNumber, SharedTexts& texts);

} // namespace velmora
