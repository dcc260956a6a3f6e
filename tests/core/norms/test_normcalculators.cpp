/*
 * Drives the norm calculator windows through a running Session. Each test makes norms through
 * NormCalculators, saves the calculation, and often opens it again in a second session started on
 * the same directory. Those checks confirm that the norm, and every calculator's inputs, come back
 * by way of the side file written beside the .velm file. A single ScriptedPrompter answers file
 * and text prompts and records what is shown, so each test compares the exact messages, in order.
 */
#include "../calc/calcfixture.h"
#include "../files/filesfixture.h"
#include "app/session.h"
#include "base/scriptedprompter.h"
#include "norms/normcalculators.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace velmora;

namespace {

// Sessions started on a working directory with the bundled norm tables, nutrient names and
// activity catalogue (copied, as the windows write to the tables) and small food registers.
class NormCalculatorsTest : public ::testing::Test
{
protected:
    // Every copy must succeed before the session starts, because Session::start reads these files
    // from the temporary directory, and the windows then write to the copies rather than to the
    // files in the binary directory.
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        for (const char* name :
             {"nvnamn.txt", "normer.db", "normkroppsvikt.db", "aktiv.txt", "velmora.ini"})
            ASSERT_TRUE(QFile::copy(QDir(test::binDir()).filePath(name), mDir.filePath(name)))
                << name;
        test::makeFileRegisters(mDir.path());
        mSession = startSession();
    }

    // Each call makes an independent session on the same directory, so a later session sees what
    // an earlier one saved there. The start must succeed with no norm-table problems, and the
    // calculation directory is set so that saves and side files land in the temporary directory.
    std::unique_ptr<Session> startSession()
    {
        auto session = std::make_unique<Session>();
        QString message;
        EXPECT_TRUE(session->start(mDir.path(), &message)) << message.toStdString();
        EXPECT_TRUE(session->normStartProblems().isEmpty());
        session->setCalculationDirectory(mDir.path());
        return session;
    }

    NormCalculators& calculators() { return mSession->normCalculators(); }
    QString path(const QString& name) const { return mDir.filePath(name); }

    // mDir is declared before mSession, so the session is destroyed before the directory it works
    // in is removed.
    QTemporaryDir mDir;
    std::unique_ptr<Session> mSession;
    // One prompter spans every session a test starts, so its recorded messages pile up across them
    // until clearShown is called.
    ScriptedPrompter mPrompter;
};

// Linear search by exact name; the first match wins, and −1 means no activity has that name.
int catalogueIndex(const ActivityCalculator& activities, const QString& name)
{
    const std::vector<Activity>& catalogue = activities.catalogue();
    for (int i = 0; i < int(catalogue.size()); ++i)
        if (catalogue[i].name == name)
            return i;
    return -1;
}

} // namespace

