/*
 * Tests the lenient number reader against QLocale's C parser, fixed-decimal writing, and
 * Windows-1252 text files with CRLF line ends. The reader accepts a point or a single comma as the
 * decimal mark, along with surrounding spaces and exponents. It rejects trailing text, infinity
 * and values beyond float range, and stores 0 on failure. The file tests write into temporary
 * directories and check that a failed write leaves the earlier file.
 */
#include "base/numbers.h"
#include "base/plaindecimal.h"
#include "base/textfile.h"

#include <QLocale>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace velmora;

TEST(LenientNumber, ReadsTheWaysNumbersAreTyped)
{
    struct Case
    {
        const char* text;
        float value;
        bool ok;
    };
    const Case cases[] = {
        {"12.5", 12.5f, true},   {"12,5", 12.5f, true},  {"   7", 7.0f, true},
        {"-3,25", -3.25f, true}, {"1,5,0", 0.0f, false}, {"", 0.0f, false},
        {"abc", 0.0f, false},    {"12abc", 0.0f, false}, {"8 ", 8.0f, true},
        {"inf", 0.0f, false},    {"1e3", 1000.0f, true}, {" ,5", 0.5f, true},
    };
    for (const Case& c : cases) {
        // Starts at -99 so that a reader which left the output untouched on failure would not
        // match the expected 0.
        float v = -99;
        EXPECT_EQ(tryReadNumber(QString::fromUtf8(c.text), &v), c.ok) << c.text;
        EXPECT_FLOAT_EQ(v, c.value) << c.text;
        EXPECT_FLOAT_EQ(readNumber(QString::fromUtf8(c.text)), c.value) << c.text;
    }
}

// Plain decimals take a quicker road than other forms; both must round alike.
TEST(LenientNumber, PlainDecimalsReadAsTheFullReadingReadsThem)
{
    const char* const texts[] = {
        "0",
        "-0",
        "0.1",
        "123456789.123",
        "3.4028235677973366e38",
        "16777217",
        "0,3",
        "-1234.5678",
        "99999999999999999999999999999999999999999",
        "1.",
        "-.5",
        "00012.50",
        "0.000000000000000000000000000000000000000001",
        "-",
        "--1",
        "1.2.3",
        "1e-3",
        "12 5",
    };
    // The expected result is QLocale::c() reading the text with its first comma made a point,
    // accepted only when finite and within ±3.4e38. The stored float must equal that double
    // rounded to float, so "16777217", which a float cannot hold, must become 16777216 on both
    // roads.
    for (const char* text : texts) {
        QString comma = QString::fromLatin1(text);
        const qsizetype at = comma.indexOf(QLatin1Char(','));
        if (at >= 0)
            comma[at] = QLatin1Char('.');
        bool expectedOk = false;
        const double d = QLocale::c().toDouble(comma, &expectedOk);
        expectedOk = expectedOk && std::isfinite(d) && std::fabs(d) <= 3.4e38;
        float v = -99;
        EXPECT_EQ(tryReadNumber(QString::fromLatin1(text), &v), expectedOk) << text;
        EXPECT_EQ(v, expectedOk ? static_cast<float>(d) : 0.0f) << text;

        // readCNumber must match QLocale::c() on every text here, in both the ok flag and the
        // double value.
        bool cOk = false;
        bool readOk = false;
        const double c = QLocale::c().toDouble(QString::fromLatin1(text), &cOk);
        const double read = readCNumber(QString::fromLatin1(text), &readOk);
        EXPECT_EQ(readOk, cOk) << text;
        EXPECT_EQ(read, c) << text;
    }
}

// formatFixed writes a point even under a Swedish default locale. 2.5 at no decimals gives 3, and
// -0.01 at one decimal gives "0.0" with no sign. rightAlign pads on the left and never cuts a
// longer text. decimalComma drops leading spaces and turns only the first point into a comma.
TEST(NumberWriting, FixedDecimalsWithPointAndAlignment)
{
    QLocale::setDefault(QLocale(QLocale::Swedish));
    EXPECT_EQ(formatFixed(12.345, 1), "12.3");
    EXPECT_EQ(formatFixed(2.5, 0), "3"); // halves round away from zero
    EXPECT_EQ(formatFixed(1234567.0, 2), "1234567.00");
    EXPECT_EQ(formatFixed(-0.01, 1), "0.0");
    EXPECT_EQ(rightAlign("12", 5), "   12");
    EXPECT_EQ(rightAlign("123456", 3), "123456");
    EXPECT_EQ(decimalComma("  1.5.2"), "1,5.2");
    // Puts the C locale back so later tests do not run under Swedish.
    QLocale::setDefault(QLocale::c());
}

// Lines are written in Windows-1252 with CRLF after each one, the empty last line included, and
// read back to the same list. decodeLines splits on LF or CRLF and returns a final line that has
// no ending.
TEST(TextFile, RoundTripsWindows1252WithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    ASSERT_TRUE(writeTextLines(path, {QString::fromUtf8("Räksmörgås €"), QString()}));
    const auto bytes = readBytes(path);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, QByteArray("R\xe4ksm\xf6rg\xe5s \x80\r\n\r\n"));
    const auto lines = readTextLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, QStringList({QString::fromUtf8("Räksmörgås €"), QString()}));
    EXPECT_EQ(decodeLines("a\nb\r\nc"), QStringList({"a", "b", "c"}));
    // A file that does not exist gives an empty result, not an empty list.
    EXPECT_FALSE(readTextLines(dir.filePath("missing.txt")));
}

TEST(TextFile, FailedWriteKeepsExistingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.txt");
    ASSERT_TRUE(writeTextLines(path, {"old"}));
    // A path inside a missing folder cannot be written; the existing file is untouched.
    EXPECT_FALSE(writeTextLines(dir.filePath("nowhere/keep.txt"), {"new"}));
    // Leaves the folder readable and enterable but not writable, so replacing keep.txt should
    // fail.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool writable = writeTextLines(path, {"new"});
    // Write permission is given back before checking so the temporary directory can be removed.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Root ignores the folder's permissions; then the write legitimately succeeds.
    if (!writable) {
        EXPECT_EQ(*readTextLines(path), QStringList({"old"}));
    }
}
