/*
 * Keeps the five food register tables, opened together from one directory, and looks foods up in
 * them by code or by article number. Look-ups find nothing until openAll() succeeds, because
 * table() hands out the owned tables and their slots stay empty while closed. A look-up walks a
 * list of register names and moves each table to its primary index. It positions the table on the
 * code with findKey() and copies the current row into a FoodRecord through readFoodRecord().
 * Look-ups change the index and current row of the shared tables.
 */
#include "nutrients/foodregisters.h"

#include "nutrients/table.h"

namespace velmora {

namespace {

const std::array<QString, 5>& registerNames()
{
    // This order is the slot order of mTables: openAll() opens the tables in it, and table() maps
    // a name to the slot at the same position.
    static const std::array<QString, 5> names{kNationalRegister, kArchiveRegister,
                                              kManufacturerRegister, kOwnRegister,
                                              kCommercialRegister};
    return names;
}

} // namespace

FoodRegisters::FoodRegisters() = default;
FoodRegisters::~FoodRegisters() = default;

bool FoodRegisters::openAll(const QString& directory)
{
    // Closing first means a failed call leaves nothing open, including the registers of an earlier
    // directory.
    close();
    mError.clear();
    std::array<std::unique_ptr<Table>, 5> opened;
    for (size_t i = 0; i < opened.size(); ++i) {
        opened[i] = std::make_unique<Table>();
        if (!opened[i]->open(directory, registerNames()[i])) {
            mError = opened[i]->errorString();
            return false; // the ones opened so far close with `opened`
        }
    }
    // The tables are installed only after all five are open, so mTables never holds part of a set.
    mTables = std::move(opened);
    mOpen = true;
    return true;
}

void FoodRegisters::close()
{
    for (auto& t : mTables)
        t.reset();
    mOpen = false;
}

Table* FoodRegisters::table(const QString& registerName) const
{
    const auto& names = registerNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == registerName)
            return mTables[i].get();
    return nullptr;
}

std::optional<FoodRecord> FoodRegisters::findFoodIn(const QString& code,
                                                    const QStringList& registers) const
{
    for (const QString& name : registers) {
        Table* t = table(name);
        if (!t)
            continue;
        // Codes are keys of the primary index, whatever order a window left the table in.
        if (!t->indexName().isEmpty() && !t->setIndex(QString()))
            continue;
        // findKey() makes the found row current, and readFoodRecord() reads that row; the index
        // switch above is left in place afterwards.
        if (t->findKey(code))
            return readFoodRecord(*t);
    }
    return std::nullopt;
}

std::optional<FoodRecord> FoodRegisters::findFood(const QString& code) const
{
    return findFoodIn(code, foodLookupOrder());
}

std::optional<FoodRecord> FoodRegisters::findFoodForCalculationFile(const QString& code) const
{
    return findFoodIn(code, calculationFileLookupOrder());
}

QString FoodRegisters::nationalCodeForArticleNumber(const QString& articleNumber) const
{
    Table* t = table(kNationalRegister);
    // Most national foods have no article number; an empty one must not match them all.
    if (!t || articleNumber.trimmed().isEmpty())
        return {};
    // The previous index is put back whether or not the search found a row.
    const QString previousIndex = t->indexName();
    QString code;
    if (t->setIndex(QStringLiteral("grossartnr")) && t->findKey(articleNumber))
        code = t->text(QStringLiteral("Kod"));
    t->setIndex(previousIndex);
    return code;
}

QStringList foodLookupOrder()
{
    return {kNationalRegister, kManufacturerRegister, kOwnRegister, kCommercialRegister};
}

QStringList calculationFileLookupOrder()
{
    return {kNationalRegister, kArchiveRegister, kManufacturerRegister, kOwnRegister,
            kCommercialRegister};
}

FoodRecord readFoodRecord(const Table& t)
{
    const FoodRecordColumns columns = FoodRecordColumns::find(
        [&t](const QString& name) { return t.fieldPosition(name); }, t.fieldCount());
    return foodRecordFromRow(t.name(), columns, [&t](int position) { return t.value(position); });
}

QString foodNotFoundMessage(const QString& code)
{
    return QStringLiteral("Livsmedel med nr ") + code + QStringLiteral(" finns ej.");
}

} // namespace velmora
