#include "app/programwindows.h"

#include "analysis/analysiswindows.h"
#include "app/session.h"
#include "app/tform1.h"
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
#include "nutrients/tformnvval.h"
#include "recipes/tformkokbok.h"
#include "recipes/tformrecepttab.h"
#include "reports/tformutskriftsval2.h"

ProgramWindows::ProgramWindows(velmora::Session& session, velmora::Prompter* prompter)
    : mMain(std::make_unique<TForm1>(session, prompter))
{
    session.setStartingUp(true);
    velmora::Prompter& ask = mMain->prompter();
    // The windows of the start-up order that exist, in that order.
    mOthers.push_back(std::make_unique<TFormNorm>(session, ask));
    mOthers.push_back(std::make_unique<Tformnvval>(session, ask));
    mOthers.push_back(std::make_unique<TFormAktskapa>(session, ask));
    mOthers.push_back(std::make_unique<TFormAktiv>(session, ask));
    mOthers.push_back(std::make_unique<TFormInst>(session, ask));
    mOthers.push_back(std::make_unique<TFormEgenNorm>(session, ask));
    mOthers.push_back(std::make_unique<TFormHarris>(session, ask));
    mOthers.push_back(std::make_unique<TFormUtskriftsval2>(session, ask));
    mOthers.push_back(std::make_unique<TFormPerson>(session, ask));
    mOthers.push_back(std::make_unique<TFormVeckoAktiv>(session, ask));
    mOthers.push_back(std::make_unique<TFormKgKroppsvikt>(session, ask));
    mOthers.push_back(std::make_unique<TFormKetogen>(session, ask));
    auto cookbook = std::make_unique<TFormKokbok>(session, ask, *mMain);
    auto largeRecipeTable = std::make_unique<TFormReceptTabStor>(session, *cookbook);
    mOthers.push_back(std::move(cookbook));
    mOthers.push_back(std::move(largeRecipeTable));
    mOthers.push_back(std::make_unique<TFormReceptTab>(session, ask));
    mOthers.push_back(std::make_unique<TFormReceptTab2>(session, ask));
    createAnalysisWindows(session, ask, mMain.get(), mOthers);
    createDiabetesWindows(session, ask, mMain.get(), mOthers);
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
    QList<QWidget*> out;
    for (const std::unique_ptr<QWidget>& w : mOthers)
        out << w.get();
    return out;
}
