#include "languages/qtowntexts.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

QString qtText(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

TEST(QtOwnTexts, QtsButtonsAndFileDialogsFollowTheProgramsLanguage)
{
    int argc = 1;
    char name[] = "velmora-core-tests";
    char* argv[] = {name};
    QCoreApplication app(argc, argv);

    const struct
    {
        int language;
        const char* yes;
        const char* cancel;
        const char* open; // the file dialog's button
    } cases[] = {
        {1, "&Ja", "Avbryt", "&Öppna"}, // svenska
        {3, "&Ja", "Annuller", "&Åbn"}, // danska
        {4, "&Ja", "Avbryt", "&Opna"},  // norska
        {2, "&Yes", "Cancel", "&Open"}, // engelska: Qt's own
        {1, "&Ja", "Avbryt", "&Öppna"}, // and back
    };
    QtOwnTexts texts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(texts.install(c.language), c.language != 2);
        EXPECT_EQ(qtText("QPlatformTheme", "&Yes"), c.yes);
        EXPECT_EQ(qtText("QPlatformTheme", "Cancel"), c.cancel);
        EXPECT_EQ(qtText("QFileDialog", "&Open"), c.open);
        // The program's own texts are not Qt's to translate.
        EXPECT_EQ(qtText("Velmora", "Byt alla"), "Byt alla");
    }

    // A folder without catalogues leaves Qt's English.
    QtOwnTexts none(QStringLiteral("/nonexistent"));
    EXPECT_FALSE(none.install(1));
    texts.install(2);
    EXPECT_EQ(qtText("QPlatformTheme", "&No"), "&No");
}

} // namespace
