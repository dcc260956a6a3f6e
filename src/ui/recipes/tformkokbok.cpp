/*
 * Builds and runs the cookbook window: a fixed-size form with recipe fields, a meal grid, a food
 * search list, a per-portion figures grid and the own recipe register. Edits go through the main
 * window's meal editor and the session's recipe state. takeFields copies the edit fields into the
 * session on every change, and showFields writes them back with signals blocked. refresh redraws
 * the grid and the weight label from the session's calculation. Calls that act on the main window
 * are wrapped in runOnMainWindow. Showing the window opens the cookbook and closing it closes the
 * cookbook, and the user may refuse either step.
 */
#include "recipes/tformkokbok.h"

#include "app/radiogroup.h"
#include "app/session.h"
#include "app/stringgrid.h"
#include "app/tform1.h"
#include "base/prompter.h"
#include "calc/mealeditor.h"
#include "calc/mealgrid.h"
#include "calc/mealgridview.h"
#include "recipes/recipebook.h"
#include "recipes/recipeprinter.h"
#include "recipes/recipetableview.h"
#include "reportrenderer.h"

#include <QCloseEvent>
#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace velmora;

namespace {

// The window is fixed to this size in the constructor; all control geometries below are placed
// within it.
constexpr int kWidth = 900;
constexpr int kHeight = 660;
// Number of rows in the per-portion figures grid; showPerPortion fills every one of them and
// blanks those past the computed figures.
constexpr int kFiguresRows = 100;

// connectControls finds buttons by the object names these helpers set, so renaming one here breaks
// its connection.
QLabel* label(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    return l;
}

QLineEdit* edit(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(geometry);
    return e;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    return b;
}

} // namespace

TFormKokbok::TFormKokbok(Session& session, Prompter& prompter, TForm1& mainWindow, QWidget* parent)
    : TextWindow(QStringLiteral("FormKokbok"), parent), mSession(session), mPrompter(prompter),
      mMain(mainWindow), mEditor(mainWindow.mealEditor()), mCookbook(session)
{
    QFont f = font();
    f.setPointSize(8);
    setFont(f);
    // Controls must exist before texts are applied and before connectControls looks them up by
    // name.
    buildControls();
    applyDesignTexts();
    connectControls();
    setFixedSize(kWidth, kHeight);
    // While the window is hidden, recalculations are skipped; showEvent calls refresh on opening
    // anyway.
    connect(&mSession, &Session::recalculated, this, [this] {
        if (isVisible())
            refresh();
    });
    // A recipe saved or deleted, here or in a register window, empties the list.
    connect(&mSession, &Session::foodListCleared, this, &TFormKokbok::fillFoodList);
}

