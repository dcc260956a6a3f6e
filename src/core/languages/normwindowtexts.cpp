/*
 * Registers the built-in texts of the norm table, activity, ketogenic, Harris–Benedict, personal
 * norm and settings windows, each under the window's object name. Every helper makes one sets.add
 * call per window with a list of rows. A row names a target and then gives its texts in the
 * Swedish slot first, then Danish, then English. The target can be the window caption, a control
 * caption, memo lines, radio items, a grid column title or cell, or a chart title.
 * addNormWindowTexts is the only entry point and runs the helpers in turn; they share nothing but
 * the sets passed in. Several windows give only the Swedish text.
 */
#include "languages/normwindowtexts.h"

#include "languages/windowtexts.h"

namespace velmora {

using namespace target;

namespace {

// Norm table window. The grid's column rows are keyed by the field names as the grid holds them,
// underscores included, and give short labels, such as "Prot g" for "Protein _g_".
void addNormTableWindow(WindowTextSets& sets)
{
    // Held once so that all seven column rows name the same grid.
    const char* grid = "DBISAMDBGridNorm";
    // The memo texts break lines at different places in each language (Swedish Memo2 after "ska",
    // Danish after "tilføjelser,"), so each version carries its own "\n" breaks instead of sharing
    // one layout.
    sets.add(
        QStringLiteral("FormNorm"),
        {
            {windowCaption(), "Dagsbehovet av energi och näringsämnen",
             "Dagsbehovet af energi og næringsstoffer"},
            {caption("Button1"), "Klicka här för att ändra i normtabellen.",
             "Klik her for at ændre i normtabellen."},
            {lines("Memo1"),
             "Dubbelklicka på den norm du vill använda\n"
             "Aktiv innebär sport eller annan fysisk aktivitet 4-5 gånger per vecka omfattande "
             "minst 30 minuter (PAL=1,8).\n"
             "Inaktiv innebär stillasittande arbete och begränsad fysisk aktivitet på fritiden "
             "(PAL=1,6),",
             "Dobbeltklik på den norm du vil bruge\n"
             "Aktiv betyder sport eller anden fysisk aktivitet 4-5 gange om ugen i mindst 30 "
             "minutter (PAL=1,8).\n"
             "Inaktiv betyder stillesiddende arbejde og begrænset fysisk aktivitet i fritiden "
             "(PAL=1,6),"},
            {lines("Memo2"),
             "Ändringar sparas när man lämnar raden, så när du gjort ändringar eller tillägg ska\n"
             "du klicka på en annan rad, t.ex. raden ovan den där du ändrat.",
             "Ændringer gemmes, når man forlader rækken, så når du har lavet ændringer eller "
             "tilføjelser,\n"
             "skal du klikke på en anden række, f.eks. rækken over den, du har ændret."},
            {columnTitle(grid, "Nr"), "Nr", "Nr"},
            {columnTitle(grid, "Norm"), "Norm", "Norm"},
            {columnTitle(grid, "Energi _kJ_ _kJ_"), "kJ", "kJ"},
            {columnTitle(grid, "Energi _kcal_ _kcal_"), "kcal", "kcal"},
            {columnTitle(grid, "Protein _g_"), "Prot g", "Prot g"},
            {columnTitle(grid, "Fett _g_"), "Fett g", "Fedt g"},
            {columnTitle(grid, "Kolhydrater _g_"), "Kolh g", "Kulh g"},
        });
}

// Only the Swedish (and so the Norwegian) set covers the activities window: the activity norms
// rest on Swedish tables, and Danish hides the window's menu item.
void addActivitiesWindow(WindowTextSets& sets)
{
    // Every row here has a single text. The two radio groups give their items as one text with
    // "\n" between them: Kvinna then Man, and kcal then kJ. The Harris window lists the same units
    // in the opposite order, so item order is set per window.
    sets.add(QStringLiteral("FormAktiv"),
             {
                 {windowCaption(), "Dina aktiviteter"},
                 {items("RadioGroupSex"), "Kvinna\nMan"},
                 {items("RadioGroupKcal"), "kcal\nkJ"},
                 {caption("ButtonOK"), "OK"},
                 {caption("ButtonPlus5"), "+5min"},
                 {caption("ButtonPlus15"), "+15min"},
                 {caption("ButtonPlus30"), "+30min"},
                 {caption("ButtonMinus5"), "-5min"},
                 {caption("ButtonMinus15"), "-15min"},
                 {caption("ButtonMinus30"), "-30min"},
                 {caption("ButtonTabort"), "Tabort rad"},
                 {caption("Arkiv1"), "Arkiv"},
                 {caption("Hmtaaktivitetslista1"), "Hämta aktivitetslista"},
                 {caption("Sparaaktivitetslista1"), "Spara aktivitetslista"},
                 {caption("Aktivitetstabell1"), "Aktivitetstabell"},
                 {chartTitle("ChartAktiv"), "Dagens intag och förbruktning av energi, kcal"},
             });
}

// Activity catalogue and weekly activity windows, with Swedish texts only, like the activities
// window above.
void addActivityCatalogueWindow(WindowTextSets& sets)
{
    sets.add(QStringLiteral("FormAktskapa"),
             {
                 {windowCaption(), "Aktiviteter med BMR-faktor."},
                 {caption("Button1"), "Klicka här för att ändra i aktivitetstabellen"},
                 {caption("Label1"), "Gör ev ändringar och tillägg och klicka sedan på Spara."},
                 {caption("ButtonSpara"), "Spara"},
             });
    // The weekly window gets only its window caption; no control of it is named here.
    sets.add(QStringLiteral("FormVeckoAktiv"), {{windowCaption(), "VeckoAktiviteter"}});
}

// Ketogenic calculation window, Swedish only; its sex group uses the same two items, Kvinna then
// Man, as the other windows.
void addKetogenicWindow(WindowTextSets& sets)
{
    sets.add(QStringLiteral("FormKetogen"), {
                                                {windowCaption(), "Kalkylering Ketogen kost"},
                                                {items("RadioGroupSex"), "Kvinna\nMan"},
                                                {caption("Button2"), "Verkställ"},
                                            });
}

// Own norm window. The six StringGrid1 label cells share 0 as their second index and run 0 to 5 on
// the first, from "kcal per dag" down to "Summa %".
void addOwnNormWindow(WindowTextSets& sets)
{
    sets.add(QStringLiteral("FormEgenNorm"),
             {
                 {windowCaption(), "Ange önskat energiintag per dag.",
                  "Angiv ønsket energiindtag pr. dag."},
                 {gridCell("StringGrid1", 0, 0), "kcal per dag", "kcal pr. dag"},
                 {gridCell("StringGrid1", 1, 0), "Ålder, år", "Alder, år"},
                 {gridCell("StringGrid1", 2, 0), "Energi% protein", "Energi% protein"},
                 {gridCell("StringGrid1", 3, 0), "Energi% fett", "Energi% fedt"},
                 {gridCell("StringGrid1", 4, 0), "Energi% kolhydrat", "Energi% kulhydrat"},
                 {gridCell("StringGrid1", 5, 0), "Summa %", "Sum %"},
                 {items("RadioGroupSex"), "Kvinna\nMan", "Kvinde\nMand"},
                 {caption("ButtonOK"), "OK", "OK"},
                 {caption("ButtonSpara"), "Spara denna norm", "Gem denne norm"},
             });
}

// Harris–Benedict window. The BMR formulas and activity factors in Memo1 are display text here,
// with the same coefficients in both languages. RadioGroup1 holds the sex and RadioGroup2 the
// energy unit, kJ first.
void addHarrisWindow(WindowTextSets& sets)
{
    sets.add(QStringLiteral("FormHarris"),
             {
                 {windowCaption(), "Harris Benedict Equation for estimating energy requirements",
                  "Harris Benedicts ligning til beregning af energibehov"},
                 {gridCell("StringGrid1", 0, 0), "Ålder", "Alder"},
                 {gridCell("StringGrid1", 1, 0), "Vikt, kg", "Vægt, kg"},
                 {gridCell("StringGrid1", 2, 0), "Längd, cm", "Højde, cm"},
                 {gridCell("StringGrid1", 3, 0), "Aktivitetfaktor", "Aktivitetsfaktor"},
                 {items("RadioGroup1"), "Kvinna\nMan", "Kvinde\nMand"},
                 {items("RadioGroup2"), "kJ\nkcal", "kJ\nkcal"},
                 {caption("Button1"), "OK", "OK"},
                 {lines("Memo1"),
                  "Män: BMR = 66,5 + 13,7 x vikt + 5,0 x längd - 6,8 x ålder\n"
                  "Kvinnor: BMR = 655,1 + 9,6 x vikt + 1,8 x längd - 4,7 x ålder\n"
                  "Energibehov = aktivitetsfaktor x BMR (kcal/dag)\n"
                  "\n"
                  "Aktivitetsfaktorer:\n"
                  "Sängbunden: 1.2\n"
                  "Lätt aktivitet: 1.3\n"
                  "Medel aktivitet: 1.4 - 1.5\n"
                  "Tung aktivitet: 1.75",
                  "Mænd: BMR = 66,5 + 13,7 x vægt + 5,0 x højde - 6,8 x alder\n"
                  "Kvinder: BMR = 655,1 + 9,6 x vægt + 1,8 x højde - 4,7 x alder\n"
                  "Energibehov = aktivitetsfaktor x BMR (kcal/dag)\n"
                  "\n"
                  "Aktivitetsfaktorer:\n"
                  "Sengeliggende: 1.2\n"
                  "Let aktivitet: 1.3\n"
                  "Middel aktivitet: 1.4 - 1.5\n"
                  "Hård aktivitet: 1.75"},
             });
}

// Personal norm window. RGArbete, RGFritid and RGSjuk each get two rows: a caption row for the
// group title and an items row with four "\n"-separated choices, listed in the same order in
// Swedish and Danish. RadioGroupSjuk is a separate group that gets the two items Frisk and Sjuk.
void addPersonalNormWindow(WindowTextSets& sets)
{
    sets.add(QStringLiteral("FormPerson"),
             {
                 {windowCaption(), "Personlig norm", "Personlig norm"},
                 {items("RadioGroupSex"), "Kvinna\nMan", "Kvinde\nMand"},
                 {caption("RGArbete"), "Arbete (endast för vuxna)", "Arbejde (kun for voksne)"},
                 {items("RGArbete"),
                  "Stillasittande (skrivbordsarbete, monteringsarbete)\n"
                  "Stående (affärsbiträde,lärare, lätt industri)\n"
                  "Gående (brevbärare, vaktmästare, industriarbete)\n"
                  "Kroppsarbete (skogsarbete, lantbruk, fiske)",
                  "Stillesiddende (kontorarbejde, montagearbejde)\n"
                  "Stående (ekspedient, lærer, let industri)\n"
                  "Gående (postbud, pedel, industriarbejde)\n"
                  "Kropsarbejde (skovarbejde, landbrug, fiskeri)"},
                 {caption("RGFritid"), "Fritid (endast för vuxna)", "Fritid (kun for voksne)"},
                 {items("RGFritid"),
                  "Nästan helt inaktiv (läsning, TV, bio, schack)\n"
                  "Någon aktivitet (cykling, promenader)\n"
                  "Regelbunden aktivitet (trädgård, gymnastik, golf)\n"
                  "Fysisk träning flera ggr/vecka (fotboll, löpning)",
                  "Næsten helt inaktiv (læsning, TV, biograf, skak)\n"
                  "Nogen aktivitet (cykling, gåture)\n"
                  "Regelmæssig aktivitet (have, gymnastik, golf)\n"
                  "Fysisk træning flere gange/uge (fodbold, løb)"},
                 {caption("LabelBMRFriska"), "BMR friska vuxna, kJ/kg", "BMR raske voksne, kJ/kg"},
                 {items("RadioGroupSjuk"), "Frisk\nSjuk", "Rask\nSyg"},
                 {caption("RGSjuk"), "Sjuka vuxna", "Syge voksne"},
                 {items("RGSjuk"),
                  "Sängliggande, BMR=120 kJ\n"
                  "Icke sängbundna BMR=140 kJ\n"
                  "Återuppbyggnad BMR=170 kJ\n"
                  "Special, BMR=",
                  "Sengeliggende, BMR=120 kJ\n"
                  "Ikke sengeliggende BMR=140 kJ\n"
                  "Genopbygning BMR=170 kJ\n"
                  "Special, BMR="},
                 {caption("LabelNormalvikt"), "Normalvikt", "Normalvægt"},
                 {caption("LabelOvervikt"), "Övervikt", "Overvægt"},
                 {caption("LabelFetma"), "Fetma", "Fedme"},
                 {caption("ButtonOK"), "OK", "OK"},
                 {caption("ButtonAvbryt"), "Avbryt", "Annuller"},
                 {caption("LabelAlder"), "Ålder, år", "Alder, år"},
                 {caption("LabelVikt"), "Vikt, kg", "Vægt, kg"},
                 {caption("LabelLangd"), "Längd, cm", "Højde, cm"},
                 {caption("LabelBehov"), "Energibehov", "Energibehov"},
             });
}

// The meal grid's row labels are not here: the language switch copies the captions of the nine
// meal buttons into them, so they always match the main window.
void addSettingsWindow(WindowTextSets& sets)
{
    // Settings window, the only one in this file that also carries English texts. StringGrid2
    // pairs one header cell at (0, 1) with six nutrient labels at (1, 0) to (6, 0). RadioGroup1
    // gets both a question caption and its Ja/Nej items.
    sets.add(
        QStringLiteral("FormInst"),
        {
            {windowCaption(), "Inställningar", "Indstillinger", "Settings"},
            {gridCell("StringGrid1", 0, 1), "% av dagbehovet", "% af dagsbehovet",
             "% of daily need"},
            {gridCell("StringGrid2", 0, 1), "Ideal energi%", "Ideal energi%", "Ideal energy %"},
            {gridCell("StringGrid2", 1, 0), "Protein", "Protein", "Protein"},
            {gridCell("StringGrid2", 2, 0), "Fett", "Fedt", "Fat"},
            {gridCell("StringGrid2", 3, 0), "Kolhydrat", "Kulhydrat", "Carbohydrate"},
            {gridCell("StringGrid2", 4, 0), "Enkelomättat fett", "Enkeltumættet fedt",
             "Monounsaturated fat"},
            {gridCell("StringGrid2", 5, 0), "Fleromättat fett", "Flerumættet fedt",
             "Polyunsaturated fat"},
            {gridCell("StringGrid2", 6, 0), "Mättat fett", "Mættet fedt", "Saturated fat"},
            {caption("RadioGroup1"), "Ska dagen delas upp i måltider?",
             "Skal dagen deles op i måltider?", "Split the day into meals?"},
            {items("RadioGroup1"), "Ja\nNej", "Ja\nNej", "Yes\nNo"},
            {caption("ButtonVerkstall"), "Verkställ", "Udfør", "Apply"},
            {caption("ButtonTips"), "Texter till Mattipsen", "Tekster til madtips",
             "Texts for the food tips"},
        });
}

} // namespace

// Runs the eight window helpers on the same sets. Each helper adds texts under its own window
// names, and no window name is shared between helpers.
void addNormWindowTexts(WindowTextSets& sets)
{
    addNormTableWindow(sets);
    addActivitiesWindow(sets);
    addActivityCatalogueWindow(sets);
    addKetogenicWindow(sets);
    addOwnNormWindow(sets);
    addHarrisWindow(sets);
    addPersonalNormWindow(sets);
    addSettingsWindow(sets);
}

} // namespace velmora
