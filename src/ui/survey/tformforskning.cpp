/*
 * Edits a diet registration grid in which several persons and days share one long table, and keeps
 * the compilation window current after each change. Foods chosen in the main window reach
 * receiveFood through an interceptor on the meal editor while this window is visible. Typing in a
 * cell commits on each key and restarts a single-shot timer; when the timer fires, the grams are
 * applied to the current row. The window also filters the main window's Close event so that
 * unsaved registration work is asked about first, and it filters Enter and Escape in the grid so
 * that they return focus to the main window's keyword field.
 */
#include "survey/tformforskning.h"
#include "app/livelineeditor.h"

#include "app/session.h"
#include "app/tform1.h"
#include "base/prompter.h"
#include "calc/mealeditor.h"
#include "survey/surveymodels.h"
#include "survey/tformforsk2.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace velmora;

namespace {

// The grams delay: the amounts follow half a second after the last key.
constexpr int kGramsDelayMs = 500;

// Cell editing in which every key counts at once, so that the grams delay reads what is typed;
// Enter and Escape end the edit and leave the grid.
class LiveCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Only line-edit editors get the per-key hookup; any other editor the base delegate creates is
    // returned unchanged.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            connect(line, &QLineEdit::textEdited, this, [this, line] {
                // createEditor is const but emitting signals is not, so the lambda casts the
                // constness away in order to emit.
                auto* self = const_cast<LiveCellDelegate*>(this);
                // Committing on every textEdited puts the text into the model at once, so the
                // grams timer reads what has just been typed rather than what the cell held when
                // editing began.
                Q_EMIT self->commitData(line);
                Q_EMIT self->typed();
            });
        }
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // Skips reloading the editor when editorShowsCell reports true, so a refresh of the cell
        // after a per-key commit does not overwrite the text and cursor of the edit in progress.
        if (editorShowsCell(editor, index))
            return;
        QStyledItemDelegate::setEditorData(editor, index);
    }

Q_SIGNALS:
    // A key changed the cell being edited.
    void typed();
    // Enter or Escape ended the edit.
    void leave();

protected:
    // Qt installs the delegate as the event filter of its editors, so this sees keys typed inside
    // an open cell editor.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
                auto* editor = qobject_cast<QWidget*>(object);
                // Escape also commits here, so whatever was typed is kept. NoHint closes the
                // editor without moving to another cell, and returning true swallows the key.
                Q_EMIT commitData(editor);
                Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
                Q_EMIT leave();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }
};

