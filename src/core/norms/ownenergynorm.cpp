/*
 * Builds everything the own energy intake window produces from its inputs: the preview day norm,
 * the activated norm with its ideal shares, a new row in the standard norm table and the ".enorm"
 * side file lines, which it can also read back. The age text picks the standard row. The preview
 * copies that row and then overwrites the energy and macronutrient slots from the typed kcal and
 * percentages. Activation and saving read their values from the day-norm grid texts rather than
 * the preview values, so anything typed over the preview counts. The side file is written and read
 * in one fixed order: sex, five input texts, grid texts.
 */
#include "norms/ownenergynorm.h"

#include "base/numbers.h"
#include "calc/totals.h"
#include "norms/energyneed.h"
#include "norms/normtable.h"
#include "norms/sidefilelines.h"
#include "norms/standardrows.h"
#include "nutrients/tablelayout.h"

#include <cmath>

namespace velmora {

namespace {

// The length of a full ".enorm" file; a file with fewer lines is read with the smaller grid text
// count.
constexpr int kFileLineCount = 103;
// The name field's capacity; longer names are cut to this many characters before storing.
constexpr int kNormNameCapacity = 100;
// The value of slot s stands at field position kFirstValuePosition + s, counted from 0.
constexpr int kFirstValuePosition = kFirstNutrientField - 1;

} // namespace

std::optional<int> ownEnergyStandardRow(const OwnEnergyNormInputs& inputs)
{
    // An age that is not a whole number gives no standard row, and the caller then looks nothing
    // up.
    const auto age = readWholeNumber(inputs.ageText);
    if (!age)
        return std::nullopt;
    return ownEnergyNormRowNumber(inputs.sex, *age);
}

OwnEnergyPreview ownEnergyPreview(const OwnEnergyNormInputs& in,
                                  const std::optional<NormRow>& standardRow,
                                  const NutrientCatalogue& catalogue)
{
    OwnEnergyPreview out;
    const auto age = readWholeNumber(in.ageText);
    // Only the message is returned: computed stays false and the values stay zero, so the caller
    // keeps the grid as it was.
    if (!age) {
        out.messages << ownenergytext::ageNotWhole();
        return out;
    }
    out.computed = true;
    const float protein = readNumber(in.proteinPercentText);
    const float fat = readNumber(in.fatPercentText);
    const float carbohydrate = readNumber(in.carbohydratePercentText);
    // The sum is shown, not checked; for example 15 + 30 + 55 gives "100%", and 20 + 30 + 55 gives
    // "105%" without a warning.
    out.sumText = formatFixed(double(protein) + fat + carbohydrate, 0) + QLatin1Char('%');
    // The child-age message is added but the preview still goes on.
    if (ownEnergyAgeBelowChildRows(*age))
        out.messages << ownenergytext::vitaminsFromTwoYears();
    // The standard row goes in first so that the energy need written next overrides its kcal, kJ
    // and macronutrient slots.
    copyStandardSlots(standardRow, out.values);
    IdealShares shares;
    shares.protein = protein;
    shares.fat = fat;
    shares.carbohydrate = carbohydrate;
    setEnergyNeed(out.values, readNumber(in.kcalText), shares, EnergyGivers::Macronutrients);
    // These texts become the grid, and activation and saving read them back.
    out.dayNorm = dayNormTexts(out.values, catalogue);
    return out;
}

OwnEnergyActivation ownEnergyNorm(const ActiveNorm& previous, const OwnEnergyNormInputs& in,
                                  Sex previewSex)
{
    OwnEnergyActivation out;
    // Starting from the previous norm keeps its number and name; only title, values and kind are
    // replaced.
    out.norm = previous;
    // The sex of the last preview is used, not the current one, because the grid values were
    // computed for that sex. For example, inputs "50" and "2180" give "Norm: " + the sex word + "
    // 50 år 2180 kcal/dag".
    out.norm.setTitle(QStringLiteral("Norm: ") + sexWord(previewSex) + QStringLiteral("  ") +
                      in.ageText + QStringLiteral(" år ") + in.kcalText +
                      QStringLiteral(" kcal/dag"));
    // Values come from the grid texts, so values typed over the preview count.
    out.norm.setValues(dayNormValues(in.dayNorm));
    out.norm.setKind(normkind::ownEnergy());

    IdealShares& s = out.shares;
    s.protein = readNumber(in.proteinPercentText);
    s.fat = readNumber(in.fatPercentText);
    s.carbohydrate = readNumber(in.carbohydratePercentText);
    // The fatty acids are fixed parts of the fat: 30 % fat gives 12.501, 7.5 and 9.999.
    s.monoUnsaturated = s.fat * 0.4167f;
    s.polyUnsaturated = s.fat * 0.25f;
    s.saturated = s.fat * 0.3333f;
    // The cell order matches the share order: protein, fat, carbohydrate, mono, poly, saturated.
    out.shareCells = {formatFixed(s.protein, 0),         formatFixed(s.fat, 0),
                      formatFixed(s.carbohydrate, 0),    formatFixed(s.monoUnsaturated, 1),
                      formatFixed(s.polyUnsaturated, 1), formatFixed(s.saturated, 1)};
    return out;
}

std::optional<int> appendStandardNorm(NormTable& normTable, const QString& name,
                                      const NutrientValues& values, QString* error)
{
    Table& table = normTable.table();
    // The reason is written only when the caller passed an error pointer.
    auto fail = [&](const QString& reason) -> std::optional<int> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    if (!table.isOpen())
        return fail(QStringLiteral("Normtabellen är inte öppen."));
    // A pending edit or insert is cancelled so that the append starts from browse state.
    if (table.state() != Table::State::Browse)
        table.cancel();
    // The new number is one more than the last number on the primary index, so 42 gives 43. An
    // empty table, or an index that cannot be set, gives 1.
    int number = 1;
    if (table.setIndex(QString()) && table.last())
        number = int(table.number(0)) + 1;
    if (!table.append())
        return fail(table.errorString());
    // The `set &&` chain stops at the first field that cannot be set.
    bool set = table.setField(0, number) && table.setField(1, name.left(kNormNameCapacity));
    for (int s = 0; set && s < kNutrientCount; ++s)
        set = table.setField(kFirstValuePosition + s, double(values[s]));
    // The reason is read before cancel is called, and the function then returns it through fail.
    if (!set || !table.post()) {
        const QString reason = table.errorString();
        table.cancel();
        return fail(reason);
    }
    return number;
}

QStringList ownEnergyNormFileLines(const OwnEnergyNormInputs& in)
{
    // This order is the one readOwnEnergyNormFile expects.
    QStringList lines = {sexWord(in.sex),       in.kcalText,       in.ageText,
                         in.proteinPercentText, in.fatPercentText, in.carbohydratePercentText};
    // Dummy lines pad the file out to its full line count.
    lines << gridTextLines(in.dayNorm) << sideFileDummyLines();
    return lines;
}

bool readOwnEnergyNormFile(const QByteArray& bytes, OwnEnergyNormInputs& in)
{
    SideFileLines file(bytes);
    const auto sex = file.next();
    // A missing line returns false. Fields already read have by then been overwritten in `in`.
    if (!sex)
        return false;
    in.sex = sexFromWord(*sex);
    for (QString* text : {&in.kcalText, &in.ageText, &in.proteinPercentText, &in.fatPercentText,
                          &in.carbohydratePercentText}) {
        const auto line = file.next();
        if (!line)
            return false;
        *text = *line;
    }
    // The number of grid texts to read depends on how many lines the file has.
    return file.readGridTexts(in.dayNorm, sideFileGridTextCount(file.count(), kFileLineCount));
}

} // namespace velmora
