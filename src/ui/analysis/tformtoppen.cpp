/*
 * Builds the top-list window: on the left a nutrient list, a radio group of five sources and a
 * print button; on the right a heading and a result list in a fixed font. Choosing a nutrient or a
 * source calls buildList, which retitles the window and fills the result list from the chosen
 * register's foods for the chosen field; recalculation never refreshes it. showEvent refills the
 * nutrient list from the catalogue when its count differs. ButtonUtskriftClick asks for a line
 * count and writes the shown lines to a desktop file.
 */
#include "analysis/tformtoppen.h"

#include "analysis/analysischarts.h"
#include "analysis/analysisfiles.h"
#include "analysis/toplist.h"
#include "app/radiogroup.h"
#include "app/session.h"
#include "base/prompter.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormToppen::TFormToppen(velmora::Session& session, velmora::Prompter& prompter)
    : AnalysisWindow(QStringLiteral("FormToppen"), session, prompter, nullptr),
      mListBox1(new QListWidget(this)), mRadioGroup1(new RadioGroup(this)),
      mLabelRubrik(new QLabel(this)), mListBox2(new QListWidget(this)),
      mButtonUtskrift(new QPushButton(this)), mLabel2(new QLabel(this))
{
    mListBox1->setObjectName(QStringLiteral("ListBox1"));
    mListBox1->setFixedWidth(150);
    mRadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // The item order matters: buildList turns the checked index straight into a TopListSource.
    mRadioGroup1->setItems(
        {QStringLiteral("Livsmedelsverket per 100g"), QStringLiteral("Livsmedelsverket per port"),
         QStringLiteral("Egna livsmedel per 100g"), QStringLiteral("Fabrikanter per 100g"),
         QStringLiteral("DABAS per 100g")});
    mRadioGroup1->setItemIndex(0);
    mLabelRubrik->setObjectName(QStringLiteral("LabelRubrik"));
    QFont bold = mLabelRubrik->font();
    bold.setBold(true);
    mLabelRubrik->setFont(bold);
    mListBox2->setObjectName(QStringLiteral("ListBox2"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    mListBox2->setFont(fixed);
    mButtonUtskrift->setObjectName(QStringLiteral("ButtonUtskrift"));
    mLabel2->setObjectName(QStringLiteral("Label2"));
    applyDesignTexts();

    auto* left = new QVBoxLayout;
    left->addWidget(mRadioGroup1);
    left->addWidget(mListBox1, 1);
    left->addWidget(mButtonUtskrift);
    auto* right = new QVBoxLayout;
    right->addWidget(mLabelRubrik);
    right->addWidget(mListBox2, 1);
    right->addWidget(mLabel2);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);
    resize(820, 560);

    connect(mListBox1, &QListWidget::currentRowChanged, this, [this] { buildList(); });
    connect(mRadioGroup1, &RadioGroup::itemClicked, this, [this] { buildList(); });
    connect(mButtonUtskrift, &QPushButton::clicked, this, &TFormToppen::ButtonUtskriftClick);
}

void TFormToppen::showEvent(QShowEvent* event)
{
    const QStringList items = velmora::analysisNutrientItems(mSession.catalogue());
    if (mListBox1->count() != items.size()) {
        // Blocking signals keeps clear and addItems from emitting currentRowChanged, which would
        // rebuild the result list once for every change.
        mListBox1->blockSignals(true);
        mListBox1->clear();
        mListBox1->addItems(items);
        mListBox1->blockSignals(false);
    }
    AnalysisWindow::showEvent(event);
}

int TFormToppen::chosenField() const
{
    const std::vector<int> fields = velmora::analysisNutrientFields();
    const int row = mListBox1->currentRow();
    // A current row of -1, or one past the field table, gives 0, which buildList and
    // ButtonUtskriftClick both take as no nutrient; row 2, for example, gives fields[2].
    return row >= 0 && row < int(fields.size()) ? fields[std::size_t(row)] : 0;
}

void TFormToppen::buildList()
{
    // A negative index, when no button is checked, is clamped to 0, the first source.
    const auto source = velmora::TopListSource(std::max(0, mRadioGroup1->itemIndex()));
    const QString heading = velmora::topListHeading(source);
    mLabelRubrik->setText(heading);
    setWindowTitle(heading);
    const int field = chosenField();
    // The heading follows the source even without a nutrient, but the result list is then left
    // empty by the early return.
    mListBox2->clear();
    if (field == 0)
        return;
    // The wait cursor covers the register read and the line building, and is restored before the
    // list is filled; each setOverrideCursor needs its own restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QStringList lines = velmora::topListLines(
        velmora::readTopListFoods(mSession.registers(), source, field), source,
        mSession.catalogue().unit(field), mSession.foodSearch().options());
    QApplication::restoreOverrideCursor();
    mListBox2->addItems(lines);
}

void TFormToppen::ButtonUtskriftClick()
{
    const int field = chosenField();
    const std::optional<QString> count =
        mPrompter.askText(windowTitle(), QStringLiteral("Hur många rader vill du skriva ut?"),
                          QStringLiteral("9999=alla"));
    // A cancelled question or no chosen nutrient ends here without writing anything.
    if (!count || field == 0)
        return;
    QStringList lines;
    for (int i = 0; i < mListBox2->count(); ++i)
        lines << mListBox2->item(i)->text();
    const std::optional<QStringList> file =
        velmora::topListPrintLines(mSession.catalogue().name(field), lines, *count);
    // When topListPrintLines gives no lines, nothing is written and nothing is reported.
    if (!file)
        return;
    // The text returned by writeAnalysisFile is shown to the user.
    mPrompter.inform(velmora::writeAnalysisFile(velmora::desktopFolder(),
                                                velmora::topListFileName(), *file,
                                                velmora::topListWrittenText()));
}
