/*
 * Builds the standard-weights window, which has two grids of two columns each, one for each side
 * of mWeights. showFood opens a food into mWeights and redraws both grids. The two move buttons
 * change mWeights and then redraw. A typed cell flows back through itemChanged into the same cell
 * of the matching side, and mFilling keeps redraws from echoing back. Each save button stores one
 * side through the session's registers.
 */
#include "nutrients/tform2.h"

#include "app/notelines.h"
#include "app/session.h"
#include "nutrients/registerwindow.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

using velmora::StandardWeights;

namespace {

// The grid never scrolls, so its height is set to fit every row exactly. For example, 8 rows at 22
// px each with a 1 px frame give a height of 8 * 22 + 2 = 178.
QTableWidget* weightGrid(const char* name, QWidget* parent)
{
    auto* g = new QTableWidget(StandardWeights::kRows, 2, parent);
    g->setObjectName(QString::fromLatin1(name));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->setColumnWidth(0, 90);
    g->horizontalHeader()->setStretchLastSection(true);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setFixedHeight(StandardWeights::kRows * g->verticalHeader()->defaultSectionSize() +
                      2 * g->frameWidth());
    g->setMinimumWidth(300);
    // Every cell gets an item up front because showGrids calls item(r, c)->setText without
    // checking for null.
    for (int r = 0; r < StandardWeights::kRows; ++r)
        for (int c = 0; c < 2; ++c)
            g->setItem(r, c, new QTableWidgetItem);
    return g;
}

} // namespace

TForm2::TForm2(velmora::Session& session, velmora::Prompter& prompter, QWidget* parent)
    : TextWindow(QStringLiteral("Form2"), parent), mSession(session), mPrompter(prompter),
      mLeft(weightGrid("StringGridVikt1", this)), mRight(weightGrid("StringGridVikt2", this))
{
    // Keeps the window above the others.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    QPushButton* whole = button("ButtonFlyttaHela");
    QPushButton* weights = button("ButtonViktflytt");
    QPushButton* save1 = button("ButtonSpara1");
    QPushButton* save2 = button("ButtonSpara2");
    QPlainTextEdit* memo = noteLines("Memo1", QColor(170, 0, 0), 4, this);

    auto* grids = new QGridLayout;
    grids->addWidget(mLeft, 0, 0);
    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(whole);
    middle->addWidget(weights);
    middle->addStretch(1);
    grids->addLayout(middle, 0, 1);
    grids->addWidget(mRight, 0, 2);
    grids->addWidget(save1, 1, 0);
    grids->addWidget(save2, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grids);
    layout->addWidget(memo);
    applyDesignTexts();
    // The minimum width is taken from the first line of the note's text, which exists only after
    // applyDesignTexts has set it. The 16 pixels leave a margin.
    memo->setMinimumWidth(memo->fontMetrics().horizontalAdvance(
                              memo->toPlainText().split(QLatin1Char('\n')).value(0)) +
                          16);
    // Fills the grids from mWeights before the edit connections below exist.
    showGrids();

    connect(whole, &QPushButton::clicked, this, &TForm2::ButtonFlyttaHelaClick);
    connect(weights, &QPushButton::clicked, this, &TForm2::ButtonViktflyttClick);
    connect(save1, &QPushButton::clicked, this, &TForm2::ButtonSpara1Click);
    connect(save2, &QPushButton::clicked, this, &TForm2::ButtonSpara2Click);
    // Pairs each grid with its side, so the same code serves both.
    for (auto [grid, side] : {std::pair{mLeft, StandardWeights::Side::Left},
                              std::pair{mRight, StandardWeights::Side::Right}}) {
        // The side is copied into a plain variable so the lambda can capture it; a structured
        // binding cannot be captured by a lambda in C++17.
        const StandardWeights::Side edited = side;
        connect(grid, &QTableWidget::itemChanged, this, [this, edited](QTableWidgetItem* item) {
            // The grid is only written back when the user types, not while showGrids is refilling
            // it.
            if (!mFilling)
                mWeights.grid(edited)[item->row()][item->column()] = item->text();
        });
    }
}

void TForm2::showGrids()
{
    // setText raises itemChanged for each cell, and the flag stops those signals from being
    // written back into mWeights.
    mFilling = true;
    for (auto [grid, side] : {std::pair{mLeft, StandardWeights::Side::Left},
                              std::pair{mRight, StandardWeights::Side::Right}})
        for (int r = 0; r < StandardWeights::kRows; ++r)
            for (int c = 0; c < 2; ++c)
                grid->item(r, c)->setText(mWeights.grid(side)[r][c]);
    mFilling = false;
}

void TForm2::showFood(const QString& code)
{
    // The window is shown afterwards with whatever mWeights holds; the result of open is not
    // checked here.
    mWeights.open(code, mSession.registers(), mPrompter);
    showGrids();
    show();
    raise();
    activateWindow();
}

void TForm2::ButtonFlyttaHelaClick()
{
    // mWeights changed behind the grids, so they are redrawn.
    mWeights.moveWhole();
    showGrids();
}

void TForm2::ButtonViktflyttClick()
{
    // The copied weights only reach the screen through showGrids.
    mWeights.copyWeights();
    showGrids();
}

void TForm2::ButtonSpara1Click()
{
    save(StandardWeights::Side::Left);
}

void TForm2::ButtonSpara2Click()
{
    save(StandardWeights::Side::Right);
}

void TForm2::save(StandardWeights::Side side)
{
    // Stores only the chosen side; the grids are left as they are.
    mWeights.save(side, mSession.registers(), mPrompter);
}
