#pragma once

#include "app/workingfiles.h"
#include "base/steptimer.h"
#include "calc/calculation.h"
#include "calc/chartdata.h"
#include "calc/figuregrids.h"
#include "calc/mealtexts.h"
#include "calc/totals.h"
#include "diabetes/diabetestools.h"
#include "files/calculationfiles.h"
#include "files/mealclipboard.h"
#include "files/recentlists.h"
#include "languages/languagestate.h"
#include "languages/qtowntexts.h"
#include "norms/activenorm.h"
#include "norms/editinglock.h"
#include "norms/normcalculators.h"
#include "norms/normtable.h"
#include "norms/settings.h"
#include "nutrients/foodindex.h"
#include "nutrients/foodregisters.h"
#include "nutrients/foodsearch.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/nutrientselection.h"
#include "recipes/recipebook.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace velmora {

class Prompter;

// The one object that owns, for the run, the nutrient catalogue and selection, the calculation
// with its undo copy, the totals, the active norm and the norm table, the settings, the language
// and the figures the windows show.
// Every change goes through an operation here that ends with recalculate(); windows repaint
// when recalculated() is emitted.
class Session : public QObject
{
    Q_OBJECT

public:
    // Creates a session with the built-in defaults: an empty calculation, every norm value 100,
    // default settings, Swedish texts. Nothing is read until start().
    explicit Session(QObject* parent = nullptr);
    ~Session() override;

    // Runs the core part of start-up in a working directory: installation settings, working
    // files (country code, calculation directory, editing password), the favourite, recent food
    // and recent file lists, the nutrient catalogue, the food registers, a New reset without
    // questions, the nutrient selection, the norm table with norm row 18, the settings file and one
    // recalculation. Returns false, with the message to show before the program ends, when the
    // nutrient catalogue or a register cannot be read.
    bool start(const QString& workingDirectory, QString* fatalMessage = nullptr);

    // Marks each step of start() on this timer while it is set (nullptr: none).
    void setStartupTimer(StepTimer* timer) { mStartupTimer = timer; }

    // The working directory (where the working files and tables are).
    const QString& workingDirectory() const { return mWorkingDirectory; }
    // Sets the working directory without reading anything.
    void setWorkingDirectory(const QString& directory) { mWorkingDirectory = directory; }
    // The full path of a file in the working directory.
    QString workingFile(const QString& name) const;
    // Whether start-up is in progress (the other windows do not exist yet).
    bool isStartingUp() const { return mStartingUp; }
    // Sets or clears the start-up flag.
    void setStartingUp(bool startingUp) { mStartingUp = startingUp; }
    // The food registers (open after a successful start()).
    FoodRegisters& registers() { return mRegisters; }
    const FoodRegisters& registers() const { return mRegisters; }
    // Opens the five food registers; false, with a message naming the file, when one cannot be
    // opened (then none stays open).
    bool openRegisters(QString* errorMessage = nullptr);
    // What the country code of country.txt changes at start-up.
    const CountryFeatures& country() const { return mCountry; }

    // --- Food index and food list ---

    // The in-memory index of every register, built by start() after the registers are open.
    FoodIndex& foodIndex() { return mFoodIndex; }
    const FoodIndex& foodIndex() const { return mFoodIndex; }
    // The food list of the main window with its check boxes, list mode and last search text.
    FoodSearch& foodSearch() { return mFoodSearch; }
    const FoodSearch& foodSearch() const { return mFoodSearch; }
    // Empties the search's food list and emits foodListCleared(), so that every window showing
    // the list shows it emptied.
    void clearFoodList();
    // Builds the food index from the open registers and the two recipe registers; false, with
    // foodIndex().errorString() saying why, when a table could not be read (its section stays
    // empty or partly read).
    bool buildFoodIndex();

    // The recipe registers, the recipe being edited and the cookbook's state.
    RecipeBook& recipes() { return mRecipes; }

