#pragma once

#include "diabetes/diabeteslogs.h"
#include "files/calculationfoodlookup.h"
#include "files/mealtypelists.h"
#include "files/normsidefiles.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace velmora {

class Calculation;
struct CalculationFileReading;
class Prompter;
class Session;

// What the windows built around the calculation do when a calculation is saved or opened. Each
// hook is optional.
struct CalculationFileHooks
{
    // A calculation was saved or opened under this name (after the session's recent-files list
    // has moved it to the top).
    std::function<void(const QString& fileName)> fileUsed;
    // Open begins: the recent-files list and its button are hidden.
    std::function<void()> openStarting;
    // Before a save: the diabetes windows store their grids of the current day into the logs.
    std::function<void()> storeDiabetesGrids;
    // After an open: the diabetes windows fill their grids from the current day's logs and
    // refresh the glucose view and the carbohydrate counting.
    std::function<void()> diabetesLoaded;
    // After an open: the meal-type food lists rebuilt from the calculation (the session's recent
    // lists have taken them already).
    std::function<void(const MealTypeFoodLists& lists)> mealTypeListsRebuilt;
};

// The "Arkiv" operations on calculations ("Ny beräkning", "Spara Beräkning", "Hämta
// beräkning", "Radera beräkningar") and what is saved beside the meal rows: the calculation's
// info text and the diabetes logs. The session owns one; the norm windows register their side
// files here, and the recent-files list and replace-all hand over a file name.
class CalculationFiles
{
public:
    // Works on the session's calculation, norm and registers; becomes the session's save
    // command, and clears the info text and the glucose and insulin logs whenever the session
    // clears the calculation for New.
    explicit CalculationFiles(Session& session);
    ~CalculationFiles();
    CalculationFiles(const CalculationFiles&) = delete;
    CalculationFiles& operator=(const CalculationFiles&) = delete;

    // "Ny beräkning": New (asking to save a modified calculation) and a recalculation. Returns
    // false when the user cancelled or the asked-for save did not happen.
    bool newCalculation(Prompter& prompter);

    // "Spara Beräkning": takes the handed-over file name or asks for one, then writes the info
    // text, the calculation file, the norm file and the norm side file. Returns whether the
    // calculation file was written (false also when the dialog was cancelled).
    bool save(Prompter& prompter);

    // "Hämta beräkning": New's question (Cancel ends the opening), then takes the handed-over
    // file name or asks for one, and reads the calculation file into a calculation of its own.
    // A file that is no calculation at all is reported and changes nothing (the open
    // calculation, its norm and the list of earlier calculations stay). Otherwise New clears the
    // calculation, the info text, the norm file and the norm side file are read and the rows
    // read take its place; a file cut short and negative amounts (read as 0 g) are reported.
    // Ends by clearing the modified flag and the handed-over file name. Returns whether the
    // calculation file was read without failure.
    bool open(Prompter& prompter);

    // Saves under the given name without a dialog, as replace-all does ("bytalla.velm").
    bool saveTo(const QString& fileName, Prompter& prompter);

    // Opens the given file without a dialog, as a click in the recent-files list and
    // replace-all do.
    bool openFrom(const QString& fileName, Prompter& prompter);

    // Save and Open of a helper file without a dialog, as replace-all saves the calculation and
    // reads it back: the list of earlier calculations and the current calculation file name
    // stay as they were.
    bool saveHelperCopy(const QString& fileName, Prompter& prompter);
    bool openHelperCopy(const QString& fileName, Prompter& prompter);

    // Shows a calculation file that the statistics run has read (`read`, `logs`) as Open shows
    // one: the rows take the place of the calculation's, the current file name and caption
    // name the file, then the recalculation, the glucose and insulin grids, column 4 of the
    // meal grid and the meal-type food lists. The norm, its side files, the info text and the
    // list of earlier calculations stay as they are; nothing is asked.
    void showReadFile(const QString& file, const Calculation& read, const DiabetesLogs& logs,
                      const CalculationFileReading& reading);

    // "Radera beräkningar": asks for a calculation again and again until cancelled, deleting
    // each chosen one with its info text, norm file and the activity, own-energy and
    // Harris-Benedict side files.
    void deleteCalculations(Prompter& prompter);

    // The file name that, when set, Save and Open take without a dialog.
    const QString& handedOverFileName() const { return mHandedOverFileName; }
    // Sets (or, with an empty text, clears) the handed-over file name.
    void setHandedOverFileName(const QString& name) { mHandedOverFileName = name; }

    // The calculation's info text, one entry per line.
    const QStringList& infoText() const { return mInfoText; }
    // Replaces the calculation's info text.
    void setInfoText(const QStringList& lines) { mInfoText = lines; }
    // The user changed the info text in its window: replaces it and, when it differs, marks the
    // calculation modified, so that New asks to save it.
    void editInfoText(const QStringList& lines);

    // The glucose and insulin logs, carbohydrate ratios and factors saved with the calculation.
    DiabetesLogs& diabetesLogs() { return mDiabetesLogs; }
    const DiabetesLogs& diabetesLogs() const { return mDiabetesLogs; }

    // The writers and readers of the norm side files, by norm kind.
    NormSideFiles& normSideFiles() { return mSideFiles; }
    // The hooks of the windows around the calculation.
    CalculationFileHooks& hooks() { return mHooks; }

    // Sets the text written as the date of saving (today's short date when empty).
    void setDateText(const QString& text) { mDateText = text; }

private:
    void noteFileUsed(const QString& file);
    void finishOpen();

    Session& mSession;
    QString mHandedOverFileName;
    QStringList mInfoText;
    DiabetesLogs mDiabetesLogs;
    NormSideFiles mSideFiles;
    CalculationFileHooks mHooks;
    CalculationFoodLookup mLookup;
    // The calculation a file is read into before it takes the open one's place; made once,
    // since a calculation is 37 800 rows.
    std::unique_ptr<Calculation> mScratch;
    QString mDateText;
    bool mHelperCopy = false;
};

// The texts of the calculation file operations.
namespace calcfiletext {
inline QString saveDialogTitle()
{
    return QStringLiteral("Save registration");
}
inline QString openDialogTitle()
{
    return QStringLiteral("Open registration");
}
inline QString deleteDialogTitle()
{
    return QStringLiteral("Välj beräkning som du vill radera.");
}
// The file filter of the three dialogs, in the form the platform's file dialogs take.
inline QString dialogFilter()
{
    return QStringLiteral("velmora (*.velm)");
}
inline QString cannotSaveCalculation()
{
    return QStringLiteral("Kan ej spara beräkningen");
}
inline QString cannotSaveNorm()
{
    return QStringLiteral("Kan ej spara aktuell norm");
}
inline QString cannotOpenCalculation()
{
    return QStringLiteral("Kan ej öppna beräkningen");
}
// Shown when a calculation file ends before its last meal: the rows before the cut were read.
inline QString cutFile()
{
    return QStringLiteral("Filen är ofullständig: den tar slut mitt i beräkningen. Raderna före "
                          "avbrottet har hämtats, men resten av beräkningen saknas.");
}
// Shown once when rows of a calculation file had negative amounts.
inline QString negativeAmounts()
{
    return QStringLiteral("Filen har rader med negativ mängd. De raderna räknas som 0 gram.");
}
// The message after a calculation has been deleted.
inline QString deleted(const QString& calculationFile)
{
    return calculationFile + QStringLiteral(" borttagen");
}
} // namespace calcfiletext

// The extensions of the files deleted with a calculation, in the order they are deleted.
QStringList deletedCompanionExtensions();

} // namespace velmora
