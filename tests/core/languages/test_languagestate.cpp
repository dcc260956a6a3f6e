/*
 * Checks LanguageState, which holds the current language number and name, the main-window captions
 * and a set of shared texts. Its switchTo() applies a language table and a built-in text set, then
 * reports in a LanguageSwitch what the windows should change. The tests run several switches in a
 * row on one state to show which texts carry over between languages, how a table error stops a
 * switch part-way, and which country features each language shows, hides or unticks. The helpers
 * pick one caption or window text out of a switch result, and the bundled table is read from the
 * source tree.
 */
#include "app/workingfiles.h"
#include "languages/languagestate.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Language numbers as switchTo() takes them, matching the numbers checked in the language table
// tests.
constexpr int kSwedish = 1;
constexpr int kEnglish = 2;
constexpr int kDanish = 3;
constexpr int kNorwegian = 4;

QString bundledTable()
{
    // The macro must be a string literal, since it is joined to the path at compile time; the
    // tests read the table kept with the sources.
    return QStringLiteral(VELMORA_SOURCE_DIR "/data/sprak.skv");
}

QString captionOf(const LanguageSwitch& s, const QString& component)
{
    // Gives the first caption found for the component, or an empty string if the switch names
    // none.
    for (const ControlCaption& c : s.mainWindowCaptions) {
        if (c.component == component)
            return c.caption;
    }
    return QString();
}

QString textOf(const QList<WindowText>& texts, TextRole role, const QString& component = {})
{
    for (const WindowText& t : texts) {
        if (t.role == role && t.component == component)
            return t.text;
    }
    return QStringLiteral("<none>");
}

} // namespace

TEST(LanguageState, StartsSwedishWithTheDesignCaptions)
{
    const LanguageState state;
    // A state built with no switch is Swedish, with the captions the controls were designed with.
    EXPECT_EQ(state.number(), 1);
    EXPECT_EQ(state.name(), "svenska");
    EXPECT_EQ(state.mainCaption("Arkiv1"), "Arkiv");
    EXPECT_EQ(state.sharedTexts().breakfastButton, "Frukost");
    EXPECT_EQ(state.mainCaption("Kokbok2"), QString()); // not a control of the table
}

// Each set gives the shared texts in its own wording.
TEST(LanguageState, SetsGiveTheQuotedSharedTexts)
{
    LanguageState state;
    // An empty table is accepted, so only the built-in text sets act in this test.
    const LanguageTable noTable;

    state.switchTo(kDanish, noTable);
    const SharedTexts& da = state.sharedTexts();
    EXPECT_EQ(da.mealNames[0], "Morgenmad");
    EXPECT_EQ(da.mealNames[1], "Frokost");
    EXPECT_EQ(da.mealNames[2], "Aftensmad");
    // mealNames has nine slots, three main meals and six snacks, so index 8 is the sixth snack.
    EXPECT_EQ(da.mealNames[8], "Mm6");
    EXPECT_EQ(da.breakfastButton, "M-mad");
    EXPECT_EQ(da.saveBeforeNew, "Vil du gemme denne beregning inden en ny startes?");
    EXPECT_EQ(da.pieTitleActual, "Energifordeling VIRKELIG");
    EXPECT_EQ(da.pieTitleIdeal, "Energifordeling ANBEFALET");
    EXPECT_EQ(da.mealGridHeader,
              (std::array<QString, 5>{"Levnedsmiddel", "Antal", "Enhed", "Gram", "klockan"}));

    state.switchTo(kSwedish, noTable);
    const SharedTexts& sv = state.sharedTexts();
    EXPECT_EQ(sv.mealNames[0], "Frukost");
    EXPECT_EQ(sv.mealNames[3], QString::fromUtf8("Mellanmål1"));
    // The two name lists differ in spacing: mealNames has no space before the number, while
    // currentMealNames has one.
    EXPECT_EQ(sv.currentMealNames[3], QString::fromUtf8("Mellanmål 1"));
    EXPECT_EQ(sv.breakfastButton, "Frukost");
    EXPECT_EQ(sv.pieTitleActual, QString::fromUtf8("Energifördelning VERKLIG"));
    EXPECT_EQ(sv.mealGridHeader,
              (std::array<QString, 5>{"Livsmedel", "Antal", "Enhet", "Gram", "klockan"}));
    // The leading space is part of the expected text.
    EXPECT_EQ(sv.foodGroupsEntry, " Livsmedelsgrupper");
    EXPECT_EQ(sv.mailHint,
              QString::fromUtf8("För att maila en beräkning, sparar du den först under ett namn, "
                                "t.ex. KALLE. Därefter startar du ditt mailprogram och mailar "
                                "filen KALLE.VELM till mottagaren."));

    state.switchTo(kEnglish, noTable);
    const SharedTexts& en = state.sharedTexts();
    EXPECT_EQ(en.breakfastButton, "Br-fast");
    EXPECT_EQ(en.saveBeforeNew, "Save this registration before starting a new one?");
    EXPECT_EQ(en.mealGridHeader,
              (std::array<QString, 5>{"Food", "Number", "Unit", "Gram", "Clock"}));
    EXPECT_EQ(en.recipeMethodHeading, "How to do");
    EXPECT_EQ(en.recipeNutritionHeading, "Composition per portion");
    EXPECT_EQ(en.recipePrintFoodHeading, QString());
}

