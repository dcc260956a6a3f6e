/*
 * Holds one selection flag per catalogue field and moves it between memory, text files and the
 * selection window's check boxes. Loading clears the flags and reads one leading number per line.
 * At the first line that is not a number it falls back to adding the nine defaults. Saving first
 * drops flags without a check box, then writes the rest one number per line. The free functions
 * map fields to check box names and captions, build file paths and decide which boxes to show
 * after a load.
 */
#include "nutrients/nutrientselection.h"

#include "base/textfile.h"

#include <QDir>
#include <optional>

namespace velmora {

namespace {

// The field number a selection line starts with: leading blanks, an optional sign and at least
// one digit; whatever follows is ignored. nullopt when the line does not start with a number.
// Very long digit runs saturate, so they land outside 0..86 like any other stray number.
std::optional<long long> leadingNumber(const QString& line)
{
    // Example: "  -3 x" gives -3, while "abc", "" or a lone "+" give nullopt because no digit
    // follows.
    qsizetype i = 0;
    while (i < line.size() && (line.at(i) == QLatin1Char(' ') || line.at(i) == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < line.size() && (line.at(i) == QLatin1Char('+') || line.at(i) == QLatin1Char('-'))) {
        negative = line.at(i) == QLatin1Char('-');
        ++i;
    }
    const qsizetype firstDigit = i;
    long long value = 0;
    while (i < line.size() && line.at(i) >= QLatin1Char('0') && line.at(i) <= QLatin1Char('9')) {
        // Once the value reaches a million, further digits are still consumed but not added, so it
        // stays below ten million and cannot overflow.
        if (value < 1'000'000)
            value = value * 10 + (line.at(i).unicode() - '0');
        ++i;
    }
    if (i == firstDigit)
        return std::nullopt;
    return negative ? -value : value;
}

constexpr int kFirstAminoAcidField = 66;
constexpr int kLastAminoAcidField = 83;

// Fixed check box captions of fields 15..86; nullptr where the box has none of its own (field 18
// has no box, the amino acids take the catalogue labels).
constexpr const char* kFixedCaptions[kNutrientCount] = {
    "kJ", "kcal", "vatten g", nullptr, "prot g", "fett g", "kolhydrater g", "retinol ug",
    "karoten ug", "retinol ekv ug", "D-vit ug", "tokoferol mg", "tiamin mg", "C-vit mg",
    "riboflavin mg", "niacin mg", "niacin ekv mg", "B6 mg", "B12 ug", "kalcium mg", "fosf mg",
    "järn mg", "magnesium mg", "natrium mg", "kalium mg", "zink mg", "fett mättat g",
    "fett enkelomättat g", "fett fleromättat g", "kolesterol mg", "monosackarider g",
    "disackarider g", "sackaros g", "fiber g", "alkohol g", "F4:0, smörsyra g",
    "F120, laurinsyra g", "F140, myristinsyra g", "F160, palmitinsyra g", "F180, stearinsyra g",
    "F200, arakidinsyra g", "F161, palmitoljesyra g", "F181, oljesyra g", "F182, linolsyra g",
    "F183, linolensyra g", "F204, arakidonsyra g", "F205, eikosapentaensyra g",
    "F225, dokosapentaensyra g", "F226, dekosahexaensyra", "folacin ug", "selen ug",
    // 66..83: amino acids, captioned from the catalogue
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Reserv 1", "Reserv 2",
    "Reserv 3"};

} // namespace

bool NutrientSelection::isSelected(int field) const
{
    // Out-of-range numbers read as unselected rather than indexing past the array.
    return field >= 0 && field < kCatalogueSize && mFlags[static_cast<size_t>(field)];
}

void NutrientSelection::setSelected(int field, bool selected)
{
    if (field >= 0 && field < kCatalogueSize)
        mFlags[static_cast<size_t>(field)] = selected;
}

void NutrientSelection::addDefaults()
{
    for (int field : kDefaultFields)
        setSelected(field, true);
}

int NutrientSelection::selectedCount() const
{
    int count = 0;
    // Flags 0..14 are never counted, even when set.
    for (int field = kFirstNutrientField; field <= kLastNutrientField; ++field)
        count += isSelected(field) ? 1 : 0;
    return count;
}

QList<int> NutrientSelection::selectedNutrientFields() const
{
    QList<int> fields;
    for (int field = kFirstNutrientField; field <= kLastNutrientField; ++field) {
        if (isSelected(field))
            fields.append(field);
    }
    return fields;
}

bool NutrientSelection::loadFromBytes(const QByteArray& bytes)
{
    // Clearing first makes a file replace the selection rather than add to it.
    clear();
    for (const QString& line : decodeLines(bytes)) {
        const std::optional<long long> number = leadingNumber(line);
        if (!number) {
            // Flags set by earlier lines are kept, and the defaults are added to them. Lines after
            // the first non-number are never read, and an empty line counts as a non-number.
            addDefaults();
            return true;
        }
        // Files are expected to hold only 0..86; a stray number is skipped rather than written
        // past the flags or allowed to spoil the rest of the file.
        if (*number >= 0 && *number < kCatalogueSize)
            setSelected(static_cast<int>(*number), true);
    }
    // False means the whole file was read as numbers, so no defaults were added.
    return false;
}

bool NutrientSelection::loadFromFile(const QString& path)
{
    const std::optional<QByteArray> bytes = readBytes(path);
    // A file that cannot be read counts as missing, and the selection becomes exactly the
    // defaults.
    if (!bytes) {
        clear();
        addDefaults();
        return true;
    }
    return loadFromBytes(*bytes);
}

QStringList NutrientSelection::toLines() const
{
    QStringList lines;
    for (int field = kFirstNutrientField; field <= kLastNutrientField; ++field) {
        // Only fields with a check box are written, so 18 and anything below 15 never reach the
        // file.
        if (hasCheckBox(field) && isSelected(field))
            lines.append(QString::number(field));
    }
    return lines;
}

void NutrientSelection::keepCheckBoxFieldsOnly()
{
    for (int field = 0; field < kCatalogueSize; ++field) {
        if (!hasCheckBox(field))
            setSelected(field, false);
    }
}

bool NutrientSelection::saveToFile(const QString& path)
{
    // This changes the in-memory flags too, so after saving they match what was meant to be
    // written, even when writing fails.
    keepCheckBoxFieldsOnly();
    return writeTextLines(path, toLines());
}

QString selectionCheckBoxName(int field)
{
    if (!NutrientSelection::hasCheckBox(field))
        return QString();
    switch (field) {
    case 20:
        return QStringLiteral("Cbox20");
    case 66:
        return QStringLiteral("Cbox66");
    case 67:
        return QStringLiteral("cBox67");
    default:
        // Any other boxed field follows the pattern; for example, 48 gives "cbox48".
        return QStringLiteral("cbox") + QString::number(field);
    }
}

QString selectionCheckBoxCaption(int field, const NutrientCatalogue& catalogue)
{
    if (!NutrientSelection::hasCheckBox(field))
        return QString();
    // The two checks above keep every nullptr entry of kFixedCaptions (field 18 and the amino
    // acids) from being read.
    if (field >= kFirstAminoAcidField && field <= kLastAminoAcidField)
        return catalogue.label(field);
    return QString::fromUtf8(kFixedCaptions[slotOfField(field)]);
}

bool showsAminoAcidHeading(const NutrientCatalogue& catalogue)
{
    // The match is case-sensitive, so a label spelled "Ile" hides the heading.
    return catalogue.label(kFirstAminoAcidField).contains(QLatin1String("ILE"));
}

QString selectionFilePath(const QString& calculationDirectory, const QString& workingDirectory)
{
    // Plain concatenation on purpose: existing installations name their selection file this way.
    return QDir(workingDirectory).filePath(calculationDirectory + QStringLiteral("nvval.txt"));
}

NutrientSelection checkBoxesAfterLoad(const NutrientSelection& boxesBefore,
                                      const NutrientSelection& loaded, bool defaultsAdded)
{
    NutrientSelection boxes;
    if (defaultsAdded) {
        // After a fallback the partly loaded flags are discarded; the boxes shown before keep
        // their ticks and gain the defaults.
        boxes = boxesBefore;
        boxes.addDefaults();
    } else {
        boxes = loaded;
    }
    // All nine defaults have check boxes, so this step never removes them; it drops only flags
    // 0..14 and 18.
    boxes.keepCheckBoxFieldsOnly();
    return boxes;
}

QString withNvvalExtension(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // The dot must come after the last slash, so a dot in a directory name is left alone:
    // "a.b/grupp" becomes "a.b/grupp.nvval" and "grupp.txt" becomes "grupp.nvval".
    const QString base = dot > slash ? path.left(dot) : path;
    return base + QStringLiteral(".nvval");
}

} // namespace velmora
