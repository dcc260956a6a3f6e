/*
 * Shows two foods side by side, each as a fixed-font list of lines above an energy pie. showFood
 * passes the code, the session's registers, catalogue, selection and alcohol factor, and the check
 * boxes' options, to the FoodValuePanels member. A non-empty message from it is reported and ends
 * the call; otherwise refresh draws the left and right panels and the window comes forward. The
 * two lists mirror each other's current row. An event filter on the main window and its food list
 * hides this window on a mouse press when the close box is ticked.
 */
#include "analysis/tformvisanv.h"

#include "app/session.h"
#include "base/prompter.h"
#include "calc/energypieview.h"

#include <QChart>
#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// The pie keeps the title its chart already has: the panel's pie data is copied and its title
// replaced before it is set.
void showPanel(QListWidget* list, velmora::EnergyPieView* pie, const velmora::FoodValuePanel& panel)
{
    list->clear();
    list->addItems(panel.lines);
    velmora::PieData data = panel.pie;
    data.title = pie->chart()->title();
    pie->setPieData(data);
}

} // namespace

TFormVisaNv::TFormVisaNv(velmora::Session& session, velmora::Prompter& prompter,
                         QWidget* mainWindow)
    : AnalysisWindow(QStringLiteral("FormVisaNv"), session, prompter, mainWindow),
      mListBoxVisaNv(new QListWidget(this)), mListBoxVisaNv1(new QListWidget(this)),
      mChartVisaNv(new velmora::EnergyPieView(QStringLiteral("ChartVisaNv"),
                                              QStringLiteral("PieSeries1"), QString(), this)),
      mChartVisaNv1(new velmora::EnergyPieView(QStringLiteral("ChartVisaNv1"),
                                               QStringLiteral("PieSeries2"), QString(), this)),
      mCheckBoxAlla(new QCheckBox(this)), mCheckBoxLas(new QCheckBox(this)),
      mCheckBoxStang(new QCheckBox(this))
{
    mListBoxVisaNv->setObjectName(QStringLiteral("ListBoxVisaNv"));
    mListBoxVisaNv1->setObjectName(QStringLiteral("ListBoxVisaNv1"));
    mCheckBoxAlla->setObjectName(QStringLiteral("CheckBoxAlla"));
    mCheckBoxLas->setObjectName(QStringLiteral("CheckBoxLas"));
    mCheckBoxStang->setObjectName(QStringLiteral("CheckBoxStang"));
    // The lines pad the labels with blanks: a fixed-width font keeps the values in a column.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    for (QListWidget* list : {mListBoxVisaNv, mListBoxVisaNv1})
        list->setFont(fixed);
    for (velmora::EnergyPieView* pie : {mChartVisaNv, mChartVisaNv1})
        pie->setMinimumHeight(220);
    applyDesignTexts();

    auto* grid = new QGridLayout;
    grid->addWidget(mListBoxVisaNv, 0, 0);
    grid->addWidget(mListBoxVisaNv1, 0, 1);
    grid->addWidget(mChartVisaNv, 1, 0);
    grid->addWidget(mChartVisaNv1, 1, 1);
    grid->setRowStretch(0, 3);
    grid->setRowStretch(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addWidget(mCheckBoxAlla);
    layout->addWidget(mCheckBoxLas);
    layout->addWidget(mCheckBoxStang);
    resize(560, 640);

    // A line chosen on one side is chosen on the other too.
    connect(mListBoxVisaNv, &QListWidget::currentRowChanged, mListBoxVisaNv1, [this](int row) {
        // A row the other list does not have is not mirrored, for example row 12 when the other
        // list has 10 lines. Mirroring does not loop, because setCurrentRow emits
        // currentRowChanged only when the row changes.
        if (row < mListBoxVisaNv1->count())
            mListBoxVisaNv1->setCurrentRow(row);
    });
    connect(mListBoxVisaNv1, &QListWidget::currentRowChanged, mListBoxVisaNv, [this](int row) {
        if (row < mListBoxVisaNv->count())
            mListBoxVisaNv->setCurrentRow(row);
    });

    // With "Stäng detta fönster automatiskt" ticked, a click on the main window's background or
    // on its food list hides this window.
    if (mainWindow) {
        // Presses inside a QListWidget arrive at its viewport, not at the list itself, so the
        // filter goes on the viewport.
        mainWindow->installEventFilter(this);
        if (auto* foods = mainWindow->findChild<QListWidget*>(QStringLiteral("ListBoxLivs")))
            foods->viewport()->installEventFilter(this);
    }
}

void TFormVisaNv::showFood(const QString& code)
{
    velmora::FoodValueOptions options;
    options.allNutrients = mCheckBoxAlla->isChecked();
    options.lockLeft = mCheckBoxLas->isChecked();
    const QString message =
        mPanels.showFood(code, mSession.registers(), mSession.catalogue(), mSession.selection(),
                         options, mSession.alcoholFactor(), mSession.sharedTexts());
    if (!message.isEmpty()) {
        mPrompter.inform(message);
        return;
    }
    // The panels are drawn before the window is shown, so it never appears with the previous
    // foods.
    refresh();
    show();
    raise();
    // The right list takes the left list's row, clamped to its own last line: left row 5 with
    // three right lines gives row 2, and left row -1 clears the right choice.
    mListBoxVisaNv1->setCurrentRow(
        std::min(mListBoxVisaNv->currentRow(), mListBoxVisaNv1->count() - 1));
}

void TFormVisaNv::refresh()
{
    showPanel(mListBoxVisaNv, mChartVisaNv, mPanels.left());
    showPanel(mListBoxVisaNv1, mChartVisaNv1, mPanels.right());
}

bool TFormVisaNv::eventFilter(QObject* watched, QEvent* event)
{
    // The filter never consumes the event; the press always goes on to its own widget through the
    // base filter.
    if (event->type() == QEvent::MouseButtonPress && mCheckBoxStang->isChecked() && isVisible())
        hide();
    return AnalysisWindow::eventFilter(watched, event);
}