void TFormKokbok::buildControls()
{
    // --- the recipe's fields ---
    label(this, "Label1", {8, 6, 200, 16});
    mEditRubrik = edit(this, "EditRubrik", {8, 22, 280, 22});
    // The search lists a recipe by at most 80 characters of its heading.
    mEditRubrik->setMaxLength(80);
    label(this, "Label2", {296, 6, 60, 16});
    mEditPort = edit(this, "EditPort", {296, 22, 44, 22});
    label(this, "Label3", {348, 6, 100, 16});
    mEditGrupp1 = edit(this, "EditGrupp1", {348, 22, 100, 22});
    mEditGrupp1->setMaxLength(30);
    label(this, "Label4", {456, 6, 100, 16});
    mEditGrupp2 = edit(this, "EditGrupp2", {456, 22, 100, 22});
    mEditGrupp2->setMaxLength(30);
    button(this, "ButtonSkrivRecept", {}, {564, 20, 142, 26});
    button(this, "Button2", {}, {710, 20, 138, 26});
    button(this, "Buttonx", QStringLiteral("--->"), {852, 20, 40, 26});

    // --- the recipe's rows ---
    mGrid = new MealGridView(this);
    mGrid->setObjectName(QStringLiteral("StringGridMaltid"));
    mGrid->setGeometry(8, 52, 460, 322);
    const int widths[kMealGridColumnCount] = {258, 47, 50, 45, 37};
    for (int c = 0; c < kMealGridColumnCount; ++c)
        mGrid->setColumnWidth(c, widths[c]);
    mGrid->setHeaderTexts(mSession.sharedTexts().mealGridHeader);
    mGrid->setToolTip(
        QStringLiteral("Högerklick visar enhetsvikter. Skriv gram, antal eller klockslag+ Enter"));
    mLabelGramTot = label(this, "LabelGramTot", {8, 378, 460, 16});
    mLabelGramTot->setText(QStringLiteral("Gram totalt."));
    button(this, "Button4", QStringLiteral("+"), {8, 396, 30, 24});
    button(this, "Button5", QStringLiteral("-"), {40, 396, 30, 24});
    button(this, "Button6", {}, {74, 396, 90, 24});
    button(this, "buttontomrad", {}, {168, 396, 80, 24});
    button(this, "Button1", {}, {252, 396, 100, 24});
    mListBoxVikter = new QListWidget(this);
    mListBoxVikter->setObjectName(QStringLiteral("ListBoxVikter"));
    // The unit list floats over the meal grid; openUnitList moves it only vertically.
    mListBoxVikter->setGeometry(120, 100, 220, 150);
    mListBoxVikter->hide();

    // --- the food list ---
    mEdit1 = edit(this, "Edit1", {480, 52, 340, 22});
    mEdit1->setPlaceholderText(QStringLiteral("Keyword"));
    mEdit1->setToolTip(QStringLiteral("Skriv sökord här."));
    button(this, "Button3", {}, {826, 50, 66, 26});
    mListBoxLivs = new QListWidget(this);
    mListBoxLivs->setObjectName(QStringLiteral("ListBoxLivs"));
    mListBoxLivs->setGeometry(480, 80, 412, 314);
    // The list is a drag source only; a drop on the meal grid arrives as foodDropped and uses the
    // list's current row.
    mListBoxLivs->setDragEnabled(true);
    mListBoxLivs->setDragDropMode(QAbstractItemView::DragOnly);
    mListBoxLivs->setContextMenuPolicy(Qt::CustomContextMenu);
    // The main window's food list menu, its very items: they act on the line of the main
    // window's list that the menu was prepared for, which is the same line as here.
    mFoodMenu = new QMenu(this);
    mFoodMenu->setObjectName(QStringLiteral("PopupMenu1"));
    mFoodMenu->addActions(mMain.foodMenu()->actions());
    mTimer1 = new QTimer(this);
    mTimer1->setObjectName(QStringLiteral("Timer1"));
    // Single shot of 200 ms. Because textEdited starts it only when it is idle, a burst of typing
    // is searched 200 ms after its first keystroke, not after its last.
    mTimer1->setInterval(200);
    mTimer1->setSingleShot(true);

    // --- method text, extra text and per-portion figures ---
    mLabel6 = label(this, "Label6", {8, 426, 300, 16});
    mLabel6->setText(mSession.sharedTexts().recipeMethodHeading);
    mMemoIngred = new QPlainTextEdit(this);
    mMemoIngred->setObjectName(QStringLiteral("MemoIngred"));
    mMemoIngred->setGeometry(8, 444, 460, 130);
    mLabel5 = label(this, "Label5", {8, 578, 100, 16});
    mEditExtra1 = edit(this, "EditExtra1", {8, 594, 460, 22});
    mEditExtra1->setMaxLength(250);
    mStringGrid1 = new StringGrid(kFiguresRows, 3, this, StringGrid::HeaderRow::None);
    mStringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    // Occupies the same area as the method text and extra field (y 444 to 616); ButtonNaring and
    // ButtonArbetsgang switch between the two.
    mStringGrid1->setGeometry(8, 444, 460, 172);
    mStringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mStringGrid1->setStyleSheet(QStringLiteral("color: blue;"));
    // The nutrient labels are the grid's fixed column; the rows have no header.
    mStringGrid1->horizontalHeader()->hide();
    mStringGrid1->verticalHeader()->setDefaultSectionSize(16);
    mStringGrid1->verticalHeader()->setFixedWidth(150);
    mStringGrid1->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mStringGrid1->setColumnWidth(0, 170);
    mStringGrid1->setColumnWidth(1, 110);
    mStringGrid1->hide();

    // --- the own recipe register ---
    mRecipeGrid =
        new RecipeTableView(mSession.workingDirectory(), QStringLiteral("recept"), false, this);
    mRecipeGrid->setObjectName(QStringLiteral("DBISAMDBGridRecept"));
    mRecipeGrid->setGeometry(480, 426, 412, 190);
    if (mRecipeGrid->tableModel()) {
        const QHeaderView* h = mRecipeGrid->horizontalHeader();
        // The register view has moved heading, group 1 and group 2 to visual positions 0, 1 and 2;
        // logicalIndex turns those positions back into the columns to size.
        mRecipeGrid->setColumnWidth(h->logicalIndex(0), 240);
        mRecipeGrid->setColumnWidth(h->logicalIndex(1), 80);
        mRecipeGrid->setColumnWidth(h->logicalIndex(2), 80);
    }

    // --- bottom buttons and the output choice ---
    button(this, "ButtonSpara", {}, {8, 626, 130, 26});
    button(this, "ButtonSkriv", {}, {142, 626, 70, 26});
    button(this, "ButtonNaring", {}, {216, 626, 70, 26});
    button(this, "ButtonArbetsgang", {}, {290, 626, 90, 26});
    button(this, "ButtonTaBort", {}, {384, 626, 140, 26});
    mRadioGroup1 = new RadioGroup(this);
    mRadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // Lies over the lower left area and stays hidden until ButtonSkriv shows it for the output
    // choice.
    mRadioGroup1->setGeometry(142, 480, 140, 136);
    mRadioGroup1->setAutoFillBackground(true);
    mRadioGroup1->hide();
}

