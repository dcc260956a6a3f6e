/*
 * Runs the report command. It parses the options into ReportOptions and resolves the input and
 * output paths against the start directory. It then starts a session on the working directory,
 * opens the calculation, selects the requested day and meal, and writes the built report in the
 * format given by the output's ending. ReportMessages lets the calculation open with no one at
 * hand: it sends notices to the error stream and declines every question. Argument faults end with
 * status 2, table or working-file faults with 3, and an unreadable calculation or unwritable
 * output with 1.
 */
#include "cli.h"

#include "app/session.h"
#include "base/prompter.h"
#include "reportrenderer.h"
#include "reports/calculationreport.h"
#include "reports/reportexport.h"

#include <QDir>
#include <QFileInfo>

namespace velmora::cli {

namespace {

// Passes the messages of opening a calculation (foods no longer in the registers, ...) on to
// the error stream; questions are answered No.
class ReportMessages : public Prompter
{
public:
    explicit ReportMessages(Io& io) : mIo(io) {}
    // Notices go to the error stream, which keeps the output stream free for the command's own
    // result.
    void inform(const QString& text) override { mIo.err << text << "\n"; }
    // Every question is declined and every text or file choice comes back empty, so opening a
    // calculation never waits for an answer.
    bool askYesNo(const QString&) override { return false; }
    Answer askYesNoCancel(const QString&) override { return Answer::No; }
    std::optional<QString> askText(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    QString chooseOpenFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }

private:
    Io& mIo;
};

QString reportUsage()
{
    return QStringLiteral(
        "Användning: velmora-cli report FIL.velm --scope meal|day|all [--day N] [--meal N]\n"
        "                           [--detail 0..3] [--compressed] [--no-bars] [--no-energy]\n"
        "                           [--info] [--pies] [--heading TEXT] -o UT\n"
        "Skriver utskriften av en beräkning som fönstret \"Välj typ av utskrift\" gör. Filtypen\n"
        "tas från ändelsen på UT: .pdf .html .rtf .xlsx .txt.\n"
        "  --scope meal|day|all  aktuell måltid, aktuell dag eller alla dagar\n"
        "  --day N               dagen 1..21 (förval 1)\n"
        "  --meal N              måltiden 1..9 (förval 1)\n"
        "  --detail 0..3         0 alla livsmedel i detalj, 1 endast måltidssummor,\n"
        "                        2 endast dagsummor, 3 endast periodsumma (förval 0)\n"
        "  --compressed          komprimerad utskrift\n"
        "  --no-bars             utan stapeldiagram\n"
        "  --no-energy           utan energifördelning och fettsammansättning\n"
        "  --info                beräkningens infotext sist\n"
        "  --pies                cirkeldiagram i slutet av varje grupp\n"
        "  --heading TEXT        utskriftsrubrik\n"
        "Slutstatus: 0 klart, 1 beräkningen kan inte läsas eller UT kan inte skrivas,\n"
        "2 felaktiga argument, 3 tabeller eller arbetsfiler kan inte läsas.\n");
}

} // namespace

int runReport(const QStringList& args, Io& io)
{
    QString input;
    QString output;
    QString scope;
    int day = 1;
    int meal = 1;
    int detail = 0;
    ReportOptions options;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // An option's value is the next argument.
        const auto value = [&](QString* out) {
            if (++i >= args.size())
                return false;
            *out = args[i];
            return true;
        };
        QString text;
        if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            io.out << reportUsage();
            return kExitOk;
        } else if (a == QLatin1String("--scope")) {
            // A missing scope and an unknown scope give the same message.
            if (!value(&scope) || !QStringList({"meal", "day", "all"}).contains(scope))
                return usageError(io,
                                  QStringLiteral("report: --scope ska vara meal, day eller all."));
        } else if (a == QLatin1String("--day")) {
            // readIndex rejects text that is not a whole number as well as numbers out of range.
            // Meal and detail are checked the same way.
            if (!value(&text) || !readIndex(text, 1, kDayCount, &day))
                return usageError(io, QStringLiteral("report: --day ska vara 1..21."));
        } else if (a == QLatin1String("--meal")) {
            if (!value(&text) || !readIndex(text, 1, kMealCount, &meal))
                return usageError(io, QStringLiteral("report: --meal ska vara 1..9."));
        } else if (a == QLatin1String("--detail")) {
            if (!value(&text) || !readIndex(text, 0, 3, &detail))
                return usageError(io, QStringLiteral("report: --detail ska vara 0, 1, 2 eller 3."));
        } else if (a == QLatin1String("--heading")) {
            if (!value(&options.heading))
                return usageError(io, QStringLiteral("report: --heading behöver en text."));
        } else if (a == QLatin1String("-o") || a == QLatin1String("--output")) {
            if (!value(&output) || output.isEmpty())
                return usageError(io, QStringLiteral("report: -o behöver en fil."));
        } else if (a == QLatin1String("--compressed")) {
            options.compressed = true;
        } else if (a == QLatin1String("--no-bars")) {
            options.bars = false;
        } else if (a == QLatin1String("--no-energy")) {
            options.energyLines = false;
        } else if (a == QLatin1String("--info")) {
            options.info = true;
        } else if (a == QLatin1String("--pies")) {
            options.pies = true;
        } else if (a.startsWith(QLatin1Char('-'))) {
            return usageError(io, QStringLiteral("report: okänd flagga \"%1\".").arg(a));
        } else if (!input.isNull()) {
            return usageError(io, QStringLiteral("report tar en enda beräkning."));
        } else {
            input = a;
        }
    }
    // The required arguments are checked in the order input, scope, output, so only the first
    // missing one is reported.
    if (input.isEmpty())
        return usageError(io, QStringLiteral("report behöver en beräkning (.velm)."));
    if (scope.isEmpty())
        return usageError(io, QStringLiteral("report behöver --scope meal, day eller all."));
    if (output.isEmpty())
        return usageError(io, QStringLiteral("report behöver -o UT."));
    ReportFormat format = ReportFormat::Pdf;
    // The output's ending alone chooses the format; the Pdf default is only a starting value.
    if (!reportFormatFromPath(output, &format))
        return usageError(io, QStringLiteral("report: UT ska sluta på .pdf, .html, .rtf, .xlsx "
                                             "eller .txt."));
    // Anything that is neither meal nor day is all, the only other value the parsing lets through.
    options.scope = scope == QLatin1String("meal")  ? ReportScope::Meal
                    : scope == QLatin1String("day") ? ReportScope::Day
                                                    : ReportScope::AllDays;
    // 0 to 3 map, as the usage text lists, to all foods in detail, meal sums only, day sums only
    // and period sum only.
    options.detail = ReportDetail(detail);

    // Paths typed by the user are relative to where velmora-cli started, not to the working
    // directory that run() has made current.
    const QDir start(startDirectory());
    const QString inputPath = start.absoluteFilePath(input);
    const QString outputPath = start.absoluteFilePath(output);
    // The calculation's own files lie beside it under its base name (its info text is a .txt
    // file): a report must not overwrite them.
    const QFileInfo in(inputPath);
    // For the input /a/kost.velm, the outputs /a/kost.velm, /a/kost.txt and /a/kost.norm are
    // refused. For a name like kost.v2.velm, the base kept is kost.v2. The match compares only the
    // text of the absolute paths.
    for (const char* own : {".velm", ".txt", ".norm"}) {
        const QString sibling =
            in.absolutePath() + QLatin1Char('/') + in.completeBaseName() + QLatin1String(own);
        if (QFileInfo(outputPath).absoluteFilePath() == QFileInfo(sibling).absoluteFilePath())
            return usageError(io, QStringLiteral("report: UT får inte ersätta beräkningens egen "
                                                 "fil %1.")
                                      .arg(QDir::toNativeSeparators(sibling)));
    }
    // Checked before the session starts, so a missing calculation ends with status 1 without
    // reading any tables.
    if (!QFileInfo(inputPath).isFile()) {
        io.err << "velmora-cli: beräkningen " << QDir::toNativeSeparators(inputPath)
               << " finns inte.\n";
        return kExitNotFound;
    }

    Session session;
    if (!startSession(session, io))
        return kExitDataError;
    ReportMessages messages(io);
    // A calculation that cannot be opened gives status 1, not 3, because the tables did load.
    if (!session.files().openFrom(inputPath, messages)) {
        io.err << "velmora-cli: beräkningen " << QDir::toNativeSeparators(inputPath)
               << " kan inte läsas.\n";
        return kExitNotFound;
    }
    // Day and meal are counted from 1 on the command line and from 0 in the session.
    session.selectDay(day - 1);
    session.selectMeal(meal - 1);

    // Dropped lines are only reported: the file is still written and the status can still be 0.
    const ReportDocument document = buildCalculationReport(reportSources(session), options);
    if (document.droppedLines > 0)
        io.err << "velmora-cli: " << document.droppedNote() << "\n";
    QString why;
    // A failed write ends with status 1, as the usage text says, and shows the reason given by
    // writeReportFile.
    if (!writeReportFile(document, outputPath, format, &why)) {
        io.err << "velmora-cli: kan inte skriva " << QDir::toNativeSeparators(outputPath) << ": "
               << why << "\n";
        return kExitNotFound;
    }
    return kExitOk;
}

} // namespace velmora::cli
