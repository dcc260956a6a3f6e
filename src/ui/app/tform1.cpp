/*
 * The program's main window. It builds menus and controls at fixed design places, fits rows of
 * captions with layoutRows, stretches controls with the window through placeControls, and wires
 * menu items and controls to the Session, the MealEditor, the food search and the chart view. The
 * session's recalculated signal drives refreshFromSession, which redraws the grid, meal buttons,
 * day selector and charts; mRefreshing is raised around grid moves made from the session. Other
 * windows are registered by object name after construction, and finishStartup completes the start
 * after them.
 */
#include "app/tform1.h"

#include "app/dialogprompter.h"
#include "app/helppages.h"
#include "app/mainwindowview.h"
#include "app/session.h"
#include "app/textwindow.h"
#include "base/appsettings.h"
#include "base/prompter.h"
#include "calc/barchartview.h"
#include "calc/chartcolors.h"
#include "calc/chartdata.h"
#include "calc/energypieview.h"
#include "calc/mealeditor.h"
#include "calc/mealgrid.h"
#include "calc/mealgridview.h"
#include "nutrients/foodindex.h"
#include "nutrients/foodsearch.h"
#include "nutrients/productlink.h"
#include "nutrients/table.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

using namespace velmora;

namespace {

// The design's client area.
constexpr int kClientWidth = 829;
constexpr int kClientHeight = 565;
// The only meal button of a day not split into meals.
constexpr int kWholeDayButtonWidth = 374;
// Where the lower half (chart controls and charts) begins.
constexpr int kChartTop = 288;

// Which window each menu item or button shows.
struct WindowOpener
{
    const char* component;
    const char* window;
};

// Each pair links a menu action's object name to the object name of the window it shows.
// connectControls turns the pairs into openers, skipping any entry whose action does not exist.
constexpr WindowOpener kMenuWindows[] = {
    {"Utskrift21", "FormUtskriftsval2"},
    {"Extrainfo1", "FormInfo"},
    {"Recept1", "FormRecept"},
    {"Instllningar1", "FormInst"},
    {"ketogen", "FormKetogen"},
    {"Kostunderskningar1", "FormForskning"},
    {"Kokbok2", "FormKokbok"},
    {"Standardnormer1", "FormNorm"},
    {"Aktiviteter1", "FormAktiv"},
    {"veckoaktiviteter", "FormVeckoAktiv"},
    {"Angesjlvnskadenergifrbrukning1", "FormEgenNorm"},
    {"HarrisBenedikt1", "FormHarris"},
    {"Personlignorm1", "FormPerson"},
    {"Perkgkroppsvikt1", "FormKgKroppsvikt"},
    {"Ketogenkost1", "FormKetogen"},
    {"Vljnringsmnen1", "formnvval"},
    {"Nringstoppen1", "FormToppen"},
    {"Livsmedelsverket1", "FormTab"},
    {"Fabrikanter1", "FormFabrikant"},
    {"Egna1", "FormEgna"},
    {"Dabas1", "FormDabas"},
    {"Receptregister1", "FormReceptTab"},
    {"Receptregister2", "FormReceptTab2"},
    {"Copyright1", "FormCopyright"},
};

// The same links for push buttons in the central widget, found by object name.
constexpr WindowOpener kButtonWindows[] = {
    {"ButtonVisaSiffror", "Formsiffror"},
    {"Button8", "FormDygn"},
    {"ButtonNvPerKg", "FormNvPerKg"},
    {"ButtonFett", "FormFettStapel"},
    {"ButtonEnergiCirkel", "FormEnergiCirkel"},
    {"ButtonNv100g", "FormNvPer100g"},
    {"ButtonLivsGrupper", "FormLivsmedelsgrupper"},
    {"ButtonSalt", "FormSalt"},
    {"ButtonInsulin", "FormKolhydratrakning"},
    {"ButtonGram", "FormGramTotal"},
};

// Menu items whose work belongs to windows that do not exist yet.
constexpr const char* kUnavailableItems[] = {
    "Hmtaettrecepttilldennamltid1",
};

// Shrinks a widget's font, in half points down to 6.5, until the longest of the lines fits the
// width: the fixed texts were laid out for a narrower font than the desktop's.
void fitFontToWidth(QWidget* widget, const QStringList& lines, int width)
{
    // Example: at 8 pt, with a widest line of 260 px for 240 px of room, the font steps to 7.5,
    // then 7, and so on, until the lines fit or 6.5 pt is reached.
    QFont f = widget->font();
    for (;;) {
        const QFontMetrics metrics(f);
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        if (widest <= width || f.pointSizeF() <= 6.5)
            break;
        f.setPointSizeF(f.pointSizeF() - 0.5);
    }
    widget->setFont(f);
}

QString captionColorStyle(const std::optional<ChartColor>& color)
{
    // No colour gives an empty style sheet, which also removes a colour set by an earlier call.
    // Otherwise the colour is written as #rrggbb.
    if (!color)
        return {};
    return QStringLiteral("color: %1;").arg(toQColor(*color).name());
}

// How a control follows a window larger than the design: it moves and grows by these shares of
// the extra width and height. The meal grid and the food list share the extra height of the
// upper half with the charts below them, and the left column (grid and charts) shares the extra
// width with the right one (food list and the extra functions). At the design size every
// control stands where the design puts it.
struct Stretch
{
    const char* name;
    float moveX, growX, moveY, growY;
};

// Example: in a window 200 px wider and 100 px taller than the design, StringGridMaltid grows 100
// wider and 50 taller, and ListBoxLivs moves 100 right and grows 100 wider and 50 taller. EditPris
// moves down the full 100 and so stays at the bottom.
constexpr Stretch kStretches[] = {
    {"StringGridMaltid", 0, 0.5f, 0, 0.5f},
    {"Button4", 0, 0, 0.5f, 0},
    {"Button5", 0, 0, 0.5f, 0},
    {"Button6", 0, 0, 0.5f, 0},
    {"ButtonBytAlla", 0, 0, 0.5f, 0},
    {"ButtonAngra", 0, 0, 0.5f, 0},
    {"MemoHogerklick", 0.5f, 0, 0.5f, 0},
    {"Edit1", 0.5f, 0.25f, 0, 0},
    {"Button3", 0.75f, 0, 0, 0},
    {"ComboBoxSLVgrupp", 0.75f, 0.25f, 0, 0},
    {"ComboBoxFabrikant", 0.75f, 0.25f, 0, 0},
    {"ListBoxLivs", 0.5f, 0.5f, 0, 0.5f},
    {"CheckBoxSvensk", 0.5f, 0, 0.5f, 0},
    {"CheckBoxNorsk", 0.5f, 0, 0.5f, 0},
    {"CheckBoxDansk", 0.5f, 0, 0.5f, 0},
    {"CheckBoxDabas", 0.5f, 0, 0.5f, 0},
    {"ButtonFavoriter", 0.5f, 0, 0.5f, 0},
    {"ButtonSenaste", 0.5f, 0, 0.5f, 0},
    {"ComboBoxDabas", 0.5f, 0.5f, 0.5f, 0},
    {"CheckBoxSnabbSok", 0.5f, 0, 0.5f, 0},
    {"CheckBoxHelp", 0.5f, 0, 0.5f, 0},
    {"SpeedButton5", 0, 0, 0.5f, 0},
    {"SpeedButton6", 0, 0, 0.5f, 0},
    {"SpeedButton7", 0, 0, 0.5f, 0},
    {"SpeedButton8", 0, 0, 0.5f, 0},
    {"ButtonProcent", 0, 0, 0.5f, 0},
    {"Button1", 0, 0, 0.5f, 0},
    {"Button2", 0, 0, 0.5f, 0},
    {"Label2", 0.5f, 0, 0.5f, 0},
    {"SpeedButton9", 0.5f, 0, 0.5f, 0},
    {"SpeedButton10", 0.5f, 0, 0.5f, 0},
    {"SpeedButton11", 0.5f, 0, 0.5f, 0},
    {"ChartStapel", 0, 0.5f, 0.5f, 0.5f},
    {"ChartEnergi", 0, 0.25f, 0.5f, 0.5f},
    {"ChartEnergiRek", 0.25f, 0.25f, 0.5f, 0.5f},
    {"CheckboxAlkohol", 0, 0, 0.5f, 0},
    {"MemoStapel", 0.25f, 0, 0.5f, 0.25f},
    {"EditPris", 0, 0, 1, 0},
    {"ButtonEnklare", 0.5f, 0, 0.5f, 0},
    {"ButtonVisaSiffror", 0.5f, 0, 0.5f, 0},
    {"Button8", 0.5f, 0, 0.5f, 0},
    {"ButtonNvPerKg", 0.5f, 0, 0.5f, 0},
    {"ButtonFett", 0.5f, 0, 0.5f, 0},
    {"ButtonEnergiCirkel", 0.5f, 0, 0.5f, 0},
    {"ButtonNv100g", 0.5f, 0, 0.5f, 0},
    {"ButtonSalt", 0.5f, 0, 0.5f, 0},
    {"ButtonGram", 0.5f, 0, 0.5f, 0},
    {"ButtonLivsGrupper", 0.5f, 0, 0.5f, 0},
    {"ButtonInsulin", 0.5f, 0, 0.5f, 0},
    {"MemoHelp", 0.5f, 0.5f, 0.5f, 0},
};

// Where the design puts a control (its geometry until placeControls() has recorded it).
QRect designRect(const QWidget* w)
{
    // The design place lives in a dynamic property, so each placement starts from the design and
    // not from a geometry that is already stretched.
    const QVariant v = w->property("designRect");
    return v.isValid() ? v.toRect() : w->geometry();
}

// Puts a control where the design puts it and remembers that place.
void setDesignRect(QWidget* w, const QRect& r)
{
    w->setProperty("designRect", r);
    w->setGeometry(r);
}

} // namespace

TForm1::TForm1(Session& session, Prompter* prompter, QWidget* parent)
    : QMainWindow(parent), mSession(session)
{
    setObjectName(QStringLiteral("Form1"));
    // Without a prompter, the window makes and owns a DialogPrompter. Either way, questions go
    // through mPrompter.
    if (!prompter) {
        mOwnPrompter = std::make_unique<DialogPrompter>(this);
        prompter = mOwnPrompter.get();
    }
    mPrompter = prompter;
    mEditor = std::make_unique<MealEditor>(mSession);
    mEditor->setTexts(mSession.sharedTexts());
    // Any opening of a calculation first closes the list of earlier calculations. The hook holds
    // this window, so the destructor clears it.
    mSession.files().hooks().openStarting = [this] { hideRecentFiles(); };
    // The editor loads the recipes it needs through the session's recipe store, with the prompter
    // the editor passes.
    mEditor->setRecipeLoader(
        [this](const QString& code, Prompter& p) { mSession.recipes().loadRecipe(code, p); });

    QFont f = font();
    f.setPointSize(8);
    setFont(f);
    // The order matters. buildControls may hide the language menu through menuAction, so the menus
    // come first; layoutRows and connectControls find controls by name, so they follow
    // buildControls.
    buildMenus();
    buildControls();
    layoutRows();
    buildPopupMenu();
    connectControls();
    // The design's client area plus the menu bar's height, then centred on the available area of
    // the primary screen when there is one.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // The rest of the start-up sequence: chart scope "Måltid", MemoHelp's place, the group list
    // from the national-table boxes and one click on ButtonEnklare, which shows the full view.
    mSession.chartView().setScope(ChartScope::Meal);
    // Recording the place through setDesignRect makes placeControls stretch MemoHelp from here.
    setDesignRect(mMemoHelp, QRect(QPoint(kMemoHelpLeft, kMemoHelpTop), mMemoHelp->size()));
    // The boxes start unticked; the search follows them, not defaults of its own.
    takeSearchOptionsFromBoxes();
    rebuildGroupList();
    ButtonEnklareClick();
    // Called without a sender, so each hint takes its start state whatever the help box shows.
    applyHints(false);
    mRightClickTimer->start();
    // No other window is registered yet, so every window opener starts disabled until
    // registerWindow enables it.
    updateWindowAvailability();

    // Connected only once the controls hold their start state; a single refresh then draws the
    // session as it is.
    connect(&mSession, &Session::recalculated, this, &TForm1::refreshFromSession);
    connect(&mSession, &Session::captionChanged, this,
            [this] { setWindowTitle(mSession.caption()); });
    connect(&mSession, &Session::foodListCleared, this, [this] { fillFoodList(false); });
    refreshFromSession();
}

