#pragma once

#include "nutrients/foodregisters.h"

#include <QString>
#include <memory>
#include <optional>
#include <unordered_map>

namespace velmora {

class Table;

// The register look-ups that reading a calculation file makes: the wholesaler article number
// of the national register, and a food by code in the order each layout uses. A calculation
// names the same food on many rows and days, so every answer is kept until forgetFoods(); the
// article number index is held open on its own connection, because switching the national
// register's index back and forth costs far more than the look-up itself.
class CalculationFoodLookup
{
public:
    // A look-up over the given registers; without registers (nullptr) no code is found.
    explicit CalculationFoodLookup(const FoodRegisters* registers = nullptr);
    ~CalculationFoodLookup();
    CalculationFoodLookup(const CalculationFoodLookup&) = delete;
    CalculationFoodLookup& operator=(const CalculationFoodLookup&) = delete;

    // Changes the registers looked in, forgetting every answer.
    void setRegisters(const FoodRegisters* registers);

    // Forgets the foods and article numbers found so far (the registers may have changed).
    void forgetFoods();

    // The code of the national food whose wholesaler article number is `articleNumber`, or an
    // empty text when there is none (a blank number never matches).
    QString codeForArticleNumber(const QString& articleNumber);

    // The food with this code from lunova100, lunova2005, fabrikant, egna or dabas, the first
    // that holds it; nullptr when none does. The pointer stays valid until forgetFoods().
    const FoodRecord* findForCurrentLayout(const QString& code);

    // The same in the order lunova100, fabrikant, egna, as the earlier layout looks foods up.
    const FoodRecord* findForEarlierLayout(const QString& code);

private:
    using FoodCache = std::unordered_map<QString, std::optional<FoodRecord>>;
    const FoodRecord* find(const QString& code, const QStringList& order, FoodCache& cache);
    Table* articleIndex();

    const FoodRegisters* mRegisters = nullptr;
    FoodCache mCurrentLayoutFoods;
    FoodCache mEarlierLayoutFoods;
    std::unordered_map<QString, QString> mArticleCodes;
    std::unique_ptr<Table> mArticleIndex;
    QString mArticleIndexFile;
    bool mArticleIndexTried = false;
};

// The order in which the earlier layout looks a code up: lunova100, fabrikant, egna.
QStringList earlierLayoutLookupOrder();

} // namespace velmora
