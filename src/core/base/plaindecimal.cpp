/*
 * Reads plain decimal numbers without the locale machinery, and hands every other form to
 * QLocale::c().
 */
#include "base/plaindecimal.h"

#include <QLocale>
#include <charconv>

namespace velmora {

bool readPlainDecimal(QStringView text, bool comma, double* value)
{
    // Text longer than this 64-character buffer returns false, leaving it to the locale reading.
    char digits[64];
    qsizetype n = 0;
    qsizetype i = 0;
    if (i < text.size() && text[i] == QLatin1Char('-')) {
        digits[n++] = '-';
        ++i;
    }
    bool point = false;
    bool digitBefore = false;
    bool digitAfter = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (n >= qsizetype(sizeof digits))
            return false;
        if (c >= u'0' && c <= u'9') {
            digits[n++] = char(c);
            (point ? digitAfter : digitBefore) = true;
        } else if ((c == u'.' || (comma && c == u',')) && !point && digitBefore) {
            digits[n++] = '.';
            point = true;
        } else {
            return false;
        }
    }
    // Rejects ".5", "5." and a lone "-". "7,25" with commas allowed reaches from_chars as "7.25",
    // and "-3.5" as "-3.5".
    if (!digitBefore || (point && !digitAfter))
        return false;
    const auto result = std::from_chars(digits, digits + n, *value);
    return result.ec == std::errc() && result.ptr == digits + n;
}

double readCNumber(const QString& text, bool* ok)
{
    double value = 0.0;
    *ok = readPlainDecimal(text, false, &value);
    return *ok ? value : QLocale::c().toDouble(text, ok);
}

} // namespace velmora
