/*
 * Builds and keeps in memory an index of six food and recipe tables, one vector of precomputed
 * entries per section, so the food list can be filled and searched without reading the tables
 * again. readSection() streams a table's rows through Table::readRows into FoodIndexEntry records,
 * stops at a per-section capacity and flags the overflow. buildStartupIndexes() reads five
 * sections and then derives the group list from the national section; loadCommercial() reads the
 * sixth and extends the sorted company list. mError carries the latest failure, and the free
 * functions build and split the "name{code}portion@unit" key lines.
 */
#include "nutrients/foodindex.h"

#include "base/lettercase.h"
#include "base/sortedlist.h"
#include "nutrients/foodregisters.h"
#include "nutrients/table.h"

#include <QLocale>
#include <QSet>

namespace velmora {

namespace {

// Record limits per section, in Section order; a register with more rows is cut at this count and
// its section marked overflowed.
constexpr std::array<int, FoodIndex::kSectionCount> kCapacities{6001, 2001, 2001, 11001, 801, 801};

QString fieldText(const QVariant& v)
{
    if (v.isNull())
        return {};
    // Doubles use the shortest text that reads back as the same value, so a portion of 2.5 shows
    // as "2.5".
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    return v.toString();
}

bool isRecipeSection(FoodIndex::Section s)
{
    return s == FoodIndex::Section::OwnRecipes || s == FoodIndex::Section::GeneralRecipes;
}

QString recipeCodePrefix(FoodIndex::Section s)
{
    return s == FoodIndex::Section::OwnRecipes ? QStringLiteral("receptegna")
                                               : QStringLiteral("receptallm");
}

FoodIndexEntry makeEntry(FoodIndexRecord record)
{
    FoodIndexEntry e;
    // The code is a key: cut short it could name another food, so it is kept whole.
    record.name.truncate(kIndexNameCapacity);
    record.unit.truncate(kIndexUnitCapacity);
    record.portion.truncate(kIndexPortionCapacity);
    record.group.truncate(kIndexGroupCapacity);
    // The upper-cased copies are taken from the truncated texts, so the search compares what the
    // list shows.
    e.upperName = upperCase1252(record.name);
    e.upperGroup = upperCase1252(record.group);
    e.upperCode = upperCase1252(record.code);
    e.keyLine = foodKeyLine(record.name, record.code, record.portion, record.unit);
    // The placeholder mark needs the whole name to be "RESERV"; the other marks need their text
    // only somewhere in the upper-cased name, so "Brunost/No" is marked Norwegian.
    if (e.upperName == QLatin1String("RESERV"))
        e.flags |= FoodIndexEntry::Placeholder;
    if (e.upperName.contains(QStringLiteral("UTGÅ")))
        e.flags |= FoodIndexEntry::Expired;
    if (e.upperName.contains(QLatin1String("/NO")))
        e.flags |= FoodIndexEntry::Norwegian;
    if (e.upperName.contains(QLatin1String("/DK")))
        e.flags |= FoodIndexEntry::Danish;
    e.record = std::move(record);
    return e;
}

// Opens a table for one build and says which one failed.
bool openTable(Table& t, const QString& directory, const QString& name, QString* error)
{
    if (t.open(directory, name))
        return true;
    *error = t.errorString();
    return false;
}

} // namespace

int FoodIndex::capacity(Section section)
{
    return kCapacities[int(section)];
}

QString FoodIndex::tableName(Section section)
{
    switch (section) {
    case Section::National:
        return kNationalRegister;
    case Section::Manufacturer:
        return kManufacturerRegister;
    case Section::Own:
        return kOwnRegister;
    case Section::Commercial:
        return kCommercialRegister;
    case Section::OwnRecipes:
        return QStringLiteral("recept");
    case Section::GeneralRecipes:
        return QStringLiteral("recept2");
    }
    return {};
}

bool FoodIndex::readSection(Section section, Table& table,
                            const std::function<void(int count)>& progress)
{
    SectionData& data = mSections[int(section)];
    // The section and the error are reset before anything can fail, so a failed read leaves an
    // empty or partial section and a fresh message.
    data.entries.clear();
    data.overflowed = false;
    mError.clear();

    QStringList fields;
    QString indexName;
    // Recipes supply only a title and a base portion; food registers supply code, name, portion
    // and unit, with Grupp1 added for the national and commercial ones.
    if (isRecipeSection(section)) {
        fields = {QStringLiteral("Rubrik"), QStringLiteral("GrundPort")};
        indexName = QStringLiteral("rubrikindex");
    } else {
        fields = {QStringLiteral("Kod"), QStringLiteral("Livsmedel"),
                  QStringLiteral("Portionsstorlek"), QStringLiteral("Enhet")};
        if (section == Section::National || section == Section::Commercial)
            fields << QStringLiteral("Grupp1");
        indexName = QStringLiteral("livsmedel");
    }
    QVector<int> positions;
    for (const QString& f : fields) {
        const int p = table.fieldPosition(f);
        // A missing field ends the read before any row is taken, with a message naming the table
        // and the field.
        if (p < 0) {
            mError = QStringLiteral("Tabellen %1 saknar fältet %2.").arg(table.name(), f);
            return false;
        }
        positions << p;
    }

    const int cap = capacity(section);
    // Reserves for the reported row count clamped to 0..capacity, so a negative count reserves
    // nothing and a large table reserves no more than the section can hold.
    data.entries.reserve(std::min(std::max(table.recordCount(), 0), cap));
    const QString prefix = isRecipeSection(section) ? recipeCodePrefix(section) : QString();
    const bool ok = table.readRows(indexName, positions, [&](const QVector<QVariant>& v) {
        // Stops on the row after the capacity is reached: with a cap of 801, the 802nd row sets
        // overflowed and returns false instead of being stored.
        if (int(data.entries.size()) >= cap) {
            data.overflowed = true;
            return false;
        }
        FoodIndexRecord r;
        if (isRecipeSection(section)) {
            // The code is the position before the push, so the first own recipe becomes
            // "receptegna0"; recipeByCode() depends on this.
            r.code = prefix + QString::number(data.entries.size());
            r.name = fieldText(v[0]);
            r.portion = fieldText(v[1]);
        } else {
            r.code = fieldText(v[0]);
            r.name = fieldText(v[1]);
            r.portion = fieldText(v[2]);
            r.unit = fieldText(v[3]);
            // Only the national and commercial reads ask for a fifth field.
            if (v.size() > 4)
                r.group = fieldText(v[4]);
        }
        data.entries.push_back(makeEntry(std::move(r)));
        if (progress)
            progress(int(data.entries.size()));
        return true;
    });
    if (!ok)
        mError = table.errorString();
    return ok;
}

bool FoodIndex::buildStartupIndexes(const FoodRegisters& registers, Table& ownRecipes,
                                    Table& generalRecipes)
{
    const std::array<std::pair<Section, Table*>, 5> sources{{
        {Section::National, registers.table(kNationalRegister)},
        {Section::Manufacturer, registers.table(kManufacturerRegister)},
        {Section::Own, registers.table(kOwnRegister)},
        {Section::OwnRecipes, &ownRecipes},
        {Section::GeneralRecipes, &generalRecipes},
    }};
    bool ok = true;
    QString firstError;
    // A section whose table is missing or closed is emptied and counted as a failure; the loop
    // goes on so later sections are still read, and firstError keeps the first failure's message.
    for (const auto& [section, table] : sources) {
        if (!table || !table->isOpen()) {
            mSections[int(section)] = {};
            mError = QStringLiteral("Tabellen %1 är inte öppen.").arg(tableName(section));
        } else if (readSection(section, *table)) {
            continue;
        }
        if (ok)
            firstError = mError;
        ok = false;
    }
    // Runs even after a failure, so the group list follows whatever the national section now
    // holds.
    buildGroupLists(defaultGroupHeader());
    // Replaces any later message with the first one; empty when every section was read.
    mError = firstError;
    return ok;
}

bool FoodIndex::buildStartupIndexes(const QString& directory)
{
    const std::array<Section, 5> sections{Section::National, Section::Manufacturer, Section::Own,
                                          Section::OwnRecipes, Section::GeneralRecipes};
    bool ok = true;
    QString firstError;
    for (Section section : sections) {
        Table t;
        QString error;
        if (!openTable(t, directory, tableName(section), &error)) {
            mSections[int(section)] = {};
            mError = error;
        } else if (readSection(section, t)) {
            continue;
        }
        if (ok)
            firstError = mError;
        ok = false;
    }
    buildGroupLists(defaultGroupHeader());
    mError = firstError;
    return ok;
}

bool FoodIndex::loadCommercial(Table& dabas,
                               const std::function<void(int count, const QString& text)>& progress)
{
    const bool ok = readSection(Section::Commercial, dabas, [&](int count) {
        if (progress)
            progress(count, commercialProgressText(count));
    });
    // Companies already listed are skipped, so a repeated load adds only new ones; the whole list
    // is sorted again each time.
    QSet<QString> known(mCompanies.begin(), mCompanies.end());
    for (const FoodIndexEntry& e : entries(Section::Commercial)) {
        // An empty company would only add a blank line that finds every "/" in a name.
        if (!e.record.group.isEmpty() && !known.contains(e.record.group)) {
            known.insert(e.record.group);
            mCompanies << e.record.group;
        }
    }
    sortListItems(mCompanies);
    // Set whether or not the read succeeded, as the directory overload also does when the table
    // cannot be opened.
    mCommercialLoaded = true;
    return ok;
}

bool FoodIndex::loadCommercial(const QString& directory,
                               const std::function<void(int count, const QString& text)>& progress)
{
    Table t;
    QString error;
    if (!openTable(t, directory, kCommercialRegister, &error)) {
        mSections[int(Section::Commercial)] = {};
        mCommercialLoaded = true;
        mError = error;
        return false;
    }
    return loadCommercial(t, progress);
}

QStringList FoodIndex::capacityMessages() const
{
    QStringList messages;
    // Each overflowed section adds one message; both %2 markers take the same capacity value.
    for (int s = 0; s < kSectionCount; ++s)
        if (mSections[s].overflowed)
            messages << QStringLiteral("Tabellen %1 har fler än %2 poster; bara de %2 första "
                                       "finns med i sökningen.")
                            .arg(tableName(Section(s)))
                            .arg(kCapacities[s]);
    return messages;
}

const FoodIndexRecord* FoodIndex::recipeByCode(const QString& code) const
{
    for (Section s : {Section::OwnRecipes, Section::GeneralRecipes}) {
        const QString prefix = recipeCodePrefix(s);
        if (!code.startsWith(prefix))
            continue;
        bool isNumber = false;
        // "receptallm3" fails the own-recipe prefix, then parses to 3 in the general section and
        // returns entry 3 if it exists. "receptallm03" also parses to 3, but entry 3's code
        // "receptallm3" differs, so it gives nullptr.
        const int n = code.mid(prefix.size()).toInt(&isNumber);
        const auto& list = entries(s);
        if (isNumber && n >= 0 && n < int(list.size()) && list[n].record.code == code)
            return &list[n].record;
    }
    return nullptr;
}

void FoodIndex::buildGroupLists(const QString& header)
{
    // "Bröd" is seeded so it is listed even when no national food carries it; after sorting it
    // takes its alphabetical place and only the header stays first.
    QStringList groups{QStringLiteral("Bröd")};
    QSet<QString> known(groups.begin(), groups.end());
    for (const FoodIndexEntry& e : entries(Section::National)) {
        const QString& g = e.record.group;
        if (!g.isEmpty() && !known.contains(g)) {
            known.insert(g);
            groups << g;
        }
    }
    sortListItems(groups);
    mGroupCopy = QStringList{header} + groups;
}

QStringList FoodIndex::visibleGroups(bool swedish, bool norwegian, const QString& header) const
{
    QStringList visible{header};
    // Starts at 1 to skip the header stored in the copy, which the given `header` replaces. The
    // "/No" test is case-sensitive as written, unlike the "/NO" test on the upper-cased names.
    for (qsizetype i = 1; i < mGroupCopy.size(); ++i) {
        const QString& g = mGroupCopy[i];
        if (g.isEmpty())
            continue;
        const bool isNorwegian = g.contains(QLatin1String("/No"));
        if (isNorwegian ? norwegian : swedish)
            visible << g;
    }
    return visible;
}

QStringList FoodIndex::companies() const
{
    return QStringList{companyHeader()} + mCompanies;
}

QString FoodIndex::commercialProgressText(int count)
{
    return QString::number(count) + QStringLiteral(" products. Wait!!!");
}

const std::vector<ManufacturerItem>& FoodIndex::manufacturers()
{
    // Built on the first call and shared by every later call.
    static const std::vector<ManufacturerItem> items{
        {QStringLiteral("Fabrikanter"), QStringLiteral("Fabrikanter")},
        {QStringLiteral("Abbot"), QStringLiteral("Abbo")},
        {QStringLiteral("ACO"), QStringLiteral("ACO")},
        {QStringLiteral("Carlshamn"), QStringLiteral("Carl")},
        {QStringLiteral("Coop"), QStringLiteral("Coop")},
        {QStringLiteral("EkoGo"), QStringLiteral("EKOG")},
        {QStringLiteral("Findus"), QStringLiteral("Find")},
        {QStringLiteral("Fresenius"), QStringLiteral("Fres")},
        {QStringLiteral("Fria bröd, glutenfritt"), QStringLiteral("Fria")},
        {QStringLiteral("GoGreen"), QStringLiteral("Gog")},
        {QStringLiteral("ICA"), QStringLiteral("ica")},
        {QStringLiteral("M Johnsson"), QStringLiteral("Mj")},
        {QStringLiteral("Nestlé"), QStringLiteral("Nest")},
        {QStringLiteral("Novartis"), QStringLiteral("NMN")},
        {QStringLiteral("Nutricia"), QStringLiteral("Nutr")},
        {QStringLiteral("Nyform"), QStringLiteral("nyf")},
        {QStringLiteral("Oatly"), QStringLiteral("Oatl")},
        {QStringLiteral("Semper"), QStringLiteral("Semp")},
        {QStringLiteral("Skånemejerier"), QStringLiteral("Skån")},
        {QStringLiteral("Unilever"), QStringLiteral("Unbe")},
        {QStringLiteral("Vitaflo"), QStringLiteral("vflo")},
    };
    return items;
}

QString foodKeyLine(const QString& name, const QString& code, const QString& portion,
                    const QString& unit)
{
    // "Mjölk", "123", "100" and "g" give "Mjölk{123}100@g".
    return name + QLatin1Char('{') + code + QLatin1Char('}') + portion + QLatin1Char('@') + unit;
}

KeyLineParts parseKeyLine(const QString& keyLine, const QString& visibleName)
{
    KeyLineParts parts;
    // When the line starts with the visible name, the search skips past it: for the line
    // "A{b}{7}1@st" and the name "A{b}" it starts at 4 and finds the code "7", not "b".
    const qsizetype from =
        !visibleName.isEmpty() && keyLine.startsWith(visibleName) ? visibleName.size() : 0;
    const qsizetype open = keyLine.indexOf(QLatin1Char('{'), from);
    // Without a "{", or without a "}" after it, every part stays empty.
    if (open < 0)
        return parts;
    const qsizetype close = keyLine.indexOf(QLatin1Char('}'), open + 1);
    if (close < 0)
        return parts;
    parts.code = keyLine.mid(open + 1, close - open - 1);
    const qsizetype at = keyLine.indexOf(QLatin1Char('@'), close + 1);
    // Without an "@" the portion runs to the end of the line and the unit stays empty.
    parts.portion = keyLine.mid(close + 1, at < 0 ? -1 : at - close - 1);
    if (at >= 0)
        parts.unit = keyLine.mid(at + 1);
    return parts;
}

QString codeOfKeyLine(const QString& keyLine, const QString& visibleName)
{
    return parseKeyLine(keyLine, visibleName).code;
}

} // namespace velmora
