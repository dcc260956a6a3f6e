/*
 * Runs the velmora-cli binary's report command as a separate process against a calculation written
 * into a temporary directory, and checks both results and failures. One test writes PDF, text,
 * HTML, RTF and XLSX output, with the format chosen by the output file's extension. The other
 * feeds bad arguments, a missing file, an unreadable file and an unwritable target, then checks
 * the exit status, the stderr message and that no output file was left behind. Paths given to the
 * command are resolved relative to the temporary directory, because each run starts there.
 */
#include "../core/calc/calcfixture.h"
#include "../core/files/filesfixture.h"
#include "base/textfile.h"
#include "files/calculationfile.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace velmora;

namespace {

// The status stays -1 when the process did not exit normally, so a crash never passes as success
// or as an expected error status.
struct ReportRun
{
    int status = -1;
    QString err;
};

// A working directory with the bundled nutrient names and the fixture registers, and beside it
// a calculation of three days: bread and milk at breakfast of each day, and bread at lunch of
// day 2.
class CliReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // The directory created here is handed to the program with --dir, and it holds the
        // nutrient names and the registers.
        ASSERT_TRUE(QDir(mDir.path()).mkpath("arbete"));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(VELMORA_SOURCE_DIR "/data/nvnamn.txt"), work("nvnamn.txt")));
        test::makeFileRegisters(work(""));
        auto calc = std::make_unique<Calculation>();
        // The arguments are 0-based indices, so day index 1 with meal index 1 is the lunch of day
        // 2 that the HTML check below looks for as "Dag 2 Lunch".
        for (int day = 0; day < 3; ++day) {
            calc->setRow(day, 0, 1, test::foodRow("1_10", 80.0f));
            calc->setRow(day, 0, 2, test::foodRow("1_20", 200.0f));
        }
        calc->setRow(1, 1, 1, test::foodRow("1_10", 120.0f));
        ASSERT_TRUE(writeBytes(mDir.filePath("tre.velm"),
                               calculationFileBytes(*calc, DiabetesLogs(), "d")));
    }

    QString work(const QString& name) const { return mDir.filePath("arbete/" + name); }

    // Runs "report" from the temporary directory, so that relative paths are resolved there.
    ReportRun report(const QStringList& args)
    {
        QProcess p;
        p.setWorkingDirectory(mDir.path());
        p.start(test::binDir() + QStringLiteral("/velmora-cli"),
                QStringList{"--dir", work(""), "report"} + args);
        // A run that takes more than 60 seconds fails the expectation, and the arguments are
        // printed with the failure.
        EXPECT_TRUE(p.waitForFinished(60000)) << args.join(' ').toStdString();
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardError())};
    }

    QByteArray output(const QString& name)
    {
        QFile f(mDir.filePath(name));
        // A missing output file reads as empty, so the startsWith and isEmpty checks fail instead
        // of throwing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir mDir;
};

} // namespace

TEST_F(CliReportTest, WritesEveryFormatFromTheExtension)
{
    ReportRun r = report({"tre.velm", "--scope", "all", "--pies", "--info", "-o", "tre.pdf"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // A PDF file starts with the bytes "%PDF", which is enough to tell that a PDF was written.
    EXPECT_TRUE(output("tre.pdf").startsWith("%PDF"));

    r = report({"tre.velm", "--scope", "all", "--detail", "3", "-o", "period.txt"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // The text report is decoded as Windows-1252 before its Swedish headings are compared.
    const QString text = fromWindows1252(output("period.txt"));
    EXPECT_TRUE(text.startsWith("Sammanställning")) << text.left(80).toStdString();
    for (const char* day : {"Dag 1 ", "Dag 2 ", "Dag 3 "})
        EXPECT_TRUE(text.contains(day)) << day;
    EXPECT_TRUE(text.contains("* Periodsumma *"));

    // The command takes day and meal counted from 1, unlike the 0-based setRow indices used in
    // SetUp.
    r = report({"tre.velm", "--scope", "meal", "--day", "2", "--meal", "2", "-o", "lunch.html"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(output("lunch.html").contains("Dag 2 Lunch"));

    for (const char* out : {"tre.rtf", "tre.xlsx"}) {
        r = report({"tre.velm", "--scope", "day", "--compressed", "-o", out});
        EXPECT_EQ(r.status, 0) << out << r.err.toStdString();
        EXPECT_FALSE(output(out).isEmpty()) << out;
    }
}

TEST_F(CliReportTest, BadArgumentsAndUnreadableCalculations)
{
    struct Case
    {
        QStringList args;
        int status;
        const char* message;
    };
    // Status 2 marks argument errors that are caught before any file is touched; status 1 marks a
    // calculation that cannot be read or an output that cannot be written.
    const Case cases[] = {
        {{"tre.velm", "-o", "a.pdf"}, 2, "--scope"},
        {{"tre.velm", "--scope", "week", "-o", "a.pdf"}, 2, "--scope"},
        {{"tre.velm", "--scope", "day", "--day", "22", "-o", "a.pdf"}, 2, "--day"},
        {{"tre.velm", "--scope", "day", "--detail", "4", "-o", "a.pdf"}, 2, "--detail"},
        {{"tre.velm", "--scope", "day", "-o", "a.doc"}, 2, ".pdf"},
        {{"tre.velm", "--scope", "day"}, 2, "-o"},
        // The calculation's info text is tre.txt: a report never replaces it.
        {{"tre.velm", "--scope", "day", "-o", "tre.txt"}, 2, "egen"},
        {{"saknas.velm", "--scope", "day", "-o", "a.pdf"}, 1, "finns inte"},
        {{"trasig.velm", "--scope", "day", "-o", "a.pdf"}, 1, "kan inte läsas"},
        {{"tre.velm", "--scope", "day", "-o", "saknas/a.pdf"}, 1, "kan inte skriva"},
    };
    // Bytes that are not a calculation file, so the calculation cannot be read.
    ASSERT_TRUE(writeBytes(mDir.filePath("trasig.velm"), QByteArray("\x01\x02 inte en beräkning")));
    for (const Case& c : cases) {
        const ReportRun r = report(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString() << "\n"
                                      << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
    // No failing run may leave a.pdf behind, and tre.txt, which belongs to the calculation, must
    // never be created by a report.
    EXPECT_FALSE(QFile::exists(mDir.filePath("a.pdf")));
    EXPECT_FALSE(QFile::exists(mDir.filePath("tre.txt")));
}
