#include "survey/surveyprojectfile.h"

#include "base/numbers.h"
#include "base/textfile.h"

namespace velmora {

namespace {

// Reported lines beyond this are summed up in one text.
constexpr int kMaxProblemTexts = 20;

void appendCell(QString& line, const QString& text)
{
    line += decimalComma(text);
    line += QLatin1Char(';');
}

} // namespace

QStringList surveyProjectLines(const SurveyRegistration& registration)
{
    QStringList lines;
    for (int r = 0; r <= kSurveyLastRow; ++r) {
        if (!registration.isRowInUse(r))
            continue;
        const QStringList& cells = registration.rowCells(r);
        QString line;
        line.reserve(4 * kSurveyColumnCount);
        appendCell(line, registration.cell(r, 0));
        for (int c = 1; c < kSurveyColumnCount; ++c)
            appendCell(line, c < cells.size() ? cells[c] : QString());
        line += QLatin1Char(';');
        lines << line;
    }
    return lines;
}

int surveyProjectDataLineCount(const SurveyRegistration& registration)
{
    return registration.usedRowCount();
}

bool writeSurveyProject(const QString& path, const SurveyRegistration& registration)
{
    return writeTextLines(path, surveyProjectLines(registration));
}

SurveyProjectRead readSurveyProjectBytes(const QByteArray& bytes, SurveyRegistration& registration)
{
    SurveyProjectRead result;
    result.ok = true;
    int hidden = 0;
    const auto report = [&](const QString& text) {
        if (result.problems.size() < kMaxProblemTexts)
            result.problems << text;
        else
            ++hidden;
    };
    const QStringList lines = decodeLines(bytes);
    int row = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.isEmpty())
            continue;
        const int lineNumber = int(i) + 1;
        if (row > kSurveyLastRow) {
            report(QStringLiteral("Rad %1 och följande: registreringen rymmer %2 rader, de "
                                  "lästes inte.")
                       .arg(lineNumber)
                       .arg(kSurveyLastRow));
            break;
        }
        const QStringList fields = line.split(QLatin1Char(';'));
        // A written line ends in two ";", which give two empty fields after the 140 cells.
        bool dropped = false;
        for (qsizetype k = kSurveyColumnCount; k < fields.size(); ++k)
            dropped = dropped || !fields[k].isEmpty();
        if (dropped)
            report(QStringLiteral("Rad %1: fler än %2 fält, fälten efter det %2:e lästes inte.")
                       .arg(lineNumber)
                       .arg(kSurveyColumnCount));
        const qsizetype count = std::min<qsizetype>(fields.size(), kSurveyColumnCount);
        for (qsizetype k = 1; k < count; ++k)
            registration.setCell(row, int(k), fields[k]);
        ++row;
    }
    if (hidden > 0)
        result.problems << QStringLiteral("... och %1 rader till.").arg(hidden);
    result.linesRead = row;
    registration.setModified(false);
    return result;
}

SurveyProjectRead readSurveyProject(const QString& path, SurveyRegistration& registration)
{
    const std::optional<QByteArray> bytes = readBoundedFile(path, kMaxSurveyProjectBytes);
    if (!bytes)
        return {};
    return readSurveyProjectBytes(*bytes, registration);
}

} // namespace velmora
