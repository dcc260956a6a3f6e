#include "app/tform1.h"
#include "app/tformladda.h"

#include <QApplication>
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

    TForm1 mainWindow;
    mainWindow.show();
    loading.reset();
    return QApplication::exec();
}
