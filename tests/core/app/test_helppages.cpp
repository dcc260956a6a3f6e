/*
 * Tests advice-text parsing and saving, and the help-page and sources texts. AdviceTexts reads
 * "M<n> text" lines into per-number line lists and writes them back in the same form. helpPageUrl
 * and infoPageUrl choose between a web address from AppSettings and the manual in the working
 * directory. sourcesLines builds the sources text from the opened registers, the food index and
 * optional edition records.
 */
#include "app/advicetexts.h"
#include "app/helppages.h"
#include "base/appsettings.h"
#include "base/scriptedprompter.h"
#include "base/textfile.h"
#include "fixturetables.h"
#include "nutrients/foodindex.h"
#include "nutrients/foodregisters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;

TEST(AdviceTexts, TagsBelongToOneTextOnly)
{
    // Expected results: "M10" is not taken as text 1; "M1x", the untagged line and "M33" are
    // dropped; and "M2 " gives text 2 a single empty line.
    const AdviceTexts a =
        AdviceTexts::fromLines({"M1 Ät mer.", "M10 Fett lågt.", "M1 Andra raden.", "M32 Sista.",
                                "M1x fel", "Kommentar", "M33 för hög", "M2 "});
    EXPECT_EQ(a.text(1), QStringList({"Ät mer.", "Andra raden."}));
    EXPECT_EQ(a.text(10), QStringList({"Fett lågt."}));
    EXPECT_EQ(a.text(2), QStringList({""}));
    EXPECT_EQ(a.text(32), QStringList({"Sista."}));
    for (int k : {3, 11, 19})
        EXPECT_TRUE(a.text(k).isEmpty()) << k;

    // The caption list has 32 entries, the same count as the advice numbers, and is indexed from
    // zero.
    const QStringList captions = AdviceTexts::captions();
    ASSERT_EQ(captions.size(), 32);
    EXPECT_EQ(captions[0], "Energi mkt låg");
    EXPECT_EQ(captions[3], "Energi hög");
    EXPECT_EQ(captions[5], "Protein lågt");
    EXPECT_EQ(captions[22], "C bra");
    EXPECT_EQ(captions[31], "Kalc högt");
}

TEST(AdviceTexts, SavingKeepsLinesAfterAnEmptyLineAndReadsBackTheSame)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("info.txt");
    AdviceTexts a;
    // Trailing empty lines are dropped on save, while the inner empty line is written as "M1 "
    // with nothing after the space. Reading back therefore gives the three lines.
    a.setText(1, {"Första.", "", "Efter tomraden.", "", ""});
    a.setText(10, {"Tio."});
    ScriptedPrompter p;
    ASSERT_TRUE(a.save(path, p));
    EXPECT_EQ(readTextLines(path),
              QStringList({"M1 Första.", "M1 ", "M1 Efter tomraden.", "M10 Tio."}));
    const AdviceTexts back = AdviceTexts::fromFile(path);
    EXPECT_EQ(back.text(1), QStringList({"Första.", "", "Efter tomraden."}));
    EXPECT_EQ(back.text(10), QStringList({"Tio."}));

    // All texts empty: an empty file.
    ASSERT_TRUE(AdviceTexts().save(path, p));
    EXPECT_EQ(QFile(path).size(), 0);

    // Saving into a directory that does not exist fails, and the failure message is shown through
    // the prompter.
    EXPECT_FALSE(a.save(dir.filePath("saknas/info.txt"), p));
    EXPECT_EQ(p.messages(), QStringList({"Kan ej spara tips-texterna"}));
}

