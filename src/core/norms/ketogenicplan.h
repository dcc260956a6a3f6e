#pragma once

#include "calc/mealrow.h"
#include "norms/activenorm.h"
#include "norms/daynormgrid.h"
#include "norms/person.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace velmora {

class NutrientCatalogue;

// What the ketogenic calculator keeps, exactly as its ".ketogen" side file does: the sex, the
// six texts of its input grid and the value row of its day-norm grid.
struct KetogenicInputs
{
    Sex sex = Sex::Woman;
    QString ageText;                                  // whole years
    QString weightText;                               // desired weight, kg
    QString kcalPerKgText;                            // kcal per kg and day
    QString proteinPerKgText = QStringLiteral("1,5"); // g per kg and day
    QString ratioText = QStringLiteral("4");          // fat : protein + carbohydrate, by weight
    QString mealsText = QStringLiteral("4");          // meals a day
    DayNormTexts dayNorm;

    bool operator==(const KetogenicInputs&) const = default;
};

// The daily plan: energy C = W x K, protein Pd = W x P, carbohydrate Cd = C / (9 R + 4) - Pd
// and fat Fd = (Cd + Pd) x R, so that 9 Fd + 4 (Pd + Cd) = C; each also per meal.
struct KetogenicPlan
{
    float meals = 1.0f; // M, at least 1
    float kcal = 0.0f;
    float fat = 0.0f;
    float protein = 0.0f;
    float carbohydrate = 0.0f;

    // Whether the carbohydrate is negative (the results grid draws it red).
    bool carbohydrateNegative() const { return carbohydrate < 0.0f; }
};

// The plan of the inputs. A negative ratio is taken as 0: it has no meaning, and at -4/9 it
// would divide by zero.
KetogenicPlan ketogenicPlan(const KetogenicInputs& inputs);

// The results grid StringGrid3: rows "Kalorier", "Fett g", "Prot g", "Kolh. g" with the label
// and the values per day and per meal (2 decimals). Row 0 holds the titles "Per dag" and "Per
// måltid".
std::array<std::array<QString, 3>, 5> ketogenicResultCells(const KetogenicPlan& plan);

// The standard row for the inputs' sex and whole-number age, or nullopt when the age is not a
// whole number.
std::optional<int> ketogenicStandardRow(const KetogenicInputs& inputs);

// What Compute shows.
struct KetogenicComputation
{
    // Whether it was computed: with an age that is not a whole number the results keep their
    // previous values and the message is shown.
    bool computed = false;
    QString message;
    KetogenicPlan plan;
    // The day-norm preview: slots 0 to 50 from the standard row, then kcal, kJ, protein, fat and
    // carbohydrate of the plan.
    NutrientValues values{};
    DayNormTexts dayNorm;
};

// Compute (every key in the input grid, and after loading the side file).
KetogenicComputation computeKetogenic(const KetogenicInputs& inputs,
                                      const std::optional<NormRow>& standardRow,
                                      const NutrientCatalogue& catalogue);

// The meal distribution of M meals a day: the first M fractions 1/M for 1 to 5 meals (0.33 for
// three), all nine 0 for any other M.
std::array<float, kMealCount> ketogenicMealDistribution(float meals);

// What "Verkställ" makes.
struct KetogenicActivation
{
    ActiveNorm norm;
    // The meal distribution it writes, and the settings' meal cells that show it (the first five
    // as whole percentages, the other four as they were).
    std::array<float, kMealCount> mealDistribution{};
    std::array<QString, kMealCount> mealCells;
};

// "Verkställ": the norm values are the day-norm grid's texts; titled "Ketogen norm: 4
// måltider/dag, Kvinna  10 år, 1600.00 kcal/dag" with the sex and the plan of the last Compute;
// kind "ketogennorm"; the meal distribution replaced by equal shares for the number of meals.
KetogenicActivation ketogenicNorm(const ActiveNorm& previous, const KetogenicInputs& inputs,
                                  const KetogenicPlan& plan, Sex computedSex,
                                  const std::array<QString, kMealCount>& mealCells);

// The 104 lines of a ".ketogen" side file.
QStringList ketogenicFileLines(const KetogenicInputs& inputs);

// Reads a ".ketogen" side file over `inputs`: the sex, six texts and 87 grid texts (66 when the
// file has fewer than 103 lines). Stops at the end of the file; returns whether every line
// expected was there.
bool readKetogenicFile(const QByteArray& bytes, KetogenicInputs& inputs);

// The texts of the ketogenic calculator.
namespace ketogenictext {
inline QString ageNotWhole()
{
    return QStringLiteral("Skriv ålder som ett heltal.");
}
// Shown whenever the window is closed.
inline QString checkMealDistribution()
{
    return QStringLiteral("När du räknat på ketogen kost bör du kolla måltidsfördelningen under "
                          "Arkiv/Inställningar, de kan ha ändrats.");
}
inline QString cannotSave()
{
    return QStringLiteral("Kan ej spara egna normuppgifter");
}
} // namespace ketogenictext

} // namespace velmora
