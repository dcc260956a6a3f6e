/*
 * Lenient number reading and fixed-point formatting for typed and stored values. Reading tries the
 * quick plain-decimal road first and falls back to the C locale, so results never depend on the
 * user's locale.
 */
#include "base/numbers.h"

#include "base/plaindecimal.h"

#include <QLocale>
#include <cmath>

namespace velmora {

bool tryReadNumber(const QString& text, float* value)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    qsizetype end = text.size();
    // Trailing blanks are tolerated, as when a number is read back from a padded column.
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    double d = 0.0;
    // Plain forms such as "7,25" are read here with the comma accepted; any other form, such as
    // "1e3", goes to the C locale after its first comma becomes a point.
    bool ok = readPlainDecimal(QStringView(text).mid(start, end - start), true, &d);
    if (!ok) {
        QString rest = text.mid(start, end - start);
        const qsizetype comma = rest.indexOf(QLatin1Char(','));
        if (comma >= 0)
            rest[comma] = QLatin1Char('.');
        d = QLocale::c().toDouble(rest, &ok);
    }
    // 3.4e38 is about the largest float, so "1e39" reads as a finite double but is rejected here
    // and yields 0.
    if (!ok || !std::isfinite(d) || std::fabs(d) > 3.4e38) {
        *value = 0.0f;
        return false;
    }
    *value = static_cast<float>(d);
    return true;
}

float readNumber(const QString& text)
{
    float v = 0.0f;
    tryReadNumber(text, &v);
    return v;
}

QString formatFixed(double value, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    QString s = QString::number(value, 'f', decimals);
    // "-0.0" is shown as "0.0": a rounded-away negative sign is noise to the reader.
    if (s.startsWith(QLatin1Char('-'))) {
        bool allZero = true;
        for (qsizetype i = 1; i < s.size(); ++i)
            if (s.at(i) != QLatin1Char('0') && s.at(i) != QLatin1Char('.'))
                allZero = false;
        if (allZero)
            s.remove(0, 1);
    }
    return s;
}

QString rightAlign(const QString& text, int width)
{
    return text.rightJustified(width, QLatin1Char(' '), false);
}

QString decimalComma(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    QString rest = text.mid(start);
    const qsizetype point = rest.indexOf(QLatin1Char('.'));
    if (point >= 0)
        rest[point] = QLatin1Char(',');
    return rest;
}

} // namespace velmora
