#pragma once

#include "calc/chartdata.h"

#include <QString>
#include <QStringList>

namespace velmora {

class FoodRegisters;
class NutrientCatalogue;
class NutrientSelection;
struct SharedTexts;

// One side of the food values window: a food's lines and its energy pie.
struct FoodValuePanel
{
    QStringList lines;
    PieData pie;
};

// What shows a food's values per 100 g: what the food values window shows, its options, and
// how the next food is shown (on the left, the left food moving right, or with the left side
// locked on the right).
struct FoodValueOptions
{
    bool allNutrients = false; // "Visa alla näringsämnen"
    bool lockLeft = false;     // "Lås vänstra fönstret"
};

// The two panels of the food values window, so that the last two foods can be compared.
class FoodValuePanels
{
public:
    // The left panel (ListBoxVisaNv with its pie).
    const FoodValuePanel& left() const { return mLeft; }
    // The right panel (ListBoxVisaNv1 with its pie).
    const FoodValuePanel& right() const { return mRight; }

    // Looks a code up in the national, manufacturers', own and commercial registers and shows
    // the food; returns the message "Livsmedel med nr ... finns ej." when none has it, and then
    // both panels stay as they were.
    QString showFood(const QString& code, const FoodRegisters& registers,
                     const NutrientCatalogue& catalogue, const NutrientSelection& selection,
                     const FoodValueOptions& options, float alcoholFactor,
                     const SharedTexts& texts);

private:
    FoodValuePanel mLeft;
    FoodValuePanel mRight;
};

} // namespace velmora
