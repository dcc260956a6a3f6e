#pragma once

#include "app/session.h"
#include "base/scriptedprompter.h"
#include "calc/mealeditor.h"
#include "calcfixture.h"
#include "fixturetables.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velmora::test {

// A session on small food registers, with a meal editor and a scripted prompter:
//   lunova100  1_1 Mjölk (dl 103 g; units dl 60 g and spsk 15 g, 12 % waste, extra "rå vikt"),
//              1_2 Havregryn (port 120 g, 1500 kJ), 1_3 Äpple (st 150 g, no protein value);
//   lunova2005 OLD1 Gammal gröt;
//   fabrikant  NEST1 Vitamin (tablett), NEST2 Pulver (dagsdos), NEST3 Brus (Tablett).
class EditorTest : public ::testing::Test
{
protected:
    // The registers are only read, so one set serves every test of a suite.
    static void SetUpTestSuite()
    {
        sRegisterDir = new QTemporaryDir;
        const QString dir = sRegisterDir->path();
        ASSERT_TRUE(makeFoodTable(
            dir, "lunova100",
            {{"1_1",
              "Mjölk",
              {{"Enhet", "dl"},
               {"Portionsstorlek", 103.0},
               {"kgpris", "11,90"},
               {"Avfall _%_", 12.0},
               {"extrastring", "rå vikt"},
               {"enhet1", "dl"},
               {"port1", 60.0},
               {"enhet2", "spsk"},
               {"port2", 15.0},
               {"15", 270.0},
               {"19", 3.4}}},
             {"1_2", "Havregryn", {{"Enhet", "port"}, {"Portionsstorlek", 120.0}, {"15", 1500.0}}},
             {"1_3", "Äpple", {{"Enhet", "st"}, {"Portionsstorlek", 150.0}}}}));
        ASSERT_TRUE(makeFoodTable(dir, "lunova2005", {{"OLD1", "Gammal gröt", {}}}));
        ASSERT_TRUE(makeFoodTable(dir, "fabrikant",
                                  {{"NEST1", "Vitamin", {{"Enhet", "tablett"}}},
                                   {"NEST2", "Pulver", {{"Enhet", "dagsdos"}}},
                                   {"NEST3", "Brus", {{"Enhet", "Tablett"}}}}));
        ASSERT_TRUE(makeFoodTable(dir, "egna", {}));
        ASSERT_TRUE(makeFoodTable(dir, "dabas", {}));
    }

    static void TearDownTestSuite()
    {
        delete sRegisterDir;
        sRegisterDir = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(sRegisterDir && sRegisterDir->isValid());
        mSession.setWorkingDirectory(sRegisterDir->path());
        QString message;
        ASSERT_TRUE(mSession.openRegisters(&message)) << message.toStdString();
    }

    Calculation& calc() { return mSession.calculation(); }

    // The food list line of a food as the search lists it.
    static FoodLine line(const QString& name, const QString& code, const QString& portion = "1",
                         const QString& unit = "port")
    {
        return {name, name + "{" + code + "}" + portion + "@" + unit};
    }

    // A row of the current day and meal.
    const MealRow& at(int row) const
    {
        const Calculation& c = mSession.calculation();
        return c.row(c.currentDay(), c.currentMeal(), row);
    }

    // Puts a ready row into the current day and meal.
    void put(int row, const MealRow& value)
    {
        calc().setRow(calc().currentDay(), calc().currentMeal(), row, value);
    }

    static inline QTemporaryDir* sRegisterDir = nullptr;
    Session mSession;
    MealEditor mEditor{mSession};
    ScriptedPrompter mPrompter;
};

} // namespace velmora::test
