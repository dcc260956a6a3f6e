/*
 * Implements ActivityCalculator. It holds the activity catalogue, the person and list inputs, the
 * unit, the current row and the last computed day. Every call that changes inputs or unit ends in
 * recompute. That call computes the day, puts the resulting activity norm into the session, then
 * asks the session to recalculate. The catalogue is read and written as text files, while lists
 * are read and written as side files chosen through the Prompter's dialogs.
 */
#include "norms/activitycalculator.h"

#include "app/session.h"
#include "base/prompter.h"
#include "base/textfile.h"
#include "norms/sidefilelines.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {

namespace {

// "aktiv.txt" grows with the user's own activities; it is still far from this.
constexpr qint64 kMaxCatalogueBytes = 4 << 20;

// Only the last suffix is replaced, and a name without one gains it. Example: "/d/week.1.txt"
// becomes "/d/week.1.akt", and "/d/list" becomes "/d/list.akt".
QString withExtension(const QString& path, const QString& extension)
{
    const QFileInfo info(path);
    return QDir(info.path()).filePath(info.completeBaseName() + extension);
}

} // namespace

bool ActivityCalculator::loadCatalogue(const QString& path)
{
    // Cleared first, so every failure leaves an empty catalogue.
    mCatalogue.clear();
    const auto bytes = readBytes(path);
    if (!bytes || bytes->size() > kMaxCatalogueBytes)
        return false;
    mCatalogue = readActivityCatalogue(*bytes);
    return true;
}

void ActivityCalculator::setCatalogue(const std::vector<Activity>& activities)
{
    mCatalogue = activities;
    // Rows past kActivityCatalogueCapacity are dropped.
    if (int(mCatalogue.size()) > kActivityCatalogueCapacity)
        mCatalogue.resize(kActivityCatalogueCapacity);
}

bool ActivityCalculator::saveCatalogue(const QString& path, Prompter& prompter) const
{
    if (!writeTextLines(path, activityCatalogueLines(mCatalogue))) {
        prompter.inform(activitycataloguetext::cannotSave());
        return false;
    }
    prompter.inform(activitycataloguetext::saved());
    return true;
}

bool ActivityCalculator::saveCatalogue(Prompter& prompter) const
{
    return saveCatalogue(mSession.workingFile(activityCatalogueFileName()), prompter);
}

bool ActivityCalculator::unlockCatalogue(Prompter& prompter)
{
    return mSession.unlock(LockForm::FixedPassword, prompter);
}

void ActivityCalculator::setCurrentRow(int row)
{
    // A row outside the list is ignored and the current row stays.
    if (row >= 0 && row < kActivityListCapacity)
        mCurrentRow = row;
}

void ActivityCalculator::setPerson(const QString& ageText, const QString& weightText, Sex sex)
{
    mInputs.ageText = ageText;
    mInputs.weightText = weightText;
    mInputs.sex = sex;
    recompute();
}

void ActivityCalculator::setUnit(EnergyUnit unit)
{
    mUnit = unit;
    recompute();
}

bool ActivityCalculator::addActivity(int catalogueIndex, Prompter& prompter)
{
    if (catalogueIndex < 0 || catalogueIndex >= int(mCatalogue.size()))
        return false;
    // Qualified so that the free function is called rather than this member, whose name hides it
    // inside the class.
    const auto row = velmora::addActivity(mInputs, mCatalogue[catalogueIndex]);
    if (!row) {
        prompter.inform(activitytext::listFull());
        return false;
    }
    mCurrentRow = *row;
    recompute();
    return true;
}

bool ActivityCalculator::changeMinutes(int delta)
{
    // When the change is refused, nothing is recomputed and the norm stays as it was.
    if (!changeActivityMinutes(mInputs, mCurrentRow, delta))
        return false;
    recompute();
    return true;
}

bool ActivityCalculator::editCell(int row, int column, const QString& text, Prompter& prompter)
{
    // Bounds are checked before mInputs.rows is indexed. The editable-column test comes second, so
    // an out-of-range row returns false without a message.
    if (row < 0 || row >= kActivityListCapacity)
        return false;
    if (!isActivityColumnEditable(column)) {
        prompter.inform(activitytext::columnNotEditable());
        return false;
    }
    mInputs.rows[row].minutes = text;
    recompute();
    return true;
}

bool ActivityCalculator::removeCurrentRow()
{
    if (!removeActivityRow(mInputs, mCurrentRow))
        return false;
    recompute();
    return true;
}

void ActivityCalculator::recompute()
{
    // mDay must be updated first because activityNorm below reads the new day.
    mDay = computeActivityDay(mInputs, mDay.bmr);
    std::optional<NormRow> row;
    // A standard norm row is looked up only when activityNormStandardRow names a number. Otherwise
    // activityNorm receives no row.
    if (const auto number = activityNormStandardRow(mInputs))
        row = mSession.normTable().findRow(*number);
    mSession.norm() =
        activityNorm(mSession.norm(), mInputs, mDay, row, mSession.settings().idealShares());
    // Runs after the norm is replaced, so the session's totals are computed against the new
    // activity norm.
    mSession.recalculate();
}

ActivityChart ActivityCalculator::chart() const
{
    const Totals& totals = mSession.totals();
    const int day = mSession.calculation().currentDay();
    float kcal = 0.0f;
    float kj = 0.0f;
    // A current day outside the session's day sums leaves both intake values at 0 in the chart.
    if (day >= 0 && day < int(totals.daySums.size())) {
        kcal = totals.daySums[day][slot::kEnergyKcal];
        kj = totals.daySums[day][slot::kEnergyKj];
    }
    return activityChart(mDay, kcal, kj, mUnit);
}

bool ActivityCalculator::saveList(const QString& path, Prompter& prompter) const
{
    if (writeTextLines(path, activityListFileLines(mInputs)))
        return true;
    prompter.inform(activitytext::cannotSave());
    return false;
}

bool ActivityCalculator::loadList(const QString& path, Prompter& prompter)
{
    const auto bytes = readSideFileBytes(path);
    bool read = false;
    // A missing or unreadable side file leaves read false and goes to the failure branch, like a
    // broken list.
    if (bytes) {
        read = readActivityListFile(*bytes, mInputs);
    }
    if (!read) {
        // What was read stays in the list, but the norm is not made from a broken list: a
        // calculation being opened keeps the norm it was saved with.
        prompter.inform(activitytext::cannotOpen());
        return false;
    }
    recompute();
    return true;
}

bool ActivityCalculator::saveListAs(Prompter& prompter) const
{
    const QString chosen =
        prompter.chooseSaveFile(activitytext::saveDialogTitle(), mSession.calculationDirectory(),
                                activitytext::saveDialogFilter());
    // An empty choice means the dialog gave no file. Nothing is written and the result is false.
    if (chosen.isEmpty())
        return false;
    return saveList(withExtension(chosen, QStringLiteral(".akt")), prompter);
}

bool ActivityCalculator::openList(Prompter& prompter)
{
    const QString chosen =
        prompter.chooseOpenFile(activitytext::openDialogTitle(), mSession.calculationDirectory(),
                                activitytext::openDialogFilter());
    // An empty choice returns false before any loading, leaving the list and norm untouched.
    if (chosen.isEmpty())
        return false;
    return loadList(chosen, prompter);
}

} // namespace velmora
