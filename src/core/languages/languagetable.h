#pragma once

#include "languages/language.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace velmora {

// Highest control number of the language table.
constexpr int kLastControlNumber = 71;

// A main-window control that the language table names by number.
struct LanguageControl
{
    int number;
    // Object name of the control in the main window.
    QString component;
    // Its design caption, which is also the Swedish text of the delivered table.
    QString designCaption;
};

// The controls of the language table in number order (1 to 71 without the unused 27). Numbers 5,
// 6, 8 and 9 name the same buttons as 51, 52, 53 and 54.
const QList<LanguageControl>& languageControls();

// The control with the given number, or nullptr for 27 and numbers outside 1..71.
const LanguageControl* languageControl(int number);

// One data line of sprak.skv.
struct LanguageTableLine
{
    // Line number in the file, counted from 1 (the header is line 1).
    int lineNumber = 0;
    // The control number of the first field.
    int controlNumber = 0;
    // The texts of columns 3 to 6 (Swedish, English, Danish, Norwegian); missing fields are empty.
    std::array<QString, kLanguageCount> texts;

    // The text of a language's column.
    const QString& text(const LanguageInfo& language) const { return texts[language.number - 1]; }
};

// Why reading the language table stopped.
struct LanguageTableError
{
    // Line at which reading stopped; 0 when the file could not be read at all.
    int lineNumber = 0;
    // The message shown to the user.
    QString message;
};

// The language table as far as it could be read.
struct LanguageTable
{
    // The data lines before the first bad line, in file order.
    QList<LanguageTableLine> lines;
    // Set when the file could not be read or a line's first field is not a number; the lines
    // before it stay in effect.
    std::optional<LanguageTableError> error;
};

// File name of the language table in the working directory.
inline QString languageTableFileName()
{
    return QStringLiteral("sprak.skv");
}

// Parses the Windows-1252 bytes of a language table: the first line is a header and is skipped,
// fields are separated by ";" without quoting, missing trailing fields are empty. Reading stops
// at the first line whose first field is not a whole number. Blank lines carry nothing and are
// passed over.
LanguageTable parseLanguageTable(const QByteArray& bytes);

// Reads and parses the language table file; a file that cannot be read gives an error with the
// system's reason and no lines.
LanguageTable readLanguageTable(const QString& path);

// A caption for one main-window control.
struct ControlCaption
{
    QString component;
    QString caption;

    bool operator==(const ControlCaption&) const = default;
};

// The captions the table gives the main window in one language: lines for unused or unknown
// numbers and empty texts are passed over; a control named twice (5 and 51, ...) gets the text
// of the later line and keeps the place of its first mention.
QList<ControlCaption> captionsForLanguage(const LanguageTable& table, const LanguageInfo& language);

} // namespace velmora
