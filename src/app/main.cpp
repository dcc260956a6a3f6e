#include "app/programwindows.h"
#include "app/session.h"
#include "app/tform1.h"
#include "app/tformladda.h"
#include "app/userworkspace.h"
#include "app/workingfiles.h"
#include "base/steptimer.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

// With --timing the program measures its start-up: it prints each step's part and the time from
// the start of main to the main window ready for input (painted, with nothing left queued), then
// ends.
class StartupReport : public QObject
{
public:
    explicit StartupReport(velmora::StepTimer& steps) : mSteps(steps) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !mPainted) {
            mPainted = true;
            // The timer fires once the paint and everything queued before it are done.
            QTimer::singleShot(0, this, [this] {
                mSteps.mark(QStringLiteral("first paint"));
                for (const velmora::StepTimer::Step& s : mSteps.steps())
                    std::printf("step %s: %.1f ms\n", qPrintable(s.name), s.ms);
                std::printf("interactive: %.1f ms\n", mSteps.totalMs());
                std::fflush(stdout);
                QApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    velmora::StepTimer& mSteps;
    bool mPainted = false;
};

} // namespace

int main(int argc, char* argv[])
{
    velmora::StepTimer steps;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    const bool timing = QApplication::arguments().contains(QStringLiteral("--timing"));
    steps.mark(QStringLiteral("application"));

    // The loading window is painted before anything slow happens.
    auto loading = std::make_unique<TFormLadda>();
    loading->show();
    loading->repaint();
    QApplication::processEvents();
    steps.mark(QStringLiteral("loading window"));

    // In the build tree the working files and tables lie beside the program; an installed
    // program works in the user's own copy of the installed data.
    QString notice;
    QString failure;
    const QString workingDirectory = velmora::chooseWorkingDirectory(
        QCoreApplication::applicationFilePath(), velmora::programFileName(), &notice, &failure);
    // A smoke test of an installation starts the program, lets it reach its main window and
    // ends it, with the messages on the terminal instead of in boxes.
    const bool exitAfterStart = qEnvironmentVariableIsSet("VELMORA_EXIT_AFTER_START");
    if (workingDirectory.isEmpty()) {
        loading.reset();
        if (exitAfterStart)
            std::fprintf(stderr, "%s\n", qPrintable(failure));
        else
            QMessageBox::critical(nullptr, QApplication::applicationName(), failure);
        return 1;
    }

    velmora::Session session;
    steps.mark(QStringLiteral("session"));
    session.setStartupTimer(&steps);
    QString fatal;
    if (!session.start(workingDirectory, &fatal)) {
        loading.reset();
        if (exitAfterStart)
            std::fprintf(stderr, "%s\n", qPrintable(fatal));
        else
            QMessageBox::critical(nullptr, QApplication::applicationName(), fatal);
        return 1;
    }
    session.setStartupTimer(nullptr);

    ProgramWindows windows(session);
    steps.mark(QStringLiteral("windows"));
    loading.reset();
    StartupReport report(steps);
    if (timing)
        windows.mainWindow().installEventFilter(&report);
    windows.mainWindow().show();
    steps.mark(QStringLiteral("show"));
    if (exitAfterStart) {
        QApplication::processEvents();
        std::printf("%s\nstarted in %s\n", qPrintable(notice), qPrintable(workingDirectory));
        return 0;
    }
    if (!notice.isEmpty())
        QMessageBox::information(&windows.mainWindow(), QApplication::applicationName(), notice);
    return QApplication::exec();
}
