/*
 * Runs the search subcommand. Flags become FoodSearchOptions, and the remaining words are joined
 * into one search text. The food index is built from the current directory, with the Dabas
 * register added only on request. searchFoods is then run and either the names or the key lines of
 * its list are printed. The exit status is kExitOk when the result counts at least one food and
 * kExitNotFound otherwise.
 */
#include "cli.h"

#include "nutrients/foodindex.h"
#include "nutrients/foodsearch.h"

#include <QDir>

namespace velmora::cli {

namespace {

// Printed for -h or --help. It describes the flags the loop in runSearch accepts.
QString searchUsage()
{
    return QStringLiteral(
        "Användning: velmora-cli search [--dabas] [--norsk] [--dansk] [--no-svensk] [--expired] "
        "[--keys] ORD...\n"
        "Söker som sökrutan i huvudfönstret: orden sätts ihop med ett blanksteg till söktexten "
        "och livsmedelslistan skrivs, en rad per livsmedel och en per avsnittsrubrik. Hittas "
        "inget skrivs raden \"Ingen träff på\" och slutstatus blir 1.\n"
        "\n"
        "  --dabas      söker även i Dabas (läser in registret först)\n"
        "  --norsk      tar med norsk mat\n"
        "  --dansk      tar med dansk mat\n"
        "  --no-svensk  utan svensk mat\n"
        "  --expired    tar med artiklar som UTGÅTT\n"
        "  --keys       skriver nyckelraderna (namn{kod}portion@enhet) i stället för namnen\n"
        "  --           det som följer är ord, även om det börjar med -\n");
}

} // namespace

int runSearch(const QStringList& args, Io& io)
{
    FoodSearchOptions options;
    bool keys = false;
    QStringList words;
    bool onlyWords = false;
    for (const QString& a : args) {
        // An argument is a word once "--" has been seen, when it does not start with "-", or when
        // it is a lone "-". For example, "search -- -x mjölk" gives the words "-x" and "mjölk". A
        // second "--" after the first also counts as a word.
        if (onlyWords || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            words << a;
        } else if (a == QLatin1String("--")) {
            onlyWords = true;
        } else if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            // Help returns at once at its position, so any unknown flag after it is never checked.
            io.out << searchUsage();
            return kExitOk;
        } else if (a == QLatin1String("--dabas")) {
            options.commercial = true;
        } else if (a == QLatin1String("--norsk")) {
            options.norwegian = true;
        } else if (a == QLatin1String("--dansk")) {
            options.danish = true;
        } else if (a == QLatin1String("--no-svensk")) {
            options.swedish = false;
        } else if (a == QLatin1String("--expired")) {
            options.showExpired = true;
        } else if (a == QLatin1String("--keys")) {
            keys = true;
        } else {
            return usageError(io, QStringLiteral("search: okänd flagga \"%1\".").arg(a));
        }
    }
    // The words are joined with single blanks, so "röd paprika" passed as two arguments gives "röd
    // paprika". A single empty argument leaves the text empty, and the search is refused.
    const QString text = words.join(QLatin1Char(' '));
    if (text.isEmpty())
        return usageError(io, QStringLiteral("search behöver ett sökord."));

    const QString dir = QDir::currentPath();
    FoodIndex index;
    // The startup indexes are always built first. loadCommercial runs only with --dabas and after
    // that build. Either failure prints the index's errorString and stops with kExitDataError.
    if (!index.buildStartupIndexes(dir)) {
        io.err << "velmora-cli: " << index.errorString() << "\n";
        return kExitDataError;
    }
    if (options.commercial && !index.loadCommercial(dir)) {
        io.err << "velmora-cli: " << index.errorString() << "\n";
        return kExitDataError;
    }
    // Capacity messages only warn on the error stream; the search still runs.
    for (const QString& message : index.capacityMessages())
        io.err << "velmora-cli: " << message << "\n";

    const FoodSearchResult result = searchFoods(index, options, text);
    for (const QString& line : keys ? result.list.keys : result.list.names)
        io.out << line << "\n";
    return result.count > 0 ? kExitOk : kExitNotFound;
}

} // namespace velmora::cli
