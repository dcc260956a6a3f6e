#pragma once

#include "calc/totals.h"
#include "norms/activenorm.h"
#include "nutrients/nutrientcatalogue.h"
#include "testsupport.h"

#include <QByteArray>
#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace velmora::test {

// The bundled nutrient catalogue, whose decimals the day-norm grids show (kJ and kcal 0,
// protein, fat and carbohydrate 1, vitamin C 0).
inline const NutrientCatalogue& bundledCatalogue()
{
    static const NutrientCatalogue catalogue =
        NutrientCatalogue::fromFile(QDir(binDir()).filePath(nutrientNameFileName())).catalogue;
    return catalogue;
}

// A norm row whose values are all `fill` except the given (slot, value) pairs.
inline NormRow normRow(int number, const QString& name,
                       std::initializer_list<std::pair<int, float>> values, float fill = 0.0f)
{
    NormRow row;
    row.number = number;
    row.name = name;
    row.values.fill(fill);
    for (const auto& [slot, value] : values)
        row.values[slot] = value;
    return row;
}

// Side-file bytes from lines (CR LF).
inline QByteArray fileBytes(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

// Bytes no text editor made: NULs, stray line ends and high bytes.
inline QByteArray binaryBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 3000; ++i)
        bytes.append(char((i * 37 + 11) % 256));
    return bytes;
}

} // namespace velmora::test
