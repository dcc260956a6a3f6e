#pragma once

#include <QString>
#include <optional>

namespace velmora {

// Every question, message, text input and file choice of a core operation passes through this
// interface: the program answers with dialogs, tests and scripts with prepared answers.
class Prompter
{
public:
    // The answer to a question with Yes, No and Cancel.
    enum class Answer { Yes, No, Cancel };

    virtual ~Prompter() = default;

    // Shows a message with an OK button.
    virtual void inform(const QString& text) = 0;
    // Asks a question with Yes and No; returns true for Yes.
    virtual bool askYesNo(const QString& question) = 0;
    // Asks a question with Yes, No and Cancel.
    virtual Answer askYesNoCancel(const QString& question) = 0;
    // Asks for a text in an input box; nullopt when cancelled.
    virtual std::optional<QString> askText(const QString& caption, const QString& label,
                                           const QString& initial) = 0;
    // Asks for a file to open; empty when cancelled.
    virtual QString chooseOpenFile(const QString& title, const QString& directory,
                                   const QString& filter) = 0;
    // Asks for a file name to save under; empty when cancelled.
    virtual QString chooseSaveFile(const QString& title, const QString& directory,
                                   const QString& filter) = 0;
};

} // namespace velmora