    // The calculation directory (first line of initdir.txt, or ".").
    const QString& calculationDirectory() const { return mCalculationDirectory; }
    // Sets the calculation directory.
    void setCalculationDirectory(const QString& directory) { mCalculationDirectory = directory; }

    // --- Nutrients ---

    // The nutrient catalogue.
    const NutrientCatalogue& catalogue() const { return mCatalogue; }
    // Replaces the nutrient catalogue and recalculates.
    void setCatalogue(const NutrientCatalogue& catalogue);
    // The nutrient selection.
    const NutrientSelection& selection() const { return mSelection; }
    // Replaces the nutrient selection and recalculates.
    void setSelection(const NutrientSelection& selection);
    // The path of the selection file (the calculation directory followed by "nvval.txt").
    QString selectionFile() const;
    // OK in the selection window, or closing it: the ticked boxes become the selection and are
    // written to the selection file (a failed write is ignored, the selection takes effect all
    // the same); then everything is recalculated.
    void confirmSelection(const NutrientSelection& ticked);
    // "Spara" in the selection window: asks for a group file name in the calculation directory
    // and writes the ticked boxes to it under the extension ".nvval" ("Kan ej spara ..." when
    // that fails). The boxes become the selection, but nothing is recalculated before OK.
    // Returns the path written, empty when the dialog was cancelled or the write failed.
    QString saveSelectionGroup(const NutrientSelection& ticked, Prompter& prompter);
    // "Hämta" in the selection window: asks for a group file in the calculation directory and
    // loads it under the extension ".nvval" into the selection, without recalculating before OK.
    // Returns the check boxes to show afterwards, nullopt when the dialog was cancelled.
    std::optional<NutrientSelection> loadSelectionGroup(const NutrientSelection& ticked,
                                                        Prompter& prompter);
    // The selected nutrients in slot order with their labels and decimals, as the result grids
    // list them.
    std::vector<NutrientColumn> nutrientColumns() const;

    // --- The calculation ---

    // The calculation.
    Calculation& calculation() { return mCalculation; }
    const Calculation& calculation() const { return mCalculation; }
    // The name of the current calculation file, empty for an unsaved calculation.
    const QString& calculationFileName() const { return mCalculationFileName; }
    // Sets the name of the current calculation file.
    void setCalculationFileName(const QString& name) { mCalculationFileName = name; }
    // Sets what "Yes" to the question before New runs: the save command, returning whether the
    // calculation was saved.
    void setSaveHandler(std::function<bool(Prompter&)> save) { mSaveHandler = std::move(save); }
    // "New": asks to save a modified calculation first (Cancel, or a save that did not happen,
    // stops and returns false), then clears the calculation and the selection. Does not
    // recalculate.
    bool newCalculation(Prompter& prompter);
    // The question of "New" alone: asks to save a modified calculation; false on Cancel or when
    // the asked-for save did not happen. Clears nothing.
    bool askToSaveChanges(Prompter& prompter);
    // The clearing of "New" without its question.
    void clearCalculation();
    // Makes a day current and recalculates.
    void selectDay(int day);
    // Makes a meal current, names it and recalculates.
    void selectMeal(int meal);
    // Deletes a row of the current meal (keeping an undo copy) and recalculates.
    void deleteRow(int row);
    // Exchanges the calculation with its undo copy and recalculates.
    void undo();
    // The "Arkiv" operations on calculation files, with the info text and diabetes logs saved
    // beside the calculation.
    CalculationFiles& files() { return mFiles; }
    // The glucose and insulin grids of the current day, the time chart and the carbohydrate
    // factors and ratios.
    DiabetesTools& diabetes() { return mDiabetes; }
    const DiabetesTools& diabetes() const { return mDiabetes; }

    // --- Lists and clipboard ---

    // The favourites, recent foods and recent calculation files.
    RecentLists& recentLists() { return mRecentLists; }
    const RecentLists& recentLists() const { return mRecentLists; }
    // The meal and day clipboard.
    MealClipboard& clipboard() { return mClipboard; }

    // --- Texts of the current language ---

