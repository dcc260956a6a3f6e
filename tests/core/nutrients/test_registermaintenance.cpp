#include "app/session.h"
#include "base/scriptedprompter.h"
#include "fixturetables.h"
#include "nutrients/foodeditor.h"
#include "nutrients/foodindex.h"
#include "nutrients/foodregisters.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/registermaintenance.h"
#include "nutrients/standardweights.h"
#include "nutrients/table.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

NutrientCatalogue bundledCatalogue()
{
    const auto load =
        NutrientCatalogue::fromFile(QStringLiteral(VELMORA_SOURCE_DIR "/data/nvnamn.txt"));
    EXPECT_TRUE(load.ok());
    return load.catalogue;
}

// A national food Banan with code 123, a manufacturer product, two own foods up to egna007.
class RegisterMaintenanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(test::makeFoodTable(dir.path(), "lunova100",
                                        {{"123",
                                          "Banan",
                                          {{"Enhet", "st"},
                                           {"Portionsstorlek", 120.0},
                                           {"Grupp1", "Frukt"},
                                           {"Avfall _%_", 35.0},
                                           {"enhet2", "dl"},
                                           {"port2", 60.0},
                                           {"15", 400.0},
                                           {"19", 1.2},
                                           {"96", "www.banan.se"}}},
                                         {"1_2", "Mjölk", {{"Enhet", "dl"}}}}));
        ASSERT_TRUE(test::makeFoodTable(dir.path(), "lunova2005", {}));
        ASSERT_TRUE(test::makeFoodTable(dir.path(), "fabrikant", {{"F1", "Välling", {}}}));
        ASSERT_TRUE(test::makeFoodTable(
            dir.path(), "egna", {{"egna007", "Gröt", {{"15", 300.0}}}, {"egna001", "Saft", {}}}));
        ASSERT_TRUE(test::makeFoodTable(dir.path(), "dabas", {}));
        ASSERT_TRUE(regs.openAll(dir.path())) << regs.errorString().toStdString();
    }

    Table& own() { return *regs.table(kOwnRegister); }

    QTemporaryDir dir;
    FoodRegisters regs;
    ScriptedPrompter prompter;
};

} // namespace

