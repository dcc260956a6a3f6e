/*
 * Converts between a meal's rows and the text a recipe register stores as its ingredient list, and
 * turns that text into lines for display. Encoding walks the meal's rows in use, appends one item
 * per row and ends with the closing item. Decoding splits the text on ';', then takes each item
 * apart at the first '!', '/' and '@'. recipeIngredientLines decodes the text first and then looks
 * each code up in the food registers.
 */
#include "recipes/kodgram.h"

#include "base/numbers.h"
#include "calc/calculation.h"
#include "nutrients/foodregisters.h"

#include <cmath>

namespace velmora {

namespace {

// std::llround rounds halves away from zero, so 12.5 gives "13" and -2.5 gives "-3".
QString wholeNumber(float value)
{
    return QString::number(static_cast<qlonglong>(std::llround(value)));
}

// A free-text row may hold the list's separators; they would split the item, so they are
// stored as commas.
QString withoutSeparators(QString text, bool code)
{
    text.replace(QLatin1Char(';'), QLatin1Char(','));
    // The decoder ends the code at the first '!', so a '!' inside the code would cut it short. The
    // unit comes after the '@' and runs to the end of the item, so a '!' there is harmless.
    if (code)
        text.replace(QLatin1Char('!'), QLatin1Char(','));
    return text;
}

} // namespace

QString encodeRecipeItem(const RecipeItem& item)
{
    return withoutSeparators(item.code, true) + QLatin1Char('!') + item.grams + QLatin1Char('/') +
           item.unitWeight + QLatin1Char('@') + withoutSeparators(item.unit, false) +
           QLatin1Char(';');
}

RecipeItem recipeItemOfRow(const MealRow& row)
{
    // Example: 37.6 g with a unit weight of 0 gives the texts "38" and "0". The code and unit go
    // through unchanged; their separators are replaced only by encodeRecipeItem.
    return {row.code, wholeNumber(row.grams), wholeNumber(row.unitWeight), row.unit};
}

QString encodeMealAsRecipe(const Calculation& calculation, int day, int meal)
{
    QString out;
    const int limit = calculation.rowLimit(day, meal);
    // Both bounds apply, so a row limit beyond kLastRow still reads no further than that row.
    for (int r = 0; r <= limit && r <= kLastRow; ++r) {
        const MealRow& row = calculation.row(day, meal, r);
        if (row.isInUse())
            out += encodeRecipeItem(recipeItemOfRow(row));
    }
    // The closing item is added even when no row is in use, so an empty meal encodes as the
    // closing item alone.
    return out + closingRecipeItem();
}

std::vector<RecipeItem> decodeRecipeItems(const QString& kodgram)
{
    std::vector<RecipeItem> items;
    const QStringList parts = kodgram.split(QLatin1Char(';'));
    for (const QString& part : parts) {
        // Skips empty pieces, such as the one after the final ';'.
        if (part.trimmed().isEmpty())
            continue;
        RecipeItem item;
        const qsizetype bang = part.indexOf(QLatin1Char('!'));
        item.code = bang < 0 ? part : part.left(bang);
        // An item with the empty-row code ends the list, and nothing after it is returned.
        if (item.code == emptyRowCode())
            break;
        if (bang >= 0) {
            const QString middle = part.mid(bang + 1);
            const qsizetype slash = middle.indexOf(QLatin1Char('/'));
            // Example: "A12!150" gives grams "150" with no unit weight or unit, while
            // "A12!150/40@st" gives "150", "40" and "st".
            if (slash < 0) {
                item.grams = middle;
            } else {
                item.grams = middle.left(slash);
                const QString rest = middle.mid(slash + 1);
                const qsizetype at = rest.indexOf(QLatin1Char('@'));
                item.unitWeight = at < 0 ? rest : rest.left(at);
                item.unit = at < 0 ? QString() : rest.mid(at + 1);
            }
        }
        items.push_back(item);
    }
    return items;
}

QStringList recipeIngredientLines(const QString& kodgram, const FoodRegisters& registers)
{
    QStringList lines;
    for (const RecipeItem& item : decodeRecipeItems(kodgram)) {
        // A code containing ':' is a text or marker row and is shown as it stands.
        if (item.code.contains(QLatin1Char(':'))) {
            lines << item.code;
            continue;
        }
        // An item stored as grams only shows its text as it stands.
        const bool gramsOnly = item.unitWeight.isEmpty() && item.unit.isEmpty();
        const QString grams =
            rightAlign(gramsOnly ? item.grams : formatFixed(readNumber(item.grams), 0), 7);
        // Each register holding the code adds a line of its own, so a code found in two registers
        // shows twice and a code found in none shows nothing.
        for (const QString& reg :
             {kNationalRegister, kCommercialRegister, kOwnRegister, kArchiveRegister})
            if (const std::optional<FoodRecord> food = registers.findFoodIn(item.code, {reg}))
                lines << grams + QStringLiteral("g    ") + food->name;
    }
    return lines;
}

} // namespace velmora
