/*
 * Keeps a diet-survey registration as a fixed vector of 5000 string lists: row 0 holds titles and
 * rows 1..4999 food rows, each left as an empty list until cellsForWriting first grows it to 140
 * cells. Every write goes through setCell, which passes the text through surveyCellText, so no
 * cell ever holds a ";" or line break. receiveFood fills the first row whose food column is empty
 * and copies ID, day and meal from the row above; applyGrams later recomputes that row's amounts
 * from its grams. deleteRow and insertEmptyRow shift rows while keeping the vector at 5000
 * entries, and mModified tracks changes until clearRows resets it.
 */
#include "survey/surveyregistration.h"

#include "base/numbers.h"
#include "nutrients/foodregisters.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/nutrientselection.h"

#include <cmath>

namespace velmora {

namespace {

// A static empty list lets rowCells return a const reference for rows outside the grid without
// referring to a temporary.
const QStringList& emptyRow()
{
    static const QStringList empty;
    return empty;
}

// A register number as the grid shows it: as short as it reads back unchanged; a missing
// value gives an empty cell.
QString registerNumber(double value)
{
    // Only the exact kMissingNutrient value gives an empty cell; any other value is printed.
    if (value == kMissingNutrient)
        return {};
    // 'g' with 7 significant digits drops trailing zeros: 100.0 gives "100" and 12.5 gives "12.5".
    return QString::number(value, 'g', 7);
}

} // namespace

QString surveyCellText(const QString& text)
{
    // Most cells need nothing: keep them shared instead of copying them.
    bool clean = true;
    for (QChar c : text)
        clean = clean && c != QLatin1Char(';') && c != QLatin1Char('\r') && c != QLatin1Char('\n');
    if (clean)
        return text;
    QString out = text;
    // Each CR and each LF becomes its own blank, so "a;b\r\nc" becomes "a,b  c".
    for (QChar& c : out) {
        if (c == QLatin1Char(';'))
            c = QLatin1Char(',');
        else if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return out;
}

QList<int> surveyNutrientFields(const NutrientSelection& selection)
{
    QList<int> fields = selection.selectedNutrientFields();
    // The first 60 fields, in the order the selection returns them, are kept and the rest dropped.
    if (fields.size() > kSurveyMaxNutrients)
        fields.resize(kSurveyMaxNutrients);
    return fields;
}

// The vector always holds kSurveyRowCount entries: deleteRow and insertEmptyRow each pair a
// removal with an addition.
SurveyRegistration::SurveyRegistration() : mRows(kSurveyRowCount) {}

QString SurveyRegistration::cell(int row, int column) const
{
    if (row < 0 || row >= kSurveyRowCount || column < 0 || column >= kSurveyColumnCount)
        return {};
    // Row numbers are computed and never stored, so they renumber by themselves when rows shift.
    if (column == 0)
        return row == 0 ? QString() : QString::number(row);
    const QStringList& cells = mRows[size_t(row)];
    // A row never written is an empty list, so every column of it reads as empty text.
    return column < cells.size() ? cells[column] : QString();
}

const QStringList& SurveyRegistration::rowCells(int row) const
{
    if (row < 0 || row >= kSurveyRowCount)
        return emptyRow();
    return mRows[size_t(row)];
}

QStringList& SurveyRegistration::cellsForWriting(int row)
{
    // No range check: callers must pass a row in 0..4999. Growing to kSurveyColumnCount makes
    // indexes 1..139 valid; index 0 stays unused.
    QStringList& cells = mRows[size_t(row)];
    if (cells.size() != kSurveyColumnCount)
        cells.resize(kSurveyColumnCount);
    return cells;
}

void SurveyRegistration::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= kSurveyRowCount || column < 1 || column >= kSurveyColumnCount)
        return;
    // Writing empty text into an unwritten row would only grow it to 140 empty cells; skipping it
    // keeps unused rows empty lists, which applyGrams relies on.
    if (text.isEmpty() && mRows[size_t(row)].isEmpty())
        return;
    cellsForWriting(row)[column] = surveyCellText(text);
}

