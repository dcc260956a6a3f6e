#pragma once

#include <QList>
#include <QWidget>
#include <memory>
#include <vector>

class TForm1;

namespace velmora {
class Prompter;
class Session;
} // namespace velmora

// Every window of one run over a started session: the main window first, then the other windows,
// hidden, in the fixed order of start-up, each handed to the main window; finally the main
// window finishes its start-up (national-table box, search box, language, the "banan" search).
// Nothing is created or destroyed afterwards.
class ProgramWindows
{
public:
    // Creates the windows; questions go through `prompter`, or the platform's dialogs when none
    // is given.
    explicit ProgramWindows(velmora::Session& session, velmora::Prompter* prompter = nullptr);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // The main window.
    TForm1& mainWindow() { return *mMain; }
    // The other windows in the order they were created.
    QList<QWidget*> otherWindows() const;

private:
    // Destroyed last: the other windows may refer to it.
    std::unique_ptr<TForm1> mMain;
    std::vector<std::unique_ptr<QWidget>> mOthers;
};
