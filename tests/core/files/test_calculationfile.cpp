/*
 * Checks writing and reading of calculation files. calculationFileBytes lays out a calculation and
 * its diabetes logs as CRLF lines, and readCalculationFile reads those lines back through a food
 * look-up over the fixture registers. A file is a twelve-line header, then for each day and meal
 * the used rows as a code or text line plus an amount line, closed by a "*day/meal" terminator,
 * then log lines and 34 ratio and factor lines. The tests cover the exact lines, a round trip,
 * article numbers, the earlier layout, damaged and randomly edited input, and the file-name
 * helpers.
 */
#include "base/textfile.h"
#include "calc/timeslot.h"
#include "files/calculationfile.h"
#include "files/calculationfoodlookup.h"
#include "filesfixture.h"
#include "testsupport.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace velmora;

namespace {

// A free-text row: the text serves as both code and name, and its slot is read from the time text.
MealRow textRow(const QString& text, const QString& unit = {}, const QString& time = {})
{
    MealRow row;
    row.code = text;
    row.name = text;
    row.unit = unit;
    row.timeText = time;
    row.timeSlot = readTimeSlot(time);
    return row;
}

// The name never reaches the file; rows read back carry the register's name, such as "Rågbröd" for
// 1_10.
MealRow foodRow(const QString& code, float grams, const QString& unit, float unitWeight,
                const QString& time = {})
{
    MealRow row;
    row.code = code;
    row.name = QStringLiteral("namn i minnet");
    row.unit = unit;
    row.unitWeight = unitWeight;
    row.grams = grams;
    row.timeText = time;
    row.timeSlot = readTimeSlot(time);
    return row;
}

// Fixture registers in a temporary directory and a look-up over them.
class CalculationFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        test::makeFileRegisters(mDir.path());
        ASSERT_TRUE(mRegisters.openAll(mDir.path())) << mRegisters.errorString().toStdString();
        mLookup = std::make_unique<CalculationFoodLookup>(&mRegisters);
    }

    CalculationFileReading read(const QByteArray& bytes)
    {
        // Read into a calculation reset as New resets it, the way the program reads a file.
        if (!mRead)
            mRead = std::make_unique<Calculation>();
        mRead->resetForNew(QString());
        // Day split is switched on before each read, so a whole-day header must be seen to turn it
        // off.
        mRead->setDaySplit(true);
        mReadLogs = DiabetesLogs();
        return readCalculationFile(bytes, *mLookup, *mRead, mReadLogs);
    }

    QTemporaryDir mDir;
    FoodRegisters mRegisters;
    std::unique_ptr<CalculationFoodLookup> mLookup;
    std::unique_ptr<Calculation> mRead;
    DiabetesLogs mReadLogs;
};

// One "*day/meal" line per meal in day order, written even for meals without rows.
QStringList terminators()
{
    QStringList lines;
    for (int d = 0; d < kDayCount; ++d)
        for (int m = 0; m < kMealCount; ++m)
            lines << QStringLiteral("*%1/%2").arg(d).arg(m);
    return lines;
}

// Marker 199, the date text, the day-split text and nine reserve lines: twelve lines in all.
QStringList header(const QString& date, bool split = true)
{
    QStringList lines{"199", date, split ? "flera maltider" : "heldagsberakning"};
    for (int i = 0; i < 9; ++i)
        lines << "reserv";
    return lines;
}

// Ten empty meal ratio lines, then 24 empty hour factor lines, each numbered from 1 and ending in
// "//".
QStringList gridLines()
{
    QStringList lines;
    for (int i = 1; i <= 10; ++i)
        lines << QStringLiteral("*kolhydratkvotmaltid/%1//").arg(i);
    for (int i = 1; i <= 24; ++i)
        lines << QStringLiteral("*kolhkvot/%1//").arg(i);
    return lines;
}

} // namespace

