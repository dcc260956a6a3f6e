/*
 * Builds the recipe register windows: a large grid of the own register whose double-click hands
 * the chosen heading to the cookbook window, and register windows that pair a grid with read-only
 * ingredient and method panes and a button that loads the selected recipe into the current meal.
 * Each window reloads its RecipeTableView on every show, and selecting a row fills the panes from
 * that row's Beskrivning and kodgram fields. In the editable window each selection also queues a
 * check for a failed store, which reverts the pending edits, and then a rebuild of the recipe
 * index. The general window is the same class on recept2 without editing.
 */
#include "recipes/tformrecepttab.h"

#include "app/session.h"
#include "base/prompter.h"
#include "nutrients/foodindex.h"
#include "recipes/kodgram.h"
#include "recipes/recipebook.h"
#include "recipes/recipetableview.h"
#include "recipes/tformkokbok.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlTableModel>
#include <QTimer>
#include <QVBoxLayout>

using namespace velmora;

namespace {

// Widths go by visual position, not logical index, so a header whose sections were moved still
// gives the first width to its leftmost column; without a table model there are no columns and
// nothing is set.
void setColumnWidths(RecipeTableView* grid, std::initializer_list<int> widths)
{
    if (!grid->tableModel())
        return;
    int visual = 0;
    for (int w : widths)
        grid->setColumnWidth(grid->horizontalHeader()->logicalIndex(visual++), w);
}

} // namespace

// --- the large recipe table ---

TFormReceptTabStor::TFormReceptTabStor(Session& session, TFormKokbok& cookbook, QWidget* parent)
    : TextWindow(QStringLiteral("FormReceptTabStor"), parent), mSession(session),
      mCookbook(cookbook),
      mGrid(new RecipeTableView(session.workingDirectory(), QStringLiteral("recept"), false, this))
{
    mGrid->setObjectName(QStringLiteral("DBISAMDBGrid1"));
    // The recipe tables have no texts in the language sets: they speak Swedish, and the
    // register's field names are the column titles.
    setWindowTitle(QStringLiteral("Recept"));
    // Only the first three visual columns get a width; any further columns keep their default.
    setColumnWidths(mGrid, {397, 116, 99});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(mGrid);
    resize(681, 695);
    // The double-click goes through the cookbook window's loadRecipe, so it asks its
    // unsaved-changes question with the shared text before the heading replaces the recipe being
    // built.
    connect(mGrid, &RecipeTableView::recordDoubleClicked, this, [this] {
        mCookbook.loadRecipe(mGrid->selectedHeading(),
                             mSession.sharedTexts().recipeSaveBeforeLoading);
    });
}

void TFormReceptTabStor::showEvent(QShowEvent* event)
{
    TextWindow::showEvent(event);
    // Reloading on each show makes changes stored in the register while the window was hidden
    // visible.
    mGrid->reload();
}

// --- the register windows ---

TFormReceptTab::TFormReceptTab(Session& session, Prompter& prompter, QWidget* parent)
    : TFormReceptTab(QStringLiteral("FormReceptTab"), QStringLiteral("recept"), true, session,
                     prompter, parent)
{
}

