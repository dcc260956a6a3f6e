/*
 * Registers the built-in texts of five small windows in the language sets, one sets.add call per
 * window object name. Each entry gives a target and its two texts, Swedish first and Danish
 * second.
 */
#include "languages/infowindowtexts.h"

#include "languages/windowtexts.h"

namespace velmora {

using namespace target;

void addInfoWindowTexts(WindowTextSets& sets)
{
    // The window caption here carries the instruction to save, in the same words as the Button1
    // caption.
    sets.add(QStringLiteral("FormInfotext"),
             {
                 {windowCaption(), "Klicka på SPARA INFOTEXTER när du ändrat texterna!",
                  "Klik på GEM INFOTEKSTER, når du har ændret teksterne!"},
                 {caption("Button1"), "Spara infotexter", "Gem infotekster"},
                 {caption("RadioGroup1"), "Mattips", "Madtips"},
             });
    sets.add(QStringLiteral("FormInfo"),
             {
                 {windowCaption(), "Info", "Info"},
                 {caption("Label1"),
                  "Här kan du skriva uppgifter som du vill  knyta tilll denna beräkning.",
                  "Her kan du skrive oplysninger, som du vil knytte til denne beregning."},
             });
    // Entries whose two texts are the same are still listed, so the set covers every caption of
    // the window.
    sets.add(QStringLiteral("FormCopyright"), {
                                                  {windowCaption(), "Copyright", "Copyright"},
                                                  {caption("ButtonOK"), "OK", "OK"},
                                              });
    sets.add(QStringLiteral("FormHelp"), {
                                             {windowCaption(), "Hjälp", "Hjælp"},
                                             {caption("ButtonOK"), "Stäng", "Luk"},
                                         });
    sets.add(QStringLiteral("FormSprak"), {
                                              {windowCaption(), "Välj språk", "Vælg sprog"},
                                              {caption("RadioGroupSprak"), "Språk", "Sprog"},
                                              {caption("ButtonOK"), "OK", "OK"},
                                          });
}

} // namespace velmora
