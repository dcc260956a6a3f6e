#pragma once

#include "calc/idealshares.h"
#include "calc/mealrow.h"

#include <QString>
#include <QStringList>
#include <array>

namespace velmora {

// Grams of the energy givers that supply an energy need at the ideal shares.
struct EnergyGiverGrams
{
    float protein = 0.0f;
    float fat = 0.0f;
    float carbohydrate = 0.0f;
    float saturated = 0.0f;
    float monoUnsaturated = 0.0f;
    float polyUnsaturated = 0.0f;
};

// The grams of protein, fat, carbohydrate and fatty acids that give `kj` kJ a day at the ideal
// shares (share % of the energy, at 17, 37, 17 and 37 kJ per gram).
EnergyGiverGrams gramsForEnergyNeed(float kj, const IdealShares& shares);

// The meal distribution and the ideal energy shares (the meal split belongs to the calculation,
// which is saved with it). The grid cells are kept as typed, so the settings file gets back exactly
// what the user wrote; the numbers take effect when the cells are applied.
class Settings
{
public:
    // Creates the built-in defaults.
    Settings();

    // The settings file in the working directory.
    static QString fileName() { return QStringLiteral("velmora.para"); }
    // The row labels of the meal distribution grid before any language switch names the rows
    // after the meal buttons.
    static QStringList mealRowLabels();

    // The nine meal distribution cells (percent of the daily need), as typed.
    const std::array<QString, kMealCount>& mealCells() const { return mMealCells; }
    // Sets one meal distribution cell (not applied yet).
    void setMealCell(int meal, const QString& text);
    // The six ideal energy share cells, as typed.
    const std::array<QString, kIdealShareCount>& idealCells() const { return mIdealCells; }
    // Sets one ideal share cell (not applied yet).
    void setIdealCell(int index, const QString& text);

    // The applied meal fractions (percent / 100).
    const std::array<float, kMealCount>& mealDistribution() const { return mMealDistribution; }
    // The applied ideal energy shares.
    const IdealShares& idealShares() const { return mIdealShares; }
    // Back to the built-in defaults.
    void resetToDefaults();
    // Reads the 15 cells of a settings file and applies them; a missing line reads as an empty
    // cell. Returns false, keeping the defaults, when the file cannot be read.
    bool load(const QString& path);
    // Parses the cells into the meal fractions and the ideal shares.
    void apply();
    // Parses only the nine meal cells into the meal fractions.
    void applyMealCells();
    // Writes the 15 cells as they stand; false when the file cannot be written.
    bool save(const QString& path) const;

    // Sets the ideal shares and the cells that show them (from a norm, not from the user).
    void setIdealShares(const IdealShares& shares,
                        const std::array<QString, kIdealShareCount>& cells);
    // Sets the meal fractions and the cells that show them (from a norm, not from the user).
    void setMealDistribution(const std::array<float, kMealCount>& fractions,
                             const std::array<QString, kMealCount>& cells);

private:
    std::array<QString, kMealCount> mMealCells;
    std::array<QString, kIdealShareCount> mIdealCells;
    std::array<float, kMealCount> mMealDistribution{};
    IdealShares mIdealShares;
};

} // namespace velmora
