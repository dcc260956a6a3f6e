#pragma once

#include "app/programwindows.h"
#include "app/session.h"
#include "app/tform1.h"
#include "base/scriptedprompter.h"
#include "calc/mealgridview.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace velmora::test {

// The program started on a copy of the bundled working directory, with every window of the
// start-up order and a scripted prompter, so no dialog blocks and every text shown is recorded.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        const QDir bin(binDir());
        for (const QFileInfo& f : bin.entryInfoList(QDir::Files)) {
            if (f.isExecutable())
                continue;
            ASSERT_TRUE(QFile::copy(f.absoluteFilePath(), mDir.filePath(f.fileName())));
        }
    }

    // Writes a working file before start().
    void writeWorkingFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(mDir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // Starts the session and creates and shows the windows.
    void start()
    {
        QString message;
        ASSERT_TRUE(mSession.start(mDir.path(), &message)) << message.toStdString();
        mWindows = std::make_unique<ProgramWindows>(mSession, &mPrompter);
        form().show();
        QApplication::processEvents();
    }

    TForm1& form() { return mWindows->mainWindow(); }

    template <typename T> T* child(const char* name)
    {
        T* w = form().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    MealGridView* grid() { return child<MealGridView>("StringGridMaltid"); }
    QListWidget* foodList() { return child<QListWidget>("ListBoxLivs"); }
    QLineEdit* searchBox() { return child<QLineEdit>("Edit1"); }

    // Searches as a user does: the text in the search box and Enter.
    void search(const QString& text)
    {
        searchBox()->setText(text);
        QTest::keyClick(searchBox(), Qt::Key_Return);
    }

    // Double-clicks line `row` of the food list (the button goes down on the line first).
    void doubleClickFood(int row)
    {
        QListWidget* list = foodList();
        list->setCurrentRow(row);
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    // Types into grid cell (row, column) key by key and ends with `end` (Enter, an arrow).
    void typeInCell(int row, int column, const QString& text, Qt::Key end = Qt::Key_Return)
    {
        MealGridView* g = grid();
        g->setCurrentCell(row, column);
        QWidget* target = g;
        for (QChar c : text) {
            QTest::keyClick(target, c.toLatin1());
            // Closed editors linger until the event loop deletes them: take the open one.
            for (QLineEdit* editor : g->findChildren<QLineEdit*>())
                if (editor->isVisible())
                    target = editor;
        }
        QTest::keyClick(target, end);
    }

    // The meal row of the current day and meal.
    const MealRow& row(int r) const
    {
        const Calculation& c = mSession.calculation();
        return c.row(c.currentDay(), c.currentMeal(), r);
    }

    QTemporaryDir mDir;
    Session mSession;
    ScriptedPrompter mPrompter;
    std::unique_ptr<ProgramWindows> mWindows;
};

} // namespace velmora::test
