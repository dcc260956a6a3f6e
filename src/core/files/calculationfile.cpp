/*
 * Writes and reads the calculation file: Windows-1252 text with CR LF line ends. The file holds a
 * marker number, the date, a whole-day or split-day line and nine reserve lines. After them come a
 * code line and an amount line for each used row, a "*day/meal" line closing every meal block, and
 * then the glucose, insulin, ratio and factor lines. Reading decodes the bytes and walks them with
 * LineCursor. A marker of 0 selects the earlier layout of fixed code and gram pairs; any other
 * marker selects the current layout. Both first collect every code for the look-up to prefetch,
 * then fill the rows and report their problems in CalculationFileReading.
 */
#include "files/calculationfile.h"

#include "base/numbers.h"
#include "base/textfile.h"
#include "calc/timeslot.h"
#include "files/calculationfoodlookup.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QSet>

namespace velmora {

namespace {

// On reading, any split line other than this one, an empty or missing line included, makes the day
// split.
const QString kWholeDayLine = QStringLiteral("heldagsberakning");
const QString kSplitDayLine = QStringLiteral("flera maltider");
const QString kReserveLine = QStringLiteral("reserv");
// Written as "reserv" lines and skipped on reading whatever they hold.
constexpr int kReserveLines = 9;
// The date line is cut to this many characters on reading.
constexpr int kDateCapacity = 80;
// No calculation holds more foods than it has rows.
constexpr int kCodesPerCalculation = kDayCount * kMealCount * kLastRow;

// Reading does not match these prefixes as written: it finds a line's kind by the prefix text
// without its trailing "/".
const QString kGlucosePrefix = QStringLiteral("*glukos/");
const QString kInsulinPrefix = QStringLiteral("*insulin/");
const QString kRatioPrefix = QStringLiteral("*kolhydratkvotmaltid/");
const QString kFactorPrefix = QStringLiteral("*kolhkvot/");

// A text that must stay on its line: line breaks become blanks.
QString oneLine(QString text)
{
    // Each CR and each LF becomes one blank, so "a\r\nb" becomes "a  b".
    for (QChar& c : text)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return text;
}

// A text between the "/" of a diabetes line: a "/" inside it would split the line, so it
// becomes a blank.
QString fieldText(const QString& text)
{
    QString s = oneLine(text);
    // For example, a time typed as "8/30" is saved as "8 30" and so cannot shift the value into
    // the next field.
    s.replace(QLatin1Char('/'), QLatin1Char(' '));
    return s;
}

qsizetype firstNonBlank(QStringView s)
{
    qsizetype i = 0;
    // Only spaces count as blank; the result is the size when the view holds nothing else.
    while (i < s.size() && s.at(i) == QLatin1Char(' '))
        ++i;
    return i;
}

// Walks the lines of a decoded file: CR LF or LF, and a final line end makes no extra line.
class LineCursor
{
public:
    // Copies share the text and carry their own position, which lets prefetch walk ahead on a
    // copy.
    explicit LineCursor(const QString& text) : mText(text) {}

    bool atEnd() const { return mPos >= mText.size(); }

