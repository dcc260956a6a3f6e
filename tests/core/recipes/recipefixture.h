#pragma once

#include "app/session.h"
#include "base/scriptedprompter.h"
#include "fixturetables.h"
#include "nutrients/foodindex.h"
#include "nutrients/table.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velmora::test {

// A session over small registers: three national foods (1_1 Vetemjöl in dl of 60 g, 1_2 Mjölk
// in glas of 200 g, 1_3 Ägg in st of 50 g), an own register holding Äpple, a "RESERV" record and
// a record without a name, and two recipe registers (own: Pannkakor for 4 portions; general:
// Gröt for 2 portions with a free-text item).
class RecipeFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString d = dir.path();
        ASSERT_TRUE(makeFoodTable(
            d, "lunova100",
            {{"1_1",
              "Vetemjöl",
              {{"Portionsstorlek", 60.0}, {"Enhet", "dl"}, {"15", 1400.0}, {"19", 10.0}}},
             {"1_2", "Mjölk", {{"Portionsstorlek", 200.0}, {"Enhet", "glas"}, {"15", 270.0}}},
             {"1_3", "Ägg", {{"Portionsstorlek", 50.0}, {"Enhet", "st"}, {"15", 600.0}}}}));
        ASSERT_TRUE(makeFoodTable(
            d, "egna", {{"E1", "Äpple", {{"15", 200.0}}}, {"E2", "RESERV", {}}, {"E3", "", {}}}));
        for (const char* name : {"lunova2005", "fabrikant", "dabas"})
            ASSERT_TRUE(makeFoodTable(d, name, {}));
        ASSERT_TRUE(makeTable(d, "recept",
                              {{{"Rubrik", "Pannkakor"},
                                {"GrundPort", 4},
                                {"Grupp1", "Efterrätt"},
                                {"Beskrivning", "Vispa.\nStek."},
                                {"kodgram", "1_1!400/60@dl;1_2!600/200@glas;1_3!150/50@st;"
                                            "0!0/0@port;"}}}));
        ASSERT_TRUE(makeTable(d, "recept2",
                              {{{"Rubrik", "Gröt"},
                                {"GrundPort", 2},
                                {"kodgram", "1_1!120/60@dl;Koka upp:!3/1@min;0!0/0@port;"}}}));
        ASSERT_TRUE(makeTable(d, "receptutskrift", {}));
        session.setWorkingDirectory(d);
        ASSERT_TRUE(session.openRegisters());
        ASSERT_TRUE(session.buildFoodIndex());
        session.recalculate();
    }

    RecipeBook& book() { return session.recipes(); }
    Calculation& calc() { return session.calculation(); }
    const MealRow& row(int r) { return calc().row(0, 0, r); }

    // The index code of a recipe by its heading.
    QString recipeCode(FoodIndex::Section section, const QString& heading)
    {
        for (const FoodIndexEntry& e : session.foodIndex().entries(section))
            if (e.record.name == heading)
                return e.record.code;
        return {};
    }

    // Puts a food row into the first meal.
    void putRow(int r, const QString& code, float grams, float unitWeight = 0.0f,
                const QString& unit = {})
    {
        MealRow row;
        row.code = code;
        row.name = code;
        row.grams = grams;
        row.unitWeight = unitWeight;
        row.unit = unit;
        row.nutrients.fill(0.0f);
        calc().setRow(0, 0, r, row);
    }

    QTemporaryDir dir;
    Session session;
    ScriptedPrompter prompter;
};

} // namespace velmora::test
