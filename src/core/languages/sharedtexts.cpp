/*
 * Fills a SharedTexts with the built-in texts of a language. applySwedish and applyDanish each
 * assign every field, while applyEnglish assigns fourteen fields and leaves the rest as they were.
 * SharedTexts::initial builds the starting value from the Swedish set, and applySharedTextSet maps
 * a language number onto one of the three setters. Because only the English set is partial,
 * switching to Swedish or Danish always yields a complete set in that language, whatever came
 * before.
 */
#include "languages/sharedtexts.h"

namespace velmora {

namespace {

// Assigns every field of SharedTexts, so the result does not depend on what the object held
// before. In the four nine-slot arrays, slots 0 to 2 are the main meals and slots 3 to 8 the six
// snacks.
void applySwedish(SharedTexts& t)
{
    // Assigning a three-element list to a nine-element std::array sets slots 0 to 2 and resets
    // slots 3 to 8 to empty strings. The loop below must then fill those six slots, or the snack
    // names would stay empty.
    t.mealNames = {"Frukost", "Lunch", "Middag"};
    t.currentMealNames = {"Frukost", "Lunch", "Middag"};
    t.mealLabels = {"Frukost", "Lunch", "Middag"};
    t.barTitleMealWords = {"Breakfast ", "Lunch ", "Dinner "};
    // Slot 2 + i holds snack i. For i = 1 that is slot 3: "Mellanmål1" in mealNames, "Mellanmål 1"
    // in currentMealNames, "Mm1" in mealLabels and "Extra 1 " in the bar title words. i = 6
    // reaches slot 8, the last slot. The bar title words keep the trailing blank that field
    // requires.
    for (int i = 1; i <= 6; ++i) {
        t.mealNames[2 + i] = QStringLiteral("Mellanmål%1").arg(i);
        t.currentMealNames[2 + i] = QStringLiteral("Mellanmål %1").arg(i);
        t.mealLabels[2 + i] = QStringLiteral("Mm%1").arg(i);
        t.barTitleMealWords[2 + i] = QStringLiteral("Extra %1 ").arg(i);
    }
    // Index d holds the name of day d + 1, so dayNames[0] is "Dag 1" and dayNames[20] is "Dag 21",
    // which fills all 21 slots.
    for (int d = 0; d < 21; ++d)
        t.dayNames[d] = QStringLiteral("Dag %1").arg(d + 1);
    t.breakfastButton = "Frukost";
    t.mealGridHeader = {"Livsmedel", "Antal", "Enhet", "Gram", "klockan"};
    t.saveBeforeNew = "Vill du spara denna beräkning innan en ny startas?";
    t.mailHint = "För att maila en beräkning, sparar du den först under ett namn, t.ex. KALLE. "
                 "Därefter startar du ditt mailprogram och mailar filen KALLE.VELM till "
                 "mottagaren.";

    t.barTitleStart = "Näring i % av behovet";
    t.barTitleMissing = "Antal livsmedel som saknar näringsuppgift ";
    t.barTitleMeal = "% of recommended intake for ";
    t.barTitleWholeDay = "one day ";
    t.barTitleDay = "Näring i % av behovet för hela ";
    t.barTitlePeriod = "Näring i % av dagsbehovet för perioden";
    // The placeholder here is "%1". The other "%" signs in these titles are followed by a blank,
    // so QString::arg leaves them alone and they show as a plain percent sign.
    t.barTitlePeriodMeal = "Näring för %1 under perioden i % av behovet.";
    t.pieTitleActual = "Energifördelning VERKLIG";
    t.pieTitleIdeal = "Energifördelning IDEAL";
    t.sliceProtein = "Prot";
    t.sliceFat = "Fett";
    t.sliceCarbohydrate = "Kolh";
    t.sliceAlcohol = "Alko";
    t.sliceAlcoholMax = "Alko max";

    t.foodGroupsEntry = " Livsmedelsgrupper";
    t.searchTooShort = "Minst två tecken behövs för att söka";
    t.searchNoHit = "Ingen träff på  ";
    t.nameSearchCaption = "Skriv ett ord att söka på (t.ex. soppa)";
    t.nameSearchPrompt = "Sökord+ENTER";
    t.dabasWarning = "OBS! Dabas-produkter är ofta ofullständigt deklarerade och produkter kan "
                     "utgå i kommande uppdateringar";
    t.showExpiredQuestion = "Visa också artiklar som UTGÅTT";
    t.foodNotFound = "Livsmedel med nr %1 finns ej.";

    t.mealCopied = "Måltiden är nu lagrad och kan klistras in i en annan måltid.";
    t.noMealToPaste = "Ingen måltid finns att kopiera";
    t.dayCopied = "Dagen är nu lagrad och kan klistras in i en annan dag.";
    t.noDayToPaste = "Ingen dag finns att klistra in";
    t.replaceDayQuestion = "Hela dag %1 kommer nu att ersättas, är det ok?";

    t.fatSaturated = "Mättat";
    t.fatMonoUnsaturated = "Enkelomättat";
    t.fatPolyUnsaturated = "Fleromättat";
    t.fatOther = "Övrigt fett";
    t.fatOmega3 = "Omega3";
    t.fatOmega6 = "Omega6";

    t.saltAdvice = "Kvinnor bör minska intaget av salt till 6 gram per dag, män till 7 gram.";
    t.saltPeriodLead = "Dagsmedelvärdet salt är: ";
    t.saltDayLead = "Saltmängden denna dag är: ";
    t.saltGrams = " gram.";
    t.saltMissing = " livsmedel saknar uppgift om saltinnehåll.";

    t.statisticsMealSumsOnly = "Enbart måltidssummor?";
    t.statisticsSummaryOnly = "Enbart sammanställning?";
    t.statisticsWhereHint = "När programmet slutat jobba finns statistiken i filen statistik.skv "
                            "i samma mapp som registreringarna";
    t.statisticsNutrientHint = "I den röda rutan markerar du vilket näringsämne du vill räkna "
                               "på. Klicka sedan på Skapa Statistikfil";
    t.statisticsCannotRead = "Kan inte läsa filen:   %1   Vill du fortsätta?";
    t.statisticsDone = "Statistics for %1 files are stored in the file STATISTIK.SKV";

    t.recipeNeedsHeading = "Du måste ange en rubrik";
    t.recipeReplaceQuestion = "Recept med detta namn finns redan, vill du ersätta det?";
    t.recipeSaved = " upplagt i egna receptregistret";
    t.recipeDeleteQuestion = "Säkert att du vill radera ";
    t.recipeCannotFind = "Cannot find ";
    t.recipeSaveBeforeLoading = "Save recipe before loading?";
    t.recipeNotFound = "Hittar inte receptet";
    t.recipeDivideQuestion = "Receptet är på %1   portioner. Vill du dela ner till en portion?";
    t.recipeMarkQuestion = "Ska receptets början och slut markeras i måltiden?";
    t.recipePortionsCaption = "Hur många portioner ska du göra?";
    t.recipePortionsPrompt = "Grundreceptet är på %1 portioner.";
    t.recipeSaveQuestion = "Spara receptet ";
    t.recipeMethodHeading = "Arbetsgång";
    t.recipeNutritionHeading = "Näring per portion";
    t.recipePrintFoodHeading = "Livsmedel";
    t.recipePrintWeight = "Vikt";
    t.recipePrintWeightPerPortion = "Vikt/port: ";
    t.recipePrintNutrition = "Näring/port: ";
    t.recipePrintEnergy = "Energifördelning: ";
    t.cookbookMainWindowQuestion =
        "Vill du kunna arbeta med huvudbilden medan kokkboken är öppen? Rekommenderas ej";
    t.recipeListingDone = "%1 recept utskrivna till filen Receptutskrift.txt. Filen finns i "
                          "samma mapp som programmet och kan läsas med t.ex. Word";

    t.storeAsFoodQuestion = "Vill du lägga upp denna måltid som artikel i livsmedelsregistret?";
    t.storeAsFoodNamePrompt = "Skriv namnet på den nya artikeln: ";
    t.storeAsFoodWeightCaption = "Alla artiklar läggs upp per 100 gram";
    t.storeAsFoodWeightPrompt = "Ange vad det färdiga receptet väger";
    t.storeAsFoodBadWeight = "Felaktig vikt";
    // The %1 is wrapped in escaped double quotes, so the new food's name appears in quotes in the
    // message.
    t.storeAsFoodStored =
        "\"%1\"  är upplagt, starta om programmet innan den nya artikeln kan användas";
}

// Like the Swedish set, this one assigns every field, so it also overwrites the fields an earlier
// English switch had set.
void applyDanish(SharedTexts& t)
{
    t.mealNames = {"Morgenmad", "Frokost", "Aftensmad"};
    t.currentMealNames = {"Morgenmad", "Frokost", "Aftensmad"};
    t.mealLabels = {"Morgenmad", "Frokost", "Aftensmad"};
    t.barTitleMealWords = {"Morgenmad ", "Frokost ", "Aftensmad "};
    // Unlike Swedish, mealNames uses the short form for snacks: i = 1 gives slot 3 "Mm1" in both
    // mealNames and mealLabels, but "Mellemmåltid 1" in currentMealNames.
    for (int i = 1; i <= 6; ++i) {
        t.mealNames[2 + i] = QStringLiteral("Mm%1").arg(i);
        t.currentMealNames[2 + i] = QStringLiteral("Mellemmåltid %1").arg(i);
        t.mealLabels[2 + i] = QStringLiteral("Mm%1").arg(i);
        t.barTitleMealWords[2 + i] = QStringLiteral("Mellemmåltid %1 ").arg(i);
    }
    for (int d = 0; d < 21; ++d)
        t.dayNames[d] = QStringLiteral("Dag %1").arg(d + 1);
    t.breakfastButton = "M-mad";
    t.mealGridHeader = {"Levnedsmiddel", "Antal", "Enhed", "Gram", "klockan"};
    t.saveBeforeNew = "Vil du gemme denne beregning inden en ny startes?";
    t.mailHint = "For at maile en beregning skal du først gemme den under et navn, f.eks. KALLE. "
                 "Derefter starter du dit mailprogram og mailer filen KALLE.VELM til "
                 "modtageren.";

    t.barTitleStart = "Næring i % af behovet";
    t.barTitleMissing = "Antal fødevarer der mangler næringsoplysning ";
    t.barTitleMeal = "% af anbefalet indtag for ";
    t.barTitleWholeDay = "en dag ";
    t.barTitleDay = "Næring i % af behovet for hele ";
    t.barTitlePeriod = "Næring i % af dagsbehovet for perioden";
    t.barTitlePeriodMeal = "Næring for %1 i perioden i % af behovet.";
    t.pieTitleActual = "Energifordeling VIRKELIG";
    t.pieTitleIdeal = "Energifordeling ANBEFALET";
    t.sliceProtein = "Prot";
    t.sliceFat = "Fedt";
    t.sliceCarbohydrate = "Kulh";
    t.sliceAlcohol = "Alko";
    t.sliceAlcoholMax = "Alko max";

    t.foodGroupsEntry = " Fødevaregrupper";
    t.searchTooShort = "Der skal mindst to tegn til for at søge";
    t.searchNoHit = "Intet fundet for  ";
    t.nameSearchCaption = "Skriv et ord at søge på (f.eks. suppe)";
    t.nameSearchPrompt = "Søgeord+ENTER";
    t.dabasWarning = "OBS! Dabas-produkter er ofte ufuldstændigt deklarerede, og produkter kan "
                     "udgå i kommende opdateringer";
    t.showExpiredQuestion = "Vis også varer som er UDGÅET";
    t.foodNotFound = "Fødevare med nr %1 findes ikke.";

    t.mealCopied = "Måltidet er nu gemt og kan indsættes i et andet måltid.";
    t.noMealToPaste = "Der er intet måltid at kopiere";
    t.dayCopied = "Dagen er nu gemt og kan indsættes i en anden dag.";
    t.noDayToPaste = "Der er ingen dag at indsætte";
    t.replaceDayQuestion = "Hele dag %1 bliver nu erstattet, er det ok?";

    t.fatSaturated = "Mættet";
    t.fatMonoUnsaturated = "Enkeltumættet";
    t.fatPolyUnsaturated = "Flerumættet";
    t.fatOther = "Øvrigt fedt";
    t.fatOmega3 = "Omega3";
    t.fatOmega6 = "Omega6";

    t.saltAdvice = "Kvinder bør nedsætte indtaget af salt til 6 gram om dagen, mænd til 7 gram.";
    t.saltPeriodLead = "Dagsgennemsnittet af salt er: ";
    t.saltDayLead = "Saltmængden denne dag er: ";
    t.saltGrams = " gram.";
    t.saltMissing = " fødevarer mangler oplysning om saltindhold.";

    t.statisticsMealSumsOnly = "Kun måltidssummer?";
    t.statisticsSummaryOnly = "Kun sammenstilling?";
    t.statisticsWhereHint = "Når programmet er færdigt, ligger statistikken i filen "
                            "statistik.skv i samme mappe som registreringerne";
    t.statisticsNutrientHint = "I den røde rude markerer du hvilket næringsstof du vil regne "
                               "på. Klik derefter på Opret statistikfil";
    t.statisticsCannotRead = "Kan ikke læse filen:   %1   Vil du fortsætte?";
    t.statisticsDone = "Statistik for %1 filer er gemt i filen STATISTIK.SKV";

    t.recipeNeedsHeading = "Du skal angive en overskrift";
    t.recipeReplaceQuestion = "Der findes allerede en opskrift med dette navn, vil du erstatte "
                              "den?";
    t.recipeSaved = " gemt i egne opskrifter";
    t.recipeDeleteQuestion = "Er du sikker på, at du vil slette ";
    t.recipeCannotFind = "Kan ikke finde ";
    t.recipeSaveBeforeLoading = "Gem opskriften før indlæsning?";
    t.recipeNotFound = "Kan ikke finde opskriften";
    t.recipeDivideQuestion = "Opskriften er til %1   portioner. Vil du dele ned til én portion?";
    t.recipeMarkQuestion = "Skal opskriftens start og slutning markeres i måltidet?";
    t.recipePortionsCaption = "Hvor mange portioner skal du lave?";
    t.recipePortionsPrompt = "Grundopskriften er til %1 portioner.";
    t.recipeSaveQuestion = "Gem opskriften ";
    t.recipeMethodHeading = "Fremgangsmåde";
    t.recipeNutritionHeading = "Næring pr. portion";
    t.recipePrintFoodHeading = "Levnedsmiddel";
    t.recipePrintWeight = "Vægt";
    t.recipePrintWeightPerPortion = "Vægt/port: ";
    t.recipePrintNutrition = "Næring/port: ";
    t.recipePrintEnergy = "Energifordeling: ";
    t.cookbookMainWindowQuestion =
        "Vil du kunne arbejde med hovedbilledet, mens kogebogen er åben? Anbefales ikke";
    t.recipeListingDone = "%1 opskrifter skrevet til filen Receptutskrift.txt. Filen ligger i "
                          "samme mappe som programmet og kan læses med f.eks. Word";

    t.storeAsFoodQuestion = "Vil du oprette dette måltid som vare i fødevareregistret?";
    t.storeAsFoodNamePrompt = "Skriv navnet på den nye vare: ";
    t.storeAsFoodWeightCaption = "Alle varer oprettes pr. 100 gram";
    t.storeAsFoodWeightPrompt = "Angiv hvad den færdige ret vejer";
    t.storeAsFoodBadWeight = "Forkert vægt";
    t.storeAsFoodStored = "\"%1\"  er oprettet, genstart programmet før den nye vare kan bruges";
}

// The English set is small: the texts an English-speaking user meets first, plus the meal grid
// and the breakfast button. Everything else keeps the language that was in force before.
void applyEnglish(SharedTexts& t)
{
    // Fourteen fields are touched, and the last of them is cleared. Meal and day names, chart
    // titles, slice labels and most messages keep the language that was applied before.
    t.breakfastButton = "Br-fast";
    // The list has five entries, so all five columns of mealGridHeader are replaced, not just the
    // first few.
    t.mealGridHeader = {"Food", "Number", "Unit", "Gram", "Clock"};
    t.saveBeforeNew = "Save this registration before starting a new one?";
    t.mailHint = "To mail a calculation, first save it under a name, e.g. KALLE. Then start your "
                 "mail program and send the file KALLE.VELM to the recipient.";
    t.statisticsWhereHint = "When the program has finished, the statistics are in the file "
                            "statistik.skv in the same folder as the registrations";
    t.statisticsNutrientHint = "In the red box, mark the nutrient you want to count. Then click "
                               "Create statistics file";
    t.storeAsFoodQuestion = "Do you want to store this meal as an article in the food register?";
    t.recipeSaveQuestion = "Save the recipe ";
    t.recipeReplaceQuestion = "A recipe with this name already exists, do you want to replace it?";
    t.recipeDeleteQuestion = "Are you sure you want to delete ";
    t.foodGroupsEntry = " Food groups";
    t.recipeMethodHeading = "How to do";
    t.recipeNutritionHeading = "Composition per portion";
    // The heading is cleared rather than left alone, so an English recipe printout has an empty
    // food column heading instead of the Swedish or Danish word.
    t.recipePrintFoodHeading.clear();
}

} // namespace

// A default-constructed SharedTexts holds only empty strings. The Swedish set assigns every field
// with a non-empty text, so the starting value has no empty text.
SharedTexts SharedTexts::initial()
{
    SharedTexts t;
    applySwedish(t);
    return t;
}

void applySharedTextSet(int languageNumber, SharedTexts& texts)
{
    // Numbers 1 and 4 share the Swedish set, 2 lays the partial English set over whatever texts
    // holds, and 3 applies the Danish set.
    switch (languageNumber) {
    case 1:
    case 4:
        applySwedish(texts);
        break;
    case 2:
        applyEnglish(texts);
        break;
    case 3:
        applyDanish(texts);
        break;
    // Any other number, such as 0 or 5, lands here and leaves texts exactly as it was.
    default:
        break;
    }
}

} // namespace velmora
