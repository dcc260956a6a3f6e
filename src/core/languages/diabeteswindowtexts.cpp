/*
 * Registers the built-in texts of three windows in the language sets, each under a window object
 * name. Each entry pairs a target (the window caption, a control's caption, a radio group's items
 * or a grid cell) with two texts. The first text is Swedish and the second Danish, as the strings
 * read. A later switch hands these entries to a window through LanguageSwitch::windowTexts.
 */
#include "languages/diabeteswindowtexts.h"

#include "languages/windowtexts.h"

namespace velmora {

using namespace target;

void addDiabetesWindowTexts(WindowTextSets& sets)
{
    // The items entry is one newline-separated text with a line for each radio item, in order.
    // Both texts have ten lines, so each item gets a matching text.
    sets.add(QStringLiteral("FormDagFarger"),
             {
                 {windowCaption(), "Dagarnas färger", "Dagenes farver"},
                 {gridCell("StringGrid1", 0, 1), "DAG-FÄRG", "DAG-FARVE"},
                 {caption("RadioGroup1"), "Visa", "Vis"},
                 {items("RadioGroup1"),
                  "Hela dagen\nFrukost\nLunch\nMiddag\nMm1\nMm2\nMm3\nMm4\nMm5\nMm6",
                  "Hele dagen\nMorgenmad\nFrokost\nAftensmad\nMm1\nMm2\nMm3\nMm4\nMm5\nMm6"},
             });
    // The time chart's caption is rewritten with the day and nutrient at every refresh; the
    // design caption shows only until then.
    sets.add(QStringLiteral("FormDygn"),
             {
                 {windowCaption(), "Näringen under dygnet", "Næringen i døgnets løb"},
                 {caption("CheckBoxBlodsocker"), "Visa blodsocker", "Vis blodsukker"},
                 {caption("CheckBoxInsulin"), "Förslag insulindos", "Forslag til insulindosis"},
                 {caption("GroupBoxEtikett"), "Etikett", "Etiket"},
                 {caption("CheckBoxEtikettMat"), "Mat", "Mad"},
                 {caption("CheckBoxEtikettGlukos"), "Blodsocker", "Blodsukker"},
                 {caption("CheckBoxEtikettInsulin"), "Insulin", "Insulin"},
                 {caption("ButtonSkalaPlus"), "Skala +", "Skala +"},
                 {caption("ButtonSkalaMinus"), "Skala -", "Skala -"},
             });
    // The carbohydrate factor window gets both grid header cells, the auto-fill check box and the
    // two labels translated.
    sets.add(QStringLiteral("FormKolhkvot"),
             {
                 {windowCaption(), "Kolhydratfaktor", "Kulhydratfaktor"},
                 {gridCell("StringGrid1", 0, 1), "Klockan", "Klokken"},
                 {gridCell("StringGrid1", 0, 2), "Kolh.faktor", "Kulh.faktor"},
                 {caption("CheckBox1"), "Fyll i underliggande rader automatiskt",
                  "Udfyld underliggende rækker automatisk"},
                 {caption("Label1"), "Täljare:", "Tæller:"},
                 {caption("Label2"), "Dygnsdos:", "Døgndosis:"},
             });
}

} // namespace velmora
