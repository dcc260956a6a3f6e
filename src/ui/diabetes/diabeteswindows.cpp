/*
 * Creates the diabetes windows and hands all of them to the caller's `windows` vector, which owns
 * them from then on. The insulin log, glucose log and carbohydrate factors are built first, so the
 * time chart can be given plain pointers to them. They are then moved into the vector after it,
 * giving the order: time chart, insulin, glucose, day colours, counting, factors.
 */
#include "diabetes/diabeteswindows.h"

#include "diabetes/tformdagfarger.h"
#include "diabetes/tformdygn.h"
#include "diabetes/tformglukos.h"
#include "diabetes/tformkolhkvot.h"
#include "diabetes/tformkolhydratrakning.h"

void createDiabetesWindows(velmora::Session& session, velmora::Prompter& prompter,
                           QWidget* mainWindow, std::vector<std::unique_ptr<QWidget>>& windows)
{
    // The time chart shows the logs and the factors: they exist before it.
    auto insulin = std::make_unique<TFormInsulin>(session, prompter, mainWindow);
    auto glucose = std::make_unique<TFormGlukos>(session, prompter, mainWindow);
    auto factors = std::make_unique<TFormKolhkvot>(session, prompter, mainWindow);
    windows.push_back(std::make_unique<TFormDygn>(session, prompter, mainWindow, glucose.get(),
                                                  insulin.get(), factors.get()));
    // Moving a unique_ptr into the vector keeps the object at the same address, so the pointers
    // TFormDygn holds stay valid while `windows` owns the windows.
    windows.push_back(std::move(insulin));
    windows.push_back(std::move(glucose));
    windows.push_back(std::make_unique<TFormDagFarger>(session, prompter, mainWindow));
    windows.push_back(std::make_unique<TFormKolhydratrakning>(session, prompter, mainWindow));
    windows.push_back(std::move(factors));
}
