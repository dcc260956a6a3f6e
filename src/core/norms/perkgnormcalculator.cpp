/*
 * Keeps the per-kg window's state: the per-kg table read through NormTable, the inputs with the
 * grid texts, the chosen row number, the row last previewed and the captions. Every preview first
 * brings the table's kJ and kcal up to date and then reads the per-kg row again. The standard row
 * then comes from the session's norm table. Activation refuses an empty grid, names the norm after
 * the previewed row, derives the ideal shares and recalculates.
 */
#include "norms/perkgnormcalculator.h"

#include "app/session.h"
#include "base/prompter.h"
#include "base/textfile.h"
#include "norms/sidefilelines.h"
#include "norms/standardrows.h"

#include <algorithm>

namespace velmora {

bool PerKgNormCalculator::openTable()
{
    // NormTable::open also puts the cursor on the primary index, which findRow and currentRow rely
    // on.
    return mTable.open(mSession.workingDirectory(), perKgNormTableName());
}

bool PerKgNormCalculator::updateEnergyFields()
{
    // The table's failure reason is not collected; only the result is returned.
    return updatePerKgEnergyFields(mTable.table());
}

bool PerKgNormCalculator::chooseRow(int number, Prompter& prompter)
{
    // The energy fields are updated before the row is read, so the preview sees current kJ and
    // kcal.
    updateEnergyFields();
    // The number is kept even when no row has it, so later previews try it again before falling
    // back to the cursor's row.
    mCurrentNumber = number;
    const auto row = mTable.findRow(number);
    if (!row)
        return false;
    previewRow(*row, prompter);
    return true;
}

void PerKgNormCalculator::setInputs(const PerKgNormInputs& inputs, Prompter& prompter)
{
    mInputs = inputs;
    preview(prompter);
}

void PerKgNormCalculator::setDayNormText(int column, const QString& text)
{
    if (column >= 0 && column < kDayNormColumnCount)
        mInputs.dayNorm[column] = text;
}

void PerKgNormCalculator::preview(Prompter& prompter)
{
    updateEnergyFields();
    // Read again: the energy fields of the row may just have been rewritten.
    std::optional<NormRow> row = mCurrentNumber ? mTable.findRow(*mCurrentNumber) : std::nullopt;
    // With no number chosen, or none found, the cursor's row is used; a table that is empty or
    // closed gives no preview.
    if (!row)
        row = mTable.currentRow();
    if (row)
        previewRow(*row, prompter);
}

void PerKgNormCalculator::previewRow(const NormRow& perKgRow, Prompter& prompter)
{
    std::optional<NormRow> standardRow;
    if (const auto number = perKgStandardRow(mInputs))
        standardRow = standardRowOrCurrent(mSession.normTable(), *number);
    const PerKgPreview made = perKgPreview(mInputs, perKgRow, standardRow, mSession.catalogue());
    // The stop message is shown even when nothing was computed.
    if (!made.message.isEmpty())
        prompter.inform(made.message);
    if (!made.computed)
        return;
    // The norm named on the activation button is the one whose values the grid shows.
    mChosenRow = perKgRow;
    mInputs.dayNorm = made.dayNorm;
    mActivateCaption = made.activateCaption;
}

bool PerKgNormCalculator::activate(Prompter& prompter)
{
    const auto& grid = mInputs.dayNorm;
    // Only the nutrient columns are checked. When all of them are empty the function returns false
    // without a message and the norm stays as it was.
    if (std::all_of(grid.cbegin(), grid.cbegin() + kNutrientCount,
                    [](const QString& text) { return text.isEmpty(); }))
        return false;
    // Without a previewed row, the current norm's name is kept.
    const QString name = mChosenRow ? mChosenRow->name : mSession.norm().name();
    const PerKgActivation made = perKgNorm(mSession.norm(), mInputs, name);
    mSession.norm() = made.norm;
    mWindowCaption = made.caption;
    // The ideal shares are derived after the new norm is set, so they come from its values, and
    // before recalculate, which uses them.
    mSession.deriveIdealEnergyShares();
    mSession.recalculate();
    prompter.inform(made.message);
    return true;
}

bool PerKgNormCalculator::unlock(Prompter& prompter)
{
    return mSession.unlock(LockForm::FixedPassword, prompter);
}

bool PerKgNormCalculator::saveSideFile(const QString& path, Prompter& prompter) const
{
    if (writeTextLines(path, perKgNormFileLines(mInputs)))
        return true;
    prompter.inform(perkgtext::cannotSave());
    return false;
}

bool PerKgNormCalculator::loadSideFile(const QString& path)
{
    const auto bytes = readSideFileBytes(path);
    // False on an unreadable or short file, and the inputs may then be partly overwritten. No
    // preview is run, so the grid keeps the saved texts.
    return bytes && readPerKgNormFile(*bytes, mInputs);
}

} // namespace velmora
