/*
 * Commercial register grid window that adds a two-line red note at index 1 of the window layout,
 * directly below its first item.
 */
#include "nutrients/tformdabas.h"

#include "app/notelines.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TFormDabas::TFormDabas(velmora::Session& session, velmora::Prompter& prompter, QWidget* parent)
    : RegisterGridWindow(velmora::RegisterWindow::Commercial, QStringLiteral("FormDabas"), session,
                         prompter, parent)
{
    QPlainTextEdit* memo2 = noteLines("Memo2", QColor(170, 0, 0), 2, this);
    windowLayout()->insertWidget(1, memo2);
    applyDesignTexts();
}
