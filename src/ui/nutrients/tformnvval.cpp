#include "nutrients/tformnvval.h"

#include "app/session.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using velmora::NutrientSelection;

namespace {

constexpr int kFirstAminoAcid = 66;
constexpr int kLastAminoAcid = 83;
// Rows per column of the general nutrients, so that the 50 of them fill three columns.
constexpr int kRowsPerColumn = 17;

QLabel* namedLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QPushButton* namedButton(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

Tformnvval::Tformnvval(velmora::Session& session, velmora::Prompter& prompter, QWidget* parent)
    : TextWindow(QStringLiteral("formnvval"), parent), mSession(session), mPrompter(prompter),
      mLabel1(namedLabel("Label1", this)), mLabel2(namedLabel("Label2", this)),
      mMemo1(new QPlainTextEdit(this)), mButton1(namedButton("Button1", this)),
      mButton2(namedButton("Button2", this)), mButton3(namedButton("Button3", this))
{
    const velmora::NutrientCatalogue& catalogue = session.catalogue();
    for (int field = velmora::kFirstNutrientField; field <= velmora::kLastNutrientField; ++field) {
        if (!NutrientSelection::hasCheckBox(field))
            continue;
        auto* box = new QCheckBox(velmora::selectionCheckBoxCaption(field, catalogue), this);
        box->setObjectName(velmora::selectionCheckBoxName(field));
        mBoxes.insert(field, box);
    }

    mMemo1->setObjectName(QStringLiteral("Memo1"));
    mMemo1->setReadOnly(true);
    mMemo1->setFrameShape(QFrame::NoFrame);
    mMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mMemo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mMemo1->setBackgroundRole(QPalette::Window);
    mMemo1->setFixedHeight(3 * fontMetrics().lineSpacing());
    QFont labelFont = mLabel1->font();
    labelFont.setBold(true);
    mLabel1->setFont(labelFont);
    mLabel2->setFont(labelFont);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(18);
    QVBoxLayout* column = nullptr;
    int inColumn = kRowsPerColumn;
    for (auto it = mBoxes.cbegin(); it != mBoxes.cend() && it.key() < kFirstAminoAcid; ++it) {
        if (inColumn == kRowsPerColumn) {
            column = new QVBoxLayout;
            column->setSpacing(2);
            columns->addLayout(column);
            inColumn = 0;
        }
        column->addWidget(it.value());
        ++inColumn;
    }
    if (column)
        column->addStretch(1);

    auto* aminoAcids = new QVBoxLayout;
    aminoAcids->setSpacing(2);
    aminoAcids->addWidget(mLabel2);
    for (int field = kFirstAminoAcid; field <= kLastAminoAcid; ++field)
        aminoAcids->addWidget(mBoxes.value(field));
    aminoAcids->addWidget(mMemo1);
    aminoAcids->addStretch(1);
    columns->addLayout(aminoAcids);

    auto* rest = new QVBoxLayout;
    rest->setSpacing(2);
    for (int field = kLastAminoAcid + 1; field <= velmora::kLastNutrientField; ++field)
        rest->addWidget(mBoxes.value(field));
    rest->addStretch(1);
    for (QPushButton* button : {mButton1, mButton2, mButton3}) {
        button->setMinimumWidth(90);
        rest->addWidget(button);
    }
    columns->addLayout(rest);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mLabel1);
    layout->addSpacing(6);
    layout->addLayout(columns);

    applyDesignTexts();
    // The amino acid boxes carry the catalogue's names, which a language set leaves alone.
    mLabel2->setVisible(velmora::showsAminoAcidHeading(catalogue));
    mButton1->setDefault(true);

    connect(mButton1, &QPushButton::clicked, this, &Tformnvval::Button1Click);
    connect(mButton2, &QPushButton::clicked, this, &Tformnvval::Button2Click);
    connect(mButton3, &QPushButton::clicked, this, &Tformnvval::Button3Click);

    showBoxes(session.selection());
}

NutrientSelection Tformnvval::tickedBoxes() const
{
    NutrientSelection ticked;
    for (auto it = mBoxes.cbegin(); it != mBoxes.cend(); ++it)
        ticked.setSelected(it.key(), it.value()->isChecked());
    return ticked;
}

void Tformnvval::showBoxes(const NutrientSelection& boxes)
{
    for (auto it = mBoxes.cbegin(); it != mBoxes.cend(); ++it)
        it.value()->setChecked(boxes.isSelected(it.key()));
}

void Tformnvval::Button1Click()
{
    mSession.confirmSelection(tickedBoxes());
    hide();
}

void Tformnvval::Button2Click()
{
    mSession.saveSelectionGroup(tickedBoxes(), mPrompter);
}

void Tformnvval::Button3Click()
{
    if (const auto boxes = mSession.loadSelectionGroup(tickedBoxes(), mPrompter))
        showBoxes(*boxes);
}

void Tformnvval::closeEvent(QCloseEvent* event)
{
    Button1Click();
    event->accept();
}
