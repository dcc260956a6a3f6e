#pragma once

#include <QColor>

class QPlainTextEdit;
class QWidget;

// A window's note: read-only lines in one colour on the window's background, without frame,
// scroll bars or focus, exactly `lines` lines high.
QPlainTextEdit* noteLines(const char* name, const QColor& colour, int lines, QWidget* parent);
