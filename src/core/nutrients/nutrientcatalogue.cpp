#include "nutrients/nutrientcatalogue.h"

#include "base/numbers.h"
#include "base/textfile.h"

#include <QFile>

namespace velmora {

namespace {

// Name files may come from DOS editors, so nine code page 850 letters are moved to their
// Windows-1252 places before a line is decoded. The conversion is blind: it also runs over files
// that already are Windows-1252, where an ø (0xF8) therefore reads as the degree sign. The
// bundled name file keeps clear of those nine bytes.
void convertDosLetters(QByteArray& line)
{
    for (char& c : line) {
        switch (static_cast<unsigned char>(c)) {
        case 0x8E:
            c = static_cast<char>(0xC4);
            break; // Ä
        case 0x8F:
            c = static_cast<char>(0xC5);
            break; // Å
        case 0x99:
            c = static_cast<char>(0xD6);
            break; // Ö
        case 0x84:
            c = static_cast<char>(0xE4);
            break; // ä
        case 0x86:
            c = static_cast<char>(0xE5);
            break; // å
        case 0x94:
            c = static_cast<char>(0xF6);
            break; // ö
        case 0xF8:
            c = static_cast<char>(0xB0);
            break; // °
        case 0x8A:
            c = static_cast<char>(0xE8);
            break; // è
        case 0x82:
            c = static_cast<char>(0xE9);
            break; // é
        default:
            break;
        }
    }
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Splits raw bytes into lines at LF, dropping a CR before it; a final line end does not make an
// extra empty line.
QList<QByteArray> splitRawLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        qsizetype stop = end;
        if (stop > start && bytes.at(stop - 1) == '\r')
            --stop;
        lines.append(bytes.mid(start, stop - start));
        start = end + 1;
    }
    return lines;
}

// Reads one converted, non-comment line into its field number and entry. Returns false for
// every line the catalogue cannot hold safely. The file is assumed to be well formed, so
// anything off the format is treated like the malformed number: the program stops with the
// format message rather than guess. That covers field numbers above 86 (the two characters
// cannot go below 0), a line without a comma and a decimals character that is not a digit,
// and guarantees that nothing is ever stored outside the 87 entries.
bool parseLine(const QString& text, int* field, NutrientEntry* entry)
{
    // The number is exactly two characters: "15", " 5" or "05". "5 " is not a number.
    if (text.size() < 2)
        return false;
    const QChar first = text.at(0);
    const QChar second = text.at(1);
    if (!(first == QLatin1Char(' ') || isAsciiDigit(first)) || !isAsciiDigit(second))
        return false;
    const int number =
        (isAsciiDigit(first) ? (first.unicode() - '0') * 10 : 0) + (second.unicode() - '0');
    if (number >= kCatalogueSize)
        return false;

    // The third character separates the number from the text, whatever it is.
    const QString rest = text.mid(3);
    const qsizetype comma = rest.indexOf(QLatin1Char(','));
    if (comma < 0 || comma + 1 >= rest.size() || !isAsciiDigit(rest.at(comma + 1)))
        return false;

    // Name and unit are split at the first blank of the label, so a blank after the comma can
    // never pull the decimals into the name. A label without a blank is all name.
    const QString label = rest.left(comma);
    const qsizetype blank = label.indexOf(QLatin1Char(' '));
    const QString name = blank < 0 ? label : label.left(blank);
    const QString unit = blank < 0 ? QString() : label.mid(blank + 1);

    *field = number;
    entry->name = name.left(kNutrientNameCapacity);
    entry->unit = unit.left(kNutrientUnitCapacity);
    entry->label = label.left(kNutrientLabelCapacity);
    // Only the single character after the comma counts; anything after it is ignored.
    entry->decimals = rest.at(comma + 1).unicode() - '0';
    return true;
}

} // namespace

NutrientCatalogueLoad NutrientCatalogue::fromBytes(const QByteArray& bytes)
{
    NutrientCatalogueLoad result;
    const QList<QByteArray> lines = splitRawLines(bytes);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray raw = lines.at(i);
        // A comment is recognised before any conversion and may be malformed.
        if (raw.startsWith('*'))
            continue;
        convertDosLetters(raw);
        int field = 0;
        NutrientEntry entry;
        if (!parseLine(fromWindows1252(raw), &field, &entry)) {
            result.status = NutrientCatalogueLoad::Status::FormatError;
            result.message = nutrientNameFileErrorText();
            result.line = static_cast<int>(i + 1);
            result.catalogue = NutrientCatalogue();
            return result;
        }
        // A later line with the same field number replaces the earlier one.
        result.catalogue.mEntries[static_cast<size_t>(field)] = entry;
    }
    return result;
}

NutrientCatalogueLoad NutrientCatalogue::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        NutrientCatalogueLoad result;
        result.status = NutrientCatalogueLoad::Status::CannotOpen;
        result.message = path + QStringLiteral(": ") + file.errorString();
        return result;
    }
    return fromBytes(file.readAll());
}

const NutrientEntry& NutrientCatalogue::entry(int field) const
{
    static const NutrientEntry empty;
    if (field < 0 || field >= kCatalogueSize)
        return empty;
    return mEntries[static_cast<size_t>(field)];
}

QString NutrientCatalogue::formatValue(int field, double value) const
{
    return formatFixed(value, decimals(field));
}

} // namespace velmora
