#pragma once

#include "app/textwindow.h"

#include <QPointer>

namespace velmora {
class Prompter;
class Session;
} // namespace velmora

// A window over the current calculation: it repaints from the session after every
// recalculation while it is shown (and when it is shown), and, when given the main window,
// stays on top of it.
class AnalysisWindow : public TextWindow
{
    Q_OBJECT
public:
    // A hidden window; `mainWindow`, when given, is the window it stays on top of.
    AnalysisWindow(const QString& objectName, velmora::Session& session,
                   velmora::Prompter& prompter, QWidget* mainWindow);

protected:
    // Fills the controls from the session.
    virtual void refresh() = 0;
    // Whether a recalculation repaints the window now; by default while it is shown.
    virtual bool refreshesOnRecalculation() const { return isVisible(); }

    void showEvent(QShowEvent* event) override;

    velmora::Session& mSession;
    velmora::Prompter& mPrompter;

private:
    QPointer<QWidget> mMainWindow;
};
