#pragma once

#include "app/screenshots.h"
#include "app/tform1.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

// What the window tests do as a user would: reach a window through the main menu, find its
// controls, type into fields and grid cells, and keep a picture of it to look at.
namespace velmora::test {

// The control of a window with the given object name; a test failure when there is none.
template <typename T> T* in(QWidget* window, const char* name)
{
    T* w = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Shows the window a main menu item opens (items hidden in the standard menu are shown first,
// as the menus that offer them do) and returns it.
inline QWidget* showFromMenu(TForm1& form, const char* item, const char* window)
{
    QAction* action = form.menuAction(QString::fromLatin1(item));
    EXPECT_NE(action, nullptr) << item;
    if (!action)
        return nullptr;
    action->setVisible(true);
    EXPECT_TRUE(action->isEnabled()) << item;
    action->trigger();
    QApplication::processEvents();
    QWidget* w = form.registeredWindow(QString::fromLatin1(window));
    EXPECT_NE(w, nullptr) << window;
    if (w) {
        EXPECT_TRUE(w->isVisible()) << window;
    }
    return w;
}

// Replaces the text of a line edit key by key.
inline void typeIntoEdit(QWidget* window, const char* name, const QString& text)
{
    auto* edit = in<QLineEdit>(window, name);
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Types into a grid cell: the first key starts the editor, Enter ends it unless the edit is to
// stay open. `row` and `column` count the cells below and beside the grid's fixed headers.
// Returns the editor.
inline QLineEdit* typeInGrid(QTableWidget* grid, int row, int column, const QString& text,
                             bool pressEnter = true)
{
    grid->setCurrentCell(row, column);
    QTest::keyClick(grid, text.at(0).toLatin1());
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    EXPECT_NE(editor, nullptr);
    if (!editor)
        return nullptr;
    QTest::keyClicks(editor, text.mid(1));
    if (pressEnter)
        QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    return editor;
}

// Ends an edit left open by typeInGrid.
inline void pressEnter(QLineEdit* editor)
{
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

// Where the tests leave their pictures of windows: build/screenshots.
inline QString screenshotFolder()
{
    return QDir(binDir()).absoluteFilePath(QStringLiteral("../screenshots"));
}

// A picture of the window under the given name, in screenshotFolder().
inline void screenshot(QWidget* window, const QString& name)
{
    const QString objectName = window->objectName();
    window->setObjectName(name);
    QApplication::processEvents();
    EXPECT_TRUE(saveScreenshot(window, screenshotFolder()));
    window->setObjectName(objectName);
}

} // namespace velmora::test
