#include "nutrients/productlink.h"

#include "app/appsettings.h"
#include "nutrients/foodregisters.h"

#include <QUrl>

namespace velmora {

namespace {

bool isAllDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The base comes from the settings file and the tail from table data; the tail is encoded so
// that it stays one piece of the path whatever it holds.
QString joined(const QString& base, const QString& tail)
{
    if (base.isEmpty() || tail.isEmpty())
        return {};
    const QString address = base + QString::fromLatin1(QUrl::toPercentEncoding(tail));
    return isSafeWebAddress(address) ? address : QString();
}

} // namespace

bool isSafeWebAddress(const QString& url)
{
    for (QChar c : url)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    const QUrl u(url, QUrl::StrictMode);
    if (!u.isValid() || u.isRelative())
        return false;
    const QString scheme = u.scheme(); // QUrl keeps schemes in lower case
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !u.host().isEmpty() && u.userInfo().isEmpty();
}

QString webAddressFromField(const QString& text)
{
    QString address = text.trimmed();
    if (address.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        address.prepend(QLatin1String("https://"));
    return isSafeWebAddress(address) ? address : QString();
}

QString gtinOfCommercialCode(const QString& code)
{
    if (!code.startsWith(QLatin1String("dab")))
        return {};
    const QString digits = code.mid(3);
    return isAllDigits(digits) ? digits.rightJustified(14, QLatin1Char('0')) : QString();
}

QString foodNumberOfNationalCode(const QString& code)
{
    const qsizetype underscore = code.indexOf(QLatin1Char('_'));
    return underscore < 0 ? code : code.mid(underscore + 1);
}

QString productPageAddress(const QString& code, const FoodRegisters& registers,
                           const AppSettings& settings)
{
    if (code.startsWith(QLatin1String("dab")))
        return joined(settings.productPageBase, gtinOfCommercialCode(code));
    if (registers.findFoodIn(code, {kNationalRegister}))
        return joined(settings.nationalFoodPageBase, foodNumberOfNationalCode(code));
    if (const auto product = registers.findFoodIn(code, {kManufacturerRegister}))
        return webAddressFromField(product->www);
    return {};
}

} // namespace velmora