void TFormKokbok::connectControls()
{
    // The generic slot parameter accepts both member function pointers and lambdas.
    const auto clicked = [this](const char* name, auto slot) {
        connect(findChild<QPushButton*>(QString::fromLatin1(name)), &QPushButton::clicked, this,
                slot);
    };
    clicked("ButtonSpara", &TFormKokbok::ButtonSparaClick);
    clicked("ButtonTaBort", &TFormKokbok::ButtonTaBortClick);
    clicked("ButtonSkriv", &TFormKokbok::ButtonSkrivClick);
    clicked("Button1", &TFormKokbok::Button1Click);
    clicked("buttontomrad", &TFormKokbok::buttontomradClick);
    clicked("Buttonx", &TFormKokbok::ButtonxClick);
    clicked("ButtonSkrivRecept", &TFormKokbok::ButtonSkrivReceptClick);
    clicked("ButtonNaring", &TFormKokbok::ButtonNaringClick);
    clicked("ButtonArbetsgang", &TFormKokbok::ButtonArbetsgangClick);
    clicked("Button3", &TFormKokbok::chooseFood);
    clicked("Button2", [this] {
        if (QWidget* w = mMain.registeredWindow(QStringLiteral("FormReceptTabStor"))) {
            w->show();
            w->raise();
        }
    });
    clicked("Button4", [this] {
        // After each grid operation the focus goes back to the search box for the next food.
        runOnMainWindow([this] { mEditor.increase(); });
        mEdit1->setFocus();
    });
    clicked("Button5", [this] {
        runOnMainWindow([this] { mEditor.decrease(mPrompter); });
        mEdit1->setFocus();
    });
    clicked("Button6", [this] {
        runOnMainWindow([this] { mEditor.deleteCurrentRow(); });
        mEdit1->setFocus();
    });
    connect(mRadioGroup1, &RadioGroup::itemClicked, this, &TFormKokbok::RadioGroup1Click);

    // Search as the user types; Enter picks the first food or makes a text row.
    connect(mEdit1, &QLineEdit::textEdited, this, [this] {
        mListBoxVikter->hide();
        if (!mTimer1->isActive())
            mTimer1->start();
    });
    connect(mEdit1, &QLineEdit::returnPressed, this, &TFormKokbok::searchBoxEnter);
    connect(mTimer1, &QTimer::timeout, this, &TFormKokbok::timerFired);
    connect(mListBoxLivs, &QListWidget::itemDoubleClicked, this, &TFormKokbok::chooseFood);
    connect(mListBoxLivs, &QListWidget::customContextMenuRequested, this,
            &TFormKokbok::openFoodMenu);
    // An item may change the list (a favourite removed, expired articles shown).
    connect(mFoodMenu, &QMenu::triggered, this, &TFormKokbok::refillFoodListIfChanged);
    // Lets eventFilter turn Return and Enter in the food list into a choice.
    mListBoxLivs->installEventFilter(this);

    connect(mGrid, &MealGridView::cellSelected, this,
            [this](int row, int column) { mEditor.selectCell(row, column); });
    connect(mGrid, &MealGridView::gridClicked, this, &TFormKokbok::selectRow);
    connect(mGrid, &MealGridView::commitRequested, this, &TFormKokbok::commitCell);
    connect(mGrid, &MealGridView::letterTyped, this, [this](const QString& text) {
        mEdit1->setText(text);
        mEdit1->setFocus();
        // setText emits no textEdited, so the timer is started here; start() also restarts a
        // running timer.
        mTimer1->start();
    });
    connect(mGrid, &MealGridView::escapePressed, this, [this] { mEdit1->setFocus(); });
    connect(mGrid, &MealGridView::unitListRequested, this, &TFormKokbok::openUnitList);
    connect(mGrid, &MealGridView::foodDropped, this, [this](int row) {
        const std::optional<FoodLine> line =
            chosenFoodLine(mShownFoods, mListBoxLivs->currentRow());
        runOnMainWindow([&] { mEditor.dropFood(line, row, mPrompter); });
        refresh();
    });
    connect(mListBoxVikter, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { unitListClicked(mListBoxVikter->row(item)); });

    // Portions feed the weight label and the per-portion figures, so this field alone also
    // triggers a refresh.
    connect(mEditPort, &QLineEdit::textChanged, this, [this] {
        takeFields();
        refresh();
    });
    for (QLineEdit* e : {mEditRubrik, mEditGrupp1, mEditGrupp2, mEditExtra1})
        connect(e, &QLineEdit::textChanged, this, [this] { takeFields(); });
    connect(mMemoIngred, &QPlainTextEdit::textChanged, this, [this] { takeFields(); });

    connect(mRecipeGrid, &RecipeTableView::recordDoubleClicked, this,
            [this] { loadRecipe(mRecipeGrid->selectedHeading(), mCookbook.saveQuestion()); });
}

