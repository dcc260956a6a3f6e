/*
 * Holds the personal norm window's inputs and keeps its estimate in step by recomputing after each
 * change. activate turns the inputs into the session's active norm, using the standard table and
 * the ideal shares, while the side-file methods save or restore only the inputs.
 */
#include "norms/personalnormcalculator.h"

#include "app/session.h"
#include "base/prompter.h"
#include "base/textfile.h"
#include "norms/sidefilelines.h"

namespace velmora {

void PersonalNormCalculator::compute()
{
    mEstimate = estimatePersonalNorm(mInputs);
}

void PersonalNormCalculator::setInputs(const PersonalNormInputs& inputs)
{
    mInputs = inputs;
    compute();
}

void PersonalNormCalculator::setSpecialSickLevelText(const QString& text)
{
    mInputs.specialSickLevelText = text;
    mInputs.sickLevel = kSpecialSickLevel;
    compute();
}

// Items outside the group are ignored. A valid item is stored even when the children's message is
// shown, so it counts at the next recompute.
void PersonalNormCalculator::chooseGroupItem(int& target, int item, Prompter& prompter)
{
    if (item < 0 || item >= kPersonalGroupItemCount)
        return;
    target = item;
    if (const auto message = adultGroupClickMessage(mInputs)) {
        prompter.inform(*message);
        return;
    }
    compute();
}

void PersonalNormCalculator::chooseWork(int item, Prompter& prompter)
{
    chooseGroupItem(mInputs.work, item, prompter);
}

void PersonalNormCalculator::chooseLeisure(int item, Prompter& prompter)
{
    chooseGroupItem(mInputs.leisure, item, prompter);
}

bool PersonalNormCalculator::activate(Prompter& prompter)
{
    // Recomputing first keeps estimate() matching the inputs, also when approval fails.
    compute();
    if (!personalNormApproved(mInputs)) {
        prompter.inform(personalnormtext::notApproved());
        return false;
    }
    std::optional<NormRow> row;
    // No row number above the table's ages, or a number the table lacks, leaves row empty;
    // personalNorm then keeps the previous norm's number and name.
    if (const auto number = personalNormStandardRow(mInputs))
        row = mSession.normTable().findRow(*number);
    mSession.norm() =
        personalNorm(mSession.norm(), mInputs, row, mSession.settings().idealShares());
    mSession.calculation().setModified(true);
    // The bars and figures must not go on comparing with the norm that was replaced.
    mSession.recalculate();
    return true;
}

bool PersonalNormCalculator::saveSideFile(const QString& path, Prompter& prompter) const
{
    if (writeTextLines(path, personalNormFileLines(mInputs)))
        return true;
    prompter.inform(personalnormtext::cannotSave());
    return false;
}

bool PersonalNormCalculator::loadSideFile(const QString& path)
{
    const auto bytes = readSideFileBytes(path);
    // The recompute also runs after a failed read, because the fields read before the failure stay
    // in mInputs.
    const bool read = bytes && readPersonalNormFile(*bytes, mInputs);
    compute();
    return read;
}

} // namespace velmora
