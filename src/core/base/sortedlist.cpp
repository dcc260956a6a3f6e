#include "base/sortedlist.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace velmora {

namespace {

const QCollator& listCollator()
{
    // The order must not depend on the locale the program happens to run under.
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::Swedish, QLocale::Sweden)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        // The collator sets itself up at first use; doing it here keeps that out of threads
        // that might first compare at the same time.
        c.compare(QStringLiteral("a"), QStringLiteral("b"));
        return c;
    }();
    return collator;
}

} // namespace

int compareListItems(const QString& a, const QString& b)
{
    const int byCollation = listCollator().compare(a, b);
    return byCollation != 0 ? byCollation : QString::compare(a, b);
}

ListOrderKey::ListOrderKey(const QString& text) : mText(text), mKey(listCollator().sortKey(text)) {}

int ListOrderKey::compare(const ListOrderKey& other) const
{
    const int byCollation = mKey.compare(other.mKey);
    return byCollation != 0 ? byCollation : QString::compare(mText, other.mText);
}

qsizetype sortedInsertPosition(const QStringList& list, const QString& item)
{
    // A list filled by hand may not be sorted; the binary search then still stays in range.
    const auto at =
        std::upper_bound(list.begin(), list.end(), item, [](const QString& x, const QString& y) {
            return compareListItems(x, y) < 0;
        });
    return at - list.begin();
}

void sortListItems(QStringList& items)
{
    std::stable_sort(items.begin(), items.end(),
                     [](const QString& x, const QString& y) { return compareListItems(x, y) < 0; });
}

} // namespace velmora
