#pragma once

#include "base/textfile.h"
#include "nutrients/foodregisters.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/nutrientselection.h"
#include "survey/surveyregistration.h"

#include <QString>

namespace velmora::test {

// A catalogue and a selection of three nutrients: kJ (no decimals), protein (one decimal) and
// iron (two decimals); they fill amount columns 8..10 and per-100-g columns 68..70.
struct SurveyFixture
{
    SurveyFixture()
    {
        catalogue = NutrientCatalogue::fromBytes(
                        toWindows1252("15 Energi kJ,0\r\n19 Protein g,1\r\n36 Järn mg,2\r\n"))
                        .catalogue;
        for (int field : {15, 19, 36})
            selection.setSelected(field, true);
        fields = surveyNutrientFields(selection);
    }

    // A food with the given code, name and protein per 100 g; 1000 kJ, iron missing, a dl of
    // 60 g as its first alternative unit.
    static FoodRecord food(const QString& code, const QString& name, double protein = 8.5)
    {
        FoodRecord f;
        f.code = code;
        f.name = name;
        f.unit = QStringLiteral("port");
        f.portion = 120;
        f.alternativeUnits[0] = QStringLiteral("dl");
        f.alternativeUnitGrams[0] = 60;
        f.nutrients.fill(0.0);
        f.nutrients[size_t(slotOfField(15))] = 1000;
        f.nutrients[size_t(slotOfField(19))] = protein;
        f.nutrients[size_t(slotOfField(36))] = kMissingNutrient;
        return f;
    }

    // A registration row as typed: keys, grams and one value in each of columns 8..10.
    static void putRow(SurveyRegistration& reg, int row, const QString& id, const QString& day,
                       const QString& meal, double kj, double protein = 0, double iron = 0)
    {
        reg.setCell(row, kSurveyIdColumn, id);
        reg.setCell(row, kSurveyDayColumn, day);
        reg.setCell(row, kSurveyMealColumn, meal);
        reg.setCell(row, kSurveyGramsColumn, QStringLiteral("100"));
        reg.setCell(row, kSurveyFoodColumn, QStringLiteral("Mat %1").arg(row));
        reg.setCell(row, 8, QString::number(kj));
        reg.setCell(row, 9, QString::number(protein));
        reg.setCell(row, 10, QString::number(iron));
    }

    NutrientCatalogue catalogue;
    NutrientSelection selection;
    QList<int> fields;
};

} // namespace velmora::test