void TFormKokbok::applyLanguage(const LanguageSwitch& change)
{
    TextWindow::applyLanguage(change);
    mGrid->setHeaderTexts(change.sharedTexts.mealGridHeader);
    // The label follows whichever panel is visible, figures or method.
    mLabel6->setText(mStringGrid1->isVisible() ? change.sharedTexts.recipeNutritionHeading
                                               : change.sharedTexts.recipeMethodHeading);
}

bool TFormKokbok::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mListBoxLivs && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in the food list chooses the current food and is consumed, so the list does not
        // handle it further.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chooseFood();
            return true;
        }
    }
    return TextWindow::eventFilter(watched, event);
}

// --- opening and closing ---

void TFormKokbok::showEvent(QShowEvent* event)
{
    TextWindow::showEvent(event);
    // Already being in cookbook mode, or a show event arriving while open is still running, ends
    // here without opening again.
    if (mSession.recipes().isCookbookMode() || mOpening)
        return;
    mOpening = true;
    const bool opened = mCookbook.open(mPrompter);
    mOpening = false;
    if (!opened) {
        // The user kept the calculation: the cookbook does not open over it.
        QTimer::singleShot(0, this, &QWidget::hide);
        return;
    }
    // An exclusive cookbook keeps the main window disabled while it is open.
    if (mCookbook.isExclusive())
        setMainWindowEnabled(false);
    showFields();
    mRecipeGrid->reload();
    fillFoodList();
    refresh();
    mEdit1->setFocus();
}

void TFormKokbok::closeEvent(QCloseEvent* event)
{
    // Outside cookbook mode the window closes with nothing to undo.
    if (!mSession.recipes().isCookbookMode()) {
        event->accept();
        return;
    }
    // When closing the cookbook is refused, the window stays open.
    if (!mCookbook.close(mPrompter)) {
        event->ignore();
        return;
    }
    showFields();
    refresh();
    // The main window is enabled, shown and raised again once the cookbook is closed.
    setMainWindowEnabled(true);
    mMain.show();
    mMain.raise();
    event->accept();
}

void TFormKokbok::setMainWindowEnabled(bool enabled)
{
    mMain.setEnabled(enabled);
}

