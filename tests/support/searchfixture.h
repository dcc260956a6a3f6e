/*
 * Creates, before each test, a temporary directory that holds five food registers and two recipe
 * registers as SQLite fixture files made by makeFoodTable and makeTable. Each register's rows are
 * picked so the search tests can check matching, markers, expired and placeholder rows and group
 * handling; tests find the files through dir. A register that cannot be made stops SetUp with a
 * fatal assertion, so gtest skips the test body.
 */
#pragma once

#include "fixturetables.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velmora::test {

// A working directory with small registers that together show every rule of the food search:
// prefix and contains matches in each section, national markers in both letter cases, expired
// foods, placeholder rows in small and capital letters, groups of two and of more characters,
// manufacturer codes, companies of the commercial register and recipes in both registers.
class SearchFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Fields are given by name here; rows given {} carry only code and name, and every other
        // field stays NULL.
        ASSERT_TRUE(
            makeFoodTable(dir.path(), "lunova100",
                          {
                              {"1_1",
                               "Gröt av havre",
                               {{"Grupp1", "Gröt"}, {"Portionsstorlek", 250.0}, {"Enhet", "port"}}},
                              {"1_2", "Grötris", {{"Grupp1", "Spannmål"}}},
                              {"1_3", "Risgrynsgröt", {{"Grupp1", "Gröt"}}},
                              {"1_4", "Havregröt/No", {{"Grupp1", "Gröt/No"}}},
                              {"1_5", "Rågmjölsgröt utgått", {{"Grupp1", "Gröt"}}},
                              {"1_6", "reserv", {}},
                              {"1_7", "Gröt/dk", {}},
                              {"1_234", "Banan", {{"Grupp1", "Frukt"}, {"Portionsstorlek", 125.0}}},
                              {"1_8", "Mjölk fett 3%", {{"Grupp1", "Mjölk"}}},
                              {"1_9", "Filmjölk fet 3%", {{"Grupp1", "Mjölk"}}},
                              {"1_10", "Fettsnål mjölk", {{"Grupp1", "Mjölk"}}},
                              {"1_11", "Mjölkchoklad", {}},
                              {"4_1", "Torsk", {{"Grupp1", "Fisk"}}},
                              {"4_2", "Torsk/No", {{"Grupp1", "Fisk/No"}}},
                              {"4_3", "Fiskbullar", {{"Grupp1", "Fiskrätter"}}},
                              {"4_4", "Fikon", {{"Grupp1", "Fi"}}},
                          }));
        // Manufacturer codes are free text in mixed letter case, not the section_number codes of
        // lunova100.
        ASSERT_TRUE(makeFoodTable(dir.path(), "fabrikant",
                                  {
                                      {"Nest1", "Nestlé gröt", {}},
                                      {"NEST2", "Gröt Nestlé", {}},
                                      {"Find3", "Fiskpinnar", {}},
                                      {"Nest4", "Välling UTGÅTT", {}},
                                      {"Abbo5", "RESERV", {}},
                                  }));
        ASSERT_TRUE(makeFoodTable(dir.path(), "egna",
                                  {
                                      {"egna001", "RESERV", {}},
                                      {"egna002", "Reserv", {}},
                                      {"egna003", "Min gröt", {}},
                                  }));
        // The group key is written grupp1 in small letters, which works because field names are
        // matched without regard to case.
        ASSERT_TRUE(makeFoodTable(
            dir.path(), "dabas",
            {
                {"dab7310865004703", "Knäckebröd gröt /Leksands", {{"grupp1", "Leksands"}}},
                {"dab1", "Gröt /Arla", {{"grupp1", "Arla"}}},
                {"dab2", "Mjölk /Arla", {{"grupp1", "Arla"}}},
                {"dab3", "RESERV", {}},
            }));
        // An empty register still gets its table and file, so code that opens every register finds
        // it.
        ASSERT_TRUE(makeFoodTable(dir.path(), "lunova2005", {}));
        // Recipe rows name Rubrik and GrundPort directly, without the code and name that
        // makeFoodTable adds.
        ASSERT_TRUE(makeTable(dir.path(), "recept",
                              {{{"Rubrik", "Pannkakor"}, {"GrundPort", 4}},
                               {{"Rubrik", "Havregrynsgröt"}, {"GrundPort", 1}}}));
        ASSERT_TRUE(makeTable(dir.path(), "recept2",
                              {{{"Rubrik", "Risgrynsgröt"}, {"GrundPort", 4}},
                               {{"Rubrik", "Äppelpaj"}, {"GrundPort", 6}},
                               {{"Rubrik", "Gröt med bär"}, {"GrundPort", 2}}}));
    }

    // Removed with its contents when the fixture is destroyed after each test.
    QTemporaryDir dir;
};

} // namespace velmora::test
