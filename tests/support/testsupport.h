#pragma once

#include <QString>
#include <QTemporaryDir>

namespace velmora::test {

// Path of a file under tests/fixtures.
QString fixturePath(const QString& name);

// Path of the built working directory (build/bin) with the bundled data.
QString binDir();

} // namespace velmora::test
