#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

struct FoodRecord;
class FoodRegisters;
class NutrientCatalogue;
class NutrientSelection;

// The alcohol factor when alcohol is counted ("Räkna med Alkohol"), in kJ per g x 100.
constexpr double kCountedAlcoholFactor = 2900.0;

// The shares, in percent, of a food's energy from protein, fat, carbohydrate and alcohol.
struct FoodEnergyShares
{
    double protein = 0;
    double fat = 0;
    double carbohydrate = 0;
    double alcohol = 0;

    bool operator==(const FoodEnergyShares&) const = default;
};

// The energy shares of 100 g of a food: E = protein x 1700 + fat x 3700 + carbohydrate x 1700 +
// alcohol x alcoholFactor; each share is 100 x its part / E, all four 0 when E is 5 or less.
// A missing value counts as 0.
FoodEnergyShares foodEnergyShares(const FoodRecord& food, double alcoholFactor);

// What "Visa näringen per 100g" shows for a code.
struct NutrientsPer100g
{
    bool found = false;
    QString message;         // when not found: "Livsmedel med nr " + code + " finns ej."
    QStringList lines;       // the food values lines (see foodValueLines())
    FoodEnergyShares shares; // all 0 when not found
};

// The values per 100 g of the food with this code, looked up in lunova100, fabrikant, egna and
// dabas in that order: the food values lines (every nutrient when `all`, else the selected
// ones) and the energy shares at the given alcohol factor.
NutrientsPer100g nutrientsPer100g(const QString& code, const FoodRegisters& registers,
                                  const NutrientCatalogue& catalogue,
                                  const NutrientSelection& selection, bool all,
                                  double alcoholFactor);

// The two panels of the nutrients-per-100-g window, each with its lines and pie shares.
struct NutrientPanels
{
    QStringList leftLines;
    FoodEnergyShares leftShares;
    QStringList rightLines;
    FoodEnergyShares rightShares;
    // The shares of the food shown last; cleared by a code that was not found, so the food
    // shown next hands the right pie empty shares.
    FoodEnergyShares lastShares;

    // Shows a newly looked-up food. Not found: only the last shares are cleared (the caller
    // shows the message). With the left panel locked the food goes to the
    // right; otherwise the left panel's food moves to the right and the new one takes the left.
    void show(const NutrientsPer100g& food, bool lockLeft);
};

// Number of rows of the change window's grid: five descriptive rows and the 72 nutrients.
constexpr int kChangeGridRows = 77;

// What the change window "Ändra i livsmedelstabell" shows for a code.
struct FoodChangeData
{
    bool found = false;
    QString message;      // when not found: "Livsmedel med nr " + code + " finns ej."
    QString code;         // the code asked for
    QString registerKind; // "lunova", "fabrikant", "egna" or "dabas"; empty when not found
    QString caption;      // the food's name
    QStringList labels;   // column 0, rows 0..76: "Livsmedel" ... "Avfall %", nutrient labels
    QStringList values;   // column 1, rows 0..76 (empty texts when not found)
    // Per row, whether the register holds no value there (a nutrient shows as 0 then).
    QList<bool> missing;
};

// The change window's data for the food with this code from the first register that holds it
// (lunova100, fabrikant, egna, dabas): the name, Enhet, Portionsstorlek, Grupp1 and waste as
// their field texts, then every nutrient with the catalogue's decimals, an empty field as 0.
FoodChangeData foodChangeData(const QString& code, const FoodRegisters& registers,
                              const NutrientCatalogue& catalogue);

// Number of rows of the standard weights grid.
constexpr int kStandardWeightRows = 12;

// What the standard weights window shows for a code.
struct StandardWeightsData
{
    bool found = false;
    QString message;      // when not found: "Hittar inte livsmedlet"
    QString registerKind; // "lunova" when found
    QStringList labels;   // column 0, rows 0..11: the code, "Enhet1" ... "Avfall %", "", ""
    QStringList values;   // column 1, rows 0..11: the name, the unit texts and grams, the waste
};

// The standard weights of the national food with this code (lunova100 only).
StandardWeightsData standardWeightsData(const QString& code, const FoodRegisters& registers);

} // namespace velmora
