#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>
#include <vector>

namespace velmora {

class FoodRegisters;
class Table;

// Capacities, in characters, of the fixed-width texts of a food index record.
constexpr int kIndexCodeCapacity = 22;
constexpr int kIndexNameCapacity = 80;
constexpr int kIndexUnitCapacity = 16;
constexpr int kIndexPortionCapacity = 8;
constexpr int kIndexGroupCapacity = 30;

// The descriptive fields of one register row as the food list needs them.
struct FoodIndexRecord
{
    QString code;
    QString name;    // at most 80 characters
    QString unit;    // at most 16
    QString portion; // grams of one unit as text, at most 8
    QString group;   // Grupp1 of a national food, the company of a commercial product
};

// One record with what the search compares, worked out once when the index is built.
struct FoodIndexEntry
{
    // Marks in the upper-cased name.
    enum Flag : unsigned {
        Placeholder = 1u << 0, // exactly "RESERV"
        Expired = 1u << 1,     // contains "UTGÅ"
        Norwegian = 1u << 2,   // contains "/NO"
        Danish = 1u << 3,      // contains "/DK"
    };

    FoodIndexRecord record;
    QString upperName;  // the name in capitals (upperCase1252)
    QString upperGroup; // the group in capitals
    QString upperCode;  // the code in capitals
    QString keyLine;    // the key line of the food list
    unsigned flags = 0;

    // Whether the name carries a mark.
    bool has(Flag f) const { return (flags & f) != 0; }
};

// One item of the manufacturer box pair: the name shown and the key a product code contains.
struct ManufacturerItem
{
    QString name;
    QString key;
};

// The in-memory index of every food register and both recipe registers, one section per
// register in the order of that register's name index, from which the food list is filled
// without touching the tables. Start-up builds it once; the commercial section is read on
// demand; the own-food and recipe sections are rebuilt when their registers are tidied.
class FoodIndex
{
public:
    // The sections, in the order the keyword search lists them.
    enum class Section { National, Manufacturer, Own, Commercial, OwnRecipes, GeneralRecipes };
    static constexpr int kSectionCount = 6;

    // The most records a section holds; the rows of a larger register beyond it are left out.
    static int capacity(Section section);

    // The table a section is read from: lunova100, fabrikant, egna, dabas, recept, recept2.
    static QString tableName(Section section);

    // Builds the start-up sections (national, manufacturer, own, both recipe registers) and the
    // group lists from the registers' open tables and the two recipe tables; the commercial
    // section stays unread. False, with errorString() naming the table, when a table cannot be
    // read; the sections read so far stay.
    bool buildStartupIndexes(const FoodRegisters& registers, Table& ownRecipes,
                             Table& generalRecipes);

    // As above, opening the five tables from `directory` just for the reading.
    bool buildStartupIndexes(const QString& directory);

    // Rebuilds one section from its register's table, in the order of the register's name
    // index ("livsmedel", for recipes "rubrikindex"), replacing the section's old records and
    // count; the table keeps its selected index and current row. Recipes get the codes
    // "receptegna" or "receptallm" followed by their 0-based position. `progress`, when given,
    // is called after each record with the number read so far. False when the table cannot be
    // read; the records read until then stay. The commercial section is read with
    // loadCommercial(), which also fills the company list.
    bool readSection(Section section, Table& table,
                     const std::function<void(int count)>& progress = {});

    // Reads the commercial section from the open dabas table, calls `progress` after every
    // record with the number read so far and commercialProgressText() of it, and adds each new
    // company to the company list. The section counts as loaded afterwards even when the
    // reading failed part way (then false).
    bool loadCommercial(Table& dabas,
                        const std::function<void(int count, const QString& text)>& progress = {});

    // Same, opening dabas from `directory`.
    bool loadCommercial(const QString& directory,
                        const std::function<void(int count, const QString& text)>& progress = {});

    // Whether the commercial section has been read.
    bool commercialLoaded() const { return mCommercialLoaded; }

    // The entries of a section, in index order.
    const std::vector<FoodIndexEntry>& entries(Section section) const
    {
        return mSections[int(section)].entries;
    }

    // The number of records of a section.
    int count(Section section) const { return int(entries(section).size()); }

    // Whether the section's register held more rows than the section's capacity, so that the
    // last ones are missing from the index.
    bool overflowed(Section section) const { return mSections[int(section)].overflowed; }

    // A message for every section whose register did not fit (empty when all did).
    QStringList capacityMessages() const;

    // The record of a recipe code ("receptegna3", "receptallm0") from its recipe section, or
    // nullptr when no entry has that code.
    const FoodIndexRecord* recipeByCode(const QString& code) const;

    // The hidden group list: the header given at build, then "Bröd" and every other group of
    // the national section, each once, sorted.
    const QStringList& groupListCopy() const { return mGroupCopy; }

    // The visible group list for the national-table boxes: `header`, then every non-empty item
    // of the hidden copy after its first that passes: holding "/No" only when Norwegian food is
    // shown, lacking it only when Swedish food is.
    QStringList visibleGroups(bool swedish, bool norwegian,
                              const QString& header = defaultGroupHeader()) const;

    // The company box: "  Select company" and then every company of the commercial section,
    // sorted.
    QStringList companies() const;

    // Why the last build or read failed.
    QString errorString() const { return mError; }

    // The first item of the group boxes in Swedish.
    static QString defaultGroupHeader() { return QStringLiteral(" Livsmedelsgrupper"); }

    // The first item of the company box.
    static QString companyHeader() { return QStringLiteral("  Select company"); }

    // The status text while the commercial register is read: the count and " products.
    // Wait!!!".
    static QString commercialProgressText(int count);

    // The manufacturer box pair: "Fabrikanter" and the makers with the keys their product codes
    // contain.
    static const std::vector<ManufacturerItem>& manufacturers();

private:
    struct SectionData
    {
        std::vector<FoodIndexEntry> entries;
        bool overflowed = false;
    };

    void buildGroupLists(const QString& header);

    std::array<SectionData, kSectionCount> mSections;
    QStringList mGroupCopy;
    QStringList mCompanies; // sorted, without the header
    bool mCommercialLoaded = false;
    QString mError;
};

// The key line of a food list line: name + "{" + code + "}" + portion + "@" + unit.
QString foodKeyLine(const QString& name, const QString& code, const QString& portion,
                    const QString& unit);

// The parts of a key line.
struct KeyLineParts
{
    QString code;
    QString portion;
    QString unit;
};

// The code of a key line: the text between its first "{" and the first "}" after it; empty when
// the line has none (a section header). When the key line begins with `visibleName`, the
// search starts after the name, so that braces in a food's name cannot take the place of its
// code.
QString codeOfKeyLine(const QString& keyLine, const QString& visibleName = QString());

// The code, portion and unit of a key line, read as codeOfKeyLine() reads the code: the portion
// runs from after the "}" to the first "@", the unit is the rest.
KeyLineParts parseKeyLine(const QString& keyLine, const QString& visibleName = QString());

} // namespace velmora
