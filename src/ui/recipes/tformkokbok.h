#pragma once

#include "app/textwindow.h"
#include "nutrients/foodsearch.h"
#include "recipes/cookbook.h"

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class RadioGroup;
class RecipeTableView;
class StringGrid;
class TForm1;

namespace velmora {
class MealEditor;
class MealGridView;
class Prompter;
class Session;
} // namespace velmora

// The cookbook: while it is open the current meal of an empty calculation is the recipe being
// built. It shows a copy of the main window's meal grid and food list, the recipe's fields, the
// own recipe register, the weight per portion and per-portion figures; every change to the rows
// is made by the main window's meal grid operations and the grid is rewritten afterwards.
class TFormKokbok : public TextWindow
{
    Q_OBJECT
public:
    // Builds the window hidden over the main window's meal grid operations.
    TFormKokbok(velmora::Session& session, velmora::Prompter& prompter, TForm1& mainWindow,
                QWidget* parent = nullptr);

    // Applies a language's texts, the grid's titles and the heading of the lower panel.
    void applyLanguage(const velmora::LanguageSwitch& change) override;

    // The cookbook's state.
    velmora::Cookbook& cookbook() { return mCookbook; }
    // The own recipe register grid.
    RecipeTableView* recipeTable() const { return mRecipeGrid; }

    // Rewrites the grid, the weight label and, when shown, the per-portion figures.
    void refresh();
    // Loads the own recipe with this heading as a double-click in a recipe table does, asking
    // `question` first when the recipe has unsaved changes.
    void loadRecipe(const QString& heading, const QString& question);

public Q_SLOTS:
    void ButtonSparaClick();
    void ButtonTaBortClick();
    void ButtonSkrivClick();
    void Button1Click();
    void buttontomradClick();
    void ButtonxClick();
    void ButtonSkrivReceptClick();
    void ButtonNaringClick();
    void ButtonArbetsgangClick();
    void RadioGroup1Click(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectControls();
    void showFields();
    void takeFields();
    void fillFoodList();
    // Whether the food list still shows the main window's list, line for line.
    bool showsTheMainWindowsList() const;
    void refillFoodListIfChanged();
    void openFoodMenu(const QPoint& pos);
    void chooseFood();
    void searchBoxEnter();
    void timerFired();
    void commitCell(const QString& text, bool enter);
    void selectRow();
    void openUnitList(int gridRow, const QPoint& globalPos);
    void unitListClicked(int line);
    void showPerPortion();
    void reloadRecipeTables();
    void setMainWindowEnabled(bool enabled);
    void runOnMainWindow(const std::function<void()>& operation);

    velmora::Session& mSession;
    velmora::Prompter& mPrompter;
    TForm1& mMain;
    velmora::MealEditor& mEditor;
    velmora::Cookbook mCookbook;
    velmora::FoodList mShownFoods;
    bool mOpening = false;
    // The recipe fields' count of replacements when the edit fields last showed them.
    int mShownFields = -1;

    QLineEdit* mEditRubrik;
    QLineEdit* mEditPort;
    QLineEdit* mEditGrupp1;
    QLineEdit* mEditGrupp2;
    velmora::MealGridView* mGrid;
    QLabel* mLabelGramTot;
    QListWidget* mListBoxVikter;
    QListWidget* mListBoxLivs;
    QMenu* mFoodMenu;
    QLineEdit* mEdit1;
    QLabel* mLabel5;
    QLabel* mLabel6;
    QPlainTextEdit* mMemoIngred;
    QLineEdit* mEditExtra1;
    StringGrid* mStringGrid1;
    RecipeTableView* mRecipeGrid;
    RadioGroup* mRadioGroup1;
    QTimer* mTimer1;
};
