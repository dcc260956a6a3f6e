/*
 * Checks the delivered data files against the fixed formats their readers expect. bundledLines
 * reads one file from the source tree, checks CR LF line ends and returns the decoded lines. Each
 * test then checks the line layout of one file.
 */
#include "base/numbers.h"
#include "base/textfile.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace velmora;

// The working files delivered in data/ are read by fixed-format readers; these checks keep a
// hand edit from breaking them.

namespace {

QStringList bundledLines(const char* name)
{
    const auto bytes = readBytes(QStringLiteral(VELMORA_SOURCE_DIR "/data/") + name);
    EXPECT_TRUE(bytes.has_value()) << name;
    // A missing file has already failed the expectation above, and the empty fallback lets the
    // test go on to report its other checks.
    const QByteArray raw = bytes.value_or(QByteArray());
    // Every line ends in CR LF.
    EXPECT_EQ(raw.count("\r\n"), raw.count('\n')) << name;
    return decodeLines(raw);
}

} // namespace

TEST(BundledData, SettingsFileHoldsTheFifteenDefaults)
{
    EXPECT_EQ(bundledLines("velmora.para"),
              QStringList({"25", "30", "30", "15", "0", "0", "0", "0", "0", "15", "30", "55",
                           "12.5", "7.5", "10"}));
}

TEST(BundledData, ActivityCatalogueLinesHaveGroupNameAndFactor)
{
    const QStringList lines = bundledLines("aktiv.txt");
    EXPECT_GE(lines.size(), 60);
    QSet<QString> groups;
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        const QStringList fields = line.split(';');
        ASSERT_EQ(fields.size(), 5); // four fields, each followed by ";"
        EXPECT_EQ(fields[0], "0");
        EXPECT_FALSE(fields[1].isEmpty());
        EXPECT_GE(fields[2].size(), 3); // shorter names are not listed
        float factor = 0;
        EXPECT_TRUE(tryReadNumber(fields[3], &factor));
        EXPECT_FALSE(fields[3].contains(','));
        EXPECT_GT(factor, 0.5f);
        EXPECT_LT(factor, 20.0f);
        EXPECT_TRUE(fields[4].isEmpty());
        groups.insert(fields[1]);
    }
    EXPECT_GE(groups.size(), 3);
}

TEST(BundledData, AdviceTextsComeInOrderAndEveryOneHasText)
{
    // A line is M, a number from 1 to 99 with no leading zero, one space, and text that starts
    // with a non-space character. The limit of 32 is checked below.
    const QRegularExpression tagged(QStringLiteral("^M([1-9][0-9]?) (\\S.*)$"));
    int previous = 1;
    QSet<int> seen;
    for (const QString& line : bundledLines("info.txt")) {
        SCOPED_TRACE(line.toStdString());
        const auto match = tagged.match(line);
        ASSERT_TRUE(match.hasMatch());
        const int number = match.captured(1).toInt();
        EXPECT_GE(number, previous);
        EXPECT_LE(number, 32);
        previous = number;
        seen.insert(number);
    }
    // Together with the order check, this needs each of the 32 numbers at least once. Repeated
    // tags stay allowed for texts of several lines.
    EXPECT_EQ(seen.size(), 32);
}
