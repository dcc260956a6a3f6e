#pragma once

#include "languages/languagestate.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <optional>

class QAbstractButton;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolButton;

namespace velmora {
class BarChartView;
class EnergyPieView;
class MealEditor;
class MealGridView;
class Prompter;
class Session;
struct FoodLine;
struct PutFoodResult;
} // namespace velmora

// The main window: menus, meal grid, food search and result charts. It shows what the session
// holds and forwards every event to one core operation; the session's recalculated() signal
// repaints it.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    // The food list's menu; its items act on the line it was last prepared for. The cookbook
    // shows the same items over its copy of the list.
    QMenu* foodMenu() const { return mPopupMenu; }
    // Prepares the food list's menu for list line `index` (-1: no line; the items for one food
    // stay disabled unless the line is a food).
    void prepareFoodMenu(int index);
    // Searches for a text typed in another window (the cookbook) as the search box's timer does:
    // the text goes into the search box and the food list shows what it found.
    void searchForText(const QString& text);

    // A main window over a started session. Questions and messages go through `prompter`; by
    // default the window asks with the platform's dialogs.
    explicit TForm1(velmora::Session& session, velmora::Prompter* prompter = nullptr,
                    QWidget* parent = nullptr);
    ~TForm1() override;

    // The menu action with the given component name, or nullptr.
    QAction* menuAction(const QString& componentName) const;
    // The prompter every question of this window goes through.
    velmora::Prompter& prompter() { return *mPrompter; }
    // The meal grid's operations.
    velmora::MealEditor& mealEditor() { return *mEditor; }

    // Takes another window of the program (created hidden at start-up), found by its object
    // name by the menu items and buttons that show it and by the language switch; enables the
    // menu items and buttons that show it.
    void registerWindow(QWidget* window);
    // A registered window by object name, or nullptr.
    QWidget* registeredWindow(const QString& objectName) const;

    // The end of start-up, run once every window exists: clears the start-up flag, then by the
    // country code ticks a national-table box, fills the search box and switches the language,
    // and finally fills the food list with the search for "banan".
    void finishStartup();

    // Switches the language (1 svenska, 2 engelska, 3 danska, 4 norska) as the "Language" menu
    // does and applies the result to this window and the registered windows; false when the
    // language table stopped the switch (its message has been shown).
    bool switchLanguage(int languageNumber);

    // Repaints everything from the session (also run on every recalculation).
    void refreshFromSession();

    // Brings the window forward with the focus in the keyword field, as the windows that take
    // the food choice do when the user leaves them with Enter.
    void focusKeywordField();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // --- building ---
    void buildMenus();
    void buildControls();
    void layoutRows();
    void placeControls();
    void buildPopupMenu();
    void connectControls();
    QMenu* addMenu(const QString& componentName, const QString& caption);
    QAction* addItem(QMenu* menu, const QString& componentName, const QString& caption,
                     bool visible = true);
    QAction* addTopLevelItem(const QString& componentName, const QString& caption);
    QPushButton* addButton(const QString& name, const QString& caption, const QRect& geometry);
    QToolButton* addSpeedButton(const QString& name, const QString& caption, const QRect& geometry);
    QCheckBox* addCheckBox(const QString& name, const QString& caption, const QRect& geometry);
    void showWindowOnTrigger(QAction* action, const QString& windowName);
    void showWindowOnClick(QAbstractButton* button, const QString& windowName);
    bool showWindow(const QString& objectName);
    void updateWindowAvailability();

    // --- food list ---
    void fillFoodList(bool selectFirst);
    void afterSearch(int count, bool resetCompanyBox);
    void rebuildGroupList();
    void nationalBoxClicked();
    void takeSearchOptionsFromBoxes();
    void researchFromBoxes();
    std::optional<velmora::FoodLine> selectedFoodLine() const;
    void putSelectedFood(int targetRow, bool insert);
    void handlePutFood(const velmora::PutFoodResult& result);
    void searchBoxEnter();
    void searchTimerFired();
    void commercialBoxClicked();
    void readCommercialRegister();
    void repeatKeywordSearch();
    void showFoodListPairs(const QStringList& names, const QStringList& keys, int mode);
    void openFoodContextMenu(const QPoint& pos);
    // Opens the food list's menu for list line `index` (-1: no line) at a screen position.
    void openFoodContextMenuFor(int index, const QPoint& globalPos);

    // --- meal grid ---
    void mealButtonClicked(int meal);
    void commitCell(const QString& text, bool enter);
    void letterTypedInGrid(const QString& text);
    void openUnitList(int gridRow, const QPoint& globalPos);
    void unitListClicked(int line);
    void syncCurrentCell();
    void focusSearchBox();
    void focusGrid();

    // --- charts ---
    void refreshCharts();
    void chartViewChanged();
    void scopeClicked(int scope);

    // --- views, hints, language ---
    void ButtonEnklareClick();
    void applyHints(bool helpBoxChecked);
    void applyCaption(const QString& component, const QString& caption);
    void applyLanguageSwitch(const velmora::LanguageSwitch& result);
    void showRecentFiles();
    void hideRecentFiles();
    void recentFileClicked(int entry);

    // --- menu flows ---
    void newCalculation();
    void saveCalculation();
    void openCalculation();
    void deleteCalculations();

    velmora::Session& mSession;
    std::unique_ptr<velmora::Prompter> mOwnPrompter;
    velmora::Prompter* mPrompter;
    std::unique_ptr<velmora::MealEditor> mEditor;
    QHash<QString, QPointer<QWidget>> mWindows;
    // Menu items and buttons that show a window, by the window's object name.
    QMultiHash<QString, QObject*> mWindowOpeners;
    QWidget* mCentral = nullptr;
    int mContextFoodIndex = -1;
    QAction* mExpiredChoice = nullptr;
    bool mRefreshing = false;

    // Controls used by the handlers.
    QList<QToolButton*> mMealButtons; // meals 0..8
    QButtonGroup* mMealGroup = nullptr;
    QComboBox* mDaySelector = nullptr;
    velmora::MealGridView* mGrid = nullptr;
    QPlainTextEdit* mMemoHogerklick = nullptr;
    QPlainTextEdit* mMemoHelp = nullptr;
    QListWidget* mUnitList = nullptr;
    QListWidget* mRecentFiles = nullptr;
    QPushButton* mButtonClose = nullptr;
    QLineEdit* mSearchBox = nullptr;
    QListWidget* mFoodList = nullptr;
    QListWidget* mFoodKeys = nullptr;
    QComboBox* mGroupBox = nullptr;
    QComboBox* mGroupBoxCopy = nullptr;
    QComboBox* mManufacturerBox = nullptr;
    QComboBox* mManufacturerKeys = nullptr;
    QComboBox* mCompanyBox = nullptr;
    QCheckBox* mSwedish = nullptr;
    QCheckBox* mNorwegian = nullptr;
    QCheckBox* mDanish = nullptr;
    QCheckBox* mCommercial = nullptr;
    QCheckBox* mQuickSearch = nullptr;
    QCheckBox* mHelpBox = nullptr;
    QStatusBar* mStatusBar = nullptr;
    QPushButton* mButtonEnklare = nullptr;
    velmora::BarChartView* mBarChart = nullptr;
    velmora::EnergyPieView* mPieActual = nullptr;
    velmora::EnergyPieView* mPieIdeal = nullptr;
    QCheckBox* mAlcoholBox = nullptr;
    QPlainTextEdit* mMemoStapel = nullptr;
    QLineEdit* mPriceBox = nullptr;
    QToolButton* mMissingButton = nullptr;
    QPushButton* mPercentButton = nullptr;
    QPushButton* mZoomOut = nullptr;
    QPushButton* mZoomIn = nullptr;
    QList<QToolButton*> mChartKindButtons; // Staplar, Energicirklar, Saknade värden
    QList<QToolButton*> mScopeButtons;     // Måltid, Dag, Dagar
    QMenu* mPopupMenu = nullptr;
    QTimer* mRightClickTimer = nullptr;
    QTimer* mSearchTimer = nullptr;
    QTimer* mCommercialTimer = nullptr;
};
