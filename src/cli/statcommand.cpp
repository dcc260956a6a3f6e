/*
 * Runs the stat subcommand, which writes a statistics file for a folder of calculations. Options
 * are parsed and their combinations checked, and the folder is resolved against startDirectory. A
 * Session is then started, and a selection file, if given, replaces the session's selection.
 * Finally createStatisticsFile is called with a StatisticsRequest and a StatAnswers prompter.
 * StatAnswers answers every question from the parsed flags, so no dialog is ever needed. A stopped
 * run returns kExitNotFound, an unwritten file returns kExitDataError, and a written file prints
 * the completion text.
 */
#include "cli.h"

#include "app/session.h"
#include "base/prompter.h"
#include "nutrients/nutrientselection.h"
#include "reports/statisticsfile.h"

#include <QDir>
#include <QFileInfo>

namespace velmora::cli {

namespace {

// Answers the statistics window's questions from the command line options; messages other
// than the start note go to the error stream.
class StatAnswers : public Prompter
{
public:
    // mIo is held by reference, so the Io must outlive this object.
    StatAnswers(Io& io, bool mealSumsOnly, bool summaryOnly, bool continueAfterFailure)
        : mIo(io), mMealSumsOnly(mealSumsOnly), mSummaryOnly(summaryOnly),
          mContinue(continueAfterFailure)
    {
    }

