/*
 * Tests the cookbook layer: the weight label and per-portion figures worked out from a meal grid's
 * gram column, inserting an empty row into the first meal, and how opening, loading, closing,
 * deleting and releasing the main window follow the scripted prompter's answers. The fixture tests
 * set answers on the prompter before each call, in the order the code asks its questions, and then
 * check both the meal rows and the recipe book's flags.
 */
#include "recipefixture.h"

#include "calc/mealgrid.h"
#include "recipes/cookbook.h"

using namespace velmora;
using velmora::test::RecipeFixture;

namespace {

// Builds a 200-row grid whose rows from 1 on carry the given gram texts, each named "Rad n"; row 0
// stays empty, so {"500","-","300"} fills rows 1 to 3.
MealGridContent gramsGrid(const QStringList& grams)
{
    MealGridContent grid;
    grid.rows.resize(200);
    for (int i = 0; i < grams.size(); ++i) {
        grid.rows[i + 1].cells[kNameColumn] = QStringLiteral("Rad %1").arg(i + 1);
        grid.rows[i + 1].cells[kGramsColumn] = grams[i];
    }
    return grid;
}

TEST(CookbookFigures, WeightLabelWithAndWithoutPortions)
{
    const MealGridContent grid = gramsGrid({"500", "-", "300"});
    struct Case
    {
        const char* portions;
        const char* label;
        const char* perPortion;
    };
    // The non-numeric "-" adds nothing, so the total is 500 + 300 = 800 g; 4 portions give 200 g
    // each and 3 give 266.7, shown as 267, while an empty count and the comma decimal 0,01 both
    // give only the total and "-" per portion.
    const Case cases[] = {
        {"4", "Gram tot/per port: 800 / 200", "200"},
        {"", "Gram totalt: 800", "-"},
        {"0,01", "Gram totalt: 800", "-"},
        {"3", "Gram tot/per port: 800 / 267", "267"},
    };
    for (const Case& c : cases) {
        const WeightLabel w = cookbookWeightLabel(grid, c.portions);
        EXPECT_EQ(w.text, c.label) << c.portions;
        EXPECT_EQ(w.gramsPerPortion, c.perPortion) << c.portions;
    }
}

TEST(CookbookFigures, PerPortionFiguresDivideByThePortions)
{
    const MealGridContent grid = gramsGrid({"400"});
    // With 4 portions each value is divided by 4 and written with two decimals and a point: 1600 /
    // 4 = 400.00 and 2000,4 / 4 = 500.10. The header gets the row's 400 g divided too, giving "100
    // gram -  Rad 1", and the last column becomes Summa.
    const GridRows figures{{"", "Rad 1", "Måltid"}, {"Energi kJ", "1600", "2000,4"}, {"", "", ""}};
    const GridRows four = perPortionFigures(figures, grid, 1, "4");
    EXPECT_EQ(four[0], QStringList({"", "100 gram -  Rad 1", "Summa"}));
    EXPECT_EQ(four[1], QStringList({"Energi kJ", "400.00", "500.10"}));
    EXPECT_EQ(four[2], QStringList({"", "", ""}));
    // Portions 0 give the plain values.
    EXPECT_EQ(perPortionFigures(figures, grid, 1, "0")[1],
              QStringList({"Energi kJ", "1600.00", "2000.40"}));
}

TEST_F(RecipeFixture, EmptyRowIsInsertedAtTheCurrentRow)
{
    Cookbook cookbook(session);
    putRow(1, "A", 1.0f);
    putRow(2, "B", 2.0f);
    putRow(3, "C", 3.0f);
    // Inserting at row 2 moves B and C down by one; only the recipe is marked modified, not the
    // calculation.
    ASSERT_TRUE(cookbook.insertEmptyRow(2));
    EXPECT_EQ(row(1).code, "A");
    EXPECT_FALSE(row(2).isInUse());
    EXPECT_EQ(row(3).code, "B");
    EXPECT_EQ(row(4).code, "C");
    EXPECT_TRUE(book().isRecipeModified());
    EXPECT_FALSE(calc().isModified());

    // A full meal would lose its last row: nothing happens.
    for (int r = 1; r <= 199; ++r)
        putRow(r, "X", 1.0f);
    EXPECT_FALSE(cookbook.insertEmptyRow(5));
    // Row 199 still holds X, so the refused insert left the meal as it was.
    EXPECT_TRUE(row(199).isInUse());
}

TEST_F(RecipeFixture, UnsavedRecipeChangesAreGuardedOnNewLoadAndClose)
{
    Cookbook cookbook(session);
    ASSERT_TRUE(cookbook.open(prompter));
    EXPECT_TRUE(book().isCookbookMode());

    // loadFromTable takes the question to ask when there are unsaved changes; nothing is modified
    // yet, so nothing is asked.
    ASSERT_TRUE(cookbook.loadFromTable("Pannkakor", prompter, cookbook.saveQuestion()));
    EXPECT_EQ(row(1).name, "Vetemjöl");
    EXPECT_EQ(book().fields().portions, "4");
    EXPECT_TRUE(prompter.texts().isEmpty());

    book().setRecipeModified(true);
    // Yes and Cancel both stop close, new recipe and load. Two rounds give four of the cookbook's
    // own save question, from close and newRecipe, and two of the question passed to
    // loadFromTable.
    for (Prompter::Answer a : {Prompter::Answer::Yes, Prompter::Answer::Cancel}) {
        prompter.answerYesNoCancel(a);
        EXPECT_FALSE(cookbook.close(prompter));
        prompter.answerYesNoCancel(a);
        EXPECT_FALSE(cookbook.newRecipe(prompter));
        prompter.answerYesNoCancel(a);
        EXPECT_FALSE(cookbook.loadFromTable("Pannkakor", prompter, "Save recipe before loading?"));
    }
    EXPECT_EQ(row(1).name, "Vetemjöl");
    EXPECT_TRUE(book().isCookbookMode());
    EXPECT_EQ(prompter.texts().count("Spara receptet "), 4);
    EXPECT_EQ(prompter.texts().count("Save recipe before loading?"), 2);

    // No drops the changes: close empties the meal, leaves cookbook mode and clears the heading
    // without marking the calculation modified.
    prompter.answerYesNoCancel(Prompter::Answer::No);
    EXPECT_TRUE(cookbook.close(prompter));
    EXPECT_FALSE(row(1).isInUse());
    EXPECT_FALSE(book().isCookbookMode());
    EXPECT_FALSE(calc().isModified());
    EXPECT_TRUE(book().fields().heading.isEmpty());
}

TEST_F(RecipeFixture, DeleteEmptiesTheCookbookOnlyWhenNewRecipeGoesOn)
{
    Cookbook cookbook(session);
    ASSERT_TRUE(cookbook.open(prompter));
    ASSERT_TRUE(cookbook.loadFromTable("Pannkakor", prompter, cookbook.saveQuestion()));
    book().setRecipeModified(true);

    // Delete, then Yes to "Spara receptet " to save first: the recipe has left the register,
    // but its heading, method and rows stay to be saved again.
    prompter.answerYesNo(true);
    prompter.answerYesNoCancel(Prompter::Answer::Yes);
    cookbook.remove(prompter);
    EXPECT_TRUE(recipeCode(FoodIndex::Section::OwnRecipes, "Pannkakor").isEmpty());
    EXPECT_EQ(book().fields().heading, "Pannkakor");
    EXPECT_EQ(book().fields().method, "Vispa.\nStek.");
    EXPECT_EQ(row(1).name, "Vetemjöl");

    // Saved again and deleted with No to the question: all is emptied.
    ASSERT_TRUE(cookbook.save(prompter));
    book().setRecipeModified(true);
    prompter.answerYesNo(true);
    prompter.answerYesNoCancel(Prompter::Answer::No);
    cookbook.remove(prompter);
    EXPECT_TRUE(recipeCode(FoodIndex::Section::OwnRecipes, "Pannkakor").isEmpty());
    EXPECT_TRUE(book().fields().heading.isEmpty());
    EXPECT_TRUE(book().fields().method.isEmpty());
    EXPECT_FALSE(row(1).isInUse());
}

TEST_F(RecipeFixture, OpeningAsksToSaveAModifiedCalculation)
{
    Cookbook cookbook(session);
    putRow(1, "1_2", 200.0f);
    calc().setModified(true);
    // Cancel to the question about the modified calculation keeps the cookbook closed and the meal
    // untouched.
    prompter.answerYesNoCancel(Prompter::Answer::Cancel);
    EXPECT_FALSE(cookbook.open(prompter));
    EXPECT_FALSE(book().isCookbookMode());
    EXPECT_TRUE(row(1).isInUse());

    // Without a new answer set, releasing fails and the cookbook stays exclusive; after Yes it is
    // released.
    EXPECT_FALSE(cookbook.releaseMainWindow(prompter));
    EXPECT_TRUE(cookbook.isExclusive());
    prompter.answerYesNoCancel(Prompter::Answer::Yes);
    EXPECT_TRUE(cookbook.releaseMainWindow(prompter));
    EXPECT_FALSE(cookbook.isExclusive());
}

} // namespace
