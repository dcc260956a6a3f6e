/*
 * Answers a core operation's prompts from prepared queues and keeps every shown text, with its
 * kind, in the order shown. Each kind of question takes the front of its own queue, and the two
 * file choices share one queue. An empty queue counts as unanswered and gives No, Cancel, an empty
 * file name or nullopt.
 */
#include "base/scriptedprompter.h"

namespace velmora {

namespace {

// Takes the next prepared answer, or the fallback when there is none.
template <typename T> T next(std::deque<T>& queue, T fallback, int& unanswered)
{
    if (queue.empty()) {
        ++unanswered;
        return fallback;
    }
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

} // namespace

QStringList ScriptedPrompter::texts() const
{
    QStringList out;
    // Every shown text, including questions and inputs, in the order shown; messages() keeps only
    // the texts passed to inform().
    for (const Shown& s : mShown)
        out << s.text;
    return out;
}

QStringList ScriptedPrompter::messages() const
{
    QStringList out;
    for (const Shown& s : mShown)
        if (s.kind == Kind::Message)
            out << s.text;
    return out;
}

void ScriptedPrompter::inform(const QString& text)
{
    mShown.push_back({Kind::Message, text});
}

bool ScriptedPrompter::askYesNo(const QString& question)
{
    mShown.push_back({Kind::YesNo, question});
    return next(mYesNo, false, mUnanswered);
}

Prompter::Answer ScriptedPrompter::askYesNoCancel(const QString& question)
{
    mShown.push_back({Kind::YesNoCancel, question});
    return next(mYesNoCancel, Answer::Cancel, mUnanswered);
}

std::optional<QString> ScriptedPrompter::askText(const QString& caption, const QString& label,
                                                 const QString&)
{
    // Text inputs are recorded as "caption|label"; the initial text is not recorded.
    mShown.push_back({Kind::TextInput, caption + QLatin1Char('|') + label});
    if (mTexts.empty()) {
        ++mUnanswered;
        return std::nullopt;
    }
    const TextAnswer answer = mTexts.front();
    mTexts.pop_front();
    // A prepared answer marked as not given acts as a cancel and, unlike an empty queue, is not
    // counted as unanswered.
    if (!answer.given)
        return std::nullopt;
    return answer.text;
}

QString ScriptedPrompter::chooseOpenFile(const QString& title, const QString&, const QString&)
{
    mShown.push_back({Kind::OpenFile, title});
    return next(mFiles, QString(), mUnanswered);
}

QString ScriptedPrompter::chooseSaveFile(const QString& title, const QString&, const QString&)
{
    mShown.push_back({Kind::SaveFile, title});
    return next(mFiles, QString(), mUnanswered);
}

} // namespace velmora
