/*
 * Each value is read from its group/key; a missing file or key gives an invalid value, which
 * toString() turns into an empty text, so no key is required.
 */
#include "base/appsettings.h"

#include <QSettings>

namespace velmora {

AppSettings AppSettings::load(const QString& iniPath)
{
    QSettings ini(iniPath, QSettings::IniFormat);
    AppSettings s;
    s.defaultPassword = ini.value(QStringLiteral("lock/default_password")).toString();
    s.nationalFoodSite = ini.value(QStringLiteral("links/national_food_site")).toString();
    s.productSite = ini.value(QStringLiteral("links/product_site")).toString();
    s.infoPage = ini.value(QStringLiteral("links/info_page")).toString();
    s.helpPage = ini.value(QStringLiteral("links/help_page")).toString();
    s.productPage = ini.value(QStringLiteral("links/product_page")).toString();
    return s;
}

} // namespace velmora
