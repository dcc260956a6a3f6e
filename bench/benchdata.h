#pragma once

#include "nutrients/foodregisters.h"
#include "nutrients/table.h"

#include <QString>
#include <QStringList>

// The data the benchmarks measure on.
namespace velmora::bench {

// The built working directory, or another folder of tables named by VELMORA_BENCH_DIR.
inline QString dataDir()
{
    return qEnvironmentVariable("VELMORA_BENCH_DIR", QStringLiteral(VELMORA_BIN_DIR));
}

// Every code of the national table in `dir`, in code order.
inline QStringList nationalCodes(const QString& dir)
{
    Table t;
    QStringList codes;
    if (t.open(dir, kNationalRegister))
        for (bool ok = t.first(); ok; ok = t.next())
            codes << t.text(0);
    return codes;
}

} // namespace velmora::bench
