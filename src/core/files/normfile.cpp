/*
 * Writes and reads the line-based norm file: ten reserve lines, the kind, the title and one line
 * per nutrient value, encoded through the shared text-file helpers.
 */
#include "files/normfile.h"

#include "base/numbers.h"
#include "base/textfile.h"

namespace velmora {

namespace {

constexpr int kReserveLines = 10;
// No kind is longer; a damaged file's first lines must not become a huge kind text.
constexpr int kKindCapacity = 80;

} // namespace

QByteArray normFileBytes(const ActiveNorm& norm)
{
    QStringList lines;
    lines.reserve(kReserveLines + 2 + kNutrientCount);
    for (int i = 0; i < kReserveLines; ++i)
        lines << QStringLiteral("reserv");
    // A line break in the kind or the title would add lines and shift every value that follows, so
    // each one becomes a blank.
    const auto oneLine = [](QString text) {
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return text;
    };
    lines << oneLine(norm.kind()) << oneLine(norm.title());
    for (float value : norm.values())
        lines << formatFixed(value, 3);
    return encodeLines(lines);
}

bool readNormFile(const QByteArray& bytes, ActiveNorm& norm,
                  const std::function<void(const QString& kind)>& afterTitle)
{
    const QStringList lines = decodeLines(bytes);
    qsizetype next = kReserveLines;
    if (next >= lines.size())
        return false;
    const QString kind = lines[next++].left(kKindCapacity);
    norm.setKind(kind);
    if (next >= lines.size())
        return false;
    norm.setName(lines[next++]);
    norm.setTitle(norm.name());
    // The callback runs after the kind and title are set but before any value is read, so it can
    // act on the kind first.
    if (afterTitle)
        afterTitle(kind);
    for (int slot = 0; slot < kNutrientCount; ++slot) {
        if (next >= lines.size())
            return false;
        // On a short file this returns false, and the slots already read stay set.
        norm.setValue(slot, readNumber(lines[next++]));
    }
    return true;
}

} // namespace velmora
