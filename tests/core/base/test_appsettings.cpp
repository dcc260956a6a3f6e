/*
 * Loading the bundled ini yields the default password and https addresses for both sites, while a
 * nonexistent ini yields settings whose default password is empty.
 */
#include "base/appsettings.h"
#include "testsupport.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace velmora;

TEST(AppSettings, BundledIniHoldsTheDefaultsAndMissingFileGivesEmpty)
{
    const AppSettings bundled =
        AppSettings::load(QStringLiteral(VELMORA_SOURCE_DIR "/data/velmora.ini"));
    EXPECT_EQ(bundled.defaultPassword, "KLOSTER");
    EXPECT_TRUE(bundled.nationalFoodSite.startsWith("https://"));
    EXPECT_TRUE(bundled.productSite.startsWith("https://"));

    const AppSettings none = AppSettings::load(QDir::tempPath() + "/no-such-velmora.ini");
    EXPECT_TRUE(none.defaultPassword.isEmpty());
}
