#pragma once

#include "norms/personalnorm.h"

namespace velmora {

class Prompter;
class Session;

// The personal norm window's state and operations ("Personlig norm, BMI"): its inputs, what it
// shows, and "OK". The window shows estimate() after every call.
class PersonalNormCalculator
{
public:
    explicit PersonalNormCalculator(Session& session) : mSession(session) {}

    // The inputs as the window shows them.
    const PersonalNormInputs& inputs() const { return mInputs; }
    // The energy need and BMI of the last computation.
    const PersonalNormEstimate& estimate() const { return mEstimate; }

    // A change of age, weight, height, energy per kg, sex, healthy/sick or sick level: takes the
    // inputs and recomputes.
    void setInputs(const PersonalNormInputs& inputs);
    // Typing the special sick level: takes the text, selects "Special, BMR=" and recomputes.
    void setSpecialSickLevelText(const QString& text);
    // A click on an item of the work group: the item is taken; below 12 years the message is
    // shown and nothing is recomputed.
    void chooseWork(int item, Prompter& prompter);
    // A click on an item of the leisure group, as chooseWork().
    void chooseLeisure(int item, Prompter& prompter);

    // "OK": computes and, when the person's data are approved, makes the personal norm active,
    // marks the calculation as changed and recalculates. Otherwise shows "Personuppgifter ej
    // godkända." and leaves the norm as it was. The window hides itself either way.
    bool activate(Prompter& prompter);

    // Writes the ".pers" side file; "Kan ej spara persondata" when that fails.
    bool saveSideFile(const QString& path, Prompter& prompter) const;
    // Reads a ".pers" side file into the inputs and recomputes without activating (the
    // calculation's norm file holds the norm). False when the file cannot be read or ends early
    // or holds an item that is no whole number of its group; what was read stays.
    bool loadSideFile(const QString& path);

private:
    void chooseGroupItem(int& target, int item, Prompter& prompter);
    void compute();

    Session& mSession;
    PersonalNormInputs mInputs;
    PersonalNormEstimate mEstimate = estimatePersonalNorm(PersonalNormInputs());
};

} // namespace velmora
