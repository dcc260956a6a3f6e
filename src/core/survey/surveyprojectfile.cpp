#include "survey/surveyprojectfile.h"

#include "base/textfile.h"

namespace velmora {

namespace {

// Reported lines beyond this are summed up in one text.
constexpr int kMaxProblemTexts = 20;

// Appends a cell as decimalComma() gives it, and its ";", without a copy of the cell.
void appendCell(QString& line, const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    const qsizetype point = text.indexOf(QLatin1Char('.'), start);
    if (point < 0) {
        line += QStringView(text).mid(start);
    } else {
        line += QStringView(text).mid(start, point - start);
        line += QLatin1Char(',');
        line += QStringView(text).mid(point + 1);
    }
    line += QLatin1Char(';');
}

// The project file's text: every line followed by CR LF.
QString projectText(const SurveyRegistration& registration)
{
    QString text;
    // Room for the usual cell lengths, so that the text is seldom moved while it grows.
    text.reserve(qsizetype(registration.usedRowCount() + 1) * kSurveyColumnCount * 6);
    for (int r = 0; r <= kSurveyLastRow; ++r) {
        if (!registration.isRowInUse(r))
            continue;
        const QStringList& cells = registration.rowCells(r);
        appendCell(text, registration.cell(r, 0));
        for (int c = 1; c < kSurveyColumnCount; ++c)
            appendCell(text, c < cells.size() ? cells[c] : QString());
        text += QLatin1String(";\r\n");
    }
    return text;
}

} // namespace

QStringList surveyProjectLines(const SurveyRegistration& registration)
{
    QStringList lines = projectText(registration).split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the last line end
    return lines;
}

int surveyProjectDataLineCount(const SurveyRegistration& registration)
{
    return registration.usedRowCount();
}

bool writeSurveyProject(const QString& path, const SurveyRegistration& registration)
{
    return writeBytes(path, toWindows1252(projectText(registration)));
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
    // The cells are cut from the decoded text as views; only cells that hold something
    // become strings of their own.
    const QString text = fromWindows1252(bytes);
    const QStringView all(text);
    int row = 0;
    int lineNumber = 0;
    qsizetype lineStart = 0;
    while (lineStart < all.size()) {
        qsizetype lineEnd = all.indexOf(QLatin1Char('\n'), lineStart);
        if (lineEnd < 0)
            lineEnd = all.size();
        QStringView line = all.mid(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        ++lineNumber;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (row > kSurveyLastRow) {
            report(QStringLiteral("Rad %1 och följande: registreringen rymmer %2 rader, de "
                                  "lästes inte.")
                       .arg(lineNumber)
                       .arg(kSurveyLastRow));
            break;
        }
        // A written line ends in two ";", which give two empty fields after the 140 cells.
        bool dropped = false;
        qsizetype fieldStart = 0;
        for (int k = 0; fieldStart <= line.size(); ++k) {
            qsizetype fieldEnd = line.indexOf(QLatin1Char(';'), fieldStart);
            if (fieldEnd < 0)
                fieldEnd = line.size();
            const QStringView field = line.mid(fieldStart, fieldEnd - fieldStart);
            fieldStart = fieldEnd + 1;
            if (field.isEmpty() || k == 0)
                continue;
            if (k < kSurveyColumnCount)
                registration.setCell(row, k, field.toString());
            else
                dropped = true;
        }
        if (dropped)
            report(QStringLiteral("Rad %1: fler än %2 fält, fälten efter det %2:e lästes inte.")
                       .arg(lineNumber)
                       .arg(kSurveyColumnCount));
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