    // The next line, or an empty one at the end.
    QStringView next()
    {
        // Reading past the end yields empty lines, so a missing amount line parses as an empty
        // amount.
        if (atEnd())
            return {};
        qsizetype end = mText.indexOf(QLatin1Char('\n'), mPos);
        // The next line starts after the LF; without one, the line runs to the end and the cursor
        // reaches atEnd.
        const qsizetype after = end < 0 ? mText.size() : end + 1;
        if (end < 0)
            end = mText.size();
        qsizetype stop = end;
        // Drops one CR before the line end: "abc\r\n" gives "abc", while a lone LF leaves the text
        // whole.
        if (stop > mPos && mText.at(stop - 1) == QLatin1Char('\r'))
            --stop;
        const QStringView line = QStringView(mText).mid(mPos, stop - mPos);
        mPos = after;
        return line;
    }

private:
    // A reference: the decoded text must outlive the cursor and each copy of it.
    const QString& mText;
    qsizetype mPos = 0;
};

bool readInteger(QStringView text, int* value)
{
    bool ok = false;
    *value = text.trimmed().toInt(&ok);
    // On failure, such as an empty or non-numeric field, toInt also stores 0.
    return ok;
}

// A register food into a row of the calculation.
void fillFoodRow(MealRow& row, const QString& code, const FoodRecord& food)
{
    // The unit, unit weight, grams, alternative units and time are left to the caller, which sets
    // them by layout and register.
    row.code = code;
    row.name = food.name;
    row.pricePerKg = readNumber(food.priceText);
    row.waste = float(food.waste);
    row.extra = food.extraString;
    for (int s = 0; s < kNutrientCount; ++s)
        row.nutrients[s] = float(food.nutrients[s]);
}

// The grams of an amount line; a negative amount (a hand-edited or damaged file) is kept as 0 g,
// so that the row adds nothing instead of subtracting its food from the sums.
float readGrams(const QString& text, CalculationFileReading& result)
{
    const float grams = readNumber(text);
    if (grams >= 0.0f)
        return grams;
    // A zero amount is kept as it is; only amounts below zero are counted.
    ++result.negativeAmounts;
    return 0.0f;
}

void clearAlternativeUnits(MealRow& row)
{
    row.alternativeUnits.fill(AlternativeUnit());
}

void setTime(MealRow& row, const QString& timeText)
{
    // Cut before parsing, so the time slot always matches the stored text.
    row.timeText = timeText.left(MealRow::kTimeTextCapacity);
    row.timeSlot = readTimeSlot(row.timeText);
}

// The state of reading the current layout.
class CurrentLayoutReader
{
public:
    CurrentLayoutReader(LineCursor& lines, CalculationFoodLookup& lookup, Calculation& calc,
                        DiabetesLogs& logs, CalculationFileReading& result)
        : mLines(lines), mLookup(lookup), mCalc(calc), mLogs(logs), mResult(result)
    {
    }

    void read()
    {
        // Runs on a copy of the cursor before anything is consumed, so the look-ups below hit
        // prefetched data.
        prefetch();
        // The marker line was already consumed by readCalculationFile.
        if (!mLines.atEnd())
            mResult.dateText = mLines.next().left(kDateCapacity).toString();
        // A missing split line reads as empty and so makes the calculation split.
        const QStringView split = mLines.next();
        mCalc.setDaySplit(split != kWholeDayLine);
        for (int i = 0; i < kReserveLines; ++i)
            mLines.next();

        while (!mLines.atEnd()) {
            const QStringView line = mLines.next();
            // Counted before the line is handled: the first code line of a block is row 1, and
            // empty-row codes and unfound foods still take a row position.
            ++mRow;
            const bool more =
                line.startsWith(QLatin1Char('*')) ? readStarLine(line) : readRowPair(line);
            // Only an unreadable integer in a star line stops reading; rows already filled stay in
            // the calculation.
            if (!more) {
                mResult.ok = false;
                return;
            }
        }
        // A whole file ends every one of its 189 meal blocks; the diabetes lines that follow
        // them are not needed for the rows.
        mResult.cut = mDay < kDayCount;
    }

private:
    // Walks the rest of the file as read() will, handing every code to the look-up at once.
    void prefetch()
    {
        // Skips the date line, the split line and the reserve lines, matching what read()
        // consumes.
        LineCursor walk = mLines;
        for (int i = 0; i < 2 + kReserveLines; ++i)
            walk.next();
        QStringList codes;
        QSet<QString> seen;
        seen.reserve(512);
        // Stops after as many distinct codes as the calculation has rows.
        while (!walk.atEnd() && seen.size() < kCodesPerCalculation) {
            const QStringView line = walk.next();
            // Star lines stand alone; every other line is a code followed by an amount line, which
            // is skipped here.
            if (line.startsWith(QLatin1Char('*')))
                continue;
            walk.next();
            // The same cut and star handling as readRowPair, so the prefetched keys match the
            // later look-ups.
            const QString code = codeFromLine(line).left(MealRow::kCodeCapacity);
            if (!seen.contains(code)) {
                seen.insert(code);
                codes << code;
            }
        }
        // Article numbers are resolved first, since readRowPair replaces a code by the national
        // code the look-up maps it to.
        mLookup.prefetchArticleNumbers(codes);
        QStringList foods;
        for (const QString& c : std::as_const(codes)) {
            const QString national = mLookup.codeForArticleNumber(c);
            const QString code = national.isEmpty() ? c : national.left(MealRow::kCodeCapacity);
            // The empty-row code and codes with ':' are never passed to findForCurrentLayout, so
            // they are not prefetched.
            if (code != emptyRowCode() && !code.contains(QLatin1Char(':')))
                foods << code;
        }
        mLookup.prefetchForCurrentLayout(foods);
    }

