/*
 * Both paths come from directories the build compiles in as macros.
 */
#include "testsupport.h"

namespace velmora::test {

QString fixturePath(const QString& name)
{
    return QStringLiteral(VELMORA_FIXTURES_DIR "/") + name;
}

QString binDir()
{
    return QStringLiteral(VELMORA_BIN_DIR);
}

} // namespace velmora::test
