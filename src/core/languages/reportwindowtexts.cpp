/*
 * Registers the translated texts of the print choice, statistics, analysis and food group windows
 * through WindowTextSets::add, one table per form name, and supplies the names shown on the food
 * group chart. Each table entry pairs a target (window caption, control caption, radio items, memo
 * lines or a grid cell) with its texts in Swedish, Danish and, where given, English order.
 * addReportWindowTexts runs the four file-local helpers one after the other, adding eleven forms
 * in all. foodGroupNames stands apart: it only takes a language number and returns a list.
 */
#include "languages/reportwindowtexts.h"

#include "languages/windowtexts.h"

namespace velmora {

using namespace target;

namespace {

// The print choice window is the one table here with all three languages. Each radio group's items
// are a single newline-separated string, and every language lists the same number of lines in the
// same order: three scopes in RadioGroup1, four detail levels in RadioGroup2, five file types in
// RadioGroup3. Keep the counts and the order equal in all languages when editing, so that a line
// names the same choice whatever the language.
void addPrintChoiceWindow(WindowTextSets& sets)
{
    sets.add(QStringLiteral("FormUtskriftsval2"),
             {
                 {windowCaption(), "Välj typ av utskrift", "Vælg type af udskrift",
                  "Choose type of printout"},
                 {caption("Label1"), "Utskriftsrubrik", "Udskriftsoverskrift", "Print heading"},
                 {caption("RadioGroup1"), "Vad ska skrivas ut?", "Hvad skal udskrives?",
                  "What should be printed?"},
                 {items("RadioGroup1"), "Aktuell måltid\nAktuell dag\nAlla dagar",
                  "Aktuelt måltid\nAktuel dag\nAlle dage", "Current meal\nCurrent day\nAll days"},
                 {caption("RadioGroup2"), "Hur detaljerad ska utskriften vara?",
                  "Hvor detaljeret skal udskriften være?", "How detailed should the printout be?"},
                 {items("RadioGroup2"),
                  "Alla livsmedel i detalj\nEndast måltidssummor\nEndast dagsummor\n"
                  "Endast periodsumma",
                  "Alle fødevarer i detaljer\nKun måltidssummer\nKun dagssummer\nKun periodesum",
                  "All foods in detail\nMeal totals only\nDay totals only\nPeriod total only"},
                 {caption("CheckBoxKomprimerad"), "Komprimerad utskrift", "Komprimeret udskrift",
                  "Compressed printout"},
                 {caption("CheckBoxDiagram"), "Stapeldiagram", "Søjlediagram", "Bar chart"},
                 {caption("CheckBoxFettsammansattning"), "Skriv fettsammansättning",
                  "Skriv fedtsammensætning", "Print fat composition"},
                 {caption("CheckBoxPersonInfo"), "Info om denna beräkning",
                  "Info om denne beregning", "Info about this calculation"},
                 {caption("CheckBox1"), "Skriv till fil", "Skriv til fil", "Write to file"},
                 {caption("RadioGroup3"), "Vilken typ av fil?", "Hvilken type fil?",
                  "Which type of file?"},
                 {items("RadioGroup3"),
                  "Acrobat Reader (PDF)\nWord (RTF)\nExcel\nInternet (HTML)\nText (TXT)",
                  "Acrobat Reader (PDF)\nWord (RTF)\nExcel\nInternet (HTML)\nTekst (TXT)",
                  "Acrobat Reader (PDF)\nWord (RTF)\nExcel\nInternet (HTML)\nText (TXT)"},
                 {caption("CheckBoxCirkeldiagram"), "Cirkeldiagram", "Cirkeldiagram", "Pie charts"},
                 {caption("ButtonSkriv"), "Skriv", "Udskriv", "Print"},
             });
}

void addStatisticsWindow(WindowTextSets& sets)
{
    sets.add(
        QStringLiteral("FormStatistik"),
        {
            {windowCaption(), "Skapa statistikfil", "Opret statistikfil", "Create statistics file"},
            {lines("Memo1"),
             "1. Samla de beräkningar som ska ingå i en mapp, t.ex. c:\\velmora\\statistik\n"
             "   (filer med ändelsen .velm, t.ex. kalle.velm).\n"
             "2. Markera mappen i mapplistan.\n"
             "3. Välj näringsämnen i fönstret Val av näringsämnen.\n"
             "4. Välj typ av statistik.\n"
             "5. Klicka på Skapa statistikfil.\n"
             "6. Resultatet skrivs som en semikolonseparerad fil, statistik.skv,\n"
             "   i samma mapp som beräkningarna.",
             "1. Saml de beregninger der skal med, i en mappe, f.eks. c:\\velmora\\statistik\n"
             "   (filer med endelsen .velm, f.eks. kalle.velm).\n"
             "2. Marker mappen i mappelisten.\n"
             "3. Vælg næringsstoffer i vinduet Valg af næringsstoffer.\n"
             "4. Vælg type af statistik.\n"
             "5. Klik på Opret statistikfil.\n"
             "6. Resultatet skrives som en semikolonsepareret fil, statistik.skv,\n"
             "   i samme mappe som beregningerne.",
             "1. Gather the calculations to include in one folder, e.g. "
             "c:\\velmora\\statistik\n"
             "   (files with the extension .velm, e.g. kalle.velm).\n"
             "2. Mark the folder in the folder list.\n"
             "3. Choose the nutrients in the nutrient selection window.\n"
             "4. Choose the type of statistics.\n"
             "5. Click Create statistics file.\n"
             "6. The result is written as a semicolon-separated file, statistik.skv,\n"
             "   in the same folder as the calculations."},
            {caption("rgrupp2"), "Typ av statistik", "Type af statistik", "Type of statistics"},
            {items("rgrupp2"),
             "Näringsvärden i detalj\nNäringsvärden summerat per dag\nDagsmedelvärden\n"
             "Näringskällor (Vilka livsmedel näringen kommer ifrån)",
             "Næringsværdier i detaljer\nNæringsværdier summeret pr. dag\nDagsgennemsnit\n"
             "Næringskilder (hvilke fødevarer næringen kommer fra)",
             "Nutrient values in detail\nNutrient values summed per day\nDaily averages\n"
             "Nutrient sources (which foods the nutrients come from)"},
            {caption("Button2"), "Skapa statistikfil", "Opret statistikfil",
             "Create statistics file"},
        });
}

// Every table in this helper gives only a Swedish and a Danish text, with no English one. The
// eight forms cover the toplist, the figures grid, the fat and energy charts, the nutrient
// sources, nutrients per kg and per 100 g, and salt.
void addAnalysisWindows(WindowTextSets& sets)
{
    // The toplist's five radio lines name the data sources, per 100 g or per portion. Both
    // languages keep the same five lines in the same order.
    sets.add(QStringLiteral("FormToppen"),
             {
                 {windowCaption(), "Topplistan", "Toplisten"},
                 {items("RadioGroup1"),
                  "Livsmedelsverket per 100g\nLivsmedelsverket per port\nEgna livsmedel per 100g\n"
                  "Fabrikanter per 100g\nDABAS per 100g",
                  "Levnedsmiddeltabellen pr. 100g\nLevnedsmiddeltabellen pr. portion\n"
                  "Egne fødevarer pr. 100g\nFabrikanter pr. 100g\nDABAS pr. 100g"},
                 {caption("ButtonUtskrift"), "Utskrift", "Udskrift"},
                 // The source of the national table; the Danish set hides the label.
                 {caption("Label2"), "Källa: Livsmedelsverkets livsmedelsdatabas 2022-05-24",
                  "Kilde: Livsmedelsverkets livsmedelsdatabas 2022-05-24"},
             });
    // The figures grid's first header cells name the selected row, meal and day at every
    // refresh; only the two norm columns have fixed titles.
    sets.add(QStringLiteral("Formsiffror"),
             {
                 {windowCaption(), "Klicka på en rad i måltiden för att se radens näring.",
                  "Klik på en række i måltidet for at se rækkens næring."},
                 {gridCell("StringGrid1", 0, 4), "RDI", "RDI"},
                 {gridCell("StringGrid1", 0, 5), "% av RDI", "% af RDI"},
             });
    // There are three display choices in each language, and the omega line is the same text in
    // both.
    sets.add(QStringLiteral("FormFettStapel"),
             {
                 {windowCaption(), "Fettsammansättning energi %", "Fedtsammensætning energi %"},
                 {items("RadioGroup1"), "Staplar\nCirkel\nOmega 3 + Omega 6",
                  "Søjler\nCirkel\nOmega 3 + Omega 6"},
             });
    sets.add(QStringLiteral("FormEnergiCirkel"),
             {
                 {windowCaption(), "Energifördelning", "Energifordeling"},
             });
    sets.add(
        QStringLiteral("FormGramTotal"),
        {
            {windowCaption(), "Varifrån kommer näringen.", "Hvor kommer næringen fra?"},
            {items("RadioGroup1"), "Aktuell dag\nSumma alla dagar", "Aktuel dag\nSum alle dage"},
        });
    // Only the grid cell at (0, 4) gets a fixed title here. The same cell arguments are used in
    // Formsiffror, but that entry sits in another form's table.
    sets.add(QStringLiteral("FormNvPerKg"),
             {
                 {windowCaption(), "Näring per kg kroppsvikt", "Næring pr. kg kropsvægt"},
                 {caption("Label1"), "Kroppsvikt i kg:", "Kropsvægt i kg:"},
                 {gridCell("StringGrid1", 0, 4), "Alla dagar", "Alle dage"},
             });
    sets.add(
        QStringLiteral("FormNvPer100g"),
        {
            {windowCaption(), "Måltidens näring per 100 gram", "Måltidets næring pr. 100 gram"},
            {caption("Label1"), "Måltidens vikt i gram:", "Måltidets vægt i gram:"},
            {caption("Label2"), "Korrigerad vikt:", "Korrigeret vægt:"},
            {caption("ButtonUtskrift"), "Utskrift", "Udskrift"},
        });
    // The salt labels carry their gram limits inside the text: for women under 4 g, 5–6 g, 7 g and
    // over 7 g; for men under 4 g, 5–7 g, 8 g and over 8 g. The digits are repeated in the Swedish
    // and the Danish string, so changing a limit means editing both.
    sets.add(QStringLiteral("FormSalt"),
             {
                 {windowCaption(), "Salt (NaCl) i förhållande till behovet",
                  "Salt (NaCl) i forhold til behovet"},
                 {caption("LabelKvinnor"), "Kvinnor", "Kvinder"},
                 {caption("LabelKvinnor1"), "< 4 g  För lite", "< 4 g  For lidt"},
                 {caption("LabelKvinnor2"), "5 - 6 g", "5 - 6 g"},
                 {caption("LabelKvinnor3"), "7 g", "7 g"},
                 {caption("LabelKvinnor4"), "> 7 gram   För mycket", "> 7 gram   For meget"},
                 {caption("LabelMan"), "Män", "Mænd"},
                 {caption("LabelMan1"), "< 4 g För lite", "< 4 g For lidt"},
                 {caption("LabelMan2"), "5 - 7 g", "5 - 7 g"},
                 {caption("LabelMan3"), "8 g", "8 g"},
                 {caption("LabelMan4"), "> 8 gram   För mycket", "> 8 gram   For meget"},
             });
}

// The memo says that foods outside the raw-material groups fall into the "unknown" group, which is
// the last name foodGroupNames returns. The CheckBox1 text concerns the food search filter, not
// the chart.
void addFoodGroupWindow(WindowTextSets& sets)
{
    sets.add(QStringLiteral("FormLivsmedelsgrupper"),
             {
                 {windowCaption(), "Antalet gram per livsmedelsgrupp.",
                  "Antal gram pr. fødevaregruppe."},
                 {items("RadioGroup1"), "Aktuell dag\nMedelvärde per dag",
                  "Aktuel dag\nGennemsnit pr. dag"},
                 {lines("Memo1"),
                  "Endast livsmedel ur Livsmedelsverkets råvarugrupper räknas med i diagrammet.\n"
                  "Övriga livsmedel hamnar i gruppen okänt.",
                  "Kun fødevarer fra Livsmedelsverkets råvaregrupper tælles med i diagrammet.\n"
                  "Øvrige fødevarer havner i gruppen ukendt."},
                 {caption("CheckBox1"),
                  "Visa endast livsmedel ur råvarugrupperna vid livsmedelssökning.",
                  "Vis kun fødevarer fra råvaregrupperne ved fødevaresøgning."},
             });
}

} // namespace

// Returns ten names: the nine food groups, then the group of all other foods, in an order both
// lists share. Only language 3 has its own list. Every other number, including 2, 4 and values
// outside 1..4, gets the Swedish names, so foodGroupNames(2).last() is "okänt". Index 5 is the
// potato group in both lists ("Potatis", "Kartofler").
QStringList foodGroupNames(int languageNumber)
{
    if (languageNumber == 3)
        return {QStringLiteral("Mejeri, pålæg"),           QStringLiteral("Fedt, olie"),
                QStringLiteral("Kød, fjerkræ, pølse"),     QStringLiteral("Fisk, skaldyr, æg"),
                QStringLiteral("Brød, gryn, pasta, ris"),  QStringLiteral("Kartofler"),
                QStringLiteral("Grøntsager, bælgfrugter"), QStringLiteral("Frugt, bær, nødder"),
                QStringLiteral("Kager, is, slik"),         QStringLiteral("ukendt")};
    return {QStringLiteral("Mejeri, pålägg"),         QStringLiteral("Fett, olja"),
            QStringLiteral("Kött, fågel, korv"),      QStringLiteral("Fisk, skaldjur, ägg"),
            QStringLiteral("Bröd, gryn, pasta, ris"), QStringLiteral("Potatis"),
            QStringLiteral("Grönsaker, baljväxter"),  QStringLiteral("Frukt, bär, nötter"),
            QStringLiteral("Bullar, glass, godis"),   QStringLiteral("okänt")};
}

// Adds the print choice table, then the statistics table, then the eight analysis tables, then the
// food group table, in that order.
void addReportWindowTexts(WindowTextSets& sets)
{
    addPrintChoiceWindow(sets);
    addStatisticsWindow(sets);
    addAnalysisWindows(sets);
    addFoodGroupWindow(sets);
}

} // namespace velmora