TEST(RegisterMaintenance, NextOwnCodeFollowsTheHighestRunningNumber)
{
    const struct
    {
        QStringList codes;
        const char* next;
    } cases[] = {
        {{"egna001", "egna007"}, "egna008"},
        {{"egna099"}, "egna100"},
        // Four digits once three are used up; "egna1000" sorts before "egna999" but is higher.
        {{"egna999"}, "egna1000"},
        {{"egna1000", "egna999"}, "egna1001"},
        {{}, "egna001"},
        // Codes of another form do not stop the numbering.
        {{"egna007", "EGNA003", "egnaX", "1_12"}, "egna008"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nextOwnFoodCode(c.codes), c.next) << c.codes.join(',').toStdString();
}

TEST(RegisterMaintenance, AlphabeticSearchFindsTheFirstNameNotBeforeTheWord)
{
    // Names in alphabetical order as the grid shows them; å, ä and ö come after z.
    const QStringList ordered = {"Banan", "banan friterad", "Zucchini", "Ål", "Äpple", "Öl"};
    const struct
    {
        const char* word;
        int row;
    } cases[] = {{"banan", 0}, {"BANAN F", 1}, {"c", 2}, {"å", 3}, {"ö", 5}, {"öööö", 5}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(alphabeticSearchRow(ordered, c.word), c.row) << c.word;
    EXPECT_EQ(alphabeticSearchRow({}, "banan"), -1);
}

TEST(RegisterMaintenance, GridsShowTheAminoAcidsUnderTheirLabelsAndHideTheInternalFields)
{
    const NutrientCatalogue catalogue = bundledCatalogue();
    const TableLayout layout = tableLayout(kNationalRegister);
    const struct
    {
        RegisterWindow window;
        QList<int> leading;
    } windows[] = {{RegisterWindow::National, {1, 2, 3, 4, 14, 7}},
                   {RegisterWindow::Own, {1, 2, 3, 4, 7}},
                   {RegisterWindow::Manufacturer, {1, 2, 3, 4, 8}},
                   {RegisterWindow::Commercial, {1, 2, 3, 4}}};
    for (const auto& w : windows) {
        const QList<int> fields = registerGridFields(w.window);
        EXPECT_EQ(fields.mid(0, w.leading.size()), w.leading);
        EXPECT_EQ(fields.mid(w.leading.size(), 6), QList<int>({15, 16, 19, 20, 21, 17}));
        EXPECT_EQ(fields.size(), 89); // 96 fields less the seven hidden ones
        for (int hidden : {18, 5, 9, 10, 11, 12, 13})
            EXPECT_FALSE(fields.contains(hidden)) << hidden;
        for (int f = 66; f <= 83; ++f) {
            EXPECT_EQ(fields.count(f), 1);
            EXPECT_EQ(registerColumnTitle(f, layout.fields[f - 1].name, catalogue),
                      catalogue.label(f).trimmed());
        }
        EXPECT_EQ(QSet<int>(fields.begin(), fields.end()).size(), 89);
    }
    EXPECT_FALSE(catalogue.label(66).isEmpty());
    EXPECT_EQ(registerColumnTitle(22, "Retinol _mcg_", catalogue), "Retinol mcg");
    EXPECT_EQ(registerColumnTitle(42, "Enkelomättade fettsyror _", catalogue),
              "Enkelomättade fettsyror");
}

TEST(RegisterMaintenance, UnlockingAsksForConfirmationOrThePassword)
{
    Session session;
    session.setEditingPassword("GURKA");
    session.setDefaultPassword("KLOSTER");
    ScriptedPrompter p;
    // The national and manufacturer tables need no password.
    p.answerYesNoCancel(Prompter::Answer::Yes);
    p.answerYesNoCancel(Prompter::Answer::No);
    p.answerYesNoCancel(Prompter::Answer::Cancel);
    EXPECT_TRUE(unlockRegisterWindow(RegisterWindow::National, session, p));
    EXPECT_FALSE(unlockRegisterWindow(RegisterWindow::Manufacturer, session, p));
    EXPECT_FALSE(unlockRegisterWindow(RegisterWindow::National, session, p));
    EXPECT_EQ(p.texts().value(0), registerUnlockQuestion());
    EXPECT_EQ(p.unanswered(), 0);

    // The own register takes the stored password, the commercial one the fixed password.
    p.clearShown();
    p.answerText(QStringLiteral("kloster"));
    p.answerText(QStringLiteral("gurka"));
    p.answerText(QStringLiteral("gurka"));
    p.answerText(QStringLiteral("kloster"));
    EXPECT_FALSE(unlockRegisterWindow(RegisterWindow::Own, session, p));
    EXPECT_TRUE(unlockRegisterWindow(RegisterWindow::Own, session, p));
    EXPECT_FALSE(unlockRegisterWindow(RegisterWindow::Commercial, session, p));
    EXPECT_TRUE(unlockRegisterWindow(RegisterWindow::Commercial, session, p));
    EXPECT_EQ(p.messages(), QStringList({"Wrong password!", "Fel lösenord!"}));
}

TEST_F(RegisterMaintenanceTest, CopyAppendsTheNationalFoodUnderTheNextOwnCode)
{
    prompter.answerYesNo(false);
    EXPECT_FALSE(copyFoodToOwnRegister(regs, "123", prompter));
    EXPECT_EQ(own().recordCount(), 2);

    prompter.answerYesNo(true);
    ASSERT_TRUE(copyFoodToOwnRegister(regs, "123", prompter));
    EXPECT_EQ(prompter.texts(),
              QStringList({"Vill du kopiera   Banan  ?", "Vill du kopiera   Banan  ?",
                           "Banan  kopierat till slutet av egnatabellen"}));
    ASSERT_TRUE(own().setIndex(QString()));
    ASSERT_TRUE(own().findKey("egna008"));
    EXPECT_EQ(own().text("Livsmedel"), "Banan (slv123)");
    EXPECT_EQ(own().number("Portionsstorlek"), 120.0);
    EXPECT_EQ(own().text("enhet2"), "dl");
    EXPECT_EQ(own().number(14), 400.0);
    EXPECT_EQ(own().number(18), 1.2);
    EXPECT_TRUE(own().isNull(15)); // an empty nutrient stays empty
    EXPECT_EQ(own().text("www"), "www.banan.se");

    // The copy reaches the food index only when the own section is rebuilt.
    FoodIndex index;
    ASSERT_TRUE(index.readSection(FoodIndex::Section::Own, own()));
    EXPECT_EQ(index.count(FoodIndex::Section::Own), 3);
    prompter.answerYesNo(true);
    ASSERT_TRUE(copyFoodToOwnRegister(regs, "1_2", prompter));
    EXPECT_EQ(index.count(FoodIndex::Section::Own), 3);
    prompter.clearShown();
    ASSERT_TRUE(rebuildOwnFoodIndex(index, regs, prompter));
    EXPECT_EQ(prompter.messages(),
              QStringList({"Egna livsmedel sorterade och klara för användning"}));
    QStringList names;
    for (const FoodIndexEntry& e : index.entries(FoodIndex::Section::Own))
        names << e.record.code + ":" + e.record.name;
    EXPECT_EQ(names, QStringList({"egna008:Banan (slv123)", "egna007:Gröt",
                                  "egna009:Mjölk (slv1_2)", "egna001:Saft"}));
}

TEST_F(RegisterMaintenanceTest, FoodEditorShowsAndStoresOneFoodOfAnyRegister)
{
    const NutrientCatalogue catalogue = bundledCatalogue();
    const QStringList labels = FoodEditor::rowLabels(catalogue);
    ASSERT_EQ(labels.size(), 77);
    EXPECT_EQ(labels.mid(0, 5),
              QStringList({"Livsmedel", "Enhet", "g / Enhet", "Grupp", "Avfall %"}));
    EXPECT_EQ(labels[5], catalogue.label(15));
    EXPECT_EQ(labels[76], catalogue.label(86));

    FoodEditor editor;
    ASSERT_TRUE(editor.open("egna007", regs, catalogue, prompter));
    EXPECT_EQ(editor.registerName(), "egna");
    EXPECT_EQ(editor.foodName(), "Gröt");
    QStringList values = editor.values();
    ASSERT_EQ(values.size(), 77);
    EXPECT_EQ(values[5], catalogue.formatValue(15, 300.0));
    EXPECT_EQ(values[9], catalogue.formatValue(19, 0.0)); // empty shows as 0

    values[0] = "Havregröt";
    values[2] = "250";
    values[9] = "3,5";
    values[10] = "mycket"; // unreadable: 0
    ASSERT_TRUE(editor.apply(values, regs, prompter));
    EXPECT_EQ(prompter.messages().last(), "Klart");
    ASSERT_TRUE(own().setIndex(QString()));
    ASSERT_TRUE(own().findKey("egna007"));
    EXPECT_EQ(own().text("Livsmedel"), "Havregröt");
    EXPECT_EQ(own().number("Portionsstorlek"), 250.0);
    EXPECT_EQ(own().number(18), 3.5);
    // Every nutrient that was empty holds 0 now.
    for (int position = 14; position < 86; ++position) {
        EXPECT_FALSE(own().isNull(position)) << position;
    }
    EXPECT_EQ(own().number(19), 0.0);

    // Grams or waste that are no number: the register's reason, nothing stored.
    values[0] = "Ändrad";
    values[4] = "en del";
    prompter.clearShown();
    EXPECT_FALSE(editor.apply(values, regs, prompter));
    EXPECT_TRUE(prompter.messages().value(0).contains("en del"));
    own().refresh();
    ASSERT_TRUE(own().findKey("egna007"));
    EXPECT_EQ(own().text("Livsmedel"), "Havregröt");

    // A code no register holds: the message, then "Verkställ" stores nothing and says "Klart".
    prompter.clearShown();
    EXPECT_FALSE(editor.open("nix", regs, catalogue, prompter));
    EXPECT_FALSE(editor.apply(values, regs, prompter));
    EXPECT_EQ(prompter.messages(), QStringList({"Livsmedel med nr nix finns ej.", "Klart"}));
    ASSERT_TRUE(own().findKey("egna007"));
    EXPECT_EQ(own().text("Livsmedel"), "Havregröt");

    // A manufacturer product opens from its own register.
    ASSERT_TRUE(editor.open("F1", regs, catalogue, prompter));
    EXPECT_EQ(editor.registerName(), "fabrikant");
}

TEST_F(RegisterMaintenanceTest, StandardWeightsStoreUnitOneAsBothUnits)
{
    StandardWeights w;
    using Side = StandardWeights::Side;
    ASSERT_TRUE(w.open("123", regs, prompter));
    EXPECT_EQ(w.grid(Side::Left)[0][0], "123");
    EXPECT_EQ(w.grid(Side::Left)[0][1], "Banan");
    EXPECT_EQ(w.grid(Side::Left)[1][0], "Enhet1");
    EXPECT_EQ(w.grid(Side::Left)[1][1], "st");
    EXPECT_EQ(w.grid(Side::Left)[4][1], "60");
    EXPECT_EQ(w.grid(Side::Left)[9][0], "Avfall %");

    // "Kopiera vikter" before "Flytta hela" leaves the right grid without a code.
    w.copyWeights();
    EXPECT_FALSE(w.save(Side::Right, regs, prompter));
    EXPECT_EQ(prompter.messages().last(), "Kan inte spara.");

    // Only national foods open.
    for (const char* other : {"F1", "egna001"}) {
        EXPECT_FALSE(w.open(other, regs, prompter));
        EXPECT_EQ(prompter.messages().last(), "Hittar inte livsmedlet");
        EXPECT_EQ(w.grid(Side::Left)[0][0], "123");
    }

    w.grid(Side::Left)[1][1] = "dl";
    w.grid(Side::Left)[2][1] = "45";
    ASSERT_TRUE(w.save(Side::Left, regs, prompter));
    EXPECT_EQ(prompter.messages().last(), "123   Banan  sparad");
    Table& national = *regs.table(kNationalRegister);
    ASSERT_TRUE(national.findKey("123"));
    EXPECT_EQ(national.text("Enhet"), "dl");
    EXPECT_EQ(national.text("enhet1"), "dl");
    EXPECT_EQ(national.number("Portionsstorlek"), 45.0);
    EXPECT_EQ(national.number("port1"), 45.0);

    // Banan's weights carried to Mjölk: Flytta hela for Mjölk, open Banan, Kopiera vikter.
    ASSERT_TRUE(w.open("1_2", regs, prompter));
    w.moveWhole();
    ASSERT_TRUE(w.open("123", regs, prompter));
    w.copyWeights();
    EXPECT_EQ(w.grid(Side::Right)[0][1], "Mjölk");
    ASSERT_TRUE(w.save(Side::Right, regs, prompter));
    ASSERT_TRUE(national.findKey("1_2"));
    EXPECT_EQ(national.text("enhet2"), "dl");
    EXPECT_EQ(national.number("port2"), 60.0);
    EXPECT_EQ(national.number("Avfall _%_"), 35.0);

    // A grams cell that is no number stores nothing.
    w.grid(Side::Right)[1][1] = "kopp";
    w.grid(Side::Right)[2][1] = "lite";
    EXPECT_FALSE(w.save(Side::Right, regs, prompter));
    ASSERT_TRUE(national.findKey("1_2"));
    EXPECT_EQ(national.text("Enhet"), "dl");
}
