/*
 * Checks the built-in table of translated window texts: which windows each language number covers,
 * that Danish and English texts only name targets the Swedish set also names, that translated item
 * lists keep the Swedish item count, and how WindowTextSets merges two rows added for one target.
 * Windows and texts are fetched through builtInWindowTexts().windows() and languageTexts(), keyed
 * by window name and language number. Targets are compared with sameTarget, never by their text.
 */
#include "languages/windowtexts.h"

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::target;

namespace {

// Language numbers as windows() and languageTexts() take them; 0 is used below as a number with no
// texts at all.
constexpr int kSwedish = 1;
constexpr int kEnglish = 2;
constexpr int kDanish = 3;
constexpr int kNorwegian = 4;

// Linear scan that matches by target only, so a Danish text counts as named even when its wording
// differs from the Swedish one.
bool names(const QList<WindowText>& set, const WindowText& text)
{
    for (const WindowText& t : set) {
        if (t.sameTarget(text))
            return true;
    }
    return false;
}

} // namespace

TEST(WindowTexts, EachLanguageCoversItsWindows)
{
    // Twenty-nine plus three plus eight windows are checked with contains, which adds up to the 40
    // that the size check then requires, so no extra window can slip in unnoticed.
    const QStringList swedish = builtInWindowTexts().windows(kSwedish);
    for (const char* window :
         {"Form1",         "formnvval",    "FormUtskriftsval2", "FormStatistik",    "FormInst",
          "FormKokbok",    "FormNorm",     "FormAktiv",         "FormEgenNorm",     "FormHarris",
          "FormPerson",    "FormToppen",   "FormTab",           "FormFabrikant",    "FormEgna",
          "FormDagFarger", "Formsiffror",  "FormFettStapel",    "FormEnergiCirkel", "FormVisaNv",
          "FormGramTotal", "FormDygn",     "FormKolhkvot",      "FormNvPerKg",      "FormNvPer100g",
          "FormSalt",      "FormAktskapa", "FormVeckoAktiv",    "FormKetogen"})
        EXPECT_TRUE(swedish.contains(window)) << window;
    EXPECT_TRUE(swedish.contains("FormLivsmedelsgrupper"));
    EXPECT_TRUE(swedish.contains("FormForskning"));
    EXPECT_TRUE(swedish.contains("FormForsk2"));
    for (const char* window : {"FormDabas", "FormAndraNv", "Form2", "FormInfotext", "FormInfo",
                               "FormCopyright", "FormHelp", "FormSprak"})
        EXPECT_TRUE(swedish.contains(window)) << window;
    EXPECT_EQ(swedish.size(), 40);

    // The activity windows and the ketogenic calculator speak Swedish only.
    QStringList danish = swedish;
    for (const char* window : {"FormAktiv", "FormAktskapa", "FormVeckoAktiv", "FormKetogen"})
        danish.removeAll(window);
    EXPECT_EQ(builtInWindowTexts().windows(kDanish), danish);
    // QStringList equality is order-sensitive, so these seven English windows must come back in
    // exactly this alphabetical order.
    EXPECT_EQ(builtInWindowTexts().windows(kEnglish),
              QStringList({"Form1", "FormForsk2", "FormForskning", "FormInst", "FormKokbok",
                           "FormStatistik", "FormUtskriftsval2"}));
    // Norwegian covers exactly the Swedish windows, including the four the Danish set leaves out.
    EXPECT_EQ(builtInWindowTexts().windows(kNorwegian), swedish);
    // An empty list covers three cases: a window the language lacks, a window no language has, and
    // language 0.
    EXPECT_TRUE(languageTexts("FormAktiv", kDanish).isEmpty());
    EXPECT_TRUE(languageTexts("FormReceptTab", kSwedish).isEmpty());
    EXPECT_TRUE(languageTexts("Form1", 0).isEmpty());
}

// Switching back to Swedish must undo every text another language set, and Danish must name
// every text of the windows it covers; otherwise a window ends up half in one language.
TEST(WindowTexts, OtherSetsNameOnlyWhatTheSwedishSetNames)
{
    // Each Danish text names a Swedish target, and when Danish is non-empty the sizes are equal;
    // together these mean Danish covers every Swedish target of the window. English may cover only
    // part of a window.
    for (const QString& window : builtInWindowTexts().windows(kSwedish)) {
        SCOPED_TRACE(window.toStdString());
        const QList<WindowText> swedish = languageTexts(window, kSwedish);
        const QList<WindowText> danish = languageTexts(window, kDanish);
        for (const WindowText& t : danish)
            EXPECT_TRUE(names(swedish, t)) << t.component.toStdString();
        if (!danish.isEmpty()) {
            EXPECT_EQ(danish.size(), swedish.size());
        }
        for (const WindowText& t : languageTexts(window, kEnglish))
            EXPECT_TRUE(names(swedish, t)) << t.component.toStdString();
    }
}

// A radio group's items are chosen by index; a translation with one item more or less would
// make every later choice mean something else.
TEST(WindowTexts, TranslatedListsKeepTheirLength)
{
    // Only Items texts are compared, and only against Danish and English texts with the same
    // target; Norwegian is not checked here.
    for (const QString& window : builtInWindowTexts().windows(kSwedish)) {
        for (const WindowText& sv : languageTexts(window, kSwedish)) {
            if (sv.role != TextRole::Items)
                continue;
            for (int language : {kDanish, kEnglish}) {
                for (const WindowText& other : languageTexts(window, language)) {
                    if (other.sameTarget(sv)) {
                        EXPECT_EQ(other.lines().size(), sv.lines().size())
                            << window.toStdString() << " " << sv.component.toStdString();
                    }
                }
            }
        }
    }
    // If FormInst had no English RadioGroup1 items, this loop would pass without checking
    // anything.
    const QList<WindowText> settings = languageTexts("FormInst", kEnglish);
    for (const WindowText& t : settings) {
        if (t.role == TextRole::Items && t.component == "RadioGroup1") {
            EXPECT_EQ(t.lines(), QStringList({"Yes", "No"}));
        }
    }
}

// A later add for the same target replaces the earlier texts only for the languages it gives. Here
// the second row gives only Swedish "Två", so Danish keeps "Et" from the first row, and the
// replaced row stays ahead of the window caption. Norwegian, given no texts of its own, still
// yields both rows, just as Swedish does.
TEST(WindowTexts, ALaterRowForTheSameTargetReplacesTheEarlier)
{
    WindowTextSets sets;
    sets.add("FormX", {{caption("Button1"), "Ett", "Et"}, {windowCaption(), "Fönster"}});
    sets.add("FormX", {{caption("Button1"), "Två"}});
    const QList<WindowText> swedish = sets.texts("FormX", kSwedish);
    ASSERT_EQ(swedish.size(), 2);
    EXPECT_EQ(swedish[0].text, QString::fromUtf8("Två"));
    EXPECT_EQ(sets.texts("FormX", kDanish).size(), 1);
    EXPECT_EQ(sets.texts("FormX", kDanish)[0].text, "Et");
    EXPECT_TRUE(sets.texts("FormX", kEnglish).isEmpty());
    EXPECT_EQ(sets.texts("FormX", kNorwegian).size(), 2);
}
