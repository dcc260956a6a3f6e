#pragma once

#include "calc/mealrow.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace velmora {

class Calculation;
struct Totals;

// A nutrient as the result grids list it: its slot, its label and its number of decimals.
struct NutrientColumn
{
    int slot = 0;
    QString label;
    int decimals = 0;
};

// Rows of cell texts for a grid; each row lists its cells from column 0.
using GridRows = std::vector<QStringList>;

// The main window caption after a recalculation: the file name, three blanks, the norm title,
// nine blanks, the current meal's energy target (norm kcal x meal share, no decimals),
// " kcal/" and the meal's name.
QString mainWindowCaption(const QString& fileName, const QString& normTitle, float normKcal,
                          float mealShare, const QString& mealName);

// What the figures window shows for the current day and meal and the selected grid row: the
// header row, then one row per selected nutrient (rows below them are to be emptied).
GridRows figuresGrid(const Calculation& calculation, const Totals& totals,
                     const NutrientValues& norm, const std::vector<NutrientColumn>& nutrients);

// What the per-kg window shows for a body weight in kg: header row, then one row per selected
// nutrient. Nothing when the weight is 0.1 kg or less (the window keeps what it shows).
std::optional<GridRows> perKgGrid(const Calculation& calculation, const Totals& totals,
                                  float weightKg, const std::vector<NutrientColumn>& nutrients);

// What the per-100-g window shows.
struct Per100gGrid
{
    // Text for the total weight box: the grams of the current meal, no decimals.
    QString gramText;
    // One row per selected nutrient from row 0: label and amount per 100 g (empty when the
    // weight is 0.1 g or less).
    GridRows rows;
};

// The per-100-g figures of the current meal; `correctedWeight` is the text of the corrected
// weight box, used instead of the total when not empty.
Per100gGrid per100gGrid(const Calculation& calculation, const Totals& totals,
                        const QString& correctedWeight,
                        const std::vector<NutrientColumn>& nutrients);

} // namespace velmora
