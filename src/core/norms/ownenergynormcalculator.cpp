/*
 * Keeps the own energy window's state between events: the inputs with the grid texts, the last sum
 * text and the sex the grid was last previewed for. A preview looks up the standard row in the
 * session's norm table, shows the preview's messages, and rewrites the grid only when the preview
 * was computed. Activation, saving to the standard table and the side file all work from the
 * stored inputs, so typed grid texts take effect. Loading a side file does not preview.
 */
#include "norms/ownenergynormcalculator.h"

#include "app/session.h"
#include "base/prompter.h"
#include "base/textfile.h"
#include "norms/sidefilelines.h"
#include "norms/standardrows.h"

namespace velmora {

void OwnEnergyNormCalculator::setInputs(const OwnEnergyNormInputs& inputs, Prompter& prompter)
{
    mInputs = inputs;
    preview(prompter);
}

void OwnEnergyNormCalculator::preview(Prompter& prompter)
{
    // The row stays nullopt when the age is not a whole number.
    std::optional<NormRow> row;
    if (const auto number = ownEnergyStandardRow(mInputs))
        row = standardRowOrCurrent(mSession.normTable(), *number);
    const OwnEnergyPreview made = ownEnergyPreview(mInputs, row, mSession.catalogue());
    for (const QString& message : made.messages)
        prompter.inform(message);
    // Messages are shown even when nothing was computed, for example the whole-number age message.
    if (!made.computed)
        return;
    mSumText = made.sumText;
    mInputs.dayNorm = made.dayNorm;
    // The sex is remembered here so that the title made at "OK" names the sex the grid values
    // belong to.
    mPreviewSex = mInputs.sex;
}

void OwnEnergyNormCalculator::setDayNormText(int column, const QString& text)
{
    // A column outside the grid is ignored.
    if (column >= 0 && column < kDayNormColumnCount)
        mInputs.dayNorm[column] = text;
}

void OwnEnergyNormCalculator::activate()
{
    const OwnEnergyActivation made = ownEnergyNorm(mSession.norm(), mInputs, mPreviewSex);
    mSession.norm() = made.norm;
    // The shares go into the settings before recalculate, so the recalculation uses them.
    mSession.settings().setIdealShares(made.shares, made.shareCells);
    mSession.recalculate();
}

bool OwnEnergyNormCalculator::saveAsStandardNorm(Prompter& prompter)
{
    const auto name =
        prompter.askText(ownenergytext::newNormCaption(), ownenergytext::newNormLabel(), QString());
    if (!name)
        return false;
    NormTable& table = mSession.normTable();
    QString error;
    // The stored values come from the grid texts, including any typed over the preview.
    if (!appendStandardNorm(table, *name, dayNormValues(mInputs.dayNorm), &error)) {
        prompter.inform(ownenergytext::cannotAddNewNorm(error));
        return false;
    }
    prompter.inform(ownenergytext::newNormAdded(*name));
    // The norm window lists the table afresh with the new row at its end.
    mSession.openNormTable();
    return true;
}

bool OwnEnergyNormCalculator::saveSideFile(const QString& path, Prompter& prompter) const
{
    if (writeTextLines(path, ownEnergyNormFileLines(mInputs)))
        return true;
    prompter.inform(ownenergytext::cannotSave());
    return false;
}

bool OwnEnergyNormCalculator::loadSideFile(const QString& path)
{
    const auto bytes = readSideFileBytes(path);
    if (!bytes)
        return false;
    // A failed read can leave the inputs partly overwritten; the preview sex is set all the same.
    const bool read = readOwnEnergyNormFile(*bytes, mInputs);
    // The grid shows the saved day norm, which was previewed for the saved sex.
    mPreviewSex = mInputs.sex;
    return read;
}

} // namespace velmora