TEST(LanguageState, EnglishAfterDanishKeepsTheTextsEnglishDoesNotName)
{
    LanguageState state;
    const LanguageSwitch danish = state.switchTo(kDanish, bundledTable());
    ASSERT_FALSE(danish.error);
    // Sets apply on top of the current texts, so any text the English set does not name keeps the
    // value the Danish switch gave it.
    const LanguageSwitch english = state.switchTo(kEnglish, bundledTable());
    ASSERT_FALSE(english.error);

    const SharedTexts& t = state.sharedTexts();
    EXPECT_EQ(t.saveBeforeNew, "Save this registration before starting a new one?");
    EXPECT_EQ(t.foodGroupsEntry, " Food groups");
    // Not in the English set: still Danish.
    EXPECT_EQ(t.mealNames[0], "Morgenmad");
    EXPECT_EQ(t.pieTitleActual, "Energifordeling VIRKELIG");
    EXPECT_EQ(t.mealCopied,
              QString::fromUtf8("Måltidet er nu gemt og kan indsættes i et andet måltid."));

    // The nutrient selection window is Danish-only: the English switch gives it nothing to
    // apply, so it stays Danish. The settings window is in both.
    EXPECT_EQ(textOf(danish.windowTexts("formnvval"), TextRole::WindowCaption),
              QString::fromUtf8("Valg af næringsstoffer"));
    EXPECT_TRUE(english.windowTexts("formnvval").isEmpty());
    EXPECT_EQ(textOf(english.windowTexts("FormInst"), TextRole::WindowCaption), "Settings");

    // The main window's table captions come from column 4.
    EXPECT_EQ(captionOf(english, "Arkiv1"), "File");
    EXPECT_EQ(state.number(), kEnglish);
    EXPECT_EQ(state.name(), "engelska");

    // Back to Swedish restores what the English switch left Danish.
    state.switchTo(kSwedish, bundledTable());
    // The Swedish set restores the meal names and the save prompt that English had left in Danish.
    EXPECT_EQ(state.sharedTexts().mealNames[0], "Frukost");
    EXPECT_EQ(state.sharedTexts().saveBeforeNew,
              QString::fromUtf8("Vill du spara denna beräkning innan en ny startas?"));
}

