#include "base/textfile.h"
#include "benchdata.h"
#include "calc/calculation.h"
#include "diabetes/diabeteslogs.h"
#include "files/calculationfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

using namespace velmora;

extern char** environ;

namespace {

const QString kCli = QStringLiteral(VELMORA_BIN_DIR "/velmora-cli");

// `count` calculations of 300 rows (7 days of 5 meals) in `folder`, the national foods in turn.
bool writeCalculations(const QString& folder, int count, const QStringList& codes)
{
    auto calc = std::make_unique<Calculation>();
    for (int i = 0; i < count; ++i) {
        calc->resetForNew(QString());
        for (int n = 0; n < 300; ++n) {
            MealRow row;
            row.code = codes[(i * 300 + n) % codes.size()];
            row.name = row.code;
            row.unit = QStringLiteral("port");
            row.unitWeight = 120.0f;
            row.grams = 50.0f + float(n % 200);
            calc->setRow(n / 45 % 7, n / 9 % 5, 1 + n % 9, row);
        }
        if (!writeBytes(QDir(folder).filePath(QStringLiteral("p%1.velm").arg(i, 5, 10, QChar('0'))),
                        calculationFileBytes(*calc, DiabetesLogs(), QStringLiteral("2024-05-01"))))
            return false;
    }
    return true;
}

struct Run
{
    double seconds = -1.0;
    double peakMb = 0.0;
};

// Runs `velmora-cli stat <folder> --type 1` as its own process: the wall time and the peak
// resident memory the kernel counted for it.
Run runStat(const QString& folder)
{
    const QByteArray program = kCli.toLocal8Bit();
    const QByteArray dir = folder.toLocal8Bit();
    char* argv[] = {const_cast<char*>(program.constData()),
                    const_cast<char*>("stat"),
                    const_cast<char*>(dir.constData()),
                    const_cast<char*>("--type"),
                    const_cast<char*>("1"),
                    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    Run run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) &&
            WEXITSTATUS(status) == 0) {
            run.seconds = double(clock.nsecsElapsed()) / 1e9;
            run.peakMb = double(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

} // namespace

// `velmora-cli stat --type 1` over 1000 and over 4000 calculations of 300 rows: the time should
// grow with the number of files (time_ratio near 4) and the peak memory stay flat (peak_ratio
// near 1), since statistik.skv is written as the files are read.
static void BM_StatisticsTypeOne1000Against4000Files(benchmark::State& state)
{
    const QStringList codes = bench::nationalCodes(bench::dataDir());
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("tusen"));
    const QString large = dir.filePath(QStringLiteral("fyratusen"));
    if (codes.isEmpty() || !QDir().mkpath(small) || !QDir().mkpath(large) ||
        !writeCalculations(small, 1000, codes) || !writeCalculations(large, 4000, codes)) {
        state.SkipWithError("cannot write the calculations");
        return;
    }
    Run r1000, r4000;
    for (auto _ : state) {
        r1000 = runStat(small);
        r4000 = runStat(large);
        if (r1000.seconds < 0.0 || r4000.seconds < 0.0) {
            state.SkipWithError("velmora-cli stat failed");
            return;
        }
        state.SetIterationTime(r1000.seconds + r4000.seconds);
    }
    state.counters["time_1000_s"] = r1000.seconds;
    state.counters["time_4000_s"] = r4000.seconds;
    state.counters["time_ratio"] = r4000.seconds / r1000.seconds;
    state.counters["peak_1000_MB"] = r1000.peakMb;
    state.counters["peak_4000_MB"] = r4000.peakMb;
    state.counters["peak_ratio"] = r4000.peakMb / r1000.peakMb;
}
BENCHMARK(BM_StatisticsTypeOne1000Against4000Files)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
