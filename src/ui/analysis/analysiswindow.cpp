#include "analysis/analysiswindow.h"

#include "app/session.h"

#include <QWindow>

AnalysisWindow::AnalysisWindow(const QString& objectName, velmora::Session& session,
                               velmora::Prompter& prompter, QWidget* mainWindow)
    : TextWindow(objectName), mSession(session), mPrompter(prompter), mMainWindow(mainWindow)
{
    // A hidden window is repainted when it is shown, so every figure it shows is current.
    connect(&mSession, &velmora::Session::recalculated, this, [this] {
        if (refreshesOnRecalculation())
            refresh();
    });
}

void AnalysisWindow::showEvent(QShowEvent* event)
{
    if (mMainWindow) {
        // Kept above the main window without being its child, so that neither window's
        // controls are found among the other's.
        winId();
        if (QWindow* own = windowHandle(); own && mMainWindow->windowHandle())
            own->setTransientParent(mMainWindow->windowHandle());
    }
    refresh();
    TextWindow::showEvent(event);
}
