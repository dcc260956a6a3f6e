/*
 * Makes a read-only QPlainTextEdit that looks like a block of coloured text on the parent's own
 * background. It has no frame, wrapping, scroll bars or focus, and its height is fixed to exactly
 * the requested number of lines.
 */
#include "app/notelines.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QPlainTextEdit* noteLines(const char* name, const QColor& colour, int lines, QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setFocusPolicy(Qt::NoFocus);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Text, colour);
    // parent is dereferenced here, so it must not be null.
    palette.setColor(QPalette::Base, parent->palette().color(QPalette::Window));
    memo->setPalette(palette);
    // The fixed height is lines × line spacing plus the document margin on both sides and the
    // frame. With a margin of 4, no frame and a spacing of 16, three lines give 48 + 8 = 56
    // pixels.
    const int margins = int(memo->document()->documentMargin() * 2) + 2 * memo->frameWidth();
    memo->setFixedHeight(lines * memo->fontMetrics().lineSpacing() + margins);
    return memo;
}