// A fixed note above the grid.
QLabel* note(const char* name, const QString& text, QWidget* parent)
{
    auto* memo = new QLabel(text, parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setWordWrap(true);
    memo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The label is at least three lines plus 4 pixels tall, so a wrapped note does not squeeze the
    // buttons beside it.
    memo->setMinimumHeight(memo->fontMetrics().lineSpacing() * 3 + 4);
    return memo;
}

QPushButton* button(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

TFormForskning::TFormForskning(Session& session, Prompter& prompter, TForm1& mainWindow,
                               QWidget* parent)
    : TextWindow(QStringLiteral("FormForskning"), parent), mSession(session), mPrompter(prompter),
      mMain(mainWindow), mSurvey(std::make_shared<DietSurvey>()),
      mModel(new SurveyRegistrationModel(mSurvey->registration(), this)), mMenu(new QMenuBar(this)),
      mGrid(new QTableView(this)), mWeights(new QListWidget(this)), mHelpPanel(new QWidget(this)),
      mGramsTimer(new QTimer(this))
{
    setWindowTitle(QStringLiteral("Kostregistrering"));
    // Titles must be set before reloadGrid, because showColumnsWithTitles hides every column whose
    // title cell in row 0 is empty.
    mSurvey->registration().setTitles(session.catalogue(), session.selection());
    buildControls();
    reloadGrid();
    applyDesignTexts();

    // A single-shot timer restarted on each key fires once, kGramsDelayMs after the last key.
    mGramsTimer->setSingleShot(true);
    mGramsTimer->setInterval(kGramsDelayMs);
    connect(mGramsTimer, &QTimer::timeout, this, &TFormForskning::gramsTimerFired);
    // The registration is not part of the calculation the main window asks about when the
    // program ends: ask for it first.
    mMain.installEventFilter(this);
    // Returns true only when the food was taken here; while the window is hidden it returns false
    // and leaves the food to the meal editor.
    mMain.mealEditor().setFoodInterceptor([this](const FoodRecord& food) {
        if (!isVisible())
            return false;
        receiveFood(food);
        return true;
    });
}

TFormForskning::~TFormForskning()
{
    // The interceptor lambda captures this, so it is cleared here together with the event filter;
    // otherwise the main window would call into a destroyed window.
    mMain.removeEventFilter(this);
    mMain.mealEditor().setFoodInterceptor({});
}

void TFormForskning::buildControls()
{
    QMenu* arkiv = mMenu->addMenu(QStringLiteral("Arkiv"));
    arkiv->menuAction()->setObjectName(QStringLiteral("Arkiv1"));
    // Adds a named action to a menu and connects it to a slot of this window.
    const auto item = [&](QMenu* menu, const char* name, const QString& caption,
                          void (TFormForskning::*slot)()) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
    };
    item(arkiv, "Ny1", QStringLiteral("Ny"), &TFormForskning::Ny1Click);
    item(arkiv, "Hmta1", QStringLiteral("Hämta"), &TFormForskning::Hmta1Click);
    item(arkiv, "Spara1", QStringLiteral("Spara"), &TFormForskning::Spara1Click);
    QAction* help = mMenu->addAction(QStringLiteral("Hjälp"));
    help->setObjectName(QStringLiteral("Hjlp1"));
    connect(help, &QAction::triggered, this, &TFormForskning::Hjlp1Click);

    auto* remove = button("ButtonTaBort", QStringLiteral("Ta bort rad"), this);
    auto* insert = button("ButtonSkjutIn", QStringLiteral("Skjut in tom rad"), this);
    auto* result = button("ButtonVisaResultat", QStringLiteral("Visa resultat"), this);
    connect(remove, &QPushButton::clicked, this, &TFormForskning::ButtonTaBortClick);
    connect(insert, &QPushButton::clicked, this, &TFormForskning::ButtonSkjutInClick);
    connect(result, &QPushButton::clicked, this, &TFormForskning::ButtonVisaResultatClick);
    // Buttons that take no focus leave the keyboard in the grid, so typing can go on after a
    // click.
    for (QPushButton* b : {remove, insert, result})
        b->setFocusPolicy(Qt::NoFocus);

    auto* top = new QHBoxLayout;
    top->addWidget(note("Memo1", surveytext::note1(), this), 3);
    auto* memo2 = note("Memo2", surveytext::note2(), this);
    memo2->setStyleSheet(QStringLiteral("color: #b00000;"));
    top->addWidget(memo2, 3);
    top->addWidget(remove);
    top->addWidget(insert);
    top->addWidget(result);

    mGrid->setObjectName(QStringLiteral("Grid1"));
    mGrid->setModel(mModel);
    // The delegate is parented to the grid and is destroyed with it.
    auto* delegate = new LiveCellDelegate(mGrid);
    mGrid->setItemDelegate(delegate);
    connect(delegate, &LiveCellDelegate::typed, this, &TFormForskning::cellTyped);
    connect(delegate, &LiveCellDelegate::leave, this, &TFormForskning::leaveGrid);
    mGrid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::EditKeyPressed);
    mGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    mGrid->verticalHeader()->setDefaultSectionSize(mGrid->fontMetrics().height() + 6);
    mGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    mGrid->horizontalHeader()->setDefaultSectionSize(72);
    // A right click opens the weights list instead of a context menu.
    mGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The grid's own filter handles Enter and Escape when no cell editor is open; when one is
    // open, the delegate's filter handles them.
    mGrid->installEventFilter(this);
    connect(mGrid, &QTableView::customContextMenuRequested, this, &TFormForskning::openWeightsList);
    connect(mGrid, &QTableView::clicked, this, &TFormForskning::gridClicked);

    mWeights->setObjectName(QStringLiteral("ListBoxVikter"));
    // The weights list is a child of the window but not in any layout: openWeightsList places it
    // over the grid by hand.
    mWeights->hide();

    // The help text over the grid, with its own close button.
    mHelpPanel->setObjectName(QStringLiteral("PanelHjalp"));
    // Auto-filling the background makes the panel cover the grid cells behind it.
    mHelpPanel->setAutoFillBackground(true);
    auto* helpText = new QPlainTextEdit(surveytext::helpText(), mHelpPanel);
    helpText->setObjectName(QStringLiteral("Memo3"));
    helpText->setReadOnly(true);
    auto* closeHelp = button("ButtonStang", QStringLiteral("Stäng"), mHelpPanel);
    connect(closeHelp, &QPushButton::clicked, mHelpPanel, &QWidget::hide);
    auto* helpLayout = new QVBoxLayout(mHelpPanel);
    helpLayout->addWidget(helpText, 1);
    helpLayout->addWidget(closeHelp, 0, Qt::AlignRight);
    mHelpPanel->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(mMenu);
    layout->addLayout(top);
    layout->addWidget(mGrid, 1);
    resize(980, 600);
}

