/*
 * Builds the data behind three food windows: the per-100-g nutrient view with its energy pie, the
 * change grid and the standard weights grid. nutrientsPer100g looks the food up through
 * FoodRegisters, formats it with foodValueLines and adds foodEnergyShares, and
 * NutrientPanels::show then moves those results between the left and right panels. The two grid
 * builders instead position a register table on the code with positionOnFood and read named fields
 * from the table it returns.
 */
#include "nutrients/foodviews.h"

#include "nutrients/foodregisters.h"
#include "nutrients/foodvalues.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/table.h"

namespace velmora {

namespace {

// Energy factors on the same scale as kCountedAlcoholFactor; fat counts a little over twice as
// much as protein or carbohydrate.
constexpr double kProteinFactor = 1700.0;
constexpr double kFatFactor = 3700.0;
constexpr double kCarbohydrateFactor = 1700.0;
constexpr int kProteinField = 19;
constexpr int kFatField = 20;
constexpr int kCarbohydrateField = 21;
constexpr int kAlcoholField = 49;

// The register's table positioned on the food with this code, from the first of `registers`
// that holds it on its primary index; nullptr when none does.
Table* positionOnFood(const QString& code, const FoodRegisters& registers, const QStringList& names)
{
    for (const QString& name : names) {
        Table* t = registers.table(name);
        // A table on a secondary index is switched back to its primary index before the lookup. A
        // register that is absent or cannot switch is skipped silently, and the search moves on to
        // the next name.
        if (!t || (!t->indexName().isEmpty() && !t->setIndex(QString())))
            continue;
        if (t->findKey(code))
            return t;
    }
    return nullptr;
}

// The register kind the change and standard weights windows remember.
QString registerKind(const QString& registerName)
{
    // Only the national register is renamed; any other register name is passed through as its
    // kind.
    return registerName == kNationalRegister ? QStringLiteral("lunova") : registerName;
}

double presentValue(const FoodRecord& food, int field)
{
    const double v = food.nutrient(field);
    // Missing values count as zero, so a gap lowers the energy sum instead of mixing the
    // missing-value marker into it.
    return v == kMissingNutrient ? 0.0 : v;
}

} // namespace

FoodEnergyShares foodEnergyShares(const FoodRecord& food, double alcoholFactor)
{
    const double protein = presentValue(food, kProteinField) * kProteinFactor;
    const double fat = presentValue(food, kFatField) * kFatFactor;
    const double carbohydrate = presentValue(food, kCarbohydrateField) * kCarbohydrateFactor;
    const double alcohol = presentValue(food, kAlcoholField) * alcoholFactor;
    const double energy = protein + fat + carbohydrate + alcohol;
    // The negated comparison also yields zero shares when energy is NaN. Example: protein 10, fat
    // 5, carbohydrate 20 and no alcohol give 17000 + 18500 + 34000 = 69500, so the shares are
    // about 24.5, 26.6 and 48.9 percent.
    if (!(energy > 5))
        return {};
    return {100 * protein / energy, 100 * fat / energy, 100 * carbohydrate / energy,
            100 * alcohol / energy};
}

NutrientsPer100g nutrientsPer100g(const QString& code, const FoodRegisters& registers,
                                  const NutrientCatalogue& catalogue,
                                  const NutrientSelection& selection, bool all,
                                  double alcoholFactor)
{
    NutrientsPer100g view;
    const std::optional<FoodRecord> food = registers.findFood(code);
    if (!food) {
        view.message = foodNotFoundMessage(code);
        return view;
    }
    view.found = true;
    view.lines = foodValueLines(*food, catalogue, selection, all);
    view.shares = foodEnergyShares(*food, alcoholFactor);
    return view;
}

void NutrientPanels::show(const NutrientsPer100g& food, bool lockLeft)
{
    // The old shares are saved first because the unlocked branch hands them to the right pie after
    // lastShares has been overwritten.
    const FoodEnergyShares previous = lastShares;
    if (!food.found) {
        lastShares = {};
        return;
    }
    lastShares = food.shares;
    if (lockLeft) {
        // With the left panel locked only the right side changes; leftLines and leftShares keep
        // the earlier food.
        rightLines = food.lines;
        rightShares = food.shares;
        return;
    }
    rightLines = leftLines;
    rightShares = previous;
    leftLines = food.lines;
    leftShares = food.shares;
}

FoodChangeData foodChangeData(const QString& code, const FoodRegisters& registers,
                              const NutrientCatalogue& catalogue)
{
    FoodChangeData data;
    data.code = code;
    data.labels = {QStringLiteral("Livsmedel"), QStringLiteral("Enhet"),
                   QStringLiteral("g / Enhet"), QStringLiteral("Grupp"),
                   QStringLiteral("Avfall %")};
    for (int field = kFirstNutrientField; field <= kLastNutrientField; ++field)
        data.labels << catalogue.label(field);
    // Values and flags are sized to the full grid up front, so a not-found result still fills all
    // 77 rows.
    data.values = QStringList(kChangeGridRows, QString());
    data.missing = QList<bool>(kChangeGridRows, false);

    Table* t = positionOnFood(code, registers, foodLookupOrder());
    if (!t) {
        data.message = foodNotFoundMessage(code);
        return data;
    }
    const FoodRecord food = readFoodRecord(*t);
    data.found = true;
    data.registerKind = registerKind(t->name());
    data.caption = food.name;
    const QStringList fields{QStringLiteral("Livsmedel"), QStringLiteral("Enhet"),
                             QStringLiteral("Portionsstorlek"), QStringLiteral("Grupp1"),
                             QStringLiteral("Avfall _%_")};
    for (int row = 0; row < fields.size(); ++row) {
        // The table field names differ from the labels in column 0: Portionsstorlek sits under "g
        // / Enhet" and Grupp1 under "Grupp".
        data.values[row] = t->text(fields[row]);
        data.missing[row] = t->isNull(fields[row]);
    }
    for (int field = kFirstNutrientField; field <= kLastNutrientField; ++field) {
        // Nutrient fields 15..86 map to rows 5..76, directly after the five descriptive rows. A
        // missing value is shown as 0 in the catalogue's decimals, and only `missing` keeps the
        // difference.
        const int row = field - 10;
        data.missing[row] = food.nutrient(field) == kMissingNutrient;
        data.values[row] = catalogue.formatValue(field, presentValue(food, field));
    }
    return data;
}

StandardWeightsData standardWeightsData(const QString& code, const FoodRegisters& registers)
{
    StandardWeightsData data;
    data.labels = QStringList(kStandardWeightRows, QString());
    data.values = QStringList(kStandardWeightRows, QString());
    // Only the national register is searched, so a food held only in another register is reported
    // as not found.
    Table* t = positionOnFood(code, registers, {kNationalRegister});
    if (!t) {
        data.message = QStringLiteral("Hittar inte livsmedlet");
        return data;
    }
    data.found = true;
    data.registerKind = registerKind(t->name());
    data.labels[0] = t->text(QStringLiteral("Kod"));
    data.values[0] = t->text(QStringLiteral("Livsmedel"));
    // Each pair is a shown label and the table field it reads. The pairs fill rows 1..9, leaving
    // rows 10 and 11 empty.
    const std::array<std::pair<const char*, const char*>, 9> rows{{
        {"Enhet1", "Enhet"},
        {"Gram1", "Portionsstorlek"},
        {"Enhet2", "enhet2"},
        {"Gram2", "port2"},
        {"Enhet3", "enhet3"},
        {"Gram3", "port3"},
        {"Enhet4", "enhet4"},
        {"Gram4", "port4"},
        {"Avfall %", "Avfall _%_"},
    }};
    for (int i = 0; i < int(rows.size()); ++i) {
        data.labels[i + 1] = QString::fromUtf8(rows[i].first);
        data.values[i + 1] = t->text(QString::fromUtf8(rows[i].second));
    }
    return data;
}

} // namespace velmora
