#pragma once

#include "base/prompter.h"

namespace velmora {

// A prompter for work the user has not finished yet, such as recomputing while a number is
// still being typed: messages are dropped and every question is answered No or Cancel.
class SilentPrompter : public Prompter
{
public:
    void inform(const QString&) override {}
    bool askYesNo(const QString&) override { return false; }
    Answer askYesNoCancel(const QString&) override { return Answer::Cancel; }
    std::optional<QString> askText(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    QString chooseOpenFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
};

} // namespace velmora
