/*
 * Edits the food-advice texts read from the advice text file in the working directory. The
 * constructor builds one radio button per text in a four-column grid and one unwrapped memo per
 * text. All memos are loaded at the start and only the first is visible. Choosing a button swaps
 * which memo is shown, and the save button gathers every memo's lines and writes the whole file
 * through the prompter.
 */
#include "app/tforminfotext.h"

#include "app/session.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using velmora::AdviceTexts;

TFormInfotext::TFormInfotext(velmora::Session& session, velmora::Prompter& prompter,
                             QWidget* parent)
    : TextWindow(QStringLiteral("FormInfotext"), parent), mSession(session), mPrompter(prompter),
      mRadioGroup1(new QGroupBox(this)), mChoice(new QButtonGroup(this))
{
    mRadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // Four levels side by side for each of the eight nutrients.
    auto* items = new QGridLayout(mRadioGroup1);
    const QStringList captions = AdviceTexts::captions();
    // Button ids are 0-based while text numbers start at 1; for example, item 5 lands in row 1,
    // column 1 and stands for text 6.
    for (int i = 0; i < AdviceTexts::kCount; ++i) {
        auto* b = new QRadioButton(captions[i], mRadioGroup1);
        b->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i + 1));
        mChoice->addButton(b, i);
        items->addWidget(b, i / 4, i % 4);
    }
    // Checking the first button keeps checkedId() from being -1, so chosenText() starts at 1,
    // matching the visible Memo1.
    mChoice->button(0)->setChecked(true);

    const AdviceTexts texts =
        AdviceTexts::fromFile(session.workingFile(velmora::adviceTextFileName()));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mRadioGroup1);
    for (int k = 1; k <= AdviceTexts::kCount; ++k) {
        auto* m = new QPlainTextEdit(this);
        m->setObjectName(QStringLiteral("Memo%1").arg(k));
        m->setPlainText(texts.text(k).join(QLatin1Char('\n')));
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        m->setVisible(k == 1);
        mMemos << m;
        layout->addWidget(m, 1);
    }
    auto* save = new QPushButton(this);
    save->setObjectName(QStringLiteral("Button1"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save);
    layout->addLayout(buttons);
    applyDesignTexts();
    resize(620, 480);

    connect(mChoice, &QButtonGroup::idClicked, this, &TFormInfotext::RadioGroup1Click);
    connect(save, &QPushButton::clicked, this, &TFormInfotext::Button1Click);
}

int TFormInfotext::chosenText() const
{
    // checkedId is the 0-based button id, so adding one gives the 1-based text number.
    return mChoice->checkedId() + 1;
}

void TFormInfotext::RadioGroup1Click(int item)
{
    for (QPlainTextEdit* m : mMemos)
        m->hide();
    // QList::value gives nullptr for an id out of range, so an unknown item leaves every memo
    // hidden.
    if (QPlainTextEdit* m = mMemos.value(item)) {
        m->show();
        m->setFocus();
    }
}

void TFormInfotext::Button1Click()
{
    AdviceTexts texts;
    // Every memo is written, not only the one shown, because edits in hidden memos are kept in
    // their widgets; an empty memo is saved as no lines rather than one empty line.
    for (int k = 1; k <= AdviceTexts::kCount; ++k) {
        const QString text = mMemos[k - 1]->toPlainText();
        texts.setText(k, text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n')));
    }
    texts.save(mSession.workingFile(velmora::adviceTextFileName()), mPrompter);
}
