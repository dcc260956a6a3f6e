#pragma once

#include "nutrients/tablelayout.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace velmora {

// Field numbers 0..86 have a catalogue entry and a selection flag; 15..86 are the nutrients.
constexpr int kCatalogueSize = 87;

constexpr int kNutrientNameCapacity = 12;
constexpr int kNutrientUnitCapacity = 2;
constexpr int kNutrientLabelCapacity = 12;

// The nutrient slot (0..71) of a nutrient field number (15..86).
constexpr int slotOfField(int field)
{
    return field - kFirstNutrientField;
}

// The nutrient field number (15..86) of a nutrient slot (0..71).
constexpr int fieldOfSlot(int slot)
{
    return slot + kFirstNutrientField;
}

// Whether the field number is one of the 72 nutrients.
constexpr bool isNutrientField(int field)
{
    return field >= kFirstNutrientField && field <= kLastNutrientField;
}

// Whether the slot indexes one of the 72 nutrients.
constexpr bool isNutrientSlot(int slot)
{
    return slot >= 0 && slot < kNutrientCount;
}

// Display data of one field number: the short name and unit that label bars and columns, the
// label that captions lists, grid columns and check boxes, and the decimals values are shown with.
struct NutrientEntry
{
    QString name;
    QString unit;
    QString label;
    int decimals = 0;

    bool operator==(const NutrientEntry&) const = default;
};

struct NutrientCatalogueLoad;

// The names, units, labels and decimals of field numbers 0..86, read once at start-up from
// nvnamn.txt and read-only afterwards.
class NutrientCatalogue
{
public:
    // Reads a catalogue from the bytes of a nutrient name file.
    static NutrientCatalogueLoad fromBytes(const QByteArray& bytes);

    // Reads a catalogue from the nutrient name file at the given path.
    static NutrientCatalogueLoad fromFile(const QString& path);

    // The entry of a field number; an empty entry for numbers outside 0..86.
    const NutrientEntry& entry(int field) const;

    // The nutrient name of a field number (at most 12 characters).
    QString name(int field) const { return entry(field).name; }

    // The nutrient unit of a field number (at most 2 characters).
    QString unit(int field) const { return entry(field).unit; }

    // The nutrient label of a field number (at most 12 characters).
    QString label(int field) const { return entry(field).label; }

    // The number of decimals (0..9) a value of the field is shown with.
    int decimals(int field) const { return entry(field).decimals; }

    // The nutrient label of a slot 0..71, as written into the norm windows' header rows.
    QString labelOfSlot(int slot) const { return label(fieldOfSlot(slot)); }

    // A value of the field in fixed notation with the field's decimals and a point.
    QString formatValue(int field, double value) const;

private:
    std::array<NutrientEntry, kCatalogueSize> mEntries;
};

// Outcome of reading the nutrient name file. On `Ok` the catalogue is complete; on
// `CannotOpen` the message is the platform's file error; on `FormatError` the message is the
// fixed text the program shows before it ends, and `line` is the 1-based offending line.
struct NutrientCatalogueLoad
{
    enum class Status { Ok, CannotOpen, FormatError };

    Status status = Status::Ok;
    NutrientCatalogue catalogue;
    QString message;
    int line = 0;

    // Whether the catalogue was read completely.
    bool ok() const { return status == Status::Ok; }
};

// File name of the nutrient name file in the working directory.
inline QString nutrientNameFileName()
{
    return QStringLiteral("nvnamn.txt");
}

// The message shown before the program ends when a line of the nutrient name file is malformed.
inline QString nutrientNameFileErrorText()
{
    return QStringLiteral("Fel i namnfilen nvnamn.txt");
}

} // namespace velmora