TForm1::~TForm1()
{
    // The session outlives the window.
    mSession.files().hooks().openStarting = nullptr;
}

// --- building ---

QMenu* TForm1::addMenu(const QString& componentName, const QString& caption)
{
    // The menu's action carries the component name, so findChild and the language texts reach the
    // action whose text is the menu's title. The menu itself is named with "Menu" added.
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(componentName + QStringLiteral("Menu"));
    menu->menuAction()->setObjectName(componentName);
    // Opening any menu closes the list of earlier calculations.
    connect(menu, &QMenu::aboutToShow, this, &TForm1::hideRecentFiles);
    return menu;
}

QAction* TForm1::addItem(QMenu* menu, const QString& componentName, const QString& caption,
                         bool visible)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(componentName);
    // Hidden items still exist under their names, so a language switch's feature changes can show
    // them later.
    action->setVisible(visible);
    return action;
}

QAction* TForm1::addTopLevelItem(const QString& componentName, const QString& caption)
{
    QAction* action = menuBar()->addAction(caption);
    action->setObjectName(componentName);
    // Top-level items close the list of earlier calculations, as opening a menu does.
    connect(action, &QAction::triggered, this, &TForm1::hideRecentFiles);
    return action;
}

QAction* TForm1::menuAction(const QString& componentName) const
{
    // Searches the whole window, the popup menu included, and returns the first action of that
    // name, or nullptr.
    return findChild<QAction*>(componentName);
}

void TForm1::buildMenus()
{
    // These captions are the design texts. A language switch replaces them through applyCaption
    // under the same component names.
    QMenu* arkiv = addMenu(QStringLiteral("Arkiv1"), QStringLiteral("Arkiv"));
    addItem(arkiv, QStringLiteral("Nyberkning1"), QStringLiteral("Ny beräkning"));
    addItem(arkiv, QStringLiteral("Hmtaberkning1"), QStringLiteral("Hämta beräkning"));
    addItem(arkiv, QStringLiteral("SparaBerkning1"), QStringLiteral("Spara Beräkning"));
    addItem(arkiv, QStringLiteral("senaste1"), QStringLiteral("Tidigare beräkningar"));
    addItem(arkiv, QStringLiteral("Mailaberkning1"), QStringLiteral("Maila beräkning"));
    addItem(arkiv, QStringLiteral("Utskrift1"), QStringLiteral("Utskrift"), false);
    addItem(arkiv, QStringLiteral("Utskrift21"), QStringLiteral("Utskrift"));
    addItem(arkiv, QStringLiteral("Utskriftrecept1"), QStringLiteral("Utskrift recept"), false);
    addItem(arkiv, QStringLiteral("Utskrifttillstatistikfil1"),
            QStringLiteral("Utskrift till statistikfil"));
    addItem(arkiv, QStringLiteral("Extrainfo1"), QStringLiteral("Info om denna beräkning"));
    addItem(arkiv, QStringLiteral("Recept1"), QStringLiteral("Recept"), false);
    addItem(arkiv, QStringLiteral("Hmtaettrecepttilldennamltid1"),
            QStringLiteral("Hämta ett recept till denna måltid"), false);
    addItem(arkiv, QStringLiteral("Lgguppettreceptiartikelregistret1"),
            QStringLiteral("Lägg upp recept i artikelregistret"));
    addItem(arkiv, QStringLiteral("Divideranerettrecept1"),
            QStringLiteral("Dividera ner ett recept"));
    addItem(arkiv, QStringLiteral("Instllningar1"), QStringLiteral("Inställningar"));
    addItem(arkiv, QStringLiteral("Radera"), QStringLiteral("Radera beräkningar"));
    addItem(arkiv, QStringLiteral("namnsoek"), QStringLiteral("Sök på namn"), false);
    addItem(arkiv, QStringLiteral("ketogen"), QStringLiteral("Ketogen kost"), false);
    addItem(arkiv, QStringLiteral("Kostunderskningar1"), QStringLiteral("Kostundersökningar"),
            false);

    QMenu* redigera = addMenu(QStringLiteral("Redigera1"), QStringLiteral("Redigera"));
    addItem(redigera, QStringLiteral("Kopieradennamltid2"), QStringLiteral("Kopiera denna måltid"));
    addItem(redigera, QStringLiteral("Klistraindennamltid1"), QStringLiteral("Klistra in måltid"));
    addItem(redigera, QStringLiteral("Kopieradag1"), QStringLiteral("Kopiera dag"));
    addItem(redigera, QStringLiteral("klistraindag"), QStringLiteral("Klistra in dag"));

    addTopLevelItem(QStringLiteral("Kokbok2"), QStringLiteral("Kokbok"));

    QMenu* normer = addMenu(QStringLiteral("Vemrdu1"), QStringLiteral("Normer"));
    addItem(normer, QStringLiteral("Standardnormer1"), QStringLiteral("Standardnormer, SNR"));
    addItem(normer, QStringLiteral("Aktiviteter1"), QStringLiteral("Aktiviteter"));
    addItem(normer, QStringLiteral("veckoaktiviteter"), QStringLiteral("Aktiviteter detaljerat"),
            false);
    addItem(normer, QStringLiteral("Angesjlvnskadenergifrbrukning1"),
            QStringLiteral("Ange själv önskad energiförbrukning"));
    addItem(normer, QStringLiteral("HarrisBenedikt1"),
            QStringLiteral("Harris Benedict energy estimation"));
    addItem(normer, QStringLiteral("Personlignorm1"), QStringLiteral("Personlig norm, BMI"));
    addItem(normer, QStringLiteral("Perkgkroppsvikt1"), QStringLiteral("Per kg kroppsvikt"));
    addItem(normer, QStringLiteral("Ketogenkost1"), QStringLiteral("Ketogen kost"), false);

    addTopLevelItem(QStringLiteral("Vljnringsmnen1"), QStringLiteral("Välj näringsämnen"));
    addTopLevelItem(QStringLiteral("Nringstoppen1"), QStringLiteral("Näringstoppen"));

    QMenu* reg = addMenu(QStringLiteral("Livsmedelstabell1"), QStringLiteral("Register"));
    addItem(reg, QStringLiteral("Livsmedelsverket1"), QStringLiteral("Nationella databaser"));
    addItem(reg, QStringLiteral("Fabrikanter1"), QStringLiteral("Duzuvuvs företag"));
    addItem(reg, QStringLiteral("Egna1"), QStringLiteral("Egna"));
    addItem(reg, QStringLiteral("Dabas1"), QStringLiteral("Dabas - livsmedelsföretag"));
    addItem(reg, QStringLiteral("Receptregister1"), QStringLiteral("Recept egna"), false);
    addItem(reg, QStringLiteral("Receptregister2"), QStringLiteral("Recept allmänna"), false);

    QMenu* lang = addMenu(QStringLiteral("Vljsprk1"), QStringLiteral("Language"));
    addItem(lang, QStringLiteral("Svenska1"), QStringLiteral("Svenska"));
    addItem(lang, QStringLiteral("Danska1"), QStringLiteral("Dansk"));
    addItem(lang, QStringLiteral("Norska1"), QStringLiteral("Norsk"));
    addItem(lang, QStringLiteral("Engelska1"), QStringLiteral("English"));

    addTopLevelItem(QStringLiteral("wwwInfo"), QStringLiteral("wwwInfo"));
    addTopLevelItem(QStringLiteral("Hjlp1"), QStringLiteral("Hjälp"));
    addTopLevelItem(QStringLiteral("Copyright1"), QStringLiteral("Copyright"));
}

