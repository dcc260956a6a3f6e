/*
 * Builds the address of a food's product page and decides which addresses may be opened.
 * productPageAddress() picks the source from the code: a settings template or the product site for
 * codes starting with "dab", the national food site for codes in the national register, and
 * otherwise the www field of a manufacturer's product. Every path ends in isSafeWebAddress(), so
 * an address that fails it comes back empty.
 */
#include "nutrients/productlink.h"

#include "base/appsettings.h"
#include "nutrients/foodregisters.h"

#include <QUrl>

namespace velmora {

namespace {

// The site comes from the settings file, the page from the program and the value from table
// data; the value is encoded so that it stays one piece of the query whatever it holds.
QString joined(const QString& site, const char* page, const QString& value)
{
    // A missing site in the settings or an empty value gives no address at all, rather than a bare
    // site page.
    if (site.isEmpty() || value.isEmpty())
        return {};
    // The value is percent-encoded, so "1 2" is joined as "1%202" and cannot add query parameters
    // of its own.
    const QString address =
        site + QLatin1String(page) + QString::fromLatin1(QUrl::toPercentEncoding(value));
    return isSafeWebAddress(address) ? address : QString();
}

} // namespace

bool isSafeWebAddress(const QString& url)
{
    // Control characters below 0x20 and DEL are refused before the text is parsed.
    for (QChar c : url)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    const QUrl u(url, QUrl::StrictMode);
    // A relative address has no scheme or host to check, so it is refused as well.
    if (!u.isValid() || u.isRelative())
        return false;
    const QString scheme = u.scheme(); // QUrl keeps schemes in lower case
    // Only http and https pass, and only with a non-empty host; a user name or password in the
    // address refuses it.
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
    const QString rest = code.mid(3);
    // The text after "dab" is padded to 14 characters, so "dab123" gives eleven zeros and then
    // "123". A bare "dab" gives no GTIN, and longer text is not cut.
    return rest.isEmpty() ? QString() : rest.rightJustified(14, QLatin1Char('0'));
}

QString foodNumberOfNationalCode(const QString& code)
{
    const qsizetype underscore = code.indexOf(QLatin1Char('_'));
    return underscore < 0 ? code : code.mid(underscore + 1);
}

QString productPageAddress(const QString& code, const FoodRegisters& registers,
                           const AppSettings& settings)
{
    // With a page template in the settings, {barcode} becomes the code without "dab" and {gtin}
    // becomes the padded GTIN, both percent-encoded. The filled template must still pass the
    // address check.
    if (code.startsWith(QLatin1String("dab")) && !settings.productPage.isEmpty()) {
        const QString gtin = gtinOfCommercialCode(code);
        if (gtin.isEmpty())
            return {};
        QString address = settings.productPage;
        address.replace(QLatin1String("{barcode}"),
                        QString::fromLatin1(QUrl::toPercentEncoding(code.mid(3))));
        address.replace(QLatin1String("{gtin}"),
                        QString::fromLatin1(QUrl::toPercentEncoding(gtin)));
        return isSafeWebAddress(address) ? address : QString();
    }
    // Without a template, "dab" codes go to the product site with the GTIN as the query value.
    if (code.startsWith(QLatin1String("dab")))
        return joined(settings.productSite,
                      "PublicDb/PublicArticle.aspx?typ=PB&GTIN=", gtinOfCommercialCode(code));
    // The national register is looked up before the manufacturer register, so a code found in both
    // gets the national page.
    if (registers.findFoodIn(code, {kNationalRegister}))
        return joined(settings.nationalFoodSite,
                      "Naringssok/Naringsamnen.aspx?livsmedelsId=", foodNumberOfNationalCode(code));
    if (const auto product = registers.findFoodIn(code, {kManufacturerRegister}))
        return webAddressFromField(product->www);
    return {};
}

} // namespace velmora