    void endMealBlock()
    {
        mRow = 0;
        // After the last meal the meal index wraps to 0 and the day advances.
        if (++mMeal >= kMealCount) {
            mMeal = 0;
            ++mDay;
        }
    }

    void beyondBounds() { mResult.beyondBounds = true; }

    bool readStarLine(QStringView line)
    {
        // Glucose and insulin lines return without ending a meal block.
        if (line.contains(QLatin1String("*glukos")))
            return readLogLine(line, mLogs.glucose, mLastGlucoseDay);
        if (line.contains(QLatin1String("*insulin")))
            return readLogLine(line, mLogs.insulin, mLastInsulinDay);
        if (line.contains(QLatin1String("*kolhydratkvotmaltid")) &&
            !readGridLine(line, mLogs.carbohydrateRatios.data(), kCarbohydrateRatioRows))
            return false;
        if (line.contains(QLatin1String("*kolhkvot")) &&
            !readGridLine(line, mLogs.carbohydrateFactors.data(), kCarbohydrateFactorRows))
            return false;
        // Every other star line ends the current meal block, readable ratio and factor lines
        // included.
        endMealBlock();
        return true;
    }

    // A "*glukos" or "*insulin" line: the day, the time and the value after the first "/".
    bool readLogLine(QStringView line, std::array<DayLog, kDayCount>& log, int& lastDay)
    {
        const qsizetype slash = line.indexOf(QLatin1Char('/'));
        // For example, "*glukos/3/07:30/6.2/" gives the fields "3", "07:30", "6.2" and an empty
        // one: day 3, time "07:30", value "6.2".
        const QStringView rest = slash < 0 ? line : line.mid(slash + 1);
        const QList<QStringView> fields = rest.split(QLatin1Char('/'));
        int day = 0;
        if (!readInteger(fields.value(0), &day))
            return false;
        // Rows of a day are numbered 1, 2, ... in the order they appear. A day that appears again
        // after another day restarts at row 1 and overwrites its rows. mLogRow is shared by both
        // logs, but each log's first line differs from its start value of -1.
        if (day != lastDay) {
            mLogRow = 1;
            lastDay = day;
        }
        // A day outside 0..kDayCount-1 or a 21st row of a day is flagged, which makes the whole
        // reading fail in readCalculationFile; the row counter still advances.
        if (day >= 0 && day < kDayCount && mLogRow >= 1 && mLogRow <= kLogRowsPerDay) {
            LogRow& row = log[day][mLogRow - 1];
            row.time = fields.value(1).left(kLogTextCapacity).toString();
            row.value = fields.value(2).left(kLogTextCapacity).toString();
        } else {
            beyondBounds();
        }
        ++mLogRow;
        return true;
    }

    // A carbohydrate grid line: the grid row and the text, the second and third fields.
    bool readGridLine(QStringView line, QString* rows, int rowCount)
    {
        // The whole line is split, so field 0 is the prefix: "*kolhkvot/5/12/" gives row 5 and the
        // text "12", not cut to any length.
        const QList<QStringView> fields = line.split(QLatin1Char('/'));
        int row = 0;
        if (!readInteger(fields.value(1), &row))
            return false;
        if (row >= 1 && row <= rowCount)
            rows[row - 1] = fields.value(2).toString();
        else
            beyondBounds();
        return true;
    }

