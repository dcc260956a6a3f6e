/*
 * Turns the registration grid into sums per meal, per day and per person, and writes them as
 * ";"-separated text or as an Excel workbook. compileSurvey walks the rows once. It reads each
 * row's value columns through readValues and cellNumber and folds them into three running sums
 * with add. Each change of key writes a CompilationLine. Both exports skip lines without an ID.
 * The workbook is built with libxlsxwriter in a temporary folder and then copied to the chosen
 * path.
 */
#include "survey/surveycompilation.h"

#include "base/numbers.h"
#include "base/textfile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <charconv>
#include <cmath>
#include <xlsxwriter.h>

namespace velmora {

namespace {

using Sums = std::array<double, kCompilationValueCount>;

// The lenient number reading of a cell, without its allocations for the plain numbers that
// fill the grid; anything else goes through readNumber() itself.
double cellNumber(const QString& text)
{
    // A trimmed text of 64 or more characters falls back before the buffer is filled, so n never
    // exceeds 63.
    char buffer[64];
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    qsizetype end = text.size();
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    // A blank cell counts as 0, e.g. "   " gives 0.0.
    if (end == start)
        return 0.0;
    if (end - start >= qsizetype(sizeof buffer))
        return double(readNumber(text));
    bool comma = false;
    int n = 0;
    for (qsizetype i = start; i < end; ++i) {
        const char16_t c = text.at(i).unicode();
        // Characters outside ASCII cannot go into the char buffer, so such texts go to the full
        // reader.
        if (c > 127)
            return double(readNumber(text));
        char ch = char(c);
        // Only the first comma becomes a point: "12,5" parses as 12.5. In "1,2,3" the second comma
        // stays, from_chars stops there, and the full reader takes the text.
        if (ch == ',' && !comma) {
            comma = true;
            ch = '.';
        }
        buffer[n++] = ch;
    }
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(buffer, buffer + n, value);
    // Partial parses, inf, nan and values beyond about 3.4e38 fall back, so the conversion to
    // float below stays within float's range.
    if (ec != std::errc() || ptr != buffer + n || !std::isfinite(value) ||
        std::fabs(value) > 3.4e38)
        return double(readNumber(text));
    // The value is rounded to single precision, e.g. 0.1 becomes about 0.100000001490116.
    return double(float(value));
}

void readValues(const QStringList& cells, Sums& values)
{
    for (int j = 0; j < kCompilationValueCount; ++j) {
        const int c = kCompilationFirstValueColumn + j;
        // A row shorter than the grid counts its missing value columns as 0.
        values[size_t(j)] = c < cells.size() ? cellNumber(cells[c]) : 0.0;
    }
}

void add(Sums& to, const Sums& values)
{
    for (size_t j = 0; j < to.size(); ++j)
        to[j] += values[j];
}

} // namespace

QString CompilationLine::cell(int column) const
{
    switch (column) {
    case 1:
        return id;
    case 2:
        return day;
    case 4:
        return meal;
    default:
        break;
    }
    // Value column c shows sums[c - 8], e.g. column 10 gives the third sum; columns 0, 3, 5 to 7
    // and any past 74 are empty.
    if (column >= kCompilationFirstValueColumn && column < kCompilationColumnCount)
        return formatFixed(sums[size_t(column - kCompilationFirstValueColumn)], 2);
    return {};
}

int SurveyCompilation::nutrientCount() const
{
    int n = 0;
    // Counting stops at the first empty title: titled columns 8 to 10 and an empty 11 give 3, even
    // if later titles are set.
    while (n < kSurveyMaxNutrients && kCompilationFirstValueColumn + n < titles.size() &&
           !titles[kCompilationFirstValueColumn + n].isEmpty())
        ++n;
    return n;
}

SurveyCompilation compileSurvey(const SurveyRegistration& registration)
{
    SurveyCompilation out;
    out.titles = QStringList{QString(),
                             QStringLiteral("Id"),
                             QStringLiteral("Dagnr"),
                             QStringLiteral("Dag Id"),
                             QStringLiteral("Måltid"),
                             QStringLiteral("Gram"),
                             QStringLiteral("Livsmedel"),
                             QStringLiteral("Livskod")};
    // Titles past the registration's amount columns stay empty, so titles always holds 75 entries.
    for (int c = kCompilationFirstValueColumn; c < kCompilationColumnCount; ++c)
        out.titles << (c <= kSurveyAmountBase + kSurveyMaxNutrients ? registration.cell(0, c)
                                                                    : QString());

    if (registration.cell(1, kSurveyIdColumn).isEmpty())
        return out;
    // The keys start as row 1's keys, so row 1 causes no break and is only added into the zeroed
    // sums.
    QString previousId = registration.cell(1, kSurveyIdColumn);
    QString previousDay = registration.cell(1, kSurveyDayColumn);
    QString previousMeal = registration.cell(1, kSurveyMealColumn);
    Sums meal{}, day{}, person{}, values{};
    int days = 0;
    const auto write = [&](const QString& id, const QString& dayText, const QString& mealText,
                           const Sums& sums) {
        out.lines.push_back({id, dayText, mealText, sums});
    };

    // One row past the grid stands for its end, as a row without ID does.
    for (int r = 1; r <= kSurveyRowCount; ++r) {
        const QStringList& cells = registration.rowCells(r);
        const auto at = [&](int c) { return c < cells.size() ? cells[c] : QString(); };
        QString id = at(kSurveyIdColumn);
        const QString dayText = at(kSurveyDayColumn);
        const QString mealText = at(kSurveyMealColumn);
        readValues(cells, values);

        // A change of ID or day also ends the meal, even when the meal text repeats. The finished
        // meal is written under its old keys, and the new meal starts with this row's values.
        if (mealText != previousMeal || id != previousId || dayText != previousDay) {
            write(previousId, previousDay, previousMeal, meal);
            previousMeal = mealText;
            meal = values;
        } else {
            add(meal, values);
        }
        // Trace: person A with day 1 rows frukost 100 and lunch 200, day 2 frukost 50, then a row
        // without ID. This writes frukost 100, lunch 200, Dagsumma 300, frukost 50, Dagsumma 50
        // and Medelvärde 175 (350 over 2 days).
        if (id != previousId || dayText != previousDay) {
            write(previousId, previousDay, QStringLiteral("Dagsumma"), day);
            ++days;
            previousDay = dayText;
            day = values;
        } else {
            add(day, values);
        }
        // An empty ID becomes "slut" so that it breaks the person; a row whose ID reads "slut"
        // ends the compilation the same way.
        if (id.isEmpty())
            id = QStringLiteral("slut");
        if (id != previousId) {
            Sums average = person;
            // days is at least 1 here: an ID change always breaks the day first and counts it, so
            // there is no division by zero.
            for (double& v : average)
                v /= days;
            write(previousId, QStringLiteral("Medelvärde"), QString(), average);
            previousId = id;
            days = 0;
            // Rows after the first row without ID are never read.
            if (id == QLatin1String("slut"))
                break;
            person = values;
        } else {
            add(person, values);
        }
    }
    return out;
}

QStringList compilationExportLines(const SurveyCompilation& compilation)
{
    QStringList lines;
    lines.reserve(qsizetype(compilation.lines.size()));
    for (const CompilationLine& l : compilation.lines) {
        // Lines without ID are left out here and in the workbook alike, so the line count shown
        // after an export holds for either format.
        if (l.id.isEmpty())
            continue;
        QString line;
        for (int c = 1; c < kCompilationColumnCount; ++c) {
            line += decimalComma(l.cell(c));
            line += QLatin1Char(';');
        }
        line += QLatin1Char(';');
        lines << line;
    }
    return lines;
}

bool writeCompilationText(const QString& path, const SurveyCompilation& compilation)
{
    return writeTextLines(path, compilationExportLines(compilation));
}

bool writeCompilationXlsx(const QString& path, const SurveyCompilation& compilation,
                          QString* errorMessage)
{
    const auto fail = [&](const QString& why) {
        if (errorMessage)
            *errorMessage = why;
        return false;
    };
    // The workbook is made in a private folder and then copied over `path` in one step.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return fail(QStringLiteral("Ingen tillfällig mapp kunde skapas."));
    // libxlsxwriter takes a char path, so the name is encoded in the file system's encoding and
    // decoded again when read back.
    const QByteArray temporary = QFile::encodeName(scratch.filePath(QStringLiteral("ut.xlsx")));
    lxw_workbook* book = workbook_new(temporary.constData());
    if (!book)
        return fail(QStringLiteral("Excel-filen kunde inte skapas."));
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Sammanställning");
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format* twoDecimals = workbook_add_format(book);
    format_set_num_format(twoDecimals, "0.00");

    // Empty texts are not written, which leaves a blank cell, e.g. the meal of a Medelvärde line.
    const auto writeText = [&](lxw_row_t r, lxw_col_t c, const QString& text, lxw_format* f) {
        if (text.isEmpty())
            return;
        const QByteArray utf8 = text.toUtf8();
        worksheet_write_string(sheet, r, c, utf8.constData(), f);
    };
    const auto writeKey = [&](lxw_row_t r, lxw_col_t c, const QString& text) {
        bool isNumber = false;
        // The C locale reads only a decimal point, so "12" is stored as the number 12, while "A12"
        // or "Medelvärde" stay text.
        const double v = QLocale::c().toDouble(text.trimmed(), &isNumber);
        if (isNumber)
            worksheet_write_number(sheet, r, c, v, nullptr);
        else
            writeText(r, c, text, nullptr);
    };

    // Only the titled nutrient columns are written: sheet column 3 + k holds sums[k] for k below
    // nutrients, and untitled sums are left out.
    const int nutrients = compilation.nutrientCount();
    writeText(0, 0, compilation.titles.value(1), bold);
    writeText(0, 1, compilation.titles.value(2), bold);
    writeText(0, 2, compilation.titles.value(4), bold);
    for (int k = 0; k < nutrients; ++k)
        writeText(0, lxw_col_t(3 + k), compilation.titles.value(kCompilationFirstValueColumn + k),
                  bold);
    // Freezing at row 1, column 3 keeps the title row and the ID, day and meal columns in view
    // while scrolling.
    worksheet_freeze_panes(sheet, 1, 3);
    worksheet_set_column(sheet, 0, 1, 12, nullptr);
    worksheet_set_column(sheet, 2, 2, 14, nullptr);
    // With no titled nutrient the width call is skipped, since its last column, 2, would come
    // before its first, 3.
    if (nutrients > 0)
        worksheet_set_column(sheet, 3, lxw_col_t(2 + nutrients), 11, nullptr);

    lxw_row_t row = 1;
    for (const CompilationLine& l : compilation.lines) {
        if (l.id.isEmpty())
            continue;
        writeKey(row, 0, l.id);
        writeKey(row, 1, l.day);
        writeText(row, 2, l.meal, nullptr);
        for (int k = 0; k < nutrients; ++k)
            worksheet_write_number(sheet, row, lxw_col_t(3 + k),
                                   std::round(l.sums[size_t(k)] * 100.0) / 100.0, twoDecimals);
        ++row;
    }
    // workbook_close writes the file and frees the book with its sheet and formats, so no lxw
    // pointer may be used after it.
    const lxw_error status = workbook_close(book);
    if (status != LXW_NO_ERROR)
        return fail(QString::fromUtf8(lxw_strerror(status)));
    // The finished workbook is read back and written over path; a failure at any earlier step
    // leaves path untouched.
    const std::optional<QByteArray> bytes = readBytes(QFile::decodeName(temporary));
    if (!bytes)
        return fail(QStringLiteral("Excel-filen kunde inte läsas tillbaka."));
    if (!writeBytes(path, *bytes))
        return fail(
            QStringLiteral("Filen %1 kunde inte skrivas.").arg(QDir::toNativeSeparators(path)));
    return true;
}

} // namespace velmora
