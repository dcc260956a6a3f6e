#include "importer.h"
#include "importerror.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <exception>

// Builds the program's tables from the table sources; run by the build with
// --source <repo>/data/source --out <build>/bin.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-import"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Builds Velmora's tables (one SQLite file each) from the table sources."));
    parser.addHelpOption();
    const QCommandLineOption sourceOption(QStringLiteral("source"),
                                          QStringLiteral("Folder with the table sources."),
                                          QStringLiteral("folder"));
    const QCommandLineOption outOption(QStringLiteral("out"),
                                       QStringLiteral("Folder that receives the tables."),
                                       QStringLiteral("folder"));
    parser.addOption(sourceOption);
    parser.addOption(outOption);
    parser.process(app);
    if (!parser.isSet(sourceOption) || !parser.isSet(outOption)) {
        std::fprintf(stderr, "velmora-import: --source and --out are required\n%s",
                     qPrintable(parser.helpText()));
        return 2;
    }

    try {
        const velmora::import::ImportSummary summary =
            velmora::import::importTables(parser.value(sourceOption), parser.value(outOption));
        QStringList counts;
        for (const auto& [table, rows] : summary)
            counts << QStringLiteral("%1 %2").arg(table).arg(rows);
        std::printf("velmora-import: tables built in %s (rows: %s)\n",
                    qPrintable(parser.value(outOption)),
                    qPrintable(counts.join(QStringLiteral(", "))));
        return 0;
    } catch (const velmora::import::ImportError& e) {
        std::fprintf(stderr, "velmora-import: %s\n%s", qPrintable(e.message()),
                     e.tablesUntouched() ? "No table was changed.\n" : "");
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-import: %s\n", e.what());
        return 1;
    }
}
