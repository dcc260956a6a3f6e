/*
 * Registers the built-in Swedish and Danish texts of the nutrient selection window, the four food
 * register windows, the food value window and the two food editor windows. The selection window's
 * rows join fixed rows with one caption row per entry of kNutrientBoxes. Each register window
 * combines its own rows with the shared order-button rows and with the column titles from
 * registerColumnTitles, chosen by which field names its grid shows. addNutrientWindowTexts is the
 * only entry point and calls the four helpers in turn; they share nothing but the sets they are
 * given and the two list builders.
 */
#include "languages/nutrientwindowtexts.h"

#include "languages/windowtexts.h"

namespace velmora {

using namespace target;

namespace {

// Captions of the selection window's nutrient check boxes. Fields 66 to 83 are missing on
// purpose: their boxes carry the catalogue's amino acid labels, set when the window is created.
struct NutrientBox
{
    // Object name of the check box, passed to caption() as written.
    const char* component;
    // Label of the box in the Swedish set; no English label is given for any box.
    const char* swedish;
    // Label of the box in the Danish set.
    const char* danish;
};

// Entries run cbox15 to cbox65, then cbox84 to cbox86, in the order their rows are appended. The
// pointers refer to string literals with static storage.
const NutrientBox kNutrientBoxes[] = {
    {"cbox15", "kJ", "kJ"},
    {"cbox16", "kcal", "kcal"},
    {"cbox17", "vatten g", "vand g"},
    {"cbox19", "prot g", "prot g"},
    {"Cbox20", "fett g", "fedt g"},
    {"cbox21", "kolhydrater g", "kulhydrater g"},
    {"cbox22", "retinol ug", "retinol ug"},
    {"cbox23", "karoten ug", "caroten ug"},
    {"cbox24", "retinol ekv ug", "retinol ækv ug"},
    {"cbox25", "D-vit ug", "D-vit ug"},
    {"cbox26", "tokoferol mg", "tokoferol mg"},
    {"cbox27", "tiamin mg", "thiamin mg"},
    {"cbox28", "C-vit mg", "C-vit mg"},
    {"cbox29", "riboflavin mg", "riboflavin mg"},
    {"cbox30", "niacin mg", "niacin mg"},
    {"cbox31", "niacin ekv mg", "niacin ækv mg"},
    {"cbox32", "B6 mg", "B6 mg"},
    {"cbox33", "B12 ug", "B12 ug"},
    {"cbox34", "kalcium mg", "calcium mg"},
    {"cbox35", "fosf mg", "fosfor mg"},
    {"cbox36", "järn mg", "jern mg"},
    {"cbox37", "magnesium mg", "magnesium mg"},
    {"cbox38", "natrium mg", "natrium mg"},
    {"cbox39", "kalium mg", "kalium mg"},
    {"cbox40", "zink mg", "zink mg"},
    {"cbox41", "fett mättat g", "fedt mættet g"},
    {"cbox42", "fett enkelomättat g", "fedt enkeltumættet g"},
    {"cbox43", "fett fleromättat g", "fedt flerumættet g"},
    {"cbox44", "kolesterol mg", "kolesterol mg"},
    {"cbox45", "monosackarider g", "monosakkarider g"},
    {"cbox46", "disackarider g", "disakkarider g"},
    {"cbox47", "sackaros g", "saccharose g"},
    {"cbox48", "fiber g", "kostfibre g"},
    {"cbox49", "alkohol g", "alkohol g"},
    {"cbox50", "F4:0, smörsyra g", "F4:0, smørsyre g"},
    {"cbox51", "F120, laurinsyra g", "F120, laurinsyre g"},
    {"cbox52", "F140, myristinsyra g", "F140, myristinsyre g"},
    {"cbox53", "F160, palmitinsyra g", "F160, palmitinsyre g"},
    {"cbox54", "F180, stearinsyra g", "F180, stearinsyre g"},
    {"cbox55", "F200, arakidinsyra g", "F200, arakinsyre g"},
    {"cbox56", "F161, palmitoljesyra g", "F161, palmitoleinsyre g"},
    {"cbox57", "F181, oljesyra g", "F181, oliesyre g"},
    {"cbox58", "F182, linolsyra g", "F182, linolsyre g"},
    {"cbox59", "F183, linolensyra g", "F183, linolensyre g"},
    {"cbox60", "F204, arakidonsyra g", "F204, arakidonsyre g"},
    {"cbox61", "F205, eikosapentaensyra g", "F205, eikosapentaensyre g"},
    {"cbox62", "F225, dokosapentaensyra g", "F225, dokosapentaensyre g"},
    {"cbox63", "F226, dekosahexaensyra", "F226, dokosahexaensyre"},
    {"cbox64", "folacin ug", "folat ug"},
    {"cbox65", "selen ug", "selen ug"},
    {"cbox84", "Reserv 1", "Reserve 1"},
    {"cbox85", "Reserv 2", "Reserve 2"},
    {"cbox86", "Reserv 3", "Reserve 3"},
};

// Nutrient selection window. The seven fixed rows come first, then one caption row per
// kNutrientBoxes entry in table order. With the 53 entries that gives 60 rows for the window.
void addSelectionWindow(WindowTextSets& sets)
{
    // The rows are built in a local list because the box rows are appended to it before the single
    // add call.
    QList<TranslatedText> rows = {
        {windowCaption(), "Val av näringsämnen", "Valg af næringsstoffer"},
        {caption("Label1"), "Markera de näringsämnen du vill räkna med",
         "Marker de næringsstoffer du vil regne med"},
        {caption("Label2"), "Aminosyror", "Aminosyrer"},
        {lines("Memo1"), "Endast artiklar med * har\nuppgift om aminosyror",
         "Kun varer med * har\noplysning om aminosyrer"},
        {caption("Button1"), "OK", "OK"},
        {caption("Button2"), "Spara", "Gem"},
        {caption("Button3"), "Hämta", "Hent"},
    };
    // Each entry becomes a caption row with its Swedish and Danish texts only.
    for (const NutrientBox& box : kNutrientBoxes)
        rows.append({caption(box.component), box.swedish, box.danish});
    // The window name is lowercase as written, unlike the other Form names.
    sets.add(QStringLiteral("formnvval"), rows);
}

// Which field names a register grid shows: the national and own registers use the long names,
// the manufacturer register the short ones.
enum class FieldNames { Long, Short };

// Display labels of the register grids' leading columns; the other columns keep their field names
// and the amino acid columns get the catalogue labels when the window is created.
QList<TranslatedText> registerColumnTitles(FieldNames names)
{
    // Decides once which of the two field names each nutrient column row uses. The seven leading
    // rows, Kod to Datum, are the same for both.
    const bool isLong = names == FieldNames::Long;
    // Every column row names the same grid.
    const char* grid = "DBISAMDBGrid1";
    // With FieldNames::Long the energy row names the column "Energi _kJ_ _kJ_", with Short it
    // names "kj"; both get the label "kJ". The list has 17 rows either way, in the same order.
    return {
        {columnTitle(grid, "Kod"), "Kod", "Kode"},
        {columnTitle(grid, "Livsmedel"), "Livsmedel", "Fødevare"},
        {columnTitle(grid, "Portionsstorlek"), "Portion g", "Portion g"},
        {columnTitle(grid, "Enhet"), "Enhet", "Enhed"},
        {columnTitle(grid, "Avfall _%_"), "Avfall  %", "Affald  %"},
        {columnTitle(grid, "kgpris"), "kg-pris", "kg-pris"},
        {columnTitle(grid, "Datum"), "Datum", "Dato"},
        {columnTitle(grid, isLong ? "Energi _kJ_ _kJ_" : "kj"), "kJ", "kJ"},
        {columnTitle(grid, isLong ? "Energi _kcal_ _kcal_" : "kcal"), "kcal", "kcal"},
        {columnTitle(grid, isLong ? "Protein _g_" : "prot g"), "Prot g", "Prot g"},
        {columnTitle(grid, isLong ? "Fett _g_" : "fett g"), "Fett g", "Fedt g"},
        {columnTitle(grid, isLong ? "Kolhydrater _g_" : "kolhydrat g"), "Kolh g", "Kulh g"},
        {columnTitle(grid, isLong ? "Vatten _g_" : "vatten g"), "Vatten", "Vand"},
        {columnTitle(grid, isLong ? "Fibrer _g_" : "Fibrer g"), "Fiber g", "Kostfibre g"},
        {columnTitle(grid, isLong ? "Askorbinsyra _mg_" : "Askorbinsyra mg"), "C vit mg",
         "C vit mg"},
        {columnTitle(grid, isLong ? "Järn _mg_" : "Järn mg"), "Järn mg", "Jern mg"},
        {columnTitle(grid, isLong ? "Kalcium _mg_" : "Kalcium mg"), "Kalcium mg", "Calcium mg"},
    };
}

// The two sort-order buttons shared by all four register windows. The list is built fresh on each
// call and joined to each window's own list.
QList<TranslatedText> orderButtons()
{
    return {
        {caption("SpeedButton1"), "Nummerordning", "Nummerorden"},
        {caption("SpeedButton2"), "Alfabetisk ordning", "Alfabetisk orden"},
    };
}

// Food register windows: national, own, manufacturer and DABAS. Each list starts with the window's
// own rows, then gets orderButtons() and the column titles appended with QList's + and +=. The
// result is the window's own rows, then the two buttons, then the 17 column rows.
void addRegisterWindows(WindowTextSets& sets)
{
    QList<TranslatedText> national = {
        {windowCaption(), "Näring per 100 gram", "Næring pr. 100 gram"},
        {caption("Button1"), "Ändra i livsmedelstabellen.", "Ret i fødevaretabellen."},
        {caption("Button3"), "Alfasökning", "Alfabetisk søgning"},
        {caption("Button2"), "Kopiera livsmedel till Egna-tabellen",
         "Kopier fødevare til Egne-tabellen"},
        {lines("Memo1"),
         "Efter ändring ska du klicka på en annan rad för att ändringen ska sparas.\n"
         "Ändringen träder i kraft nästa gång programmet startas.",
         "Efter en ændring skal du klikke på en anden række for at gemme ændringen.\n"
         "Ændringen træder i kraft næste gang programmet startes."},
    };
    // The national register uses the long field names.
    national += orderButtons() + registerColumnTitles(FieldNames::Long);
    sets.add(QStringLiteral("FormTab"), national);

    QList<TranslatedText> own = {
        {windowCaption(), "Egna livsmedel, näring per 100g", "Egne fødevarer, næring pr. 100g"},
        {caption("Button1"), "Ändra i egna tabellen.", "Ret i egne-tabellen."},
        {caption("ButtonSlutet"), "End of table", "Slut på tabellen"},
        {caption("ButtonKlar"), "Klar", "Færdig"},
        {lines("Memo1"),
         "När du ändrat på en rad ska du klicka på raden ovan eller under den \n"
         "du ändrat i för att ändringen ska sparas permanent.\n"
         "CTRL+Delete tar bort markerat livsmedel.",
         "Når du har ændret en række, skal du klikke på rækken over eller under den \n"
         "du har ændret, for at gemme ændringen permanent.\n"
         "CTRL+Delete sletter den markerede fødevare."},
    };
    // The own register shows the same long field names as the national one.
    own += orderButtons() + registerColumnTitles(FieldNames::Long);
    sets.add(QStringLiteral("FormEgna"), own);

    QList<TranslatedText> manufacturers = {
        {windowCaption(), "Fabrikanter, näring per 100g", "Fabrikanter, næring pr. 100g"},
        {caption("Button1"), "Ändra i fabrikanttabellen.", "Ret i fabrikanttabellen."},
        {lines("Memo1"),
         "När du ändrat på en rad ska du klicka på raden ovan eller under den du ändrat i\n"
         "för att ändringen ska sparas permanent.\n"
         "Du måste starta om programmet för att ändringar ska träda i kraft.",
         "Når du har ændret en række, skal du klikke på rækken over eller under den du har "
         "ændret,\n"
         "for at gemme ændringen permanent.\n"
         "Du skal genstarte programmet, før ændringer træder i kraft."},
    };
    // The manufacturer register uses the short field names.
    manufacturers += orderButtons() + registerColumnTitles(FieldNames::Short);
    sets.add(QStringLiteral("FormFabrikant"), manufacturers);

    QList<TranslatedText> commercial = {
        {windowCaption(), "Commercial product, duzuvuv values per 100g",
         "Commercial product, duzuvuv values per 100g"},
        {caption("Button1"), "Ändra i DABAS-tabellen", "Ret i DABAS-tabellen"},
        {lines("Memo1"),
         "När du ändrat på en rad ska du klicka på raden ovan för att ändringen ska sparas.",
         "Når du har ændret en række, skal du klikke på rækken over for at gemme ændringen."},
        {lines("Memo2"),
         "DABAS tabellen kommer från fabrikanterna. Kvaliteten på uppgifterna varierar. \n"
         "I DABAS finns ofta endast värden på kcal, kJ, protein, fett och kolhydrat med.",
         "DABAS-tabellen kommer fra fabrikanterne. Kvaliteten af oplysningerne varierer. \n"
         "I DABAS findes ofte kun værdier for kcal, kJ, protein, fedt og kulhydrat."},
    };
    // The DABAS register uses the short field names too, the same as the manufacturer register.
    commercial += orderButtons() + registerColumnTitles(FieldNames::Short);
    sets.add(QStringLiteral("FormDabas"), commercial);
}

void addFoodEditorWindows(WindowTextSets& sets)
{
    // Food editor window. Memo1 names the Verkställ/Udfør button whose caption ButtonVerstall
    // gets, so in each language the memo and that caption have to change together.
    sets.add(QStringLiteral("FormAndraNv"),
             {
                 {windowCaption(), "Ändra i livsmedelstabell", "Ret i fødevaretabel"},
                 {lines("Memo1"),
                  "Om du vill ändra grundvärdena i livsmedelstabellen\n"
                  "skriver du de nya värdena nedan och klickar på Verkställ.\n"
                  "Alla näringsvärden avser näring per 100 gram ätlig del.",
                  "Hvis du vil ændre grundværdierne i fødevaretabellen,\n"
                  "skriver du de nye værdier nedenfor og klikker på Udfør.\n"
                  "Alle næringsværdier gælder pr. 100 gram spiselig del."},
                 {caption("ButtonVerstall"), "Verkställ", "Udfør"},
                 {caption("ButtonAvbryt"), "Avbryt", "Annuller"},
             });
    // Standard weights window. Both save buttons get the same caption. Memo1 names Flytta hela and
    // Kopiera vikter, the captions of ButtonFlyttaHela and ButtonViktflytt, in both languages, so
    // these texts change together.
    sets.add(QStringLiteral("Form2"),
             {
                 {windowCaption(), "Standardvikter", "Standardvægte"},
                 {caption("ButtonFlyttaHela"), "Flytta hela", "Flyt det hele"},
                 {caption("ButtonViktflytt"), "Kopiera vikter", "Kopier vægte"},
                 {caption("ButtonSpara1"), "Spara", "Gem"},
                 {caption("ButtonSpara2"), "Spara", "Gem"},
                 {lines("Memo1"),
                  "Här kopieras och skapas standardvikter för livsmedel i den nationella "
                  "tabellen.\n"
                  "Ändringarna skrivs direkt i tabellen och kan inte ångras. Använd inte\n"
                  "funktionen utan att veta hur den fungerar: Flytta hela tar över vänstra\n"
                  "sidan till höger, Kopiera vikter för över vikterna men behåller koden.",
                  "Her kopieres og oprettes standardvægte for fødevarer i den nationale "
                  "tabel.\n"
                  "Ændringerne skrives direkte i tabellen og kan ikke fortrydes. Brug ikke\n"
                  "funktionen uden at vide, hvordan den virker: Flyt det hele fører venstre\n"
                  "side over til højre, Kopier vægte fører vægtene over men beholder koden."},
             });
}

void addFoodValuesWindow(WindowTextSets& sets)
{
    // Food value window. Its two charts share one title text, and the three check boxes get
    // captions only.
    sets.add(QStringLiteral("FormVisaNv"),
             {
                 {windowCaption(), "Näring per 100 g", "Næring pr. 100 g"},
                 {caption("CheckBoxAlla"), "Visa alla näringsämnen", "Vis alle næringsstoffer"},
                 {caption("CheckBoxLas"), "Lås vänstra fönstret", "Lås venstre vindue"},
                 {caption("CheckBoxStang"), "Stäng detta fönster automatiskt",
                  "Luk dette vindue automatisk"},
                 {chartTitle("ChartVisaNv"), "Energifördelning", "Energifordeling"},
                 {chartTitle("ChartVisaNv1"), "Energifördelning", "Energifordeling"},
             });
}

} // namespace

// Runs the four helpers on the same sets. The window names they add are formnvval, FormTab,
// FormEgna, FormFabrikant, FormDabas, FormVisaNv, FormAndraNv and Form2, all distinct.
void addNutrientWindowTexts(WindowTextSets& sets)
{
    addSelectionWindow(sets);
    addRegisterWindows(sets);
    addFoodValuesWindow(sets);
    addFoodEditorWindows(sets);
}

} // namespace velmora
