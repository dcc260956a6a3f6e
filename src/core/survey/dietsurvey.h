#pragma once

#include "survey/surveycompilation.h"
#include "survey/surveyregistration.h"

#include <QString>

namespace velmora {

class NutrientCatalogue;
class NutrientSelection;
class Prompter;
struct FoodRecord;

// The texts of the registration and compilation windows.
namespace surveytext {
inline QString saveQuestion()
{
    return QStringLiteral("Vill du spara pågående registrering innan ny startas?");
}
// Asked when the program ends with a changed registration.
inline QString closeQuestion()
{
    return QStringLiteral("Vill du spara pågående registrering innan programmet avslutas?");
}
inline QString chooseNutrientsNote()
{
    return QStringLiteral(
        "Bestäm vilka näringsämnen du vill räkna med, du kan inte ändra det sedan.");
}
inline QString saveTitle()
{
    return QStringLiteral("Spara projekt");
}
inline QString openTitle()
{
    return QStringLiteral("Öppna registrering");
}
// The filter of the project dialogs, in the form the platform's file dialogs take.
inline QString projectFilter()
{
    return QStringLiteral("excel semikolon (*.skv)");
}
inline QString savedLines(int count)
{
    return QString::number(count) + QStringLiteral(" rader sparade.");
}
inline QString cannotSave()
{
    return QStringLiteral("Kan ej spara beräkningen");
}
inline QString cannotRead()
{
    return QStringLiteral("Kan ej läsa filen");
}
inline QString sameNutrientsNote()
{
    return QStringLiteral(
        "Kolla att du räknar med samma näringsämnen som tidgare, annars blir det fel.");
}
// Heads the list of lines of an opened project that were not read whole.
inline QString unreadLinesHeading()
{
    return QStringLiteral("Några rader i filen kunde inte läsas helt:");
}
inline QString exportNameNote()
{
    return QStringLiteral("Använd INTE samma namn som kostundersökningen har, då finns risk för "
                          "sammanblanding av excel-filer, så kallade skv-filer.");
}
inline QString exportTitle()
{
    return QStringLiteral("Spara till Excel");
}
// The ";"-separated text first (the default), the workbook second.
inline QString exportFilter()
{
    return QStringLiteral("semikolon (*.skv);;Excel (*.xlsx)");
}
inline QString cannotExport()
{
    return QStringLiteral("Kan ej skriva till filen");
}
inline QString note1()
{
    return QStringLiteral("Denna funktion är avsedd för forskning/kostundersökningar. Kontakta "
                          "oss om du vill veta mer.");
}
inline QString note2()
{
    return QStringLiteral("OBS! Innan du börjar, bestäm vilka näringsämnen som ska med, du kan "
                          "inte ändra detta senare.");
}
// The help text of the registration window.
QString helpText();
} // namespace surveytext

// The diet survey: the registration, the compilation made from it and the file operations of
// the registration window's menu, each asking and telling through a prompter.
class DietSurvey
{
public:
    DietSurvey() = default;

    SurveyRegistration& registration() { return mRegistration; }
    const SurveyRegistration& registration() const { return mRegistration; }
    // The compilation as last compiled.
    const SurveyCompilation& compilation() const { return mCompilation; }
    // The project file last saved or opened; empty for a new registration.
    const QString& fileName() const { return mFileName; }

    // Puts a chosen food into the first free row for the nutrients of `selection` and tells
    // the hint of row 1, or that the registration is full.
    ReceivedFood receiveFood(const FoodRecord& food, const NutrientSelection& selection,
                             Prompter& prompter);

    // "Ny": asks to save a changed registration (Cancel, or a save that did not happen, keeps
    // it), empties the rows and tells to choose the nutrients first. True when emptied.
    bool newRegistration(Prompter& prompter, const QString& directory);
    // "Spara": asks for the file (extension .skv), writes it and tells the number of rows
    // saved. True when written.
    bool save(Prompter& prompter, const QString& directory);
    // "Hämta": asks to save a changed registration first (Cancel, or a save that did not
    // happen, stops), asks for the file and replaces the registration with it; lines not read
    // whole are listed. A file that cannot be read leaves the registration as it was. True when
    // opened.
    bool open(Prompter& prompter, const QString& directory);

    // The end of the program: asks to save a changed registration; false when the program must
    // not end (Cancel, or Yes and the save did not happen).
    bool mayClose(Prompter& prompter, const QString& directory);

    // Rebuilds the compilation from the registration.
    const SurveyCompilation& compile();
    // "Till Excel": asks for a file and writes the compilation as ";"-separated text (.skv),
    // or as a workbook when the name ends in .xlsx. True when written.
    bool exportCompilation(Prompter& prompter, const QString& directory);

private:
    // Asks the save question of "Ny" and "Hämta" for a changed registration; false when the
    // registration must stay (Cancel, or Yes and the save did not happen).
    bool mayDiscard(Prompter& prompter, const QString& directory,
                    const QString& question = surveytext::saveQuestion());

    SurveyRegistration mRegistration;
    SurveyCompilation mCompilation;
    QString mFileName;
};

} // namespace velmora
