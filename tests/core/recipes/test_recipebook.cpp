/*
 * Tests the recipe book: encoding a meal's rows as a stored item list and decoding it again, the
 * ingredient memo, saving and deleting recipes in the own or general register, and loading a
 * recipe into a meal with its portion and marker questions. Further tests cover the household-unit
 * printout and its report document, storing a meal as a food in a free own record, and the
 * register listing text file. An item has the form code!grams/unitWeight@unit; and a list ends
 * with 0!0/0@port;. Fixture tests check both the prompter's shown texts and the tables stored in
 * the temporary directory.
 */
#include "recipefixture.h"

#include "base/textfile.h"
#include "nutrients/foodregisters.h"
#include "recipes/kodgram.h"

#include <QDate>
#include <QDir>

using namespace velmora;
using velmora::test::RecipeFixture;

namespace {

// --- the stored ingredient list ---

TEST_F(RecipeFixture, IngredientListHasOneItemPerUsedRowAndTheClosingItem)
{
    putRow(1, "101", 150.0f, 50.0f, "dl");
    putRow(2, "205", 12.6f, 10.0f, "msk");
    putRow(5, "Vispa:", 0.0f);
    // Grams are rounded to whole numbers, so 12.6 becomes 13. The unused rows 3 and 4 give no
    // item, the free-text row writes 0/0 with an empty unit, and the closing item comes last.
    EXPECT_EQ(encodeMealAsRecipe(calc(), 0, 0),
              "101!150/50@dl;205!13/10@msk;Vispa:!0/0@;0!0/0@port;");
    // A free-text row cannot split its item with the list's separators.
    putRow(6, "Salt; peppar!:", 1.0f, 0.0f, "nypa;");
    // Semicolons and exclamation marks in the code and the unit become commas, while the colon
    // stays: "Salt; peppar!:" is stored as "Salt, peppar,:" and "nypa;" as "nypa,".
    EXPECT_TRUE(encodeMealAsRecipe(calc(), 0, 0).endsWith("Salt, peppar,:!1/0@nypa,;0!0/0@port;"));
}

TEST(RecipeItems, ReadUntilTheClosingItem)
{
    struct Case
    {
        const char* text;
        std::vector<RecipeItem> items;
    };
    // Decoding stops at the closing item, so the 999 item after it is dropped. Without a closing
    // item it reads to the end. An item with grams only leaves the unit weight and unit empty, and
    // an empty text or a lone closing item gives no items.
    const Case cases[] = {
        {"101!150/50@dl;205!10/10@msk;0!0/0@port;",
         {{"101", "150", "50", "dl"}, {"205", "10", "10", "msk"}}},
        {"101!150;0!0/0@port;", {{"101", "150", "", ""}}}, // grams only
        {"101!150/50@dl;0!0/0@port;999!1/1@st;", {{"101", "150", "50", "dl"}}},
        {"Koka:!3/1@min;", {{"Koka:", "3", "1", "min"}}}, // no closing item
        {"0!0/0@port;", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeRecipeItems(QString::fromUtf8(c.text)), c.items) << c.text;
}

TEST_F(RecipeFixture, IngredientMemoNamesEachFoundFood)
{
    // Only foods found in the registers get a line, so 9_9 is left out. Grams are rounded and
    // right-aligned before the name (400.4 becomes 400), E1 is found in the own register, and the
    // free-text item Vispa: is kept as it stands.
    EXPECT_EQ(recipeIngredientLines("1_1!400.4/60@dl;9_9!5/5@st;E1!25;Vispa:!0/0@;0!0/0@port;",
                                    session.registers()),
              QStringList({"    400g    Vetemjöl", "     25g    Äpple", "Vispa:"}));
}

// --- saving and deleting ---

TEST_F(RecipeFixture, SavingStoresTheMealAndTheSearchListsItAtOnce)
{
    // The seven fields run heading, Grupp1 value, a further text, portions, Reserv1, Reserv2 and
    // method, as the stored values checked below show.
    book().fields() = {"Kladdkaka", "Bakverk", "Choklad", "8", "Gott", "x", "Blanda.\nGrädda."};
    putRow(1, "1_1", 12.6f, 60.0f, "dl");
    // The save clears this search list, which was built before the recipe existed.
    session.foodSearch().keywordSearch("Pann");
    ASSERT_GT(session.foodSearch().list().size(), 0);

    ASSERT_TRUE(book().saveRecipe(prompter));
    EXPECT_EQ(prompter.messages(), QStringList{"Kladdkaka upplagt i egna receptregistret"});
    EXPECT_EQ(session.foodSearch().list().size(), 0);
    Table t;
    ASSERT_TRUE(t.open(dir.path(), "recept"));
    ASSERT_TRUE(t.findKey("Kladdkaka"));
    EXPECT_EQ(t.text("kodgram"), "1_1!13/60@dl;0!0/0@port;");
    EXPECT_EQ(t.text("Beskrivning"), "Blanda.\nGrädda.");
    EXPECT_EQ(t.number("GrundPort"), 8);
    EXPECT_EQ(t.text("Reserv1"), "Gott");
    EXPECT_EQ(t.text("Reserv2"), "x");

    // A new search lists the saved recipe under the own-recipe section straight away.
    session.foodSearch().keywordSearch("Kladd");
    EXPECT_TRUE(session.foodSearch().list().names.join('\n').contains("RECEPT EGNA"));
    EXPECT_TRUE(session.foodSearch().list().names.contains("Kladdkaka"));

    // Loaded again as a recipe of one portion, the row has the rounded 13 g.
    book().fields().portions = "1";
    // Yes answers the replace question, since Kladdkaka now exists.
    prompter.answerYesNo(true);
    ASSERT_TRUE(book().saveRecipe(prompter));
    calc().resetForNew("Frukost");
    prompter.answerYesNo(false); // no markers
    book().loadRecipe(recipeCode(FoodIndex::Section::OwnRecipes, "Kladdkaka"), prompter);
    EXPECT_FLOAT_EQ(row(1).grams, 13.0f);
}

TEST_F(RecipeFixture, SavingNeedsAHeadingAndAsksBeforeReplacing)
{
    ASSERT_FALSE(book().saveRecipe(prompter));
    EXPECT_EQ(prompter.messages(), QStringList{"Du måste ange en rubrik"});

    book().fields().heading = "Pannkakor";
    book().fields().group1 = "Ny grupp";
    // No to replacing the existing Pannkakor leaves its stored group as it was; Yes then
    // overwrites that same record, so the count stays 1.
    prompter.answerYesNo(false);
    EXPECT_FALSE(book().saveRecipe(prompter));
    Table t;
    ASSERT_TRUE(t.open(dir.path(), "recept"));
    ASSERT_TRUE(t.findKey("Pannkakor"));
    EXPECT_EQ(t.text("Grupp1"), "Efterrätt");

    prompter.answerYesNo(true);
    EXPECT_TRUE(book().saveRecipe(prompter));
    ASSERT_TRUE(t.findKey("Pannkakor"));
    EXPECT_EQ(t.text("Grupp1"), "Ny grupp");
    EXPECT_EQ(t.recordCount(), 1);
    EXPECT_TRUE(
        prompter.texts().contains("Recept med detta namn finns redan, vill du ersätta det?"));
}

TEST_F(RecipeFixture, DeletingUsesTheRegisterTheRecipeCameFrom)
{
    // Nothing loaded yet: the general register.
    book().fields().heading = "Pannkakor";
    book().fields().method = "Vispa.";
    prompter.answerYesNo(true);
    // The general register holds only Gröt, so the confirmed delete fails, yet the heading and
    // method are cleared anyway.
    EXPECT_FALSE(book().deleteRecipe(prompter));
    EXPECT_EQ(prompter.messages(), QStringList{"Cannot find Pannkakor"});
    EXPECT_TRUE(book().fields().heading.isEmpty());
    EXPECT_TRUE(book().fields().method.isEmpty());

    // Loaded from the own register: deleted there, and gone from the search at once.
    book().setCookbookMode(true);
    // In cookbook mode the load asks no portion or marker question, so the next answers go to the
    // delete confirmation.
    book().loadRecipe(recipeCode(FoodIndex::Section::OwnRecipes, "Pannkakor"), prompter);
    // No to the confirmation keeps the recipe; Yes deletes it from the own register, and the food
    // index drops it at once.
    prompter.answerYesNo(false);
    EXPECT_FALSE(book().deleteRecipe(prompter));
    prompter.answerYesNo(true);
    EXPECT_TRUE(book().deleteRecipe(prompter));
    EXPECT_TRUE(prompter.texts().contains("Säkert att du vill radera Pannkakor"));
    EXPECT_EQ(session.foodIndex().count(FoodIndex::Section::OwnRecipes), 0);
}

// --- loading into a meal ---

TEST_F(RecipeFixture, LoadingOutsideTheCookbookAsksAboutPortions)
{
    const QString code = recipeCode(FoodIndex::Section::OwnRecipes, "Pannkakor");
    struct Case
    {
        bool divide;
        float flour;
    };
    // Yes divides by the 4 portions, turning 400 g of flour into 100 g; No keeps 400 g. Each run
    // starts a new meal with its own prompter, and the unit and unit weight come from the item
    // list.
    for (const Case c : {Case{true, 100.0f}, Case{false, 400.0f}}) {
        calc().resetForNew("Frukost");
        ScriptedPrompter p;
        p.answerYesNo(c.divide);
        p.answerYesNo(false); // markers, asked once per run
        const RecipeLoad load = book().loadRecipe(code, p);
        EXPECT_EQ(load.outcome, RecipeLoad::Outcome::Loaded);
        EXPECT_EQ(p.texts().first(),
                  "Receptet är på 4   portioner. Vill du dela ner till en portion?");
        EXPECT_EQ(row(1).name, "Vetemjöl");
        EXPECT_FLOAT_EQ(row(1).grams, c.flour);
        EXPECT_EQ(row(1).unit, "dl");
        EXPECT_FLOAT_EQ(row(1).unitWeight, 60.0f);
        EXPECT_EQ(row(3).name, "Ägg");
    }
    EXPECT_EQ(book().fields().heading, "Pannkakor");
    EXPECT_EQ(book().fields().method, "Vispa.\nStek.");
    // The origin follows the register the code came from; deleteRecipe relies on it, as the delete
    // test shows.
    EXPECT_EQ(book().origin(), RecipeOrigin::Own);
    // Loading outside the cookbook marks the calculation modified.
    EXPECT_TRUE(calc().isModified());
}

TEST_F(RecipeFixture, FreeTextItemsAreNeverDivided)
{
    prompter.answerYesNo(true);  // divide by 2
    prompter.answerYesNo(false); // no markers
    book().loadRecipe(recipeCode(FoodIndex::Section::GeneralRecipes, "Gröt"), prompter);
    // Gröt is for 2 portions, so dividing turns 120 g of flour into 60 g, while the free-text item
    // keeps its 3 and its unit min and uses its text as both code and name.
    EXPECT_FLOAT_EQ(row(1).grams, 60.0f);
    EXPECT_EQ(row(2).code, "Koka upp:");
    EXPECT_EQ(row(2).name, "Koka upp:");
    EXPECT_EQ(row(2).unit, "min");
    EXPECT_FLOAT_EQ(row(2).grams, 3.0f);
    EXPECT_EQ(book().origin(), RecipeOrigin::General);
}

TEST_F(RecipeFixture, MarkersSurroundTheRecipeAfterTheUsedRows)
{
    putRow(1, "1_2", 200.0f);
    putRow(2, "1_2", 200.0f);
    putRow(3, "1_2", 200.0f);
    prompter.answerYesNo(false); // do not divide
    prompter.answerYesNo(true);  // markers
    const RecipeLoad load =
        book().loadRecipe(recipeCode(FoodIndex::Section::OwnRecipes, "Pannkakor"), prompter);
    // Rows 1 to 3 are in use, so the recipe goes in from row 4: a marker named after the recipe
    // with a colon and 0 g, the three foods, and a closing ---: marker at row 8.
    EXPECT_EQ(load.firstRow, 4);
    EXPECT_EQ(load.lastRow, 8);
    const QStringList expected{"Pannkakor:", "Vetemjöl", "Mjölk", "Ägg", "---:"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(row(4 + i).name, expected[i]);
    EXPECT_EQ(row(4).code, "Pannkakor:");
    EXPECT_FLOAT_EQ(row(4).grams, 0.0f);
    EXPECT_FALSE(row(9).isInUse());
    EXPECT_TRUE(prompter.texts().contains("Ska receptets början och slut markeras i måltiden?"));

    // The marker question is asked once per run.
    prompter.clearShown();
    // Only the divide question is asked this time. The earlier marker answer still holds, so
    // markers are written again and the second copy starts at row 9.
    prompter.answerYesNo(false);
    book().loadRecipe(recipeCode(FoodIndex::Section::OwnRecipes, "Pannkakor"), prompter);
    EXPECT_FALSE(prompter.texts().contains("Ska receptets början och slut markeras i måltiden?"));
    EXPECT_EQ(row(9).name, "Pannkakor:");
}

TEST_F(RecipeFixture, RowsThatDoNotFitAreReportedNotWritten)
{
    // With 197 rows used, only rows 198 and 199 are free. Flour and milk fit there, and the egg is
    // counted as left out and reported rather than written.
    for (int r = 1; r <= 197; ++r)
        putRow(r, "1_2", 10.0f);
    prompter.answerYesNo(false);
    prompter.answerYesNo(false);
    const RecipeLoad load =
        book().loadRecipe(recipeCode(FoodIndex::Section::OwnRecipes, "Pannkakor"), prompter);
    EXPECT_EQ(row(198).name, "Vetemjöl");
    EXPECT_EQ(row(199).name, "Mjölk");
    EXPECT_EQ(load.leftOut, 1);
    EXPECT_EQ(prompter.messages(),
              QStringList{"Receptet får inte plats i måltiden: 1 rader kom inte med."});
}

TEST_F(RecipeFixture, AnUnknownIngredientLeavesNoGapAndIsNamed)
{
    Table t;
    ASSERT_TRUE(t.open(dir.path(), "recept"));
    ASSERT_TRUE(t.findKey("Pannkakor"));
    t.edit();
    // The item list is rewritten with an unknown code between two known foods.
    t.setField("kodgram", "1_1!400/60@dl;9_99!5/5@st;1_3!150/50@st;0!0/0@port;");
    ASSERT_TRUE(t.post());
    book().setCookbookMode(true);
    book().loadRecipe(recipeCode(FoodIndex::Section::OwnRecipes, "Pannkakor"), prompter);
    // The unknown item takes no row, so the egg moves up to row 2 and the missing code is named in
    // a single message.
    EXPECT_EQ(row(1).name, "Vetemjöl");
    EXPECT_EQ(row(2).name, "Ägg");
    EXPECT_EQ(prompter.messages(), QStringList{foodNotFoundMessage("9_99")});
}

TEST_F(RecipeFixture, LoadingInTheCookbookReplacesTheCalculation)
{
    book().setCookbookMode(true);
    putRow(1, "1_2", 200.0f);
    book().setRecipeModified(true);
    const QString code = recipeCode(FoodIndex::Section::OwnRecipes, "Pannkakor");
    // With unsaved changes in cookbook mode, Yes and Cancel both stop the load and leave the meal
    // as it was; only No replaces it.
    for (Prompter::Answer a : {Prompter::Answer::Yes, Prompter::Answer::Cancel}) {
        prompter.answerYesNoCancel(a);
        EXPECT_EQ(book().loadRecipe(code, prompter).outcome, RecipeLoad::Outcome::Stopped);
        EXPECT_EQ(row(1).name, "1_2");
    }
    prompter.answerYesNoCancel(Prompter::Answer::No);
    EXPECT_EQ(book().loadRecipe(code, prompter).outcome, RecipeLoad::Outcome::Loaded);
    EXPECT_EQ(row(1).name, "Vetemjöl");
    EXPECT_FLOAT_EQ(row(1).grams, 400.0f); // no division in the cookbook
    EXPECT_EQ(row(4).isInUse(), false);    // no markers either
    // A completed load clears the recipe's modified flag.
    EXPECT_FALSE(book().isRecipeModified());
    // Each of the three loads asked the same question once: two that stopped and one that went
    // ahead.
    EXPECT_EQ(prompter.texts(),
              QStringList({"Save recipe before loading?", "Save recipe before loading?",
                           "Save recipe before loading?"}));

    prompter.clearShown();
    // An unknown code gives NotFound and a message instead of a load.
    EXPECT_EQ(book().loadRecipe("receptegna7", prompter).outcome, RecipeLoad::Outcome::NotFound);
    EXPECT_EQ(prompter.messages(), QStringList{"Hittar inte receptet"});
}

// --- the printout ---

TEST(RecipePrintout, AmountsMoveUpToLargerUnits)
{
    struct Case
    {
        double amount;
        const char* unit;
        bool danish;
        const char* text;
    };
    // Teaspoons move up to larger units: 4 tsk is 4 / 3 = 1.33 msk, 30 tsk is 1.50 dl, and 2 tsk
    // stays. In the danish form 6 tsk gives 2.00 spsk, 12 dl becomes 1.20 l, and st is left as it
    // is. Amounts carry two decimals after a leading blank.
    const Case cases[] = {
        {4.0, "tsk", false, " 1.33 msk"}, {30.0, "tsk", false, " 1.50 dl"},
        {2.0, "tsk", false, " 2.00 tsk"}, {6.0, "tsk", true, " 2.00 spsk"},
        {30.0, "tsk", true, " 1.50 dl"},  {12.0, "dl", false, " 1.20 l"},
        {2.5, "st", false, " 2.50 st"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(householdAmountText(c.amount, c.unit, c.danish), QString::fromUtf8(c.text))
            << c.amount << c.unit;
    // 1250 g prints as 1.25 kg and 998 g in whole grams; the true flag gives the trailing blank
    // seen on ingredient lines, and the false flag gives the plain total.
    EXPECT_EQ(printedWeightText(1250.0, false), "1.25 kg");
    EXPECT_EQ(printedWeightText(998.0, true), "998 g ");
}

TEST(RecipePrintout, LinesForTwiceThePortions)
{
    RecipePrintInput in;
    in.rows = {{"Salt/Dk", "2.0", "tsk", "10"},
               {"Mjöl", "15.0", "tsk", "615"},
               {"Grädde/NO", "1.0", "port", "0"},
               {"", "", "", ""}};
    in.basePortions = "4";
    in.wantedPortions = "8";
    in.gramsPerPortion = "156";
    in.method = {"Blanda.", "Grädda."};
    in.extra = "Serveras varm";
    in.mealSum[slot::kEnergyKj] = 4000.0f;
    in.mealSum[slot::kProtein] = 41.0f;
    in.shares.protein = 14.6f;
    const std::vector<RecipePrintLine> lines = recipePrintLines(in);
    // Wanting 8 of a base of 4 doubles each amount. Salt's 2 tsk becomes 4 tsk = 1.33 msk and its
    // 10 g becomes 20 g, while flour's 15 tsk becomes 1.50 dl and its 615 g becomes 1.23 kg, for a
    // total of 1250 g. Text after a slash is cut from names and a port row prints no amount.
    // Nutrition divides by the base portions: 4000 kJ / 4 = 1000 kJ and 41 g / 4 = 10 g of
    // protein, and the 14.6 share is rounded to 15%.
    const std::vector<RecipePrintLine> expected{
        {"Salt", " 1.33 msk", "20 g "},
        {"Mjöl", " 1.50 dl", "1.23 kg "},
        {"Grädde", "", ""},
        {},
        {"Vikt", "", "1.25 kg"},
        {"Vikt/port:   156 g", "", ""},
        {},
        {},
        {"Arbetsgång", "", ""},
        {"Blanda.", "", ""},
        {"Grädda.", "", ""},
        {},
        {"Näring/port:   kJ 1000  kcal 0  Prot 10g  Fett 0g  Kolh 0g", "", ""},
        {"Energifördelning:          Prot 15%     Fett 0%     Kolh 0%", "", ""},
        {},
        {"Serveras varm", "", ""},
    };
    EXPECT_EQ(lines, expected);
}

TEST(RecipePrintout, ReportDocumentKeepsTheColumnsAndWrapsLongTexts)
{
    RecipePrintout printout;
    printout.heading = "Bröd";
    printout.portionsTitle = "8 port.";
    const QString longText = QString("Knåda degen väl ").repeated(12).trimmed();
    printout.lines = {{"Salt", " 1.33 msk", "20 g "},
                      {"Vetemjöl special", " 1.50 dl", "1.23 kg "},
                      {"Grädde", "", ""},
                      {},
                      {"Vikt", "", "1.25 kg"},
                      {longText, "", ""}};
    // The date text and the column title's first word are passed in and used as given.
    const ReportDocument doc = recipeReportDocument(printout, "2026-01-02", "Livsmedel");
    EXPECT_EQ(doc.heading, "Bröd");
    EXPECT_EQ(doc.dateText, "2026-01-02");
    EXPECT_TRUE(doc.columnTitle.startsWith("Livsmedel "));
    ASSERT_GE(doc.lines.size(), 7u);
    // The amounts end in one column, the weights (with or without the trailing blank) in
    // another, which is where the title's portions end.
    const QString salt = doc.lines[0].del1;
    const QString flour = doc.lines[1].del1;
    const QString total = doc.lines[4].del1;
    EXPECT_EQ(salt.size(), flour.size());
    EXPECT_EQ(salt.size(), total.size());
    EXPECT_EQ(salt.size(), doc.columnTitle.size());
    EXPECT_TRUE(salt.endsWith("20 g"));
    EXPECT_TRUE(total.startsWith("Vikt ") && total.endsWith("1.25 kg"));
    EXPECT_TRUE(doc.columnTitle.endsWith("8 port."));
    // The amounts end at the same column: the start of "1.33 msk" plus its 8 characters equals the
    // start of "1.50 dl" plus 7.
    EXPECT_EQ(salt.indexOf("1.33 msk") + 8, flour.indexOf("1.50 dl") + 7);
    EXPECT_EQ(doc.lines[2].del1, "Grädde");
    EXPECT_EQ(doc.lines[3].del1, "");
    // The long method text is wrapped at blanks without losing a word.
    QStringList parts;
    for (std::size_t i = 5; i < doc.lines.size(); ++i) {
        EXPECT_LE(doc.lines[i].del1.size(), 90);
        parts << doc.lines[i].del1;
    }
    EXPECT_GT(parts.size(), 1);
    EXPECT_EQ(parts.join(' '), longText);
    for (const ReportLine& line : doc.lines)
        EXPECT_TRUE(line.del2.isEmpty());
}

TEST_F(RecipeFixture, PrintingAsksForThePortionsAndFillsThePrintTable)
{
    putRow(1, "1_1", 120.0f, 60.0f, "dl");
    book().fields().heading = "Bröd";
    book().fields().portions = "2";
    // A cancelled portion question, with no text, stops printing; the question shows the base
    // portions after a bar.
    prompter.answerText(std::nullopt);
    EXPECT_FALSE(book().printRecipe("60", prompter));
    EXPECT_EQ(prompter.texts(), QStringList{"Hur många portioner ska du göra?|"
                                            "Grundreceptet är på 2 portioner."});
    // Wanting 4 of a base of 2 doubles the row's 120 g (2 dl at 60 g) to 4.00 dl and 240 g. The
    // code stands as the name because putRow sets the name to the code.
    prompter.answerText(QString("4"));
    const std::optional<RecipePrintout> out = book().printRecipe("60", prompter);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->heading, "Bröd");
    EXPECT_EQ(out->portionsTitle, "4 port.");
    EXPECT_EQ(out->lines.front(), (RecipePrintLine{"1_1", " 4.00 dl", "240 g "}));
    EXPECT_EQ(book().wantedPortions(), "4");
    Table t;
    ASSERT_TRUE(t.open(dir.path(), "receptutskrift"));
    // The print table gets one record per printed line.
    EXPECT_EQ(t.recordCount(), int(out->lines.size()));
}

// --- a meal stored as a food ---

TEST_F(RecipeFixture, AMealIsStoredInTheFirstFreeOwnRecord)
{
    putRow(1, "1_1", 300.0f);
    putRow(2, "1_2", 100.0f);
    // putRow zeroed the nutrients, so row 1 is given 1000 kJ before recalculate sums the meal.
    calc().editRow(0, 0, 1).nutrients[slot::kEnergyKj] = 1000.0f;
    session.recalculate();
    prompter.answerYesNoCancel(Prompter::Answer::Yes);
    prompter.answerText(QString("Min paj"));
    prompter.answerText(QString("600"));
    // 1000 kJ per 100 g over 300 g is 3000 kJ; spread over the finished 600 g and given per 100 g,
    // that is 3000 / 6 = 500 kJ.
    ASSERT_TRUE(book().storeMealAsFood(prompter));
    EXPECT_EQ(prompter.texts(),
              QStringList({"Vill du lägga upp denna måltid som artikel i livsmedelsregistret?",
                           "|Skriv namnet på den nya artikeln: ",
                           "Alla artiklar läggs upp per 100 gram|Ange vad det färdiga receptet "
                           "väger",
                           "\"Min paj\"  är upplagt, starta om programmet innan den nya artikeln "
                           "kan användas"}));
    // E2, named RESERV, is taken as the first free own record, so E3, also free, keeps its empty
    // name.
    const std::optional<FoodRecord> food = session.registers().findFood("E2");
    ASSERT_TRUE(food);
    EXPECT_EQ(food->name, "Min paj");
    EXPECT_EQ(food->unit, "port");
    EXPECT_DOUBLE_EQ(food->portion, 600.0);
    EXPECT_NEAR(food->nutrients[slot::kEnergyKj], 3000.0 / 6.0, 0.01);
    EXPECT_EQ(session.registers().findFood("E3")->name, "");
    session.foodSearch().keywordSearch("paj");
    // The new food is found by the search straight away.
    EXPECT_TRUE(session.foodSearch().list().names.contains("Min paj"));
}

TEST_F(RecipeFixture, StoringAMealStopsOnAnswersAndBadWeights)
{
    putRow(1, "1_1", 300.0f);
    // No stops at once; a Yes followed by the weight 0,05 is refused as a bad weight.
    prompter.answerYesNoCancel(Prompter::Answer::No);
    EXPECT_FALSE(book().storeMealAsFood(prompter));
    prompter.answerYesNoCancel(Prompter::Answer::Yes);
    prompter.answerText(QString("Paj"));
    prompter.answerText(QString("0,05"));
    EXPECT_FALSE(book().storeMealAsFood(prompter));
    EXPECT_EQ(prompter.messages(), QStringList{"Felaktig vikt"});

    // Without a free record nothing is stored, and the user is told.
    for (const char* code : {"E2", "E3"}) {
        // E2 and E3 are both given a name, so no free own record remains.
        Table* egna = session.registers().table(kOwnRegister);
        ASSERT_TRUE(egna->findKey(code));
        egna->edit();
        egna->setField("Livsmedel", "Upptagen");
        ASSERT_TRUE(egna->post());
    }
    prompter.clearShown();
    prompter.answerYesNoCancel(Prompter::Answer::Yes);
    prompter.answerText(QString("Paj"));
    prompter.answerText(QString("300"));
    EXPECT_FALSE(book().storeMealAsFood(prompter));
    EXPECT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages().first().startsWith("Det finns ingen ledig post"));
}

// --- the register listing ---

TEST_F(RecipeFixture, RegisterListingCutsHeadingsAndGroups)
{
    const QString longHeading = QString("H").repeated(60);
    Table t;
    ASSERT_TRUE(t.open(dir.path(), "recept"));
    // A 60-character heading with an 11-character group, and a short heading with a short group,
    // are appended, each group with a 7 added.
    for (const auto& [heading, group] : {std::pair{longHeading, QString("Grupp123456")},
                                         std::pair{QString("Bullar"), QString("Bröd")}}) {
        t.append();
        t.setField("Rubrik", heading);
        t.setField("Grupp1", group + "7");
        ASSERT_TRUE(t.post());
    }
    t.close();
    const std::optional<int> count =
        book().writeRegisterListing("Rubrikindex", QDate(2026, 12, 13), prompter);
    // Three recipes are counted: the two appended and Pannkakor.
    ASSERT_EQ(count, 3);
    EXPECT_TRUE(prompter.messages().first().startsWith("3 recept utskrivna till filen"));
    const std::optional<QStringList> lines =
        readTextLines(QDir(dir.path()).filePath("receptutskrift.txt"));
    ASSERT_TRUE(lines);
    // The file holds a title line, a blank line and one line per recipe in heading order: Bullar,
    // the H heading, then Pannkakor.
    ASSERT_EQ(lines->size(), 5);
    EXPECT_TRUE(lines->at(0).startsWith("Recept    "));
    EXPECT_TRUE(lines->at(1).isEmpty());
    // Headings are padded or cut to 50 characters and groups to 10 after three blanks, so
    // Grupp1234567 becomes Grupp12345 and Bullar gets 44 blanks to reach 50.
    EXPECT_EQ(lines->at(2),
              "Bullar" + QString(44, ' ') + "   Bröd7     " + "   " + QString(10, ' '));
    EXPECT_EQ(lines->at(3), QString("H").repeated(50) + "   Grupp12345   " + QString(10, ' '));
    EXPECT_TRUE(lines->at(4).startsWith("Pannkakor"));
}

} // namespace
