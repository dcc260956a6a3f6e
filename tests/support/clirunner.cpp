/*
 * Runs the built velmora-cli with the arguments, waits up to 30 seconds and returns its exit code
 * (-1 after a crash) and both output streams.
 */
#include "clirunner.h"

#include "testsupport.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace velmora::test {

CliResult runCli(const QStringList& args)
{
    QProcess p;
    p.start(binDir() + QStringLiteral("/velmora-cli"), args);
    EXPECT_TRUE(p.waitForFinished(30000)) << args.join(' ').toStdString();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace velmora::test
