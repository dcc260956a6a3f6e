/*
 * Ranks the foods of one register by a chosen nutrient. readTopListFoods walks the register's
 * table in stored order, collecting name, nutrient value, portion and whether the register is the
 * national one. topListLines filters those foods, formats one line each and sorts them descending.
 * topListPrintLines cuts the sorted list to a typed count for the printout. registerOf and
 * topListHeading map the same TopListSource to a register and a caption.
 */
#include "analysis/toplist.h"

#include "base/numbers.h"
#include "nutrients/foodregisters.h"
#include "nutrients/foodsearch.h"
#include "nutrients/table.h"

#include <algorithm>
#include <functional>

namespace velmora {

namespace {

// Values at or below this are dropped. A missing nutrient is read as negative, so it falls below
// this limit as well.
constexpr double kSmallestValue = 0.011;
// A portion smaller than this is treated as no portion at all, that is 0.
constexpr double kSmallestPortion = 0.5;
// Per portion, a food needs a portion above this. Since portions under 0.5 are already zeroed, in
// effect a portion of at least 0.5 g is needed.
constexpr double kSmallestPortionPerPortion = 0.1;
// The printout's header line is cut to this many characters.
constexpr int kHeaderLength = 24;

// Both national sources read the same register. CommercialPer100g breaks out of the switch, and
// any value outside the enum also reaches the commercial register.
QString registerOf(TopListSource source)
{
    switch (source) {
    case TopListSource::NationalPer100g:
    case TopListSource::NationalPerPortion:
        return kNationalRegister;
    case TopListSource::OwnPer100g:
        return kOwnRegister;
    case TopListSource::ManufacturerPer100g:
        return kManufacturerRegister;
    case TopListSource::CommercialPer100g:
        break;
    }
    return kCommercialRegister;
}

// The country marks are read without regard to letter case, as the food search reads them:
// the Norwegian importer writes " /NO".
bool countryBoxTicked(const QString& name, const FoodSearchOptions& boxes)
{
    // Norwegian is tested first, so a name carrying both marks counts as Norwegian. A name with
    // neither mark counts as Swedish.
    if (name.contains(QLatin1String("/No"), Qt::CaseInsensitive))
        return boxes.norwegian;
    if (name.contains(QLatin1String("/Dk"), Qt::CaseInsensitive))
        return boxes.danish;
    return boxes.swedish;
}

} // namespace

// As in registerOf, CommercialPer100g and unknown values fall through to the commercial caption.
QString topListHeading(TopListSource source)
{
    switch (source) {
    case TopListSource::NationalPer100g:
        return QStringLiteral("Livsmedelsverket per 100 gram");
    case TopListSource::NationalPerPortion:
        return QStringLiteral("Livsmedelsverket per portion");
    case TopListSource::OwnPer100g:
        return QStringLiteral("Egna livsmedel per 100 gram");
    case TopListSource::ManufacturerPer100g:
        return QStringLiteral("Fabrikant livsmedel per 100 gram");
    case TopListSource::CommercialPer100g:
        break;
    }
    return QStringLiteral("DABAS livsmedel per 100 gram");
}

QStringList topListLines(const std::vector<TopListFood>& foods, TopListSource source,
                         const QString& unit, const FoodSearchOptions& boxes)
{
    const bool perPortion = source == TopListSource::NationalPerPortion;
    QStringList lines;
    for (const TopListFood& food : foods) {
        if (food.name == QLatin1String("RESERV"))
            continue;
        if (food.isNational && !countryBoxTicked(food.name, boxes))
            continue;
        // The negated comparison also drops a NaN value, since NaN > 0.011 is false.
        if (!(food.value > kSmallestValue))
            continue;
        const double portion = food.portion < kSmallestPortion ? 0.0 : food.portion;
        if (!perPortion) {
            // Example: value 12.5, unit "mg", name "Lax" gives "12.50" padded to width 10, then "
            // mg Lax".
            lines << rightAlign(formatFixed(food.value, 2), 10) + QLatin1Char(' ') + unit +
                         QLatin1Char(' ') + food.name;
        } else if (portion > kSmallestPortionPerPortion) {
            // The per-100-g value is scaled by portion/100. For example, 20 per 100 g with a 150 g
            // portion gives 30.00, and the line ends in " (150 g)".
            lines << rightAlign(formatFixed(food.value * portion / 100.0, 2), 10) +
                         QLatin1Char(' ') + unit + QLatin1Char(' ') + food.name +
                         QStringLiteral(" (") + formatFixed(portion, 0) + QStringLiteral(" g)");
        }
    }
    // The right-aligned number makes the text order numeric; the largest comes first.
    std::sort(lines.begin(), lines.end(), std::greater<QString>());
    return lines;
}

std::vector<TopListFood> readTopListFoods(const FoodRegisters& registers, TopListSource source,
                                          int field)
{
    std::vector<TopListFood> foods;
    // A register with no table, or with a closed table, yields an empty list.
    Table* t = registers.table(registerOf(source));
    if (!t || !t->isOpen())
        return foods;
    const bool national = registerOf(source) == kNationalRegister;
    const int namePosition = t->fieldPosition(QStringLiteral("Livsmedel"));
    const int portionPosition = t->fieldPosition(QStringLiteral("Portionsstorlek"));
    // Field numbers count from 1 while value positions count from 0, so field 15 reads position
    // 14.
    const int valuePosition = field - 1;
    // The walk goes in table order; the index the other windows chose is put back afterwards.
    const QString index = t->indexName();
    // An empty index name makes first() and next() walk the table in stored order.
    t->setIndex(QString());
    for (bool more = t->first(); more; more = t->next()) {
        const QVariant v = t->value(valuePosition);
        // An empty stored value becomes kMissingNutrient rather than 0, so topListLines drops it
        // instead of ranking it as zero.
        foods.push_back({storedValueText(t->value(namePosition)),
                         isEmptyStoredValue(v) ? kMissingNutrient : storedValueNumber(v),
                         storedValueNumber(t->value(portionPosition)), national});
    }
    t->setIndex(index);
    return foods;
}

std::optional<QStringList> topListPrintLines(const QString& shortName, const QStringList& lines,
                                             const QString& countText)
{
    bool whole = false;
    // Surrounding blanks are trimmed. toLongLong rejects decimals, letters and an empty text,
    // which gives nullopt.
    const qlonglong n = countText.trimmed().toLongLong(&whole);
    if (!whole)
        return std::nullopt;
    QStringList out{QString(), (QStringLiteral("Näringsämne ") + shortName).left(kHeaderLength),
                    QString()};
    // The count is clamped to 0..size. A negative count leaves only the three header lines, and
    // 9999 with 50 lines gives all 50.
    out << lines.mid(0, int(std::clamp<qlonglong>(n, 0, lines.size())));
    return out;
}

} // namespace velmora
