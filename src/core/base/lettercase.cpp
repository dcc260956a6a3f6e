#include "base/lettercase.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

// The characters Windows-1252 places at 0x80..0x9F; 0xA0..0xFF are those of Latin-1.
constexpr std::array<char16_t, 27> kUpperHalfExtras{
    0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
    0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};

bool isIn1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    return std::find(kUpperHalfExtras.begin(), kUpperHalfExtras.end(), c) != kUpperHalfExtras.end();
}

} // namespace

QString upperCase1252(const QString& text)
{
    QString result = text;
    QChar* out = result.data();
    for (qsizetype i = 0; i < result.size(); ++i) {
        const char16_t c = out[i].unicode();
        if (c < 0x80) {
            if (c >= u'a' && c <= u'z')
                out[i] = QChar(char16_t(c - (u'a' - u'A')));
            continue;
        }
        // QChar's mapping is the simple one: one character for one, never "SS" for ß.
        const char16_t upper = QChar(c).toUpper().unicode();
        if (upper != c && (isIn1252(upper) || !isIn1252(c)))
            out[i] = QChar(upper);
    }
    return result;
}

} // namespace velmora
