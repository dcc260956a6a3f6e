/*
 * Keeps the Harris-Benedict window's inputs and unit, and keeps the display in step with them:
 * each setter and a load recompute it. activate builds the norm through harrisBenedictNorm and
 * installs it in the session only when it succeeds.
 */
#include "norms/harrisbenedictcalculator.h"

#include "app/session.h"
#include "base/prompter.h"
#include "base/textfile.h"
#include "norms/sidefilelines.h"
#include "norms/standardrows.h"

namespace velmora {

void HarrisBenedictCalculator::setInputs(const HarrisBenedictInputs& inputs)
{
    mInputs = inputs;
    mDisplay = harrisBenedictDisplay(mInputs, mUnit);
}

void HarrisBenedictCalculator::setUnit(EnergyUnit unit)
{
    mUnit = unit;
    mDisplay = harrisBenedictDisplay(mInputs, mUnit);
}

bool HarrisBenedictCalculator::activate(Prompter& prompter)
{
    std::optional<NormRow> row;
    // A standard row is looked up only for a whole-number age; otherwise harrisBenedictNorm
    // refuses with its own message anyway.
    if (readWholeNumber(mInputs.ageText))
        row = standardRowOrCurrent(mSession.normTable(), harrisBenedictStandardRow(mInputs));
    const HarrisBenedictActivation made =
        harrisBenedictNorm(mSession.norm(), mInputs, mUnit, row, mSession.settings().idealShares());
    if (!made.norm) {
        prompter.inform(made.message);
        return false;
    }
    // Installed before recalculate so the totals use the new norm.
    mSession.norm() = *made.norm;
    mSession.recalculate();
    // The caption shows the new norm's title until the next recalculation.
    mSession.setCaption(made.norm->title());
    return true;
}

bool HarrisBenedictCalculator::saveSideFile(const QString& path, Prompter& prompter) const
{
    if (writeTextLines(path, harrisBenedictFileLines(mInputs)))
        return true;
    prompter.inform(harrisbenedicttext::cannotSave());
    return false;
}

bool HarrisBenedictCalculator::loadSideFile(const QString& path)
{
    const auto bytes = readSideFileBytes(path);
    if (!bytes)
        return false;
    const bool read = readHarrisBenedictFile(*bytes, mInputs);
    // Recomputed even after a partial read, because the reader has already overwritten the inputs
    // it reached.
    mDisplay = harrisBenedictDisplay(mInputs, mUnit);
    return read;
}

} // namespace velmora
