#include "languages/mainwindowtexts.h"

#include "languages/windowtexts.h"

namespace velmora {

using namespace target;

// The language table (sprak.skv) names the main window's buttons and most menu items; the sets
// carry the menu items it leaves out. The meal grid header and the chart titles are shared texts,
// since the grid and the charts are rewritten at every recalculation. The "Language" items keep
// each language's own name in every language.
void addMainWindowTexts(WindowTextSets& sets)
{
    sets.add(QStringLiteral("Form1"),
             {
                 {caption("Utskrift1"), "Utskrift", "Udskrift", "Print"},
                 {caption("Hmtaettrecepttilldennamltid1"), "Hämta ett recept till denna måltid",
                  "Hent en opskrift til dette måltid", "Get a recipe for this meal"},
                 {caption("namnsoek"), "Sök på namn", "Søg på navn", "Search by name"},
                 {caption("ketogen"), "Ketogen kost", "Ketogen kost", "Ketogenic diet"},
                 {caption("Kostunderskningar1"), "Kostundersökningar", "Kostundersøgelser",
                  "Diet surveys"},
                 {caption("Kopieradag1"), "Kopiera dag", "Kopier dag", "Copy day"},
                 {caption("klistraindag"), "Klistra in dag", "Indsæt dag", "Paste day"},
                 {caption("Kokbok2"), "Kokbok", "Kogebog", "Cookbook"},
                 {caption("veckoaktiviteter"), "Aktiviteter detaljerat", "Aktiviteter detaljeret",
                  "Activities in detail"},
                 {caption("HarrisBenedikt1"), "Harris Benedict energy estimation",
                  "Harris Benedict energiberegning", "Harris Benedict energy estimation"},
                 {caption("Ketogenkost1"), "Ketogen kost", "Ketogen kost", "Ketogenic diet"},
             });
}

} // namespace velmora
