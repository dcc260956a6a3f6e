#pragma once

#include "recipes/recipeprintout.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace velmora {

class Prompter;
class Session;
struct SharedTexts;
class Table;

// The descriptive fields of the recipe being edited: heading, groups, portions, the two extra
// texts and the method text.
struct RecipeFields
{
    QString heading;
    QString group1;
    QString group2;
    QString portions;
    QString extra1;
    QString extra2;
    QString method;
};

// The register a recipe was last loaded from.
enum class RecipeOrigin { None, Own, General };

// The texts of the recipe operations.
struct RecipeTexts
{
    QString headingMissing = QStringLiteral("Du måste ange en rubrik");
    QString replaceQuestion =
        QStringLiteral("Recept med detta namn finns redan, vill du ersätta det?");
    QString stored = QStringLiteral(" upplagt i egna receptregistret");
    QString deleteQuestion = QStringLiteral("Säkert att du vill radera ");
    QString cannotFind = QStringLiteral("Cannot find ");
    QString saveBeforeLoading = QStringLiteral("Save recipe before loading?");
    QString recipeNotFound = QStringLiteral("Hittar inte receptet");
    QString divideQuestion = QStringLiteral("Receptet är på %1   portioner. Vill du dela ner till "
                                            "en portion?");
    QString markerQuestion = QStringLiteral("Ska receptets början och slut markeras i måltiden?");
    QString doesNotFit = QStringLiteral("Receptet får inte plats i måltiden: %1 rader kom inte "
                                        "med.");
    QString portionsCaption = QStringLiteral("Hur många portioner ska du göra?");
    QString portionsPrompt = QStringLiteral("Grundreceptet är på %1 portioner.");
    QString storeQuestion =
        QStringLiteral("Vill du lägga upp denna måltid som artikel i livsmedelsregistret?");
    QString storeNamePrompt = QStringLiteral("Skriv namnet på den nya artikeln: ");
    QString storeWeightCaption = QStringLiteral("Alla artiklar läggs upp per 100 gram");
    QString storeWeightPrompt = QStringLiteral("Ange vad det färdiga receptet väger");
    QString wrongWeight = QStringLiteral("Felaktig vikt");
    QString storedAsFood = QStringLiteral(
        "\"%1\"  är upplagt, starta om programmet innan den nya artikeln kan användas");
    QString noFreeRecord = QStringLiteral("Det finns ingen ledig post (RESERV) i registret "
                                          "egna. Inget har lagts upp.");
    QString listingDone = QStringLiteral(
        "%1 recept utskrivna till filen Receptutskrift.txt. Filen finns i samma mapp som "
        "programmet och kan läsas med t.ex. Word");
    QString cannotSave = QStringLiteral("Kan ej spara ");
    QString printFoodHeading = QStringLiteral("Livsmedel");
    QString printWeight = QStringLiteral("Vikt");
    QString printWeightPerPortion = QStringLiteral("Vikt/port: ");
    QString printMethod = QStringLiteral("Arbetsgång");
    QString printNutrition = QStringLiteral("Näring/port: ");
    QString printEnergy = QStringLiteral("Energifördelning: ");

    // Takes the recipe texts of a language's shared texts.
    void take(const SharedTexts& t);
};

// What loading a recipe did.
struct RecipeLoad
{
    enum class Outcome {
        Stopped,  // a question stopped it; nothing changed
        NotFound, // no such recipe; the message has been shown
        Loaded,   // the rows are in the meal (and the meal recalculated)
    };
    Outcome outcome = Outcome::Stopped;
    int firstRow = 0; // the first row written
    int lastRow = 0;  // the last row written
    int leftOut = 0;  // items that did not fit in the meal
};

// The recipe registers (own recipes in `recept`, general ones in `recept2`) and the operations
// on them: saving the current meal as a recipe, deleting, loading a recipe into the current
// meal, the printout, storing the current meal as a food in `egna`, and the register listing.
// Holds the fields of the recipe being edited and the state those operations share for the run.
class RecipeBook
{
public:
    explicit RecipeBook(Session& session);

