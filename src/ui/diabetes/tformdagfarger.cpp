/*
 * Shows one row per day with the text, colour and boldness that dayColourList works out from the
 * session's calculation and totals, and a radio group that picks the period meal of the session's
 * chart view. A click on the radio group stores the meal and recalculates the whole session.
 * refresh then rewrites every day's row and moves the radio group to the stored meal. The stored
 * value is one less than the radio index, so the first item stores -1.
 */
#include "diabetes/tformdagfarger.h"

#include "app/radiogroup.h"
#include "app/session.h"
#include "app/stringgrid.h"
#include "calc/chartcolors.h"
#include "diabetes/diabetesfigures.h"

#include <QHBoxLayout>
#include <QHeaderView>

TFormDagFarger::TFormDagFarger(velmora::Session& session, velmora::Prompter& prompter,
                               QWidget* mainWindow)
    : AnalysisWindow(QStringLiteral("FormDagFarger"), session, prompter, mainWindow),
      mStringGrid1(new StringGrid(velmora::kDayCount + 1, 2, this)),
      mRadioGroup1(new RadioGroup(this))
{
    mStringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    mStringGrid1->verticalHeader()->hide();
    // A list to look at: clicking it changes nothing.
    mStringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mStringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    mStringGrid1->setFocusPolicy(Qt::NoFocus);
    // Each row is 20 pixels tall, which the height worked out below relies on.
    mStringGrid1->verticalHeader()->setDefaultSectionSize(20);
    mStringGrid1->horizontalHeader()->setStretchLastSection(true);
    mRadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    applyDesignTexts();
    // The radio group starts on the first item until refresh reads the session's choice.
    mRadioGroup1->setItemIndex(0);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(mStringGrid1, 1);
    layout->addWidget(mRadioGroup1);
    // The minimum height is enough for every day's row plus the header, with a frame on each side,
    // so no row is hidden once the scroll bars are switched off.
    const int rowsHeight =
        20 * velmora::kDayCount + mStringGrid1->horizontalHeader()->sizeHint().height();
    mStringGrid1->setMinimumHeight(rowsHeight + 2 * mStringGrid1->frameWidth());
    mStringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mStringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resize(330, rowsHeight + 30);

    connect(mRadioGroup1, &RadioGroup::itemClicked, this, [this](int index) {
        // Radio index 0 stores -1 and index 2 stores 1; refresh adds the 1 back.
        mSession.chartView().setPeriodMeal(index - 1);
        mSession.recalculate();
    });
}

void TFormDagFarger::refresh()
{
    const std::vector<velmora::DayColourLine> lines =
        velmora::dayColourList(mSession.calculation(), mSession.totals());
    for (int d = 0; d < velmora::kDayCount; ++d) {
        // dayColourList must return at least kDayCount lines, because each one is read by index.
        const velmora::DayColourLine& line = lines[std::size_t(d)];
        mStringGrid1->setCell(d + 1, 1, line.text);
        // The item at zero-based (d, 0) matches the cell that setCell(d + 1, 1) writes, so the
        // colour and font go onto the text just written.
        if (QTableWidgetItem* item = mStringGrid1->item(d, 0)) {
            item->setForeground(velmora::toQColor(line.color));
            QFont font = item->font();
            font.setBold(line.bold);
            item->setFont(font);
        }
    }
    // A meal of 1 read back from the session selects radio item 2. The index is written only when
    // it differs from the one shown.
    const int chosen = mSession.chartView().periodMeal() + 1;
    if (mRadioGroup1->itemIndex() != chosen)
        mRadioGroup1->setItemIndex(chosen);
}
