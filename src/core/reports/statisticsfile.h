#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace velmora {

class Calculation;
struct CalculationFileReading;
struct DiabetesLogs;
class NutrientCatalogue;
class Prompter;
class Session;

// The four statistics types of the group "Typ av statistik", by their item index.
enum class StatisticsType {
    Detail = 0,      // 'Näringsvärden i detalj': every food row, meal sums and day sums
    DaySums = 1,     // 'Näringsvärden summerat per dag'
    DayAverages = 2, // 'Dagsmedelvärden': one line per calculation
    Sources = 3,     // 'Näringskällor': which foods one nutrient comes from
};

// The statistics file, written in the folder of the calculations.
inline QString statisticsFileName()
{
    return QStringLiteral("statistik.skv");
}

// The item of the source nutrient list chosen when the window opens.
constexpr int kDefaultSourceNutrientIndex = 3;

// The texts of the statistics window.
namespace stattext {
inline QString mealSumsOnlyQuestion()
{
    return QStringLiteral("Enbart måltidssummor?");
}
inline QString summaryOnlyQuestion()
{
    return QStringLiteral("Enbart sammanställning?");
}
inline QString startNote()
{
    return QStringLiteral("När programmet slutat jobba finns statistiken i filen statistik.skv i "
                          "samma mapp som registreringarna");
}
// Shown when the type 'Näringskällor' is chosen.
inline QString sourcesChosenNote()
{
    return QStringLiteral("I den röda rutan markerar du vilket näringsämne du vill räkna på. "
                          "Klicka sedan på Skapa Statistikfil");
}
// The question after a file that cannot be read.
inline QString cannotReadQuestion(const QString& fileName)
{
    return QStringLiteral("Kan inte läsa filen:   ") + fileName +
           QStringLiteral("   Vill du fortsätta?");
}
// The text shown in `EditKlart` when the file has been written.
inline QString completion(int fileCount)
{
    return QStringLiteral("Statistics for %1 files are stored in the file STATISTIK.SKV")
        .arg(fileCount);
}
} // namespace stattext

// The calculation files of a folder as `ListBox1` lists them: the names (without folder) of the
// files matching "*.velm" (letter case ignored), sorted by name without regard to letter case.
QStringList calculationFilesInFolder(const QString& folder);

// The items of the source nutrient list `ListBoxNv`: "Vikt", then the labels of field numbers
// 15 to 86 except 17 and 18.
QStringList sourceNutrientItems(const NutrientCatalogue& catalogue);

// The field number an item of the source nutrient list stands for: 0 for "Vikt" (the grams
// themselves), 15 and 16 for items 1 and 2, item + 16 from item 3 on; -1 outside the list.
int sourceNutrientField(int index);

// What a statistics run works on: the folder, the type and, for the sources, the list item of
// the nutrient.
struct StatisticsRequest
{
    QString folder;
    StatisticsType type = StatisticsType::DaySums;
    int sourceIndex = kDefaultSourceNutrientIndex;
    // The date written in the sources lists; today's short date when empty.
    QString dateText;
    // Called before each file is read, with the number of files read so far and the number in
    // the folder; returning false cancels the run: nothing is written, so an earlier
    // statistik.skv stays as it was. Not set: the run goes through.
    std::function<bool(int done, int total)> progress;
    // Called once after the start note, before the first file is read; returning false ends
    // the run before anything is read or written (the user kept a calculation that is not
    // saved). Not set: the run goes on.
    std::function<bool()> starting;
    // Called after each file that is a calculation has been read, with its full path, the rows
    // and logs read and how the reading went, so that the program can show it as Open does.
    std::function<void(const QString& path, const Calculation& calculation,
                       const DiabetesLogs& logs, const CalculationFileReading& reading)>
        fileRead;
};

// How a statistics run ended.
struct StatisticsResult
{
    // Whether statistik.skv was written.
    bool written = false;
    // Whether the user ended the run at a file that could not be read.
    bool stopped = false;
    // Whether the run was cancelled through the progress callback.
    bool cancelled = false;
    // The number of calculation files in the folder.
    int fileCount = 0;
    // The number of files whose rows are in the statistics (the completion text counts them):
    // a file that is no calculation at all is left out.
    int includedCount = 0;
    // The full path of statistik.skv.
    QString filePath;
    // The completion text, when the file was written.
    QString completionText;
};

// "Skapa statistikfil": asks the type's question (type 0 "Enbart måltidssummor?", type 3
// "Enbart sammanställning?"), shows the start note, reads every calculation file of the folder
// in turn and writes statistik.skv there. The columns are the session's selected nutrients.
// Each file is read into a calculation of the run's own with the session's registers and
// recalculated against the session's norm; the request's fileRead hook may hand it on. A file
// that cannot be read, or is cut short, asks "Kan inte läsa filen: ..."; No ends the run
// without writing anything, Yes counts what was read of it.
//
// The lines go to a temporary file beside statistik.skv as each file is read, so memory stays
// the same for any number of calculations; statistik.skv is replaced only when the run ends
// well. A run that is cancelled, stopped or fails to write leaves an earlier statistik.skv as
// it was (a failed write shows "Kan ej spara " and the path).
StatisticsResult createStatisticsFile(const Session& session, const StatisticsRequest& request,
                                      Prompter& prompter);

// The same run as the statistics window makes it: New's question before the first file (Cancel
// ends the run), and each file read taking the place of the session's calculation as Open
// shows one (file name and caption, recalculation, glucose and insulin grids, meal-type food
// lists), without touching the norm, the side files, the info text or the recent files. After
// the run the session holds the last file read.
StatisticsResult createStatisticsFileShowingEachFile(Session& session, StatisticsRequest request,
                                                     Prompter& prompter);

} // namespace velmora
