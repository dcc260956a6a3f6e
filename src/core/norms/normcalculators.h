#pragma once

#include "norms/activitycalculator.h"
#include "norms/harrisbenedictcalculator.h"
#include "norms/ketogeniccalculator.h"
#include "norms/ownenergynormcalculator.h"
#include "norms/perkgnormcalculator.h"
#include "norms/personalnormcalculator.h"

#include <QString>
#include <QStringList>

namespace velmora {

class Prompter;
class Session;

// The state behind the windows that compute a norm (personal norm, activities,
// Harris-Benedict, own energy intake, per kg body weight, ketogenic diet), owned by the session
// for the run, and the side files that keep their inputs beside a calculation.
class NormCalculators
{
public:
    explicit NormCalculators(Session& session);

    // What the windows do once at start: read the activity catalogue, open the per-kg table and
    // preview the own energy norm from its defaults. Returns the problems to report (a
    // catalogue or table that cannot be read); the program goes on without them.
    QStringList start();

    // The personal norm window.
    PersonalNormCalculator& personal() { return mPersonal; }
    // The activities window and its catalogue.
    ActivityCalculator& activities() { return mActivities; }
    // The Harris-Benedict window.
    HarrisBenedictCalculator& harrisBenedict() { return mHarrisBenedict; }
    // The own energy intake window.
    OwnEnergyNormCalculator& ownEnergy() { return mOwnEnergy; }
    // The per kg body weight window.
    PerKgNormCalculator& perKg() { return mPerKg; }
    // The ketogenic calculator.
    KetogenicCalculator& ketogenic() { return mKetogenic; }

    // Writes the side file of a norm kind (its inputs) to `path`; false, with the kind's
    // message, when it cannot be written, and for a kind without a side file.
    bool writeSideFile(const QString& kind, const QString& path, Prompter& prompter);
    // Reads the side file of a norm kind from `path` into that window's inputs, as opening a
    // calculation does; false when it cannot be read (or only in part) and for a kind without
    // a side file.
    bool readSideFile(const QString& kind, const QString& path, Prompter& prompter);

private:
    Session& mSession;
    PersonalNormCalculator mPersonal;
    ActivityCalculator mActivities;
    HarrisBenedictCalculator mHarrisBenedict;
    OwnEnergyNormCalculator mOwnEnergy;
    PerKgNormCalculator mPerKg;
    KetogenicCalculator mKetogenic;
};

// The message when a file the norm windows read at start cannot be opened.
inline QString cannotOpenNormFile(const QString& fileName)
{
    return QStringLiteral("Kan ej öppna ") + fileName;
}

} // namespace velmora
