#pragma once

#include "nutrients/tablelayout.h"

#include <QString>
#include <array>

namespace velmora {

// Fixed capacities of a calculation: they are part of the file formats and of what the windows
// show, so they never grow.
constexpr int kDayCount = 21;
constexpr int kMealCount = 9;
constexpr int kRowsPerMeal = 200; // row 0 is the grid's header row and is never filled
constexpr int kLastRow = 199;
constexpr int kAlternativeUnitCount = 4;

// Quarter-hour slots of a day, 0..95, and the extra slot for rows without a clock time.
constexpr int kNoTimeSlot = 96;
constexpr int kTimeSlotCount = 97;

// The largest amount of one meal row, in grams (100 kg): far beyond what anyone eats of a food,
// so a larger figure is a typing mistake that would swamp every sum.
constexpr float kMaxRowGrams = 100000.0f;

// The code of a meal row that holds no food.
inline QString emptyRowCode()
{
    return QStringLiteral("0");
}

// One value per nutrient slot 0..71 (slot = field number - 15).
using NutrientValues = std::array<float, kNutrientCount>;
// One count per nutrient slot.
using NutrientCounts = std::array<int, kNutrientCount>;

// A household unit a food can be measured in, as its register gives it.
struct AlternativeUnit
{
    QString name;
    float weight = 0.0f; // grams of one unit
};

// One food of a meal, with everything copied from its register at the moment it was put into
// the meal, so that the sums never read the registers again.
struct MealRow
{
    // Capacities of the texts, as the calculation file and the grid expect them.
    static constexpr int kCodeCapacity = 81;
    static constexpr int kNameCapacity = 80;
    static constexpr int kUnitCapacity = 16;
    static constexpr int kExtraCapacity = 20;
    static constexpr int kTimeTextCapacity = 5;

    QString code = emptyRowCode();
    QString name;
    QString unit;
    float unitWeight = 0.0f;
    std::array<AlternativeUnit, kAlternativeUnitCount> alternativeUnits{};
    float grams = 0.0f;
    float pricePerKg = 0.0f;
    float waste = 0.0f;
    QString extra;
    QString timeText;
    int timeSlot = 0;
    NutrientValues nutrients{}; // per 100 g; -1 means the register has no value

    // Whether the row holds a food (its code is not the empty row marker "0").
    bool isInUse() const
    {
        // The size is stored inline, so most rows are told apart without touching the text.
        return !(code.size() == 1 && code.front() == QLatin1Char('0'));
    }

    // Cuts every text to its capacity.
    void cutTexts();

    // Clears what "New" clears: code "0", name, unit, unit weight, grams, price, time text and
    // nutrients. The alternative units, waste, extra text and time slot keep their values.
    void clearForNew();
};

// The grid's text for a gram amount: "-" at 0.01 g or less, one decimal up to 9.9 g, whole
// grams above.
QString gramsCellText(float grams);

} // namespace velmora
