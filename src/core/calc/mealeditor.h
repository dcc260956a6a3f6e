#pragma once

#include "nutrients/sortedfoodlist.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace velmora {

class Prompter;
class Session;
struct FoodList;
struct FoodRecord;
struct MealRow;
struct SharedTexts;

// A line of the food list as the user chose it: its visible text and its key line (name + "{"
// + code + "}" + portion + "@" + unit; empty for the no-hit line).
struct FoodLine
{
    QString name;
    QString keyLine;
};

// The line `index` of the food list as the user chose it; nullopt when no line is selected
// (an index out of range). The no-hit line has an empty key line.
std::optional<FoodLine> chosenFoodLine(const FoodList& list, int index);

// Where the window puts the focus after a meal grid operation.
enum class GridFocus { Unchanged, SearchBox };

// What putting a food into a row did.
struct PutFoodResult
{
    enum class Outcome {
        NothingChosen, // no food list line was selected
        NotFound,      // no register holds the code; the message has been shown
        Recipe,        // a recipe code, handed to the recipe loader
        HandedOver,    // taken by the food interceptor (diet registration); no row filled
        Filled,        // the row holds the food; make column 3 of `row` current, focus the grid
    };
    Outcome outcome = Outcome::NothingChosen;
    // The target row (also for NotFound and the hand-overs).
    int row = 0;
    // The first food chosen in the run: show the right-click hint and start its timer.
    bool showRightClickHint = false;
};

// How a typed cell is committed: Enter, or an arrow key up or down before the grid moves.
enum class CommitKey { Enter, Arrow };

// What committing a cell did.
struct CellCommit
{
    // Whether a meal row changed.
    bool changed = false;
    // Enter: column 4 of the row becomes current and the search box gets the focus; an arrow
    // leaves both.
    GridFocus focus = GridFocus::Unchanged;
};

// One line of the unit list ListBoxVikter.
struct UnitListLine
{
    enum class Kind {
        Name, // line 0, the food's name: choosing it hides the list
        Unit, // grams per unit and the unit's name: choosing it sets the unit
        Note, // waste, the register's extra text, "Vikt avser ätlig del": nothing happens
    };
    Kind kind = Kind::Note;
    QString text;
};

// The unit list of a grid row.
struct UnitList
{
    int day = 0;
    int meal = 0;
    int row = 0;
    // The food the list was made for; a unit is only ever given to that food.
    QString code;
    QString name;
    std::vector<UnitListLine> lines;

    // The texts of the lines, as the list box shows them.
    QStringList texts() const;
    // Whether there is nothing to show.
    bool isEmpty() const { return lines.empty(); }
};

// What a click on a line of the unit list did.
enum class UnitChoice {
    Hide,    // the list is hidden, nothing else changes
    Nothing, // the list stays as it is
    Chosen,  // the row has the unit: make column 1 current, focus the grid, hide the list
};

// What "Byt alla" did.
enum class ReplaceAllOutcome {
    NotMarked,        // no row or no food line marked; the message has been shown
    Declined,         // a question was answered No
    NotFound,         // no register holds the replacing food; the message has been shown
    FilesUnavailable, // no save and open actions are set; nothing changed
    SaveFailed,       // bytalla.velm could not be written; the codes were put back
    Replaced,         // the calculation was saved and opened again with the new food
};

// The meal grid's operations on the current day and meal of the session's calculation:
// putting foods into rows, typing in the cells, "+", "-", "Ta bort rad", the unit list,
// "Byt alla", dividing a recipe and text rows. Every change ends with the recalculation, which
// also tells the window to rewrite the grid (mealGridContent()). One editor serves the main
// window for the run.
class MealEditor
{
public:
    // Saves the calculation under a file name without a dialog, or opens it again the same
    // way; true when it succeeded.
    using FileAction = std::function<bool(const QString& fileName, Prompter& prompter)>;
    // Loads a recipe (code "receptegna…" or "receptallm…") into the current meal.
    using RecipeLoader = std::function<void(const QString& code, Prompter& prompter)>;
    // Takes a food instead of the meal grid (the diet registration window while it is shown);
    // true when it took it.
    using FoodInterceptor = std::function<bool(const FoodRecord& food)>;

    // An editor on the session's calculation, with the Swedish texts.
    explicit MealEditor(Session& session);

    // Takes the texts of the current language.
    void setTexts(const SharedTexts& texts);
    // Sets the recipe loader that recipe codes are handed to.
    void setRecipeLoader(RecipeLoader loader) { mRecipeLoader = std::move(loader); }
    // Sets or clears the food interceptor.
    void setFoodInterceptor(FoodInterceptor interceptor)
    {
        mFoodInterceptor = std::move(interceptor);
    }
    // Sets the save and open that "Byt alla" goes through (by default the session's helper
    // copies, which leave the list of earlier calculations and the file name alone).
    void setFileActions(FileAction save, FileAction open);

    // --- Day, meal and cells ---