    // The current language number, 1 to 4.
    int languageNumber() const { return mLanguageNumber; }
    // The current language name ("svenska", "engelska", "danska", "norska").
    const QString& languageName() const { return mLanguageName; }
    // Sets the current language number and name.
    void setLanguage(int number, const QString& name);
    // The meal and day texts of the current language.
    const MealTexts& mealTexts() const { return mMealTexts; }
    // Replaces the meal and day texts, renaming the calculation's meals and days.
    void setMealTexts(const MealTexts& texts);
    // Caption of the first meal button: the breakfast button name, or the whole-day name when
    // the day is not split.
    QString firstMealButtonCaption() const;
    // The language state: captions of the main window's table controls and the shared texts.
    const LanguageState& languageState() const { return mLanguageState; }
    // The shared texts of the current language.
    const SharedTexts& sharedTexts() const { return mLanguageState.sharedTexts(); }
    // Switches the language with sprak.skv of the working directory: the language number and
    // name, the meal and day texts, the clipboard's and the food list's texts and Qt's own
    // dialog texts follow; returns
    // what the windows apply. Recalculates, so the captions show the new names.
    LanguageSwitch switchLanguage(int languageNumber);

    // --- The norm ---

    // The active norm.
    ActiveNorm& norm() { return mNorm; }
    const ActiveNorm& norm() const { return mNorm; }
    // The norm table (open after start()).
    NormTable& normTable() { return mNormTable; }
    // Opens the norm table in the working directory; false when it cannot be opened.
    bool openNormTable();
    // Makes norm row 18 (or the first row) the active norm and its title the caption.
    void loadStartNorm();
    // Makes the norm row with the given number the active norm as a double-click in the norm
    // window does, then recalculates; false when there is no such row.
    bool chooseStandardNorm(int number, Prompter& prompter);
    // Derives the ideal energy shares from the active norm (nothing when its energy givers are
    // 5 or less).
    void deriveIdealEnergyShares();
    // The state and operations of the windows that compute a norm.
    NormCalculators& normCalculators() { return mNormCalculators; }
    // What start() could not read for the norm windows (the activity catalogue, the per-kg
    // table), as messages to show; the program goes on without them.
    const QStringList& normStartProblems() const { return mNormStartProblems; }

    // --- Settings and the editing lock ---

    // The settings.
    Settings& settings() { return mSettings; }
    const Settings& settings() const { return mSettings; }
    // Reads velmora.para (defaults when missing) and recalculates.
    void loadSettings();
    // "Verkställ": applies the cells, recalculates and writes velmora.para ("Kan ej spara ..."
    // when that fails).
    void applySettings(Prompter& prompter);
    // Sets whether the day is split into meals and recalculates; splitting it again takes the
    // meal fractions from the meal cells as they stand.
    void setDaySplit(bool split);
    // The editing password (the last line of losenord.txt, or the default).
    const QString& editingPassword() const { return mEditingPassword; }
    // Sets the editing password.
    void setEditingPassword(const QString& password) { mEditingPassword = password; }
    // The installation's default password.
    const QString& defaultPassword() const { return mDefaultPassword; }
    // Sets the installation's default password.
    void setDefaultPassword(const QString& password) { mDefaultPassword = password; }
    // Runs the editing lock in the given form; true when the window may be unlocked.
    bool unlock(LockForm form, Prompter& prompter, const QString& wrongText = wrongPasswordText());

    // --- Recalculation and what it produces ---

    // Whether alcohol counts in the energy ("Räkna med Alkohol").
    bool isAlcoholCounted() const { return mAlcoholFactor > 0.0f; }
    // Counts or leaves out alcohol's energy and recalculates.
    void setAlcoholCounted(bool counted);
    // The energy factor of alcohol used by the recalculation.
    float alcoholFactor() const { return mAlcoholFactor; }

