#pragma once

#include "norms/ownenergynorm.h"

namespace velmora {

class Prompter;
class Session;

// The own energy intake window's state and operations ("Ange önskat energiintag per dag."):
// its inputs with the day-norm grid, the preview, "OK" and "Spara denna norm".
class OwnEnergyNormCalculator
{
public:
    explicit OwnEnergyNormCalculator(Session& session) : mSession(session) {}

    // The inputs and the day-norm grid's value row as the window shows them.
    const OwnEnergyNormInputs& inputs() const { return mInputs; }
    // EditSumma of the last preview.
    const QString& sumText() const { return mSumText; }

    // A key in the input grid or a change of sex: takes the inputs (the day-norm grid as it
    // stands) and runs the preview, which shows its messages and rewrites the day-norm grid.
    void setInputs(const OwnEnergyNormInputs& inputs, Prompter& prompter);
    // Runs the preview of the inputs as they stand (also at creation, from the defaults).
    void preview(Prompter& prompter);
    // Typing in the day-norm grid's value row: the text counts at "OK" and "Spara denna norm".
    void setDayNormText(int column, const QString& text);

    // "OK": makes the own energy norm active, sets the ideal energy shares from the typed
    // percentages and recalculates; the window then hides.
    void activate();
    // "Spara denna norm": asks for a name and appends the day norm to the standard norm table
    // as its last row; then says where it is. False when cancelled or the row cannot be stored.
    bool saveAsStandardNorm(Prompter& prompter);

    // Writes the ".enorm" side file; "Kan ej spara egna normuppgifter" when that fails.
    bool saveSideFile(const QString& path, Prompter& prompter) const;
    // Reads a ".enorm" side file into the inputs and the day-norm grid, without a preview (the
    // grid keeps the saved texts) and without activating.
    bool loadSideFile(const QString& path);

private:
    Session& mSession;
    OwnEnergyNormInputs mInputs;
    QString mSumText;
    Sex mPreviewSex = Sex::Woman;
};

} // namespace velmora
