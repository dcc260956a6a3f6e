#pragma once

#include "norms/activenorm.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace velmora {

// The extension of the norm file written beside a calculation.
inline QString normFileExtension()
{
    return QStringLiteral(".norm");
}

// The bytes of a norm file: ten lines "reserv", the norm kind, the norm title and the 72 norm
// values in slot order with three decimals (Windows-1252, CR LF).
QByteArray normFileBytes(const ActiveNorm& norm);

// Reads a norm file into the active norm: the kind, then the title into the name (cut to 80
// characters) and the title from the name, then `afterTitle` is called with the kind, then the
// 72 values by the lenient number reading. Reading stops where the file ends and what was read
// stays. Returns whether all 72 values were read.
bool readNormFile(const QByteArray& bytes, ActiveNorm& norm,
                  const std::function<void(const QString& kind)>& afterTitle = {});

} // namespace velmora
