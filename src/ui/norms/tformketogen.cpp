/*
 * Drives the session's KetogenicCalculator from a window with six input cells and a sex choice, a
 * 5 by 3 results grid and a one-row day-norm table. Input edits go through inputsChanged to
 * setInputs, and refresh then writes the calculator's inputs, result cells and day norm back to
 * the widgets. While refresh writes, mSetting is raised, so no handler treats those writes as user
 * edits. Typing reports through a SilentPrompter, and leaving a cell or clicking the sex choice
 * reports through the real prompter. Day-norm cells that the user edits go to the calculator
 * column by column.
 */
#include "norms/tformketogen.h"

#include "app/radiogroup.h"
#include "app/session.h"
#include "app/stringgrid.h"
#include "base/prompter.h"
#include "base/silentprompter.h"
#include "norms/daynormgrid.h"
#include "norms/ketogeniccalculator.h"
#include "norms/normcalculators.h"

#include <algorithm>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace velmora;

namespace {

// Day-norm slots of water and ash. They have no norm, so their columns are kept only 2 pixels
// wide.
constexpr int kWaterSlot = 2;
constexpr int kAshSlot = 3;

// Labels for rows 1 to 6 of the input grid, in the same order as the texts that inputsChanged and
// refresh read and write.
const char* const kInputLabels[] = {"Ålder",
                                    "Önskvärd vikt",
                                    "Kalorier/kg",
                                    "Gram protein/kg",
                                    "Ratio (skriv t.ex. 4 för 4:1)",
                                    "Antal måltider per dag"};

} // namespace

TFormKetogen::TFormKetogen(Session& session, Prompter& prompter, QWidget* parent)
    : TextWindow(QStringLiteral("FormKetogen"), parent), mSession(session), mPrompter(prompter),
      mInputs(new StringGrid(7, 2, this)), mSex(new RadioGroup(this)),
      mResults(new StringGrid(5, 3, this)),
      mDayNorm(new QTableWidget(1, kDayNormColumnCount, this)), mApply(new QPushButton(this))
{
    mInputs->setObjectName(QStringLiteral("StringGrid1"));
    mSex->setObjectName(QStringLiteral("RadioGroupSex"));
    mResults->setObjectName(QStringLiteral("StringGrid3"));
    mDayNorm->setObjectName(QStringLiteral("StringGrid2"));
    mApply->setObjectName(QStringLiteral("Button2"));
    mSex->setItems({QStringLiteral("Kvinna"), QStringLiteral("Man")});

    // Labels start at row 1, so input r lives in row r + 1.
    for (int r = 0; r < 6; ++r)
        mInputs->setCell(r + 1, 0, QString::fromUtf8(kInputLabels[r]));
    mInputs->horizontalHeader()->hide();
    mInputs->setLiveEditing();
    mResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mResults->setFocusPolicy(Qt::NoFocus);
    // Both pointers are cast to QTableWidget* so that the initializer list has a single element
    // type.
    for (QTableWidget* g :
         {static_cast<QTableWidget*>(mInputs), static_cast<QTableWidget*>(mResults)})
        g->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    mDayNorm->verticalHeader()->hide();
    mDayNorm->horizontalHeader()->setMinimumSectionSize(2);
    mDayNorm->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mDayNorm->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every day-norm item is created here, because refresh calls item(0, c) and uses it without a
    // null check.
    for (int c = 0; c < kDayNormColumnCount; ++c) {
        mDayNorm->setItem(0, c, new QTableWidgetItem);
        mDayNorm->setColumnWidth(c, c == kWaterSlot || c == kAshSlot ? 2 : 64);
    }
    // Fixed height: the header, the single value row and the always-on horizontal scroll bar, plus
    // 4 pixels.
    mDayNorm->setFixedHeight(mDayNorm->horizontalHeader()->sizeHint().height() +
                             mDayNorm->rowHeight(0) +
                             mDayNorm->horizontalScrollBar()->sizeHint().height() + 4);

    auto* inputs = new QVBoxLayout;
    inputs->addWidget(mInputs);
    inputs->addWidget(mSex);
    inputs->addStretch(1);
    auto* results = new QVBoxLayout;
    results->addWidget(mResults);
    results->addWidget(mApply, 0, Qt::AlignLeft);
    results->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(inputs);
    top->addSpacing(16);
    top->addLayout(results);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(mDayNorm);

    applyDesignTexts();
    refresh();
    // The input grid has no title row; its value column is wide enough for a typed number.
    mInputs->fitToContents();
    const int valueWidth = 80;
    mInputs->setFixedSize(mInputs->width() - mInputs->columnWidth(0) + valueWidth,
                          mInputs->height() - mInputs->horizontalHeader()->sizeHint().height());
    mInputs->setColumnWidth(0, valueWidth);
    mResults->fitToContents();
    showDayNormTitles();
    resize(760, 330);

    // The plan follows every key; what is wrong with the inputs is said when the cell is left.
    connect(mInputs, &StringGrid::cellTyped, this, [this] {
        SilentPrompter quiet;
        inputsChanged(quiet);
    });
    connect(mInputs, &StringGrid::cellEdited, this, [this] { inputsChanged(mPrompter); });
    connect(mSex, &RadioGroup::itemClicked, this, [this] { inputsChanged(mPrompter); });
    connect(mApply, &QPushButton::clicked, this, &TFormKetogen::Button2Click);
    // Edits that refresh makes are ignored. A user edit is stored by column as text, and an empty
    // text is stored when the item is missing.
    connect(mDayNorm, &QTableWidget::cellChanged, this, [this](int, int column) {
        if (mSetting)
            return;
        QTableWidgetItem* item = mDayNorm->item(0, column);
        ketogenic().setDayNormText(column, item ? item->text() : QString());
    });
    // Opening a ketogenic calculation restores the inputs behind the window's back.
    connect(&mSession, &Session::recalculated, this, [this] {
        if (isVisible() && !mSetting)
            refresh();
    });
}

