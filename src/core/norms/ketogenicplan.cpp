/*
 * Turns the ketogenic calculator's inputs into a daily plan, a day-norm preview and, on
 * "Verkställ", the active norm with an equal meal distribution. computeKetogenic derives the plan
 * and the grid texts. ketogenicNorm later takes its values from those grid texts as the user left
 * them, so the applied norm follows the grid, not the plan. The side-file functions write and read
 * the sex, six texts and the grid in one fixed order.
 */
#include "norms/ketogenicplan.h"

#include "base/numbers.h"
#include "calc/totals.h"
#include "norms/energyneed.h"
#include "norms/sidefilelines.h"
#include "norms/standardrows.h"

#include <cmath>

namespace velmora {

namespace {

constexpr int kOlderFileThreshold = 103;
constexpr int kDistributedMeals = 5;

} // namespace

KetogenicPlan ketogenicPlan(const KetogenicInputs& in)
{
    const double weight = readNumber(in.weightText);
    const double ratio = std::max(0.0f, readNumber(in.ratioText));
    KetogenicPlan plan;
    // At least one meal, so the per-meal division in the results grid never divides by zero or by
    // a negative count.
    plan.meals = std::max(1.0f, readNumber(in.mealsText));
    const double kcal = weight * readNumber(in.kcalPerKgText);
    const double protein = weight * readNumber(in.proteinPerKgText);
    // Example: weight 20, 80 kcal/kg, 1.5 g protein/kg and ratio 4 give kcal 1600 and protein 30.
    // Carbohydrate is then 1600 / 40 - 30 = 10 and fat (10 + 30) x 4 = 160; check: 9 x 160 + 4 x
    // 40 = 1600.
    const double carbohydrate = kcal / (9.0 * ratio + 4.0) - protein;
    plan.kcal = float(kcal);
    plan.protein = float(protein);
    plan.carbohydrate = float(carbohydrate);
    plan.fat = float((carbohydrate + protein) * ratio);
    return plan;
}

std::array<std::array<QString, 3>, 5> ketogenicResultCells(const KetogenicPlan& plan)
{
    const double m = plan.meals;
    // Each row holds the label, the day value, and the day value divided by the meals, both with
    // two decimals.
    auto row = [&](const char* label, float perDay) -> std::array<QString, 3> {
        return {QString::fromUtf8(label), formatFixed(perDay, 2), formatFixed(perDay / m, 2)};
    };
    return {{{QString(), QStringLiteral("Per dag"), QStringLiteral("Per måltid")},
             row("Kalorier", plan.kcal),
             row("Fett g", plan.fat),
             row("Prot g", plan.protein),
             row("Kolh. g", plan.carbohydrate)}};
}

std::optional<int> ketogenicStandardRow(const KetogenicInputs& inputs)
{
    const auto age = readWholeNumber(inputs.ageText);
    if (!age)
        return std::nullopt;
    return ketogenicRowNumber(inputs.sex, *age);
}

KetogenicComputation computeKetogenic(const KetogenicInputs& in,
                                      const std::optional<NormRow>& standardRow,
                                      const NutrientCatalogue& catalogue)
{
    KetogenicComputation out;
    // Without a whole-number age, computed stays false and no plan is made.
    if (!readWholeNumber(in.ageText)) {
        out.message = ketogenictext::ageNotWhole();
        return out;
    }
    out.computed = true;
    out.plan = ketogenicPlan(in);
    copyStandardSlots(standardRow, out.values);
    out.values[slot::kEnergyKcal] = out.plan.kcal;
    // For example 1600 kcal gives 6694.4 kJ.
    out.values[slot::kEnergyKj] = float(double(out.plan.kcal) * kKjPerKcal);
    out.values[slot::kProtein] = out.plan.protein;
    out.values[slot::kFat] = out.plan.fat;
    out.values[slot::kCarbohydrate] = out.plan.carbohydrate;
    out.dayNorm = dayNormTexts(out.values, catalogue);
    return out;
}

std::array<float, kMealCount> ketogenicMealDistribution(float meals)
{
    std::array<float, kMealCount> fractions{};
    static constexpr float kShares[kDistributedMeals] = {1.0f, 0.5f, 0.33f, 0.25f, 0.2f};
    for (int m = 1; m <= kDistributedMeals; ++m) {
        // Exact float comparison: only 1, 2, 3, 4 or 5 meals fill fractions, while 2.5 or 6 leaves
        // all nine at 0.
        if (meals != float(m))
            continue;
        for (int i = 0; i < m; ++i)
            fractions[i] = kShares[m - 1];
    }
    return fractions;
}

KetogenicActivation ketogenicNorm(const ActiveNorm& previous, const KetogenicInputs& inputs,
                                  const KetogenicPlan& plan, Sex computedSex,
                                  const std::array<QString, kMealCount>& mealCells)
{
    KetogenicActivation out;
    out.norm = previous;
    out.norm.setTitle(QStringLiteral("Ketogen norm: ") + formatFixed(plan.meals, 0) +
                      QStringLiteral(" måltider/dag, ") + sexWord(computedSex) +
                      QStringLiteral("  ") + inputs.ageText + QStringLiteral(" år, ") +
                      formatFixed(plan.kcal, 2) + QStringLiteral(" kcal/dag"));
    // The values come from the grid texts, so edits typed after Compute count, while the title
    // uses the plan and sex of the last Compute.
    out.norm.setValues(dayNormValues(inputs.dayNorm));
    out.norm.setKind(normkind::ketogenic());
    out.mealDistribution = ketogenicMealDistribution(plan.meals);
    out.mealCells = mealCells;
    // Only the first five cells are rewritten: 4 meals give 25, 25, 25, 25 and 0, and the last
    // four keep the settings' texts.
    for (int i = 0; i < kDistributedMeals; ++i)
        out.mealCells[i] = formatFixed(double(out.mealDistribution[i]) * 100.0, 0);
    return out;
}

QStringList ketogenicFileLines(const KetogenicInputs& in)
{
    QStringList lines = {sexWord(in.sex),     in.ageText,   in.weightText, in.kcalPerKgText,
                         in.proteinPerKgText, in.ratioText, in.mealsText};
    // The grid texts follow the seven input lines, then the padding lines.
    lines << gridTextLines(in.dayNorm) << sideFileDummyLines();
    return lines;
}

bool readKetogenicFile(const QByteArray& bytes, KetogenicInputs& in)
{
    SideFileLines file(bytes);
    const auto sex = file.next();
    if (!sex)
        return false;
    in.sex = sexFromWord(*sex);
    for (QString* text : {&in.ageText, &in.weightText, &in.kcalPerKgText, &in.proteinPerKgText,
                          &in.ratioText, &in.mealsText}) {
        const auto line = file.next();
        if (!line)
            return false;
        *text = *line;
    }
    // A file with fewer than kOlderFileThreshold lines is read with the smaller grid; the result
    // tells whether all the expected texts were present.
    return file.readGridTexts(in.dayNorm, sideFileGridTextCount(file.count(), kOlderFileThreshold));
}

} // namespace velmora