TEST_F(CalculationFileTest, WritesTheCurrentLayoutLineByLine)
{
    auto calc = std::make_unique<Calculation>();
    DiabetesLogs logs;
    const QByteArray empty = calculationFileBytes(*calc, logs, "2024-05-01");
    EXPECT_EQ(decodeLines(empty), header("2024-05-01") + terminators() + gridLines());
    EXPECT_TRUE(empty.endsWith("*kolhkvot/24//\r\n"));
    // Every line ends in CRLF: the file has as many "\r\n" pairs as '\n' bytes.
    EXPECT_EQ(empty.count("\r\n"), empty.count('\n'));

    // Rows 3 and 7 of the first meal: only used rows are written, in slot order.
    calc->setRow(0, 0, 3, foodRow("1_10", 12.34f, "skiva", 12.7f, "7.30"));
    calc->setRow(0, 0, 7, textRow("Kl 12:00 lunch"));
    calc->setRow(20, 8, 199, foodRow("F1", 60.0f, "st", 60.0f));
    calc->setDaySplit(false);
    // Log lines carry the day index and follow all terminators; the glucose row without a time is
    // not written.
    logs.glucose[2][0] = {"7.30", "5.5"};
    logs.glucose[2][1] = {"", "6.0"}; // no time: not kept
    logs.glucose[2][2] = {"9:00", "8.2"};
    logs.insulin[0][4] = {"8", "4"};
    logs.carbohydrateRatios[1] = "15";
    logs.carbohydrateFactors[7] = "10";

    QStringList expected = header("i dag", false);
    // An amount line is grams with one decimal, then the unit weight rounded (12.7 → 13), then
    // "@unit" and, if present, "&time". A text row gets "0.0/0@".
    expected << "1_10"
             << "12.3/13@skiva&7.30"
             << "Kl 12:00 lunch"
             << "0.0/0@";
    QStringList ends = terminators();
    // The last terminator "*20/8" moves below that meal's single row, F1.
    expected << ends.mid(0, ends.size() - 1) << "F1"
             << "60.0/60@st"
             << "*20/8"
             << "*glukos/2/7.30/5.5/"
             << "*glukos/2/9:00/8.2/"
             << "*insulin/0/8/4/";
    QStringList grids = gridLines();
    grids[1] = "*kolhydratkvotmaltid/2/15/";
    grids[10 + 7] = "*kolhkvot/8/10/";
    expected << grids;
    EXPECT_EQ(decodeLines(calculationFileBytes(*calc, logs, "i dag")), expected);
}