bool SurveyRegistration::isRowInUse(int row) const
{
    const QStringList& cells = rowCells(row);
    // The size check covers unwritten rows, which have no cells at all.
    return cells.size() > kSurveyFoodColumn && !cells[kSurveyFoodColumn].isEmpty();
}

int SurveyRegistration::firstFreeRow() const
{
    // A row whose food cell was emptied counts as free again: with rows 1..3 in use and row 2's
    // food cleared, this returns 2.
    for (int r = 1; r <= kSurveyLastRow; ++r)
        if (!isRowInUse(r))
            return r;
    return 0;
}

int SurveyRegistration::usedRowCount() const
{
    int n = 0;
    for (int r = 1; r <= kSurveyLastRow; ++r)
        n += isRowInUse(r) ? 1 : 0;
    return n;
}

void SurveyRegistration::setTitles(const NutrientCatalogue& catalogue,
                                   const NutrientSelection& selection)
{
    QStringList& titles = cellsForWriting(0);
    // Clearing first means nutrient titles left over from a larger earlier selection disappear.
    titles.fill(QString());
    const char* fixed[] = {"ID", "Dagnr", "Dag Id", "Måltid", "Gram", "Livsmedel", "Livskod"};
    for (int c = 1; c <= kSurveyCodeColumn; ++c)
        titles[c] = QString::fromUtf8(fixed[c - 1]);
    const QList<int> fields = surveyNutrientFields(selection);
    // With 3 fields the labels go to columns 8..10 and again to 68..70.
    for (int k = 1; k <= fields.size(); ++k) {
        const QString label = surveyCellText(catalogue.label(fields[k - 1]).trimmed());
        titles[kSurveyAmountBase + k] = label;
        titles[kSurveyPer100Base + k] = label;
    }
    titles[kSurveyUnitColumn] = QStringLiteral("Enhet");
    titles[kSurveyPortionColumn] = QStringLiteral("gram");
    // i from 0 to 3 fills columns 132..139, ending at the last column.
    for (int i = 0; i < 4; ++i) {
        titles[kSurveyFirstAlternativeColumn + 2 * i] = QStringLiteral("Enhet%1").arg(i + 1);
        titles[kSurveyFirstAlternativeColumn + 2 * i + 1] = QStringLiteral("gram%1").arg(i + 1);
    }
}

ReceivedFood SurveyRegistration::receiveFood(const FoodRecord& food,
                                             const QList<int>& nutrientFields)
{
    ReceivedFood result;
    const int r = firstFreeRow();
    if (r == 0)
        return result;
    result.row = r;
    // With 100 g the amount equals the per-100-g value, so both columns get the same text below.
    setCell(r, kSurveyGramsColumn, QStringLiteral("100"));
    setCell(r, kSurveyFoodColumn, food.name);
    setCell(r, kSurveyCodeColumn, food.code);
    setCell(r, kSurveyUnitColumn, food.unit);
    setCell(r, kSurveyPortionColumn, registerNumber(food.portion));
    for (int i = 0; i < 4; ++i) {
        // The weight cell stays empty whenever its unit is empty.
        const bool set = !food.alternativeUnits[size_t(i)].isEmpty();
        setCell(r, kSurveyFirstAlternativeColumn + 2 * i, food.alternativeUnits[size_t(i)]);
        setCell(r, kSurveyFirstAlternativeColumn + 2 * i + 1,
                set ? registerNumber(food.alternativeUnitGrams[size_t(i)]) : QString());
    }
    // The cap keeps the columns within 8..67 and 68..127.
    const int n = std::min(int(nutrientFields.size()), kSurveyMaxNutrients);
    for (int k = 1; k <= n; ++k) {
        const QString value = registerNumber(food.nutrient(nutrientFields[k - 1]));
        setCell(r, kSurveyAmountBase + k, value);
        setCell(r, kSurveyPer100Base + k, value);
    }
    // Row 1 has no row above to copy from, so it only asks for the hint.
    if (r == 1) {
        result.showCopyHint = true;
    } else {
        for (int c = kSurveyIdColumn; c <= kSurveyMealColumn; ++c)
            setCell(r, c, cell(r - 1, c));
    }
    mModified = true;
    return result;
}

