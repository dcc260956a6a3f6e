/*
 * Creates the main window and every other program window in a fixed order and holds them as
 * unique_ptrs, then registers each with the main window. Windows that need each other are wired
 * here. The settings window's tips button opens the advice text editor after an unlock. The
 * cookbook is handed to the large recipe table. The research registration window shares its survey
 * with the compilation window and holds a pointer to it. Start-up problems are reported before
 * finishStartup, and destruction removes the other windows before the main window.
 */
#include "app/programwindows.h"

#include "analysis/analysiswindows.h"
#include "app/reservedwindows.h"
#include "app/session.h"
#include "app/tform1.h"
#include "app/tformcopyright.h"
#include "app/tformhelp.h"
#include "app/tforminfo.h"
#include "app/tforminfotext.h"
#include "app/tformsprak.h"
#include "base/prompter.h"
#include "diabetes/diabeteswindows.h"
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
#include "nutrients/foodindex.h"
#include "nutrients/tform2.h"
#include "nutrients/tformandranv.h"
#include "nutrients/tformdabas.h"
#include "nutrients/tformegna.h"
#include "nutrients/tformfabrikant.h"
#include "nutrients/tformnvval.h"
#include "nutrients/tformtab.h"
#include "recipes/tformkokbok.h"
#include "recipes/tformrecepttab.h"
#include "reports/tformutskriftsval2.h"
#include "survey/tformforsk2.h"
#include "survey/tformforskning.h"

#include <QPushButton>

ProgramWindows::ProgramWindows(velmora::Session& session, velmora::Prompter* prompter)
    : mMain(std::make_unique<TForm1>(session, prompter))
{
    // The starting-up flag is set before any window is built, and finishStartup is called only
    // after all of them exist.
    session.setStartingUp(true);
    // Every window gets the main window's prompter, not the pointer passed in.
    velmora::Prompter& ask = mMain->prompter();
    // The windows of the start-up order that exist, in that order.
    mOthers.push_back(std::make_unique<TFormNorm>(session, ask));
    mOthers.push_back(std::make_unique<Tformnvval>(session, ask));
    mOthers.push_back(std::make_unique<TFormAktskapa>(session, ask));
    mOthers.push_back(std::make_unique<TFormAktiv>(session, ask));
    mOthers.push_back(std::make_unique<TFormTips>());
    auto adviceTexts = std::make_unique<TFormInfotext>(session, ask);
    // The raw pointer is taken before the move, because the move leaves adviceTexts empty while
    // the widget lives on in mOthers.
    QWidget* adviceEditor = adviceTexts.get();
    mOthers.push_back(std::move(adviceTexts));
    auto settings = std::make_unique<TFormInst>(session, ask);
    // "Texter till Mattipsen": the advice text editor behind the fixed password.
    if (auto* tips = settings->findChild<QPushButton*>(QStringLiteral("ButtonTips")))
        QObject::connect(tips, &QPushButton::clicked, adviceEditor,
                         [s = &session, p = &ask, adviceEditor] {
                             // The editor is shown only when the unlock succeeds; a refused unlock
                             // leaves it hidden.
                             if (s->unlock(velmora::LockForm::FixedPassword, *p)) {
                                 adviceEditor->show();
                                 adviceEditor->raise();
                             }
                         });
    mOthers.push_back(std::move(settings));
    mOthers.push_back(std::make_unique<TFormFabrikant>(session, ask));
    mOthers.push_back(std::make_unique<TFormEgna>(session, ask));
    mOthers.push_back(std::make_unique<TFormEgenNorm>(session, ask));
    mOthers.push_back(std::make_unique<TFormHarris>(session, ask));
    mOthers.push_back(std::make_unique<TFormDabas>(session, ask));
    mOthers.push_back(std::make_unique<TFormInfo>(session));
    mOthers.push_back(std::make_unique<TFormHelp>(session));
    mOthers.push_back(std::make_unique<TFormMailAvancerat>());
    mOthers.push_back(std::make_unique<TFormUtskriftsval2>(session, ask));
    mOthers.push_back(std::make_unique<TFormPerson>(session, ask));
    mOthers.push_back(std::make_unique<TFormVeckoAktiv>(session, ask));
    mOthers.push_back(std::make_unique<TFormKgKroppsvikt>(session, ask));
    mOthers.push_back(std::make_unique<TFormKetogen>(session, ask));
    mOthers.push_back(std::make_unique<TFormCopyright>(session));
    mOthers.push_back(std::make_unique<TFormAndraNv>(session, ask));
    mOthers.push_back(std::make_unique<TFormSprak>(session, *mMain));
    mOthers.push_back(std::make_unique<TForm2>(session, ask));
    auto cookbook = std::make_unique<TFormKokbok>(session, ask, *mMain);
    // The large table is built from the cookbook before the move; the reference stays valid
    // because moving the unique_ptr does not move the widget.
    auto largeRecipeTable = std::make_unique<TFormReceptTabStor>(session, *cookbook);
    mOthers.push_back(std::move(cookbook));
    mOthers.push_back(std::move(largeRecipeTable));
    mOthers.push_back(std::make_unique<TFormReceptTab>(session, ask));
    auto registration = std::make_unique<TFormForskning>(session, ask, *mMain);
    // The compilation window is made before the registration window is moved, so that registration
    // can still be reached to share its survey and take the compilation window's pointer.
    auto compilation = std::make_unique<TFormForsk2>(session, ask, registration->sharedSurvey());
    registration->setCompilationWindow(compilation.get());
    mOthers.push_back(std::move(registration));
    mOthers.push_back(std::move(compilation));
    mOthers.push_back(std::make_unique<TFormReceptTab2>(session, ask));
    // The analysis and diabetes windows are appended here, in the middle of the list, so they keep
    // their place in the start-up order.
    createAnalysisWindows(session, ask, mMain.get(), mOthers);
    createDiabetesWindows(session, ask, mMain.get(), mOthers);
    mOthers.push_back(std::make_unique<TFormSnabbSok>());
    mOthers.push_back(std::make_unique<TFormTab>(session, ask));
    mOthers.push_back(std::make_unique<TformForluster>());
    // Registration waits until every window exists, so the main window receives the whole list in
    // its final order.
    for (const std::unique_ptr<QWidget>& w : mOthers)
        mMain->registerWindow(w.get());
    // A register larger than its search index lists only part of its foods, and a norm file
    // that could not be opened leaves its window empty: say which.
    for (const QString& problem :
         session.foodIndex().capacityMessages() + session.normStartProblems())
        ask.inform(problem);
    mMain->finishStartup();
}

ProgramWindows::~ProgramWindows()
{
    // The other windows go first; they may still talk to the main window while closing.
    mOthers.clear();
}

QList<QWidget*> ProgramWindows::otherWindows() const
{
    // The pointers are only lent out; ownership stays with mOthers.
    QList<QWidget*> out;
    for (const std::unique_ptr<QWidget>& w : mOthers)
        out << w.get();
    return out;
}
