#pragma once

#include "nutrients/nutrientcatalogue.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace velmora {

// The nutrients the result views show and count: one flag per field number 0..86. The selection
// window shows the flags of 15..86 as check boxes (field 18 has none); its boxes become the flags
// on OK, and a loaded file's flags become its boxes (see checkBoxesAfterLoad).
class NutrientSelection
{
public:
    // Field numbers selected when the selection file is missing or has a line that is not a
    // number: kJ, kcal, protein, fat, carbohydrates, ascorbic acid, calcium, iron and fibre.
    static constexpr std::array<int, 9> kDefaultFields = {15, 16, 19, 20, 21, 28, 34, 36, 48};

    // The field number without a check box in the selection window.
    static constexpr int kFieldWithoutCheckBox = 18;

    // Whether the selection window has a check box for the field number (15..86 except 18).
    static constexpr bool hasCheckBox(int field)
    {
        return isNutrientField(field) && field != kFieldWithoutCheckBox;
    }

    // Whether the field number is selected; false outside 0..86.
    bool isSelected(int field) const;

    // Sets or clears the flag of a field number; numbers outside 0..86 are ignored.
    void setSelected(int field, bool selected);

    // Clears every flag.
    void clear() { mFlags.fill(false); }

    // Sets the flags of the nine default nutrients, keeping the others.
    void addDefaults();

    // The number of selected nutrients among field numbers 15..86.
    int selectedCount() const;

    // The selected nutrient field numbers 15..86 in ascending order.
    QList<int> selectedNutrientFields() const;

    // Clears every flag and reads the selection from the bytes of a selection or group file.
    // Each line starts with a field number (leading blanks allowed, the rest ignored). At a line
    // that is not a number reading stops and the defaults are added; numbers outside 0..86 are
    // skipped. Returns true when the defaults were added.
    bool loadFromBytes(const QByteArray& bytes);

    // Same as loadFromBytes for a file; a file that cannot be opened gives just the defaults.
    // Returns true when the defaults were added.
    bool loadFromFile(const QString& path);

    // The lines a saved selection consists of: one field number per selected check box, in
    // ascending order.
    QStringList toLines() const;

    // Keeps only the flags that have a check box, as saving does (field 18 and 0..14 go).
    void keepCheckBoxFieldsOnly();

    // Keeps only the check box flags and writes them to a file (Windows-1252, CR LF, atomic).
    // Returns false when the file could not be written; callers ignore that, the new flags
    // stay in force either way.
    bool saveToFile(const QString& path);

private:
    std::array<bool, kCatalogueSize> mFlags{};
};

// The object name of the selection window's check box for a field: "cbox" and the number, with
// the three spellings "Cbox20", "Cbox66" and "cBox67"; empty for a field without a box.
QString selectionCheckBoxName(int field);

// The Swedish caption of a field's check box: the catalogue label for the amino acids 66..83,
// the window's fixed caption for the others; empty for a field without a box.
QString selectionCheckBoxCaption(int field, const NutrientCatalogue& catalogue);

// Whether the selection window shows its amino acid heading: only when the catalogue's field 66
// is isoleucine (its label contains "ILE").
bool showsAminoAcidHeading(const NutrientCatalogue& catalogue);

// The path of the selection file: the calculation directory followed directly by "nvval.txt"
// (no separator, so "." gives ".nvval.txt"), resolved against the working directory when it is
// not absolute.
QString selectionFilePath(const QString& calculationDirectory, const QString& workingDirectory);

// The check boxes the selection window shows after a selection or group file was loaded into
// `loaded`: when the file was read to its end, exactly the loaded flags that have a box; when the
// defaults had to be added (file missing, or a line that is not a number), the boxes as they were
// with the nine defaults ticked as well.
NutrientSelection checkBoxesAfterLoad(const NutrientSelection& boxesBefore,
                                      const NutrientSelection& loaded, bool defaultsAdded);

// Title of the dialog in which "Spara" names a nutrient group file.
inline QString saveSelectionGroupTitle()
{
    return QStringLiteral("Spara valda näringsämnen");
}
// Title of the dialog in which "Hämta" chooses a nutrient group file.
inline QString openSelectionGroupTitle()
{
    return QStringLiteral("Hämta näringsämnesgrupp");
}
// The filter of both group file dialogs, in the form the platform's file dialogs take.
inline QString selectionGroupFilter()
{
    return QStringLiteral("nvval (*.nvval)");
}

// The path with its extension replaced by ".nvval" (added when the file name has none), as group
// files chosen in the save and open dialogs are named.
QString withNvvalExtension(const QString& path);

} // namespace velmora
