/*
 * Registers the wording of two windows, with object names "FormForskning" and "FormForsk2", in the
 * shared text sets. Each row gives a control's target and its Swedish, Danish and English text, in
 * that order.
 */
#include "languages/surveywindowtexts.h"

#include "languages/windowtexts.h"

namespace velmora {

using namespace target;

void addSurveyWindowTexts(WindowTextSets& sets)
{
    // Each row lists its texts in TranslatedText's field order: Swedish, Danish, English. For
    // example, {caption("Arkiv1"), "Arkiv", "Filer", "File"} puts "Filer" in the Danish set. Every
    // row here fills all three languages, so each of these windows is covered by every set.
    sets.add(
        QStringLiteral("FormForskning"),
        {
            {windowCaption(), "Kostregistrering", "Kostregistrering", "Diet registration"},
            {caption("Arkiv1"), "Arkiv", "Filer", "File"},
            {caption("Ny1"), "Ny", "Ny", "New"},
            {caption("Hmta1"), "Hämta", "Hent", "Open"},
            {caption("Spara1"), "Spara", "Gem", "Save"},
            {caption("Hjlp1"), "Hjälp", "Hjælp", "Help"},
            {caption("Memo1"),
             "Denna funktion är avsedd för forskning/kostundersökningar. Kontakta oss om "
             "du vill veta mer.",
             "Denne funktion er beregnet til forskning/kostundersøgelser. Kontakt os, hvis "
             "du vil vide mere.",
             "This function is meant for research and diet surveys. Contact us if you want "
             "to know more."},
            {caption("Memo2"),
             "OBS! Innan du börjar, bestäm vilka näringsämnen som ska med, du kan inte "
             "ändra detta senare.",
             "OBS! Før du begynder, så bestem hvilke næringsstoffer der skal med, du kan "
             "ikke ændre det senere.",
             "NOTE! Before you start, choose the nutrients to include; you cannot change "
             "this later."},
            {caption("ButtonTaBort"), "Ta bort rad", "Slet række", "Delete row"},
            {caption("ButtonSkjutIn"), "Skjut in tom rad", "Indsæt tom række", "Insert empty row"},
            {caption("ButtonVisaResultat"), "Visa resultat", "Vis resultat", "Show result"},
            {caption("ButtonStang"), "Stäng", "Luk", "Close"},
        });
    // "ButtonStang" appears again here without replacing the first window's entry. Texts are kept
    // per window object name, and put only replaces a matching target within the same window's
    // list.
    sets.add(QStringLiteral("FormForsk2"),
             {
                 {windowCaption(), "Sammanställning", "Sammenstilling", "Compilation"},
                 {caption("ButtonExcel"), "Till Excel", "Til Excel", "To Excel"},
                 {caption("ButtonStang"), "Stäng", "Luk", "Close"},
             });
}

} // namespace velmora
