/*
 * Shared plumbing for norm side files: a bounded read of the bytes, a forward-only cursor over the
 * decoded lines, the trailing dummy lines, and the day-norm grid's value row written and read
 * column by column.
 */
#include "norms/sidefilelines.h"

#include "base/textfile.h"

namespace velmora {

QStringList sideFileDummyLines()
{
    return QStringList(kSideFileDummyLineCount, QStringLiteral("dummy"));
}

std::optional<QByteArray> readSideFileBytes(const QString& path)
{
    return readBoundedFile(path, kMaxSideFileBytes);
}

SideFileLines::SideFileLines(const QByteArray& bytes) : mLines(decodeLines(bytes)) {}

std::optional<QString> SideFileLines::next()
{
    if (atEnd())
        return std::nullopt;
    // mNext only moves forward, so each line is handed out once.
    return mLines[mNext++];
}

bool SideFileLines::readGridTexts(DayNormTexts& texts, int count)
{
    // Columns an older file does not hold must not keep texts of another calculation.
    texts.fill(QString());
    for (int c = 0; c < count && c < kDayNormColumnCount; ++c) {
        const auto line = next();
        if (!line)
            return false;
        texts[c] = *line;
    }
    return true;
}

int sideFileGridTextCount(int lineCount, int fullLineCount)
{
    // Any file shorter than fullLineCount, whether truncated or older, is read as holding 66 grid
    // texts.
    return lineCount < fullLineCount ? kOlderDayNormColumnCount : kDayNormColumnCount;
}

QStringList gridTextLines(const DayNormTexts& texts)
{
    QStringList lines;
    for (const QString& text : texts)
        lines << text;
    return lines;
}

} // namespace velmora
