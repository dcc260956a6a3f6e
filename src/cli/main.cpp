#include "cli.h"

#include <QCoreApplication>
#include <QStringConverter>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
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