TEST_F(CalculationFileTest, RoundTripKeepsWhatTheLayoutKeeps)
{
    auto calc = std::make_unique<Calculation>();
    DiabetesLogs logs;
    calc->setRow(0, 0, 3, foodRow("1_10", 12.34f, "skiva", 12.7f, "7.30"));
    calc->setRow(0, 0, 7, textRow("Kl 12:00 lunch"));
    calc->setRow(1, 4, 1, foodRow("0_5", 150.0f, "dl", 100.0f, "12"));
    calc->setRow(1, 4, 2, foodRow("F1", 30.0f, "skiva", 10.0f)); // the register's unit wins
    calc->setRow(1, 4, 3, foodRow("E1", 300.0f, "", 0.0f, "18:45"));
    calc->setRow(1, 4, 4, foodRow("1_10", 80.0f, "", 0.0f)); // empty texts: the register's
    // Texts the layout uses as its own marks.
    calc->setRow(2, 2, 1, textRow("*Viktigt: ät frukost"));
    calc->setRow(2, 2, 2, textRow("  *indrag: x", "1/2@d", "7&3/@"));
    calc->setRow(2, 2, 3, textRow(" inget: *", "dl", "&"));
    calc->setRow(2, 2, 4, textRow("del: bit", "bit&bit"));
    calc->setRow(3, 0, 1, foodRow("9_999", 10.0f, "st", 1.0f)); // in no register
    calc->setRow(3, 0, 2, foodRow("1_20", 200.0f, "glas", 200.0f, "lunch"));
    for (int r = 1; r <= kLastRow; ++r)
        calc->setRow(20, 8, r, foodRow("1_20", float(r), "glas", 200.0f));
    calc->setDaySplit(false);
    for (int k = 0; k < kLogRowsPerDay; ++k)
        logs.glucose[20][k] = {QStringLiteral("%1.00").arg(k + 1), QString::number(k)};
    logs.insulin[3][0] = {"7:15", "12"};
    logs.carbohydrateRatios[9] = "12";
    logs.carbohydrateFactors[23] = "9";

    const CalculationFileReading r = read(calculationFileBytes(*calc, logs, "1/5/24"));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.layout, CalculationFileLayout::Current);
    EXPECT_EQ(r.dateText, "1/5/24");
    EXPECT_TRUE(r.messages.isEmpty());
    EXPECT_FALSE(mRead->isDaySplit());

    const Calculation& c = *mRead;
    // Used rows close up: rows 3 and 7 come back as rows 1 and 2.
    const MealRow& bread = c.row(0, 0, 1);
    // Grams and unit weight come back as written, 12.3 and the rounded 13. Name, price,
    // alternative units and nutrients come from the register, and "7.30" becomes slot 30.
    EXPECT_EQ(bread.code, "1_10");
    EXPECT_EQ(bread.name, "Rågbröd");
    EXPECT_EQ(bread.unit, "skiva");
    EXPECT_FLOAT_EQ(bread.unitWeight, 13.0f);
    EXPECT_FLOAT_EQ(bread.grams, 12.3f);
    EXPECT_EQ(bread.timeText, "7.30");
    EXPECT_EQ(bread.timeSlot, 30);
    EXPECT_FLOAT_EQ(bread.pricePerKg, 32.5f);
    EXPECT_EQ(bread.alternativeUnits[0].name, "dl");
    EXPECT_FLOAT_EQ(bread.alternativeUnits[0].weight, 60.0f);
    EXPECT_FLOAT_EQ(bread.nutrients[0], 1000.0f);
    EXPECT_FLOAT_EQ(bread.nutrients[21], -1.0f); // iron missing stays missing
    const MealRow& text = c.row(0, 0, 2);
    EXPECT_EQ(text.code, "Kl 12:00 lunch");
    EXPECT_EQ(text.name, "Kl 12:00 lunch");
    EXPECT_EQ(text.timeSlot, kNoTimeSlot);
    EXPECT_FALSE(c.isRowInUse(0, 0, 3));

    const MealRow& archive = c.row(1, 4, 1);
    EXPECT_EQ(archive.name, "Gammal gröt");
    EXPECT_EQ(archive.unit, "dl");
    EXPECT_FLOAT_EQ(archive.unitWeight, 100.0f);
    // The time "12" reads as slot 48 (12 × 4).
    EXPECT_EQ(archive.timeSlot, 48);
    const MealRow& maker = c.row(1, 4, 2);
    // For this row the register's unit "st" with 60 g replaces "skiva" with 10 g, while the
    // written 30 g are kept.
    EXPECT_EQ(maker.unit, "st");
    EXPECT_FLOAT_EQ(maker.unitWeight, 60.0f);
    EXPECT_FLOAT_EQ(maker.grams, 30.0f);
    EXPECT_EQ(maker.alternativeUnits[0].name, "");
    EXPECT_EQ(c.row(1, 4, 3).name, "Egen soppa");
    // "18:45" reads as slot 18 × 4 + 3 = 75.
    EXPECT_EQ(c.row(1, 4, 3).timeSlot, 75);
    // An amount line "80.0/0@": the unit weight text "0" is kept, the empty unit is not.
    EXPECT_EQ(c.row(1, 4, 4).unit, "skiva");
    EXPECT_FLOAT_EQ(c.row(1, 4, 4).unitWeight, 0.0f);

    const struct
    {
        int row;
        QString code, unit, time;
    } texts[] = {{1, "*Viktigt: ät frukost", "", ""},
                 {2, "  *indrag: x", "1/2@d", "7&3/@"},
                 {3, " inget: *", "dl", "&"},
                 {4, "del: bit", "bit+bit", ""}}; // an "&" cannot end a unit: saved as "+"
    for (const auto& t : texts) {
        const MealRow& row = c.row(2, 2, t.row);
        EXPECT_EQ(row.code, t.code) << t.row;
        EXPECT_EQ(row.name, t.code) << t.row;
        EXPECT_EQ(row.unit, t.unit) << t.row;
        EXPECT_EQ(row.timeText, t.time) << t.row;
    }

    // A code no register holds leaves its slot empty; the next row keeps its place.
    EXPECT_FALSE(c.isRowInUse(3, 0, 1));
    EXPECT_EQ(c.row(3, 0, 2).name, "Mjölk");
    EXPECT_EQ(c.row(3, 0, 2).timeSlot, kNoTimeSlot);
    // All kLastRow rows of the last meal of the last day survive the round trip.
    for (int r = 1; r <= kLastRow; ++r)
        ASSERT_FLOAT_EQ(c.row(20, 8, r).grams, float(r)) << r;

    // All kLogRowsPerDay glucose rows of day 20 come back with their texts.
    for (int k = 0; k < kLogRowsPerDay; ++k) {
        EXPECT_EQ(mReadLogs.glucose[20][k].time, QStringLiteral("%1.00").arg(k + 1));
        EXPECT_EQ(mReadLogs.glucose[20][k].value, QString::number(k));
    }
    EXPECT_EQ(mReadLogs.insulin[3][0].time, "7:15");
    EXPECT_EQ(mReadLogs.insulin[3][0].value, "12");
    EXPECT_EQ(mReadLogs.carbohydrateRatios[9], "12");
    EXPECT_EQ(mReadLogs.carbohydrateFactors[23], "9");
    EXPECT_TRUE(mReadLogs.glucose[0][0].isEmpty());
}

