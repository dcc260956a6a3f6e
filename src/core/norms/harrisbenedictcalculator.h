#pragma once

#include "norms/harrisbenedict.h"

namespace velmora {

class Prompter;
class Session;

// The Harris-Benedict window's state and operations: its inputs and unit, what it shows
// (display()) and "OK".
class HarrisBenedictCalculator
{
public:
    explicit HarrisBenedictCalculator(Session& session) : mSession(session) {}

    // The inputs as the window shows them.
    const HarrisBenedictInputs& inputs() const { return mInputs; }
    // The unit of the energy need (kcal at start).
    EnergyUnit unit() const { return mUnit; }
    // What Edit2 and EditBMI show.
    const HarrisBenedictDisplay& display() const { return mDisplay; }

    // A key in the grid or a change of sex: takes the inputs and recomputes the display.
    void setInputs(const HarrisBenedictInputs& inputs);
    // A change of unit: recomputes the display.
    void setUnit(EnergyUnit unit);

    // "OK": makes the Harris-Benedict norm active and recalculates; the window then hides. When
    // the age is not a whole number or no energy need is shown, the message says so and nothing
    // changes (false).
    bool activate(Prompter& prompter);

    // Writes the ".harris" side file; "Kan ej spara uppgifterna för Harris Benedicts formel"
    // when that fails.
    bool saveSideFile(const QString& path, Prompter& prompter) const;
    // Reads a ".harris" side file into the inputs (the unit stays) and recomputes the display. A
    // file that cannot be read is passed over silently (false).
    bool loadSideFile(const QString& path);

private:
    Session& mSession;
    HarrisBenedictInputs mInputs;
    EnergyUnit mUnit = EnergyUnit::Kcal;
    HarrisBenedictDisplay mDisplay = harrisBenedictDisplay(HarrisBenedictInputs(), mUnit);
};

} // namespace velmora
