#pragma once

#include <QString>

namespace velmora {

// Installation settings from velmora.ini in the working directory: values an administrator may
// change without rebuilding, such as the default editing password and the web hosts of the
// product links. A missing file or key leaves the value empty.
struct AppSettings
{
    // Password of the editing lock when losenord.txt is missing, and the fixed password of the
    // locks that ignore losenord.txt.
    QString defaultPassword;
    // Web site of the food agency (scheme and host, ending in "/"); the path of its food pages
    // is the program's.
    QString nationalFoodSite;
    // Web site of the commercial product database, likewise.
    QString productSite;
    // Address of the maker's information page ("wwwInfo"); empty for the bundled manual's page
    // about the program.
    QString infoPage;
    // Address of the online manual ("Hjälp"); empty for the manual delivered with the program.
    QString helpPage;
    // Page of one commercial product when the register was filled from another product
    // database: an address in which "{barcode}" stands for the digits of the code after "dab"
    // and "{gtin}" for those digits padded to 14. When set, it is used instead of productSite.
    QString productPage;

    // Reads the settings from the ini file at the given path.
    static AppSettings load(const QString& iniPath);
};

// File name of the installation settings in the working directory.
inline QString appSettingsFileName()
{
    return QStringLiteral("velmora.ini");
}

} // namespace velmora
