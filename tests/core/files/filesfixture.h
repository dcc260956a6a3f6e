#pragma once

#include "fixturetables.h"
#include "nutrients/foodregisters.h"

#include <QString>
#include <gtest/gtest.h>

namespace velmora::test {

// Five small registers in `dir`, with foods the calculation file tests name:
// - lunova100: 1_10 Rågbröd (skiva of 40 g, dl of 60 g, kgpris "32,50", iron missing) and
//   1_20 Mjölk (glas of 200 g, wholesaler article number 777);
// - lunova2005: 0_5 Gammal gröt (port of 250 g);
// - fabrikant: F1 Proteinbar (st of 60 g);
// - egna: E1 Egen soppa (tallrik of 300 g) and E2, a second Rågbröd (500 kJ);
// - dabas: empty.
// Nutrients by field number: 15 kJ, 16 kcal, 19 protein, 20 fat, 21 carbohydrates, 36 iron.
inline void makeFileRegisters(const QString& dir)
{
    ASSERT_TRUE(makeFoodTable(dir, "lunova100",
                              {{"1_10",
                                "Rågbröd",
                                {{"Portionsstorlek", 40.0},
                                 {"Enhet", "skiva"},
                                 {"kgpris", "32,50"},
                                 {"enhet1", "dl"},
                                 {"port1", 60.0},
                                 {"15", 1000.0},
                                 {"16", 240.0},
                                 {"19", 8.0},
                                 {"20", 2.0},
                                 {"21", 45.0}}},
                               {"1_20",
                                "Mjölk",
                                {{"Portionsstorlek", 200.0},
                                 {"Enhet", "glas"},
                                 {"Grossartnr", "777"},
                                 {"15", 270.0},
                                 {"16", 64.0},
                                 {"19", 3.4},
                                 {"20", 1.5},
                                 {"21", 4.8},
                                 {"36", 0.02}}}}));
    ASSERT_TRUE(makeFoodTable(
        dir, "lunova2005",
        {{"0_5", "Gammal gröt", {{"Portionsstorlek", 250.0}, {"Enhet", "port"}, {"15", 300.0}}}}));
    ASSERT_TRUE(makeFoodTable(dir, "fabrikant",
                              {{"F1",
                                "Proteinbar",
                                {{"Portionsstorlek", 60.0},
                                 {"Enhet", "st"},
                                 {"15", 1600.0},
                                 {"19", 20.0},
                                 {"36", 1.0}}}}));
    ASSERT_TRUE(makeFoodTable(
        dir, "egna",
        {{"E1", "Egen soppa", {{"Portionsstorlek", 300.0}, {"Enhet", "tallrik"}, {"15", 200.0}}},
         {"E2", "Rågbröd", {{"Portionsstorlek", 30.0}, {"Enhet", "skiva"}, {"15", 500.0}}}}));
    ASSERT_TRUE(makeFoodTable(dir, "dabas", {}));
}

} // namespace velmora::test
