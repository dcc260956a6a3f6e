/*
 * Drives recipe editing in cookbook mode on top of the session's calculation and recipe book:
 * opening, closing, starting, loading, saving and deleting recipes. Before unsaved recipe changes
 * are thrown away, the user is asked whether to discard them. Two free functions derive weight
 * figures from a meal grid: a total and per-portion gram label, and a per-portion copy of a
 * figures grid. Changes to the calculation's content are followed by recalculate.
 */
#include "recipes/cookbook.h"

#include "app/session.h"
#include "base/numbers.h"
#include "base/prompter.h"
#include "nutrients/foodindex.h"
#include "recipes/recipebook.h"

namespace velmora {

// Sums the grams column from row 1 on, leaving row 0 out. For example, 900 g with portions "4"
// gives "Gram tot/per port: 900 / 225" and "225". Portions of 0.01 or less give only the total and
// "-".
WeightLabel cookbookWeightLabel(const MealGridContent& grid, const QString& portions)
{
    double total = 0.0;
    for (std::size_t r = 1; r < grid.rows.size(); ++r)
        total += readNumber(grid.rows[r].cells[kGramsColumn]);
    const double p = readNumber(portions);
    if (p <= 0.01)
        return {QStringLiteral("Gram totalt: ") + formatFixed(total, 0), QStringLiteral("-")};
    const QString perPortion = formatFixed(total / p, 0);
    return {QStringLiteral("Gram tot/per port: ") + formatFixed(total, 0) + QStringLiteral(" / ") +
                perPortion,
            perPortion};
}

// Portions below 0.001 count as 1, so there is no division by zero. A row outside the grid gives 0
// grams and an empty name. Row 0 of `figures` is replaced by a heading row. Each later row has its
// columns 1 and 2 divided by the portions to two decimals, and a row with an empty label stays as
// a blank row. For example, 500 g in 4 portions gives "125 gram -  " plus the name.
GridRows perPortionFigures(const GridRows& figures, const MealGridContent& grid, int row,
                           const QString& portions)
{
    double p = readNumber(portions);
    if (p < 0.001)
        p = 1.0;
    GridRows out;
    QString name;
    double grams = 0.0;
    if (row >= 0 && row < int(grid.rows.size())) {
        name = grid.rows[row].cells[kNameColumn];
        grams = readNumber(grid.rows[row].cells[kGramsColumn]);
    }
    out.push_back({QString(), formatFixed(grams / p, 0) + QStringLiteral(" gram -  ") + name,
                   QStringLiteral("Summa")});
    for (std::size_t i = 1; i < figures.size(); ++i) {
        const QStringList& f = figures[i];
        const QString label = f.value(0);
        if (label.isEmpty()) {
            out.push_back({QString(), QString(), QString()});
            continue;
        }
        out.push_back({label, formatFixed(readNumber(f.value(1)) / p, 2),
                       formatFixed(readNumber(f.value(2)) / p, 2)});
    }
    return out;
}

Cookbook::Cookbook(Session& session) : mSession(session) {}

QString Cookbook::saveQuestion() const
{
    return mSession.sharedTexts().recipeSaveQuestion;
}

// Returns true without asking when the recipe is unmodified. Otherwise only an explicit No
// proceeds, so both Yes and Cancel return false.
bool Cookbook::confirmDiscard(Prompter& prompter, const QString& question)
{
    return !mSession.recipes().isRecipeModified() ||
           prompter.askYesNoCancel(question) == Prompter::Answer::No;
}

// Clears the modified flag before newCalculation runs and then recalculates; the result of
// newCalculation is not checked here.
void Cookbook::emptyCalculation(Prompter& prompter)
{
    mSession.calculation().setModified(false);
    mSession.newCalculation(prompter);
    mSession.recalculate();
}

// If newCalculation refuses, the recipe book is left exactly as it was.
bool Cookbook::open(Prompter& prompter)
{
    if (!mSession.newCalculation(prompter))
        return false;
    RecipeBook& book = mSession.recipes();
    book.setCookbookMode(true);
    book.setRecipeModified(false);
    book.fields() = {};
    mSession.recalculate();
    return true;
}

// Empties the calculation first, then resets the recipe fields and flags, and leaves cookbook mode
// last.
bool Cookbook::close(Prompter& prompter)
{
    if (!confirmDiscard(prompter, saveQuestion()))
        return false;
    emptyCalculation(prompter);
    RecipeBook& book = mSession.recipes();
    book.fields() = {};
    book.setRecipeModified(false);
    book.setCookbookMode(false);
    mSession.calculation().setModified(false);
    return true;
}

// Everything in the recipe fields is reset except extra2, which survives a new recipe.
bool Cookbook::newRecipe(Prompter& prompter)
{
    if (!confirmDiscard(prompter, saveQuestion()))
        return false;
    RecipeBook& book = mSession.recipes();
    book.setRecipeModified(false);
    emptyCalculation(prompter);
    const QString extra2 = book.fields().extra2;
    book.fields() = {};
    book.fields().extra2 = extra2;
    return true;
}

// Loads the first own-recipe entry whose name equals the heading exactly. The modified flag is
// cleared even when no entry matches, and the result is false unless the load outcome is Loaded.
bool Cookbook::loadFromTable(const QString& heading, Prompter& prompter, const QString& question)
{
    if (!confirmDiscard(prompter, question))
        return false;
    RecipeBook& book = mSession.recipes();
    book.setRecipeModified(false);
    for (const FoodIndexEntry& e : mSession.foodIndex().entries(FoodIndex::Section::OwnRecipes)) {
        if (e.record.name != heading)
            continue;
        mSession.calculation().setModified(false);
        return book.loadRecipe(e.record.code, prompter).outcome == RecipeLoad::Outcome::Loaded;
    }
    return false;
}

// The modified flag is cleared whether or not saveRecipe stored the recipe.
bool Cookbook::save(Prompter& prompter)
{
    RecipeBook& book = mSession.recipes();
    const bool stored = book.saveRecipe(prompter);
    book.setRecipeModified(false);
    return stored;
}

void Cookbook::remove(Prompter& prompter)
{
    RecipeBook& book = mSession.recipes();
    // Copied before deleteRecipe so the visible fields can be put back.
    const RecipeFields shown = book.fields();
    book.deleteRecipe(prompter);
    // The cookbook's fields are emptied by "Nytt recept" only: a Yes to its question (to save
    // first) or Cancel keeps the heading and method the user still sees and may save again.
    if (!newRecipe(prompter))
        book.fields() = shown;
}

// Only rows 1 to kLastRow are accepted, and the insert is refused while row kLastRow of the
// current meal is in use. The inserted row is then set to an empty MealRow, and the recipe is
// marked modified.
bool Cookbook::insertEmptyRow(int row)
{
    Calculation& calc = mSession.calculation();
    const int day = calc.currentDay();
    const int meal = calc.currentMeal();
    if (row < 1 || row > kLastRow || calc.isRowInUse(day, meal, kLastRow))
        return false;
    calc.insertRow(day, meal, row);
    calc.setRow(day, meal, row, MealRow());
    mSession.recipes().setRecipeModified(true);
    mSession.recalculate();
    return true;
}

// Only a Yes clears mExclusive; No and Cancel leave it as it was and return false.
bool Cookbook::releaseMainWindow(Prompter& prompter)
{
    if (prompter.askYesNoCancel(mSession.sharedTexts().cookbookMainWindowQuestion) !=
        Prompter::Answer::Yes)
        return false;
    mExclusive = false;
    return true;
}

} // namespace velmora