// mOwn depends only on the table name: only "recept" counts as the own register. It picks the
// window title here and the food index section that Button1Click searches.
TFormReceptTab::TFormReceptTab(const QString& objectName, const QString& table, bool editable,
                               Session& session, Prompter& prompter, QWidget* parent)
    : TextWindow(objectName, parent), mSession(session), mPrompter(prompter),
      mOwn(table == QLatin1String("recept")),
      mGrid(new RecipeTableView(session.workingDirectory(), table, editable, this)),
      mMemoBeskrivning(new QPlainTextEdit(this)), mMemoIngred(new QPlainTextEdit(this)),
      mLabel1(new QLabel(this)), mButton1(new QPushButton(this))
{
    mGrid->setObjectName(QStringLiteral("DBISAMDBGrid1"));
    mMemoBeskrivning->setObjectName(QStringLiteral("MemoBeskrivning"));
    mMemoIngred->setObjectName(QStringLiteral("MemoIngred"));
    mLabel1->setObjectName(QStringLiteral("Label1"));
    mButton1->setObjectName(QStringLiteral("Button1"));
    mMemoBeskrivning->setReadOnly(true);
    mMemoIngred->setReadOnly(true);
    // The grams stand in a column of their own.
    mMemoIngred->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setWindowTitle(mOwn ? QStringLiteral("Egna recept") : QStringLiteral("Allmänna recept"));
    mMemoIngred->setPlainText(QStringLiteral("Markera det recept du vill kolla."));
    mLabel1->setText(QStringLiteral("Klicka på kolumnhuvudet för att sortera. Nya recept gör du "
                                    "under Arkiv/Recept."));
    mButton1->setText(QStringLiteral("Kopiera markerat recept till aktuell måltid"));
    // The button is made 16 pixels wider than its size hint.
    mButton1->setMinimumWidth(mButton1->sizeHint().width() + 16);
    setColumnWidths(mGrid, {260, 100, 100});
    mGrid->setMinimumWidth(480);

    auto* memos = new QVBoxLayout;
    memos->addWidget(mMemoIngred, 1);
    memos->addWidget(mMemoBeskrivning, 1);
    auto* top = new QHBoxLayout;
    // The grid and the panes share the width 3:2, and the two panes below split their height
    // equally.
    top->addWidget(mGrid, 3);
    top->addLayout(memos, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(mLabel1, 1);
    bottom->addWidget(mButton1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
    resize(860, 520);

    connect(mGrid, &RecipeTableView::recordSelected, this, &TFormReceptTab::showSelected);
    connect(mButton1, &QPushButton::clicked, this, &TFormReceptTab::Button1Click);
    // Only an editable grid that has a table model gets the store check; TFormReceptTab2 passes
    // false and never connects it.
    if (editable && mGrid->tableModel()) {
        // An edit is stored when the cursor leaves its row; the search then lists the recipes
        // under their new headings, and a list from before a heading changed is emptied.
        connect(mGrid, &RecipeTableView::recordSelected, this, [this] {
            // A zero-delay single shot runs the check after the selection handling has gone back
            // to the event loop, rather than inside the signal.
            QTimer::singleShot(0, this, [this] {
                QSqlTableModel* model = mGrid->tableModel();
                // An error together with pending changes means a store failed: the message is
                // shown, and revertAll drops the unsaved edits so the grid shows the stored values
                // again.
                if (model->lastError().isValid() && model->isDirty()) {
                    mPrompter.inform(QStringLiteral("Kan ej spara ") + model->lastError().text());
                    model->revertAll();
                }
                // This runs after every selection, whether or not anything was stored.
                mSession.recipes().rebuildRecipeIndexAfterEdit();
            });
        });
    }
}

void TFormReceptTab::showEvent(QShowEvent* event)
{
    TextWindow::showEvent(event);
    mGrid->reload();
    // No recipe is chosen until the user clicks one.
    mGrid->setCurrentIndex(QModelIndex());
    mMemoBeskrivning->clear();
    mMemoIngred->setPlainText(QStringLiteral("Markera det recept du vill kolla."));
}

void TFormReceptTab::showSelected()
{
    mMemoBeskrivning->setPlainText(mGrid->selectedField(QStringLiteral("Beskrivning")));
    // The kodgram field is turned into ingredient lines against the session's registers, one line
    // per ingredient.
    mMemoIngred->setPlainText(
        recipeIngredientLines(mGrid->selectedField(QStringLiteral("kodgram")), mSession.registers())
            .join(QLatin1Char('\n')));
}

void TFormReceptTab::Button1Click()
{
    const QString heading = mGrid->selectedHeading();
    // An empty heading means no row is selected, so the click does nothing.
    if (heading.isEmpty())
        return;
    const FoodIndex::Section section =
        mOwn ? FoodIndex::Section::OwnRecipes : FoodIndex::Section::GeneralRecipes;
    // A heading becomes a code through the food index. The first entry in the section whose name
    // equals the heading is used, so recipes that share a heading always load the first one's
    // code. If nothing matches, nothing happens and no message is shown.
    for (const FoodIndexEntry& e : mSession.foodIndex().entries(section)) {
        if (e.record.name == heading) {
            mSession.recipes().loadRecipe(e.record.code, mPrompter);
            return;
        }
    }
}

// Built on recept2 with editing off, so mOwn is false: the title is "Allmänna recept", searches
// use GeneralRecipes, and no store check is connected.
TFormReceptTab2::TFormReceptTab2(Session& session, Prompter& prompter, QWidget* parent)
    : TFormReceptTab(QStringLiteral("FormReceptTab2"), QStringLiteral("recept2"), false, session,
                     prompter, parent)
{
}
