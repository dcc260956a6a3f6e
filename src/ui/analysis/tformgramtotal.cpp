/*
 * Shows which foods a nutrient, or the weight, comes from, as a paged bar chart. The list on the
 * left picks the nutrient and the radio group picks the current day or all days, and either change
 * refreshes the chart. The list is rebuilt from the catalogue when the window is shown. refresh
 * maps the list row to a nutrient field, asks for the sources and sets the window title from their
 * caption.
 */
#include "analysis/tformgramtotal.h"

#include "analysis/analysisbarchart.h"
#include "analysis/analysischarts.h"
#include "app/radiogroup.h"
#include "app/session.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// The first item of the list stands for the foods' weight.
constexpr int kWeightItem = 0;

} // namespace

TFormGramTotal::TFormGramTotal(velmora::Session& session, velmora::Prompter& prompter,
                               QWidget* mainWindow)
    : AnalysisWindow(QStringLiteral("FormGramTotal"), session, prompter, mainWindow),
      mListBox1(new QListWidget(this)), mRadioGroup1(new RadioGroup(this)),
      mChart1(new velmora::AnalysisBarChart(QStringLiteral("Chart1"), this))
{
    mListBox1->setObjectName(QStringLiteral("ListBox1"));
    mListBox1->setFixedWidth(150);
    mRadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    mRadioGroup1->setItems({QStringLiteral("Aktuell dag"), QStringLiteral("Summa alla dagar")});
    mRadioGroup1->setItemIndex(0);
    // Paging on lets the chart show as many bars as its height allows and page through the rest.
    mChart1->setPaging(true);
    applyDesignTexts();

    auto* left = new QVBoxLayout;
    left->addWidget(mRadioGroup1);
    left->addWidget(mListBox1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(mChart1, 1);
    resize(860, 560);

    connect(mListBox1, &QListWidget::currentRowChanged, this, [this] { refresh(); });
    connect(mRadioGroup1, &RadioGroup::itemClicked, this, [this] { refresh(); });
}

void TFormGramTotal::showEvent(QShowEvent* event)
{
    // The list shows the catalogue's labels; it is filled when shown, once start-up has read
    // the catalogue.
    const QStringList items =
        QStringList{QStringLiteral("Vikt")} + velmora::analysisNutrientItems(mSession.catalogue());
    QStringList shown;
    for (int i = 0; i < mListBox1->count(); ++i)
        shown << mListBox1->item(i)->text();
    if (shown != items) {
        // A current row of -1, with nothing chosen, is kept as row 0.
        const int row = std::max(0, mListBox1->currentRow());
        // Signals are blocked so that clearing and refilling does not refresh once per step; the
        // base showEvent refreshes once afterwards.
        mListBox1->blockSignals(true);
        mListBox1->clear();
        mListBox1->addItems(items);
        // Keeps the old choice where it still exists; for example, row 12 with only 10 items
        // becomes row 9.
        mListBox1->setCurrentRow(std::min(row, int(items.size()) - 1));
        mListBox1->blockSignals(false);
    }
    AnalysisWindow::showEvent(event);
}

void TFormGramTotal::refresh()
{
    const int row = mListBox1->currentRow();
    const std::vector<int> fields = velmora::analysisNutrientFields();
    // Row 0 and any row without a field give field 0, the weight. Row n gives fields[n - 1]; for
    // example, row 3 uses fields[2].
    const int field =
        row > kWeightItem && row - 1 < int(fields.size()) ? fields[std::size_t(row - 1)] : 0;
    const auto scope = mRadioGroup1->itemIndex() == 1 ? velmora::SourcesScope::AllDays
                                                      : velmora::SourcesScope::CurrentDay;
    const velmora::SourcesChart chart = velmora::nutrientSources(
        mSession.calculation(), mSession.totals(), field, scope, mSession.catalogue());
    setWindowTitle(chart.caption);
    mChart1->setBars(chart.bars);
}
