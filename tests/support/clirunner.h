#pragma once

#include <QString>
#include <QStringList>

namespace velmora::test {

// What a run of the built velmora-cli gave: exit status (-1 when it crashed), standard output
// and standard error read as UTF-8.
struct CliResult
{
    int status = -1;
    QString out;
    QString err;
};

// Runs velmora-cli from the built working directory with the arguments and waits for it.
CliResult runCli(const QStringList& args);

} // namespace velmora::test