    // Only the exact start note is suppressed; every other message goes to the error stream.
    void inform(const QString& text) override
    {
        if (text != stattext::startNote())
            mIo.err << text << "\n";
    }
    // Questions are matched by their exact text. The two known questions get their flags. Any
    // other yes/no question is echoed with the answer given ("Ja" or "Nej") and answered with the
    // --continue flag.
    bool askYesNo(const QString& question) override
    {
        if (question == stattext::mealSumsOnlyQuestion())
            return mMealSumsOnly;
        if (question == stattext::summaryOnlyQuestion())
            return mSummaryOnly;
        mIo.err << question << (mContinue ? " Ja\n" : " Nej\n");
        return mContinue;
    }
    // The three-way question always cancels. The text prompt gives no text, and the file choosers
    // return an empty string.
    Answer askYesNoCancel(const QString&) override { return Answer::Cancel; }
    std::optional<QString> askText(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    QString chooseOpenFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }

private:
    Io& mIo;
    bool mMealSumsOnly;
    bool mSummaryOnly;
    bool mContinue;
};

QString statUsage()
{
    return QStringLiteral(
        "Användning: velmora-cli stat MAPP --type 0|1|2|3 [--selection FIL] [--meal-sums-only]\n"
        "                         [--summary] [--nutrient INDEX] [--continue]\n"
        "Läser alla beräkningar (*.velm) i MAPP och skriver statistik.skv där, som fönstret\n"
        "\"Skapa statistikfil\" gör. Kolumnerna är de valda näringsämnena.\n"
        "  --type 0|1|2|3      0 näringsvärden i detalj, 1 summerat per dag, 2 dagsmedelvärden,\n"
        "                      3 näringskällor\n"
        "  --selection FIL     näringsämnen ur en urvalsfil (.nvval) i stället för de valda\n"
        "  --meal-sums-only    typ 0: enbart måltidssummor\n"
        "  --summary           typ 3: en sammanställning för alla filer (annars en lista per fil)\n"
        "  --nutrient INDEX    typ 3: näringsämnet som rad i listan, 0 Vikt, 1 kJ, 2 kcal,\n"
        "                      3 protein ... 70 (förval 3)\n"
        "  --continue          fortsätt efter en fil som inte kan läsas (annars avbryts\n"
        "                      körningen med slutstatus 1 och ingen fil skrivs)\n");
}

} // namespace

int runStat(const QStringList& args, Io& io)
{
    QString folder;
    QString selectionFile;
    int type = -1;
    int nutrient = -1;
    bool mealSumsOnly = false;
    bool summaryOnly = false;
    bool continueAfterFailure = false;
    // The highest --nutrient index is the item count of sourceNutrientItems for a default
    // catalogue minus 1. For example, 71 items allow 0..70.
    const int lastIndex = int(sourceNutrientItems(NutrientCatalogue()).size()) - 1;

    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Options with a value take it as the next argument or after "=".
        const auto value = [&](const QString& name, QString* out) {
            if (a == name) {
                if (++i >= args.size())
                    return false;
                *out = args[i];
                return true;
            }
            *out = a.mid(name.size() + 1);
            return true;
        };
        // Matches only the exact name or the name followed by "=". "--typex" therefore falls
        // through to the unknown-flag error.
        const auto is = [&](const char* name) {
            return a == QLatin1String(name) || a.startsWith(QLatin1String(name) + QLatin1Char('='));
        };
        QString text;
        if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            io.out << statUsage();
            return kExitOk;
        } else if (is("--type")) {
            // A missing value and an out-of-range value give the same message.
            if (!value(QStringLiteral("--type"), &text) || !readIndex(text, 0, 3, &type))
                return usageError(io, QStringLiteral("stat: --type ska vara 0, 1, 2 eller 3."));
        } else if (is("--nutrient")) {
            if (!value(QStringLiteral("--nutrient"), &text) ||
                !readIndex(text, 0, lastIndex, &nutrient))
                return usageError(
                    io, QStringLiteral("stat: --nutrient ska vara ett tal 0..%1.").arg(lastIndex));
        } else if (is("--selection")) {
            // An empty file name, from "--selection=" or an empty next argument, is refused here.
            if (!value(QStringLiteral("--selection"), &selectionFile) || selectionFile.isEmpty())
                return usageError(io, QStringLiteral("stat: --selection behöver en fil."));
        } else if (a == QLatin1String("--meal-sums-only")) {
            mealSumsOnly = true;
        } else if (a == QLatin1String("--summary")) {
            summaryOnly = true;
        } else if (a == QLatin1String("--continue")) {
            continueAfterFailure = true;
        } else if (a.startsWith(QLatin1Char('-'))) {
            return usageError(io, QStringLiteral("stat: okänd flagga \"%1\".").arg(a));
        } else if (!folder.isNull()) {
            return usageError(io, QStringLiteral("stat tar en enda mapp."));
        } else {
            folder = a;
        }
    }
    // The combinations are checked after the loop, so flag order never matters. A type or nutrient
    // of -1 means the flag was not given.
    if (folder.isEmpty())
        return usageError(io, QStringLiteral("stat behöver en mapp med beräkningar."));
    if (type < 0)
        return usageError(io, QStringLiteral("stat behöver --type 0, 1, 2 eller 3."));
    if (mealSumsOnly && type != 0)
        return usageError(io, QStringLiteral("stat: --meal-sums-only gäller bara typ 0."));
    if ((summaryOnly || nutrient >= 0) && type != 3)
        return usageError(io, QStringLiteral("stat: --summary och --nutrient gäller bara typ 3."));

    const QDir start(startDirectory());
    // A relative folder is resolved against startDirectory; an absolute one stays as it is.
    const QString folderPath = start.absoluteFilePath(folder);
    if (!QFileInfo(folderPath).isDir()) {
        io.err << "velmora-cli: mappen " << QDir::toNativeSeparators(folderPath)
               << " finns inte.\n";
        return kExitDataError;
    }

    Session session;
    // The session starts only after the folder is known to exist. On failure the command stops
    // with kExitDataError.
    if (!startSession(session, io))
        return kExitDataError;
    if (!selectionFile.isEmpty()) {
        const QString path = start.absoluteFilePath(selectionFile);
        // The selection file must exist as a file. Its loaded selection then replaces the
        // session's own, so its nutrients become the columns.
        if (!QFileInfo(path).isFile()) {
            io.err << "velmora-cli: urvalsfilen " << QDir::toNativeSeparators(path)
                   << " finns inte.\n";
            return kExitDataError;
        }
        NutrientSelection selection;
        selection.loadFromFile(path);
        session.setSelection(selection);
    }

    StatisticsRequest request;
    request.folder = folderPath;
    request.type = StatisticsType(type);
    // Without --nutrient, sourceIndex keeps the request's default.
    if (nutrient >= 0)
        request.sourceIndex = nutrient;
    StatAnswers answers(io, mealSumsOnly, summaryOnly, continueAfterFailure);
    const StatisticsResult result = createStatisticsFile(session, request, answers);
    // A stopped run is checked before an unwritten one and takes priority.
    if (result.stopped)
        return kExitNotFound;
    if (!result.written)
        return kExitDataError;
    io.out << result.completionText << "\n";
    return kExitOk;
}

} // namespace velmora::cli