TEST_F(CalculationFileTest, ArticleNumberIsReplacedByTheNationalCodeAndCommasAreRead)
{
    // The marker line " 199" has a leading space. "777" is Mjölk's wholesaler article number, and
    // "150,5" uses a comma as its decimal point.
    const QByteArray bytes = " 199\r\nd\r\nx\r\n" + QByteArray("reserv\r\n").repeated(9) +
                             "777\r\n"
                             "150,5/200@glas\r\n"
                             "1_10\r\n"
                             "75\r\n"
                             "1_10\r\n"
                             "60/55\r\n"
                             "*0/0\r\n";
    const CalculationFileReading r = read(bytes);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(mRead->isDaySplit());
    EXPECT_EQ(mRead->row(0, 0, 1).code, "1_20");
    EXPECT_EQ(mRead->row(0, 0, 1).name, "Mjölk");
    EXPECT_FLOAT_EQ(mRead->row(0, 0, 1).grams, 150.5f);
    // A line without "/" is all grams; unit and unit weight come from the register.
    EXPECT_FLOAT_EQ(mRead->row(0, 0, 2).grams, 75.0f);
    EXPECT_EQ(mRead->row(0, 0, 2).unit, "skiva");
    EXPECT_FLOAT_EQ(mRead->row(0, 0, 2).unitWeight, 40.0f);
    EXPECT_EQ(mRead->row(0, 0, 2).timeSlot, kNoTimeSlot);
    // A "/" without "@" gives no unit weight text: the register's applies.
    EXPECT_FLOAT_EQ(mRead->row(0, 0, 3).grams, 60.0f);
    EXPECT_FLOAT_EQ(mRead->row(0, 0, 3).unitWeight, 40.0f);
}

TEST_F(CalculationFileTest, HandWrittenEarlierLayoutOpens)
{
    // A layout older than the 199 marker, read from the fixtures directory.
    const auto bytes = readBytes(test::fixturePath("files/earlier.velm"));
    ASSERT_TRUE(bytes);
    const CalculationFileReading r = read(*bytes);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.layout, CalculationFileLayout::Earlier);
    // The file ends after two row pairs of the second meal: nothing is reported for the rest.
    EXPECT_EQ(r.messages, QStringList({"dag=1 maltid=1 rad=4 Livsmedel med nr 7_777 finns ej.",
                                       "dag=1 maltid=2 rad=2 Livsmedel med nr 0_5 finns ej."}));

    const Calculation& c = *mRead;
    // Each message names a day, meal and row counted from 1 whose code was not found; rows 4 of
    // meal 1 and 2 of meal 2 stay empty.
    EXPECT_FALSE(c.isRowInUse(0, 0, 0));
    EXPECT_EQ(c.row(0, 0, 1).name, "Rågbröd");
    EXPECT_FLOAT_EQ(c.row(0, 0, 1).grams, 150.0f);
    EXPECT_EQ(c.row(0, 0, 1).unit, "skiva");
    EXPECT_FLOAT_EQ(c.row(0, 0, 1).unitWeight, 40.0f);
    EXPECT_FLOAT_EQ(c.row(0, 0, 1).nutrients[21], 0.0f); // the earlier layout reads empty as 0
    EXPECT_EQ(c.row(0, 0, 1).timeSlot, kNoTimeSlot);
    EXPECT_FALSE(c.isRowInUse(0, 0, 2));
    EXPECT_EQ(c.row(0, 0, 3).name, "Proteinbar");
    EXPECT_FALSE(c.isRowInUse(0, 0, 4));
    EXPECT_EQ(c.row(0, 0, 5).name, "Egen soppa");
    EXPECT_FLOAT_EQ(c.row(0, 0, 5).grams, 300.0f);
    EXPECT_EQ(c.row(0, 1, 1).name, "Mjölk");
    EXPECT_FALSE(c.isRowInUse(0, 1, 2));
    // Nothing is read into the third meal, so its row limit stays 0.
    EXPECT_EQ(c.rowLimit(0, 2), 0);
}

