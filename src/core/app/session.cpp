/*
 * Implements the session that owns the program's state for the run. start() reads the installation
 * settings and working files, then the nutrient catalogue. It opens the registers, builds the food
 * index, resets a new calculation and loads the selection, start norm, settings and Qt texts,
 * returning false with a message when the catalogue or a register fails. Afterwards most
 * operations change one piece of state and call recalculate(). That call applies the day split,
 * computes the totals, rebuilds the caption and result grids, and emits recalculated(). The
 * constructor ties the calculation files' save and open hooks to the diabetes grids and the norm
 * side files to the norm calculators.
 */
#include "app/session.h"

#include "app/workingfiles.h"
#include "base/appsettings.h"
#include "base/numbers.h"
#include "base/prompter.h"
#include "files/normsidefiles.h"
#include "nutrients/table.h"

#include <QDir>

namespace velmora {

namespace {

// Gives the calculation files the six norm kinds' writers and readers and the ketogenic
// "Verkställ", so that saving keeps the inputs of the norm in force and opening restores them.
void registerNormSideFiles(NormCalculators& calculators, NormSideFiles& sideFiles)
{
    // The kind is captured by value, so each pair of handlers serves its own norm kind; the
    // calculators are captured by reference, so a save or open acts on their state at that moment.
    for (const QString& kind :
         {normkind::personal(), normkind::activities(), normkind::harrisBenedict(),
          normkind::ownEnergy(), normkind::perKgBodyWeight(), normkind::ketogenic()}) {
        sideFiles.setHandlers(
            kind,
            [&calculators, kind](const QString& path, Prompter& prompter) {
                calculators.writeSideFile(kind, path, prompter);
            },
            [&calculators, kind](const QString& path, Prompter& prompter) {
                calculators.readSideFile(kind, path, prompter);
            });
    }
    sideFiles.setKetogenicApply([&calculators] { calculators.ketogenic().apply(); });
}

} // namespace

Session::Session(QObject* parent)
    : QObject(parent), mLanguageName(QStringLiteral("svenska")), mMealTexts(MealTexts::swedish())
{
    // The caption holds the default norm's title even before start() or any recalculation.
    mCaption = mNorm.title();
    registerNormSideFiles(mNormCalculators, mFiles.normSideFiles());
    // Only the current day's logs are in the grids: a save takes them into the day's log first,
    // and an open puts the current day's log into them.
    mFiles.hooks().storeDiabetesGrids = [this] { mDiabetes.storeGrids(mCalculation.currentDay()); };
    mFiles.hooks().diabetesLoaded = [this] { mDiabetes.loadGrids(mCalculation.currentDay()); };
}

Session::~Session() = default;

QString Session::workingFile(const QString& name) const
{
    // An empty working directory means the process's current directory; an absolute name comes
    // back unchanged from QDir::filePath.
    return QDir(mWorkingDirectory.isEmpty() ? QStringLiteral(".") : mWorkingDirectory)
        .filePath(name);
}

bool Session::start(const QString& workingDirectory, QString* fatalMessage)
{
    // Marks a step only while a timer is set, so start() runs the same without one.
    const auto step = [this](const char* name) {
        if (mStartupTimer)
            mStartupTimer->mark(QString::fromLatin1(name));
    };
    mWorkingDirectory = workingDirectory;
    mStartingUp = true;
    // The installation settings are read first because reading the working files needs them.
    const AppSettings app = AppSettings::load(workingFile(appSettingsFileName()));
    const WorkingFiles files = WorkingFiles::read(workingDirectory, app);
    mDefaultPassword = app.defaultPassword;
    mEditingPassword = files.editingPassword;
    mCalculationDirectory = files.calculationDirectory;
    mCountry = countryFeatures(files.countryCode);
    // The country's breakfast names replace the Swedish defaults before the language state takes
    // the country and before the new calculation names its first meal.
    mMealTexts.breakfastButton = mCountry.breakfastButtonName;
    mMealTexts.longNames[0] = mCountry.breakfastLongName;
    mLanguageState.applyCountry(mCountry);
    step("working files");

    NutrientCatalogueLoad catalogue =
        NutrientCatalogue::fromFile(workingFile(nutrientNameFileName()));
    // On a failed catalogue read, nothing after it is loaded; the working directory and country
    // are already set.
    if (!catalogue.ok()) {
        if (fatalMessage)
            *fatalMessage = catalogue.message;
        return false;
    }
    mRecentLists.load(workingDirectory);
    mCatalogue = catalogue.catalogue;
    step("catalogue and lists");
    // The program does not go on with a half-opened set of registers.
    if (!openRegisters(fatalMessage))
        return false;
    step("registers");
    // The registers are open, so what the index cannot read is at worst missing from the
    // search; the foods stay reachable by code.
    buildFoodIndex();
    step("food index");
    // These restore the constructor's defaults, so a repeated start() begins from the same
    // recalculation state.
    mAlcoholFactor = kAlcoholEnergy;
    mRefreshFigures = true;
    mRefreshPerKg = false;
    mNorm = ActiveNorm();

    // A fresh calculation has no changes, so New asks nothing here.
    mCalculationFileName.clear();
    // The first meal gets the country's long breakfast name set above.
    mCalculation.resetForNew(mMealTexts.longNames[0]);
    mCaption = mNorm.title();
    step("new calculation");

    mSelection.loadFromFile(selectionFilePath(mCalculationDirectory, workingDirectory));
    // When the norm table cannot be opened, the default norm set above stays active.
    if (openNormTable())
        loadStartNorm();
    step("selection and norm");
    // loadSettings() ends with the one recalculation of start-up, after the selection and norm are
    // in place.
    loadSettings();
    mNormStartProblems = mNormCalculators.start();
    step("settings and norm tools");
    mQtTexts.install(mLanguageNumber);
    step("language");
    // Reached only on success; the early returns leave the flag set.
    mStartingUp = false;
    return true;
}

bool Session::openRegisters(QString* errorMessage)
{
    if (mRegisters.openAll(mWorkingDirectory))
        return true;
    if (errorMessage)
        *errorMessage = mRegisters.errorString();
    return false;
}

bool Session::buildFoodIndex()
{
    // A recipe register that cannot be opened leaves its section empty; the search then lists
    // none of its recipes.
    Table ownRecipes;
    Table generalRecipes;
    ownRecipes.open(mWorkingDirectory, FoodIndex::tableName(FoodIndex::Section::OwnRecipes));
    generalRecipes.open(mWorkingDirectory,
                        FoodIndex::tableName(FoodIndex::Section::GeneralRecipes));
    // The tables are locals of this call; only the index built from them is kept. start() does not
    // check the result.
    return mFoodIndex.buildStartupIndexes(mRegisters, ownRecipes, generalRecipes);
}

void Session::setCatalogue(const NutrientCatalogue& catalogue)
{
    mCatalogue = catalogue;
    recalculate();
}

void Session::setSelection(const NutrientSelection& selection)
{
    mSelection = selection;
    recalculate();
}

QString Session::selectionFile() const
{
    return selectionFilePath(mCalculationDirectory, mWorkingDirectory);
}

QString Session::calculationDirectoryPath() const
{
    return QDir(mWorkingDirectory.isEmpty() ? QStringLiteral(".") : mWorkingDirectory)
        .absoluteFilePath(mCalculationDirectory);
}

void Session::confirmSelection(const NutrientSelection& ticked)
{
    mSelection = ticked;
    // The selection file is a convenience for the next run; the choice holds without it.
    mSelection.saveToFile(selectionFile());
    recalculate();
}

QString Session::saveSelectionGroup(const NutrientSelection& ticked, Prompter& prompter)
{
    const QString chosen = prompter.chooseSaveFile(
        saveSelectionGroupTitle(), calculationDirectoryPath(), selectionGroupFilter());
    if (chosen.isEmpty())
        return QString();
    // The extension is added to the chosen name, so the dialog's name and the written path can
    // differ.
    const QString path = withNvvalExtension(chosen);
    // The selection takes the ticked boxes before the write, so it changes even when the write
    // fails.
    mSelection = ticked;
    // The user named this file and expects to find it again, so a failure is said.
    if (!mSelection.saveToFile(path)) {
        prompter.inform(QStringLiteral("Kan ej spara ") + QDir::toNativeSeparators(path));
        return QString();
    }
    return path;
}

std::optional<NutrientSelection> Session::loadSelectionGroup(const NutrientSelection& ticked,
                                                             Prompter& prompter)
{
    const QString chosen = prompter.chooseOpenFile(
        openSelectionGroupTitle(), calculationDirectoryPath(), selectionGroupFilter());
    if (chosen.isEmpty())
        return std::nullopt;
    // Loads straight into the session's selection; whether defaults were added decides, with the
    // boxes ticked before, which boxes checkBoxesAfterLoad returns.
    const bool defaultsAdded = mSelection.loadFromFile(withNvvalExtension(chosen));
    return checkBoxesAfterLoad(ticked, mSelection, defaultsAdded);
}

std::vector<NutrientColumn> Session::nutrientColumns() const
{
    std::vector<NutrientColumn> columns;
    // Columns follow the order of selectedNutrientFields(), each with the catalogue's label and
    // decimals for that field.
    for (int field : mSelection.selectedNutrientFields())
        columns.push_back(
            {slotOfField(field), mCatalogue.label(field), mCatalogue.decimals(field)});
    return columns;
}

bool Session::newCalculation(Prompter& prompter)
{
    if (!askToSaveChanges(prompter))
        return false;
    clearCalculation();
    return true;
}

bool Session::askToSaveChanges(Prompter& prompter)
{
    // An unmodified calculation passes without a question.
    if (mCalculation.isModified()) {
        switch (prompter.askYesNoCancel(mMealTexts.saveBeforeNew)) {
        case Prompter::Answer::Cancel:
            return false;
        case Prompter::Answer::Yes:
            // The user asked to keep the changes: when they were not saved (no save command,
            // a failed write, a cancelled file choice) they must not be cleared.
            if (!mSaveHandler || !mSaveHandler(prompter))
                return false;
            break;
        // No: go on and discard the changes.
        case Prompter::Answer::No:
            break;
        }
    }
    return true;
}

void Session::clearCalculation()
{
    mCalculationFileName.clear();
    mCalculation.resetForNew(mMealTexts.longNames[0]);
    mDiabetes.clearGrids();
    // During start-up the other windows do not exist yet, so the signal is held back.
    if (!mStartingUp)
        Q_EMIT calculationCleared();
    // The caption is reset to the norm title without a recalculation; newCalculation() leaves that
    // to the caller.
    mCaption = mNorm.title();
}

void Session::selectDay(int day)
{
    // The diabetes tools get the day still current and the clamped target, so this must run before
    // the calculation's current day changes.
    mDiabetes.changeDay(mCalculation.currentDay(), Calculation::clampDay(day));
    mCalculation.setCurrentDay(day);
    recalculate();
}

void Session::selectMeal(int meal)
{
    mCalculation.setCurrentMeal(meal);
    // Uses the meal the calculation kept after setCurrentMeal, not the raw argument, to index the
    // long names.
    mCalculation.setCurrentMealName(mMealTexts.longNames[mCalculation.currentMeal()]);
    recalculate();
}

void Session::deleteRow(int row)
{
    mCalculation.deleteRow(mCalculation.currentDay(), mCalculation.currentMeal(), row);
    recalculate();
}

void Session::undo()
{
    mCalculation.undo();
    // The rows now differ from what was last saved or opened: closing must ask.
    mCalculation.setModified(true);
    recalculate();
}

void Session::setLanguage(int number, const QString& name)
{
    mLanguageNumber = number;
    mLanguageName = name;
}

void Session::setMealTexts(const MealTexts& texts)
{
    mMealTexts = texts;
    for (int m = 0; m < kMealCount; ++m)
        mCalculation.setMealName(m, texts.mealNames[m]);
    for (int d = 0; d < kDayCount; ++d)
        mCalculation.setDayName(d, texts.dayNames[d]);
    mCalculation.setCurrentMealName(
        mCalculation.isDaySplit() ? texts.longNames[mCalculation.currentMeal()] : texts.wholeDay);
}

LanguageSwitch Session::switchLanguage(int languageNumber)
{
    // The number and name set afterwards come from the result, not from the requested number.
    LanguageSwitch result =
        mLanguageState.switchTo(languageNumber, workingFile(languageTableFileName()));
    setLanguage(result.languageNumber, result.languageName);
    const SharedTexts& t = result.sharedTexts;
    // Starts from the current texts so fields the shared texts do not carry, such as the whole-day
    // name, are kept.
    MealTexts texts = mMealTexts;
    texts.breakfastButton = t.breakfastButton;
    texts.saveBeforeNew = t.saveBeforeNew;
    for (int m = 0; m < kMealCount; ++m) {
        texts.longNames[m] = t.currentMealNames[m];
        texts.mealNames[m] = t.mealNames[m];
    }
    for (int d = 0; d < kDayCount; ++d)
        texts.dayNames[d] = t.dayNames[d];
    setMealTexts(texts);
    mClipboard.setTexts(t);
    mFoodSearch.setTexts(t);
    // Qt's own dialogs and buttons follow the program's language.
    mQtTexts.install(result.languageNumber);
    mRecipes.texts().take(t);
    recalculate();
    return result;
}

QString Session::firstMealButtonCaption() const
{
    return mCalculation.isDaySplit() ? mMealTexts.breakfastButton : mMealTexts.wholeDay;
}

bool Session::openNormTable()
{
    const bool opened = mNormTable.open(mWorkingDirectory);
    // Emitted whether or not the table opened, so listeners reread it either way.
    Q_EMIT normTableReopened();
    return opened;
}

void Session::loadStartNorm()
{
    velmora::loadStartNorm(mNorm, mNormTable);
    mCaption = mNorm.title();
}

bool Session::chooseStandardNorm(int number, Prompter& prompter)
{
    const auto row = mNormTable.findRow(number);
    // An unknown row number changes nothing and skips the recalculation.
    if (!row)
        return false;
    velmora::chooseStandardNorm(mNorm, *row, mSettings, prompter);
    recalculate();
    return true;
}

void Session::deriveIdealEnergyShares()
{
    velmora::deriveIdealEnergyShares(mNorm.values(), mSettings);
}

void Session::loadSettings()
{
    mCalculation.setDaySplit(true);
    mSettings.load(workingFile(Settings::fileName()));
    recalculate();
}

void Session::applySettings(Prompter& prompter)
{
    // The settings take effect and are recalculated before the write, so a failed save still
    // leaves them active.
    mSettings.apply();
    recalculate();
    if (!mSettings.save(workingFile(Settings::fileName())))
        prompter.inform(QStringLiteral("Kan ej spara ") + Settings::fileName());
}

void Session::setDaySplit(bool split)
{
    // Splitting again takes the meal fractions from the meal cells before recalculate() reads the
    // distribution from the settings.
    if (split)
        mSettings.applyMealCells();
    mCalculation.setDaySplit(split);
    recalculate();
}

bool Session::unlock(LockForm form, Prompter& prompter, const QString& wrongText)
{
    return unlockEditing(form, mEditingPassword, mDefaultPassword, prompter, wrongText);
}

void Session::setAlcoholCounted(bool counted)
{
    // A factor of zero leaves alcohol out; isAlcoholCounted() tests for a factor above zero.
    mAlcoholFactor = counted ? kAlcoholEnergy : 0.0f;
    recalculate();
}

void Session::applyDaySplit()
{
    Calculation& calc = mCalculation;
    // Undivided day: meal 0 becomes current and takes the whole day's share, 1.0, with the other
    // eight entries 0, and meal 0 is named for the whole day.
    if (!calc.isDaySplit()) {
        calc.setCurrentMeal(0);
        calc.setMealDistribution({1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
        calc.setCurrentMealName(mMealTexts.wholeDay);
        calc.setMealName(0, mMealTexts.wholeDay);
        return;
    }
    calc.setMealDistribution(mSettings.mealDistribution());
    // Back from a whole day: the first meal is breakfast again in captions, reports and files.
    if (calc.mealNames()[0] == mMealTexts.wholeDay)
        calc.setMealName(0, mMealTexts.mealNames[0]);
    if (calc.currentMealName() == mMealTexts.wholeDay)
        calc.setCurrentMealName(mMealTexts.longNames[calc.currentMeal()]);
}

void Session::clearFoodList()
{
    mFoodSearch.clearList();
    Q_EMIT foodListCleared();
}

void Session::setCaption(const QString& caption)
{
    mCaption = caption;
    Q_EMIT captionChanged();
}

void Session::recalculate()
{
    // The split is applied first so the totals use the right meal distribution.
    applyDaySplit();
    computeTotals(mCalculation, mNorm.values(), mAlcoholFactor, mTotals);
    const int meal = mCalculation.currentMeal();
    // The caption uses the norm's energy value and the current meal's share and name as just
    // recomputed.
    mCaption =
        mainWindowCaption(mCalculationFileName, mNorm.title(), mNorm.values()[slot::kEnergyKcal],
                          mCalculation.mealShare(meal), mCalculation.mealNames()[meal]);
    const std::vector<NutrientColumn> columns = nutrientColumns();
    // Grids whose refresh is off keep their last contents.
    if (mRefreshFigures)
        mFiguresGrid = velmora::figuresGrid(mCalculation, mTotals, mNorm.values(), columns);
    if (mRefreshPerKg) {
        // When perKgGrid gives no grid, the previous per-kg grid stays.
        if (auto grid =
                velmora::perKgGrid(mCalculation, mTotals, readNumber(mPerKgWeightText), columns))
            mPerKgGrid = std::move(*grid);
    }
    // The per-100-g grid is rebuilt on every recalculation, with no refresh flag.
    mPer100gGrid = velmora::per100gGrid(mCalculation, mTotals, mCorrectedWeightText, columns);
    Q_EMIT recalculated();
}

} // namespace velmora
