/*
 * Fills in the standard unit and the four household-unit slots of every food in an AgencyTable
 * from the household-unit file. Every food first takes its group's default unit and grams, both as
 * standard unit and as slot 1. Each data record of the file is then matched to a food by number,
 * checked against that food's name, and overwrites its standard unit and all four slots. The
 * header is checked before any record is read, and an invalid cell aborts the whole pass with an
 * ImportError.
 */
#include "householdunits.h"

#include <QSet>

namespace velmora::import {

namespace {

// These are field numbers counted from 1, hence the "- 1" wherever they index `fields`.
constexpr int kUnitField = 4;      // Enhet
constexpr int kPortionField = 3;   // Portionsstorlek
constexpr int kFirstAltField = 87; // port1; enhet1 follows, and so on up to enhet4

// Slot 0..3 is household unit 1..4: the grams go to index 86 + 2 * slot and the name to the index
// after it, so slot 2 writes grams at index 90 and the name at 91.
void setUnit(AgencyFood& food, int slot, const QString& unit, double grams)
{
    food.fields[kFirstAltField - 1 + 2 * slot] = grams;
    food.fields[kFirstAltField + 2 * slot] = unit;
}

} // namespace

QStringList householdUnitHeadings()
{
    return {QStringLiteral("Livsmedelsnummer"),
            QStringLiteral("Livsmedelsnamn"),
            QStringLiteral("Enhet"),
            QStringLiteral("Portionsstorlek"),
            QStringLiteral("enhet1"),
            QStringLiteral("port1"),
            QStringLiteral("enhet2"),
            QStringLiteral("port2"),
            QStringLiteral("enhet3"),
            QStringLiteral("port3"),
            QStringLiteral("enhet4"),
            QStringLiteral("port4")};
}

void applyHouseholdUnits(const CsvFile& file, AgencyTable& table)
{
    // The same list serves the header check and the column names in error messages.
    const QStringList headings = householdUnitHeadings();
    file.expectHeader(0, headings);

    // Every food first gets its group's unit, as standard unit and as household unit 1, so the
    // unit list of the meal grid always offers the standard unit.
    for (AgencyFood& food : table.foods) {
        const QString unit = QString::fromUtf8(food.group->defaultUnit);
        food.fields[kUnitField - 1] = unit;
        food.fields[kPortionField - 1] = food.group->defaultGrams;
        setUnit(food, 0, unit, food.group->defaultGrams);
    }

    // Empty, unreadable, zero and negative cells are all refused, so a blank port cell never
    // becomes 0 g; "12,5" gives 12.5.
    const auto grams = [&](const CsvRecord& record, int column) {
        bool ok = false;
        const std::optional<double> value = parseDecimal(record.cells.at(column), &ok);
        if (!ok || !value || *value <= 0)
            throw file.cellError(record, headings.at(column),
                                 QStringLiteral("\"%1\" is not a weight in grams above 0")
                                     .arg(record.cells.at(column)));
        return *value;
    };
    // The name is trimmed before it is measured, so " dl " counts as 2 characters; callers allow
    // 10 for the standard unit and 16 for household units.
    const auto unitName = [&](const CsvRecord& record, int column, int capacity) {
        const QString unit = record.cells.at(column).trimmed();
        if (unit.isEmpty() || unit.size() > capacity)
            throw file.cellError(
                record, headings.at(column),
                QStringLiteral("a unit name needs 1 to %1 characters").arg(capacity));
        return unit;
    };

    QSet<int> seen;
    const auto& records = file.records();
    // Record 0 is the header.
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        // After this check, every cells.at() below up to column 11 is in range.
        file.expectCellCount(record, headings.size());
        bool ok = false;
        const int number = record.cells.at(0).trimmed().toInt(&ok);
        // A cell that is not an integer and a number absent from the table end in the same error.
        const int index = ok ? table.indexByNumber.value(number, -1) : -1;
        if (index < 0)
            throw file.cellError(
                record, headings.at(0),
                QStringLiteral("no food number %1 in the agency table").arg(record.cells.at(0)));
        if (seen.contains(number))
            throw file.error(record, QStringLiteral("food number %1 occurs twice").arg(number));
        seen.insert(number);

        // The name column guards against a number typed for the wrong food.
        AgencyFood& food = table.foods[index];
        // Both names are trimmed, but case and inner spacing must match exactly.
        if (record.cells.at(1).trimmed() != food.name.trimmed())
            throw file.cellError(record, headings.at(1),
                                 QStringLiteral("food %1 is \"%2\" in the agency table, not \"%3\"")
                                     .arg(number)
                                     .arg(food.name.trimmed(), record.cells.at(1).trimmed()));

        food.fields[kUnitField - 1] = unitName(record, 2, 10);
        food.fields[kPortionField - 1] = grams(record, 3);
        // In a listed food, a slot whose two cells are both blank is cleared, which also drops the
        // default unit from slot 1.
        for (int slot = 0; slot < 4; ++slot) {
            // The file holds each pair as unit then grams (columns 4/5, 6/7, 8/9, 10/11), while
            // the table stores grams before the unit.
            const int column = 4 + 2 * slot;
            const bool hasUnit = !record.cells.at(column).trimmed().isEmpty();
            const bool hasGrams = !record.cells.at(column + 1).trimmed().isEmpty();
            if (!hasUnit && !hasGrams) {
                food.fields[kFirstAltField - 1 + 2 * slot] = QVariant();
                food.fields[kFirstAltField + 2 * slot] = QVariant();
                continue;
            }
            // A half-filled pair is refused rather than guessed.
            if (hasUnit != hasGrams)
                throw file.error(record, QStringLiteral("%1 and %2 go together")
                                             .arg(headings.at(column), headings.at(column + 1)));
            setUnit(food, slot, unitName(record, column, 16), grams(record, column + 1));
        }
    }
}

} // namespace velmora::import
