/*
 * Checks the windows' translated texts and takes screenshots of them. The first test builds a
 * Session on a temporary directory that holds a generated norm table and a copied per-kg table. It
 * then constructs each text window and applies the texts of languages 1 to 4 to each one,
 * reporting every text that found no control. The second test starts a Session on the bundled
 * data, shows three windows and saves a picture of each. It then unlocks the norm window with the
 * default password and saves that window once more.
 */
#include "../core/norms/normfixture.h"
#include "app/screenshots.h"
#include "app/session.h"
#include "app/textwindow.h"
#include "app/tformcopyright.h"
#include "app/tformhelp.h"
#include "app/tforminfo.h"
#include "app/tforminfotext.h"
#include "base/scriptedprompter.h"
#include "norms/normcalculators.h"
#include "norms/tformaktiv.h"
#include "norms/tformaktskapa.h"
#include "norms/tformegennorm.h"
#include "norms/tformharris.h"
#include "norms/tforminst.h"
#include "norms/tformketogen.h"
#include "norms/tformkgkroppsvikt.h"
#include "norms/tformnorm.h"
#include "norms/tformperson.h"
#include "norms/tformveckoaktiv.h"
#include "nutrients/tform2.h"
#include "nutrients/tformandranv.h"
#include "nutrients/tformnvval.h"
#include "qtprinters.h"
#include "testsupport.h"
#include "windowhelpers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace velmora;

// Every text the built-in sets give these windows must find its control, or a language switch
// silently leaves it untranslated.
TEST(WindowTexts, EveryTextOfTheSetsFindsItsControl)
{
    // The session works in this temporary directory, so the tables it opens are the ones made or
    // copied here.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(velmora::test::makeNormTable(dir.path(), {{18, "Referens", {}}}));
    Session session;
    session.setWorkingDirectory(dir.path());
    // Both tables are opened before any window is constructed. Each ASSERT stops the test rather
    // than building windows on a session that lacks a table.
    ASSERT_TRUE(session.openNormTable());
    // The per-kg table is not generated. It is copied from the binary directory under the same
    // file name and then opened through perKg().
    ASSERT_TRUE(QFile::copy(QDir(velmora::test::binDir()).filePath("normkroppsvikt.db"),
                            QDir(dir.path()).filePath("normkroppsvikt.db")));
    ASSERT_TRUE(session.normCalculators().perKg().openTable());
    ScriptedPrompter prompter;
    // The vector is declared after session and prompter, so the windows are destroyed before
    // either of them.
    std::vector<std::unique_ptr<TextWindow>> windows;
    windows.push_back(std::make_unique<Tformnvval>(session, prompter));
    windows.push_back(std::make_unique<TFormNorm>(session, prompter));
    windows.push_back(std::make_unique<TFormInst>(session, prompter));
    windows.push_back(std::make_unique<TFormAktskapa>(session, prompter));
    windows.push_back(std::make_unique<TFormAktiv>(session, prompter));
    windows.push_back(std::make_unique<TFormVeckoAktiv>(session, prompter));
    windows.push_back(std::make_unique<TFormKetogen>(session, prompter));
    windows.push_back(std::make_unique<TFormEgenNorm>(session, prompter));
    windows.push_back(std::make_unique<TFormHarris>(session, prompter));
    windows.push_back(std::make_unique<TFormPerson>(session, prompter));
    windows.push_back(std::make_unique<TFormKgKroppsvikt>(session, prompter));
    windows.push_back(std::make_unique<TFormAndraNv>(session, prompter));
    windows.push_back(std::make_unique<TForm2>(session, prompter));
    windows.push_back(std::make_unique<TFormInfotext>(session, prompter));
    // These last four windows are constructed from the session alone, with no prompter.
    windows.push_back(std::make_unique<TFormInfo>(session));
    windows.push_back(std::make_unique<TFormCopyright>(session));
    windows.push_back(std::make_unique<TFormHelp>(session));
    for (const auto& window : windows) {
        for (int language = 1; language <= 4; ++language) {
            // The texts are looked up by the window's objectName. applyWindowTexts returns the
            // entries it could not place, so each returned entry is one failure, reported with its
            // component and field.
            const QList<WindowText> texts = languageTexts(window->objectName(), language);
            for (const WindowText& t : applyWindowTexts(window.get(), texts))
                ADD_FAILURE() << window->objectName().toStdString() << " language " << language
                              << ": no control for " << t.component.toStdString() << " "
                              << t.field.toStdString();
        }
    }
}

// Pictures to look at, in build/screenshots (or VELMORA_SCREENSHOT_DIR): each window on the
// bundled data, and the norm window once more after unlocking.
TEST(Screenshots, SecondaryWindowsOnTheBundledData)
{
    QString folder = qEnvironmentVariable("VELMORA_SCREENSHOT_DIR");
    // VELMORA_SCREENSHOT_DIR, when set and non-empty, takes the place of the default folder.
    if (folder.isEmpty())
        folder = velmora::test::screenshotFolder();
    Session session;
    QString fatal;
    // On failure start() leaves its reason in fatal, which the assertion prints.
    ASSERT_TRUE(session.start(velmora::test::binDir(), &fatal)) << fatal.toStdString();
    ScriptedPrompter prompter;
    Tformnvval selection(session, prompter);
    TFormNorm norms(session, prompter);
    TFormInst settings(session, prompter);
    for (QWidget* window : std::initializer_list<QWidget*>{&selection, &norms, &settings}) {
        window->show();
        // The events are processed after each show so the window is laid out before its picture is
        // saved.
        QApplication::processEvents();
        EXPECT_TRUE(saveScreenshot(window, folder));
    }
    // The answer is queued before the click that asks for the password.
    prompter.answerText(session.defaultPassword());
    norms.Button1Click();
    ASSERT_TRUE(norms.isUnlocked());
    // The same widget goes to saveScreenshot twice. Its objectName is all that differs between the
    // two calls.
    norms.setObjectName(QStringLiteral("FormNorm-unlocked"));
    QApplication::processEvents();
    EXPECT_TRUE(saveScreenshot(&norms, folder));
}
