#pragma once

#include "norms/ketogenicplan.h"

namespace velmora {

class Prompter;
class Session;

// The ketogenic calculator's state and operations ("Kalkylering Ketogen kost"): its inputs with
// the day-norm grid, the plan of the last Compute and "Verkställ".
class KetogenicCalculator
{
public:
    explicit KetogenicCalculator(Session& session) : mSession(session) {}

    // The inputs and the day-norm grid's value row as the window shows them.
    const KetogenicInputs& inputs() const { return mInputs; }
    // The plan of the last Compute (zeros before the first).
    const KetogenicPlan& plan() const { return mPlan; }
    // The results grid StringGrid3 of the last Compute.
    std::array<std::array<QString, 3>, 5> resultCells() const
    {
        return ketogenicResultCells(mPlan);
    }

    // A key in the input grid or a change of sex: takes the inputs (the day-norm grid as it
    // stands) and computes.
    void setInputs(const KetogenicInputs& inputs, Prompter& prompter);
    // Compute: with a whole-number age, the plan and the day-norm grid; otherwise the message
    // and nothing changes.
    void compute(Prompter& prompter);
    // Typing in the day-norm grid's value row: the text counts at "Verkställ".
    void setDayNormText(int column, const QString& text);

    // "Verkställ": makes the day norm active, replaces the meal distribution by equal shares for
    // the number of meals (the settings file is not written) and recalculates. The window stays
    // open. Before anything has been computed in this run there is no plan to apply: nothing
    // changes (false), so opening a ketogenic calculation without its side file keeps the norm
    // it was saved with.
    bool apply();
    // The message shown whenever the window is closed.
    static QString closeMessage() { return ketogenictext::checkMealDistribution(); }

    // Writes the ".ketogen" side file; "Kan ej spara egna normuppgifter" when that fails.
    bool saveSideFile(const QString& path, Prompter& prompter) const;
    // Reads a ".ketogen" side file and computes; the day-norm grid then shows the saved texts,
    // so values the user typed over the computed ones come back. Opening a calculation presses
    // "Verkställ" afterwards.
    bool loadSideFile(const QString& path, Prompter& prompter);

private:
    Session& mSession;
    KetogenicInputs mInputs;
    KetogenicPlan mPlan;
    bool mComputed = false;
    Sex mComputedSex = Sex::Woman;
};

} // namespace velmora
