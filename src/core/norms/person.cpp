/*
 * Converts a sex to and from its side-file word or radio index, reads strict whole numbers from
 * typed text, and turns an age with decimals into completed years for the norm bands.
 */
#include "norms/person.h"

#include <cmath>
#include <limits>

namespace velmora {

QString sexWord(Sex sex)
{
    return sex == Sex::Man ? QStringLiteral("Man") : QStringLiteral("Kvinna");
}

Sex sexFromWord(const QString& word)
{
    return word == QLatin1String("Man") ? Sex::Man : Sex::Woman;
}

Sex sexFromIndex(int index)
{
    return index == 1 ? Sex::Man : Sex::Woman;
}

// The characters are checked before toInt, so " +12 " gives 12 while "12.0", "1e3", "-" or "" give
// nullopt; toInt then rejects a run of digits that exceeds the int range.
std::optional<int> readWholeNumber(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    if (i == t.size())
        return std::nullopt;
    for (qsizetype j = i; j < t.size(); ++j)
        if (t[j] < QLatin1Char('0') || t[j] > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const int value = t.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

int completedYears(float age)
{
    if (!std::isfinite(age))
        return 0;
    // Flooring rounds toward minus infinity, so an age of -0.5 gives -1 and 40.9 gives 40.
    const double years = std::floor(double(age));
    // Ages far outside every band only need to stay outside them.
    if (years > 100000.0)
        return 100000;
    if (years < -100000.0)
        return -100000;
    return int(years);
}

} // namespace velmora
