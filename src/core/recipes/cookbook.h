#pragma once

#include "calc/figuregrids.h"
#include "calc/mealgrid.h"

#include <QString>

namespace velmora {

class Prompter;
class Session;

// The cookbook's weight label and the grams per portion the printout uses.
struct WeightLabel
{
    QString text;            // "Gram totalt: " T, or "Gram tot/per port: " T " / " T/p
    QString gramsPerPortion; // T/p without decimals, "-" without portions
};

// The label for the grams of grid rows 1..199 (each read leniently) and the portions text.
WeightLabel cookbookWeightLabel(const MealGridContent& grid, const QString& portions);

// The per-portion figures: row 0 the grams of the selected row per portion with its name and
// "Summa"; below, every labelled row of the figures grid with its row value and meal sum divided
// by the portions (1 below 0.001), with two decimals.
GridRows perPortionFigures(const GridRows& figures, const MealGridContent& grid, int row,
                           const QString& portions);

// The cookbook's work on the session: while it is open the current meal of a calculation of
// its own is the recipe being built. Every operation that changes the recipe's rows or fields
// sets or clears the recipe-modified flag of the recipe book, and the unsaved-changes question
// "Spara receptet " guards new, load and close.
class Cookbook
{
public:
    explicit Cookbook(Session& session);

    // The unsaved-changes question of the current language.
    QString saveQuestion() const;

    // Opening: a new calculation (asking to save unsaved changes; Cancel leaves the cookbook
    // closed), cookbook mode on, no unsaved recipe changes. True when opened.
    bool open(Prompter& prompter);
    // Closing: after the unsaved-changes question (only No discards them) the calculation is
    // emptied without a question, the fields are emptied and cookbook mode ends. False when the
    // cookbook stays open.
    bool close(Prompter& prompter);
    // "Nytt recept": after the unsaved-changes question, an empty calculation and empty fields.
    // False when nothing changed.
    bool newRecipe(Prompter& prompter);
    // A double-click in a recipe table: after the question `question` (when there are unsaved
    // changes) the own recipe with this heading is loaded into an empty calculation. False when
    // nothing was loaded.
    bool loadFromTable(const QString& heading, Prompter& prompter, const QString& question);
    // "Spara i egna recept": saves with the recipe book's checks; the recipe counts as saved
    // afterwards in every case.
    bool save(Prompter& prompter);
    // "Ta bort detta recept": deletes, then starts a new recipe.
    void remove(Prompter& prompter);
    // "Tom rad": an empty row at `row` (1..199), the rows from there moving down by one; nothing
    // when row 199 is in use, which would be lost. Recalculates.
    bool insertEmptyRow(int row);

    // Whether the main window is disabled while the cookbook is open.
    bool isExclusive() const { return mExclusive; }
    // "--->": asks whether the main window may be used; Yes clears the exclusive flag for the
    // rest of the run. True for Yes.
    bool releaseMainWindow(Prompter& prompter);

private:
    bool confirmDiscard(Prompter& prompter, const QString& question);
    void emptyCalculation(Prompter& prompter);

    Session& mSession;
    bool mExclusive = true;
};

} // namespace velmora
