/*
 * Builds every analysis window and the statistics window and appends them to the caller's vector,
 * which owns them from then on. They are created in a fixed order, each with the same session and
 * prompter.
 */
#include "analysis/analysiswindows.h"

#include "analysis/tformenergicirkel.h"
#include "analysis/tformfettstapel.h"
#include "analysis/tformgramtotal.h"
#include "analysis/tformlivsmedelsgrupper.h"
#include "analysis/tformnvper100g.h"
#include "analysis/tformnvperkg.h"
#include "analysis/tformsalt.h"
#include "analysis/tformsiffror.h"
#include "analysis/tformtoppen.h"
#include "analysis/tformvisanv.h"
#include "reports/tformstatistik.h"

void createAnalysisWindows(velmora::Session& session, velmora::Prompter& prompter,
                           QWidget* mainWindow, std::vector<std::unique_ptr<QWidget>>& windows)
{
    // In the order of start-up.
    windows.push_back(std::make_unique<TFormFettStapel>(session, prompter, mainWindow));
    // TFormToppen and TFormStatistik are built without the main window, so they are not kept above
    // it.
    windows.push_back(std::make_unique<TFormToppen>(session, prompter));
    windows.push_back(std::make_unique<TFormsiffror>(session, prompter, mainWindow));
    windows.push_back(std::make_unique<TFormVisaNv>(session, prompter, mainWindow));
    windows.push_back(std::make_unique<TFormStatistik>(session, prompter));
    windows.push_back(std::make_unique<TFormNvPerKg>(session, prompter, mainWindow));
    windows.push_back(std::make_unique<TFormEnergiCirkel>(session, prompter, mainWindow));
    windows.push_back(std::make_unique<TFormNvPer100g>(session, prompter, mainWindow));
    windows.push_back(std::make_unique<TFormLivsmedelsgrupper>(session, prompter, mainWindow));
    windows.push_back(std::make_unique<TFormSalt>(session, prompter, mainWindow));
    windows.push_back(std::make_unique<TFormGramTotal>(session, prompter, mainWindow));
}
