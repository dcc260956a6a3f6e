#pragma once

#include "norms/normtable.h"
#include "norms/perkgnorm.h"

#include <optional>

namespace velmora {

class Prompter;
class Session;

// The per-kg body weight window's state and operations ("Normer per kg kroppsvikt"): the table
// of per-kg norms, the chosen per-kg norm, the inputs with the day-norm grid, the preview and
// "Aktivera vald norm.".
class PerKgNormCalculator
{
public:
    explicit PerKgNormCalculator(Session& session) : mSession(session) {}

    // Opens the per-kg table "normkroppsvikt" in the working directory; false when it cannot be
    // opened.
    bool openTable();
    // The per-kg table, for the window's grid.
    NormTable& table() { return mTable; }

    // The inputs and the day-norm grid's value row as the window shows them.
    const PerKgNormInputs& inputs() const { return mInputs; }
    // The per-kg norm of the last computed preview (the one named on the activation button).
    const std::optional<NormRow>& chosenRow() const { return mChosenRow; }
    // The activation button's caption ("Aktivera norm: " + the chosen per-kg norm), empty
    // before one is chosen.
    const QString& activateCaption() const { return mActivateCaption; }
    // The window's caption after an activation (the norm title), empty before.
    const QString& windowCaption() const { return mWindowCaption; }

    // A cell click in the table grid: rewrites the kJ and kcal fields of every per-kg row.
    bool updateEnergyFields();
    // A click on a table row: the weight and age now preview that per-kg norm.
    void setCurrentRow(int number) { mCurrentNumber = number; }
    // A double-click on a table row: makes it the current row and previews that per-kg norm,
    // which becomes the chosen one when the preview is computed. False when the table has no
    // row with that number.
    bool chooseRow(int number, Prompter& prompter);
    // A key in the weight or age cell or a change of sex: takes the inputs (the day-norm grid
    // as it stands) and previews the current row's per-kg norm.
    void setInputs(const PerKgNormInputs& inputs, Prompter& prompter);
    // Typing in the day-norm grid's value row: the text counts at activation.
    void setDayNormText(int column, const QString& text);
    // The preview of the per-kg norm of the current row (the table's own current row before
    // one is clicked).
    void preview(Prompter& prompter);

    // "Aktivera vald norm.": makes the day norm active under the chosen per-kg norm's name (the
    // active norm's name when none has been chosen), derives the ideal energy shares,
    // recalculates and shows "Normen ... vald". While the day-norm grid is empty (no preview
    // and no side file yet) there is no norm to make: nothing changes (false).
    bool activate(Prompter& prompter);
    // "Klicka här för att ändra/skapa en norm.": the editing lock in its fixed-password form.
    bool unlock(Prompter& prompter);

    // Writes the ".kropp" side file; "Kan ej spara egna normuppgifter per kg kroppsvikt" when
    // that fails.
    bool saveSideFile(const QString& path, Prompter& prompter) const;
    // Reads a ".kropp" side file into the inputs and the day-norm grid, without a preview and
    // without activating.
    bool loadSideFile(const QString& path);

private:
    void previewRow(const NormRow& perKgRow, Prompter& prompter);

    Session& mSession;
    NormTable mTable;
    PerKgNormInputs mInputs;
    std::optional<NormRow> mChosenRow;
    std::optional<int> mCurrentNumber;
    QString mActivateCaption;
    QString mWindowCaption;
};

} // namespace velmora