TEST(HelpPages, WebSettingsWinOverTheDeliveredManualOnlyWhenTheyAreWebAddresses)
{
    QTemporaryDir dir;
    AppSettings s;
    EXPECT_TRUE(helpPageUrl(s, dir.path()).isEmpty()); // no manual, no address
    QFile manual(dir.filePath(helpManualFileName()));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.close();

    // Once the manual file exists, even empty, the help URL points at it. The info URL carries the
    // om-velmora fragment.
    const QUrl local = helpPageUrl(s, dir.path());
    EXPECT_TRUE(local.isLocalFile());
    EXPECT_EQ(local.toLocalFile(), QDir(dir.path()).absoluteFilePath("hjalp.html"));
    EXPECT_EQ(infoPageUrl(s, dir.path()).fragment(), "om-velmora");

    // Only http and https addresses replace the manual. Other schemes, and an https address
    // carrying user info, all fall back to the local file.
    for (const char* unsafe :
         {"file:///etc/passwd", "javascript:alert(1)", "ftp://x.se/", "https://user@x.se/"}) {
        s.helpPage = unsafe;
        EXPECT_TRUE(helpPageUrl(s, dir.path()).isLocalFile()) << unsafe;
    }
    s.helpPage = "https://velmora.example/manual";
    s.infoPage = "http://velmora.example/";
    EXPECT_EQ(helpPageUrl(s, dir.path()).toString(), "https://velmora.example/manual");
    EXPECT_EQ(infoPageUrl(s, dir.path()).toString(), "http://velmora.example/");
}

TEST(HelpPages, SourcesNameTheBundledTableAndSayWhichRegistersAreEmpty)
{
    QTemporaryDir dir;
    // The national table gets two foods, one named with a "/No" ending, and is expected to count
    // as one food plus one Norwegian food. Of the other registers only the own one holds a food.
    ASSERT_TRUE(test::makeFoodTable(dir.path(), "lunova100",
                                    {{"1_1", "Gröt", {}}, {"1_2", "Brød/No", {}}}));
    ASSERT_TRUE(test::makeFoodTable(dir.path(), "lunova2005", {}));
    ASSERT_TRUE(test::makeFoodTable(dir.path(), "fabrikant", {}));
    ASSERT_TRUE(test::makeFoodTable(dir.path(), "egna", {{"egna001", "Min", {}}}));
    ASSERT_TRUE(test::makeFoodTable(dir.path(), "dabas", {}));
    FoodRegisters regs;
    ASSERT_TRUE(regs.openAll(dir.path()));
    FoodIndex index;
    ASSERT_TRUE(index.readSection(FoodIndex::Section::National, *regs.table("lunova100")));

    const QString text = sourcesLines(regs, index, "1.2.3").join('\n');
    EXPECT_TRUE(text.startsWith("Velmora version 1.2.3"));
    EXPECT_TRUE(text.contains("Livsmedelsverkets livsmedelsdatabas version 2022-05-24"));
    EXPECT_TRUE(text.contains("CC BY 4.0"));
    EXPECT_TRUE(text.contains("1 livsmedel.\nNorska"));
    EXPECT_TRUE(text.contains("1 norska livsmedel"));
    EXPECT_TRUE(text.contains("Fødevaredatabanken):\n    Inga sådana livsmedel"));
    EXPECT_TRUE(text.contains("Fabrikanternas produkter:\n    Tabellen är tom"));
    EXPECT_TRUE(text.contains("egna uppgifter):\n    1 livsmedel."));
    EXPECT_FALSE(text.contains("Utgåva"));

    // The editions the importers recorded name the data actually installed.
    const QString imported =
        sourcesLines(regs, index, "1.2.3",
                     {{"lunova100", "Livsmedelsverkets livsmedelsdatabas", "2025-01-15", "x"},
                      {"lunova100", "Matvaretabellen", "2024", "Matvaretabellen 2024, Mattilsynet"},
                      {"dabas", "Open Food Facts", "2026-12-01", "Open Food Facts, ODbL"}})
            .join('\n');
    EXPECT_TRUE(imported.contains("livsmedelsdatabas version 2025-01-15"));
    EXPECT_TRUE(imported.contains(
        "1 norska livsmedel i den nationella tabellen.\n    Utgåva 2024; Matvaretabellen 2024, "
        "Mattilsynet.\nDanska"));
    // The dabas record's credit and edition end up in one "Hämtade ur" sentence before the
    // own-data section.
    EXPECT_TRUE(imported.contains("Hämtade ur Open Food Facts, ODbL, 2026-12-01.\nEgna"));
}
