#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace velmora {

class FoodRegisters;
class NutrientCatalogue;
struct FoodSearchOptions;

// The registers the top list ranks, by the item index of its radio group.
enum class TopListSource {
    NationalPer100g = 0,
    NationalPerPortion = 1,
    OwnPer100g = 2,
    ManufacturerPer100g = 3,
    CommercialPer100g = 4,
};

// The heading and window caption of a source ("Livsmedelsverket per 100 gram", ...).
QString topListHeading(TopListSource source);

// One food of a register as the top list reads it.
struct TopListFood
{
    QString name;
    double value = 0.0;   // the nutrient per 100 g; negative when missing
    double portion = 0.0; // "Portionsstorlek"
    // The national table's foods are Swedish, Norwegian ("/No") or Danish ("/Dk").
    bool isNational = false;
};

// The lines of the top list, largest value first and equal values in reverse alphabetical
// order: "RESERV" and values of 0.011 or less are left out, national foods whose country box is
// not ticked too; per portion, foods without a portion (0.1 g or less, below 0.5 counts as 0)
// too. A line is the value (width 10, 2 decimals), the unit and the name, per portion followed
// by " (" + portion + " g)".
QStringList topListLines(const std::vector<TopListFood>& foods, TopListSource source,
                         const QString& unit, const FoodSearchOptions& boxes);

// The foods of the source's register in table order with the nutrient of a field 15..86;
// empty when the register is not open.
std::vector<TopListFood> readTopListFoods(const FoodRegisters& registers, TopListSource source,
                                          int field);

// The text file written by "Utskrift" and its confirmation.
inline QString topListFileName()
{
    return QStringLiteral("Naringstoppen.txt");
}
inline QString topListWrittenText()
{
    return QStringLiteral("Utskriften finns i filen Naringstoppen.txt på skrivbordet, du kan läsa "
                          "den med t.ex. Word");
}

// The lines of Naringstoppen.txt for the count typed ("9999=alla"): an empty line, "Näringsämne "
// and the nutrient's short name (cut to 24 characters), an empty line, then the first n lines of
// the list (all when n is at least their number). nullopt when the count is not a whole number.
std::optional<QStringList> topListPrintLines(const QString& shortName, const QStringList& lines,
                                             const QString& countText);

} // namespace velmora
