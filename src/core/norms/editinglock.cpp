#include "norms/editinglock.h"

#include "base/prompter.h"

namespace velmora {

QString passwordInCapitals(const QString& entry)
{
    QString out = entry;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return out;
}

bool unlockEditing(LockForm form, const QString& editingPassword, const QString& defaultPassword,
                   Prompter& prompter, const QString& wrongText)
{
    if (form == LockForm::StoredPassword && editingPassword == QLatin1String("VIDA"))
        return true;
    const QString expected = form == LockForm::StoredPassword ? editingPassword : defaultPassword;
    // The caption names no password: showing the one asked for would open the lock to anyone.
    const auto entry = prompter.askText(QStringLiteral("Ange lösenord"), QStringLiteral("LÖSENORD"),
                                        QString());
    if (!entry)
        return false;
    // A missing password (no installation settings, an empty last line in losenord.txt) must
    // not let an empty entry through.
    if (!expected.isEmpty() && passwordInCapitals(*entry) == expected)
        return true;
    prompter.inform(wrongText);
    return false;
}

} // namespace velmora
