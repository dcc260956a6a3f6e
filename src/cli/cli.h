#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <vector>

namespace velmora {
class Session;
}

namespace velmora::cli {

// Exit statuses of velmora-cli.
enum ExitStatus {
    kExitOk = 0,
    kExitNotFound = 1,  // the food (or other item) asked for does not exist
    kExitUsage = 2,     // the arguments cannot be understood
    kExitDataError = 3, // the working directory, its tables or working files cannot be read
};

// Where a command writes: its output, and messages about failures.
struct Io
{
    QTextStream& out;
    QTextStream& err;
};

// Options that apply to every command.
struct GlobalOptions
{
    QString directory; // working directory given with --dir; empty: the program's own
};

// One command: its name, its arguments as shown in the usage text, a one-line description and
// the function that runs it with the arguments after the name.
struct Command
{
    QString name;
    QString arguments;
    QString summary;
    int (*run)(const QStringList& args, Io& io);
};

// Every command velmora-cli knows, in the order the usage text lists them.
const std::vector<Command>& commands();

// The usage text printed by --help.
QString usageText();

// Runs the command line (the arguments after the program name): global options, then a command
// and its arguments. The working directory becomes the --dir directory, or the directory of the
// program file. Returns the exit status.
int run(const QStringList& arguments, const QString& programFilePath, Io& io);

// Writes "velmora-cli: " and the message to the error stream, with a hint to --help, and
// returns kExitUsage.
int usageError(Io& io, const QString& message);

// Reads a whole number from `low` to `high` into `value`; false for anything else.
bool readIndex(const QString& text, int low, int high, int* value);

// The directory velmora-cli was started in, before the working directory became current;
// paths given on the command line are relative to it.
QString startDirectory();

// Starts the session on the working directory; when that fails, writes why to the error stream
// and returns false (the command then ends with kExitDataError).
bool startSession(Session& session, Io& io);

// The "show" command: the values per 100 g of one food.
int runShow(const QStringList& args, Io& io);

// The "search" command: the food list of the keyword search.
int runSearch(const QStringList& args, Io& io);

// The "stat" command: statistik.skv over a folder of calculations.
int runStat(const QStringList& args, Io& io);

// The "report" command: the printout of a calculation as a PDF, HTML, RTF, Excel or text file.
int runReport(const QStringList& args, Io& io);

// The "survey" command: the compilation of a diet registration project as .xlsx or .skv.
int runSurvey(const QStringList& args, Io& io);

} // namespace velmora::cli