void TFormKokbok::runOnMainWindow(const std::function<void()>& operation)
{
    // The main window's operations run on it as if it were in use; the exclusive flag decides
    // whether the user may reach it afterwards.
    setMainWindowEnabled(true);
    operation();
    // Once the cookbook window is hidden, the main window stays enabled after the operation.
    if (mCookbook.isExclusive() && isVisible())
        setMainWindowEnabled(false);
}

// --- fields and refresh ---

void TFormKokbok::showFields()
{
    const RecipeFields& f = mSession.recipes().fields();
    // The fields are read back on every change: none may answer while they are filled.
    const QSignalBlocker b1(mEditPort);
    const QSignalBlocker b2(mMemoIngred);
    const QSignalBlocker b3(mEditRubrik);
    const QSignalBlocker b4(mEditGrupp1);
    const QSignalBlocker b5(mEditGrupp2);
    const QSignalBlocker b6(mEditExtra1);
    mEditRubrik->setText(f.heading);
    mEditPort->setText(f.portions);
    mEditGrupp1->setText(f.group1);
    mEditGrupp2->setText(f.group2);
    mEditExtra1->setText(f.extra1);
    mMemoIngred->setPlainText(f.method);
    // Remembers the session's replacement marker, so refresh can tell whether another path has
    // replaced the fields since.
    mShownFields = mSession.recipes().fieldsReplaced();
}

void TFormKokbok::takeFields()
{
    // All six fields are written whenever any one of them changes.
    RecipeFields& f = mSession.recipes().fields();
    f.heading = mEditRubrik->text();
    f.portions = mEditPort->text();
    f.group1 = mEditGrupp1->text();
    f.group2 = mEditGrupp2->text();
    f.extra1 = mEditExtra1->text();
    f.method = mMemoIngred->toPlainText();
}

void TFormKokbok::refresh()
{
    // A recipe loaded by another way (dropped on the grid, chosen in the main window or copied
    // from a register window) brings its own heading, portions and method: the edit fields
    // would otherwise write the earlier recipe's back over them at the next keystroke or save.
    if (mShownFields != mSession.recipes().fieldsReplaced())
        showFields();
    const MealGridContent content = mealGridContent(mSession.calculation(), false);
    // The copy is moved into the grid model while the original is still needed for the weight
    // label.
    MealGridContent shown = content;
    mGrid->gridModel()->setContent(std::move(shown));
    const WeightLabel w = cookbookWeightLabel(content, mEditPort->text());
    mLabelGramTot->setText(w.text);
    // The figures are recomputed only while their panel is visible.
    if (mStringGrid1->isVisible())
        showPerPortion();
}

void TFormKokbok::fillFoodList()
{
    // The lines are kept with their keys: the main window may search again meanwhile.
    mShownFoods = mSession.foodSearch().list();
    mListBoxLivs->clear();
    mListBoxLivs->addItems(mShownFoods.names);
}

bool TFormKokbok::showsTheMainWindowsList() const
{
    const FoodList& main = mSession.foodSearch().list();
    // Keys are compared as well as names, so identical names with different keys count as a
    // changed list.
    return main.names == mShownFoods.names && main.keys == mShownFoods.keys;
}

void TFormKokbok::refillFoodListIfChanged()
{
    if (!showsTheMainWindowsList())
        fillFoodList();
}

void TFormKokbok::openFoodMenu(const QPoint& pos)
{
    // Line i here is line i of the main window's list only while both show the same search; a
    // list the main window has searched anew since is taken over instead of acted on.
    if (!showsTheMainWindowsList()) {
        fillFoodList();
        return;
    }
    const QListWidgetItem* item = mListBoxLivs->itemAt(pos);
    // A click outside any item passes -1 to prepareFoodMenu.
    mMain.prepareFoodMenu(item ? mListBoxLivs->row(item) : -1);
    mFoodMenu->popup(mListBoxLivs->viewport()->mapToGlobal(pos));
}

void TFormKokbok::showPerPortion()
{
    const MealGridContent content = mealGridContent(mSession.calculation(), false);
    const GridRows rows = perPortionFigures(mSession.figuresGrid(), content,
                                            mSession.calculation().currentRow(), mEditPort->text());
    // All rows are written, so figures from a previous, longer result do not remain.
    for (int r = 0; r < kFiguresRows; ++r)
        for (int c = 0; c < 3; ++c)
            mStringGrid1->setCell(r, c, r < int(rows.size()) ? rows[r].value(c) : QString());
}

// --- the food list ---

