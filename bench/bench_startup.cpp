#include "benchdata.h"

#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <benchmark/benchmark.h>

namespace {

// The program in the build, started as a user starts it, on the bundled data.
const QString kProgram = QStringLiteral(VELMORA_BIN_DIR "/velmora");

} // namespace

// From process start to a main window ready for input: the program is started with --timing,
// prints the part of each start-up step (the counters, in ms) and "interactive" once its main
// window is painted with nothing left queued; the time is measured outside the process, so it
// includes loading the program and its libraries.
static void BM_StartupToInteractiveMainWindow(benchmark::State& state)
{
    QMap<QString, double> stepTotals;
    int runs = 0;
    for (auto _ : state) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        process.start(kProgram, {QStringLiteral("--timing")});
        QByteArray output;
        double interactive = -1.0;
        while (interactive < 0.0 && process.waitForReadyRead(10000)) {
            output += process.readAllStandardOutput();
            if (output.contains("interactive:"))
                interactive = double(clock.nsecsElapsed()) / 1e9;
        }
        process.waitForFinished(10000);
        output += process.readAllStandardOutput();
        if (interactive < 0.0) {
            state.SkipWithError("the program did not report a ready main window");
            return;
        }
        state.SetIterationTime(interactive);
        static const QRegularExpression step(QStringLiteral("^step (.+): ([0-9.]+) ms$"),
                                             QRegularExpression::MultilineOption);
        for (auto m = step.globalMatch(QString::fromUtf8(output)); m.hasNext();) {
            const QRegularExpressionMatch match = m.next();
            stepTotals[match.captured(1)] += match.captured(2).toDouble();
        }
        ++runs;
    }
    for (auto it = stepTotals.cbegin(); it != stepTotals.cend(); ++it)
        state
            .counters[QString(it.key()).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString()] =
            it.value() / std::max(1, runs);
}
BENCHMARK(BM_StartupToInteractiveMainWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3);