void TFormForskning::reloadGrid()
{
    mModel->reload();
    showColumnsWithTitles();
}

void TFormForskning::showColumnsWithTitles()
{
    const SurveyRegistration& reg = mSurvey->registration();
    // Walks grid columns 1 up to kSurveyColumnCount - 1 (view column c - 1) and hides those with
    // no title in row 0.
    for (int column = 1; column < kSurveyColumnCount; ++column)
        mGrid->setColumnHidden(column - 1, reg.cell(0, column).isEmpty());
    for (int column = kSurveyIdColumn; column <= kSurveyGramsColumn; ++column)
        mGrid->setColumnWidth(column - 1, 58);
    mGrid->setColumnWidth(kSurveyMealColumn - 1, 76);
    mGrid->setColumnWidth(kSurveyFoodColumn - 1, 220);
}

int TFormForskning::currentRow() const
{
    const QModelIndex i = mGrid->currentIndex();
    // Rows and columns are 1-based here, and 0 means there is no current cell; callers test for
    // row < 1.
    return i.isValid() ? i.row() + 1 : 0;
}

int TFormForskning::currentColumn() const
{
    const QModelIndex i = mGrid->currentIndex();
    return i.isValid() ? i.column() + 1 : 0;
}

void TFormForskning::selectCell(int row, int column)
{
    const QModelIndex i = mModel->cellIndex(row, column);
    mGrid->setCurrentIndex(i);
    mGrid->scrollTo(i);
}

void TFormForskning::receiveFood(const FoodRecord& food)
{
    const ReceivedFood received = mSurvey->receiveFood(food, mSession.selection(), mPrompter);
    // Row 0 means the survey placed no food, so nothing in the grid changes.
    if (received.row == 0)
        return;
    mModel->rowChanged(received.row);
    // Selecting the grams cell of the new row lets the next keys type the amount straight away.
    selectCell(received.row, kSurveyGramsColumn);
    activateWindow();
    mGrid->setFocus(Qt::OtherFocusReason);
    compileIfShown();
}

void TFormForskning::cellTyped()
{
    // Restarting on each key moves the deadline forward, so the timer fires only once typing
    // pauses.
    mGramsTimer->start();
}

void TFormForskning::gramsTimerFired()
{
    mWeights->hide();
    // The column is read when the timer fires, not when the key was typed; if the cursor has since
    // left the grams column, no grams are applied, but the compilation is still refreshed.
    if (currentColumn() == kSurveyGramsColumn) {
        const int row = currentRow();
        mSurvey->registration().applyGrams(row, surveyNutrientFields(mSession.selection()),
                                           mSession.catalogue());
        mModel->rowChanged(row);
    }
    compileIfShown();
}

