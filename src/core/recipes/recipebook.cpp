/*
 * Runs the recipe operations on the session's calculation and on two recipe tables in the working
 * directory. Saving encodes the current meal as a stored ingredient list and rebuilds the recipe
 * sections of the food index. Loading decodes a stored recipe and writes its rows into the current
 * meal. These operations share the edited fields, the origin, the marker answer, the wanted
 * portions and the cookbook flags for the whole run. Each operation opens a Table of its own.
 * storeMealAsFood instead works on the session's own-foods register and restores that register's
 * index afterwards.
 */
#include "recipes/recipebook.h"

#include "app/session.h"
#include "base/numbers.h"
#include "base/prompter.h"
#include "base/textfile.h"
#include "calc/mealeditor.h"
#include "calc/mealgrid.h"
#include "languages/sharedtexts.h"
#include "nutrients/foodindex.h"
#include "nutrients/foodregisters.h"
#include "nutrients/table.h"
#include "recipes/kodgram.h"

#include <QDir>
#include <QLocale>

namespace velmora {

namespace {

const QString kOwnRecipes = QStringLiteral("recept");
const QString kGeneralRecipes = QStringLiteral("recept2");
const QString kPrintTable = QStringLiteral("receptutskrift");
// Marker headings are cut to this many characters before the ':' is added.
constexpr int kMarkerNameLength = 80;

// The registers an ingredient is looked up in, in order.
QStringList ingredientRegisters()
{
    return {kNationalRegister, kManufacturerRegister, kOwnRegister, kCommercialRegister,
            kArchiveRegister};
}

QString fitted(const QString& text, int width)
{
    // Cuts the text, then pads it with blanks. "Pannkakor" gives "Pannk" at width 5 and "Pannkakor
    // " at width 12.
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

MealRow markerRow(const QString& text)
{
    // Only the code and name are set, so the row carries none of a food's values.
    MealRow row;
    row.code = text;
    row.name = text;
    return row;
}

} // namespace

void RecipeTexts::take(const SharedTexts& t)
{
    headingMissing = t.recipeNeedsHeading;
    replaceQuestion = t.recipeReplaceQuestion;
    stored = t.recipeSaved;
    deleteQuestion = t.recipeDeleteQuestion;
    cannotFind = t.recipeCannotFind;
    saveBeforeLoading = t.recipeSaveBeforeLoading;
    recipeNotFound = t.recipeNotFound;
    divideQuestion = t.recipeDivideQuestion;
    markerQuestion = t.recipeMarkQuestion;
    portionsCaption = t.recipePortionsCaption;
    portionsPrompt = t.recipePortionsPrompt;
    storeQuestion = t.storeAsFoodQuestion;
    storeNamePrompt = t.storeAsFoodNamePrompt;
    storeWeightCaption = t.storeAsFoodWeightCaption;
    storeWeightPrompt = t.storeAsFoodWeightPrompt;
    wrongWeight = t.storeAsFoodBadWeight;
    storedAsFood = t.storeAsFoodStored;
    listingDone = t.recipeListingDone;
    // A language without this text keeps the default heading. take never touches doesNotFit,
    // noFreeRecord or cannotSave.
    if (!t.recipePrintFoodHeading.isEmpty())
        printFoodHeading = t.recipePrintFoodHeading;
    printWeight = t.recipePrintWeight;
    printWeightPerPortion = t.recipePrintWeightPerPortion;
    printMethod = t.recipeMethodHeading;
    printNutrition = t.recipePrintNutrition;
    printEnergy = t.recipePrintEnergy;
}

RecipeBook::RecipeBook(Session& session) : mSession(session) {}

bool RecipeBook::openRecipes(Table& table, RecipeOrigin origin)
{
    return table.open(mSession.workingDirectory(),
                      origin == RecipeOrigin::Own ? kOwnRecipes : kGeneralRecipes);
}

void RecipeBook::rebuildRecipeIndex()
{
    FoodIndex& index = mSession.foodIndex();
    for (const auto& [section, origin] :
         {std::pair{FoodIndex::Section::OwnRecipes, RecipeOrigin::Own},
          std::pair{FoodIndex::Section::GeneralRecipes, RecipeOrigin::General}}) {
        Table table;
        // A register that cannot be opened is not read, and this call leaves its section alone.
        if (openRecipes(table, origin))
            index.readSection(section, table);
    }
}

bool RecipeBook::saveRecipe(Prompter& prompter)
{
    if (mFields.heading.isEmpty()) {
        prompter.inform(mTexts.headingMissing);
        return false;
    }
    Table table;
    if (!openRecipes(table, RecipeOrigin::Own)) {
        prompter.inform(mTexts.cannotSave + mFields.heading);
        return false;
    }
    // The heading is the key. A found record is overwritten in place; otherwise a new record is
    // appended.
    if (table.findKey(mFields.heading)) {
        if (!prompter.askYesNo(mTexts.replaceQuestion))
            return false;
        table.edit();
    } else {
        table.append();
    }
    const Calculation& calc = mSession.calculation();
    table.setField(QStringLiteral("Rubrik"), mFields.heading);
    table.setField(QStringLiteral("kodgram"),
                   encodeMealAsRecipe(calc, calc.currentDay(), calc.currentMeal()));
    table.setField(QStringLiteral("Beskrivning"), mFields.method);
    table.setField(QStringLiteral("Grupp1"), mFields.group1);
    table.setField(QStringLiteral("Grupp2"), mFields.group2);
    // The portions are a whole number in the register; a text that is none stores no number.
    const QString portions = mFields.portions.trimmed();
    table.setField(QStringLiteral("GrundPort"),
                   portions.isEmpty() ? QVariant() : QVariant(qRound(readNumber(portions))));
    table.setField(QStringLiteral("Reserv1"), mFields.extra1);
    table.setField(QStringLiteral("Reserv2"), mFields.extra2);
    if (!table.post()) {
        // Cancelling drops the pending append or edit so that the table is not left in edit mode.
        table.cancel();
        prompter.inform(mTexts.cannotSave + mFields.heading);
        return false;
    }
    table.close();
    // The recipe shown is now the one in the own register, so "delete" finds it there.
    mOrigin = RecipeOrigin::Own;
    // The food list is emptied before the index is rebuilt because recipe codes are positions in
    // heading order, and old list lines could point at other recipes.
    mSession.foodSearch().clearList();
    rebuildRecipeIndex();
    prompter.inform(mFields.heading + mTexts.stored);
    return true;
}

void RecipeBook::rebuildRecipeIndexAfterEdit()
{
    // Collects the names of both sections in order. The empty entry between them makes a name that
    // moves from one section to the other count as a change.
    const auto headings = [this] {
        QStringList out;
        for (FoodIndex::Section section :
             {FoodIndex::Section::OwnRecipes, FoodIndex::Section::GeneralRecipes}) {
            for (const FoodIndexEntry& e : mSession.foodIndex().entries(section))
                out << e.record.name;
            out << QString(); // keeps the two sections apart
        }
        return out;
    };
    const QStringList before = headings();
    rebuildRecipeIndex();
    if (headings() != before)
        mSession.clearFoodList();
}

bool RecipeBook::deleteRecipe(Prompter& prompter)
{
    // Both None and General delete from the general register.
    const RecipeOrigin origin =
        mOrigin == RecipeOrigin::Own ? RecipeOrigin::Own : RecipeOrigin::General;
    if (!prompter.askYesNo(mTexts.deleteQuestion + mFields.heading))
        return false;
    bool deleted = false;
    Table table;
    // When the register does not open or the heading is missing, the message is shown, and the
    // fields are still cleared below.
    if (openRecipes(table, origin) && table.findKey(mFields.heading))
        deleted = table.remove();
    else
        prompter.inform(mTexts.cannotFind + mFields.heading);
    table.close();
    mFields.method.clear();
    mFields.heading.clear();
    // Bumping the counter tells any window holding copies of the fields that the heading and
    // method are now empty.
    ++mFieldsReplaced;
    rebuildRecipeIndex();
    mSession.clearFoodList();
    return deleted;
}

RecipeLoad RecipeBook::loadRecipe(const QString& code, Prompter& prompter)
{
    RecipeLoad result;
    Calculation& calc = mSession.calculation();
    if (mCookbookMode) {
        // With unsaved recipe changes, only No goes on; Yes and Cancel both return Stopped and
        // leave everything unchanged.
        if (mRecipeModified &&
            prompter.askYesNoCancel(mTexts.saveBeforeLoading) != Prompter::Answer::No)
            return result;
        // The calculation is marked unmodified so newCalculation finds nothing to keep. It is
        // marked modified again once it has been emptied.
        calc.setModified(false);
        mSession.newCalculation(prompter);
        calc.setModified(true);
        mRecipeModified = false;
    }

    RecipeOrigin origin = RecipeOrigin::None;
    // The origin comes from the code's text. A code containing neither word ends as NotFound
    // below.
    if (code.contains(QStringLiteral("receptegna")))
        origin = RecipeOrigin::Own;
    else if (code.contains(QStringLiteral("receptallm")))
        origin = RecipeOrigin::General;
    const FoodIndexRecord* entry = mSession.foodIndex().recipeByCode(code);
    Table table;
    if (origin == RecipeOrigin::None || !entry || !openRecipes(table, origin) ||
        !table.findKey(entry->name)) {
        prompter.inform(mTexts.recipeNotFound);
        result.outcome = RecipeLoad::Outcome::NotFound;
        return result;
    }
    mOrigin = origin;
    const QString kodgram = table.text(QStringLiteral("kodgram"));
    mFields.method = table.text(QStringLiteral("Beskrivning"));
    mFields.heading = table.text(QStringLiteral("Rubrik"));
    mFields.group1 = table.text(QStringLiteral("Grupp1"));
    mFields.group2 = table.text(QStringLiteral("Grupp2"));
    const QString basePortions = table.text(QStringLiteral("GrundPort"));
    mFields.portions = basePortions;
    mFields.extra1 = table.text(QStringLiteral("Reserv1"));
    mFields.extra2 = table.text(QStringLiteral("Reserv2"));
    ++mFieldsReplaced;
    table.close();

    // The divisor for the grams. Example: outside the cookbook, base portions "4" and the answer
    // Yes give p = 4, so a 200 g item becomes 50 g. Values below 0.01, and every load in the
    // cookbook, use 1.
    double p = readNumber(basePortions);
    if (p < 0.01 || mCookbookMode)
        p = 1.0;
    else if (p > 1.99 && !prompter.askYesNo(mTexts.divideQuestion.arg(basePortions)))
        p = 1.0;

    const int day = calc.currentDay();
    const int meal = calc.currentMeal();
    int o = calc.firstEmptyRow(day, meal);
    // If even the row firstEmptyRow returns is in use, the meal has no room, and place counts
    // every row as left out.
    const bool full = calc.isRowInUse(day, meal, o);
    bool markers = false;
    if (!mCookbookMode) {
        // The marker question is asked once per run, and that answer is used for every later load.
        if (!mMarkerChoice)
            mMarkerChoice = prompter.askYesNo(mTexts.markerQuestion);
        markers = *mMarkerChoice;
    }

    // A recipe added to a meal can be undone like any other food put into it.
    if (!mCookbookMode)
        calc.takeUndoCopy();
    calc.setModified(true);

    // Rows are written from the first empty row down to row 199 and never beyond: what does
    // not fit is counted and reported.
    result.firstRow = o;
    int leftOut = 0;
    // Writes at row o and moves down. Once the meal is full or o is past kLastRow, each further
    // row only adds to leftOut.
    const auto place = [&](const MealRow& row) {
        if (full || o > kLastRow) {
            ++leftOut;
            return;
        }
        calc.setRow(day, meal, o, row);
        result.lastRow = o;
        ++o;
    };
    if (markers)
        place(markerRow(mFields.heading.left(kMarkerNameLength) + QLatin1Char(':')));
    QStringList unknown;
    for (const RecipeItem& item : decodeRecipeItems(kodgram)) {
        MealRow row;
        // Text rows keep their stored grams, unit and unit weight, and their grams are not divided
        // by p.
        if (item.code.contains(QLatin1Char(':'))) {
            row = markerRow(item.code);
            row.unit = item.unit;
            row.unitWeight = readNumber(item.unitWeight);
            row.grams = readNumber(item.grams);
            place(row);
            continue;
        }
        const std::optional<FoodRecord> food =
            mSession.registers().findFoodIn(item.code, ingredientRegisters());
        if (!food) {
            // A missing food takes no row: a gap would split the meal's rows.
            unknown << foodNotFoundMessage(item.code);
            continue;
        }
        fillRowFromFood(row, *food);
        row.grams = static_cast<float>(readNumber(item.grams) / p);
        // The stored unit and unit weight replace the food's own values only for foods from the
        // national register.
        if (food->registerName == kNationalRegister) {
            if (!item.unit.isEmpty())
                row.unit = item.unit;
            if (!item.unitWeight.isEmpty())
                row.unitWeight = readNumber(item.unitWeight);
        }
        place(row);
    }
    if (markers)
        place(markerRow(QStringLiteral("---:")));
    // When nothing was placed, lastRow equals firstRow.
    if (o == result.firstRow)
        result.lastRow = result.firstRow;
    result.leftOut = leftOut;
    calc.setCurrentRow(result.firstRow);
    calc.setCurrentColumn(kTimeColumn);
    result.outcome = RecipeLoad::Outcome::Loaded;
    // Recalculates before any message about unknown foods or left-out rows is shown.
    mSession.recalculate();
    if (!unknown.isEmpty())
        prompter.inform(unknown.join(QLatin1Char('\n')));
    if (leftOut > 0)
        prompter.inform(mTexts.doesNotFit.arg(leftOut));
    return result;
}

std::optional<RecipePrintout> RecipeBook::printRecipe(const QString& gramsPerPortion,
                                                      Prompter& prompter)
{
    // The prompt shows the base portions, and the previous answer is offered as the default.
    const std::optional<QString> wanted = prompter.askText(
        mTexts.portionsCaption, mTexts.portionsPrompt.arg(mFields.portions), mWantedPortions);
    if (!wanted)
        return std::nullopt;
    mWantedPortions = *wanted;

    const Calculation& calc = mSession.calculation();
    const Totals& totals = mSession.totals();
    RecipePrintInput input;
    const MealGridContent grid = mealGridContent(calc, false);
    // Starts at 1, so grid row 0 never reaches the printout.
    for (std::size_t r = 1; r < grid.rows.size(); ++r) {
        const MealGridRow& row = grid.rows[r];
        input.rows.push_back({row.cells[kNameColumn], row.cells[kAmountColumn],
                              row.cells[kUnitColumn], row.cells[kGramsColumn]});
    }
    input.basePortions = mFields.portions;
    input.wantedPortions = mWantedPortions;
    input.gramsPerPortion = gramsPerPortion;
    input.method = mFields.method.split(QLatin1Char('\n'));
    input.extra = mFields.extra1;
    input.mealSum = totals.mealKindSums[calc.currentMeal()];
    input.shares = totals.mealShare(calc.currentDay(), calc.currentMeal());
    // Language number 3 sets the Danish layout of the printout.
    input.danish = mSession.languageNumber() == 3;
    input.weightText = mTexts.printWeight;
    input.perPortionText = mTexts.printWeightPerPortion;
    input.methodText = mTexts.printMethod;
    input.nutritionText = mTexts.printNutrition;
    input.energyText = mTexts.printEnergy;

    RecipePrintout out;
    out.heading = mFields.heading;
    out.portionsTitle = mWantedPortions + QStringLiteral(" port.");
    out.lines = recipePrintLines(input);

    // The table keeps the last printout for the report; the lines are returned all the same.
    Table table;
    if (table.open(mSession.workingDirectory(), kPrintTable)) {
        // Empties the table one record at a time. A failed remove ends the loop so that it cannot
        // go on forever.
        while (table.first())
            if (!table.remove())
                break;
        for (const RecipePrintLine& line : out.lines) {
            table.append();
            table.setField(QStringLiteral("Livsmedel"), line.food.left(100));
            table.setField(QStringLiteral("gram1"), line.amount.left(30));
            table.setField(QStringLiteral("gram2"), line.weight.left(30));
            // A failed post cancels that record and stops writing. The remaining lines are not
            // stored but are still returned.
            if (!table.post()) {
                table.cancel();
                break;
            }
        }
    }
    return out;
}

bool RecipeBook::storeMealAsFood(Prompter& prompter)
{
    // Only Yes goes on; No and Cancel both return false.
    if (prompter.askYesNoCancel(mTexts.storeQuestion) != Prompter::Answer::Yes)
        return false;
    const std::optional<QString> name = prompter.askText(QString(), mTexts.storeNamePrompt, {});
    if (!name)
        return false;
    const Calculation& calc = mSession.calculation();
    const int day = calc.currentDay();
    const int meal = calc.currentMeal();
    double sum = 0.0;
    // The default weight is the sum of grams of rows 1 to kLastRow in use; row 0 is not counted.
    for (int r = 1; r <= kLastRow; ++r)
        if (calc.isRowInUse(day, meal, r))
            sum += calc.row(day, meal, r).grams;
    const std::optional<QString> weight =
        prompter.askText(mTexts.storeWeightCaption, mTexts.storeWeightPrompt, formatFixed(sum, 0));
    if (!weight)
        return false;
    // The factor per 100 g. Example: a weight of 450 gives w = 4.5, so a meal sum of 900 is stored
    // as 200. Weights below 0.1 g are refused.
    const double w = readNumber(*weight) / 100.0;
    if (w < 0.001) {
        prompter.inform(mTexts.wrongWeight);
        return false;
    }
    const NutrientValues& sums = mSession.totals().mealSum(day, meal);

    Table* egna = mSession.registers().table(kOwnRegister);
    bool found = false;
    // The free record is looked for in code order; the register keeps its own index afterwards.
    const QString previousIndex = egna ? egna->indexName() : QString();
    // Switches to code order and takes the first record whose trimmed, upper-cased name is empty
    // or RESERV.
    if (egna && egna->setIndex(QString()) && egna->first()) {
        do {
            const QString current = egna->text(QStringLiteral("Livsmedel")).trimmed().toUpper();
            if (current.isEmpty() || current == QLatin1String("RESERV")) {
                found = true;
                break;
            }
        } while (egna->next());
    }
    if (!found) {
        if (egna)
            egna->setIndex(previousIndex);
        prompter.inform(mTexts.noFreeRecord);
        return false;
    }
    egna->edit();
    egna->setField(QStringLiteral("Livsmedel"), *name);
    egna->setField(QStringLiteral("Portionsstorlek"), double(readNumber(*weight)));
    egna->setField(QStringLiteral("Enhet"), QStringLiteral("port"));
    for (int s = 0; s < kNutrientCount; ++s)
        egna->setField(kFirstNutrientField - 1 + s, double(sums[s] / w));
    const bool posted = egna->post();
    if (!posted)
        egna->cancel();
    // The index is restored whether or not the post succeeded.
    egna->setIndex(previousIndex);
    if (!posted) {
        prompter.inform(mTexts.cannotSave + *name);
        return false;
    }
    // Refreshes the register and rereads the own-foods section, so the search finds the new food
    // at once.
    egna->refresh();
    mSession.foodIndex().readSection(FoodIndex::Section::Own, *egna);
    prompter.inform(mTexts.storedAsFood.arg(*name));
    return true;
}

QStringList registerListingLines(Table& recipes, const QString& indexName, const QString& date)
{
    QStringList lines{QStringLiteral("Recept  ") + QStringLiteral("  ") + date, QString()};
    const QString previous = recipes.indexName();
    // Switches to the requested order for the loop, and the caller's index is restored afterwards.
    recipes.setIndex(indexName);
    for (bool ok = recipes.first(); ok; ok = recipes.next())
        lines << fitted(recipes.text(QStringLiteral("Rubrik")), 50) + QStringLiteral("   ") +
                     fitted(recipes.text(QStringLiteral("Grupp1")), 10) + QStringLiteral("   ") +
                     fitted(recipes.text(QStringLiteral("Grupp2")), 10);
    recipes.setIndex(previous);
    return lines;
}

std::optional<int> RecipeBook::writeRegisterListing(const QString& indexName, const QDate& date,
                                                    Prompter& prompter)
{
    Table table;
    const QString path = QDir(mSession.workingDirectory()).filePath(listingFileName());
    if (!openRecipes(table, RecipeOrigin::Own)) {
        prompter.inform(mTexts.cannotSave + path);
        return std::nullopt;
    }
    const QStringList lines = registerListingLines(
        table, indexName, QLocale::system().toString(date, QLocale::ShortFormat));
    if (!writeTextLines(path, lines)) {
        prompter.inform(mTexts.cannotSave + path);
        return std::nullopt;
    }
    // The title line and the empty line are not counted.
    const int count = int(lines.size()) - 2;
    prompter.inform(mTexts.listingDone.arg(count));
    return count;
}

} // namespace velmora
