/*
 * Checks the main window and the loading window as built. Each menu action is looked up by its
 * component name through menuAction, and its caption and visibility are compared with a table. The
 * loading window is checked by its title and by the texts of all its labels.
 */
#include "app/session.h"
#include "app/tform1.h"
#include "app/tformladda.h"

#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

TEST(MainWindow, MenusCarryTheirComponentNamesAndHiddenItems)
{
    velmora::Session session;
    TForm1 form(session);
    EXPECT_EQ(form.objectName(), "Form1");
    struct Item
    {
        const char* name;
        const char* caption;
        bool visible;
    };
    // Two pairs of items share a caption ("Utskrift" and "Ketogen kost") but differ in visibility,
    // so each lookup has to go by name, not by text.
    const Item items[] = {
        {"Nyberkning1", "Ny beräkning", true},
        {"Utskrift1", "Utskrift", false},
        {"Utskrift21", "Utskrift", true},
        {"Kostunderskningar1", "Kostundersökningar", false},
        {"ketogen", "Ketogen kost", false},
        {"Kokbok2", "Kokbok", true},
        {"Standardnormer1", "Standardnormer, SNR", true},
        {"Ketogenkost1", "Ketogen kost", false},
        {"Receptregister2", "Recept allmänna", false},
        {"Engelska1", "English", true},
        {"Copyright1", "Copyright", true},
    };
    for (const Item& i : items) {
        QAction* a = form.menuAction(QString::fromUtf8(i.name));
        // The ASSERT stops the test before a missing action's text is read through a null pointer,
        // and the streamed name says which item was missing.
        ASSERT_NE(a, nullptr) << i.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(i.caption)) << i.name;
        EXPECT_EQ(a->isVisible(), i.visible) << i.name;
    }
    ASSERT_NE(form.menuAction("Vljsprk1"), nullptr);
    EXPECT_EQ(form.menuAction("Vljsprk1")->text(), "Language");
}

TEST(LoadingWindow, NamesTheProductAndTheBundledFoodDatabase)
{
    TFormLadda ladda;
    EXPECT_EQ(ladda.windowTitle(), "Loading");
    QStringList texts;
    // Labels are gathered in any order; only the presence of each expected text is checked.
    for (QLabel* l : ladda.findChildren<QLabel*>())
        texts << l->text();
    EXPECT_TRUE(texts.contains("Velmora"));
    EXPECT_TRUE(texts.contains("Livsmedelsverkets livsmedelsdatabas version 2022-05-24"));
}
