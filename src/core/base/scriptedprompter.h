#pragma once

#include "base/prompter.h"

#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

namespace velmora {

// A prompter that answers from prepared answers, in order, and records every text it is shown:
// for tests and for the command-line program. A question without a prepared answer gets No,
// Cancel, a cancelled input or no file, and is counted as unanswered.
class ScriptedPrompter : public Prompter
{
public:
    // What kind of prompt a recorded text came from.
    enum class Kind { Message, YesNo, YesNoCancel, TextInput, OpenFile, SaveFile };

    // One recorded prompt: its kind and its text (for text inputs the caption and label joined
    // by "|", for file choices the title).
    struct Shown
    {
        Kind kind;
        QString text;
    };

    // Queues the answer for the next Yes/No question.
    void answerYesNo(bool yes) { mYesNo.push_back(yes); }
    // Queues the answer for the next Yes/No/Cancel question.
    void answerYesNoCancel(Answer answer) { mYesNoCancel.push_back(answer); }
    // Queues the answer for the next text input (nullopt cancels).
    void answerText(const std::optional<QString>& text)
    {
        mTexts.push_back({text.has_value(), text.value_or(QString())});
    }
    // Queues the answer for the next file choice (empty cancels).
    void answerFile(const QString& path) { mFiles.push_back(path); }

    // Every prompt shown so far, in order.
    const std::vector<Shown>& shown() const { return mShown; }
    // The texts of every prompt shown so far, in order.
    QStringList texts() const;
    // The texts of the messages (inform) shown so far, in order.
    QStringList messages() const;
    // How many prompts found no prepared answer.
    int unanswered() const { return mUnanswered; }
    // Forgets what was shown.
    void clearShown() { mShown.clear(); }

    void inform(const QString& text) override;
    bool askYesNo(const QString& question) override;
    Answer askYesNoCancel(const QString& question) override;
    std::optional<QString> askText(const QString& caption, const QString& label,
                                   const QString& initial) override;
    QString chooseOpenFile(const QString& title, const QString& directory,
                           const QString& filter) override;
    QString chooseSaveFile(const QString& title, const QString& directory,
                           const QString& filter) override;

private:
    std::deque<bool> mYesNo;
    std::deque<Answer> mYesNoCancel;
    struct TextAnswer
    {
        bool given = false;
        QString text;
    };
    std::deque<TextAnswer> mTexts;
    std::deque<QString> mFiles;
    std::vector<Shown> mShown;
    int mUnanswered = 0;
};

} // namespace velmora
