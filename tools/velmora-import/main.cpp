/*
 * Command-line entry of the import tool. Without positional arguments it builds all tables from
 * --source into --out through importTables. With a command and one file it runs one of three
 * imports into a working directory, which is --dir or the user's default. Results go to standard
 * output and faults to standard error; the exit code is 0 on success, 1 on an import fault and 2
 * on wrong arguments, and an ImportError also reports whether the tables were left unchanged.
 */
#include "agencyupdate.h"
#include "importer.h"
#include "importerror.h"
#include "norwegiantable.h"
#include "openfoodfacts.h"

#include "app/userworkspace.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <exception>
#include <unistd.h>

namespace {

using namespace velmora::import;

// One line each on standard output.
void print(const QStringList& lines)
{
    for (const QString& line : lines)
        std::printf("%s\n", qPrintable(line));
}

// A bar on the terminal for long reads; nothing when the error output is not a terminal.
class ProgressBar
{
public:
    // The bar is drawn only when standard error is a terminal and the total is positive; the
    // latter also keeps update() from dividing by zero.
    explicit ProgressBar(qint64 total) : mTotal(total), mShown(isatty(fileno(stderr)) && total > 0)
    {
    }

    void update(qint64 done)
    {
        if (!mShown)
            return;
        // Capped at 100 in case the count passes the total; 1536 done of 4096 gives 37 (37.5
        // rounded down).
        const int percent = int(std::min<qint64>(100, done * 100 / mTotal));
        // Redrawing only on a new percentage keeps output to about 101 writes however often
        // update() is called.
        if (percent == mPercent)
            return;
        mPercent = percent;
        // The bar is 40 characters wide: 37 % fills 14 (37 * 40 / 100 = 14.8) and pads 26 spaces,
        // and "\r" redraws over the same line.
        const int filled = percent * 40 / 100;
        std::fprintf(stderr, "\r[%s%s] %3d %%", std::string(std::size_t(filled), '#').c_str(),
                     std::string(std::size_t(40 - filled), ' ').c_str(), percent);
        std::fflush(stderr);
    }

    void finish()
    {
        // A line break is only needed if something was drawn, which mPercent >= 0 shows.
        if (mShown && mPercent >= 0)
            std::fprintf(stderr, "\n");
    }

private:
    qint64 mTotal;
    bool mShown;
    // -1 means nothing drawn yet, so the first update() always draws.
    int mPercent = -1;
};

// Both folders are required; faults from importTables are not caught here but by main.
int runBuild(const QCommandLineParser& parser, const QCommandLineOption& source,
             const QCommandLineOption& out)
{
    if (!parser.isSet(source) || !parser.isSet(out)) {
        std::fprintf(stderr, "velmora-import: --source and --out are required\n%s",
                     qPrintable(parser.helpText()));
        return 2;
    }
    const ImportSummary summary = importTables(parser.value(source), parser.value(out));
    QStringList counts;
    // Each table becomes "name count", as in "normer 25".
    for (const auto& [table, rows] : summary)
        counts << QStringLiteral("%1 %2").arg(table).arg(rows);
    std::printf("velmora-import: tables built in %s (rows: %s)\n", qPrintable(parser.value(out)),
                qPrintable(counts.join(QStringLiteral(", "))));
    return 0;
}

} // namespace

