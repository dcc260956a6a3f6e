/*
 * Fills a MealTexts with the Swedish captions: the three main meals by name, six numbered snacks,
 * one name per day counted from 1, and the two fixed phrases.
 */
#include "calc/mealtexts.h"

namespace velmora {

MealTexts MealTexts::swedish()
{
    MealTexts t;
    t.breakfastButton = QStringLiteral("Frukost");
    t.longNames = {QStringLiteral("Frukost"), QStringLiteral("Lunch"), QStringLiteral("Middag")};
    t.mealNames = {QStringLiteral("Frukost"), QStringLiteral("Lunch"), QStringLiteral("Middag")};
    // Indexes 3..8 take snacks 1..6; the short name has no blank before its number.
    for (int i = 1; i <= 6; ++i) {
        t.longNames[2 + i] = QStringLiteral("Mellanmål %1").arg(i);
        t.mealNames[2 + i] = QStringLiteral("Mellanmål%1").arg(i);
    }
    for (int d = 0; d < kDayCount; ++d)
        t.dayNames[d] = QStringLiteral("Dag %1").arg(d + 1);
    t.wholeDay = QStringLiteral("Hela dagen");
    t.saveBeforeNew = QStringLiteral("Vill du spara denna beräkning innan en ny startas?");
    return t;
}

} // namespace velmora
