/*
 * Holds a grid of clock hours with a carbohydrate factor per hour, and the 500 rule beside it. A
 * typed factor goes to setHourFactor with the state of the check box; the factor column is then
 * rewritten from the logs and the session recalculated. The two rule fields work out a suggested
 * factor as either one changes. Only the factor column is typed; the hour column is made
 * read-only.
 */
#include "diabetes/tformkolhkvot.h"

#include "app/session.h"
#include "app/stringgrid.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// These are setCell's column numbers; item() counts columns from 0, so the hour item sits in
// column kHourColumn - 1.
constexpr int kHourColumn = 1;
constexpr int kFactorColumn = 2;

} // namespace

TFormKolhkvot::TFormKolhkvot(velmora::Session& session, velmora::Prompter& prompter,
                             QWidget* mainWindow)
    : AnalysisWindow(QStringLiteral("FormKolhkvot"), session, prompter, mainWindow),
      mStringGrid1(new StringGrid(velmora::kCarbohydrateFactorRows + 1, 3, this)),
      mCheckBox1(new QCheckBox(this)), mEditTaljare(new QLineEdit(QStringLiteral("500"), this)),
      mEditDygnsdos(new QLineEdit(QStringLiteral("60"), this)), mEditFaktor(new QLineEdit(this))
{
    mStringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    // The hours stand in a column of their own under "Klockan"; only the factors are typed.
    mStringGrid1->verticalHeader()->hide();
    for (int h = 0; h < velmora::kCarbohydrateFactorRows; ++h) {
        // Hour h goes on grid row h + 1, so hour 0 stands in row 1.
        mStringGrid1->setCell(h + 1, kHourColumn, QString::number(h));
        if (QTableWidgetItem* item = mStringGrid1->item(h, kHourColumn - 1)) {
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            item->setTextAlignment(Qt::AlignCenter);
        }
    }
    mCheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    mCheckBox1->setChecked(true);
    mEditTaljare->setObjectName(QStringLiteral("EditTaljare"));
    mEditDygnsdos->setObjectName(QStringLiteral("EditDygnsdos"));
    mEditFaktor->setObjectName(QStringLiteral("EditFaktor"));
    // The result field is only ever written by ruleChanged.
    mEditFaktor->setReadOnly(true);
    auto* label1 = new QLabel(this);
    label1->setObjectName(QStringLiteral("Label1"));
    auto* label2 = new QLabel(this);
    label2->setObjectName(QStringLiteral("Label2"));
    applyDesignTexts();
    mStringGrid1->verticalHeader()->setDefaultSectionSize(20);
    mStringGrid1->fitToContents(90);

    for (QLineEdit* e : {mEditTaljare, mEditDygnsdos, mEditFaktor})
        e->setFixedWidth(70);
    auto* rule = new QFormLayout;
    rule->addRow(label1, mEditTaljare);
    rule->addRow(label2, mEditDygnsdos);
    rule->addRow(QStringLiteral("="), mEditFaktor);
    auto* right = new QVBoxLayout;
    right->addWidget(mCheckBox1);
    right->addSpacing(12);
    right->addLayout(rule);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(mStringGrid1);
    layout->addLayout(right, 1);
    // This first call fills the result field before anything is typed.
    ruleChanged();

    connect(mStringGrid1, &StringGrid::cellEdited, this,
            [this](int row, int column, const QString& text) {
                // Edits outside the factor column are ignored.
                if (column == kFactorColumn)
                    factorEdited(row, text);
            });
    connect(mEditTaljare, &QLineEdit::textChanged, this, &TFormKolhkvot::ruleChanged);
    connect(mEditDygnsdos, &QLineEdit::textChanged, this, &TFormKolhkvot::ruleChanged);
    connect(&mSession.diabetes(), &velmora::DiabetesTools::gridsChanged, this,
            &TFormKolhkvot::refresh);
}

void TFormKolhkvot::factorEdited(int row, const QString& text)
{
    // Subtracting one turns the grid row into the hour: grid row 8 is hour 7.
    mSession.diabetes().setHourFactor(row - 1, text, mCheckBox1->isChecked());
    // refresh rewrites the factor column from the logs, so any hours setHourFactor filled besides
    // the typed one are shown as well.
    refresh();
    // The proposals of the time chart follow the factors.
    mSession.recalculate();
}

void TFormKolhkvot::ruleChanged()
{
    // When fiveHundredRule gives no value, the result field keeps its previous text.
    if (const auto factor = velmora::fiveHundredRule(mEditTaljare->text(), mEditDygnsdos->text()))
        mEditFaktor->setText(*factor);
}

void TFormKolhkvot::refresh()
{
    // Only factor cells that differ from the logs are written.
    const auto& factors = mSession.diabetes().logs().carbohydrateFactors;
    for (int h = 0; h < velmora::kCarbohydrateFactorRows; ++h)
        if (mStringGrid1->cell(h + 1, kFactorColumn) != factors[std::size_t(h)])
            mStringGrid1->setCell(h + 1, kFactorColumn, factors[std::size_t(h)]);
}