    bool readRowPair(QStringView line)
    {
        QString code = codeFromLine(line).left(MealRow::kCodeCapacity);
        // The amount line is consumed even when the row is then skipped, so the code and amount
        // lines stay paired.
        const AmountLine amount = parseAmountLine(mLines.next());
        if (const QString national = mLookup.codeForArticleNumber(code); !national.isEmpty())
            code = national.left(MealRow::kCodeCapacity);
        // Nothing is written, but the row position was already counted in read().
        if (code == emptyRowCode())
            return true;

        // Row 0 is never filled, since mRow is at least 1 here.
        const bool inBounds = mDay < kDayCount && mRow <= kLastRow;
        if (!inBounds) {
            // A stray blank line after the last meal is no lost row.
            if (!code.trimmed().isEmpty())
                beyondBounds();
            return true;
        }
        // A code with ':' becomes a row whose name is the code, with no nutrients, price or waste.
        // Its unit, unit weight, grams and time come only from the amount line.
        if (code.contains(QLatin1Char(':'))) {
            MealRow& row = mCalc.editRow(mDay, mMeal, mRow);
            row.code = code;
            row.name = code;
            row.unit = amount.unit;
            row.unitWeight = readNumber(amount.unitWeight);
            row.grams = readGrams(amount.grams, mResult);
            row.pricePerKg = 0.0f;
            row.waste = 0.0f;
            row.extra.clear();
            row.nutrients.fill(0.0f);
            clearAlternativeUnits(row);
            setTime(row, amount.time);
            row.cutTexts();
            return true;
        }

        const FoodRecord* food = mLookup.findForCurrentLayout(code);
        if (!food)
            return true; // the slot stays empty and the rows after it keep their places
        MealRow& row = mCalc.editRow(mDay, mMeal, mRow);
        fillFoodRow(row, code, *food);
        // National and archive register foods take their unit and unit weight from the amount line
        // when given. An amount like "120.0/@g" has an empty unit weight, so the register portion
        // applies. They also take the register's alternative units.
        const bool national =
            food->registerName == kNationalRegister || food->registerName == kArchiveRegister;
        if (national) {
            row.unit = amount.unit.isEmpty() ? food->unit : amount.unit;
            row.unitWeight =
                amount.unitWeight.isEmpty() ? float(food->portion) : readNumber(amount.unitWeight);
            for (int i = 0; i < kAlternativeUnitCount; ++i)
                row.alternativeUnits[i] = {food->alternativeUnits[i],
                                           float(food->alternativeUnitGrams[i])};
        } else {
            // Manufacturers' and own foods carry their unit from the register only.
            row.unit = food->unit;
            row.unitWeight = float(food->portion);
            clearAlternativeUnits(row);
        }
        row.grams = readGrams(amount.grams, mResult);
        setTime(row, amount.time);
        row.cutTexts();
        return true;
    }