TEST_F(CalculationFileTest, DamagedFilesAreReadWithinTheTablesAndReported)
{
    const QByteArray head = "199\r\nd\r\nflera maltider\r\n" + QByteArray("reserv\r\n").repeated(9);
    QByteArray allTerminators;
    for (const QString& t : terminators())
        allTerminators += t.toLatin1() + "\r\n";
    // 250 code and amount pairs for the first meal, 51 more than its 199 rows.
    QByteArray tooManyRows = head;
    for (int i = 0; i < 250; ++i)
        tooManyRows += "1_10\r\n" + QByteArray::number(i + 1) + ".0/40@skiva\r\n";
    // 25 glucose rows for day 0, five more than a day's log holds.
    QByteArray tooManyLogRows = head + allTerminators;
    for (int i = 0; i < 25; ++i)
        tooManyLogRows += "*glukos/0/" + QByteArray::number(i) + "/5/\r\n";

    // A fixed seed makes the noise identical on every run.
    QRandomGenerator random(4711);
    QByteArray noise(64 * 1024, '\0');
    for (char& c : noise)
        c = char(random.bounded(256));
    // A text line of over 3 MB, with a colon after ten letters.
    const QByteArray longText = QByteArray(10, 'a') + ':' + QByteArray(3 * 1024 * 1024, 'b');

    const struct
    {
        const char* name;
        QByteArray bytes;
        bool ok;
        bool beyondBounds;
        int rowsInFirstMeal;
    } cases[] = {
        {"empty", "", false, false, 0},
        {"first line no integer", "abc\r\n1_10\r\n", false, false, 0},
        {"marker only", "199", true, false, 0},
        {"cut after a code line", head + "1_10\r\n50.0/40@skiva\r\n1_20", true, false, 2},
        {"cut in the header", "199\r\nd\r\nfler", true, false, 0},
        {"rows beyond 199", tooManyRows, false, true, 199},
        {"rows after the last meal", head + allTerminators + "*21/0\r\n1_10\r\n5\r\n", false, true,
         0},
        {"blank line after the last meal", head + allTerminators + "\r\n", true, false, 0},
        {"log day 25", head + allTerminators + "*glukos/25/7/5/\r\n", false, true, 0},
        {"log day -1", head + allTerminators + "*insulin/-1/7/5/\r\n", false, true, 0},
        {"21st log row of a day", tooManyLogRows, false, true, 0},
        {"log day not a number", head + "*glukos/x/7/5/\r\n1_10\r\n5\r\n", false, false, 0},
        {"factor row 30", head + "*kolhkvot/30/5/\r\n", false, true, 0},
        {"ratio row not a number", head + "*kolhydratkvotmaltid/\r\n", false, false, 0},
        {"binary after the marker", "199\r\n" + noise, true, false, -1},
        {"binary", noise, false, false, 0},
        {"over-long free text", head + longText + "\r\n1.0/1@\r\n", true, false, 1},
        {"earlier layout, binary", "0\n" + noise, true, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CalculationFileReading r = read(c.bytes);
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.beyondBounds, c.beyondBounds);
        // Whatever the input, no meal's row limit passes kLastRow and no code grows past its
        // capacity.
        for (int d = 0; d < kDayCount; ++d)
            for (int m = 0; m < kMealCount; ++m)
                ASSERT_LE(mRead->rowLimit(d, m), kLastRow);
        if (c.rowsInFirstMeal >= 0) {
            int used = 0;
            for (int row = 0; row <= kLastRow; ++row)
                used += mRead->isRowInUse(0, 0, row);
            EXPECT_EQ(used, c.rowsInFirstMeal);
        }
        for (int row = 1; row <= kLastRow; ++row)
            ASSERT_LE(mRead->row(0, 0, row).code.size(), MealRow::kCodeCapacity);
    }

    // Reading stops at a log line whose day is no number: the row after it is not read.
    read(head + "*glukos/x/7/5/\r\n1_10\r\n5\r\n");
    EXPECT_FALSE(mRead->isRowInUse(0, 1, 1));
    // The rows within bounds are kept when later ones are not.
    read(tooManyRows);
    EXPECT_FLOAT_EQ(mRead->row(0, 0, 199).grams, 199.0f);
    // Only the first 20 log rows are kept, the last one holding the time "19".
    read(tooManyLogRows);
    EXPECT_EQ(mReadLogs.glucose[0][19].time, "19");
    // The code is cut to the first 81 characters of the long text.
    read(head + longText + "\r\n1.0/1@\r\n");
    EXPECT_EQ(mRead->row(0, 0, 1).code, QString(longText.left(81)));
}