QPushButton* TForm1::addButton(const QString& name, const QString& caption, const QRect& geometry)
{
    auto* b = new QPushButton(caption, mCentral);
    b->setObjectName(name);
    b->setGeometry(geometry);
    // With TabFocus, a mouse click leaves the focus where it was, in the grid or the search box.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QToolButton* TForm1::addSpeedButton(const QString& name, const QString& caption,
                                    const QRect& geometry)
{
    auto* b = new QToolButton(mCentral);
    b->setObjectName(name);
    b->setText(caption);
    b->setGeometry(geometry);
    // Checkable, so that the exclusive groups below keep one button of each set checked.
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QCheckBox* TForm1::addCheckBox(const QString& name, const QString& caption, const QRect& geometry)
{
    auto* c = new QCheckBox(caption, mCentral);
    c->setObjectName(name);
    c->setGeometry(geometry);
    return c;
}

void TForm1::buildControls()
{
    mCentral = new QWidget(this);
    mCentral->setObjectName(QStringLiteral("PanelMain"));
    setCentralWidget(mCentral);

    // --- top row: the meal buttons and the day selector ---
    mMealGroup = new QButtonGroup(this);
    // Exclusive, with the ids 0 to 8 in the order below; idClicked passes that number on as the
    // meal.
    mMealGroup->setExclusive(true);
    struct MealButton
    {
        const char* name;
        const char* caption;
        int width;
    };
    const MealButton meals[] = {
        {"SpeedButton1", "Frukost", 58}, {"SpeedButton2", "Lunch", 50},
        {"SpeedButton3", "Middag", 52},  {"SpeedButton4", "Mm1", 36},
        {"SpeedButton12", "Mm2", 36},    {"SpeedButton13", "Mm3", 36},
        {"SpeedButton14", "Mm4", 36},    {"SpeedButton15", "Mm5", 36},
        {"SpeedButton16", "Mm6", 36},
    };
    // The buttons are laid edge to edge: Frukost spans 0 to 58 and Lunch 58 to 108, for 376 px in
    // all, which puts the day selector at 381 until layoutRows places them again.
    int x = 0;
    for (int m = 0; m < 9; ++m) {
        QToolButton* b =
            addSpeedButton(QString::fromLatin1(meals[m].name), QString::fromUtf8(meals[m].caption),
                           QRect(x, 1, meals[m].width, 22));
        x += meals[m].width;
        mMealGroup->addButton(b, m);
        mMealButtons << b;
    }
    mMealButtons[0]->setText(mSession.firstMealButtonCaption());
    mDaySelector = new QComboBox(mCentral);
    mDaySelector->setObjectName(QStringLiteral("ComboBox1"));
    mDaySelector->setGeometry(x + 5, 1, 68, 22);
    // Twenty-one placeholder entries; refreshFromSession replaces their texts with
    // totals.daySelectorTexts.
    for (int d = 1; d <= 21; ++d)
        mDaySelector->addItem(QStringLiteral("dag%1").arg(d));

    // --- left: the meal grid and its buttons ---
    mGrid = new MealGridView(mCentral);
    mGrid->setGeometry(0, 26, 448, 200);
    mGrid->setHeaderTexts(mSession.sharedTexts().mealGridHeader);

    addButton(QStringLiteral("Button4"), QStringLiteral("+"), QRect(0, 230, 26, 24));
    addButton(QStringLiteral("Button5"), QStringLiteral("-"), QRect(28, 230, 26, 24));
    addButton(QStringLiteral("Button6"), mSession.languageState().mainCaption("Button6"),
              QRect(58, 230, 80, 24));
    addButton(QStringLiteral("ButtonBytAlla"),
              mSession.languageState().mainCaption("ButtonBytAlla"), QRect(140, 230, 64, 24));
    addButton(QStringLiteral("ButtonAngra"), mSession.languageState().mainCaption("ButtonAngra"),
              QRect(206, 230, 56, 24));

    // Shown by handlePutFood when the editor asks for the hint, and hidden again when
    // mRightClickTimer fires.
    mMemoHogerklick = new QPlainTextEdit(rightClickHintText(), mCentral);
    mMemoHogerklick->setObjectName(QStringLiteral("MemoHogerklick"));
    mMemoHogerklick->setReadOnly(true);
    // Over the lower right corner of the grid, near the food it explains.
    mMemoHogerklick->setGeometry(250, 186, 180, 36);
    mMemoHogerklick->setStyleSheet(QStringLiteral("background: #ffffe1;"));
    mMemoHogerklick->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mMemoHogerklick->setFocusPolicy(Qt::NoFocus);
    mMemoHogerklick->hide();

    // --- right, top: search box, food list and the boxes that steer the search ---
    mSearchBox = new QLineEdit(mCentral);
    mSearchBox->setObjectName(QStringLiteral("Edit1"));
    mSearchBox->setGeometry(456, 1, 150, 22);
    // The event filter hides the unit list on each key and starts the quick-search timer.
    mSearchBox->installEventFilter(this);
    addButton(QStringLiteral("Button3"), QStringLiteral("OK"), QRect(608, 0, 36, 24));
    mQuickSearch = addCheckBox(QStringLiteral("CheckBoxSnabbSok"), QStringLiteral("Snabbsökning"),
                               QRect(456, 254, 100, 18));
    mQuickSearch->hide();

    mGroupBox = new QComboBox(mCentral);
    mGroupBox->setObjectName(QStringLiteral("ComboBoxSLVgrupp"));
    mGroupBox->setGeometry(648, 1, 181, 22);
    mGroupBox->setMaxVisibleItems(25);
    // A hidden box that rebuildGroupList fills with the food index's copy of the group list.
    mGroupBoxCopy = new QComboBox(mCentral);
    mGroupBoxCopy->setObjectName(QStringLiteral("ComboBoxSLVgruppH"));
    mGroupBoxCopy->hide();

    mManufacturerBox = new QComboBox(mCentral);
    mManufacturerBox->setObjectName(QStringLiteral("ComboBoxFabrikant"));
    // Same place as the group box. Line i here matches key i in the hidden mManufacturerKeys,
    // which the activated handler reads by index.
    mManufacturerBox->setGeometry(648, 1, 181, 22);
    mManufacturerKeys = new QComboBox(mCentral);
    mManufacturerKeys->setObjectName(QStringLiteral("ComboBoxFabrikantH"));
    for (const ManufacturerItem& m : FoodIndex::manufacturers()) {
        mManufacturerBox->addItem(m.name);
        mManufacturerKeys->addItem(m.key);
    }
    mManufacturerBox->hide();
    mManufacturerKeys->hide();

    mFoodList = new QListWidget(mCentral);
    mFoodList->setObjectName(QStringLiteral("ListBoxLivs"));
    mFoodList->setGeometry(456, 26, 373, 164);
    mFoodList->setDragEnabled(true);
    mFoodList->setDragDropMode(QAbstractItemView::DragOnly);
    mFoodList->setContextMenuPolicy(Qt::CustomContextMenu);
    mFoodList->setUniformItemSizes(true);
    mFoodList->installEventFilter(this);
    // A hidden list kept parallel to the food list: the key of line i sits on line i, and
    // fillFoodList refills both together.
    mFoodKeys = new QListWidget(mCentral);
    mFoodKeys->setObjectName(QStringLiteral("ListBoxLivsH"));
    mFoodKeys->hide();

    const LanguageState& texts = mSession.languageState();
    mSwedish = addCheckBox(QStringLiteral("CheckBoxSvensk"), texts.mainCaption("CheckBoxSvensk"),
                           QRect(456, 192, 86, 20));
    mNorwegian = addCheckBox(QStringLiteral("CheckBoxNorsk"), texts.mainCaption("CheckBoxNorsk"),
                             QRect(544, 192, 82, 20));
    mDanish = addCheckBox(QStringLiteral("CheckBoxDansk"), texts.mainCaption("CheckBoxDansk"),
                          QRect(628, 192, 82, 20));
    mCommercial = addCheckBox(QStringLiteral("CheckBoxDabas"), QStringLiteral("DABAS"),
                              QRect(712, 192, 70, 20));
    // When the country hides the choice of language, the three national boxes and the Language
    // menu go as well.
    if (mSession.country().hidesLanguageChoice) {
        for (QCheckBox* c : {mSwedish, mNorwegian, mDanish})
            c->hide();
        menuAction(QStringLiteral("Vljsprk1"))->setVisible(false);
    }

    addButton(QStringLiteral("ButtonFavoriter"), texts.mainCaption("ButtonFavoriter"),
              QRect(456, 214, 72, 24));
    addButton(QStringLiteral("ButtonSenaste"), texts.mainCaption("ButtonSenaste"),
              QRect(530, 214, 72, 24));
    mCompanyBox = new QComboBox(mCentral);
    mCompanyBox->setObjectName(QStringLiteral("ComboBoxDabas"));
    mCompanyBox->setGeometry(606, 215, 223, 22);
    mCompanyBox->hide();
    // The filter keeps a turned wheel over an unfocused box from choosing an entry.
    for (QComboBox* box : {mGroupBox, mManufacturerBox, mCompanyBox})
        box->installEventFilter(this);

    mHelpBox = addCheckBox(QStringLiteral("CheckBoxHelp"), QStringLiteral("Visa hjälptexter"),
                           QRect(712, 254, 110, 18));
    mHelpBox->hide();

    // --- the unit list and the list of earlier calculations, shown over the grid ---
    mUnitList = new QListWidget(mCentral);
    mUnitList->setObjectName(QStringLiteral("ListBoxVikter"));
    mUnitList->setGeometry(0, 0, 220, 150);
    // The grams are padded with blanks to line up the units, which needs even letter widths.
    QFont unitFont(QStringLiteral("DejaVu Sans Mono"));
    unitFont.setStyleHint(QFont::Monospace);
    unitFont.setPointSize(8);
    mUnitList->setFont(unitFont);
    mUnitList->hide();

    mRecentFiles = new QListWidget(mCentral);
    mRecentFiles->setObjectName(QStringLiteral("ListBoxTidigareFiler"));
    mRecentFiles->setGeometry(0, 24, 361, 225);
    mRecentFiles->setStyleSheet(QStringLiteral("QListWidget { background: white; color: navy; }"));
    mRecentFiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mRecentFiles->hide();
    mButtonClose =
        addButton(QStringLiteral("ButtonClose"), QStringLiteral("Close"), QRect(248, 192, 57, 25));
    mButtonClose->hide();

    // --- lower half: chart kind, labels, zoom and scope ---
    const int row = kChartTop - 26;
    QToolButton* bars = addSpeedButton(QStringLiteral("SpeedButton5"),
                                       texts.mainCaption("SpeedButton5"), QRect(0, row, 58, 24));
    QToolButton* pies = addSpeedButton(QStringLiteral("SpeedButton6"),
                                       texts.mainCaption("SpeedButton6"), QRect(60, row, 84, 24));
    QToolButton* sugar = addSpeedButton(QStringLiteral("SpeedButton7"),
                                        texts.mainCaption("SpeedButton7"), QRect(146, row, 84, 24));
    // The sugar button stays hidden and outside the kind group; the missing-values button takes
    // its x.
    sugar->hide();
    mMissingButton = addSpeedButton(QStringLiteral("SpeedButton8"),
                                    texts.mainCaption("SpeedButton8"), QRect(146, row, 104, 24));
    auto* kindGroup = new QButtonGroup(this);
    for (QToolButton* b : {bars, pies, mMissingButton})
        kindGroup->addButton(b);
    mChartKindButtons = {bars, pies, mMissingButton};
    bars->setChecked(true);
    mPercentButton =
        addButton(QStringLiteral("ButtonProcent"), QStringLiteral("%"), QRect(252, row, 32, 24));
    // The "captions" property lets layoutRows make room for the longest caption the percent button
    // can show.
    mPercentButton->setProperty("captions", ChartView::percentButtonCaptions());
    mZoomOut =
        addButton(QStringLiteral("Button1"), QStringLiteral("Zoom -"), QRect(286, row, 52, 24));
    mZoomIn =
        addButton(QStringLiteral("Button2"), QStringLiteral("Zoom +"), QRect(340, row, 52, 24));

    auto* label = new QLabel(texts.mainCaption("Label2"), mCentral);
    label->setObjectName(QStringLiteral("Label2"));
    label->setGeometry(404, row - 18, 174, 16);
    auto* scopeGroup = new QButtonGroup(this);
    const char* scopes[] = {"SpeedButton9", "SpeedButton10", "SpeedButton11"};
    for (int s = 0; s < 3; ++s) {
        QToolButton* b = addSpeedButton(QString::fromLatin1(scopes[s]),
                                        texts.mainCaption(QString::fromLatin1(scopes[s])),
                                        QRect(404 + 58 * s, row, 56, 24));
        // The ids 0 to 2 are cast to ChartScope by scopeClicked.
        scopeGroup->addButton(b, s);
        mScopeButtons << b;
    }
    mScopeButtons[0]->setChecked(true);

    // --- the charts ---
    mBarChart = new BarChartView(mCentral);
    // The bar chart fills the lower left, 578 x 277 px. The two pies share that area side by side,
    // and both start hidden.
    mBarChart->setGeometry(0, kChartTop, 578, kClientHeight - kChartTop);
    mPieActual = EnergyPieView::createActual(mCentral);
    mPieIdeal = EnergyPieView::createIdeal(mCentral);
    mPieActual->setFollower(mPieIdeal);
    mPieActual->setGeometry(0, kChartTop + 22, 285, kClientHeight - kChartTop - 22);
    mPieIdeal->setGeometry(293, kChartTop + 22, 285, kClientHeight - kChartTop - 22);
    mPieActual->hide();
    mPieIdeal->hide();
    mAlcoholBox = addCheckBox(QStringLiteral("CheckboxAlkohol"),
                              texts.mainCaption("CheckboxAlkohol"), QRect(155, 288, 140, 20));
    mAlcoholBox->setChecked(mSession.isAlcoholCounted());
    mAlcoholBox->hide();
    mMemoStapel = new QPlainTextEdit(memoStapelLines().join(QLatin1Char('\n')), mCentral);
    mMemoStapel->setObjectName(QStringLiteral("MemoStapel"));
    mMemoStapel->setReadOnly(true);
    mMemoStapel->setGeometry(120, kChartTop + 80, 300, 60);
    mMemoStapel->setStyleSheet(QStringLiteral("background: #ffffe1;"));
    mMemoStapel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mMemoStapel->setFocusPolicy(Qt::NoFocus);
    mMemoStapel->hide();
    mPriceBox = new QLineEdit(mCentral);
    mPriceBox->setObjectName(QStringLiteral("EditPris"));
    mPriceBox->setGeometry(0, kClientHeight - 22, 160, 22);
    mPriceBox->setReadOnly(true);
    mPriceBox->hide();

    // --- right, lower: the view button and the extra functions ---
    mButtonEnklare = addButton(QStringLiteral("ButtonEnklare"), fullViewButtonCaption(),
                               QRect(584, kChartTop - 26, 242, 24));
    struct Extra
    {
        const char* name;
        const char* caption;
    };
    const Extra extras[] = {
        {"ButtonVisaSiffror", "Näringen i siffror"},
        {"Button8", "Tidsdiagram"},
        {"ButtonNvPerKg", "Per kg kroppsvikt"},
        {"ButtonFett", "Fettsammansättning"},
        {"ButtonEnergiCirkel", "Livsmedelscirkel"},
        {"ButtonNv100g", "Näring per 100g"},
        {"ButtonSalt", "Salt"},
        {"ButtonGram", "Näring per livsmedel"},
        {"ButtonLivsGrupper", "Livsmedelsgrupper"},
        {"ButtonInsulin", "Insulin"},
    };
    // Two columns with a pitch of 122 px and rows with a pitch of 28 px: i = 5 (ButtonNv100g)
    // lands at x 706, y 348. The caption from the language table wins, and the built-in one is
    // used when the table has none.
    for (int i = 0; i < 10; ++i) {
        const QString name = QString::fromLatin1(extras[i].name);
        const QString fromTable = texts.mainCaption(name);
        QPushButton* b =
            addButton(name, fromTable.isEmpty() ? QString::fromUtf8(extras[i].caption) : fromTable,
                      QRect(584 + (i % 2) * 122, kChartTop + 4 + (i / 2) * 28, 120, 26));
        if (name == QStringLiteral("ButtonLivsGrupper") || name == QStringLiteral("ButtonInsulin"))
            b->hide();
    }

    mMemoHelp = new QPlainTextEdit(memoHelpLines().join(QLatin1Char('\n')), mCentral);
    mMemoHelp->setObjectName(QStringLiteral("MemoHelp"));
    mMemoHelp->setReadOnly(true);
    // The memo ends 2 px short of the design area's right edge. Its font is then shrunk until the
    // longest help line fits 12 px less than its width.
    mMemoHelp->resize(kClientWidth - kMemoHelpLeft - 2, 136);
    mMemoHelp->setLineWrapMode(QPlainTextEdit::NoWrap);
    mMemoHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mMemoHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fitFontToWidth(mMemoHelp, memoHelpLines(), mMemoHelp->width() - 12);
    mMemoHelp->setFocusPolicy(Qt::NoFocus);
    mMemoHelp->hide();

    // A child of the central widget, not QMainWindow's own status bar; placeControls keeps it
    // along the bottom.
    mStatusBar = new QStatusBar(mCentral);
    mStatusBar->setObjectName(QStringLiteral("StatusBar1"));
    mStatusBar->setGeometry(0, kClientHeight - 20, kClientWidth, 20);
    mStatusBar->setSizeGripEnabled(false);
    mStatusBar->hide();

    // --- timers ---
    mRightClickTimer = new QTimer(this);
    mRightClickTimer->setObjectName(QStringLiteral("TimerHogerKlick"));
    mRightClickTimer->setInterval(kRightClickHintMs);
    mSearchTimer = new QTimer(this);
    mSearchTimer->setObjectName(QStringLiteral("Timer1"));
    mSearchTimer->setInterval(kSearchDelayMs);
    mCommercialTimer = new QTimer(this);
    mCommercialTimer->setObjectName(QStringLiteral("TimerDabasInlasning"));
    mCommercialTimer->setInterval(kCommercialReadDelayMs);

    // The lists and boxes that are drawn over others stay on top.
    mUnitList->raise();
    mRecentFiles->raise();
    mButtonClose->raise();
    mMemoStapel->raise();
    mAlcoholBox->raise();
    mStatusBar->raise();
}

void TForm1::layoutRows()
{
    // Controls that stand side by side keep their design widths, but grow when a language's
    // caption needs more room, and the controls after them move along; a row that would then
    // run past its right edge gives each control just the room its caption needs, and when even
    // that is too much, shares the row out. A hidden control gives its place up, unless the row
    // keeps places for controls that come and go with the view.
    const auto row = [this](std::initializer_list<const char*> names, int left, int gap, int right,
                            bool keepPlaces = false) {
        QList<QWidget*> widgets;
        QList<int> designs;
        QList<int> needs;
        for (const char* name : names) {
            QWidget* w = mCentral->findChild<QWidget*>(QString::fromLatin1(name));
            // A missing control is skipped. A hidden one gives its place up unless the row keeps
            // places.
            if (!w || (w->isHidden() && !keepPlaces))
                continue;
            // The width is recorded only the first time, so layouts after a language switch start
            // again from the design width and not from a grown one.
            if (!w->property("designWidth").isValid())
                w->setProperty("designWidth", w->width());
            int need = w->sizeHint().width();
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<QCheckBox*>(w)) {
                // A caption may turn bold (the meal buttons), so it is measured bold; a button
                // that switches captions gets room for the longest.
                QFont bold = b->font();
                bold.setBold(true);
                // A check box is measured by its sizeHint. A button is measured in bold over all
                // its captions, current text included, and the widest one plus 12 px is its need.
                const QStringList captions = b->property("captions").toStringList() << b->text();
                need = 0;
                for (const QString& caption : captions)
                    need = std::max(need, QFontMetrics(bold).horizontalAdvance(caption) + 12);
            }
            widgets << w;
            designs << w->property("designWidth").toInt();
            needs << need;
        }
        // Example: three buttons, each designed 56 px wide and needing 50, 70 and 60, placed from
        // 404 to 578 with gaps of 2. The room is 170. Their widths 56, 70 and 60 make 186; the
        // needs make 180; both are too much, so they are scaled to 47, 66 and 56, placed at 404,
        // 453 and 521.
        const int room = right - left - gap * int(widgets.size() - 1);
        QList<int> widths;
        int total = 0;
        for (int i = 0; i < widgets.size(); ++i) {
            widths << std::max(designs[i], needs[i]);
            total += widths.last();
        }
        if (total > room) {
            total = 0;
            for (int i = 0; i < widgets.size(); ++i)
                total += (widths[i] = needs[i]);
        }
        if (total > room)
            for (int& w : widths)
                w = w * room / total;
        int x = left;
        for (int i = 0; i < widgets.size(); ++i) {
            const QRect design = designRect(widgets[i]);
            setDesignRect(widgets[i], QRect(x, design.y(), widths[i], design.height()));
            x += widths[i] + gap;
        }
    };
    // The day selector's right edge stays at 452, so at 68 px wide its left is 384 and the meal
    // row may end at 380.
    const int daySelectorLeft = 452 - mDaySelector->width();
    row({"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton12",
         "SpeedButton13", "SpeedButton14", "SpeedButton15", "SpeedButton16"},
        0, 0, daySelectorLeft - 4);
    QToolButton* first = mMealButtons.front();
    // A day not split into meals hides the last meal button. The first button then takes the
    // whole-day width of 374, limited to 380.
    if (mMealButtons.last()->isHidden())
        first->setGeometry(first->x(), first->y(),
                           std::min(kWholeDayButtonWidth, daySelectorLeft - 4), first->height());
    QToolButton* lastShown = mMealButtons.last()->isHidden() ? first : mMealButtons.last();
    // The selector follows the last shown button by 5 px but never goes past 384: a right edge at
    // 375 puts it at 380.
    mDaySelector->move(std::min(daySelectorLeft, lastShown->geometry().right() + 5),
                       mDaySelector->y());
    row({"CheckBoxSvensk", "CheckBoxNorsk", "CheckBoxDansk", "CheckBoxDabas"}, 456, 4,
        kClientWidth);
    row({"ButtonFavoriter", "ButtonSenaste"}, 456, 2, 640);
    QWidget* senaste = mCentral->findChild<QWidget*>(QStringLiteral("ButtonSenaste"));
    // The company box starts 4 px after ButtonSenaste and runs to the right edge of the design
    // area.
    const int companyLeft = designRect(senaste).right() + 4;
    const QRect company = designRect(mCompanyBox);
    setDesignRect(mCompanyBox,
                  QRect(companyLeft, company.y(), kClientWidth - companyLeft, company.height()));
    row({"Button4", "Button5", "Button6", "ButtonBytAlla", "ButtonAngra"}, 0, 2, 448);
    // "Saknade värden" leaves with the pies and "Zoom +" at the smallest scale: both come back
    // to their places.
    row({"SpeedButton5", "SpeedButton6", "SpeedButton8", "ButtonProcent", "Button1", "Button2"}, 0,
        2, 400, true);
    row({"SpeedButton9", "SpeedButton10", "SpeedButton11"}, 404, 2, 578);
    // The rows changed design places, so the stretch is applied again for the current size.
    placeControls();
}