    // Whether the figures window is refreshed by each recalculation (on at start).
    bool refreshesFigures() const { return mRefreshFigures; }
    // Switches the figures window's refresh on or off.
    void setRefreshFigures(bool on) { mRefreshFigures = on; }
    // Whether the per-kg window is refreshed by each recalculation (off at start).
    bool refreshesPerKg() const { return mRefreshPerKg; }
    // Switches the per-kg window's refresh on or off.
    void setRefreshPerKg(bool on) { mRefreshPerKg = on; }
    // The text of the per-kg window's body weight box.
    const QString& perKgWeightText() const { return mPerKgWeightText; }
    // Sets the text of the per-kg window's body weight box.
    void setPerKgWeightText(const QString& text) { mPerKgWeightText = text; }
    // The text of the per-100-g window's corrected weight box.
    const QString& correctedWeightText() const { return mCorrectedWeightText; }
    // Sets the text of the per-100-g window's corrected weight box.
    void setCorrectedWeightText(const QString& text) { mCorrectedWeightText = text; }

    // Recomputes every figure from scratch and emits recalculated().
    void recalculate();
    // The figures of the last recalculation.
    const Totals& totals() const { return mTotals; }
    // The main window caption.
    const QString& caption() const { return mCaption; }
    // Sets the main window caption until the next recalculation and emits captionChanged().
    void setCaption(const QString& caption);
    // The view state of the result charts (scope, chart kind, label mode, zoom), which the meal
    // grid and the analysis windows read too. Changing it does not recalculate by itself.
    ChartView& chartView() { return mChartView; }
    const ChartView& chartView() const { return mChartView; }
    // The figures window's grid as of the last recalculation that refreshed it.
    const GridRows& figuresGrid() const { return mFiguresGrid; }
    // The per-kg window's grid as of the last recalculation that refreshed it.
    const GridRows& perKgGrid() const { return mPerKgGrid; }
    // The per-100-g window's contents.
    const Per100gGrid& per100gGrid() const { return mPer100gGrid; }

Q_SIGNALS:
    // Emitted after every recalculation.
    void recalculated();
    // Emitted by "New" outside start-up, for the windows that clear their own inputs (recipe
    // texts, info text, glucose and insulin entries).
    void calculationCleared();
    // Emitted when the caption is set outside a recalculation.
    void captionChanged();
    // Emitted when the norm table has been opened afresh (a norm was added to it).
    void normTableReopened();
    // Emitted by clearFoodList().
    void foodListCleared();

private:
    void applyDaySplit();
    QString calculationDirectoryPath() const;

    QString mWorkingDirectory;
    QString mCalculationDirectory = QStringLiteral(".");
    bool mStartingUp = false;
    StepTimer* mStartupTimer = nullptr;
    CountryFeatures mCountry;

    NutrientCatalogue mCatalogue;
    NutrientSelection mSelection;
    FoodRegisters mRegisters;
    FoodIndex mFoodIndex;
    FoodSearch mFoodSearch{mFoodIndex};

    Calculation mCalculation;
    QString mCalculationFileName;
    std::function<bool(Prompter&)> mSaveHandler;
    RecentLists mRecentLists;
    MealClipboard mClipboard;

    int mLanguageNumber = 1;
    QString mLanguageName;
    MealTexts mMealTexts;
    LanguageState mLanguageState;
    QtOwnTexts mQtTexts;

    ActiveNorm mNorm;
    NormTable mNormTable;
    Settings mSettings;
    NormCalculators mNormCalculators{*this};
    QStringList mNormStartProblems;
    QString mEditingPassword;
    QString mDefaultPassword;

    float mAlcoholFactor = kAlcoholEnergy;
    bool mRefreshFigures = true;
    bool mRefreshPerKg = false;
    QString mPerKgWeightText;
    QString mCorrectedWeightText;

    Totals mTotals;
    QString mCaption;
    ChartView mChartView;
    GridRows mFiguresGrid;
    GridRows mPerKgGrid;
    Per100gGrid mPer100gGrid;

    RecipeBook mRecipes{*this};

    // Last: it installs itself as the save command and listens to this session.
    CalculationFiles mFiles{*this};
    DiabetesTools mDiabetes{mFiles.diabetesLogs(), mCalculation};
};

} // namespace velmora
