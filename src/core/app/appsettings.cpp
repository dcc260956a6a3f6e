/*
 * Reads the installation's INI file into an AppSettings holding a default lock password and two
 * link bases. A key absent from the file gives an empty string.
 */
#include "app/appsettings.h"

#include <QSettings>

namespace velmora {

AppSettings AppSettings::load(const QString& iniPath)
{
    QSettings ini(iniPath, QSettings::IniFormat);
    AppSettings s;
    s.defaultPassword = ini.value(QStringLiteral("lock/default_password")).toString();
    s.nationalFoodPageBase = ini.value(QStringLiteral("links/national_food_page")).toString();
    s.productPageBase = ini.value(QStringLiteral("links/product_page")).toString();
    return s;
}

} // namespace velmora