TEST(LanguageState, NorwegianIsTheSwedishSetWithTheNorwegianColumn)
{
    LanguageState state;
    state.switchTo(kDanish, bundledTable());
    // Switching from Danish first shows that Norwegian overwrites the Danish texts, since
    // Norwegian applies the Swedish set.
    const LanguageSwitch norwegian = state.switchTo(kNorwegian, bundledTable());
    ASSERT_FALSE(norwegian.error);
    EXPECT_EQ(state.name(), "norska");

    // Captions come from the table's Norwegian column, even though the set is Swedish.
    EXPECT_EQ(captionOf(norwegian, "SpeedButton2"), "Lunsj");
    EXPECT_EQ(captionOf(norwegian, "Vljnringsmnen1"), QString::fromUtf8("Velg næringsstoffer"));
    // Each window gets the Swedish window texts, with the same count and the same window caption.
    for (const char* window : {"formnvval", "FormNorm", "FormAktiv", "FormInst", "Form1"}) {
        SCOPED_TRACE(window);
        const QList<WindowText> texts = norwegian.windowTexts(window);
        EXPECT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts.size(), languageTexts(window, kSwedish).size());
        EXPECT_EQ(textOf(texts, TextRole::WindowCaption),
                  textOf(languageTexts(window, kSwedish), TextRole::WindowCaption));
    }
    const SharedTexts& t = state.sharedTexts();
    EXPECT_EQ(t.mealNames[0], "Frukost");
    // The mail hint equals the state's starting value despite the earlier Danish switch.
    EXPECT_EQ(t.mailHint, SharedTexts::initial().mailHint);
    // The table's breakfast text is the breakfast button name, over the set's.
    EXPECT_EQ(t.breakfastButton, "Frokost");
    // The settings window's meal rows start with the breakfast button text, then the other eight
    // names.
    EXPECT_EQ(norwegian.settingsMealRowLabels, QStringList({"Frokost", "Lunsj", "Middag", "Mm1",
                                                            "Mm2", "Mm3", "Mm4", "Mm5", "Mm6"}));
}

TEST(LanguageState, TheBreakfastButtonComesFromTheTableBeforeTheSet)
{
    // Country E starts in English: the table's "B-fast" stays on the button, the long name
    // "BreakFast" of the country code is not touched by the English set.
    LanguageState state;
    // applyCountry() sets the country's meal names before any switch is made.
    state.applyCountry(countryFeatures("E"));
    const LanguageSwitch english = state.switchTo(kEnglish, bundledTable());
    EXPECT_EQ(state.sharedTexts().breakfastButton, "B-fast");
    EXPECT_EQ(state.sharedTexts().currentMealNames[0], "BreakFast");
    EXPECT_EQ(captionOf(english, "SpeedButton1"), "B-fast");

    // Without a table text for the button the set's name is used, and the window is told.
    LanguageState bare;
    const LanguageSwitch fromSet =
        bare.switchTo(kEnglish, parseLanguageTable("h\r\n2;x;Lunch\r\n"));
    EXPECT_EQ(bare.sharedTexts().breakfastButton, "Br-fast");
    EXPECT_EQ(captionOf(fromSet, "SpeedButton1"), "Br-fast");
    EXPECT_EQ(fromSet.settingsMealRowLabels.first(), "Br-fast");
}

TEST(LanguageState, ABadLineStopsTheSwitchBeforeTheSet)
{
    LanguageState state;
    state.switchTo(kDanish, bundledTable());
    // The elva line has no number, so reading stops there: the lines for controls 1 and 10 are
    // applied, and control 12 is never reached.
    const LanguageSwitch failed = state.switchTo(
        kSwedish, parseLanguageTable("h\r\n1;x;Frukost\r\n10;x;Arkivet\r\nelva;x;Redigera\r\n"
                                     "12;x;Normer\r\n"));
    ASSERT_TRUE(failed.error);
    EXPECT_TRUE(failed.error->contains("elva"));
    EXPECT_FALSE(failed.setApplied);
    // On error the switch reports no features, row labels or window texts, only the captions
    // applied before the bad line.
    EXPECT_TRUE(failed.features.isEmpty());
    EXPECT_TRUE(failed.settingsMealRowLabels.isEmpty());
    EXPECT_TRUE(failed.windowTexts("formnvval").isEmpty());
    // Lines before the bad one are in effect, the breakfast name with them.
    EXPECT_EQ(failed.mainWindowCaptions,
              (QList<ControlCaption>{{"SpeedButton1", "Frukost"}, {"Arkiv1", "Arkivet"}}));
    EXPECT_EQ(state.mainCaption("Arkiv1"), "Arkivet");
    EXPECT_EQ(state.sharedTexts().breakfastButton, "Frukost");
    // The Swedish set was not applied: the Danish shared texts stand.
    EXPECT_EQ(state.sharedTexts().mealNames[0], "Morgenmad");
    // The number is stored as Swedish even though the switch failed.
    EXPECT_EQ(state.number(), kSwedish);
}

