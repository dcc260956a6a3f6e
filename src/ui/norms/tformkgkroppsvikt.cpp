/*
 * Manages norms based on body weight: weight, age and sex feed the session's PerKgNormCalculator,
 * a grid shows the norm rows of the calculator's database table through a QSqlTableModel, and a
 * row below previews the day norm. Whenever the calculator may rewrite the table's energy fields,
 * storeGridEdits first submits any pending grid edits. reloadGrid then selects the table again and
 * restores the current cell. The model may fail to open, so every path that touches the model
 * tests mModel first. Editing the table stays off until Button1 unlocks it through the calculator.
 * mShowing guards inputsEdited against the writes that showState makes.
 */
#include "norms/tformkgkroppsvikt.h"

#include "norms/normgridmodel.h"

#include "app/radiogroup.h"
#include "app/session.h"
#include "app/stringgrid.h"
#include "app/tablefielddelegate.h"
#include "app/tablegrid.h"
#include "base/silentprompter.h"
#include "norms/daynormgridview.h"
#include "norms/normcalculators.h"
#include "norms/normtable.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/tablelayout.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QVBoxLayout>

using velmora::PerKgNormInputs;
using velmora::Sex;

namespace {

const QString kTableName = QStringLiteral("normkroppsvikt");
// The first slot titled with the catalogue's nutrient name (retinol); those before have short
// titles of their own.
constexpr int kFirstNamedSlot = 7;
// Model column of slot 0: slot s is shown in column kFirstValuePosition + s. For example, kJ is in
// column 14 and kcal in column 15.
constexpr int kFirstValuePosition = 14;

} // namespace

