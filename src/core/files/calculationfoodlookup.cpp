#include "files/calculationfoodlookup.h"

#include "nutrients/table.h"

#include <QFileInfo>

namespace velmora {

CalculationFoodLookup::CalculationFoodLookup(const FoodRegisters* registers) : mRegisters(registers)
{
}

CalculationFoodLookup::~CalculationFoodLookup() = default;

void CalculationFoodLookup::setRegisters(const FoodRegisters* registers)
{
    mRegisters = registers;
    forgetFoods();
}

void CalculationFoodLookup::forgetFoods()
{
    mCurrentLayoutFoods.clear();
    mEarlierLayoutFoods.clear();
    mArticleCodes.clear();
    mArticleIndexTried = false;
}

Table* CalculationFoodLookup::articleIndex()
{
    if (!mRegisters || !mRegisters->isOpen())
        return nullptr;
    const Table* national = mRegisters->table(kNationalRegister);
    if (!national || !national->isOpen())
        return nullptr;
    // The registers may have been opened again from another directory since.
    if (mArticleIndex && mArticleIndexFile == national->filePath())
        return mArticleIndex.get();
    if (mArticleIndexTried)
        return nullptr;
    mArticleIndexTried = true;
    mArticleIndex.reset();
    auto table = std::make_unique<Table>();
    const QFileInfo file(national->filePath());
    if (!table->open(file.absolutePath(), kNationalRegister) ||
        !table->setIndex(QStringLiteral("grossartnr")))
        return nullptr;
    mArticleIndex = std::move(table);
    mArticleIndexFile = national->filePath();
    return mArticleIndex.get();
}

QString CalculationFoodLookup::codeForArticleNumber(const QString& articleNumber)
{
    // Most national foods have no article number; a blank one must not match them all.
    if (articleNumber.trimmed().isEmpty())
        return {};
    const auto known = mArticleCodes.find(articleNumber);
    if (known != mArticleCodes.end())
        return known->second;
    QString code;
    if (Table* index = articleIndex(); index && index->findKey(articleNumber))
        code = index->text(QStringLiteral("Kod"));
    mArticleCodes.emplace(articleNumber, code);
    return code;
}

const FoodRecord* CalculationFoodLookup::find(const QString& code, const QStringList& order,
                                              FoodCache& cache)
{
    if (!mRegisters || !mRegisters->isOpen())
        return nullptr;
    auto known = cache.find(code);
    if (known == cache.end())
        known = cache.emplace(code, mRegisters->findFoodIn(code, order)).first;
    return known->second ? &*known->second : nullptr;
}

const FoodRecord* CalculationFoodLookup::findForCurrentLayout(const QString& code)
{
    static const QStringList order = calculationFileLookupOrder();
    return find(code, order, mCurrentLayoutFoods);
}

const FoodRecord* CalculationFoodLookup::findForEarlierLayout(const QString& code)
{
    static const QStringList order = earlierLayoutLookupOrder();
    return find(code, order, mEarlierLayoutFoods);
}

QStringList earlierLayoutLookupOrder()
{
    return {kNationalRegister, kManufacturerRegister, kOwnRegister};
}

} // namespace velmora
