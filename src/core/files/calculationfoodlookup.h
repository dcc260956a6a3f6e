#pragma once

#include "nutrients/foodregisters.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

namespace velmora {

// The register look-ups that reading a calculation file makes: the wholesaler article number
// of the national register, and a food by code in the order each layout uses.
//
// A calculation names hundreds of foods, and one query per code costs far more than the rows it
// returns, so the reader first hands over every code of the file (prefetch) and the look-up asks
// each register for all of them at once, on read-only connections of its own to the registers'
// files. Every answer is kept in memory until forgetFoods(), or until
// forgetFoodsIfRegistersChanged() finds that a register has changed.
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

    // Forgets them only when a register has been written to since they were found (by any
    // other connection: a register window, an import, another program) or has been opened
    // from another file, so that opening calculations again and again finds known foods in
    // memory.
    void forgetFoodsIfRegistersChanged();

    // The registers looked in.
    const FoodRegisters* registers() const { return mRegisters; }

    // Looks up all these article numbers at once, so that codeForArticleNumber() answers them
    // from memory.
    void prefetchArticleNumbers(const QStringList& articleNumbers);

    // Looks up all these codes at once in the current layout's order.
    void prefetchForCurrentLayout(const QStringList& codes);

    // Looks up all these codes at once in the earlier layout's order.
    void prefetchForEarlierLayout(const QStringList& codes);

    // The code of the national food whose wholesaler article number is `articleNumber` (letter
    // case ignored, the first row when several have it), or an empty text when there is none; a
    // blank number never matches.
    QString codeForArticleNumber(const QString& articleNumber);

    // The food with this code from lunova100, lunova2005, fabrikant, egna or dabas, the first
    // that holds it; nullptr when none does. The pointer stays valid until forgetFoods().
    const FoodRecord* findForCurrentLayout(const QString& code);

    // The same in the order lunova100, fabrikant, egna, as the earlier layout looks foods up.
    const FoodRecord* findForEarlierLayout(const QString& code);

private:
    class Source;
    using FoodCache = std::unordered_map<QString, std::optional<FoodRecord>>;
    void prefetch(const QStringList& codes, const QStringList& order, FoodCache& cache);
    Source* source(const QString& registerName);

    const FoodRegisters* mRegisters = nullptr;
    FoodCache mCurrentLayoutFoods;
    FoodCache mEarlierLayoutFoods;
    std::unordered_map<QString, QString> mArticleCodes;
    std::array<std::unique_ptr<Source>, 5> mSources;
};

// The order in which the earlier layout looks a code up: lunova100, fabrikant, egna.
QStringList earlierLayoutLookupOrder();

} // namespace velmora
