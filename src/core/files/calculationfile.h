#pragma once

#include "calc/calculation.h"
#include "diabetes/diabeteslogs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmora {

class CalculationFoodLookup;

// The layout marker on the first line of a calculation file in the current layout.
constexpr int kCalculationFileMarker = 199;
// Row slots per meal in the earlier layout.
constexpr int kEarlierLayoutRows = 30;
// Largest calculation file read: a calculation with every row in use is about 4 MB, so anything
// far beyond that is not a calculation and is refused before it is read into memory.
constexpr qint64 kMaxCalculationFileBytes = 64 * 1024 * 1024;

// The extension of a calculation file.
inline QString calculationFileExtension()
{
    return QStringLiteral(".velm");
}

// The path with the extension of its file name replaced by `extension` (".norm"), or with
// `extension` added when the file name has none.
QString replaceExtension(const QString& path, const QString& extension);

// Today's date in the system's short date format, as line 2 of a calculation file holds it.
QString currentDateText();

// The text written on a code line for a meal row's code: line breaks become blanks, and a code
// that begins with "*" (after any blanks) gets one more leading blank, so that it is not read
// back as a meal terminator or a diabetes line.
QString codeLineText(const QString& code);

// The code a code line stands for: the inverse of codeLineText().
QString codeFromLine(QStringView line);

// The amount line of a row in use: grams with one decimal, "/", the unit weight as a whole
// number, "@", the unit and, only when there is a time text, "&" and the time text. An "&" in
// the unit would end the unit on reading, so it is written as "+".
QString amountLineText(const MealRow& row);

// The parts of an amount line: the grams, unit weight, unit and time texts.
struct AmountLine
{
    QString grams;
    QString unitWeight;
    QString unit;
    QString time;
};

// Splits an amount line: the grams before the first "/", the unit weight up to the first "@",
// the unit up to the first "&" and the time after it. A line without "/" is all grams.
AmountLine parseAmountLine(QStringView line);

// The bytes of a calculation file in the current layout: marker, date, meal split, nine
// reserve lines, the 189 meal blocks with their row pairs and terminators, and the diabetes
// lines (Windows-1252, CR LF).
QByteArray calculationFileBytes(const Calculation& calculation, const DiabetesLogs& logs,
                                const QString& dateText);

// Which layout a calculation file was read in.
enum class CalculationFileLayout { Current, Earlier };

// What reading a calculation file found besides the rows.
struct CalculationFileReading
{
    // False when the file could not be read to its end ("Kan ej öppna beräkningen"): the first
    // line is not an integer, a diabetes line has a day or row that is not an integer, or the
    // file holds rows, days or log rows beyond what a calculation can keep (those were left
    // out; everything else was read).
    bool ok = true;
    // Whether line 1 held a layout marker. False for a file that is no calculation at all (an
    // empty file, text or binary bytes): nothing of it was read.
    bool recognised = false;
    // Whether content beyond the fixed bounds was left out.
    bool beyondBounds = false;
    CalculationFileLayout layout = CalculationFileLayout::Current;
    // Line 2 of the current layout (cut to 80 characters).
    QString dateText;
    // The earlier layout's message for each code that no register holds, in file order.
    QStringList messages;
    // The rows whose amount was negative; they were read with 0 g.
    int negativeAmounts = 0;
    // Whether the file ends before its last meal block (a current-layout file cut short, e.g. by
    // a full disk or a broken copy): the rows before the cut were read.
    bool cut = false;
};

// Reads a calculation file in either layout into a calculation that has just been reset for
// New, and its diabetes lines into `logs`; the current layout also sets the meal split. Codes
// are matched through `lookup`. Never writes outside the calculation's fixed tables, whatever
// the bytes hold.
CalculationFileReading readCalculationFile(const QByteArray& bytes, CalculationFoodLookup& lookup,
                                           Calculation& calculation, DiabetesLogs& logs);

} // namespace velmora
