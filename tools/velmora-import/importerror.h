#pragma once

#include <QString>
#include <stdexcept>

namespace velmora::import {

// A source that cannot be turned into tables; the message names the file and what is wrong.
class ImportError : public std::runtime_error
{
public:
    explicit ImportError(const QString& message, bool tablesUntouched = true)
        : std::runtime_error(message.toStdString()), mMessage(message),
          mTablesUntouched(tablesUntouched)
    {
    }

    // The message as given, for the user.
    const QString& message() const { return mMessage; }

    // False only when putting the previous tables back failed as well; the message then says
    // where they are.
    bool tablesUntouched() const { return mTablesUntouched; }

private:
    QString mMessage;
    bool mTablesUntouched;
};

} // namespace velmora::import
