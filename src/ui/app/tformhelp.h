#pragma once

#include "app/textwindow.h"

class QTextBrowser;

namespace velmora {
class Session;
}

// The manual delivered with the program, shown inside the program: used when the manual cannot
// be handed to a browser.
class TFormHelp : public TextWindow
{
    Q_OBJECT
public:
    explicit TFormHelp(velmora::Session& session, QWidget* parent = nullptr);

    // The page view.
    QTextBrowser* browser() const { return mBrowser; }

public Q_SLOTS:
    // Shows the manual at the given part (empty: the beginning).
    void showManual(const QString& fragment = QString());

private:
    velmora::Session& mSession;
    QTextBrowser* mBrowser;
};
