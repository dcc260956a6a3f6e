#pragma once

#include "languages/windowtexts.h"

#include <QList>
#include <QWidget>

namespace velmora {
struct LanguageSwitch;
}

// Puts texts of a language set on the named controls of a window: the window caption, captions
// of buttons, labels, group boxes and menu items, radio group items, memo lines, string grid
// cells, chart titles and the titles of table columns by field name. Controls inside other
// windows owned by this one are not searched. Returns the texts that found no control.
QList<velmora::WindowText> applyWindowTexts(QWidget* window,
                                            const QList<velmora::WindowText>& texts);

// A secondary window: created once, hidden, shown on demand, and given the texts of each language
// switch under its object name.
class TextWindow : public QWidget
{
    Q_OBJECT
public:
    // A hidden window with the object name under which the language sets name its texts.
    TextWindow(const QString& objectName, QWidget* parent = nullptr);

    // Applies the texts a language switch gives this window; a set that does not cover the window
    // leaves every text as it is.
    virtual void applyLanguage(const velmora::LanguageSwitch& change);

protected:
    // Applies the Swedish set, which holds the design texts, when the window is built.
    void applyDesignTexts();
};
