/*
 * Parses the velmora-cli command line and hands it to one command. run() reads global options up
 * to the first argument without a leading dash and looks that name up in the table from
 * commands(). It then makes the chosen directory current and calls the command's function with the
 * remaining arguments. It records the starting directory first, so commands can still resolve the
 * paths the user typed after the working directory has changed. The helpers below are shared by
 * the commands for messages, number options and starting the session.
 */
#include "cli.h"

#include "app/session.h"
#include "app/userworkspace.h"
#include "app/workingfiles.h"

#include <QDir>
#include <QFileInfo>

namespace velmora::cli {

const std::vector<Command>& commands()
{
    // Built once on first use. The usage text and the name look-up in run() both walk it in this
    // order.
    static const std::vector<Command> table{
        {QStringLiteral("show"), QStringLiteral("KOD [--all]"),
         QStringLiteral("Visar livsmedlets näringsvärden per 100 g: de valda näringsämnena, "
                        "alla med --all."),
         &runShow},
        {QStringLiteral("search"),
         QStringLiteral("[--dabas] [--norsk] [--dansk] [--no-svensk] [--expired] [--keys] ORD..."),
         QStringLiteral("Söker livsmedel på namn som sökrutan gör och skriver livsmedelslistan, "
                        "en rad per livsmedel eller rubrik (nyckelraderna med --keys)."),
         &runSearch},
        {QStringLiteral("stat"),
         QStringLiteral("MAPP --type 0|1|2|3 [--selection FIL] [--meal-sums-only] [--summary] "
                        "[--nutrient INDEX] [--continue]"),
         QStringLiteral("Skriver statistik.skv i MAPP över alla beräkningar (*.velm) i den, som "
                        "statistikfönstret gör."),
         &runStat},
        {QStringLiteral("report"),
         QStringLiteral("FIL.velm --scope meal|day|all [--day N] [--meal N] [--detail 0..3] "
                        "[--compressed] [--no-bars] [--no-energy] [--info] [--pies] -o UT"),
         QStringLiteral("Skriver utskriften av en beräkning till UT (.pdf .html .rtf .xlsx .txt), "
                        "som fönstret Välj typ av utskrift gör."),
         &runReport},
        {QStringLiteral("survey"), QStringLiteral("compile PROJEKT.skv -o UT.xlsx|UT.skv"),
         QStringLiteral("Skriver sammanställningen av en kostregistrering (måltider, dagsummor "
                        "och medelvärden per person) som Excel-arbetsbok eller semikolonfil."),
         &runSurvey},
    };
    return table;
}

QString usageText()
{
    QString text = QStringLiteral("Användning: velmora-cli [--dir KATALOG] KOMMANDO [ARGUMENT]\n"
                                  "\n"
                                  "Kommandon:\n");
    // Each command takes two lines: its name and arguments, then the summary indented below.
    for (const Command& c : commands())
        text += QStringLiteral("  %1 %2\n      %3\n").arg(c.name, c.arguments, c.summary);
    text += QStringLiteral(
        "\n"
        "Flaggor:\n"
        "  --dir KATALOG  arbetskatalog med tabeller och arbetsfiler (annars programmets "
        "katalog)\n"
        "  -h, --help     visar denna text\n"
        "\n"
        "Slutstatus: 0 klart, 1 finns ej eller kan inte läsas, 2 felaktiga argument, 3 tabeller "
        "eller "
        "arbetsfiler kan inte läsas.\n");
    return text;
}

namespace {
QString gStartDirectory;
} // namespace

QString startDirectory()
{
    // Empty until run() has stored it; in that case the current directory is returned.
    return gStartDirectory.isEmpty() ? QDir::currentPath() : gStartDirectory;
}

bool startSession(Session& session, Io& io)
{
    QString message;
    // By the time a command calls this, run() has made the working directory current.
    if (session.start(QDir::currentPath(), &message))
        return true;
    io.err << "velmora-cli: " << message << "\n";
    return false;
}

bool readIndex(const QString& text, int low, int high, int* value)
{
    bool ok = false;
    *value = text.toInt(&ok);
    return ok && *value >= low && *value <= high;
}

int usageError(Io& io, const QString& message)
{
    io.err << "velmora-cli: " << message << "\n"
           << "Skriv velmora-cli --help för hjälp.\n";
    return kExitUsage;
}

int run(const QStringList& arguments, const QString& programFilePath, Io& io)
{
    gStartDirectory = QDir::currentPath();
    GlobalOptions options;
    int i = 0;
    // Only options before the command name are global. -h or --help there prints the usage and
    // ends at once with status 0.
    for (; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            io.out << usageText();
            return kExitOk;
        }
        if (a == QLatin1String("--dir")) {
            // The next argument is taken as the directory whatever it looks like, so "--dir
            // --help" names a directory called --help.
            if (++i >= arguments.size() || arguments[i].isEmpty())
                return usageError(io, QStringLiteral("--dir behöver en katalog."));
            options.directory = arguments[i];
        } else if (a.startsWith(QLatin1String("--dir="))) {
            options.directory = a.mid(6);
            if (options.directory.isEmpty())
                return usageError(io, QStringLiteral("--dir behöver en katalog."));
        } else if (a.startsWith(QLatin1Char('-'))) {
            return usageError(io, QStringLiteral("okänd flagga \"%1\".").arg(a));
        } else {
            break;
        }
    }
    // Reached when every argument was a global option, or when there were no arguments.
    if (i >= arguments.size())
        return usageError(io, QStringLiteral("inget kommando angivet."));

    const QString name = arguments[i];
    const Command* command = nullptr;
    for (const Command& c : commands())
        if (c.name == name)
            command = &c;
    if (!command)
        return usageError(io, QStringLiteral("okänt kommando \"%1\".").arg(name));

    // Without --dir, the directory is chosen from the program file path. With --dir, a directory
    // that is missing or cannot be made current ends with status 3 before the command runs.
    if (options.directory.isEmpty()) {
        enterReadingDirectory(programFilePath, cliProgramFileName());
    } else if (!QFileInfo(options.directory).isDir() || !QDir::setCurrent(options.directory)) {
        io.err << "velmora-cli: katalogen " << QDir::toNativeSeparators(options.directory)
               << " finns inte.\n";
        return kExitDataError;
    }
    // The command sees only the arguments after its own name.
    return command->run(arguments.mid(i + 1), io);
}

} // namespace velmora::cli
