#include "languages/recipewindowtexts.h"

#include "languages/windowtexts.h"

namespace velmora {

using namespace target;

// The cookbook's method label switches between the method and the per-portion headings; those
// two are shared texts (the printout uses them too), so the label is not in this table. The
// search box keeps what the user typed, and "+", "-" and "--->" need no words.
void addRecipeWindowTexts(WindowTextSets& sets)
{
    const char* grid = "DBISAMDBGridRecept";
    sets.add(
        QStringLiteral("FormKokbok"),
        {
            {windowCaption(), "Kogebok", "Kogebog", "Cookbook"},
            {caption("Label1"), "Rubrik", "Overskrift", "Heading"},
            {caption("Label2"), "Port", "Port", "Portions"},
            {caption("Label3"), "Grupp1", "Gruppe1", "Group1"},
            {caption("Label4"), "Grupp2", "Gruppe2", "Group2"},
            {caption("Label5"), "Extra info", "Ekstra info", "Extra info"},
            {caption("Button6"), "Ta bort rad", "Slet række", "Delete row"},
            {caption("Button1"), "Nytt recept", "Ny opskrift", "New recipe"},
            {caption("buttontomrad"), "Tom rad", "Tom række", "Empty row"},
            {caption("Button3"), "OK", "OK", "OK"},
            {caption("ButtonSkrivRecept"), "Skriv receptregister", "Udskriv opskriftsregister",
             "Print recipe register"},
            {caption("Button2"), "Stor recepttabell", "Stor opskriftstabel", "Large recipe table"},
            {caption("ButtonSpara"), "Spara i egna recept", "Gem i egne opskrifter",
             "Save in own recipes"},
            {caption("ButtonSkriv"), "Skriv", "Udskriv", "Print"},
            {caption("ButtonNaring"), "Näring", "Næring", "Nutrients"},
            {caption("ButtonArbetsgang"), "Arbetsgang", "Fremgangsmåde", "Method"},
            {caption("ButtonTaBort"), "Ta bort detta recept", "Slet denne opskrift",
             "Delete this recipe"},
            {caption("RadioGroup1"), "Välj", "Vælg", "Choose"},
            {items("RadioGroup1"), "Papper\nPDF\nWord\nAvbryt", "Papir\nPDF\nWord\nAnnuller",
             "Paper\nPDF\nWord\nCancel"},
            {columnTitle(grid, "Rubrik"), "Rubrik", "Overskrift", "Heading"},
            {columnTitle(grid, "Grupp1"), "Grupp1", "Gruppe1", "Group1"},
            {columnTitle(grid, "Grupp2"), "Grupp2", "Gruppe2", "Group2"},
        });
}

} // namespace velmora