void TFormKokbok::timerFired()
{
    // Stops the timer because searchBoxEnter also calls this directly while it is running.
    mTimer1->stop();
    // The search is the main window's: its search box and food list show it too, so a food
    // chosen there later is the one its list shows.
    mMain.searchForText(mEdit1->text());
    fillFoodList();
}

void TFormKokbok::searchBoxEnter()
{
    mListBoxVikter->hide();
    // A pending search runs at once, so the list is up to date before its first line is made
    // current.
    if (mTimer1->isActive())
        timerFired();
    if (mListBoxLivs->count() > 0)
        mListBoxLivs->setCurrentRow(0);
    mListBoxLivs->setFocus();
    const QString text = mEdit1->text();
    // Text containing a colon is also added as a text row, and the recipe is marked as modified.
    if (text.contains(QLatin1Char(':'))) {
        runOnMainWindow([&] { mEditor.addTextRow(text, mPrompter); });
        mSession.recipes().setRecipeModified(true);
        refresh();
    }
}

void TFormKokbok::chooseFood()
{
    const std::optional<FoodLine> line = chosenFoodLine(mShownFoods, mListBoxLivs->currentRow());
    PutFoodResult result;
    runOnMainWindow([&] { result = mEditor.putFood(line, 0, false, mPrompter); });
    // A chosen recipe replaces the fields, so they are shown again. The recipe is marked as
    // modified whatever the outcome.
    if (result.outcome == PutFoodResult::Outcome::Recipe)
        showFields();
    mSession.recipes().setRecipeModified(true);
    refresh();
    const Calculation& calc = mSession.calculation();
    // The grid cursor moves to the cell where the editor left the calculation's current position.
    mGrid->setCurrentCell(calc.currentRow(), calc.currentColumn());
    mGrid->setFocus();
}

// --- the grid ---

void TFormKokbok::commitCell(const QString& text, bool enter)
{
    // The editor's current cell is aligned with the grid before the text is committed to it.
    mEditor.selectCell(mGrid->currentGridRow(), mGrid->currentGridColumn());
    CellCommit commit;
    runOnMainWindow([&] {
        // How the cell was left decides the commit: Enter or an arrow key.
        commit = mEditor.commitCell(text, enter ? CommitKey::Enter : CommitKey::Arrow, mPrompter);
    });
    if (commit.changed)
        mSession.recipes().setRecipeModified(true);
    refresh();
    // After Enter the focus returns to the search box; after an arrow key it stays in the grid.
    if (enter)
        mEdit1->setFocus();
    showPerPortion();
}

void TFormKokbok::selectRow()
{
    mListBoxVikter->hide();
    mEditor.selectCell(mGrid->currentGridRow(), mGrid->currentGridColumn());
    mEditor.gridClicked();
    showPerPortion();
}

void TFormKokbok::openUnitList(int gridRow, const QPoint& globalPos)
{
    // Row 0 and rows whose name column is empty open no unit list.
    if (gridRow < 1 || mGrid->gridModel()->cellText(gridRow, kNameColumn).isEmpty())
        return;
    const UnitList& list = mEditor.openUnitList(gridRow);
    mListBoxVikter->clear();
    mListBoxVikter->addItems(list.texts());
    const QPoint inWindow = mapFromGlobal(globalPos);
    // Places the list 44 px below the pointer, clamped so it fits in the window: with height 660
    // and a list 150 high, y is at most 510.
    mListBoxVikter->move(mListBoxVikter->x(),
                         qBound(0, inWindow.y() + 44, height() - mListBoxVikter->height()));
    mListBoxVikter->show();
    mListBoxVikter->raise();
}

void TFormKokbok::unitListClicked(int line)
{
    if (line <= 0)
        return;
    mSession.recipes().setRecipeModified(true);
    UnitChoice choice = UnitChoice::Nothing;
    runOnMainWindow([&] { choice = mEditor.chooseUnit(line); });
    refresh();
    // When nothing was chosen the list stays open for another click.
    if (choice != UnitChoice::Nothing)
        mListBoxVikter->hide();
    const Calculation& calc = mSession.calculation();
    mGrid->setCurrentCell(calc.currentRow(), calc.currentColumn());
    mGrid->setFocus();
}

// --- buttons ---

