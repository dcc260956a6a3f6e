#include "nutrients/tformnvval.h"

#include "app/session.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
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
      mMemo1(namedLabel("Memo1", this)), mButton1(namedButton("Button1", this)),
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

    // A note, not an input: shown as plain text that takes the room its lines need.
    mMemo1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    mMemo1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont labelFont = mLabel1->font();
    labelFont.setBold(true);
    mLabel1->setFont(labelFont);
    mLabel2->setFont(labelFont);

    // One grid, so that the boxes of all columns stand on the same lines: three columns of the
    // general nutrients, the amino acids in two columns under their heading with the note below
    // them, and the reserve nutrients beside the buttons.
    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(16);
    boxes->setVerticalSpacing(2);
    int index = 0;
    for (auto it = mBoxes.cbegin(); it != mBoxes.cend() && it.key() < kFirstAminoAcid; ++it) {
        boxes->addWidget(it.value(), index % kRowsPerColumn, index / kRowsPerColumn);
        ++index;
    }
    const int aminoColumn = (index + kRowsPerColumn - 1) / kRowsPerColumn;
    constexpr int kAminoAcidsPerColumn = (kLastAminoAcid - kFirstAminoAcid + 2) / 2;
    boxes->addWidget(mLabel2, 0, aminoColumn, 1, 2);
    for (int field = kFirstAminoAcid; field <= kLastAminoAcid; ++field) {
        const int i = field - kFirstAminoAcid;
        boxes->addWidget(mBoxes.value(field), 1 + i % kAminoAcidsPerColumn,
                         aminoColumn + i / kAminoAcidsPerColumn);
    }
    boxes->addWidget(mMemo1, 2 + kAminoAcidsPerColumn, aminoColumn, 3, 2);
    const int restColumn = aminoColumn + 2;
    int row = 0;
    for (int field = kLastAminoAcid + 1; field <= velmora::kLastNutrientField; ++field)
        boxes->addWidget(mBoxes.value(field), row++, restColumn);
    row = kRowsPerColumn - 3;
    for (QPushButton* button : {mButton1, mButton2, mButton3}) {
        button->setMinimumWidth(96);
        boxes->addWidget(button, row++, restColumn);
    }
    boxes->setColumnMinimumWidth(restColumn, 100);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addWidget(mLabel1);
    layout->addSpacing(8);
    layout->addLayout(boxes);
    layout->setSizeConstraint(QLayout::SetFixedSize);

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

void Tformnvval::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves as Cancel would: nothing is saved and the boxes show the selection again.
    if (event->key() == Qt::Key_Escape) {
        showBoxes(mSession.selection());
        hide();
        return;
    }
    TextWindow::keyPressEvent(event);
}

void Tformnvval::closeEvent(QCloseEvent* event)
{
    Button1Click();
    event->accept();
}
