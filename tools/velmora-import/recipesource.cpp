/*
 * Checks recipe records from a CSV file against the recipe layout and the ingredient text format.
 * readRecipeRows requires the layout's field names as heading line and converts each later record
 * cell by cell into a row of QVariants. It then checks the recipe heading and hands the kodgram
 * cell to kodgramFault, which returns a reason text that becomes an ImportError at that cell.
 */
#include "recipesource.h"

#include "nutrients/tablelayout.h"

#include <QRegularExpression>

namespace velmora::import {

namespace {

// Every kodgram must end with this item; an item with the code "0" anywhere else is refused.
const QString kClosingItem = QStringLiteral("0!0/0@port");

} // namespace

QString kodgramFault(const QString& kodgram, const QSet<QString>& knownCodes)
{
    if (!kodgram.endsWith(QLatin1Char(';')))
        return QStringLiteral("does not end with \";\"");
    // Splitting on ";" leaves an empty element after the final ";", which is dropped; the closing
    // item is then checked and dropped, so the loop sees only ingredients. An input of ";" alone
    // leaves one empty item and fails the closing check.
    QStringList items = kodgram.split(QLatin1Char(';'));
    items.removeLast();
    if (items.isEmpty() || items.last() != kClosingItem)
        return QStringLiteral("does not end with the item \"%1;\"").arg(kClosingItem);
    items.removeLast();

    // Saving writes whole grams and unit weights, so that is what a recipe row holds.
    static const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
    for (const QString& item : std::as_const(items)) {
        // An item is code!grams, optionally followed by /unitweight@unit; a missing "!" or an
        // empty code (from "!12" or from ";;") gives bang <= 0.
        const int bang = item.indexOf(QLatin1Char('!'));
        if (bang <= 0)
            return QStringLiteral("item \"%1\" has no code and \"!\"").arg(item);
        const QString code = item.left(bang);
        const QString amount = item.mid(bang + 1);
        if (code == QLatin1String("0"))
            return QStringLiteral("item \"%1\" closes the list before its end").arg(item);
        const int slash = amount.indexOf(QLatin1Char('/'));
        const QString grams = slash < 0 ? amount : amount.left(slash);
        if (!whole.match(grams).hasMatch())
            return QStringLiteral("item \"%1\": grams must be a whole number").arg(item);
        // In "150/120@port" the grams are "150", the unit weight "120" and the unit "port"; the
        // unit may be empty but not longer than 16 characters.
        if (slash >= 0) {
            const QString rest = amount.mid(slash + 1);
            const int at = rest.indexOf(QLatin1Char('@'));
            if (at < 0 || !whole.match(rest.left(at)).hasMatch())
                return QStringLiteral("item \"%1\": expected \"/\", a whole unit weight and \"@\"")
                    .arg(item);
            if (rest.mid(at + 1).size() > 16)
                return QStringLiteral("item \"%1\": the unit is longer than 16 characters")
                    .arg(item);
        }
        // Only codes without ":" are looked up; a code with ":" marks a free-text item and passes.
        if (!code.contains(QLatin1Char(':')) && !knownCodes.contains(code))
            return QStringLiteral("item \"%1\": no food has the code %2").arg(item, code);
    }
    return QString();
}

std::vector<std::vector<QVariant>> readRecipeRows(const CsvFile& file,
                                                  const QSet<QString>& knownCodes)
{
    const TableLayout layout = tableLayout(QStringLiteral("recept2"));
    QStringList headings;
    for (const FieldDef& f : layout.fields)
        headings << f.name;
    file.expectHeader(0, headings);

    std::vector<std::vector<QVariant>> rows;
    QSet<QString> headingsSeen;
    const auto& records = file.records();
    // Record 0 is the heading line, so data starts at record 1; within a record, cell faults are
    // found in column order before the heading and kodgram checks.
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        file.expectCellCount(record, headings.size());
        std::vector<QVariant> row(layout.fields.size());
        for (std::size_t c = 0; c < layout.fields.size(); ++c) {
            const FieldDef& field = layout.fields[c];
            const QString& cell = record.cells.at(static_cast<int>(c));
            // A blank integer cell stays a null QVariant; others must parse as non-negative ints,
            // with surrounding spaces allowed.
            if (field.type == FieldType::Integer) {
                if (cell.trimmed().isEmpty())
                    continue;
                bool ok = false;
                const int value = cell.trimmed().toInt(&ok);
                if (!ok || value < 0)
                    throw file.cellError(record, field.name,
                                         QStringLiteral("\"%1\" is not a whole number").arg(cell));
                row[c] = value;
                continue;
            }
            if (field.type == FieldType::Text && cell.size() > field.size)
                throw file.cellError(record, field.name,
                                     QStringLiteral("longer than %1 characters").arg(field.size));
            // Non-integer cells keep their untrimmed text, and an empty one stays null.
            if (!cell.isEmpty())
                row[c] = cell;
        }

        const QString title = record.cells.at(0);
        if (title.trimmed().isEmpty())
            throw file.cellError(record, headings.at(0),
                                 QStringLiteral("a recipe needs a heading"));
        // Headings are compared lowercased, so "Pannkakor" and "pannkakor" count as the same
        // recipe.
        if (headingsSeen.contains(title.toLower()))
            throw file.cellError(record, headings.at(0),
                                 QStringLiteral("\"%1\" occurs twice").arg(title));
        headingsSeen.insert(title.toLower());

        const int kodgramColumn = static_cast<int>(headings.indexOf(QStringLiteral("kodgram")));
        const QString fault = kodgramFault(record.cells.at(kodgramColumn), knownCodes);
        if (!fault.isEmpty())
            throw file.cellError(record, headings.at(kodgramColumn), fault);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace velmora::import