void TFormKokbok::buttontomradClick()
{
    mCookbook.insertEmptyRow(mSession.calculation().currentRow());
    refresh();
    mEdit1->setFocus();
}

void TFormKokbok::Button1Click()
{
    // The user may refuse to start a new recipe, in which case the fields and grid stay as they
    // are.
    if (!mCookbook.newRecipe(mPrompter))
        return;
    showFields();
    refresh();
}

void TFormKokbok::loadRecipe(const QString& heading, const QString& question)
{
    if (heading.isEmpty())
        return;
    mCookbook.loadFromTable(heading, mPrompter, question);
    showFields();
    refresh();
}

void TFormKokbok::reloadRecipeTables()
{
    // Both register grids return to heading order and are read again, including the one in the
    // large recipe table window when it exists.
    mRecipeGrid->sortByShownColumn(0);
    mRecipeGrid->reload();
    if (QWidget* stor = mMain.registeredWindow(QStringLiteral("FormReceptTabStor")))
        if (auto* grid = stor->findChild<RecipeTableView*>()) {
            grid->sortByShownColumn(0);
            grid->reload();
        }
}

void TFormKokbok::ButtonSparaClick()
{
    // The fields are taken once more before saving, so the save uses exactly what the edits show.
    takeFields();
    mCookbook.save(mPrompter);
    // Through foodListCleared this also refills this window's food list.
    mSession.clearFoodList();
    reloadRecipeTables();
    // The saved recipe becomes the selected row of the reloaded register.
    mRecipeGrid->selectHeading(mEditRubrik->text());
}

void TFormKokbok::ButtonTaBortClick()
{
    takeFields();
    // Removal may change the session's fields, so they are shown again after it.
    mCookbook.remove(mPrompter);
    showFields();
    refresh();
    reloadRecipeTables();
}

void TFormKokbok::ButtonSkrivClick()
{
    ButtonArbetsgangClick();
    // Index -1 clears any earlier choice, so a click on any item emits a fresh selection.
    mRadioGroup1->setItemIndex(-1);
    mRadioGroup1->show();
    mRadioGroup1->raise();
}

void TFormKokbok::RadioGroup1Click(int index)
{
    takeFields();
    mRadioGroup1->hide();
    // Index 0 previews, 1 saves a PDF and 2 an RTF; any other index, such as -1, only hides the
    // group.
    if (index < 0 || index > 2)
        return;
    const WeightLabel w =
        cookbookWeightLabel(mealGridContent(mSession.calculation(), false), mEditPort->text());
    const std::optional<RecipePrintout> printout =
        mSession.recipes().printRecipe(w.gramsPerPortion, mPrompter);
    if (!printout)
        return;
    const ReportDocument document =
        recipeReportDocument(*printout, QDate::currentDate().toString(Qt::ISODate),
                             mSession.recipes().texts().printFoodHeading);
    if (index == 0) {
        previewReportDocument(this, document, QStringLiteral("RecipePreview"));
        return;
    }
    saveReportAs(document, index == 1 ? ReportFormat::Pdf : ReportFormat::Rtf,
                 mSession.calculationDirectory(), QStringLiteral("Receptutskrift"), mPrompter);
}

void TFormKokbok::ButtonNaringClick()
{
    // Swaps the method panel for the figures panel; selectRow then fills the figures for the
    // current grid row.
    mMemoIngred->hide();
    mLabel5->hide();
    mEditExtra1->hide();
    mLabel6->setText(mSession.sharedTexts().recipeNutritionHeading);
    mStringGrid1->show();
    selectRow();
}

void TFormKokbok::ButtonArbetsgangClick()
{
    mMemoIngred->show();
    mEditExtra1->show();
    mLabel5->show();
    mLabel6->setText(mSession.sharedTexts().recipeMethodHeading);
    mStringGrid1->hide();
}

void TFormKokbok::ButtonSkrivReceptClick()
{
    // The listing follows the index that matches the register grid's current sort column.
    mSession.recipes().writeRegisterListing(mRecipeGrid->indexName(), QDate::currentDate(),
                                            mPrompter);
}

void TFormKokbok::ButtonxClick()
{
    // When release is refused, the main window stays as it is.
    if (!mCookbook.releaseMainWindow(mPrompter))
        return;
    setMainWindowEnabled(true);
    mMain.show();
    mMain.raise();
    mMain.activateWindow();
}