void TForm1::placeControls()
{
    // resizeEvent can arrive before buildControls has made the central widget.
    if (!mCentral)
        return;
    // Smaller than the design, the controls keep their places and only the charts give up
    // height.
    const int dx = std::max(0, mCentral->width() - kClientWidth);
    // Example: a window 40 px shorter than the design gives dy = -40 and grownY = 0. Only controls
    // that both move and grow downward, the charts and MemoStapel, lose the 40 px of height, and
    // never more than half their design height.
    const int dy = mCentral->height() - kClientHeight;
    const int grownY = std::max(0, dy);
    for (const Stretch& s : kStretches) {
        QWidget* w = mCentral->findChild<QWidget*>(QString::fromLatin1(s.name));
        if (!w)
            continue;
        const QRect d = designRect(w);
        // Stores the place for controls not yet recorded, so the next call starts from the same
        // design.
        w->setProperty("designRect", d);
        const int chartShrink = s.growY > 0 && s.moveY > 0 ? std::min(0, dy) : 0;
        const int height = d.height() + int(s.growY * grownY) + chartShrink;
        w->setGeometry(d.x() + int(s.moveX * dx), d.y() + int(s.moveY * grownY),
                       d.width() + int(s.growX * dx), std::max(d.height() / 2, height));
    }
    // The status bar spans the full width along the bottom at any size.
    mStatusBar->setGeometry(0, mCentral->height() - 20, mCentral->width(), 20);
}