void TFormForskning::openWeightsList(const QPoint& pos)
{
    const QModelIndex index = mGrid->indexAt(pos);
    if (!index.isValid())
        return;
    const int row = index.row() + 1;
    // The right-clicked row becomes current at its grams column, so a weight read from the list
    // can be typed in straight away.
    selectCell(row, kSurveyGramsColumn);
    const QStringList lines = mSurvey->registration().weightsList(row);
    if (lines.isEmpty()) {
        mWeights->hide();
        return;
    }
    mWeights->clear();
    mWeights->addItems(lines);
    // The list is placed just below that row's food cell. The point is mapped from the grid's
    // viewport into window coordinates, because the list is a child of the window.
    const QRect cell = mGrid->visualRect(mModel->cellIndex(row, kSurveyFoodColumn));
    const QPoint below = mGrid->viewport()->mapTo(this, cell.bottomLeft());
    // The width is at least 180 pixels, and the height is one row hint per line plus 8, so all
    // lines fit without scrolling.
    const int width = std::max(180, mWeights->sizeHintForColumn(0) + 24);
    const int height = mWeights->sizeHintForRow(0) * int(lines.size()) + 8;
    mWeights->setGeometry(below.x(), below.y() + 1, width, height);
    mWeights->show();
    mWeights->raise();
}

void TFormForskning::gridClicked()
{
    mWeights->hide();
    mSession.recalculate();
}

void TFormForskning::leaveGrid()
{
    mMain.focusKeywordField();
}

void TFormForskning::compileIfShown()
{
    if (mCompilationWindow && mCompilationWindow->isVisible())
        mCompilationWindow->refresh();
}

bool TFormForskning::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &mMain && event->type() == QEvent::Close) {
        // When mayClose refuses, ignoring the event and returning true stops the main window from
        // closing. Returning false lets the main window run its own close handling.
        if (!mSurvey->mayClose(mPrompter, mSession.calculationDirectory())) {
            event->ignore();
            return true;
        }
        return false;
    }
    if (watched == mGrid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            leaveGrid();
            return true;
        }
    }
    return TextWindow::eventFilter(watched, event);
}

void TFormForskning::Ny1Click()
{
    // The grid and title change only when newRegistration reports success; a cancelled request
    // leaves everything as it was.
    if (mSurvey->newRegistration(mPrompter, mSession.calculationDirectory())) {
        setWindowTitle(QStringLiteral("Kostregistrering"));
        reloadGrid();
        compileIfShown();
    }
}

void TFormForskning::Hmta1Click()
{
    if (mSurvey->open(mPrompter, mSession.calculationDirectory())) {
        setWindowTitle(QFileInfo(mSurvey->fileName()).fileName());
        reloadGrid();
        compileIfShown();
    }
}

void TFormForskning::Spara1Click()
{
    mSurvey->save(mPrompter, mSession.calculationDirectory());
}

void TFormForskning::Hjlp1Click()
{
    const QRect area = mGrid->geometry();
    // The panel covers the grid with a fifth of its width left free on each side and 10 pixels at
    // the top and bottom.
    mHelpPanel->setGeometry(area.adjusted(area.width() / 5, 10, -area.width() / 5, -10));
    mHelpPanel->show();
    mHelpPanel->raise();
}

void TFormForskning::ButtonTaBortClick()
{
    const int row = currentRow();
    if (row < 1)
        return;
    mSurvey->registration().deleteRow(row);
    reloadGrid();
    // The same row number now holds the row that followed the deleted one; if reloading left no
    // current cell, the column falls back to 1.
    selectCell(row, std::max(1, currentColumn()));
    compileIfShown();
}

void TFormForskning::ButtonSkjutInClick()
{
    const int row = currentRow();
    if (row < 1)
        return;
    // A false result means the last row is in use, so nothing is shifted and the user is told why.
    if (!mSurvey->registration().insertEmptyRow(row)) {
        mPrompter.inform(surveytext::lastRowInUse());
        return;
    }
    reloadGrid();
    selectCell(row, kSurveyIdColumn);
    compileIfShown();
}

void TFormForskning::ButtonVisaResultatClick()
{
    // Without a compilation window set through setCompilationWindow, the button does nothing.
    if (!mCompilationWindow)
        return;
    mCompilationWindow->refresh();
    mCompilationWindow->show();
    mCompilationWindow->raise();
    mCompilationWindow->activateWindow();
}

#include "tformforskning.moc"