TEST_F(CalculationFileTest, DamagedCopiesOfAGoodFileNeverBreakTheReader)
{
    // A good file made from twelve rows over days 0 to 2 is damaged 300 times with one to eight
    // random edits each; no copy may push any row limit past kLastRow.
    auto calc = std::make_unique<Calculation>();
    DiabetesLogs logs;
    for (int r = 1; r <= 12; ++r)
        calc->setRow(r % 3, r % 9, r, foodRow(r % 2 ? "1_10" : "F1", 10.0f * r, "st", 5.0f, "8"));
    logs.glucose[1][0] = {"7", "5"};
    const QByteArray good = calculationFileBytes(*calc, logs, "d");
    QRandomGenerator random(1234);
    for (int i = 0; i < 300; ++i) {
        QByteArray bad = good;
        const int edits = 1 + int(random.bounded(8));
        for (int e = 0; e < edits; ++e) {
            const int at = int(random.bounded(bad.size()));
            // Each edit overwrites one byte, removes up to 39 bytes, or inserts up to four copies
            // of one of the layout's mark characters.
            switch (random.bounded(3)) {
            case 0:
                bad[at] = char(random.bounded(256));
                break;
            case 1:
                bad.remove(at, int(random.bounded(40)));
                break;
            default:
                bad.insert(at, QByteArray(int(random.bounded(5)), "*/@&:\n"[random.bounded(6)]));
            }
        }
        read(bad);
        for (int d = 0; d < kDayCount; ++d)
            for (int m = 0; m < kMealCount; ++m)
                ASSERT_LE(mRead->rowLimit(d, m), kLastRow);
    }
}

TEST(CalculationFileNames, ExtensionsAreReplacedInTheFileNameOnly)
{
    // Only the last extension of the file name is replaced or added; dots in directory names are
    // left alone, with either kind of slash.
    EXPECT_EQ(replaceExtension("/a/kalle.velm", ".norm"), "/a/kalle.norm");
    EXPECT_EQ(replaceExtension("/a/kalle", ".velm"), "/a/kalle.velm");
    EXPECT_EQ(replaceExtension("/a.b/kalle", ".velm"), "/a.b/kalle.velm");
    EXPECT_EQ(replaceExtension("/a/kalle.v2.txt", ".velm"), "/a/kalle.v2.velm");
    EXPECT_EQ(replaceExtension("C:\\x.y\\kalle", ".txt"), "C:\\x.y\\kalle.txt");
}

TEST(CalculationFileNames, BoundedReadRefusesLargerFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("stor.velm");
    ASSERT_TRUE(writeBytes(path, QByteArray(1000, 'x')));
    // A file exactly at the limit is read; one byte over the limit, or a missing file, gives no
    // value.
    EXPECT_EQ(readBoundedFile(path, 1000).value_or(QByteArray()).size(), 1000);
    EXPECT_FALSE(readBoundedFile(path, 999));
    EXPECT_FALSE(readBoundedFile(dir.filePath("saknas.velm"), 1000));
}
