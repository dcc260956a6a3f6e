/*
 * Works out the insulin dose of each meal of the current day, and of the whole day, from the
 * carbohydrate in the session's totals and the ratio typed for each row. A typed ratio is stored
 * with setCarbohydrateRatio and the window refreshes at once. refresh gets countCarbohydrates'
 * rows, then fills the meal names, grams, ratios and doses, and builds one bar per row. The bars
 * are blue for the meals and red for the last row, the whole day. When countCarbohydrates sets
 * chartShown to false, the chart is cleared and hidden.
 */
#include "diabetes/tformkolhydratrakning.h"

#include "analysis/analysisbarchart.h"
#include "app/session.h"
#include "app/stringgrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int kGramsColumn = 1;
constexpr int kRatioColumn = 2;
constexpr int kDoseColumn = 3;

} // namespace

TFormKolhydratrakning::TFormKolhydratrakning(velmora::Session& session, velmora::Prompter& prompter,
                                             QWidget* mainWindow)
    : AnalysisWindow(QStringLiteral("FormKolhydratrakning"), session, prompter, mainWindow),
      mStringGrid1(new StringGrid(velmora::kCarbohydrateRatioRows + 1, 4, this)),
      mChart1(new velmora::AnalysisBarChart(QStringLiteral("Chart1"), this)),
      mMemo1(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Beräkning av Insulindos enligt kolhydratmetoden."));
    mStringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    mStringGrid1->setCell(0, kGramsColumn, QStringLiteral("Kolh. g"));
    mStringGrid1->setCell(0, kRatioColumn, QStringLiteral("Kolhydratkvot"));
    mStringGrid1->setCell(0, kDoseColumn, QStringLiteral("Insulindos"));
    // refresh names only the rows before this one, so this label stays.
    mStringGrid1->setCell(velmora::kCarbohydrateRatioRows, 0, QStringLiteral("Hela dagen"));
    // Only the ratios are typed; grams and doses are worked out.
    for (int r = 1; r <= velmora::kCarbohydrateRatioRows; ++r)
        for (int c : {kGramsColumn, kDoseColumn})
            if (QTableWidgetItem* item = mStringGrid1->item(r - 1, c - 1)) {
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
    mMemo1->setObjectName(QStringLiteral("Memo1"));
    mMemo1->setReadOnly(true);
    mMemo1->setPlainText(QStringLiteral("Om kolhydratkvoten är 1:10 skriver du 10 i kolumnen \n"
                                        "kolhydratkvot, om den är 1:5 skriver du 5 osv."));
    mMemo1->setFixedHeight(52);
    mStringGrid1->verticalHeader()->setDefaultSectionSize(22);

    auto* left = new QVBoxLayout;
    left->addWidget(mStringGrid1);
    left->addWidget(mMemo1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(mChart1, 1);

    connect(mStringGrid1, &StringGrid::cellEdited, this,
            [this](int row, int column, const QString& text) {
                if (column != kRatioColumn)
                    return;
                mSession.diabetes().setCarbohydrateRatio(row, text);
                refresh();
            });
    // While the window is hidden, log changes do not redraw it.
    connect(&mSession.diabetes(), &velmora::DiabetesTools::gridsChanged, this, [this] {
        if (isVisible())
            refresh();
    });
    // Filling the cells before fitToContents lets the fit measure the meal names and figures.
    refresh();
    mStringGrid1->fitToContents(100);
    // The window is 100 pixels taller than the grid, which leaves room for the note below it.
    resize(900, mStringGrid1->height() + 100);
}

void TFormKolhydratrakning::refresh()
{
    const velmora::Calculation& calc = mSession.calculation();
    const auto& ratios = mSession.diabetes().logs().carbohydrateRatios;
    const velmora::CarbohydrateCounting counting =
        velmora::countCarbohydrates(mSession.totals(), calc.currentDay(), ratios);
    std::vector<velmora::AnalysisBar> bars;
    for (int r = 1; r <= velmora::kCarbohydrateRatioRows; ++r) {
        const velmora::CarbohydrateCountRow& row = counting.rows[std::size_t(r - 1)];
        // The meal names must cover at least kCarbohydrateRatioRows - 1 entries; the last row
        // keeps "Hela dagen".
        if (r < velmora::kCarbohydrateRatioRows)
            mStringGrid1->setCell(r, 0, calc.mealNames()[std::size_t(r - 1)]);
        mStringGrid1->setCell(r, kGramsColumn, row.gramsText);
        // A ratio is written only when it differs, while the grams and doses are rewritten every
        // time.
        if (mStringGrid1->cell(r, kRatioColumn) != ratios[std::size_t(r - 1)])
            mStringGrid1->setCell(r, kRatioColumn, ratios[std::size_t(r - 1)]);
        mStringGrid1->setCell(r, kDoseColumn, row.doseText);
        // With four rows, rows 1 to 3 give blue bars and row 4 a red one.
        bars.push_back({row.barLabel, row.dose,
                        r < velmora::kCarbohydrateRatioRows ? velmora::chartcolor::kBlue
                                                            : velmora::chartcolor::kRed});
    }
    // The bars are cleared and the chart hidden together, so a hidden chart holds no stale bars.
    mChart1->setBars(counting.chartShown ? bars : std::vector<velmora::AnalysisBar>{});
    mChart1->setVisible(counting.chartShown);
}
