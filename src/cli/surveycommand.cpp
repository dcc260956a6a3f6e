/*
 * Runs "survey compile". The first argument must be the subcommand or help. After it come exactly
 * one project file and an output file given with -o, whose suffix picks the Excel or the semicolon
 * text writer. The project is read into a SurveyRegistration, and the rows that could not be read
 * fully are reported on the error stream. The registration is then compiled and written. Finally
 * the number of export lines is printed.
 */
#include "cli.h"

#include "survey/surveycompilation.h"
#include "survey/surveyprojectfile.h"

#include <QDir>
#include <QFileInfo>

namespace velmora::cli {

namespace {

QString surveyUsage()
{
    return QStringLiteral(
        "Användning: velmora-cli survey compile PROJEKT.skv -o UT.xlsx|UT.skv\n"
        "Läser en kostregistrering (projektfil) och skriver dess sammanställning: en rad per\n"
        "måltid, en dagsumma per dag och ett medelvärde per dag för varje person, som\n"
        "fönstret Sammanställning gör. UT.xlsx blir en Excel-arbetsbok med rubrikrad, annars\n"
        "skrivs en semikolonseparerad fil (.skv) som \"Till Excel\".\n"
        "Rader i projektfilen som inte kunde läsas helt skrivs på standardfel.\n"
        "Slutstatus: 0 klart, 1 projektfilen kan inte läsas, 2 felaktiga argument, 3 UT kan\n"
        "inte skrivas.\n");
}

} // namespace

int runSurvey(const QStringList& args, Io& io)
{
    // The subcommand must come first. Help is accepted both there and after "compile".
    if (args.isEmpty())
        return usageError(io, QStringLiteral("survey: ange compile."));
    if (args[0] == QLatin1String("-h") || args[0] == QLatin1String("--help")) {
        io.out << surveyUsage();
        return kExitOk;
    }
    if (args[0] != QLatin1String("compile"))
        return usageError(io, QStringLiteral("survey: okänt underkommando \"%1\".").arg(args[0]));

    QString project;
    QString output;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            io.out << surveyUsage();
            return kExitOk;
        }
        if (a == QLatin1String("-o") || a == QLatin1String("--output")) {
            // -o and --output take the next argument, and an empty one is refused. A repeated -o
            // overwrites the earlier one.
            if (++i >= args.size() || args[i].isEmpty())
                return usageError(io, QStringLiteral("survey: -o behöver en fil."));
            output = args[i];
        } else if (a.startsWith(QLatin1Char('-'))) {
            return usageError(io, QStringLiteral("survey: okänd flagga \"%1\".").arg(a));
        } else if (project.isEmpty()) {
            project = a;
        } else {
            return usageError(io, QStringLiteral("survey: bara en projektfil åt gången."));
        }
    }
    if (project.isEmpty())
        return usageError(io, QStringLiteral("survey: ingen projektfil angiven."));
    if (output.isEmpty())
        return usageError(io, QStringLiteral("survey: ange utfilen med -o."));
    // The suffix is lowercased, so "UT.XLSX" is accepted. It is checked before the project is
    // read, so a wrong name fails without touching any file.
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix != QLatin1String("xlsx") && suffix != QLatin1String("skv"))
        return usageError(io, QStringLiteral("survey: utfilen ska sluta på .xlsx eller .skv."));

    const QDir start(startDirectory());
    // Both paths are resolved against startDirectory.
    const QString projectPath = start.absoluteFilePath(project);
    const QString outputPath = start.absoluteFilePath(output);
    SurveyRegistration registration;
    const SurveyProjectRead read = readSurveyProject(projectPath, registration);
    // An unreadable project returns kExitNotFound. Partial problems are only reported, and the
    // compilation still goes ahead.
    if (!read.ok) {
        io.err << "velmora-cli: kan inte läsa " << QDir::toNativeSeparators(projectPath) << "\n";
        return kExitNotFound;
    }
    for (const QString& problem : read.problems)
        io.err << problem << "\n";

    const SurveyCompilation compilation = compileSurvey(registration);
    QString why;
    // Only the Excel writer fills in a reason. For .skv, why stays empty and the message ends
    // after the path.
    const bool written = suffix == QLatin1String("xlsx")
                             ? writeCompilationXlsx(outputPath, compilation, &why)
                             : writeCompilationText(outputPath, compilation);
    if (!written) {
        io.err << "velmora-cli: kan inte skriva " << QDir::toNativeSeparators(outputPath);
        if (!why.isEmpty())
            io.err << ": " << why;
        io.err << "\n";
        return kExitDataError;
    }
    // The count comes from compilationExportLines on the compilation, not from the writer.
    io.out << compilationExportLines(compilation).size() << " rader sparade.\n";
    return kExitOk;
}

} // namespace velmora::cli
