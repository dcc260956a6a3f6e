#include "app/programwindows.h"
#include "app/session.h"
#include "app/tform1.h"
#include "app/tformladda.h"
#include "app/userworkspace.h"
#include "app/workingfiles.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));

    // The loading window is painted before anything slow happens.
    auto loading = std::make_unique<TFormLadda>();
    loading->show();
    loading->repaint();
    QApplication::processEvents();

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
    QString fatal;
    if (!session.start(workingDirectory, &fatal)) {
        loading.reset();
        if (exitAfterStart)
            std::fprintf(stderr, "%s\n", qPrintable(fatal));
        else
            QMessageBox::critical(nullptr, QApplication::applicationName(), fatal);
        return 1;
    }

    ProgramWindows windows(session);
    loading.reset();
    windows.mainWindow().show();
    if (exitAfterStart) {
        QApplication::processEvents();
        std::printf("%s\nstarted in %s\n", qPrintable(notice), qPrintable(workingDirectory));
        return 0;
    }
    if (!notice.isEmpty())
        QMessageBox::information(&windows.mainWindow(), QApplication::applicationName(), notice);
    return QApplication::exec();
}