TFormKgKroppsvikt::TFormKgKroppsvikt(velmora::Session& session, velmora::Prompter& prompter,
                                     QWidget* parent)
    : TextWindow(QStringLiteral("FormKgKroppsvikt"), parent), mSession(session),
      mPrompter(prompter), mStringGrid1(new StringGrid(2, 2, this, StringGrid::HeaderRow::None)),
      mRadioGroup1(new RadioGroup(this)), mGrid(new TableGrid(this)),
      mStringGrid2(new DayNormGridView(this)), mButtonAktivera(new QPushButton(this)),
      mButton1(new QPushButton(this)), mLabelRDI(new QLabel(this)), mMemo1(new QPlainTextEdit(this))
{
    mStringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    mRadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    mGrid->setObjectName(QStringLiteral("DBISAMDBGridKgKroppsvikt"));
    mButtonAktivera->setObjectName(QStringLiteral("ButtonAktivera"));
    mButton1->setObjectName(QStringLiteral("Button1"));
    mLabelRDI->setObjectName(QStringLiteral("LabelRDI"));
    mMemo1->setObjectName(QStringLiteral("Memo1"));
    // The memo works as a borderless red note on the window's background colour. It stays hidden
    // until the grid is unlocked.
    mMemo1->setReadOnly(true);
    mMemo1->setFrameShape(QFrame::NoFrame);
    mMemo1->setFocusPolicy(Qt::NoFocus);
    mMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette notePalette = mMemo1->palette();
    notePalette.setColor(QPalette::Text, QColor(200, 0, 0));
    notePalette.setColor(QPalette::Base, palette().color(QPalette::Window));
    mMemo1->setPalette(notePalette);
    // Tall enough for five text lines plus 12 pixels, with no scroll bar.
    mMemo1->setFixedHeight(5 * mMemo1->fontMetrics().lineSpacing() + 12);
    mMemo1->hide();
    QPalette labelPalette = mLabelRDI->palette();
    labelPalette.setColor(QPalette::WindowText, QColor(0, 0, 170));
    mLabelRDI->setPalette(labelPalette);
    mLabelRDI->setWordWrap(true);

    // The grid is set up before openModel attaches the model to it.
    setUpNormGrid(mGrid);
    openModel();
    // No language set covers this window: its norms rest on Swedish tables.
    setWindowTitle(QStringLiteral("Normer per kg kroppsvikt"));
    mStringGrid1->setCell(0, 0, QStringLiteral("Kroppsvikt, kg"));
    mStringGrid1->setCell(1, 0, QStringLiteral("Ålder"));
    mRadioGroup1->setItems({QStringLiteral("Kvinna"), QStringLiteral("Man")});
    mButtonAktivera->setText(QStringLiteral("Aktivera vald norm."));
    mButton1->setText(QStringLiteral("Klicka här för att ändra/skapa en norm."));
    mLabelRDI->setText(QStringLiteral(
        "Om uppgift saknas för ett näringsämne används RDI från standardnormerna, NNR."));
    mMemo1->setPlainText(QStringLiteral(
        "För att skapa en ny norm använder du en av de lediga platserna. Fyll i normens namn, "
        "prot, fett och kolh, samt de övriga näringsämnen\n"
        "du vill ska  baseras på kroppsvikten. Om ett fält är tomt hämtas RDI från "
        "standardnormerna, NNR.\n"
        "OBS! Du ska inte fylla i kJ och kcal, de beräknas av datorn. När du ändrat i en cell "
        "klickar du på en annan cell för att ändringen ska bli permanent."));
    mStringGrid1->fitToContents(70);
    // Column widths can only follow the contents when a model was opened.
    if (mModel)
        mGrid->resizeColumnsToContents();

    auto* actions = new QVBoxLayout;
    actions->addWidget(mButtonAktivera);
    actions->addWidget(mButton1);
    actions->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(mStringGrid1, 0, Qt::AlignTop);
    mRadioGroup1->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    top->addWidget(mRadioGroup1, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(actions);
    top->addWidget(mLabelRDI, 1, Qt::AlignTop);
    // Once unlocked the note is gone; the space it leaves stays empty.
    top->addStretch(0);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(mMemo1);
    layout->addWidget(mGrid, 1);
    layout->addWidget(mStringGrid2);
    resize(1000, 560);

    // The preview follows every key; what is wrong with the inputs is said when the cell is left.
    mStringGrid1->setLiveEditing();
    // Typing reports through a silent prompter. Leaving the cell or clicking the sex choice
    // reports through the real prompter.
    connect(mStringGrid1, &StringGrid::cellTyped, this, [this] {
        velmora::SilentPrompter quiet;
        inputsEdited(quiet);
    });
    connect(mStringGrid1, &StringGrid::cellEdited, this, [this] { inputsEdited(mPrompter); });
    connect(mRadioGroup1, &RadioGroup::itemClicked, this, [this] { inputsEdited(mPrompter); });
    // A day-norm value that the user edits goes to the calculator by column, as text.
    connect(mStringGrid2, &DayNormGridView::valueEdited, this,
            [this](int column, const QString& text) { calculator().setDayNormText(column, text); });
    // A click on the grid stores pending edits, recomputes the energy fields and reloads the grid.
    connect(mGrid, &QAbstractItemView::clicked, this, &TFormKgKroppsvikt::refreshEnergyFields);
    // QAbstractItemView has no selection model until a model is set, so this connection exists
    // only when the model opened.
    if (mModel)
        connect(mGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& current) {
                    // The view row is turned into the norm's number by normNumberAt, and the
                    // calculator takes that number as its current row.
                    if (current.isValid())
                        calculator().setCurrentRow(normNumberAt(mModel, current.row()));
                });
    connect(mGrid, &QAbstractItemView::doubleClicked, this,
            &TFormKgKroppsvikt::DBISAMDBGridKgKroppsviktDblClick);
    connect(mButtonAktivera, &QPushButton::clicked, this, &TFormKgKroppsvikt::ButtonAktiveraClick);
    connect(mButton1, &QPushButton::clicked, this, &TFormKgKroppsvikt::Button1Click);
    // Opening a calculation restores the inputs from its side file and then recalculates.
    connect(&mSession, &velmora::Session::recalculated, this, &TFormKgKroppsvikt::showState);
    showState();
}

TFormKgKroppsvikt::~TFormKgKroppsvikt()
{
    // Closes the model together with its named database connection.
    closeNormGridModel(mModel, mConnectionName);
}

velmora::PerKgNormCalculator& TFormKgKroppsvikt::calculator()
{
    return mSession.normCalculators().perKg();
}

void TFormKgKroppsvikt::openModel()
{
    // The name includes this window's address in hex, because Qt database connection names are
    // global and a second window must not take over this one's connection.
    mConnectionName = QStringLiteral("FormKgKroppsvikt-%1").arg(quintptr(this), 0, 16);
    // A null result means the table could not be opened. The grid then stays without a model, and
    // every later use checks mModel.
    mModel = openNormGridModel(calculator().table(), mConnectionName, this);
    if (!mModel)
        return;
    showNormGridModel(mGrid, mModel);
    // Seven short titles paired with seven model columns. For example, "Prot g" goes to column
    // kFirstValuePosition + 4, which is 18.
    const char* shortTitles[] = {"Nr", "Norm", "kJ", "kcal", "Prot g", "Fett g", "Kolh g"};
    const int shortColumns[] = {0,
                                1,
                                kFirstValuePosition,
                                kFirstValuePosition + 1,
                                kFirstValuePosition + 4,
                                kFirstValuePosition + 5,
                                kFirstValuePosition + 6};
    for (int i = 0; i < 7; ++i)
        mModel->setHeaderData(shortColumns[i], Qt::Horizontal, QString::fromUtf8(shortTitles[i]));
    const velmora::NutrientCatalogue& catalogue = mSession.catalogue();
    // Slots from kFirstNamedSlot up to the last nutrient are titled with the catalogue's name for
    // the slot's field.
    for (int slot = kFirstNamedSlot; slot < velmora::kNutrientCount; ++slot)
        mModel->setHeaderData(kFirstValuePosition + slot, Qt::Horizontal,
                              catalogue.name(velmora::fieldOfSlot(slot)));
}