// Builds the program's tables from the table sources (run by the build with
// --source <repo>/data/source --out <build>/bin), or brings outside data into a working
// directory's tables: "agency", "matvaretabellen" and "openfoodfacts".
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-import"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral(
            "Builds Velmora's tables (one SQLite file each) from the table sources, or imports\n"
            "outside data into a working directory:\n"
            "  agency FILE.csv [--units enheter.csv]   a new edition of the food agency's table\n"
            "  matvaretabellen foods.json [--groups food-groups.json] [--edition YEAR]\n"
            "                                          the Norwegian food table\n"
            "  openfoodfacts FILE.csv [--country sweden|all]\n"
            "                                          products of an Open Food Facts export\n"
            "The working directory is --dir, by default the user's (%1).")
            .arg(velmora::userWorkingDirectory()));
    parser.addHelpOption();
    const QCommandLineOption sourceOption(QStringLiteral("source"),
                                          QStringLiteral("Folder with the table sources."),
                                          QStringLiteral("folder"));
    const QCommandLineOption outOption(QStringLiteral("out"),
                                       QStringLiteral("Folder that receives the tables."),
                                       QStringLiteral("folder"));
    const QCommandLineOption dirOption(QStringLiteral("dir"),
                                       QStringLiteral("Working directory whose tables change."),
                                       QStringLiteral("folder"));
    const QCommandLineOption unitsOption(QStringLiteral("units"),
                                         QStringLiteral("Household units for the agency's foods."),
                                         QStringLiteral("file"));
    const QCommandLineOption groupsOption(QStringLiteral("groups"),
                                          QStringLiteral("The Norwegian table's food groups."),
                                          QStringLiteral("file"));
    const QCommandLineOption editionOption(
        QStringLiteral("edition"),
        QStringLiteral("Edition of the Norwegian table (default: the file's date)."),
        QStringLiteral("text"));
    const QCommandLineOption countryOption(
        QStringLiteral("country"),
        QStringLiteral("Products of this country only (default sweden)."), QStringLiteral("name"),
        QStringLiteral("sweden"));
    // The options are registered in one loop; each is accepted with any command and ignored where
    // unused.
    for (const auto* o : {&sourceOption, &outOption, &dirOption, &unitsOption, &groupsOption,
                          &editionOption, &countryOption})
        parser.addOption(*o);
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("agency, matvaretabellen or openfoodfacts"));
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The file to import."));
    // process() ends the program itself for --help and for unknown options.
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    try {
        // No positional arguments selects the build; --dir, --units and the other import options
        // are then ignored.
        if (args.isEmpty())
            return runBuild(parser, sourceOption, outOption);
        const QString command = args.at(0);
        // Exactly a command and a file; a third argument or an unknown command prints the help and
        // exits with 2.
        if (args.size() != 2 ||
            !QStringList{QStringLiteral("agency"), QStringLiteral("matvaretabellen"),
                         QStringLiteral("openfoodfacts")}
                 .contains(command)) {
            std::fprintf(stderr, "velmora-import: expected a command and one file\n%s",
                         qPrintable(parser.helpText()));
            return 2;
        }
        const QString file = args.at(1);
        // Without --dir, imports change the user's working directory.
        const QString dir =
            parser.isSet(dirOption) ? parser.value(dirOption) : velmora::userWorkingDirectory();
        if (command == QLatin1String("agency")) {
            const AgencyUpdate update = updateAgencyTable(file, parser.value(unitsOption), dir);
            print(update.reportLines());
        } else if (command == QLatin1String("matvaretabellen")) {
            // Without --edition, the file's last modification date in ISO form (year-month-day)
            // names the edition.
            const QString edition =
                parser.isSet(editionOption)
                    ? parser.value(editionOption)
                    : QFileInfo(file).lastModified().date().toString(Qt::ISODate);
            const auto [stored, replaced] =
                importNorwegianTable(file, parser.value(groupsOption), edition, dir);
            std::printf("velmora-import: %d Norwegian foods in lunova100 (edition %s), %d earlier "
                        "ones replaced.\n",
                        stored, qPrintable(edition), replaced);
        } else {
            // The bar's total is the file's size, and the import's progress count is measured
            // against it.
            ProgressBar bar(QFileInfo(file).size());
            const ProductImport result = importProductFile(file, parser.value(countryOption), dir,
                                                           [&](qint64 done) { bar.update(done); });
            // Called only after a successful import; on a thrown error the bar's line is left
            // unfinished before the message.
            bar.finish();
            std::printf("velmora-import: %lld product lines read, %lld products taken into dabas "
                        "(edition %s).\n"
                        "Skipped: %lld without a name, %lld not of %s, %lld without values, %lld "
                        "without a barcode; %lld codes given twice (the later line kept).\n",
                        qlonglong(result.rows), qlonglong(result.taken), qPrintable(result.edition),
                        qlonglong(result.noName), qlonglong(result.otherCountry),
                        qPrintable(parser.value(countryOption)), qlonglong(result.noValues),
                        qlonglong(result.noCode), qlonglong(result.repeated));
        }
        return 0;
    } catch (const ImportError& e) {
        // This handler precedes the std::exception one; ImportError derives from
        // std::runtime_error, so in the other order the note on unchanged tables would be lost.
        std::fprintf(stderr, "velmora-import: %s\n%s", qPrintable(e.message()),
                     e.tablesUntouched() ? "No table was changed.\n" : "");
        return 1;
    } catch (const std::exception& e) {
        // Any other exception also exits with 1 but makes no claim about the tables.
        std::fprintf(stderr, "velmora-import: %s\n", e.what());
        return 1;
    }
}
