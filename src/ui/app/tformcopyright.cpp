/*
 * Builds the read-only sources window and refills it each time it is shown. The constructor lays
 * out an unwrapped memo over a right-aligned OK button that only hides the window. showEvent
 * rebuilds the text from the session's registers and food index, then grows the window to fit
 * before the base class shows it.
 */
#include "app/tformcopyright.h"

#include "app/helppages.h"
#include "app/session.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

TFormCopyright::TFormCopyright(velmora::Session& session, QWidget* parent)
    : TextWindow(QStringLiteral("FormCopyright"), parent), mSession(session),
      mMemo(new QPlainTextEdit(this))
{
    mMemo->setObjectName(QStringLiteral("MemoCopyright"));
    mMemo->setReadOnly(true);
    mMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mMemo, 1);
    layout->addLayout(buttons);
    applyDesignTexts();
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
}

void TFormCopyright::showEvent(QShowEvent* event)
{
    // The registers' counts as they are now: the user may have added own foods.
    const QStringList lines = velmora::sourcesLines(
        mSession.registers(), mSession.foodIndex(), QStringLiteral(VELMORA_VERSION),
        velmora::tableSources(mSession.workingDirectory()));
    mMemo->setPlainText(lines.join(QLatin1Char('\n')));
    // The window is sized to the widest line's pixel advance plus 60, and to one line spacing per
    // line plus two spare lines, plus 70; for example, 10 lines at 16 px spacing ask for 12*16+70
    // = 262 px. std::max never shrinks a larger size the user has set.
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, mMemo->fontMetrics().horizontalAdvance(line));
    resize(std::max(width(), widest + 60),
           std::max(height(), int(lines.size() + 2) * mMemo->fontMetrics().lineSpacing() + 70));
    TextWindow::showEvent(event);
}