TEST_F(NormCalculatorsTest, ACalculationReopensWithTheNormAndTheInputsOfEachKind)
{
    // Each case names the expected norm kind, the extension of the side file written beside the
    // saved calculation, and the steps that make that kind of norm.
    struct Case
    {
        const char* kind;
        const char* extension;
        std::function<void(NormCalculators&, Prompter&)> make;
    };
    const Case cases[] = {
        {"personnorm", ".pers",
         [](NormCalculators& c, Prompter& p) {
             PersonalNormInputs in;
             in.ageText = "40";
             in.weightText = "60";
             in.heightText = "165";
             in.leisure = 2;
             c.personal().setInputs(in);
             c.personal().activate(p);
         }},
        {"aktivnorm", ".akt",
         [](NormCalculators& c, Prompter& p) {
             c.activities().setPerson("35", "80", Sex::Man);
             c.activities().addActivity(catalogueIndex(c.activities(), "Dammsuga"), p);
             c.activities().changeMinutes(15);
         }},
        {"harrisnorm", ".harris",
         [](NormCalculators& c, Prompter& p) {
             c.harrisBenedict().setInputs({Sex::Woman, "40", "60", "165", "1.3"});
             c.harrisBenedict().activate(p);
         }},
        {"egennorm", ".enorm",
         [](NormCalculators& c, Prompter& p) {
             OwnEnergyNormInputs in = c.ownEnergy().inputs();
             in.kcalText = "1900";
             in.ageText = "4";
             c.ownEnergy().setInputs(in, p);
             c.ownEnergy().setDayNormText(13, "99");
             c.ownEnergy().activate();
         }},
        {"kgkroppsviktnorm", ".kropp",
         [](NormCalculators& c, Prompter& p) {
             PerKgNormInputs in = c.perKg().inputs();
             in.sex = Sex::Man;
             in.weightText = "65";
             in.ageText = "75";
             c.perKg().setInputs(in, p);
             // Row 2 gives the selection message that is the only message this whole test expects.
             c.perKg().chooseRow(2, p);
             c.perKg().activate(p);
         }},
        {"ketogennorm", ".ketogen",
         [](NormCalculators& c, Prompter& p) {
             KetogenicInputs in;
             in.ageText = "10";
             in.weightText = "20";
             in.kcalPerKgText = "80";
             in.mealsText = "3";
             c.ketogenic().setInputs(in, p);
             // A day-norm edit made before apply must survive the save and reopen.
             c.ketogenic().setDayNormText(13, "45");
             c.ketogenic().apply();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A fresh session per case keeps one case's norm and inputs from carrying into the next;
        // assigning it releases the previous session.
        mSession = startSession();
        mSession->calculation().setRow(0, 0, 1, test::foodRow("1_10", 120.0f));
        c.make(calculators(), mPrompter);
        const ActiveNorm made = mSession->norm();
        ASSERT_EQ(made.kind(), c.kind);
        const QString file = path(QStringLiteral("kalle") + c.kind + ".velm");
        ASSERT_TRUE(mSession->files().saveTo(file, mPrompter));
        // The side file takes the calculation's base name and the kind's extension, for example
        // kallepersonnorm.velm beside kallepersonnorm.pers.
        ASSERT_TRUE(QFile::exists(path(QStringLiteral("kalle") + c.kind + c.extension)));

        // A program started afresh opens the calculation.
        std::unique_ptr<Session> other = startSession();
        ASSERT_TRUE(other->files().openFrom(file, mPrompter));
        const ActiveNorm& opened = other->norm();
        EXPECT_EQ(opened.kind(), made.kind());
        EXPECT_EQ(opened.title(), made.title());
        // Slot values need only agree within 0.0005, not exactly.
        for (int s = 0; s < kNutrientCount; ++s)
            EXPECT_NEAR(opened.values()[s], made.values()[s], 0.0005) << "slot " << s;
        NormCalculators& reopened = other->normCalculators();
        // The reopened calculators are compared with those of the saving session, so every
        // calculator must come back with the same inputs, not only the one that made the norm.
        EXPECT_EQ(reopened.personal().inputs(), calculators().personal().inputs());
        EXPECT_EQ(reopened.activities().inputs(), calculators().activities().inputs());
        EXPECT_EQ(reopened.harrisBenedict().inputs(), calculators().harrisBenedict().inputs());
        EXPECT_EQ(reopened.ownEnergy().inputs(), calculators().ownEnergy().inputs());
        EXPECT_EQ(reopened.perKg().inputs(), calculators().perKg().inputs());
        EXPECT_EQ(reopened.ketogenic().inputs(), calculators().ketogenic().inputs());
        EXPECT_EQ(other->settings().mealDistribution(), mSession->settings().mealDistribution());
    }
    // Across all six cases only the per-kg activation shows a message; the other calculators
    // activate without one.
    EXPECT_EQ(mPrompter.messages(), QStringList({"Normen Uppegående vuxen 30 kcal/kg, protein "
                                                 "1,2 g/kg vald"}));
}

TEST_F(NormCalculatorsTest, AKetogenicCalculationWithoutItsSideFileKeepsItsNorm)
{
    KetogenicInputs in;
    in.ageText = "10";
    in.weightText = "20";
    in.kcalPerKgText = "80";
    calculators().ketogenic().setInputs(in, mPrompter);
    ASSERT_TRUE(calculators().ketogenic().apply());
    const ActiveNorm made = mSession->norm();
    const QString file = path("keto.velm");
    ASSERT_TRUE(mSession->files().saveTo(file, mPrompter));
    // With keto.ketogen removed, only the .velm file is left, so the reopened title and fat must
    // come from that file alone.
    ASSERT_TRUE(QFile::remove(path("keto.ketogen")));

    std::unique_ptr<Session> other = startSession();
    ASSERT_TRUE(other->files().openFrom(file, mPrompter));
    EXPECT_EQ(other->norm().title(), made.title());
    EXPECT_NEAR(other->norm().values()[slot::kFat], 160.0f, 0.0005);
    // In a run where the calculator has computed, "Verkställ" applies what it holds.
    ASSERT_TRUE(mSession->files().openFrom(file, mPrompter));
    // Here the calculator still holds the default of four meals, so the fourth meal gets a
    // quarter.
    EXPECT_EQ(mSession->settings().mealDistribution()[3], 0.25f);
}

TEST_F(NormCalculatorsTest, RefusalsAndMessagesOfTheWindows)
{
    const ActiveNorm start = mSession->norm();
    PersonalNormInputs child;
    child.ageText = "10";
    child.weightText = "30";
    child.heightText = "140";
    calculators().personal().setInputs(child);
    // chooseWork records the choice even though activation is refused afterwards.
    calculators().personal().chooseWork(3, mPrompter);
    EXPECT_EQ(calculators().personal().inputs().work, 3);
    // A ten-year-old is refused by the personal calculator, with the under-12 message.
    EXPECT_FALSE(calculators().personal().activate(mPrompter));
    // An age written with a decimal comma fails the Harris-Benedict check.
    calculators().harrisBenedict().setInputs({Sex::Man, "40,5", "80", "180", "1.4"});
    EXPECT_FALSE(calculators().harrisBenedict().activate(mPrompter));
    // Nothing previewed or computed yet: no empty norm is made.
    EXPECT_FALSE(calculators().perKg().activate(mPrompter));
    EXPECT_FALSE(calculators().ketogenic().apply());
    // Four refusals yield three messages, and the session's norm keeps the title and values it had
    // at the start.
    EXPECT_EQ(mPrompter.messages(),
              QStringList({"Kan ej användas för barn under 12 år", "Personuppgifter ej godkända.",
                           "Skriv ålder som ett heltal."}));
    EXPECT_EQ(mSession->norm().title(), start.title());
    EXPECT_EQ(mSession->norm().values(), start.values());
}

TEST_F(NormCalculatorsTest, HarrisBenedictOkLeavesTheNormTitleAsCaption)
{
    calculators().harrisBenedict().setInputs({Sex::Woman, "40", "60", "165", "1.3"});
    ASSERT_TRUE(calculators().harrisBenedict().activate(mPrompter));
    // The title carries sex, age and rounded daily kcal, with two spaces after the sex word.
    EXPECT_EQ(mSession->norm().title(), "Norm: Harris Benedict, Kvinna  40 år 1742 kcal per dag");
    EXPECT_EQ(mSession->caption(), mSession->norm().title());
    // The next recalculation names the meal's energy target again.
    mSession->recalculate();
    EXPECT_TRUE(mSession->caption().endsWith("kcal/Frukost"));
}

TEST_F(NormCalculatorsTest, EveryActivityChangeMakesTheActivityNormActive)
{
    ActivityCalculator& activities = calculators().activities();
    const std::size_t activityCount = activities.catalogue().size();
    EXPECT_GT(activityCount, 100u);
    // Item 0 is the catch-all group, and its text starts with a space.
    EXPECT_EQ(activities.groupItems().value(0), " Alla grupper");
    // Saved and read again, the catalogue keeps its activities.
    ASSERT_TRUE(activities.saveCatalogue(mPrompter));
    ASSERT_TRUE(activities.loadCatalogue(path("aktiv.txt")));
    EXPECT_EQ(activities.catalogue().size(), activityCount);
    // Clears what saving the catalogue showed, so only the messages from the steps below are
    // compared.
    mPrompter.clearShown();
    // A food with 500 in slot 1 makes the chart's intake 500.
    mSession->calculation().setRow(0, 0, 1, test::foodRow("x", 100.0f, {{1, 500.0f}}));
    // Setting the person alone makes the activity norm active, with a basal 1417 kcal in its
    // title.
    activities.setPerson("15", "55", Sex::Woman);
    EXPECT_EQ(mSession->norm().kind(), "aktivnorm");
    EXPECT_EQ(mSession->norm().title(), "Kvinna 15 år, 55 kg.  1417 kcal/dag");
    EXPECT_EQ(activities.chart().intake, 500.0f);
    EXPECT_EQ(activities.chart().bmr, 1417.0f);
    EXPECT_EQ(activities.chart().title, "Dagens intag och förbruktning av energi, kcal");
    activities.setUnit(EnergyUnit::Kj);
    // Switching to kJ scales by 4.184: 1417 × 4.184 ≈ 5928.7, checked within half a unit.
    EXPECT_NEAR(activities.chart().bmr, 1417.0f * 4.184f, 0.5f);
    EXPECT_EQ(activities.chart().title, "Dagens intag och förbruktning av energi, kJ");
    activities.setUnit(EnergyUnit::Kcal);

    const int sleep = catalogueIndex(activities, "Sova");
    ASSERT_GE(sleep, 0);
    // Fills every row of the list, after which the next add is refused with the full-list message
    // naming 39 rows.
    for (int r = 0; r < kActivityListCapacity; ++r)
        ASSERT_TRUE(activities.addActivity(sleep, mPrompter));
    EXPECT_EQ(activities.currentRow(), kActivityListCapacity - 1);
    EXPECT_FALSE(activities.addActivity(sleep, mPrompter));
    // Column 1 refuses edits, while column 2 holds the minutes.
    EXPECT_FALSE(activities.editCell(0, 1, "5", mPrompter));
    EXPECT_TRUE(activities.editCell(0, 2, "90", mPrompter));
    EXPECT_EQ(activities.inputs().rows[0].minutes, "90");
    EXPECT_EQ(mPrompter.messages(),
              QStringList({"Alla 39 rader i listan används. Ta bort en rad innan du lägger till "
                           "en ny aktivitet.",
                           "Du kan inte ändra i denna kolumn"}));

    // Lists saved and opened from the menu, under the extension ".akt".
    mPrompter.answerFile(path("dag"));
    ASSERT_TRUE(activities.saveListAs(mPrompter));
    ASSERT_TRUE(QFile::exists(path("dag.akt")));
    const ActivityInputs saved = activities.inputs();
    // Removing a row changes the inputs, so reopening the saved list must bring them back.
    activities.removeCurrentRow();
    mPrompter.answerFile(path("dag.akt"));
    ASSERT_TRUE(activities.openList(mPrompter));
    EXPECT_EQ(activities.inputs(), saved);
    mPrompter.clearShown();
    EXPECT_FALSE(activities.loadList(path("saknas.akt"), mPrompter));
    EXPECT_EQ(mPrompter.messages(), QStringList({"Kan ej öppna aktivitetslistan"}));
}

TEST_F(NormCalculatorsTest, OwnNormSavedAsANewStandardNorm)
{
    OwnEnergyNormCalculator& own = calculators().ownEnergy();
    // The own-energy window is previewed when the session starts, so its sum and day norm exist
    // before any input is given.
    EXPECT_EQ(own.sumText(), "100%"); // previewed at start
    EXPECT_EQ(own.inputs().dayNorm[1], "2180");
    // A cancelled name prompt refuses the save, but the prompt is still recorded among the texts.
    mPrompter.answerText(std::nullopt);
    EXPECT_FALSE(own.saveAsStandardNorm(mPrompter));
    mPrompter.answerText(QString("Min egen norm"));
    ASSERT_TRUE(own.saveAsStandardNorm(mPrompter));
    // texts() holds the title and prompt joined by '|', once for each time it was asked, then the
    // confirmation.
    EXPECT_EQ(mPrompter.texts(),
              QStringList({"Vad ska den nya normen heta?|Skriv namnet på den nya normen: ",
                           "Vad ska den nya normen heta?|Skriv namnet på den nya normen: ",
                           "\"Min egen norm\"  är upplagd. Gå in under Normer/Standardnormer där "
                           "finns den i slutet."}));
    Table& table = mSession->normTable().table();
    // The new norm is appended as the last table row, with its name in field 1 and the day energy
    // 2180 in the first nutrient field.
    ASSERT_TRUE(table.last());
    EXPECT_EQ(table.text(1), "Min egen norm");
    EXPECT_EQ(table.number(kFirstNutrientField), 2180.0);
}

// The weight and age preview the row the user last clicked in the table, and the activation
// names that row, not the one double-clicked before.
TEST_F(NormCalculatorsTest, PerKgPreviewFollowsTheClickedRow)
{
    PerKgNormCalculator& perKg = calculators().perKg();
    // chooseRow(1) stands for the earlier double-click, and setCurrentRow(3) for the later click
    // that the preview and activation must follow.
    ASSERT_TRUE(perKg.chooseRow(1, mPrompter));
    const auto third = perKg.table().findRow(3);
    ASSERT_TRUE(third.has_value());
    perKg.setCurrentRow(3);
    PerKgNormInputs in = perKg.inputs();
    in.weightText = "80";
    perKg.setInputs(in, mPrompter);
    EXPECT_EQ(perKg.activateCaption(), "Aktivera norm: " + third->name);
    ASSERT_TRUE(perKg.activate(mPrompter));
    EXPECT_EQ(mPrompter.messages().last(), "Normen " + third->name + " vald");
}

// A side file that cannot be read leaves the norm of the calculation being opened as it was
// saved; the personal, own and per-kg inputs say so, the Harris-Benedict inputs stay silent.
TEST_F(NormCalculatorsTest, UnreadableSideFilesKeepTheNorm)
{
    // Writes raw bytes as they are; each file below cannot be read as its kind, because it holds a
    // stray "x" or is empty.
    const auto write = [this](const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write("a.akt", "35\r\n80\r\nx\r\n");
    write("a.pers", "Man\r\n40\r\n80\r\n180\r\nx\r\n");
    write("a.harris", "");
    const ActiveNorm before = mSession->norm();
    NormCalculators& c = calculators();
    // Each read reports failure, and two of the three kinds also show a message.
    EXPECT_FALSE(c.readSideFile(normkind::activities(), path("a.akt"), mPrompter));
    EXPECT_FALSE(c.readSideFile(normkind::personal(), path("a.pers"), mPrompter));
    EXPECT_FALSE(c.readSideFile(normkind::harrisBenedict(), path("a.harris"), mPrompter));
    EXPECT_EQ(mPrompter.messages(),
              QStringList({"Kan ej öppna aktivitetslistan", "Kan ej öppna a.pers"}));
    // The failed reads leave the session's norm values and kind unchanged.
    EXPECT_EQ(mSession->norm().values(), before.values());
    EXPECT_EQ(mSession->norm().kind(), before.kind());
}