    // The fields of the recipe being edited.
    RecipeFields& fields() { return mFields; }
    const RecipeFields& fields() const { return mFields; }
    // Counts the times a load or a delete replaced the fields, so that a window showing them
    // can tell when its copies are out of date.
    int fieldsReplaced() const { return mFieldsReplaced; }
    // The texts of the current language.
    RecipeTexts& texts() { return mTexts; }

    // The register the last recipe was loaded from (or saved to).
    RecipeOrigin origin() const { return mOrigin; }
    // The answer to the marker question, when it has been asked in this run.
    std::optional<bool> markerChoice() const { return mMarkerChoice; }
    // The last answer to the portions question of the printout.
    const QString& wantedPortions() const { return mWantedPortions; }
    // Whether the cookbook is open (its recipe is the whole calculation).
    bool isCookbookMode() const { return mCookbookMode; }
    void setCookbookMode(bool on) { mCookbookMode = on; }
    // Whether the cookbook's recipe has changes that are not saved.
    bool isRecipeModified() const { return mRecipeModified; }
    void setRecipeModified(bool modified) { mRecipeModified = modified; }

    // Saves the current meal with the fields in the own register under the heading (asking
    // before replacing a recipe of that heading); then the food list is emptied and the recipe
    // sections of the food index rebuilt. True when stored.
    bool saveRecipe(Prompter& prompter);

    // Deletes the recipe of the heading, after a question, from the register it was loaded
    // from (the general one when it came from there or none was loaded); then the heading and
    // method are emptied, the index rebuilt and the food list emptied (Session::clearFoodList).
    // True when deleted.
    bool deleteRecipe(Prompter& prompter);

    // Loads the recipe of an index code ("receptegna…", "receptallm…") into the current meal:
    // outside the cookbook from the first empty row, divided to one portion when the user
    // wants and between marker rows when chosen; in the cookbook into a new calculation. Rows
    // that do not fit below row 199 are left out and reported.
    RecipeLoad loadRecipe(const QString& code, Prompter& prompter);

    // Asks for the portions to make and returns the printout for them, also written to the
    // table receptutskrift; nullopt when the question was cancelled.
    std::optional<RecipePrintout> printRecipe(const QString& gramsPerPortion, Prompter& prompter);

    // "Lägg upp recept i artikelregistret": after the questions, stores the current meal per
    // 100 g as a food in the first free record of `egna` ("RESERV" or no name), which the
    // search finds at once. True when stored.
    bool storeMealAsFood(Prompter& prompter);

    // Writes receptutskrift.txt in the working directory: a title line with `date`, an empty
    // line and one line per own recipe in the order of index `indexName`; then tells how many.
    // Returns the number of recipes, nullopt when the file could not be written.
    std::optional<int> writeRegisterListing(const QString& indexName, const QDate& date,
                                            Prompter& prompter);

    // Rebuilds the two recipe sections of the food index from their registers.
    void rebuildRecipeIndex();
    // Rebuilds them after a register was edited in place. A recipe line's code is its place in
    // heading order, so when any heading changed, the food list is emptied: its recipe lines
    // could load another recipe.
    void rebuildRecipeIndexAfterEdit();

    // The name of the register listing file.
    static QString listingFileName() { return QStringLiteral("receptutskrift.txt"); }

private:
    bool openRecipes(Table& table, RecipeOrigin origin);

    Session& mSession;
    RecipeFields mFields;
    RecipeTexts mTexts;
    RecipeOrigin mOrigin = RecipeOrigin::None;
    std::optional<bool> mMarkerChoice;
    QString mWantedPortions;
    bool mCookbookMode = false;
    bool mRecipeModified = false;
    int mFieldsReplaced = 0;
};

// The lines of the register listing: "Recept  ", two blanks and the date; an empty line; per
// recipe the heading in 50 places, three blanks, the first group in 10, three blanks and the
// second group in 10 (each cut or padded).
QStringList registerListingLines(Table& recipes, const QString& indexName, const QString& date);

} // namespace velmora
