#include "calc/mealeditor.h"

#include "app/session.h"
#include "base/numbers.h"
#include "base/prompter.h"
#include "calc/mealgrid.h"
#include "calc/timeslot.h"
#include "languages/sharedtexts.h"
#include "nutrients/foodindex.h"
#include "nutrients/foodregisters.h"
#include "nutrients/foodsearch.h"

#include <QTemporaryDir>
#include <utility>
#include <vector>

namespace velmora {

namespace {

const QString kCannotChangeColumn = QStringLiteral("Du kan inte ändra i denna kolumn");
const QString kTabletHint = QStringLiteral("Skriv 100 gram för en tablett, 200 gram för två osv.");
const QString kDailyDoseHint =
    QStringLiteral("100 i gramkolumnen motsvarar en dagsdos, 50 en halvdagsdos osv.");
const QString kTabletRowHint = QStringLiteral("100 gram motsvarar en tablett");
const QString kDeleteRowQuestion = QStringLiteral("Vill du ta bort denna rad?");
const QString kEdibleWeightNote = QStringLiteral("Vikt avser ätlig del");
// A line beginning with "*" ends a meal block in a calculation file, so such a text row would
// not come back when the calculation is opened.
const QString kTextRowStarRefused =
    QStringLiteral("En textrad kan inte börja med *, den skulle inte gå att spara.");

// The grams of a unit list line: rounded to whole grams, filled up with blanks to three
// characters so that the number ends at the first blank.
QString gramsField(float grams)
{
    return formatFixed(grams, 0).leftJustified(3, QLatin1Char(' '));
}

UnitListLine unitLine(float grams, const QString& unit)
{
    return {UnitListLine::Kind::Unit, gramsField(grams) + QStringLiteral(" g/") + unit};
}

bool isRecipeCode(const QString& code)
{
    return code.contains(QStringLiteral("recept"));
}

// Whether a typed amount may stand in a row; a refused one is named in a message and the cell
// keeps its value.
bool acceptableAmount(float grams, Prompter& prompter)
{
    if (grams < 0.0f) {
        prompter.inform(amounttext::negativeRefused());
        return false;
    }
    if (!(grams <= kMaxRowGrams)) {
        prompter.inform(amounttext::tooLarge());
        return false;
    }
    return true;
}

float stepOf(const MealRow& row)
{
    return row.unitWeight >= 0.5f ? row.unitWeight : 100.0f;
}

} // namespace

std::optional<FoodLine> chosenFoodLine(const FoodList& list, int index)
{
    if (index < 0 || index >= list.size())
        return std::nullopt;
    return FoodLine{list.names.at(index), list.keys.value(index)};
}

QStringList UnitList::texts() const
{
    QStringList out;
    for (const UnitListLine& l : lines)
        out.append(l.text);
    return out;
}

void fillRowFromFood(MealRow& row, const FoodRecord& food)
{
    row.code = food.code;
    row.name = food.name;
    row.unit = food.unit;
    row.unitWeight = static_cast<float>(food.portion);
    row.grams = row.unitWeight;
    for (int k = 0; k < kAlternativeUnitCount; ++k) {
        row.alternativeUnits[k].name = food.alternativeUnits[k];
        row.alternativeUnits[k].weight = static_cast<float>(food.alternativeUnitGrams[k]);
    }
    row.pricePerKg = readNumber(food.priceText);
    row.waste = static_cast<float>(food.waste);
    row.extra = food.extraString;
    for (int s = 0; s < kNutrientCount; ++s)
        row.nutrients[s] = static_cast<float>(food.nutrients[s]);
    row.cutTexts();
}

MealEditor::MealEditor(Session& session) : mSession(session)
{
    setTexts(SharedTexts::initial());
    mSave = [this](const QString& file, Prompter& p) {
        return mSession.files().saveHelperCopy(file, p);
    };
    mOpen = [this](const QString& file, Prompter& p) {
        return mSession.files().openHelperCopy(file, p);
    };
}

void MealEditor::setTexts(const SharedTexts& texts)
{
    mFoodNotFoundText = texts.foodNotFound;
}

void MealEditor::setFileActions(FileAction save, FileAction open)
{
    mSave = std::move(save);
    mOpen = std::move(open);
}

MealRow& MealEditor::currentRowForEdit()
{
    Calculation& calc = mSession.calculation();
    return calc.editRow(calc.currentDay(), calc.currentMeal(), calc.currentRow());
}

// --- Day, meal and cells ---

std::optional<SortedFoodList> MealEditor::clickMealButton(int meal)
{
    const int current = mSession.calculation().currentMeal();
    std::optional<SortedFoodList> recent;
    const bool again = meal <= 2 ? current == meal : (meal == 3 && current >= 3);
    if (meal >= 0 && again)
        recent = mSession.recentLists().mealKindFoodsOfMeal(meal);
    mSession.selectMeal(meal);
    return recent;
}

void MealEditor::selectCell(int row, int column)
{
    Calculation& calc = mSession.calculation();
    calc.setCurrentRow(row);
    calc.setCurrentColumn(column);
}

void MealEditor::gridClicked()
{
    mUnitList = UnitList();
    mSession.recalculate();
}

// --- Putting foods into rows ---

PutFoodResult MealEditor::putFood(const std::optional<FoodLine>& line, int targetRow, bool insert,
                                  Prompter& prompter)
{
    Calculation& calc = mSession.calculation();
    PutFoodResult result;
    calc.takeUndoCopy();
    if (!line)
        return result;
    result.showRightClickHint = mFirstChoice;
    mFirstChoice = false;

    const QString code = codeOfKeyLine(line->keyLine, line->name);
    const int day = calc.currentDay();
    const int meal = calc.currentMeal();
    // Section headers and the no-hit line are no foods and do not belong in the recent lists.
    if (!code.isEmpty())
        mSession.recentLists().noteChosenFood(meal, line->name, line->keyLine);
    calc.setModified(true);

    const int t = targetRow <= 0 ? calc.firstEmptyRow(day, meal) : Calculation::clampRow(targetRow);
    calc.setCurrentRow(t);
    result.row = t;

    // The rows move down only once the food is known to go into row t: a recipe, an unknown
    // code or a hand-over would otherwise leave row t doubled.
    if (isRecipeCode(code)) {
        result.outcome = PutFoodResult::Outcome::Recipe;
        if (mRecipeLoader)
            mRecipeLoader(code, prompter);
        return result;
    }
    const std::optional<FoodRecord> food = mSession.registers().findFood(code);
    if (!food) {
        result.outcome = PutFoodResult::Outcome::NotFound;
        prompter.inform(mFoodNotFoundText.arg(code));
        return result;
    }
    if (mFoodInterceptor && mFoodInterceptor(*food)) {
        result.outcome = PutFoodResult::Outcome::HandedOver;
        return result;
    }
    if (insert && t <= kLastRow - 1)
        calc.insertRow(day, meal, t);

    if (food->registerName == kManufacturerRegister) {
        if (food->unit == QStringLiteral("tablett"))
            prompter.inform(kTabletHint);
        else if (food->unit == QStringLiteral("dagsdos"))
            prompter.inform(kDailyDoseHint);
    }
    MealRow row = calc.row(day, meal, t);
    fillRowFromFood(row, *food);
    if (t > 1) {
        const MealRow& above = calc.row(day, meal, t - 1);
        if (above.isInUse() && !above.timeText.isEmpty()) {
            row.timeText = above.timeText.left(MealRow::kTimeTextCapacity);
            row.timeSlot = above.timeSlot;
        }
    }
    // A slot left from start-up (0) would put a food without a time at midnight.
    if (row.timeText.isEmpty())
        row.timeSlot = kNoTimeSlot;
    calc.setRow(day, meal, t, row);
    calc.setCurrentColumn(kGramsColumn);
    mSession.recalculate();
    if (row.unit == QStringLiteral("Tablett"))
        prompter.inform(kTabletRowHint);
    result.outcome = PutFoodResult::Outcome::Filled;
    return result;
}

PutFoodResult MealEditor::dropFood(const std::optional<FoodLine>& line, int row, Prompter& prompter)
{
    if (row < 1)
        return {};
    return putFood(line, row, true, prompter);
}

int MealEditor::putFoodByCode(const FoodRecord& food)
{
    Calculation& calc = mSession.calculation();
    const int day = calc.currentDay();
    const int meal = calc.currentMeal();
    const int t = calc.firstEmptyRow(day, meal);
    calc.setCurrentRow(t);
    MealRow row = calc.row(day, meal, t);
    fillRowFromFood(row, food);
    // Not taken from the register here; what an earlier food left must not show either.
    row.waste = 0.0f;
    row.extra.clear();
    if (row.timeText.isEmpty())
        row.timeSlot = kNoTimeSlot;
    calc.setRow(day, meal, t, row);
    calc.setCurrentColumn(kGramsColumn);
    // Every change of a meal row marks the calculation, so it is not lost unsaved, and the sums
    // follow the grid at once.
    calc.setModified(true);
    mSession.recalculate();
    return t;
}

int MealEditor::addTextRow(const QString& text, Prompter& prompter)
{
    if (!text.contains(QLatin1Char(':')))
        return 0;
    if (text.startsWith(QLatin1Char('*'))) {
        prompter.inform(kTextRowStarRefused);
        return 0;
    }
    Calculation& calc = mSession.calculation();
    const int day = calc.currentDay();
    const int meal = calc.currentMeal();
    const int t = calc.firstEmptyRow(day, meal);
    // A fresh row: a text row overwriting row 199 must not keep the old food's grams and values.
    MealRow row;
    row.code = text;
    row.name = text;
    row.timeSlot = kNoTimeSlot;
    calc.setRow(day, meal, t, row);
    calc.setModified(true);
    mSession.recalculate();
    return t;
}

// --- Typing ---

CellCommit MealEditor::commitCell(const QString& text, CommitKey key, Prompter& prompter)
{
    Calculation& calc = mSession.calculation();
    const int day = calc.currentDay();
    const int meal = calc.currentMeal();
    const int r = calc.currentRow();
    const int column = calc.currentColumn();
    const bool enter = key == CommitKey::Enter;
    const MealRow& current = calc.row(day, meal, r);
    const bool inUse = r >= 1 && current.isInUse();
    // The cells show rounded figures: reading an untouched cell back would change the grams,
    // and moving through the time column would overwrite every later time.
    const bool untouched = text == mealGridCellText(current, column);

    CellCommit result;
    result.focus = enter ? GridFocus::SearchBox : GridFocus::Unchanged;
    if (!enter && untouched) {
        mSession.recalculate();
        return result;
    }

    switch (column) {
    case kNameColumn:
    case kUnitColumn:
        prompter.inform(kCannotChangeColumn);
        break;
    case kAmountColumn:
        if (inUse && !untouched) {
            const float grams =
                current.unitWeight > 0.01f ? readNumber(text) * current.unitWeight : 0.0f;
            if (!acceptableAmount(grams, prompter))
                break;
            if (enter)
                calc.takeUndoCopy();
            currentRowForEdit().grams = grams;
            calc.setModified(true);
            result.changed = true;
        }
        break;
    case kGramsColumn:
        if (inUse && !untouched && !acceptableAmount(readNumber(text), prompter))
            break;
        if (enter)
            calc.takeUndoCopy();
        if (inUse && !untouched) {
            currentRowForEdit().grams = readNumber(text);
            calc.setModified(true);
            result.changed = true;
        }
        break;
    case kTimeColumn:
        // An empty row keeps the time too, for the food put into it later.
        if (r >= 1) {
            const QString time = text.left(MealRow::kTimeTextCapacity);
            const int slot = readTimeSlot(time);
            MealRow& row = currentRowForEdit();
            row.timeText = time;
            row.timeSlot = slot;
            for (int later = r + 1; later <= kLastRow; ++later) {
                MealRow& next = calc.editRow(day, meal, later);
                // Empty rows take the slot too: a food put there later keeps the time text, and
                // its slot must say the same hour.
                next.timeText = time;
                next.timeSlot = slot;
            }
            calc.setModified(true);
            result.changed = true;
        }
        break;
    default:
        break;
    }
    mSession.recalculate();
    if (enter)
        calc.setCurrentColumn(kTimeColumn);
    return result;
}

// --- Buttons ---

void MealEditor::increase()
{
    Calculation& calc = mSession.calculation();
    if (calc.currentRow() < 1 || !calc.currentMealRow().isInUse())
        return;
    MealRow& row = currentRowForEdit();
    if (row.grams + stepOf(row) * 0.1f > kMaxRowGrams)
        return;
    row.grams += stepOf(row) * 0.1f;
    calc.setModified(true);
    mSession.recalculate();
}

bool MealEditor::decrease(Prompter& prompter)
{
    Calculation& calc = mSession.calculation();
    const int r = calc.currentRow();
    if (r < 1 || !calc.currentMealRow().isInUse())
        return false;
    const float step = stepOf(calc.currentMealRow()) * 0.1f;
    if (step >= calc.currentMealRow().grams) {
        if (!prompter.askYesNo(kDeleteRowQuestion))
            return false;
        mSession.deleteRow(r);
        return true;
    }
    currentRowForEdit().grams -= step;
    calc.setModified(true);
    mSession.recalculate();
    return true;
}

void MealEditor::deleteCurrentRow()
{
    mSession.deleteRow(mSession.calculation().currentRow());
}

// --- Unit list ---

const UnitList& MealEditor::openUnitList(int row)
{
    Calculation& calc = mSession.calculation();
    mUnitList = UnitList();
    if (row < 1 || row > kLastRow)
        return mUnitList;
    calc.setCurrentRow(row);
    mUnitList.day = calc.currentDay();
    mUnitList.meal = calc.currentMeal();
    mUnitList.row = row;
    const MealRow& food = calc.currentMealRow();
    // An empty row keeps the units of whatever food was there before; they are not its units.
    if (!food.isInUse())
        return mUnitList;
    mUnitList.code = food.code;
    mUnitList.name = food.name;

    const bool danish = mSession.languageNumber() == 3;
    const QString tablespoon = danish ? QStringLiteral("spsk") : QStringLiteral("msk");
    auto& lines = mUnitList.lines;
    lines.push_back({UnitListLine::Kind::Name, food.name});
    for (const AlternativeUnit& unit : food.alternativeUnits) {
        if (unit.weight <= 0.001f)
            continue;
        const float w = unit.weight;
        lines.push_back(unitLine(w, unit.name));
        if (unit.name == QStringLiteral("dl")) {
            lines.push_back(unitLine(w / 6.6f, tablespoon));
            lines.push_back(unitLine(w / 20.0f, QStringLiteral("tsk")));
        } else if (unit.name == QStringLiteral("msk") || unit.name == QStringLiteral("spsk") ||
                   unit.name == QStringLiteral("ssk")) {
            lines.push_back(unitLine(w * 6.6f, QStringLiteral("dl")));
            lines.push_back(unitLine(w / 3.0f, QStringLiteral("tsk")));
        } else if (unit.name == QStringLiteral("tsk")) {
            lines.push_back(unitLine(w * 20.0f, QStringLiteral("dl")));
            lines.push_back(unitLine(w * 3.0f, tablespoon));
        }
    }
    if (food.waste > 0.1f)
        lines.push_back(
            {UnitListLine::Kind::Note, gramsField(food.waste) + QStringLiteral(" % avfall")});
    if (!food.extra.isEmpty())
        lines.push_back({UnitListLine::Kind::Note, food.extra});
    lines.push_back({UnitListLine::Kind::Note, kEdibleWeightNote});
    return mUnitList;
}

UnitChoice MealEditor::chooseUnit(int line)
{
    if (line < 0 || line >= int(mUnitList.lines.size()))
        return UnitChoice::Nothing;
    const UnitListLine& chosen = mUnitList.lines[line];
    if (chosen.kind == UnitListLine::Kind::Name) {
        mUnitList = UnitList();
        return UnitChoice::Hide;
    }
    // The register's extra text is a note too: read as a unit it would set the grams to 0.
    if (chosen.kind != UnitListLine::Kind::Unit)
        return UnitChoice::Nothing;

    Calculation& calc = mSession.calculation();
    const UnitList shown = std::exchange(mUnitList, UnitList());
    const int day = shown.day;
    const int meal = shown.meal;
    const int r = shown.row;
    // Another day or meal chosen, or the row removed or refilled since the list was shown: the
    // unit is not for the food now there.
    const MealRow& target = calc.row(day, meal, r);
    if (day != calc.currentDay() || meal != calc.currentMeal() || !target.isInUse() ||
        target.code != shown.code || target.name != shown.name)
        return UnitChoice::Hide;
    const QString& text = chosen.text;
    const float grams = readNumber(text.left(text.indexOf(QLatin1Char(' '))));
    const QString unit = text.mid(text.indexOf(QLatin1Char('/')) + 1);
    MealRow& row = calc.editRow(day, meal, r);
    row.unit = unit.left(MealRow::kUnitCapacity);
    row.unitWeight = grams;
    row.grams = grams;
    calc.setCurrentRow(r);
    calc.setCurrentColumn(kAmountColumn);
    calc.setModified(true);
    mSession.recalculate();
    return UnitChoice::Chosen;
}

// --- Whole calculation and meal ---

ReplaceAllOutcome MealEditor::replaceAll(const std::optional<FoodLine>& line, Prompter& prompter,
                                         const QString& buttonCaption)
{
    Calculation& calc = mSession.calculation();
    const MealRow& current = calc.currentMealRow();
    const QString rowName = calc.currentRow() >= 1 && current.isInUse() ? current.name : QString();
    // A header line carries no code: every replaced row would be dropped on reading.
    const QString newCode = line ? codeOfKeyLine(line->keyLine, line->name) : QString();
    if (rowName.isEmpty() || newCode.isEmpty()) {
        prompter.inform(QStringLiteral("Markera både vilken rad som ska bytas och vilket "
                                       "livsmedel som ska ersätta raden innan du klickar på ") +
                        QLatin1Char('"') + buttonCaption + QLatin1Char('"'));
        return ReplaceAllOutcome::NotMarked;
    }
    if (!prompter.askYesNo(QStringLiteral(
            "In a meal, mark the fooditem you want to change, i.e. Orange. Find the fooditem "
            "that is to replace orange, i.e. apple and mark it. Done this?")))
        return ReplaceAllOutcome::Declined;
    const QString quote = QStringLiteral("\"");
    if (!prompter.askYesNo(QStringLiteral("Want to change all ") + quote + rowName + quote +
                           QStringLiteral("   to   ") + quote + line->name + quote))
        return ReplaceAllOutcome::Declined;
    // Opening reads every row again by its code; a code no register holds would empty them all.
    if (!mSession.registers().findFoodForCalculationFile(newCode)) {
        prompter.inform(mFoodNotFoundText.arg(newCode));
        return ReplaceAllOutcome::NotFound;
    }
    if (!mSave || !mOpen)
        return ReplaceAllOutcome::FilesUnavailable;

    const QString oldCode = current.code;
    struct Place
    {
        int day, meal, row;
    };
    std::vector<Place> replaced;
    for (int d = 0; d < kDayCount; ++d)
        for (int m = 0; m < kMealCount; ++m) {
            const int limit = calc.rowLimit(d, m);
            for (int r = 1; r <= limit; ++r)
                if (calc.row(d, m, r).isInUse() && calc.row(d, m, r).code == oldCode) {
                    calc.editRow(d, m, r).code = newCode;
                    replaced.push_back({d, m, r});
                }
        }

    // The helper files live in a folder of their own that goes with them; the user stays in
    // the calculation's own file, day and meal.
    const QTemporaryDir helperFolder;
    const QString fileName = helperFolder.filePath(replaceAllFileName());
    const int day = calc.currentDay();
    const int meal = calc.currentMeal();
    const int row = calc.currentRow();
    if (!helperFolder.isValid() || !mSave(fileName, prompter)) {
        // Opening an older bytalla.velm now would replace the whole calculation with it.
        for (const Place& p : replaced)
            calc.editRow(p.day, p.meal, p.row).code = oldCode;
        mSession.recalculate();
        return ReplaceAllOutcome::SaveFailed;
    }
    mOpen(fileName, prompter);
    calc.setCurrentDay(day);
    // The open filled the glucose and insulin grids from the first day's logs.
    mSession.diabetes().loadGrids(day);
    calc.setCurrentRow(row);
    calc.setModified(true);
    mSession.selectMeal(meal);
    return ReplaceAllOutcome::Replaced;
}

bool MealEditor::divideMeal(Prompter& prompter)
{
    const std::optional<QString> answer = prompter.askText(
        QStringLiteral("Dela ner ett recept till 1 port"),
        QStringLiteral("Ange hur många portioner receptet är beräknat för: "), QStringLiteral("4"));
    if (!answer)
        return false;
    if (!prompter.askYesNo(
            QStringLiteral("Alla vikter i den pågående måltiden kommer nu att divideras med ") +
            *answer + QStringLiteral(" ?")))
        return false;
    const float n = readNumber(*answer);
    if (n < 0.01f) {
        prompter.inform(QStringLiteral("Fel antal portioner"));
        return false;
    }
    Calculation& calc = mSession.calculation();
    const int day = calc.currentDay();
    const int meal = calc.currentMeal();
    const int limit = calc.rowLimit(day, meal);
    for (int r = 1; r <= limit; ++r)
        if (calc.row(day, meal, r).isInUse())
            calc.editRow(day, meal, r).grams /= n;
    // The grams changed: unsaved, they must not be lost without the question at New or exit.
    calc.setModified(true);
    mSession.recalculate();
    return true;
}

} // namespace velmora