void TForm1::buildPopupMenu()
{
    mPopupMenu = new QMenu(this);
    mPopupMenu->setObjectName(QStringLiteral("PopupMenu1"));
    auto add = [&](const char* name, const char* caption) {
        QAction* a = mPopupMenu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    QAction* per100g = add("Visanringenper100g1", "Visa näringen per 100g");
    QAction* favourite =
        add("Lggdennaartikelifavoritlistan1", "Lägg denna artikel i favoritlistan");
    QAction* www = add("Artikelnswww1", "Produktinfo via www");
    QAction* remove = add("tabort", "Ta bort denna artikel från favoritlistan");
    QAction* change = add("ndrailivsmedelstabellen1", "Ändra i livsmedelstabellen");
    QAction* weights = add("Standardvikter1", "Standardvikter");
    QAction* expired = add("VisavenartiklarsomUTGTT1", "Visa även artiklar som UTGÅTT");
    // Kept so that prepareFoodMenu leaves this choice enabled on every line, even below the last
    // one.
    mExpiredChoice = expired;
    // The food values window shows the food the menu was opened on.
    // The food values window, the single-food editor and the standard weights show the food
    // the menu was opened on.
    for (const auto& [action, window] :
         {std::pair{per100g, "FormVisaNv"}, std::pair{change, "FormAndraNv"},
          std::pair{weights, "Form2"}}) {
        const QString name = QString::fromLatin1(window);
        mWindowOpeners.insert(name, action);
        // The window is asked by name, through invokeMethod, to show the code on the line the menu
        // was opened on. Nothing happens when no window of that name is registered.
        connect(action, &QAction::triggered, this, [this, name] {
            if (QWidget* w = registeredWindow(name))
                QMetaObject::invokeMethod(
                    w, "showFood",
                    Q_ARG(QString, mSession.foodSearch().list().codeAt(mContextFoodIndex)));
        });
    }

    connect(favourite, &QAction::triggered, this, [this] {
        mSession.recentLists().favourites().insertFoodLine(mSession.foodSearch().list(),
                                                           mContextFoodIndex);
    });
    connect(www, &QAction::triggered, this, [this] {
        const QString code = mSession.foodSearch().list().codeAt(mContextFoodIndex);
        // The settings are read from the working file at each use, and the product page address is
        // worked out from the code and the registers.
        const AppSettings settings = AppSettings::load(mSession.workingFile(appSettingsFileName()));
        const QString address = productPageAddress(code, mSession.registers(), settings);
        // Failures of the browser are not reported.
        if (!address.isEmpty())
            QDesktopServices::openUrl(QUrl(address));
    });
    connect(remove, &QAction::triggered, this, [this] {
        // The list is redrawn only when the removal succeeded.
        if (mSession.recentLists().removeFavourite(mContextFoodIndex,
                                                   mSession.foodSearch().mode())) {
            const SortedFoodList& f = mSession.recentLists().favourites();
            showFoodListPairs(f.names(), f.keys(), int(FoodListMode::Favourites));
        }
    });
    connect(expired, &QAction::triggered, this, [this] {
        FoodSearchOptions& options = mSession.foodSearch().options();
        // Cancel keeps the option as it was, but the search and the group list are rebuilt all the
        // same.
        switch (mPrompter->askYesNoCancel(mSession.sharedTexts().showExpiredQuestion)) {
        case Prompter::Answer::Yes:
            options.showExpired = true;
            break;
        case Prompter::Answer::No:
            options.showExpired = false;
            break;
        case Prompter::Answer::Cancel:
            break;
        }
        researchFromBoxes();
        rebuildGroupList();
    });
}

void TForm1::showWindowOnTrigger(QAction* action, const QString& windowName)
{
    // Recorded so that updateWindowAvailability can enable or disable the opener.
    mWindowOpeners.insert(windowName, action);
    connect(action, &QAction::triggered, this, [this, windowName] { showWindow(windowName); });
}

void TForm1::showWindowOnClick(QAbstractButton* button, const QString& windowName)
{
    mWindowOpeners.insert(windowName, button);
    connect(button, &QAbstractButton::clicked, this,
            [this, windowName] { showWindow(windowName); });
}

bool TForm1::showWindow(const QString& objectName)
{
    // Returns false for a window that is not registered or has been destroyed; otherwise the
    // window is shown, raised and activated.
    QWidget* w = registeredWindow(objectName);
    if (!w)
        return false;
    w->show();
    w->raise();
    w->activateWindow();
    return true;
}

void TForm1::registerWindow(QWidget* window)
{
    if (!window)
        return;
    // A second window with the same name replaces the first. The QPointer makes a destroyed window
    // read as unregistered.
    mWindows.insert(window->objectName(), window);
    updateWindowAvailability();
}

QWidget* TForm1::registeredWindow(const QString& objectName) const
{
    return mWindows.value(objectName).data();
}

void TForm1::updateWindowAvailability()
{
    for (auto it = mWindowOpeners.cbegin(); it != mWindowOpeners.cend(); ++it) {
        // An opener may be a menu action or a widget, and each is enabled while its window is
        // registered.
        const bool available = registeredWindow(it.key()) != nullptr;
        if (auto* a = qobject_cast<QAction*>(it.value()))
            a->setEnabled(available);
        else if (auto* w = qobject_cast<QWidget*>(it.value()))
            w->setEnabled(available);
    }
}

void TForm1::connectControls()
{
    // Menu items that show a window.
    for (const WindowOpener& o : kMenuWindows)
        if (QAction* a = menuAction(QString::fromLatin1(o.component)))
            showWindowOnTrigger(a, QString::fromLatin1(o.window));
    for (const WindowOpener& o : kButtonWindows)
        if (auto* b = mCentral->findChild<QPushButton*>(QString::fromLatin1(o.component)))
            showWindowOnClick(b, QString::fromLatin1(o.window));
    // These items are not openers, so updateWindowAvailability never enables them again.
    for (const char* name : kUnavailableItems)
        if (QAction* a = menuAction(QString::fromLatin1(name)))
            a->setEnabled(false);

    // Arkiv and Redigera.
    connect(menuAction("Nyberkning1"), &QAction::triggered, this, &TForm1::newCalculation);
    connect(menuAction("Hmtaberkning1"), &QAction::triggered, this, &TForm1::openCalculation);
    connect(menuAction("SparaBerkning1"), &QAction::triggered, this, &TForm1::saveCalculation);
    connect(menuAction("Radera"), &QAction::triggered, this, &TForm1::deleteCalculations);
    connect(menuAction("senaste1"), &QAction::triggered, this, &TForm1::showRecentFiles);
    // The maker's information page and the manual, in the browser; the delivered manual when no
    // address is set, shown in the help window when no browser takes it.
    for (const auto& [item, manual] : {std::pair{"wwwInfo", false}, std::pair{"Hjlp1", true}})
        connect(
            menuAction(QString::fromLatin1(item)), &QAction::triggered, this,
            [this, manual = manual] {
                const AppSettings settings =
                    AppSettings::load(mSession.workingFile(appSettingsFileName()));
                const QString dir = mSession.workingDirectory();
                const QUrl page = manual ? helpPageUrl(settings, dir) : infoPageUrl(settings, dir);
                // An empty address does nothing; a page the browser opens is done; a remote page
                // that fails is dropped; a local manual that no browser takes is shown in the help
                // window at its fragment.
                if (page.isEmpty() || QDesktopServices::openUrl(page) || !page.isLocalFile())
                    return;
                if (QWidget* help = registeredWindow(QStringLiteral("FormHelp")))
                    QMetaObject::invokeMethod(help, "showManual", Q_ARG(QString, page.fragment()));
            });
    connect(menuAction("Mailaberkning1"), &QAction::triggered, this,
            [this] { mPrompter->inform(mSession.sharedTexts().mailHint); });
    connect(menuAction("Lgguppettreceptiartikelregistret1"), &QAction::triggered, this,
            [this] { mSession.recipes().storeMealAsFood(*mPrompter); });
    connect(menuAction("Divideranerettrecept1"), &QAction::triggered, this,
            [this] { mEditor->divideMeal(*mPrompter); });
    connect(menuAction("namnsoek"), &QAction::triggered, this, [this] {
        const SharedTexts& t = mSession.sharedTexts();
        const std::optional<QString> word =
            mPrompter->askText(t.nameSearchCaption, t.nameSearchPrompt, QString());
        // A cancelled dialog gives no word, and nothing happens.
        if (!word)
            return;
        // The outcomes are handled as in searchBoxEnter, except that there is no text row.
        const SearchBoxOutcome o = mSession.foodSearch().nameSearch(*word, mSession.registers());
        if (o.kind == SearchBoxOutcome::Kind::TooShort) {
            mPrompter->inform(o.message);
        } else if (o.kind == SearchBoxOutcome::Kind::FoodByCode) {
            const int row = mEditor->putFoodByCode(*o.food);
            mGrid->setCurrentCell(row, kGramsColumn);
            focusGrid();
        } else {
            fillFoodList(false);
            afterSearch(o.count, true);
        }
    });
    connect(menuAction("Kopieradennamltid2"), &QAction::triggered, this,
            [this] { mSession.clipboard().copyMeal(mSession, *mPrompter); });
    connect(menuAction("Klistraindennamltid1"), &QAction::triggered, this,
            [this] { mSession.clipboard().pasteMeal(mSession, *mPrompter); });
    connect(menuAction("Kopieradag1"), &QAction::triggered, this,
            [this] { mSession.clipboard().copyDay(mSession, *mPrompter); });
    connect(menuAction("klistraindag"), &QAction::triggered, this,
            [this] { mSession.clipboard().pasteDay(mSession, *mPrompter); });
    // The statistics file is made for the nutrients chosen first in the selection window.
    QAction* statistics = menuAction(QStringLiteral("Utskrifttillstatistikfil1"));
    mWindowOpeners.insert(QStringLiteral("FormStatistik"), statistics);
    // The selection window is shown first and the statistics window second, so the latter ends on
    // top. This action's availability follows FormStatistik alone.
    connect(statistics, &QAction::triggered, this, [this] {
        showWindow(QStringLiteral("formnvval"));
        showWindow(QStringLiteral("FormStatistik"));
    });
    for (const LanguageInfo& l : languages())
        connect(menuAction(l.menuItem), &QAction::triggered, this,
                [this, n = l.number] { switchLanguage(n); });

    // The meal buttons and the day selector.
    connect(mMealGroup, &QButtonGroup::idClicked, this, &TForm1::mealButtonClicked);
    // activated is sent for the user's choice only, so the setCurrentIndex calls in
    // refreshFromSession do not select a day again.
    connect(mDaySelector, &QComboBox::activated, this,
            [this](int day) { mSession.selectDay(day); });

    // The meal grid.
    connect(mGrid, &MealGridView::cellSelected, this, [this](int row, int column) {
        // Grid moves made by a refresh would otherwise go back to the editor as selections.
        if (!mRefreshing)
            mEditor->selectCell(row, column);
    });
    connect(mGrid, &MealGridView::gridClicked, this, [this] {
        mUnitList->hide();
        mEditor->gridClicked();
    });
    connect(mGrid, &MealGridView::commitRequested, this, &TForm1::commitCell);
    connect(mGrid, &MealGridView::letterTyped, this, &TForm1::letterTypedInGrid);
    connect(mGrid, &MealGridView::escapePressed, this, &TForm1::focusSearchBox);
    connect(mGrid, &MealGridView::unitListRequested, this, &TForm1::openUnitList);
    connect(mGrid, &MealGridView::foodDropped, this, [this](int row) {
        handlePutFood(mEditor->dropFood(selectedFoodLine(), row, *mPrompter));
    });
    connect(mUnitList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { unitListClicked(mUnitList->row(item)); });

    auto button = [this](const char* name) {
        return mCentral->findChild<QPushButton*>(QString::fromLatin1(name));
    };
    connect(button("Button4"), &QPushButton::clicked, this, [this] {
        mEditor->increase();
        focusSearchBox();
    });
    connect(button("Button5"), &QPushButton::clicked, this, [this] {
        mEditor->decrease(*mPrompter);
        focusSearchBox();
    });
    connect(button("Button6"), &QPushButton::clicked, this, [this] {
        mEditor->deleteCurrentRow();
        focusSearchBox();
    });
    connect(button("ButtonBytAlla"), &QPushButton::clicked, this, [this, button] {
        // The button's current caption, in the current language, is passed to the editor.
        mEditor->replaceAll(selectedFoodLine(), *mPrompter, button("ButtonBytAlla")->text());
    });
    connect(button("ButtonAngra"), &QPushButton::clicked, this, [this] { mSession.undo(); });

    // The food list and the search.
    connect(mSearchBox, &QLineEdit::returnPressed, this, &TForm1::searchBoxEnter);
    connect(mSearchTimer, &QTimer::timeout, this, &TForm1::searchTimerFired);
    connect(mFoodList, &QListWidget::itemDoubleClicked, this,
            [this] { putSelectedFood(0, false); });
    connect(button("Button3"), &QPushButton::clicked, this, [this] { putSelectedFood(0, false); });
    connect(mFoodList, &QListWidget::customContextMenuRequested, this,
            &TForm1::openFoodContextMenu);
    connect(mGroupBox, &QComboBox::activated, this, [this](int) {
        // A group choice first clears the manufacturer and the search text, then filters by the
        // group's text and chooses the first line.
        mManufacturerBox->setCurrentIndex(0);
        mSearchBox->clear();
        mSession.foodSearch().groupFilter(mGroupBox->currentText());
        fillFoodList(true);
        mFoodList->setFocus();
    });
    connect(mManufacturerBox, &QComboBox::activated, this, [this](int index) {
        mCompanyBox->setCurrentIndex(0);
        mGroupBox->setCurrentIndex(0);
        // The key comes from the hidden parallel list at the same index.
        mSession.foodSearch().manufacturerFilter(mManufacturerKeys->itemText(index));
        fillFoodList(true);
        mFoodList->setFocus();
    });
    connect(mCompanyBox, &QComboBox::activated, this, [this](int) {
        mSession.foodSearch().companyFilter(mCompanyBox->currentText());
        fillFoodList(true);
        mGroupBox->setCurrentIndex(0);
        mManufacturerBox->setCurrentIndex(0);
        mFoodList->setFocus();
    });
    for (QCheckBox* box : {mSwedish, mNorwegian, mDanish})
        connect(box, &QCheckBox::clicked, this, &TForm1::nationalBoxClicked);
    connect(mCommercial, &QCheckBox::clicked, this, &TForm1::commercialBoxClicked);
    connect(mCommercialTimer, &QTimer::timeout, this, &TForm1::readCommercialRegister);
    connect(button("ButtonFavoriter"), &QPushButton::clicked, this, [this] {
        const SortedFoodList& f = mSession.recentLists().favourites();
        showFoodListPairs(f.names(), f.keys(), int(FoodListMode::Favourites));
    });
    connect(button("ButtonSenaste"), &QPushButton::clicked, this, [this] {
        const SortedFoodList& f = mSession.recentLists().recentFoods();
        showFoodListPairs(f.names(), f.keys(), int(FoodListMode::Recent));
    });

    // Hints, views and timers.
    connect(mHelpBox, &QCheckBox::toggled, this, &TForm1::applyHints);
    connect(mButtonEnklare, &QPushButton::clicked, this, &TForm1::ButtonEnklareClick);
    connect(mRightClickTimer, &QTimer::timeout, this, [this] {
        mRightClickTimer->stop();
        mMemoHogerklick->hide();
    });
    connect(mRecentFiles, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { recentFileClicked(mRecentFiles->row(item)); });
    connect(mButtonClose, &QPushButton::clicked, this, &TForm1::hideRecentFiles);

    // The charts.
    connect(mChartKindButtons[0], &QToolButton::clicked, this, [this] {
        mSession.chartView().showBars();
        chartViewChanged();
    });
    connect(mChartKindButtons[1], &QToolButton::clicked, this, [this] {
        mSession.chartView().showEnergyPies();
        chartViewChanged();
    });
    connect(mChartKindButtons[2], &QToolButton::clicked, this, [this] {
        mSession.chartView().showMissingValues();
        chartViewChanged();
    });
    connect(mPercentButton, &QPushButton::clicked, this, [this] {
        mSession.chartView().togglePercentLabels();
        // The recalculation sends recalculated, and the refresh that follows sets the button's new
        // caption.
        mSession.recalculate();
    });
    connect(mZoomOut, &QPushButton::clicked, this, [this] {
        mSession.chartView().zoomOut();
        // Zooming changes only the axis, without a recalculation. Zoom + hides at the smallest
        // scale, and its row keeps the place for it.
        mBarChart->setAxisMaximum(mSession.chartView().axisMaximum());
        mZoomIn->setVisible(mSession.chartView().isZoomInShown());
    });
    connect(mZoomIn, &QPushButton::clicked, this, [this] {
        mSession.chartView().zoomIn();
        mBarChart->setAxisMaximum(mSession.chartView().axisMaximum());
        mZoomIn->setVisible(mSession.chartView().isZoomInShown());
    });
    for (int s = 0; s < 3; ++s)
        connect(mScopeButtons[s], &QToolButton::clicked, this, [this, s] { scopeClicked(s); });
    connect(mAlcoholBox, &QCheckBox::clicked, this,
            [this](bool checked) { mSession.setAlcoholCounted(checked); });
}

// --- start-up ---

void TForm1::finishStartup()
{
    // The session's start-up flag is lowered before the first searches run.
    mSession.setStartingUp(false);
    const CountryFeatures& country = mSession.country();
    QCheckBox* box = nullptr;
    switch (country.checkedTable) {
    case NationalTable::Swedish:
        box = mSwedish;
        break;
    case NationalTable::Norwegian:
        box = mNorwegian;
        break;
    case NationalTable::Danish:
        box = mDanish;
        break;
    case NationalTable::None:
        break;
    }
    // Any other country code changes nothing here, but the list is filled all the same.
    if (box) {
        // setChecked sends no clicked signal, so nationalBoxClicked is called directly to run the
        // search and build the group list.
        box->setChecked(true);
        nationalBoxClicked();
        mSearchBox->setText(country.searchBoxText);
        // A failed language switch ends the start-up here, leaving the list from the national
        // search.
        if (country.startLanguage != 0 && !switchLanguage(country.startLanguage))
            return;
    }
    // The keyword search replaces the list, and both filter boxes go back to their first entries.
    mSession.foodSearch().keywordSearch(QStringLiteral("banan"));
    mGroupBox->setCurrentIndex(0);
    mManufacturerBox->setCurrentIndex(0);
    fillFoodList(false);
}

// --- refresh ---

void TForm1::refreshFromSession()
{
    mRefreshing = true;
    const Calculation& calc = mSession.calculation();
    const Totals& totals = mSession.totals();
    setWindowTitle(mSession.caption());

    const bool mealScope = mSession.chartView().scope() == ChartScope::Meal;
    // The grid's content depends on whether the chart scope is a single meal.
    mGrid->gridModel()->setContent(mealGridContent(calc, mealScope));
    // Only a current row of 1 or more is shown in the grid.
    if (calc.currentRow() >= 1)
        mGrid->setCurrentCell(calc.currentRow(), calc.currentColumn());

    // A day not split into meals has one wide "Hela dagen" button and no other meal buttons.
    bool relayout = mMealButtons[0]->text() != mSession.firstMealButtonCaption();
    // A hidden button on a day that is split into meals, or a shown one on a day that is not, is
    // out of step. It is flipped, and the rows are laid out again.
    for (int m = 1; m < int(mMealButtons.size()); ++m)
        if (mMealButtons[m]->isHidden() == calc.isDaySplit()) {
            mMealButtons[m]->setVisible(calc.isDaySplit());
            relayout = true;
        }
    if (relayout) {
        mMealButtons[0]->setText(mSession.firstMealButtonCaption());
        layoutRows();
    }
    for (int m = 0; m < int(mMealButtons.size()); ++m) {
        QToolButton* b = mMealButtons[m];
        QFont f = b->font();
        // Only fonts whose boldness changed are set again.
        if (f.bold() != totals.mealButtonBold[std::size_t(m)]) {
            f.setBold(totals.mealButtonBold[std::size_t(m)]);
            b->setFont(f);
        }
        // A style sheet is parsed again on every change, so only a new colour is set.
        const QString style =
            captionColorStyle(mealButtonCaptionColor(mSession.chartView().scope(), m));
        if (b->styleSheet() != style)
            b->setStyleSheet(style);
    }
    // The current meal number is the button's id in the group.
    if (QAbstractButton* current = mMealGroup->button(calc.currentMeal()))
        current->setChecked(true);

    // Only the texts that changed are replaced, bounded by both the totals' count and the
    // selector's count.
    for (int d = 0; d < int(totals.daySelectorTexts.size()) && d < mDaySelector->count(); ++d)
        if (mDaySelector->itemText(d) != totals.daySelectorTexts[d])
            mDaySelector->setItemText(d, totals.daySelectorTexts[d]);
    if (mDaySelector->currentIndex() != calc.currentDay())
        mDaySelector->setCurrentIndex(calc.currentDay());

    // mRefreshing stays raised while the charts are drawn.
    refreshCharts();
    mRefreshing = false;
}

void TForm1::refreshCharts()
{
    const ChartView& view = mSession.chartView();
    const ChartSources sources{mSession.calculation(), mSession.totals(), mSession.catalogue(),
                               mSession.selection(), mSession.sharedTexts()};
    const ChartRefresh charts =
        velmora::refreshCharts(view, sources, mSession.settings().idealShares());
    // The chart view decides what is shown, and data goes only to the charts that are shown.
    mBarChart->setVisible(view.isBarChartShown());
    mPieActual->setVisible(view.arePiesShown());
    mPieIdeal->setVisible(view.arePiesShown());
    mAlcoholBox->setVisible(view.isAlcoholBoxShown());
    if (view.isBarChartShown())
        mBarChart->setBarData(charts.bars);
    if (view.arePiesShown()) {
        mPieActual->setPieData(charts.actualPie);
        mPieIdeal->setPieData(charts.idealPie);
    }
    mPriceBox->setText(charts.priceBoxText);
    const QString missingStyle = captionColorStyle(charts.missingButtonColor);
    // Compared before it is set, as for the meal buttons, so an unchanged colour is not parsed
    // again.
    if (mMissingButton->styleSheet() != missingStyle)
        mMissingButton->setStyleSheet(missingStyle);
    mMemoStapel->setVisible(charts.memoStapelShown);
    mPercentButton->setText(view.percentButtonCaption());
}

void TForm1::chartViewChanged()
{
    const ChartView& view = mSession.chartView();
    mMissingButton->setVisible(view.isMissingButtonShown());
    if (view.arePiesShown()) {
        // Showing the pies puts the alcohol box back at its design place and stretches it again
        // for the current size.
        mAlcoholBox->setProperty("designRect", QRect(QPoint(155, 288), mAlcoholBox->size()));
        placeControls();
    }
    // The recalculation leads to refreshCharts, which sets the charts' visibility and data.
    mSession.recalculate();
}

void TForm1::scopeClicked(int scope)
{
    // The day colours window is hidden before the recalculation and shown after it.
    mSession.chartView().setScope(static_cast<ChartScope>(scope));
    // The day colours stand beside the period view only.
    if (static_cast<ChartScope>(scope) != ChartScope::Period)
        if (QWidget* colours = registeredWindow(QStringLiteral("FormDagFarger")))
            colours->hide();
    mSession.recalculate();
    if (static_cast<ChartScope>(scope) == ChartScope::Period)
        if (QWidget* colours = registeredWindow(QStringLiteral("FormDagFarger"))) {
            // Shown without taking the focus from the main window's controls.
            colours->show();
            colours->raise();
        }
}

// --- food list ---

void TForm1::fillFoodList(bool selectFirst)
{
    const FoodList& list = mSession.foodSearch().list();
    // Painting is held while the list is refilled. The keys are refilled in the same order, so the
    // indexes match.
    mFoodList->setUpdatesEnabled(false);
    mFoodList->clear();
    mFoodList->addItems(list.names);
    mFoodList->setUpdatesEnabled(true);
    mFoodKeys->clear();
    mFoodKeys->addItems(list.keys);
    if (selectFirst && mFoodList->count() > 0)
        mFoodList->setCurrentRow(0);
}

void TForm1::afterSearch(int count, bool resetCompanyBox)
{
    if (resetCompanyBox)
        mCompanyBox->setCurrentIndex(0);
    mManufacturerBox->setCurrentIndex(0);
    mGroupBox->setCurrentIndex(0);
    // Line 0 is chosen also when nothing was found, so "OK" says that the line is no food.
    if (mFoodList->count() > 0)
        mFoodList->setCurrentRow(0);
    if (count == 0) {
        mSearchBox->clear();
        focusSearchBox();
        return;
    }
    mFoodList->setFocus();
}

void TForm1::rebuildGroupList()
{
    mGroupBox->clear();
    // After a rebuild the first group is chosen.
    mGroupBox->addItems(mSession.foodSearch().visibleGroups());
    mGroupBox->setCurrentIndex(0);
    mGroupBoxCopy->clear();
    mGroupBoxCopy->addItems(mSession.foodIndex().groupListCopy());
}

void TForm1::nationalBoxClicked()
{
    researchFromBoxes();
    rebuildGroupList();
}

void TForm1::takeSearchOptionsFromBoxes()
{
    FoodSearchOptions& options = mSession.foodSearch().options();
    // The search options copy the box states, including at construction, when every box is still
    // unticked.
    options.swedish = mSwedish->isChecked();
    options.norwegian = mNorwegian->isChecked();
    options.danish = mDanish->isChecked();
    options.commercial = mCommercial->isChecked();
}

void TForm1::researchFromBoxes()
{
    takeSearchOptionsFromBoxes();
    // Searches again for the search box's text under the new options, then chooses the first line,
    // resets the filter boxes and places the focus.
    const int count = mSession.foodSearch().research(mSearchBox->text());
    fillFoodList(false);
    afterSearch(count, true);
}

std::optional<FoodLine> TForm1::selectedFoodLine() const
{
    const QListWidgetItem* item = mFoodList->currentItem();
    // A current line that is not also selected counts as no choice, and the editor gets nullopt.
    if (!item || !item->isSelected())
        return std::nullopt;
    return chosenFoodLine(mSession.foodSearch().list(), mFoodList->row(item));
}

void TForm1::putSelectedFood(int targetRow, bool insert)
{
    handlePutFood(mEditor->putFood(selectedFoodLine(), targetRow, insert, *mPrompter));
}

void TForm1::handlePutFood(const PutFoodResult& result)
{
    // The hint is shown again and its timer restarted on each request.
    if (result.showRightClickHint) {
        mMemoHogerklick->show();
        mMemoHogerklick->raise();
        mRightClickTimer->start();
    }
    if (result.outcome == PutFoodResult::Outcome::Filled) {
        // A food put into a row moves the grid to that row's grams column and takes the focus; a
        // recipe moves to the time column of the current row without taking the focus.
        mGrid->setCurrentCell(result.row, kGramsColumn);
        focusGrid();
    } else if (result.outcome == PutFoodResult::Outcome::Recipe) {
        mGrid->setCurrentCell(mSession.calculation().currentRow(), kTimeColumn);
    }
}

void TForm1::searchBoxEnter()
{
    FoodSearch& search = mSession.foodSearch();
    const QString text = mSearchBox->text();
    // In quick search the timer has already filled the list. Enter only adds a text row when the
    // text has a colon, then moves to the first line of the list.
    if (mQuickSearch->isChecked()) {
        if (text.contains(QLatin1Char(':')))
            mEditor->addTextRow(text, *mPrompter);
        if (mFoodList->count() > 0)
            mFoodList->setCurrentRow(0);
        mFoodList->setFocus();
        return;
    }
    const SearchBoxOutcome o = search.enterInSearchBox(text, mSession.registers());
    switch (o.kind) {
    case SearchBoxOutcome::Kind::TextRow:
        mEditor->addTextRow(o.text, *mPrompter);
        break;
    case SearchBoxOutcome::Kind::FoodByCode: {
        const int row = mEditor->putFoodByCode(*o.food);
        mGrid->setCurrentCell(row, kGramsColumn);
        focusGrid();
        break;
    }
    case SearchBoxOutcome::Kind::Searched:
        fillFoodList(false);
        afterSearch(o.count, true);
        break;
    case SearchBoxOutcome::Kind::TooShort:
        mPrompter->inform(o.message);
        break;
    }
}

void TForm1::searchTimerFired()
{
    // Stopping makes the timer one-shot; the next key in the search box starts it again.
    mSearchTimer->stop();
    mSession.foodSearch().keywordSearch(mSearchBox->text());
    mGroupBox->setCurrentIndex(0);
    mManufacturerBox->setCurrentIndex(0);
    fillFoodList(false);
}

void TForm1::searchForText(const QString& text)
{
    {
        // No signal of the box goes out while its text is replaced.
        const QSignalBlocker quiet(mSearchBox);
        mSearchBox->setText(text);
    }
    searchTimerFired();
}

void TForm1::commercialBoxClicked()
{
    // The warning comes with each click. Once the register is loaded, the click shows or hides the
    // company box; before that, it shows a status message and the read waits for the timer, so the
    // message is drawn first.
    mPrompter->inform(mSession.sharedTexts().dabasWarning);
    if (mSession.foodIndex().commercialLoaded()) {
        mCompanyBox->setVisible(!mCompanyBox->isVisible());
    } else {
        mStatusBar->showMessage(commercialWaitText());
        mStatusBar->show();
        mCommercialTimer->start();
    }
    // The search options follow the box, and the last search runs again under them.
    mSession.foodSearch().options().commercial = mCommercial->isChecked();
    repeatKeywordSearch();
}

void TForm1::repeatKeywordSearch()
{
    mSession.foodSearch().repeatLastSearch();
    // A keyword search starts from no group and no manufacturer.
    mGroupBox->setCurrentIndex(0);
    mManufacturerBox->setCurrentIndex(0);
    fillFoodList(false);
}

void TForm1::readCommercialRegister()
{
    mCommercialTimer->stop();
    // Without the register table nothing is read, but the company list is still refilled from the
    // food index.
    if (Table* dabas = mSession.registers().table(kCommercialRegister)) {
        // The count follows every record, but repainting for each would take longer than the
        // reading: the bar is painted at most every 50 ms, and always with the final count.
        QElapsedTimer sincePaint;
        QString latest;
        const auto paint = [&] {
            mStatusBar->showMessage(latest);
            mStatusBar->repaint();
            sincePaint.start();
        };
        // Example: records reported at 0, 20, 55 and 70 ms are painted at 0 and 55. The last text,
        // from 70 ms, is painted after the loop.
        mSession.foodIndex().loadCommercial(*dabas, [&](int, const QString& text) {
            latest = text;
            if (!sincePaint.isValid() || sincePaint.elapsed() >= 50)
                paint();
        });
        if (!latest.isEmpty())
            paint();
    }
    mCompanyBox->clear();
    mCompanyBox->addItems(mSession.foodIndex().companies());
    mCompanyBox->show();
    mStatusBar->hide();
    // The search asked for with the box ticked now finds the products as well.
    if (mCommercial->isChecked())
        repeatKeywordSearch();
}

void TForm1::showFoodListPairs(const QStringList& names, const QStringList& keys, int mode)
{
    mSession.foodSearch().showList(names, keys, static_cast<FoodListMode>(mode));
    fillFoodList(true);
    mFoodList->setFocus();
}

void TForm1::openFoodContextMenu(const QPoint& pos)
{
    // The menu opens below the last line too, for the choice of expired articles; the items for
    // one food then have no food to act on.
    const QListWidgetItem* item = mFoodList->itemAt(pos);
    openFoodContextMenuFor(item ? mFoodList->row(item) : -1,
                           mFoodList->viewport()->mapToGlobal(pos));
}

void TForm1::prepareFoodMenu(int index)
{
    mContextFoodIndex = index;
    // A section heading or the no-hit line is no food: the items for one food have nothing to
    // act on there.
    const bool food = index >= 0 && mSession.foodSearch().list().isFoodLine(index);
    for (QAction* action : mPopupMenu->actions())
        if (action != mExpiredChoice)
            action->setEnabled(food);
    // A favourite whose line has lost its code is no food, but it can still leave the list.
    QAction* remove = menuAction(QStringLiteral("tabort"));
    // The removal item is shown only in list modes that allow it, and enabled for any line within
    // the list.
    const bool favourites = RecentLists::offersFavouriteRemoval(mSession.foodSearch().mode());
    remove->setVisible(favourites);
    remove->setEnabled(favourites && index >= 0 && index < mFoodList->count());
}

void TForm1::openFoodContextMenuFor(int index, const QPoint& globalPos)
{
    prepareFoodMenu(index);
    mPopupMenu->popup(globalPos);
}

// --- meal grid ---

void TForm1::mealButtonClicked(int meal)
{
    std::optional<SortedFoodList> recent = mEditor->clickMealButton(meal);
    // Meal buttons 0 to 3 show the foods returned for them; the others change only the meal.
    if (recent && meal <= 3)
        showFoodListPairs(recent->names(), recent->keys(), int(FoodListMode::Recent));
}

void TForm1::commitCell(const QString& text, bool enter)
{
    const CellCommit r =
        mEditor->commitCell(text, enter ? CommitKey::Enter : CommitKey::Arrow, *mPrompter);
    // Enter may move the editor's current cell, so the grid follows it.
    if (enter)
        syncCurrentCell();
    if (r.focus == GridFocus::SearchBox)
        focusSearchBox();
}

void TForm1::letterTypedInGrid(const QString& text)
{
    // A letter typed in the grid moves to the search box. A running timer is not restarted, so the
    // search runs one interval after the first letter.
    mSearchBox->setText(text);
    focusSearchBox();
    if (!mSearchTimer->isActive())
        mSearchTimer->start();
}

void TForm1::openUnitList(int gridRow, const QPoint& globalPos)
{
    const UnitList& list = mEditor->openUnitList(gridRow);
    // Moving the grid to the clicked row is no user selection, so mRefreshing is raised around it.
    mRefreshing = true;
    mGrid->setCurrentCell(gridRow, mGrid->currentGridColumn());
    mRefreshing = false;
    mUnitList->clear();
    if (list.isEmpty()) {
        mUnitList->hide();
        return;
    }
    mUnitList->addItems(list.texts());
    // Example: four units with rows 16 px high give a list 70 px high, placed 36 px below the
    // clicked point and kept inside the central widget.
    QPoint at = mCentral->mapFromGlobal(globalPos) + QPoint(0, 36);
    const int height = std::min(150, mUnitList->sizeHintForRow(0) * mUnitList->count() + 6);
    mUnitList->resize(220, height);
    at.setX(std::clamp(at.x(), 0, mCentral->width() - mUnitList->width()));
    at.setY(std::clamp(at.y(), 0, mCentral->height() - mUnitList->height()));
    mUnitList->move(at);
    mUnitList->show();
    mUnitList->raise();
}

void TForm1::unitListClicked(int line)
{
    // A chosen unit closes the list, moves the grid to the editor's current cell and gives it the
    // focus; Hide only closes the list.
    switch (mEditor->chooseUnit(line)) {
    case UnitChoice::Hide:
        mUnitList->hide();
        break;
    case UnitChoice::Nothing:
        break;
    case UnitChoice::Chosen:
        mUnitList->hide();
        syncCurrentCell();
        focusGrid();
        break;
    }
}

void TForm1::syncCurrentCell()
{
    const Calculation& calc = mSession.calculation();
    mRefreshing = true;
    // With no current row, the grid goes to row 1 of the current column.
    if (calc.currentRow() >= 1)
        mGrid->setCurrentCell(calc.currentRow(), calc.currentColumn());
    else
        mGrid->setCurrentCell(1, calc.currentColumn());
    mRefreshing = false;
}

void TForm1::focusSearchBox()
{
    mSearchBox->setFocus(Qt::OtherFocusReason);
    // The cursor is set after the last letter, so typing adds to the text.
    mSearchBox->setCursorPosition(mSearchBox->text().size());
}

void TForm1::focusKeywordField()
{
    raise();
    activateWindow();
    focusSearchBox();
}

void TForm1::focusGrid()
{
    mGrid->setFocus(Qt::OtherFocusReason);
}

// --- views, hints, language ---

void TForm1::ButtonEnklareClick()
{
    // switchView works out the next view from the current caption. Each click swaps the view,
    // showing and hiding controls by name.
    const ViewSwitch v = switchView(mButtonEnklare->text());
    mButtonEnklare->setText(v.caption);
    for (const QString& name : v.shown)
        if (QWidget* w = mCentral->findChild<QWidget*>(name))
            w->show();
    for (const QString& name : v.hidden)
        if (QWidget* w = mCentral->findChild<QWidget*>(name))
            w->hide();
}

void TForm1::applyHints(bool helpBoxChecked)
{
    // At start there is no sender, so each hint takes its start state. A click on the help box
    // changes only the hints that follow it.
    const bool fromBox = sender() == mHelpBox;
    for (const ControlHint& h : mainWindowHints()) {
        QWidget* w = mCentral->findChild<QWidget*>(h.component);
        if (!w)
            continue;
        bool shown = h.shownAtStart;
        if (fromBox && h.followsHelpBox)
            shown = helpBoxChecked;
        else if (fromBox)
            continue;
        w->setToolTip(shown ? h.text : QString());
    }
}

void TForm1::applyCaption(const QString& component, const QString& caption)
{
    // Actions, buttons and labels take the caption; anything else keeps its text.
    QObject* o = findChild<QObject*>(component);
    if (auto* a = qobject_cast<QAction*>(o))
        a->setText(caption);
    else if (auto* b = qobject_cast<QAbstractButton*>(o))
        b->setText(caption);
    else if (auto* l = qobject_cast<QLabel*>(o))
        l->setText(caption);
}

bool TForm1::switchLanguage(int languageNumber)
{
    // The result is applied even when the switch reports an error. The error is then shown, and
    // false tells finishStartup to stop.
    const LanguageSwitch result = mSession.switchLanguage(languageNumber);
    applyLanguageSwitch(result);
    if (result.error) {
        mPrompter->inform(*result.error);
        return false;
    }
    return true;
}

void TForm1::applyLanguageSwitch(const LanguageSwitch& result)
{
    for (const ControlCaption& c : result.mainWindowCaptions)
        applyCaption(c.component, c.caption);
    mEditor->setTexts(result.sharedTexts);
    mGrid->setHeaderTexts(result.sharedTexts.mealGridHeader);
    // The main captions and shared texts are always applied, and the rows are laid out again for
    // the new caption widths.
    layoutRows();
    // When the set is not applied, the other windows and the features keep their state, and only a
    // refresh follows.
    if (!result.setApplied) {
        refreshFromSession();
        return;
    }
    for (const WindowText& t : result.windowTexts(objectName()))
        if (t.role == TextRole::Caption)
            applyCaption(t.component, t.text);
    // Every other window takes its own set; a set that does not cover it leaves it as it is.
    for (const QPointer<QWidget>& w : std::as_const(mWindows))
        if (auto* window = qobject_cast<TextWindow*>(w.data()))
            window->applyLanguage(result);
    for (const FeatureChange& f : result.features) {
        // A feature naming this window's own object name applies to the main window; any other
        // name refers to a registered window.
        QWidget* window = f.window == objectName() ? this : registeredWindow(f.window);
        if (!window)
            continue;
        QObject* o = window->findChild<QObject*>(f.component);
        if (auto* a = qobject_cast<QAction*>(o))
            a->setVisible(f.visible);
        else if (auto* w = qobject_cast<QWidget*>(o))
            w->setVisible(f.visible);
        if (auto* box = qobject_cast<QCheckBox*>(o); box && f.untick) {
            // The box is unticked with its signals blocked, so no handler runs; the commercial
            // option is brought in line by hand.
            const QSignalBlocker block(box);
            box->setChecked(false);
            if (box == mCommercial)
                mSession.foodSearch().options().commercial = false;
        }
    }
    rebuildGroupList();
    refreshFromSession();
}

void TForm1::showRecentFiles()
{
    mRecentFiles->clear();
    // The list shows the entries of the recent calculations and stays open until a choice, Close,
    // or any menu.
    mRecentFiles->addItems(mSession.recentLists().recentFiles().entries());
    mRecentFiles->show();
    mRecentFiles->raise();
    mButtonClose->show();
    mButtonClose->raise();
}

void TForm1::hideRecentFiles()
{
    mRecentFiles->hide();
    mButtonClose->hide();
}

void TForm1::recentFileClicked(int entry)
{
    hideRecentFiles();
    // An entry that leads to no file does nothing further.
    const std::optional<QString> file = mSession.recentLists().recentFiles().fileOfEntry(entry);
    if (!file)
        return;
    mSession.files().openFrom(*file, *mPrompter);
    syncCurrentCell();
}

// --- menu flows ---

void TForm1::newCalculation()
{
    mSession.files().newCalculation(*mPrompter);
}

void TForm1::saveCalculation()
{
    mSession.files().save(*mPrompter);
}

void TForm1::openCalculation()
{
    mSession.files().open(*mPrompter);
    // After an open, the grid follows the editor's current cell.
    syncCurrentCell();
}

void TForm1::deleteCalculations()
{
    mSession.files().deleteCalculations(*mPrompter);
}

// --- events ---

void TForm1::closeEvent(QCloseEvent* event)
{
    // An unmodified calculation closes without a question. Cancel keeps the window open, Yes saves
    // first, and No closes without saving.
    if (mSession.calculation().isModified()) {
        switch (mPrompter->askYesNoCancel(mSession.mealTexts().saveBeforeNew)) {
        case Prompter::Answer::Cancel:
            event->ignore();
            return;
        case Prompter::Answer::Yes:
            // Closing after a save that did not happen would lose the work.
            if (!mSession.files().save(*mPrompter)) {
                event->ignore();
                return;
            }
            break;
        case Prompter::Answer::No:
            break;
        }
    }
    // Each accepted close saves the recent lists and hides the registered windows.
    mSession.recentLists().save(mSession.workingDirectory());
    for (const QPointer<QWidget>& w : std::as_const(mWindows))
        if (w)
            w->hide();
    event->accept();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The grid, the food list and the charts take the room the window gives them; the bar
    // chart then works out how many bars fit on a page.
    if (!mCentral)
        return;
    placeControls();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // A key in the search box closes the unit list. In quick search, any key but Enter starts the
    // timer if it is not running, and the key still reaches the box.
    if (watched == mSearchBox && event->type() == QEvent::KeyPress) {
        mUnitList->hide();
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (mQuickSearch->isChecked() && !enter && !mSearchTimer->isActive())
            mSearchTimer->start();
    } else if (watched == mFoodList && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // In the food list, Enter puts the chosen food and Escape returns to the search box; both
        // are consumed, so the list's own handling does not follow.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            putSelectedFood(0, false);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            focusSearchBox();
            return true;
        }
    } else if (watched == mFoodList && event->type() == QEvent::ContextMenu &&
               static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        // The menu key (or Shift+F10) opens the food list's menu on the chosen line, so that
        // the food values and the other items are at hand without the mouse.
        const QListWidgetItem* item = mFoodList->currentItem();
        // The menu opens at the bottom-left of the current line, or at the list's top-left with
        // line -1 when there is no current line.
        const QRect rect = item ? mFoodList->visualItemRect(item) : QRect();
        openFoodContextMenuFor(
            item ? mFoodList->row(item) : -1,
            mFoodList->viewport()->mapToGlobal(item ? rect.bottomLeft() : QPoint(0, 0)));
        return true;
    } else if (event->type() == QEvent::Wheel &&
               (watched == mGroupBox || watched == mManufacturerBox || watched == mCompanyBox) &&
               !static_cast<QWidget*>(watched)->hasFocus()) {
        // The wheel turned over a filter box on its way to the food list chooses nothing: every
        // choice there empties the search box and replaces the list.
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