    // A click on the button of a meal 0..8: when that meal is already current (for meal 3:
    // any in-between meal), returns the recent foods of its meal kind for the food list (list
    // mode FoodListMode::Recent, line 0 selected); then makes the meal current and
    // recalculates.
    std::optional<SortedFoodList> clickMealButton(int meal);
    // A cell was selected: its row and column become current.
    void selectCell(int row, int column);
    // A click in the grid: recalculates and forgets the unit list (hide it).
    void gridClicked();

    // --- Putting foods into rows ---

    // Puts a chosen food into row `targetRow` (0: the first empty row, or 199), moving the rows
    // from there down by one when `insert` is set. Keeps an undo copy and the recent lists,
    // hands recipes to the recipe loader, and shows the tablet and daily-dose messages.
    PutFoodResult putFood(const std::optional<FoodLine>& line, int targetRow, bool insert,
                          Prompter& prompter);
    // A food dropped on grid row `row`: put in there, rows below moving down; nothing for the
    // header row.
    PutFoodResult dropFood(const std::optional<FoodLine>& line, int row, Prompter& prompter);
    // Direct code entry: puts a national food found by its code into the first empty row
    // without waste, extra text or time, undo copy or recent lists; returns the row, which
    // becomes current with column 3.
    int putFoodByCode(const FoodRecord& food);
    // A text row: a text holding ":" becomes code and name of the first empty row (199 when
    // none is); returns that row, or 0 when the text is refused (no ":", or a leading "*",
    // which a calculation file could not hold; then a message is shown).
    int addTextRow(const QString& text, Prompter& prompter);

    // --- Typing ---

    // Whether a character typed into the grid starts a search instead: letters and everything
    // printable from "A" upwards (not DEL, the text of the Delete key, which edits the cell).
    // The window gives the search box the character and starts its timer.
    static bool startsSearch(QChar c) { return c.unicode() >= 'A' && c.isPrint(); }

    // Commits the text typed into the current cell. Enter: columns 0 and 2 say they cannot be
    // changed; column 1 sets the grams from an amount, 3 the grams, 4 the time of the row and
    // of every later row; an undo copy is kept. An arrow key commits the same way without the
    // undo copy, and only a text that differs from what the cell shows.
    CellCommit commitCell(const QString& text, CommitKey key, Prompter& prompter);

    // --- Buttons ---

    // "+": a tenth of a unit more (of 100 g when the unit weight is below 0.5 g).
    void increase();
    // "-": a tenth of a unit less, or, when that would leave nothing, asks whether to delete the
    // row. True when something changed.
    bool decrease(Prompter& prompter);
    // "Ta bort rad": deletes the current row (undo copy kept) and recalculates.
    void deleteCurrentRow();

    // --- Unit list ---

    // Right mouse button on grid row `row` (1..199): makes it current and returns its unit
    // list (empty for an empty row), which is kept until a line is chosen.
    const UnitList& openUnitList(int row);
    // The unit list last opened.
    const UnitList& unitList() const { return mUnitList; }
    // A click on line `line` of the unit list.
    UnitChoice chooseUnit(int line);

    // --- Whole calculation and meal ---

    // "Byt alla": replaces, after two questions, the food of the current row by the chosen food
    // in every day and meal, then saves the calculation to bytalla.velm in a temporary folder
    // and opens it again so the rows take the new food's data. The calculation keeps its file
    // name, day, meal and row, is marked modified, and the helper files are removed.
    // `buttonCaption` is the button's caption in the current language.
    ReplaceAllOutcome replaceAll(const std::optional<FoodLine>& line, Prompter& prompter,
                                 const QString& buttonCaption = QStringLiteral("Byt alla"));

    // "Dividera ner ett recept": asks for the number of portions and divides the grams of every
    // row of the current meal by it. True when divided.
    bool divideMeal(Prompter& prompter);

private:
    MealRow& currentRowForEdit();

    Session& mSession;
    bool mFirstChoice = true;
    UnitList mUnitList;
    RecipeLoader mRecipeLoader;
    FoodInterceptor mFoodInterceptor;
    FileAction mSave;
    FileAction mOpen;
    QString mFoodNotFoundText; // %1 is the code
};

// The messages about amounts typed into the meal grid.
namespace amounttext {
inline QString negativeRefused()
{
    return QStringLiteral("En mängd kan inte vara negativ. Raden behåller sin mängd.");
}
inline QString tooLarge()
{
    return QStringLiteral("En rad kan ha högst 100 kg (100000 gram). Raden behåller sin mängd.");
}
} // namespace amounttext

// The file "Byt alla" saves to and opens again.
inline QString replaceAllFileName()
{
    return QStringLiteral("bytalla.velm");
}

// Fills the register part of a meal row from a food: code, name, unit, unit weight and grams
// (one portion), the four alternative units, price per kg, waste, extra text and the 72
// nutrient values (-1 where the register has none). The time fields are left as they are.
void fillRowFromFood(MealRow& row, const FoodRecord& food);

} // namespace velmora
