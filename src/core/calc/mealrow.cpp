/*
 * Keeps meal row texts within their field capacities, resets a row before a new food goes in, and
 * formats the grams cell.
 */
#include "calc/mealrow.h"

#include "base/numbers.h"

namespace velmora {

namespace {

void cut(QString& text, int capacity)
{
    if (text.size() > capacity)
        text.truncate(capacity);
}

} // namespace

void MealRow::cutTexts()
{
    cut(code, kCodeCapacity);
    cut(name, kNameCapacity);
    cut(unit, kUnitCapacity);
    for (AlternativeUnit& u : alternativeUnits)
        cut(u.name, kUnitCapacity);
    cut(extra, kExtraCapacity);
    cut(timeText, kTimeTextCapacity);
}

void MealRow::clearForNew()
{
    // Waste, extra text and the alternative units are not touched here, so the caller must
    // overwrite them.
    code = emptyRowCode();
    name.clear();
    unit.clear();
    unitWeight = 0.0f;
    grams = 0.0f;
    pricePerKg = 0.0f;
    timeText.clear();
    nutrients.fill(0.0f);
}

QString gramsCellText(float grams)
{
    if (grams <= 0.01f)
        return QStringLiteral("-");
    // Below 9.9 g one decimal is kept, so 9.5 shows "9.5"; 12.4 shows "12".
    return formatFixed(grams, grams > 9.9f ? 0 : 1);
}

} // namespace velmora