bool TFormKgKroppsvikt::storeGridEdits()
{
    // Edits of the row being left are stored first, so their grams count in the energy.
    return mModel && (!mModel->isDirty() || mModel->submitAll());
}

void TFormKgKroppsvikt::reloadGrid()
{
    // select() resets the view, so the current cell is saved first and restored only if its row
    // still exists.
    const QModelIndex current = mGrid->currentIndex();
    mModel->select();
    // Fetches every row, so a saved row beyond the first batch can still be restored.
    while (mModel->canFetchMore())
        mModel->fetchMore();
    if (current.isValid() && current.row() < mModel->rowCount())
        mGrid->setCurrentIndex(mModel->index(current.row(), current.column()));
}

void TFormKgKroppsvikt::refreshEnergyFields()
{
    // When the edits cannot be stored, the energy fields are neither recomputed nor reloaded.
    if (!storeGridEdits())
        return;
    calculator().updateEnergyFields();
    reloadGrid();
}

void TFormKgKroppsvikt::DBISAMDBGridKgKroppsviktDblClick()
{
    if (!mModel)
        return;
    const QModelIndex current = mGrid->currentIndex();
    if (!current.isValid())
        return;
    // Choosing the row rewrites the energy fields itself; the grid then shows them.
    const bool stored = storeGridEdits();
    // The row is chosen even when storing fails. The grid is reloaded only after a successful
    // store, because select() would throw away edits that are still pending.
    calculator().chooseRow(normNumberAt(mModel, current.row()), mPrompter);
    if (stored)
        reloadGrid();
    showState();
}

void TFormKgKroppsvikt::inputsEdited(velmora::Prompter& prompter)
{
    if (mShowing)
        return;
    // Starts from the stored inputs, so fields not read from the widgets here, such as the day
    // norm, are kept.
    PerKgNormInputs inputs = calculator().inputs();
    inputs.sex = mRadioGroup1->itemIndex() == 1 ? Sex::Man : Sex::Woman;
    inputs.weightText = mStringGrid1->cell(0, 1);
    inputs.ageText = mStringGrid1->cell(1, 1);
    // The preview rewrites the energy fields itself; the grid then shows them.
    const bool stored = storeGridEdits();
    calculator().setInputs(inputs, prompter);
    // As in the double-click handler, a failed store skips the reload, so pending edits are not
    // thrown away.
    if (stored)
        reloadGrid();
    showState();
}

void TFormKgKroppsvikt::showState()
{
    mShowing = true;
    const PerKgNormInputs& in = calculator().inputs();
    mRadioGroup1->setItemIndex(in.sex == Sex::Man ? 1 : 0);
    if (mStringGrid1->cell(0, 1) != in.weightText)
        mStringGrid1->setCell(0, 1, in.weightText);
    if (mStringGrid1->cell(1, 1) != in.ageText)
        mStringGrid1->setCell(1, 1, in.ageText);
    mStringGrid2->showTexts(in.dayNorm);
    // Each caption replaces the constructor's text only when the calculator gives a text that is
    // not empty.
    if (!calculator().activateCaption().isEmpty())
        mButtonAktivera->setText(calculator().activateCaption());
    if (!calculator().windowCaption().isEmpty())
        setWindowTitle(calculator().windowCaption());
    mShowing = false;
}

void TFormKgKroppsvikt::showEvent(QShowEvent* event)
{
    // Day-norm titles are taken from the current catalogue on every show.
    mStringGrid2->setTitles(velmora::dayNormTitles(mSession.catalogue()));
    showState();
    TextWindow::showEvent(event);
}

void TFormKgKroppsvikt::ButtonAktiveraClick()
{
    // Pending grid edits are submitted before activation, and the submit's result is not checked.
    if (mModel && mModel->isDirty())
        mModel->submitAll();
    calculator().activate(mPrompter);
    showState();
}

void TFormKgKroppsvikt::Button1Click()
{
    // If the calculator refuses to unlock, the window stays as it was.
    if (!calculator().unlock(mPrompter))
        return;
    mUnlocked = true;
    // After unlocking, a cell can be edited by double-click, the edit key or any key press.
    mGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    // The red note takes the place of the RDI label and the unlock button.
    mMemo1->show();
    mLabelRDI->hide();
    mButton1->hide();
}
