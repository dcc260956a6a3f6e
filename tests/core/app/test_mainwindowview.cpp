/*
 * Checks the main window's view toggle and control hints. switchView takes the view button's
 * current caption and returns the next caption together with the controls to show and hide.
 * mainWindowHints lists each control with two flags.
 */
#include "app/mainwindowview.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(MainWindowView, ViewButtonSwitchesBetweenTheTwoListsWhichAreNoMirrorImages)
{
    const ViewSwitch full = switchView("Visa fler funktioner.");
    EXPECT_TRUE(full.fullView);
    EXPECT_EQ(full.caption, "Visa enklare version.");
    EXPECT_EQ(full.hidden, QStringList({"MemoHelp"}));
    EXPECT_EQ(full.shown.size(), 15);

    // Feeding the returned caption back in flips to the simple view, as a second press of the
    // button would.
    const ViewSwitch simple = switchView(full.caption);
    EXPECT_FALSE(simple.fullView);
    EXPECT_EQ(simple.caption, "Visa fler funktioner.");
    EXPECT_EQ(simple.shown, QStringList({"ComboBoxSLVgrupp", "MemoHelp"}));

    // Everything the full view shows, the simple view hides; the simple view hides four more
    // controls that the full view leaves alone.
    for (const QString& c : full.shown)
        EXPECT_TRUE(simple.hidden.contains(c)) << c.toStdString();
    QStringList extra;
    for (const QString& c : simple.hidden)
        if (!full.shown.contains(c))
            extra << c;
    EXPECT_EQ(extra, QStringList({"CheckBoxSnabbSok", "ComboBoxFabrikant", "ButtonLivsGrupper",
                                  "ButtonInsulin"}));

    // Only the exact caption counts as the simple view.
    EXPECT_FALSE(switchView("Visa fler funktioner").fullView);
    EXPECT_FALSE(switchView(QString()).fullView);
}

TEST(MainWindowView, OnlyTheSearchBoxesShowTheirHintsFromTheStart)
{
    QStringList atStart;
    QStringList withHelpBox;
    for (const ControlHint& h : mainWindowHints()) {
        if (h.shownAtStart)
            atStart << h.component;
        if (h.followsHelpBox)
            withHelpBox << h.component;
    }
    // The comparison also fixes the order in which mainWindowHints lists these controls. The
    // quick-search box is shown at start without following the help box.
    EXPECT_EQ(atStart, QStringList({"Edit1", "CheckBoxDabas", "CheckBoxSnabbSok"}));
    EXPECT_EQ(withHelpBox.size(), 11);
    EXPECT_FALSE(withHelpBox.contains("CheckBoxSnabbSok"));
    EXPECT_EQ(memoHelpLines().size(), 10);
}
