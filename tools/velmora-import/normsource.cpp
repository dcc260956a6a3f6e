/*
 * Reads a norm file into rows of the norm table. The expected heading list (number, name, then one
 * short heading per nutrient slot) both checks the file's first record and names columns in error
 * messages. Each data record becomes a row with the number and trimmed name in its first two
 * fields and each nutrient at kFirstNutrientField plus its slot, with empty cells left null. The
 * required norm numbers are checked only after every record was read, so a file with a bad record
 * fails on that record first.
 */
#include "normsource.h"

#include "nutrients/tablelayout.h"

#include <QSet>

namespace velmora::import {

// The headings must follow the file's column order exactly; a heading that differs anywhere makes
// expectHeader refuse the file.
QStringList normHeadings()
{
    // Short headings, one per nutrient slot in slot order, as the norm files are written.
    static const char* const kSlots[kNutrientCount] = {"kJ",
                                                       "kcal",
                                                       "Vatten g",
                                                       "Aska g",
                                                       "Protein g",
                                                       "Fett g",
                                                       "Kolhydrater g",
                                                       "Retinol µg",
                                                       "Karoten µg",
                                                       "Retinolekv µg",
                                                       "D-vitamin µg",
                                                       "a-Tokoferol mg",
                                                       "Tiamin mg",
                                                       "Askorbinsyra mg",
                                                       "Riboflavin mg",
                                                       "Niacin mg",
                                                       "Niacinekv mg",
                                                       "Vitamin B6 mg",
                                                       "Vitamin B12 µg",
                                                       "Kalcium mg",
                                                       "Fosfor mg",
                                                       "Järn mg",
                                                       "Magnesium mg",
                                                       "Natrium mg",
                                                       "Kalium mg",
                                                       "Zink mg",
                                                       "Mättade fettsyror g",
                                                       "Enkelomättade fettsyror g",
                                                       "Fleromättade fettsyror g",
                                                       "Kolesterol mg",
                                                       "Monosackarider g",
                                                       "Disackarider g",
                                                       "Sackaros g",
                                                       "Fibrer g",
                                                       "Alkohol g",
                                                       "C4-C10",
                                                       "C12:0",
                                                       "C14:0",
                                                       "C16:0",
                                                       "C18:0",
                                                       "C20:0",
                                                       "C16:1",
                                                       "C18:1",
                                                       "C18:2",
                                                       "C18:3",
                                                       "C20:4",
                                                       "C20:5",
                                                       "C22:5",
                                                       "C22:6",
                                                       "Folat µg",
                                                       "Selen µg",
                                                       "ILE",
                                                       "LEU",
                                                       "LYS",
                                                       "MET",
                                                       "CYS",
                                                       "PHE",
                                                       "TYR",
                                                       "THR",
                                                       "TRP",
                                                       "VAL",
                                                       "ARG",
                                                       "HIS",
                                                       "ALA",
                                                       "ASP",
                                                       "GLU",
                                                       "GLY",
                                                       "PRO",
                                                       "SER",
                                                       "extra1",
                                                       "extra2",
                                                       "extra3"};
    // Two leading columns, so a norm record has kNutrientCount + 2 cells.
    QStringList headings{QStringLiteral("Nr"), QStringLiteral("Norm")};
    for (const char* slot : kSlots)
        headings << QString::fromUtf8(slot);
    return headings;
}

std::vector<std::vector<QVariant>> readNormRows(const CsvFile& file,
                                                const QList<int>& requiredNumbers)
{
    // Built once per call and reused for the header check, the cell count and every column name in
    // errors.
    const QStringList headings = normHeadings();
    file.expectHeader(0, headings);

    std::vector<std::vector<QVariant>> rows;
    QSet<int> numbers;
    const auto& records = file.records();
    // Record 0 is the header.
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        // After this check, every cells.at(2 + slot) below is in range.
        file.expectCellCount(record, headings.size());
        bool ok = false;
        const int nr = record.cells.at(0).trimmed().toInt(&ok);
        // Only positive integers pass: "0", "-3" and "4a" are refused.
        if (!ok || nr <= 0)
            throw file.cellError(
                record, headings.at(0),
                QStringLiteral("\"%1\" is not a norm number above 0").arg(record.cells.at(0)));
        // Numbers are keys the program looks norms up by, so each may appear once.
        if (numbers.contains(nr))
            throw file.error(record, QStringLiteral("norm number %1 occurs twice").arg(nr));
        numbers.insert(nr);

        // A default QVariant is null, so every field not written below stays null.
        std::vector<QVariant> row(kNormFieldCount);
        row[0] = nr;
        row[1] = record.cells.at(1).trimmed();
        // Slot 0 ("kJ") comes from column 2 and goes to index kFirstNutrientField - 1; each later
        // slot shifts both by one.
        for (int slot = 0; slot < kNutrientCount; ++slot) {
            const QString& cell = record.cells.at(2 + slot);
            // `ok` is reused from the number check; "1,5" and "1.5" both give 1.5, while an empty
            // cell gives nullopt with `ok` still true.
            const std::optional<double> value = parseDecimal(cell, &ok);
            if (!ok)
                throw file.cellError(record, headings.at(2 + slot),
                                     QStringLiteral("\"%1\" is not a number").arg(cell));
            // An empty cell stays null rather than 0, so a missing value remains distinguishable
            // from a zero norm.
            if (value)
                row[kFirstNutrientField - 1 + slot] = *value;
        }
        rows.push_back(std::move(row));
    }
    // The check stops at the first missing number in the order given, so only that one is named.
    for (int nr : requiredNumbers)
        if (!numbers.contains(nr))
            throw ImportError(
                QStringLiteral("%1: norm number %2 is missing; the program looks it up by number")
                    .arg(file.fileName())
                    .arg(nr));
    // For the norm file the missing-number check fires first; this catches a per-kg file that has
    // only its header.
    if (rows.empty())
        throw ImportError(QStringLiteral("%1: no norms").arg(file.fileName()));
    return rows;
}

} // namespace velmora::import