TEST(LanguageState, AMissingTableStopsTheSwitchWithNothingApplied)
{
    QTemporaryDir dir;
    LanguageState state;
    // No file exists at this path.
    const LanguageSwitch failed = state.switchTo(kDanish, dir.filePath("sprak.skv"));
    ASSERT_TRUE(failed.error);
    EXPECT_TRUE(failed.mainWindowCaptions.isEmpty());
    EXPECT_FALSE(failed.setApplied);
    EXPECT_EQ(state.sharedTexts().mealNames[0], "Frukost");
    // The menu item stored the language before switching.
    EXPECT_EQ(state.number(), kDanish);
}

TEST(LanguageState, ANumberOutsideTheFourChangesNothing)
{
    LanguageState state;
    // 7 is outside 1..4, so the switch reports the current number and applies nothing.
    const LanguageSwitch none = state.switchTo(7, bundledTable());
    EXPECT_EQ(none.languageNumber, kSwedish);
    EXPECT_FALSE(none.setApplied);
    EXPECT_TRUE(none.mainWindowCaptions.isEmpty());
    EXPECT_EQ(state.number(), kSwedish);
}

TEST(LanguageState, CountryFeaturesFollowTheLanguage)
{
    struct Expected
    {
        const char* window;
        const char* component;
        bool visible;
        bool untick;
    };
    // Each case lists, in order, the feature changes a fresh state reports: Swedish shows all
    // five, Danish hides five and unticks the checkbox, and English touches two.
    const struct
    {
        int language;
        std::vector<Expected> changes;
    } cases[] = {
        {kSwedish,
         {{"Form1", "Perkgkroppsvikt1", true, false},
          {"Form1", "Aktiviteter1", true, false},
          {"Form1", "Dabas1", true, false},
          {"Form1", "CheckBoxDabas", true, false},
          {"FormToppen", "Label2", true, false}}},
        {kDanish,
         {{"Form1", "Perkgkroppsvikt1", false, false},
          {"Form1", "Aktiviteter1", false, false},
          {"Form1", "Dabas1", false, false},
          {"Form1", "CheckBoxDabas", false, true},
          {"FormToppen", "Label2", false, false}}},
        {kEnglish,
         {{"Form1", "Aktiviteter1", false, false}, {"Form1", "CheckBoxDabas", false, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        LanguageState state;
        const QList<FeatureChange> features = state.switchTo(c.language, bundledTable()).features;
        // The sizes must match before the index loop, or it could read past the reported list.
        ASSERT_EQ(features.size(), static_cast<qsizetype>(c.changes.size()));
        for (size_t i = 0; i < c.changes.size(); ++i) {
            EXPECT_EQ(features[i].window, c.changes[i].window);
            EXPECT_EQ(features[i].component, c.changes[i].component);
            EXPECT_EQ(features[i].visible, c.changes[i].visible);
            EXPECT_EQ(features[i].untick, c.changes[i].untick);
        }
    }
    LanguageState state;
    // Norwegian reports as many feature changes as Swedish.
    EXPECT_EQ(state.switchTo(kNorwegian, bundledTable()).features.size(),
              languageFeatureChanges(kSwedish).size());
}
