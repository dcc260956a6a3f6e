/*
 * Runs the registration window's menu actions on one SurveyRegistration, asking and telling the
 * user only through the Prompter it is given. New, open and close first pass through mayDiscard,
 * which may call save. Open reads into a separate registration and swaps it in only when the read
 * succeeds. exportCompilation writes mCompilation as compile last built it, so it is empty until
 * compile has run. mFileName follows the last successful save or open and is cleared by a new
 * registration.
 */
#include "survey/dietsurvey.h"

#include "base/prompter.h"
#include "files/calculationfile.h"
#include "nutrients/nutrientselection.h"
#include "survey/surveyprojectfile.h"

#include <QFileInfo>

namespace velmora {

QString surveytext::helpText()
{
    return QStringLiteral(
        "Kostregistrering\n"
        "\n"
        "1. Välj först vilka näringsämnen som ska räknas (Näringsämnen i huvudfönstret). Valet "
        "gäller hela registreringen och kan inte ändras senare.\n"
        "2. Medan detta fönster är öppet hamnar ett livsmedel som du väljer i huvudfönstrets "
        "livsmedelslista på första lediga rad här, med 100 gram.\n"
        "3. Skriv Id, Dagnr, Dag Id och Måltid på första raden; de kopieras till varje ny rad. "
        "Ändra dem när personen, dagen eller måltiden byts.\n"
        "4. Skriv gram i kolumnen Gram; näringsvärdena räknas om efter en halv sekund. Högerklicka "
        "på en rad för att se livsmedlets enheter och vikter.\n"
        "5. Håll raderna i ordning efter person, dag och måltid: sammanställningen summerar "
        "varje måltid, dag och person och slutar vid första raden utan Id.\n"
        "6. Spara registreringen under Arkiv, Spara. Filen är semikolonseparerad (.skv) och "
        "kan läsas av ett kalkylprogram. Semikolon och radbrytningar i en cell blir komma och "
        "mellanslag, så att filen inte går sönder.\n"
        "7. Visa resultat öppnar sammanställningen, som kan sparas med Till Excel.");
}

ReceivedFood DietSurvey::receiveFood(const FoodRecord& food, const NutrientSelection& selection,
                                     Prompter& prompter)
{
    // Row 0 holds the titles, so a returned row of 0 means the food found no free row; the full
    // message then takes precedence over the hint.
    const ReceivedFood received = mRegistration.receiveFood(food, surveyNutrientFields(selection));
    if (received.row == 0)
        prompter.inform(surveytext::registrationFull());
    else if (received.showCopyHint)
        prompter.inform(surveytext::copyHint());
    return received;
}

bool DietSurvey::mayDiscard(Prompter& prompter, const QString& directory, const QString& question)
{
    // An unchanged registration is dropped without a question; save clears the flag, so a
    // registration that was just saved goes straight through.
    if (!mRegistration.isModified())
        return true;
    switch (prompter.askYesNoCancel(question)) {
    case Prompter::Answer::Yes:
        // Yes counts only if the save really happened: a cancelled dialog or a failed write
        // returns false and keeps the rows.
        return save(prompter, directory);
    case Prompter::Answer::No:
        return true;
    case Prompter::Answer::Cancel:
        break;
    }
    return false;
}

bool DietSurvey::newRegistration(Prompter& prompter, const QString& directory)
{
    const bool discard = mayDiscard(prompter, directory);
    if (discard) {
        mRegistration.clearRows();
        mFileName.clear();
    }
    prompter.inform(surveytext::chooseNutrientsNote());
    return discard;
}

bool DietSurvey::save(Prompter& prompter, const QString& directory)
{
    const QString chosen =
        prompter.chooseSaveFile(surveytext::saveTitle(), directory, surveytext::projectFilter());
    // An empty name means the dialog was cancelled; nothing is written and the modified flag stays
    // set.
    if (chosen.isEmpty())
        return false;
    const QString file = replaceExtension(chosen, QStringLiteral(".skv"));
    if (!writeSurveyProject(file, mRegistration)) {
        prompter.inform(surveytext::cannotSave());
        return false;
    }
    // The flag is cleared only after a successful write, so after a failed one mayDiscard keeps
    // asking.
    mRegistration.setModified(false);
    mFileName = file;
    // The count leaves out the title row: a title row and 12 food rows report 12.
    prompter.inform(surveytext::savedLines(surveyProjectDataLineCount(mRegistration)));
    return true;
}

bool DietSurvey::open(Prompter& prompter, const QString& directory)
{
    if (!mayDiscard(prompter, directory))
        return false;
    const QString chosen =
        prompter.chooseOpenFile(surveytext::openTitle(), directory, surveytext::projectFilter());
    if (chosen.isEmpty())
        return false;
    const QString file = replaceExtension(chosen, QStringLiteral(".skv"));
    // Read into a registration of its own, so that a failure leaves the rows as they were and
    // no row of the earlier registration is mixed with the file's.
    SurveyRegistration opened;
    const SurveyProjectRead read = readSurveyProject(file, opened);
    if (!read.ok) {
        prompter.inform(surveytext::cannotRead());
        return false;
    }
    // readSurveyProjectBytes has already cleared the opened registration's modified flag, so the
    // file just opened counts as unchanged.
    mRegistration = std::move(opened);
    mFileName = file;
    if (!read.problems.isEmpty())
        prompter.inform(surveytext::unreadLinesHeading() + QLatin1Char('\n') +
                        read.problems.join(QLatin1Char('\n')));
    prompter.inform(surveytext::sameNutrientsNote());
    return true;
}

bool DietSurvey::mayClose(Prompter& prompter, const QString& directory)
{
    return mayDiscard(prompter, directory, surveytext::closeQuestion());
}

const SurveyCompilation& DietSurvey::compile()
{
    mCompilation = compileSurvey(mRegistration);
    return mCompilation;
}

bool DietSurvey::exportCompilation(Prompter& prompter, const QString& directory)
{
    prompter.inform(surveytext::exportNameNote());
    const QString chosen =
        prompter.chooseSaveFile(surveytext::exportTitle(), directory, surveytext::exportFilter());
    if (chosen.isEmpty())
        return false;
    // The format follows the suffix alone, ignoring case: "Resultat.XLSX" is written as a workbook
    // under that name, and any other name as ";"-separated text with the .skv extension.
    const bool workbook =
        QFileInfo(chosen).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0;
    const QString file = workbook ? chosen : replaceExtension(chosen, QStringLiteral(".skv"));
    const bool written = workbook ? writeCompilationXlsx(file, mCompilation, nullptr)
                                  : writeCompilationText(file, mCompilation);
    if (!written) {
        prompter.inform(surveytext::cannotExport());
        return false;
    }
    // The count comes from the text export even for a workbook; both skip lines without ID, so it
    // equals the rows written either way.
    prompter.inform(surveytext::savedLines(int(compilationExportLines(mCompilation).size())));
    return true;
}

} // namespace velmora
