#include "cli.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringConverter>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <string_view>

int main(int argc, char* argv[])
{
    // Reports are drawn with fonts, which need the GUI part of Qt, headless unless a platform
    // is asked for.
    bool drawsReports = false;
    for (int i = 1; i < argc; ++i)
        drawsReports = drawsReports || std::string_view(argv[i]) == "report";
    if (drawsReports && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> application;
    if (drawsReports)
        application = std::make_unique<QGuiApplication>(argc, argv);
    else
        application = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication& app = *application;
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Food names carry Swedish letters; the terminal gets them as UTF-8 whatever the locale.
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    velmora::cli::Io io{out, err};
    const int status =
        velmora::cli::run(app.arguments().mid(1), QCoreApplication::applicationFilePath(), io);
    out.flush();
    err.flush();
    return status;
}
