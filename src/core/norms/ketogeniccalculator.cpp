#include "norms/ketogeniccalculator.h"

#include "app/session.h"
#include "base/prompter.h"
#include "base/textfile.h"
#include "norms/sidefilelines.h"
#include "norms/standardrows.h"

#include <algorithm>

namespace velmora {

namespace {

// The sex line and the six inputs come before the grid texts; a file with 87 grid texts has
// at least 103 lines, one of an older version fewer.
constexpr int kKetogenicInputLines = 7;
constexpr int kKetogenicFullLines = 103;

} // namespace

void KetogenicCalculator::setInputs(const KetogenicInputs& inputs, Prompter& prompter)
{
    mInputs = inputs;
    compute(prompter);
}

void KetogenicCalculator::compute(Prompter& prompter)
{
    std::optional<NormRow> row;
    if (const auto number = ketogenicStandardRow(mInputs))
        row = standardRowOrCurrent(mSession.normTable(), *number);
    const KetogenicComputation made = computeKetogenic(mInputs, row, mSession.catalogue());
    if (!made.computed) {
        prompter.inform(made.message);
        return;
    }
    mPlan = made.plan;
    mComputed = true;
    mInputs.dayNorm = made.dayNorm;
    mComputedSex = mInputs.sex;
}

void KetogenicCalculator::setDayNormText(int column, const QString& text)
{
    if (column >= 0 && column < kDayNormColumnCount)
        mInputs.dayNorm[column] = text;
}

bool KetogenicCalculator::apply()
{
    if (!mComputed)
        return false;
    Settings& settings = mSession.settings();
    const KetogenicActivation made =
        ketogenicNorm(mSession.norm(), mInputs, mPlan, mComputedSex, settings.mealCells());
    mSession.norm() = made.norm;
    settings.setMealDistribution(made.mealDistribution, made.mealCells);
    mSession.recalculate();
    return true;
}

bool KetogenicCalculator::saveSideFile(const QString& path, Prompter& prompter) const
{
    if (writeTextLines(path, ketogenicFileLines(mInputs)))
        return true;
    prompter.inform(ketogenictext::cannotSave());
    return false;
}

bool KetogenicCalculator::loadSideFile(const QString& path, Prompter& prompter)
{
    const auto bytes = readSideFileBytes(path);
    if (!bytes)
        return false;
    const bool complete = readKetogenicFile(*bytes, mInputs);
    const DayNormTexts saved = mInputs.dayNorm;
    compute(prompter);
    // Compute rebuilds the grid from the standard row, but the saved grid holds what the user
    // activated, adjustments included: the columns the file holds are put back.
    const int lines = SideFileLines(*bytes).count();
    const int held = std::clamp(lines - kKetogenicInputLines, 0,
                                sideFileGridTextCount(lines, kKetogenicFullLines));
    for (int c = 0; c < held; ++c)
        mInputs.dayNorm[c] = saved[c];
    return complete;
}

} // namespace velmora