void SurveyRegistration::applyGrams(int row, const QList<int>& nutrientFields,
                                    const NutrientCatalogue& catalogue)
{
    // An empty list means the row was never written, so there is nothing to recompute.
    if (row < 1 || row > kSurveyLastRow || mRows[size_t(row)].isEmpty())
        return;
    const double grams = readNumber(cell(row, kSurveyGramsColumn));
    const int n = std::min(int(nutrientFields.size()), kSurveyMaxNutrients);
    for (int k = 1; k <= n; ++k) {
        const QString per100 = cell(row, kSurveyPer100Base + k);
        // Example: grams "150" and per-100-g "12.5" give 150 * 12.5 / 100 = 18.75, formatted with
        // that nutrient's decimals from the catalogue.
        setCell(row, kSurveyAmountBase + k,
                per100.trimmed().isEmpty()
                    ? QString()
                    : formatFixed(grams * double(readNumber(per100)) / 100.0,
                                  catalogue.decimals(nutrientFields[k - 1])));
    }
}

void SurveyRegistration::deleteRow(int row)
{
    if (row < 1 || row > kSurveyLastRow)
        return;
    // Erasing and appending an empty row keeps 5000 rows; row 0 is out of range, so the titles
    // never move.
    mRows.erase(mRows.begin() + row);
    mRows.emplace_back();
    mModified = true;
}

bool SurveyRegistration::insertEmptyRow(int row)
{
    if (row < 1 || row > kSurveyLastRow)
        return false;
    // Only the food column is checked; the dropped last row holds no food.
    if (isRowInUse(kSurveyLastRow))
        return false;
    mRows.pop_back();
    mRows.insert(mRows.begin() + row, QStringList());
    mModified = true;
    return true;
}

void SurveyRegistration::clearRows()
{
    for (int r = 1; r <= kSurveyLastRow; ++r)
        mRows[size_t(r)] = QStringList();
    // Emptied rows count as an unchanged registration.
    mModified = false;
}

void SurveyRegistration::clearAll()
{
    clearRows();
    // clearRows has already cleared the modified flag.
    mRows[0] = QStringList();
}

QStringList SurveyRegistration::weightsList(int row) const
{
    if (!isRowInUse(row))
        return {};
    QStringList lines{cell(row, kSurveyFoodColumn)};
    const auto padded = [](const QString& text) {
        // rightJustified pads to 3 without cutting, so a weight like "1000" stays whole.
        return text.rightJustified(3, QLatin1Char(' '));
    };
    for (int i = 0; i < 4; ++i) {
        const QString unit = cell(row, kSurveyFirstAlternativeColumn + 2 * i).trimmed();
        if (unit.isEmpty())
            continue;
        const QString weight = cell(row, kSurveyFirstAlternativeColumn + 2 * i + 1).trimmed();
        lines << padded(weight) + QStringLiteral(" g/") + unit;
        // Only a unit that is exactly "dl" after trimming matches. Example: weight 100 gives "100
        // g/dl", then lround(15.15) "15 g/msk" and "  5 g/tsk".
        if (unit == QLatin1String("dl")) {
            const double w = readNumber(weight);
            lines << padded(QString::number(std::lround(w / 6.6))) + QStringLiteral(" g/msk");
            lines << padded(QString::number(std::lround(w / 20.0))) + QStringLiteral(" g/tsk");
        }
    }
    return lines;
}

} // namespace velmora
