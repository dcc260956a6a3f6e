#pragma once

#include "../calc/calcfixture.h"
#include "base/textfile.h"
#include "calc/idealshares.h"
#include "calc/totals.h"
#include "languages/sharedtexts.h"
#include "norms/activenorm.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/nutrientselection.h"
#include "reports/calculationreport.h"

#include <QString>
#include <memory>

namespace velmora::test {

// A calculation report's sources in memory: eight selected nutrients (kJ, kcal, protein, fat,
// carbohydrate, vitamin C, calcium, iron), the norm "Norm: Test" and the Swedish meal
// distribution (breakfast a quarter of the day, the in-between meals nothing).
class ReportFixture
{
public:
    ReportFixture()
    {
        catalogue = NutrientCatalogue::fromBytes(
                        toWindows1252("15 Energi kJ,0\r\n16 Energi kcal,0\r\n19 Protein g,1\r\n"
                                      "20 Fett g,1\r\n21 Kolhydr g,1\r\n28 C-vit mg,0\r\n"
                                      "34 Kalcium mg,0\r\n36 Järn mg,1\r\n"))
                        .catalogue;
        for (int field : {15, 16, 19, 20, 21, 28, 34, 36})
            selection.setSelected(field, true);
        NutrientValues values;
        values.fill(100.0f);
        for (const auto& [slot, value] : {std::pair{0, 8000.0f},
                                          {1, 1900.0f},
                                          {4, 60.0f},
                                          {5, 70.0f},
                                          {6, 250.0f},
                                          {13, 75.0f},
                                          {19, 800.0f},
                                          {21, 14.0f}})
            values[slot] = value;
        norm.setValues(values);
        norm.setTitle(QStringLiteral("Norm: Test"));
    }

    // Milk: 150 g as 3 dl, iron missing.
    static MealRow milk()
    {
        MealRow r = foodRow(
            QStringLiteral("m"), 150.0f,
            {{0, 200}, {1, 48}, {4, 3.4f}, {5, 1.6f}, {6, 4.8f}, {13, 2}, {19, 120}, {21, -1}});
        r.name = QStringLiteral("Mjölk");
        r.unit = QStringLiteral("dl");
        r.unitWeight = 50.0f;
        return r;
    }

    // Crispbread: 20 g as 2 pieces.
    static MealRow crispbread()
    {
        MealRow r =
            foodRow(QStringLiteral("k"), 20.0f,
                    {{0, 1500}, {1, 358}, {4, 10}, {5, 2}, {6, 60}, {13, 0}, {19, 30}, {21, 3.5f}});
        r.name = QStringLiteral("Knäckebröd");
        r.unit = QStringLiteral("st");
        r.unitWeight = 10.0f;
        return r;
    }

    // The sources after a recalculation of the calculation as it stands.
    ReportSources sources()
    {
        totals = computeTotals(*calc, norm.values(), kAlcoholEnergy);
        return {*calc, totals, catalogue, selection, norm, ideal, texts, infoText};
    }

    // The lines of a report with the given options.
    ReportDocument build(const ReportOptions& options)
    {
        return buildCalculationReport(sources(), options);
    }

    std::unique_ptr<Calculation> calc = std::make_unique<Calculation>();
    NutrientCatalogue catalogue;
    NutrientSelection selection;
    ActiveNorm norm;
    IdealShares ideal{};
    SharedTexts texts = SharedTexts::initial();
    QStringList infoText;
    Totals totals;
};

// The texts of the lines of a document.
inline QStringList lineTexts(const ReportDocument& doc)
{
    QStringList out;
    for (const ReportLine& l : doc.lines)
        out << l.del1;
    return out;
}

// The group keys of a document in order.
inline QStringList groupKeys(const ReportDocument& doc)
{
    QStringList out;
    for (const ReportGroup& g : reportGroups(doc))
        out << doc.lines[std::size_t(g.first)].del2;
    return out;
}

} // namespace velmora::test
