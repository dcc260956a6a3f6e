/*
 * Keeps the meal distribution and ideal energy share grids both as typed text and as parsed
 * values, and converts an energy need into grams of the energy givers. load and apply parse the
 * cells, save writes the texts back, and the two setters replace both forms at once with values
 * from a norm. The settings file holds the nine meal cells followed by the six ideal share cells.
 */
#include "norms/settings.h"

#include "base/numbers.h"
#include "base/textfile.h"
#include "calc/totals.h"

namespace velmora {

EnergyGiverGrams gramsForEnergyNeed(float kj, const IdealShares& s)
{
    // Each share of the kJ is divided by that giver's energy per gram; the three fatty-acid shares
    // use the fat figure.
    return {s.protein * kj / kProteinEnergy,           s.fat * kj / kFatEnergy,
            s.carbohydrate * kj / kCarbohydrateEnergy, s.saturated * kj / kFatEnergy,
            s.monoUnsaturated * kj / kFatEnergy,       s.polyUnsaturated * kj / kFatEnergy};
}

Settings::Settings()
{
    resetToDefaults();
}

void Settings::resetToDefaults()
{
    // These cells and the fractions below must agree: 25, 30, 30 and 15 percent become 0.25, 0.30,
    // 0.30 and 0.15, together 100 percent.
    mMealCells = {QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("30"),
                  QStringLiteral("15"), QStringLiteral("0"),  QStringLiteral("0"),
                  QStringLiteral("0"),  QStringLiteral("0"),  QStringLiteral("0")};
    mIdealCells = {QStringLiteral("15"),   QStringLiteral("30"),  QStringLiteral("55"),
                   QStringLiteral("12.5"), QStringLiteral("7.5"), QStringLiteral("10")};
    mMealDistribution = {0.25f, 0.30f, 0.30f, 0.15f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    mIdealShares = IdealShares{};
}

void Settings::setMealCell(int meal, const QString& text)
{
    if (meal >= 0 && meal < kMealCount)
        mMealCells[meal] = text;
}

void Settings::setIdealCell(int index, const QString& text)
{
    if (index >= 0 && index < kIdealShareCount)
        mIdealCells[index] = text;
}

bool Settings::load(const QString& path)
{
    // Resetting first means a failed read leaves the defaults rather than the previous settings.
    resetToDefaults();
    const auto lines = readTextLines(path);
    if (!lines)
        return false;
    // QStringList::value returns an empty string past the end, so a short file yields empty cells
    // instead of failing.
    for (int i = 0; i < kMealCount; ++i)
        mMealCells[i] = lines->value(i);
    for (int i = 0; i < kIdealShareCount; ++i)
        mIdealCells[i] = lines->value(kMealCount + i);
    apply();
    return true;
}

QStringList Settings::mealRowLabels()
{
    QStringList labels = {QStringLiteral("Frukost"), QStringLiteral("Lunch"),
                          QStringLiteral("Middag")};
    // The kMealCount - 3 rows after the three main meals are numbered from 1; nine meals give
    // "M-mål 1" to "M-mål 6".
    for (int i = 1; i <= kMealCount - 3; ++i)
        labels << QStringLiteral("M-mål %1").arg(i);
    return labels;
}

void Settings::applyMealCells()
{
    // Percent becomes a fraction: the cell "25" gives 0.25.
    for (int i = 0; i < kMealCount; ++i)
        mMealDistribution[i] = readNumber(mMealCells[i]) / 100.0f;
}

void Settings::apply()
{
    applyMealCells();
    std::array<float, kIdealShareCount> shares;
    for (int i = 0; i < kIdealShareCount; ++i)
        shares[i] = readNumber(mIdealCells[i]);
    mIdealShares = IdealShares::fromArray(shares);
}

bool Settings::save(const QString& path) const
{
    // A line break inside a cell would shift every later line of the file.
    const auto line = [](QString cell) {
        cell.replace(QLatin1Char('\r'), QLatin1Char(' '));
        cell.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return cell;
    };
    QStringList lines;
    for (const QString& cell : mMealCells)
        lines << line(cell);
    for (const QString& cell : mIdealCells)
        lines << line(cell);
    return writeTextLines(path, lines);
}

// Nothing is parsed here; the shares and the cells are stored as given, so the caller keeps the
// two consistent.
void Settings::setIdealShares(const IdealShares& shares,
                              const std::array<QString, kIdealShareCount>& cells)
{
    mIdealShares = shares;
    mIdealCells = cells;
}

void Settings::setMealDistribution(const std::array<float, kMealCount>& fractions,
                                   const std::array<QString, kMealCount>& cells)
{
    mMealDistribution = fractions;
    mMealCells = cells;
}

} // namespace velmora
