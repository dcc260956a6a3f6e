/*
 * Times readNumber on a fixed text with leading spaces and a decimal comma.
 */
#include "base/numbers.h"

#include <benchmark/benchmark.h>

static void BM_ReadNumber(benchmark::State& state)
{
    const QString text = QStringLiteral("  1234,5");
    for (auto _ : state)
        benchmark::DoNotOptimize(velmora::readNumber(text));
}
BENCHMARK(BM_ReadNumber);