    LineCursor& mLines;
    CalculationFoodLookup& mLookup;
    Calculation& mCalc;
    DiabetesLogs& mLogs;
    CalculationFileReading& mResult;
    // Day, meal and row currently being filled.
    int mDay = 0;
    int mMeal = 0;
    int mRow = 0;
    // -1 so that the first log line of each kind always starts at row 1.
    int mLastGlucoseDay = -1;
    int mLastInsulinDay = -1;
    int mLogRow = 0;
};

void readEarlierLayout(LineCursor& lines, CalculationFoodLookup& lookup, Calculation& calc,
                       CalculationFileReading& result)
{
    {
        // A copy of the cursor walks at most the fixed number of pairs to collect codes, without
        // consuming lines.
        LineCursor walk = lines;
        QStringList codes;
        for (int pair = 0; pair < kDayCount * kMealCount * kEarlierLayoutRows && !walk.atEnd();
             ++pair) {
            const QString code = walk.next().left(MealRow::kCodeCapacity).toString();
            walk.next();
            if (code != emptyRowCode())
                codes << code;
        }
        codes.removeDuplicates();
        lookup.prefetchForEarlierLayout(codes);
    }

    // A file that ends early has no more rows: reading on would only report the missing lines
    // as thousands of foods that do not exist.
    for (int d = 0; d < kDayCount; ++d)
        for (int m = 0; m < kMealCount; ++m)
            for (int s = 0; s < kEarlierLayoutRows; ++s) {
                if (lines.atEnd())
                    return;
                const QString code = lines.next().left(MealRow::kCodeCapacity).toString();
                const QStringView grams = lines.next();
                // The empty-row code leaves its row empty; the pair is still consumed.
                if (code == emptyRowCode())
                    continue;
                const FoodRecord* food = lookup.findForEarlierLayout(code);
                if (!food) {
                    // Day, meal and row are given 1-based in the message, and the row stays empty.
                    result.messages << QStringLiteral("dag=%1 maltid=%2 rad=%3 ")
                                               .arg(d + 1)
                                               .arg(m + 1)
                                               .arg(s + 1) +
                                           foodNotFoundMessage(code);
                    continue;
                }
                // The earlier program counted its rows from 0; here row 0 is the grid's
                // header, which no sum reads, so the n-th row pair goes to row n.
                MealRow& row = calc.editRow(d, m, s + 1);
                fillFoodRow(row, code, *food);
                // Negative nutrient values are clamped to 0 in this layout only.
                for (float& v : row.nutrients)
                    if (v < 0.0f)
                        v = 0.0f;
                row.unit = food->unit;
                row.unitWeight = float(food->portion);
                row.grams = readGrams(grams.toString(), result);
                clearAlternativeUnits(row);
                // The earlier layout has no time, so the row gets an empty time text.
                setTime(row, QString());
                row.cutTexts();
            }
}

} // namespace

QString replaceExtension(const QString& path, const QString& extension)
{
    // The file name starts after the last "/" or "\"; with neither, lastIndexOf gives -1 and the
    // name starts at 0.
    const qsizetype nameStart =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot in a directory name does not count: "dir.v/file" gets the extension appended. The old
    // dot is dropped with the old extension, so the new one must bring its own. A name like ".rc"
    // is replaced whole.
    if (dot >= nameStart)
        return path.left(dot) + extension;
    return path + extension;
}

QString currentDateText()
{
    // Formatted in the system locale's short form, so the saved text differs between locales; it
    // is kept only as text.
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

QString codeLineText(const QString& code)
{
    QString text = oneLine(code);
    const qsizetype i = firstNonBlank(text);
    // A code whose first non-blank character is '*' would read back as a star line, so a blank is
    // put in front: "*x" is written " *x".
    if (i < text.size() && text.at(i) == QLatin1Char('*'))
        text.prepend(QLatin1Char(' '));
    return text;
}

QString codeFromLine(QStringView line)
{
    const qsizetype i = firstNonBlank(line);
    // Undoes codeLineText by dropping one leading character: " *x" reads back as "*x", and "  *x"
    // as " *x".
    if (i > 0 && i < line.size() && line.at(i) == QLatin1Char('*'))
        return line.mid(1).toString();
    return line.toString();
}

QString amountLineText(const MealRow& row)
{
    QString unit = oneLine(row.unit);
    // '&' separates the unit from the time on reading, so a '&' in the unit is saved as '+'.
    unit.replace(QLatin1Char('&'), QLatin1Char('+'));
    // For example, "150.0/30@dl&08:00": grams with one decimal, unit weight with none, then the
    // unit and the time if any.
    QString line = formatFixed(row.grams, 1) + QLatin1Char('/') + formatFixed(row.unitWeight, 0) +
                   QLatin1Char('@') + unit;
    if (!row.timeText.isEmpty())
        line += QLatin1Char('&') + oneLine(row.timeText);
    return line;
}

AmountLine parseAmountLine(QStringView line)
{
    AmountLine parts;
    const qsizetype slash = line.indexOf(QLatin1Char('/'));
    // A line without "/" is taken as grams alone, with no unit, unit weight or time.
    if (slash < 0) {
        parts.grams = line.toString();
        return parts;
    }
    parts.grams = line.left(slash).toString();
    const qsizetype at = line.indexOf(QLatin1Char('@'), slash + 1);
    // The unit weight stands between "/" and "@"; without an "@" there is none, and the
    // register's unit weight applies.
    if (at < 0)
        return parts;
    parts.unitWeight = line.mid(slash + 1, at - slash - 1).toString();
    const QStringView rest = line.mid(at + 1);
    const qsizetype amp = rest.indexOf(QLatin1Char('&'));
    // The time starts after the first '&' and takes the rest of the line.
    if (amp < 0) {
        parts.unit = rest.toString();
    } else {
        parts.unit = rest.left(amp).toString();
        parts.time = rest.mid(amp + 1).toString();
    }
    return parts;
}

QByteArray calculationFileBytes(const Calculation& calculation, const DiabetesLogs& logs,
                                const QString& dateText)
{
    QString text;
    text.reserve(4096);
    // Every line ends with CR LF, the last one included.
    const auto line = [&text](const QString& s) {
        text += s;
        text += QLatin1String("\r\n");
    };
    line(QString::number(kCalculationFileMarker));
    line(oneLine(dateText));
    line(calculation.isDaySplit() ? kSplitDayLine : kWholeDayLine);
    for (int i = 0; i < kReserveLines; ++i)
        line(kReserveLine);

    for (int d = 0; d < kDayCount; ++d)
        for (int m = 0; m < kMealCount; ++m) {
            // Only rows up to the row limit that are in use are written, so on reading the later
            // rows of a meal move up into the gaps.
            const int limit = calculation.rowLimit(d, m);
            for (int r = 1; r <= limit; ++r) {
                const MealRow& row = calculation.row(d, m, r);
                if (!row.isInUse())
                    continue;
                line(codeLineText(row.code));
                line(amountLineText(row));
            }
            // Each meal block is closed even when it is empty, so the reader can count blocks to
            // find day and meal.
            line(QStringLiteral("*%1/%2").arg(d).arg(m));
        }

    // A log row is written only when it has a time; a value typed without a time is not saved.
    // Days are written 0-based.
    const auto logLines = [&](const QString& prefix, const std::array<DayLog, kDayCount>& log) {
        for (int d = 0; d < kDayCount; ++d)
            for (const LogRow& row : log[d])
                if (!row.time.isEmpty())
                    line(prefix + QString::number(d) + QLatin1Char('/') + fieldText(row.time) +
                         QLatin1Char('/') + fieldText(row.value) + QLatin1Char('/'));
    };
    logLines(kGlucosePrefix, logs.glucose);
    logLines(kInsulinPrefix, logs.insulin);
    // All ratio and factor rows are written, empty ones included, with 1-based row numbers.
    for (int i = 0; i < kCarbohydrateRatioRows; ++i)
        line(kRatioPrefix + QString::number(i + 1) + QLatin1Char('/') +
             fieldText(logs.carbohydrateRatios[i]) + QLatin1Char('/'));
    for (int i = 0; i < kCarbohydrateFactorRows; ++i)
        line(kFactorPrefix + QString::number(i + 1) + QLatin1Char('/') +
             fieldText(logs.carbohydrateFactors[i]) + QLatin1Char('/'));
    return toWindows1252(text);
}

CalculationFileReading readCalculationFile(const QByteArray& bytes, CalculationFoodLookup& lookup,
                                           Calculation& calculation, DiabetesLogs& logs)
{
    CalculationFileReading result;
    const QString text = fromWindows1252(bytes);
    LineCursor lines(text);
    int marker = 0;
    // An empty file or a first line that is not an integer fails without setting recognised.
    if (lines.atEnd() || !readInteger(lines.next(), &marker)) {
        result.ok = false;
        return result;
    }
    result.recognised = true;
    // The earlier layout sets no bounds flag, so its result is not failed here.
    if (marker == 0) {
        result.layout = CalculationFileLayout::Earlier;
        readEarlierLayout(lines, lookup, calculation, result);
        return result;
    }
    CurrentLayoutReader(lines, lookup, calculation, logs, result).read();
    // Any entry beyond the bounds fails the reading, though the rows already read stay in the
    // calculation.
    if (result.beyondBounds)
        result.ok = false;
    return result;
}

} // namespace velmora
