/*
 * Makes a day norm from a per-kg body weight norm. It recomputes the per-kg table's kJ and kcal
 * from its protein, fat and carbohydrate. The preview starts from the standard row for the sex and
 * age, then puts the per-kg value times the weight into each slot that the per-kg row fills.
 * Activation turns the grid texts into the active norm with a title kept within the calculation's
 * limit. The ".kropp" side file is written and read in one fixed order: sex, weight, age, grid
 * texts.
 */
#include "norms/perkgnorm.h"

#include "base/numbers.h"
#include "calc/totals.h"
#include "norms/sidefilelines.h"
#include "norms/standardrows.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/table.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// The length of a full ".kropp" file; a shorter file is read with fewer grid texts.
constexpr int kFileLineCount = 100;
// A per-kg value at or below this counts as missing, and the standard row's value is kept.
constexpr float kNoPerKgValue = 0.00001f;
constexpr int kFirstValuePosition = kFirstNutrientField - 1;

// Maps a nutrient slot to its field position in a norm-layout row.
int positionOf(int slot)
{
    return kFirstValuePosition + slot;
}

} // namespace

PerKgEnergy perKgEnergy(float protein, float fat, float carbohydrate)
{
    // The kcal figure comes from the unrounded kJ. Protein 1, fat 1 and carbohydrate 4 g/kg give
    // 17 + 37 + 68 = 122 kJ, and 122 × 0.239 = 29.158 rounds to 29 kcal.
    const double kj = 17.0 * protein + 37.0 * fat + 17.0 * carbohydrate;
    return {std::round(kj), std::round(kj * 0.239)};
}

bool updatePerKgEnergyFields(Table& table, QString* error)
{
    // A closed table, or one without the norm layout, gives false with no reason set.
    if (!table.isOpen() || table.fieldCount() < kNormFieldCount)
        return false;
    if (table.state() != Table::State::Browse)
        table.cancel();
    // The current row's key is remembered so that the walk over the table can return to it.
    const bool hadRow = !table.eof();
    const QVariant key = hadRow ? table.value(0) : QVariant();
    bool ok = true;
    for (bool more = table.first(); more; more = table.next()) {
        const PerKgEnergy e = perKgEnergy(float(table.number(positionOf(slot::kProtein))),
                                          float(table.number(positionOf(slot::kFat))),
                                          float(table.number(positionOf(slot::kCarbohydrate))));
        // The comparison is exact against the rounded values. Only rows whose stored kJ or kcal
        // differ are edited, so an up-to-date table is not written.
        if (table.number(positionOf(slot::kEnergyKj)) == e.kj &&
            table.number(positionOf(slot::kEnergyKcal)) == e.kcal)
            continue;
        if (!table.edit() || !table.setField(positionOf(slot::kEnergyKj), e.kj) ||
            !table.setField(positionOf(slot::kEnergyKcal), e.kcal) || !table.post()) {
            // The walk goes on after a failure. `error` ends up holding the reason of the last row
            // that failed.
            if (error)
                *error = table.errorString();
            table.cancel();
            ok = false;
        }
    }
    // The function returns to the remembered row by key; with no row before, or a key that can no
    // longer be found, it goes to the first row.
    if (!hadRow || !table.findKey(key))
        table.first();
    return ok;
}

std::optional<int> perKgStandardRow(const PerKgNormInputs& inputs)
{
    // A decimal age is accepted here; it is turned into completed years for the age bands.
    float age = 0.0f;
    if (inputs.ageText.isEmpty() || !tryReadNumber(inputs.ageText, &age))
        return std::nullopt;
    return perKgNormRowNumber(inputs.sex, completedYears(age));
}

QString perKgActivateCaption(const QString& perKgRowName)
{
    return QStringLiteral("Aktivera norm: ") + perKgRowName;
}

PerKgPreview perKgPreview(const PerKgNormInputs& in, const NormRow& perKgRow,
                          const std::optional<NormRow>& standardRow,
                          const NutrientCatalogue& catalogue)
{
    PerKgPreview out;
    // An empty age or weight stops the preview silently: no message, and computed stays false.
    if (in.ageText.isEmpty() || in.weightText.isEmpty())
        return out;
    float age = 0.0f;
    float weight = 0.0f;
    if (!tryReadNumber(in.ageText, &age)) {
        out.message = perkgtext::ageNotNumber();
        return out;
    }
    if (!tryReadNumber(in.weightText, &weight)) {
        out.message = perkgtext::weightNotNumber();
        return out;
    }
    out.computed = true;
    // Standard values and their texts come first. Then each slot the per-kg row fills overrides
    // both its value and its text.
    copyStandardSlots(standardRow, out.values);
    out.dayNorm = dayNormTexts(out.values, catalogue);
    for (int s = 0; s < kNutrientCount; ++s) {
        // The negated comparison skips 0, negative values, values up to the threshold and NaN.
        if (!(perKgRow.values[s] > kNoPerKgValue))
            continue;
        // For example, 0.8 g/kg of protein at a weight of 70 gives 56.
        out.values[s] = perKgRow.values[s] * weight;
        out.dayNorm[s] = catalogue.formatValue(fieldOfSlot(s), out.values[s]);
    }
    out.activateCaption = perKgActivateCaption(perKgRow.name);
    return out;
}

PerKgActivation perKgNorm(const ActiveNorm& previous, const PerKgNormInputs& inputs,
                          const QString& name)
{
    PerKgActivation out;
    out.norm = previous;
    // Values come from the grid texts, so values typed over the preview count.
    out.norm.setValues(dayNormValues(inputs.dayNorm));
    out.norm.setName(name);
    const QString prefix = QStringLiteral("Norm per kg kroppsvikt: ");
    // The kcal in the title is the activated norm's own kcal, so it is typed kcal text when the
    // user overwrote it.
    const QString suffix = QStringLiteral("   ") +
                           formatFixed(out.norm.values()[slot::kEnergyKcal], 0) +
                           QStringLiteral(" kcal/dag");
    // A calculation keeps at most 80 characters of the title; a long per-kg name gives way so
    // that the energy stays in the title when the calculation is opened again.
    const qsizetype room =
        std::max<qsizetype>(0, ActiveNorm::kNameCapacity - prefix.size() - suffix.size());
    out.norm.setTitle(prefix + name.left(room) + suffix);
    out.norm.setKind(normkind::perKgBodyWeight());
    // The caption is the title as cut.
    out.caption = out.norm.title();
    out.message = perkgtext::activated(name);
    return out;
}

QStringList perKgNormFileLines(const PerKgNormInputs& in)
{
    // This order is the one readPerKgNormFile expects; dummy lines pad the file to its full
    // length.
    QStringList lines = {sexWord(in.sex), in.weightText, in.ageText};
    lines << gridTextLines(in.dayNorm) << sideFileDummyLines();
    return lines;
}

bool readPerKgNormFile(const QByteArray& bytes, PerKgNormInputs& in)
{
    SideFileLines file(bytes);
    const auto sex = file.next();
    if (!sex)
        return false;
    in.sex = sexFromWord(*sex);
    for (QString* text : {&in.weightText, &in.ageText}) {
        const auto line = file.next();
        // A missing line returns false. Fields already read have by then been overwritten in `in`.
        if (!line)
            return false;
        *text = *line;
    }
    // The number of grid texts to read depends on how many lines the file has.
    return file.readGridTexts(in.dayNorm, sideFileGridTextCount(file.count(), kFileLineCount));
}

} // namespace velmora