KetogenicCalculator& TFormKetogen::ketogenic() const
{
    return mSession.normCalculators().ketogenic();
}

void TFormKetogen::inputsChanged(Prompter& prompter)
{
    if (mSetting)
        return;
    // Starts from the stored inputs, so fields this method does not read from the widgets, such as
    // the day norm, are kept.
    KetogenicInputs in = ketogenic().inputs();
    in.sex = mSex->itemIndex() == 1 ? Sex::Man : Sex::Woman;
    // Pointers in the order of input rows 1 to 6, so that one loop fills all six texts.
    QString* texts[] = {&in.ageText,          &in.weightText, &in.kcalPerKgText,
                        &in.proteinPerKgText, &in.ratioText,  &in.mealsText};
    for (int r = 0; r < 6; ++r)
        *texts[r] = mInputs->cell(r + 1, 1);
    ketogenic().setInputs(in, prompter);
    refresh();
}

void TFormKetogen::Button2Click()
{
    // After apply, refresh shows whatever the calculator now holds.
    ketogenic().apply();
    refresh();
}

void TFormKetogen::showDayNormTitles()
{
    // QStringList::value gives an empty title for any column that the title list does not cover.
    const QStringList titles = dayNormTitles(mSession.catalogue());
    for (int c = 0; c < kDayNormColumnCount; ++c) {
        mDayNorm->setHorizontalHeaderItem(c, new QTableWidgetItem(titles.value(c)));
        // Water and ash have no norm; their columns are kept but out of the way.
        if (c == kWaterSlot || c == kAshSlot)
            continue;
        mDayNorm->resizeColumnToContents(c);
        // Every other column is sized to its title, but is never narrower than 56 pixels.
        mDayNorm->setColumnWidth(c, std::max(mDayNorm->columnWidth(c), 56));
    }
}

void TFormKetogen::refresh()
{
    mSetting = true;
    const KetogenicInputs& in = ketogenic().inputs();
    mSex->setItemIndex(in.sex == Sex::Man ? 1 : 0);
    const QString texts[] = {in.ageText,          in.weightText, in.kcalPerKgText,
                             in.proteinPerKgText, in.ratioText,  in.mealsText};
    for (int r = 0; r < 6; ++r)
        if (mInputs->cell(r + 1, 1) != texts[r])
            mInputs->setCell(r + 1, 1, texts[r]);

    // The result cells form a 5 by 3 array indexed as [row][column], written into the grid's row r
    // and column c.
    const auto cells = ketogenic().resultCells();
    const bool negative = ketogenic().plan().carbohydrateNegative();
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) {
            mResults->setCell(r, c, cells[std::size_t(r)][std::size_t(c)]);
            // Only value cells are coloured. Row 0 and column 0 are titles and are skipped, and
            // value cell (r, c) is reached as table item (r - 1, c - 1).
            if (r == 0 || c == 0)
                continue;
            QTableWidgetItem* item = mResults->item(r - 1, c - 1);
            if (!item)
                continue;
            // Row 4 is carbohydrate. When the plan's carbohydrate is negative, every value cell in
            // that row turns red with white text; otherwise every value cell is green with black
            // text.
            const bool red = r == 4 && negative;
            item->setBackground(red ? QColor(220, 40, 40) : QColor(170, 230, 170));
            item->setForeground(red ? QColor(Qt::white) : QColor(Qt::black));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }

    for (int c = 0; c < kDayNormColumnCount; ++c) {
        QTableWidgetItem* item = mDayNorm->item(0, c);
        // Only texts that differ are written, so unchanged items are left alone.
        if (item->text() != in.dayNorm[std::size_t(c)])
            item->setText(in.dayNorm[std::size_t(c)]);
    }
    mSetting = false;
}

void TFormKetogen::showEvent(QShowEvent* event)
{
    // Titles are rebuilt from the current catalogue on every show, not only once in the
    // constructor.
    showDayNormTitles();
    refresh();
    TextWindow::showEvent(event);
}

void TFormKetogen::closeEvent(QCloseEvent* event)
{
    // The calculator's closing message is shown every time the window is closed, before the close
    // is passed on.
    mPrompter.inform(KetogenicCalculator::closeMessage());
    TextWindow::closeEvent(event);
}
