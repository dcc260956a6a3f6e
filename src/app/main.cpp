#include "app/programwindows.h"
#include "app/session.h"
#include "app/tform1.h"
#include "app/tformladda.h"
#include "app/workingfiles.h"

#include <QApplication>
#include <QMessageBox>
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

    // All working files and tables lie beside the program.
    const QString workingDirectory = velmora::enterWorkingDirectory(
        QCoreApplication::applicationFilePath(), velmora::programFileName());

    velmora::Session session;
    QString fatal;
    if (!session.start(workingDirectory, &fatal)) {
        loading.reset();
        QMessageBox::critical(nullptr, QApplication::applicationName(), fatal);
        return 1;
    }

    ProgramWindows windows(session);
    loading.reset();
    windows.mainWindow().show();
    return QApplication::exec();
}
