#pragma once

#include <QString>

namespace velmora {

class Prompter;

// The two forms of the editing lock.
enum class LockForm {
    // Compared with the editing password of losenord.txt; the stored password "VIDA" opens
    // without a prompt.
    StoredPassword,
    // Compared with the installation's default password whatever losenord.txt holds.
    FixedPassword,
};

// The message for a wrong password in most windows.
inline QString wrongPasswordText()
{
    return QStringLiteral("Fel lösenord!");
}
// The message for a wrong password in the own-foods window.
inline QString wrongPasswordTextEnglish()
{
    return QStringLiteral("Wrong password!");
}

// The entry as the lock compares it: the letters a to z made capitals, nothing else changed.
QString passwordInCapitals(const QString& entry);

// Asks for the password and returns whether the lock opens. Cancel returns false silently; a
// wrong password shows `wrongText`. An empty expected password never opens the lock.
bool unlockEditing(LockForm form, const QString& editingPassword, const QString& defaultPassword,
                   Prompter& prompter, const QString& wrongText = wrongPasswordText());

} // namespace velmora
