/*
 * Handles the active norm. Norm kinds map to side-file extensions, the start-up row is loaded,
 * norm energy values are checked, ideal energy shares are derived from them, and a chosen table
 * row is applied. chooseStandardNorm ties these together: it loads the row, reports each
 * energyCheckMessages result through the prompter, sets title and kind, and finally writes the
 * derived shares into the settings.
 */
#include "norms/activenorm.h"

#include "base/numbers.h"
#include "base/prompter.h"
#include "calc/totals.h"
#include "norms/normtable.h"
#include "norms/settings.h"

#include <cmath>

namespace velmora {

namespace {

QString titleFor(const QString& name)
{
    return QStringLiteral("Norm: ") + name;
}

} // namespace

// Both standard spellings, an empty string and any unknown kind fall through to an empty
// extension.
QString normSideFileExtension(const QString& kind)
{
    if (kind == normkind::personal())
        return QStringLiteral(".pers");
    if (kind == normkind::activities())
        return QStringLiteral(".akt");
    if (kind == normkind::harrisBenedict())
        return QStringLiteral(".harris");
    if (kind == normkind::ownEnergy())
        return QStringLiteral(".enorm");
    if (kind == normkind::perKgBodyWeight())
        return QStringLiteral(".kropp");
    if (kind == normkind::ketogenic())
        return QStringLiteral(".ketogen");
    return QString();
}

bool isStandardNormKind(const QString& kind)
{
    // Standard therefore means "not one of the six kinds listed above", so an empty or unknown
    // kind counts as standard.
    return normSideFileExtension(kind).isEmpty();
}

ActiveNorm::ActiveNorm()
{
    mValues.fill(100.0f);
}

void ActiveNorm::loadRow(const NormRow& row)
{
    mNumber = row.number;
    setName(row.name);
    mValues = row.values;
}

void loadStartNorm(ActiveNorm& norm, NormTable& table)
{
    // Row 18 is preferred. Failing that, the table's current row is used. With neither, the norm
    // keeps its values and only the title and kind below change.
    if (const auto row = table.findRow(kStartNormNumber)) {
        norm.loadRow(*row);
    } else if (const auto current = table.currentRow()) {
        // Without row 18 the row the table stands on is loaded; the number stays as it was.
        const int number = norm.number();
        norm.loadRow(*current);
        norm.setNumber(number);
    }
    // Runs on every path, so even with an empty table the existing name gets the "Norm: " title.
    norm.setTitle(titleFor(norm.name()));
    norm.setKind(normkind::standardAtStart());
}

QStringList energyCheckMessages(const ActiveNorm& norm)
{
    const NutrientValues& v = norm.values();
    const double kj = v[slot::kEnergyKj];
    const double kcal = v[slot::kEnergyKcal];
    const QString tail =
        QStringLiteral("). Om du ändrat normen kolla den, kontakta annars Tellvik");
    QStringList messages;
    // 4.21 rather than 4.184: the tolerance was set with this factor.
    if (std::fabs(kj - 4.21 * kcal) > 200.0)
        messages << QStringLiteral("För stor skillnad mellan kJ (") + formatFixed(kj, 0) +
                        QStringLiteral(") och kcal (") + formatFixed(kcal, 0) + tail;
    // kJ from the energy givers uses 17, 37 and 17 per gram. Example: protein 80, fat 70 and
    // carbohydrate 250 give 1360 + 2590 + 4250 = 8200. A kJ value of 8300 is 100 away, which
    // exceeds 50 and adds the message, while 8300 against 2000 kcal (8420) is only 120 apart and
    // passes the first check.
    const double givers = 17.0 * double(v[slot::kProtein]) + 37.0 * double(v[slot::kFat]) +
                          17.0 * double(v[slot::kCarbohydrate]);
    if (std::fabs(kj - givers) > 50.0)
        messages << norm.name() + QStringLiteral("   För stor skillnad mellan kJ (") +
                        formatFixed(kj, 0) + QStringLiteral(") och energigivare (") +
                        formatFixed(givers, 0) + tail;
    return messages;
}

bool deriveIdealEnergyShares(const NutrientValues& v, Settings& settings)
{
    const float total = kProteinEnergy * v[slot::kProtein] + kFatEnergy * v[slot::kFat] +
                        kCarbohydrateEnergy * v[slot::kCarbohydrate] +
                        kFibreEnergy * v[slot::kFibre];
    // The negated test also rejects a NaN total, not just totals of 5 or less.
    if (!(total > 5.0f))
        return false;
    IdealShares s;
    s.protein = 100.0f * kProteinEnergy * v[slot::kProtein] / total;
    s.fat = 100.0f * kFatEnergy * v[slot::kFat] / total;
    // Fibre energy is counted within the carbohydrate share, so protein, fat and carbohydrate
    // together make 100.
    s.carbohydrate =
        100.0f * (kCarbohydrateEnergy * v[slot::kCarbohydrate] + kFibreEnergy * v[slot::kFibre]) /
        total;
    // The three factors sum to 1.0, so the fatty-acid shares split the fat share exactly. Example:
    // fat 30 gives 12.5, 7.5 and 10.0.
    s.monoUnsaturated = s.fat * 0.4167f;
    s.polyUnsaturated = s.fat * 0.25f;
    s.saturated = s.fat * 0.3333f;
    // The cell texts show the main shares with no decimals and the fatty-acid shares with one.
    settings.setIdealShares(s, {formatFixed(s.protein, 0), formatFixed(s.fat, 0),
                                formatFixed(s.carbohydrate, 0), formatFixed(s.monoUnsaturated, 1),
                                formatFixed(s.polyUnsaturated, 1), formatFixed(s.saturated, 1)});
    return true;
}

void chooseStandardNorm(ActiveNorm& norm, const NormRow& row, Settings& settings,
                        Prompter& prompter)
{
    // Captured before the kind is overwritten below, so the ketogenic note depends on the norm
    // that was active before this choice.
    const QString previousKind = norm.kind();
    norm.loadRow(row);
    // Energy warnings are shown before the "Vald" message.
    for (const QString& message : energyCheckMessages(norm))
        prompter.inform(message);
    norm.setTitle(titleFor(norm.name()) + QStringLiteral("   ") +
                  formatFixed(norm.values()[slot::kEnergyKcal], 0) + QStringLiteral(" kcal/dag"));
    prompter.inform(QStringLiteral("Vald ") + norm.title());
    if (previousKind == normkind::ketogenic())
        prompter.inform(
            QStringLiteral("Om du räknat på ketogen kost bör du kolla måltidsfördelningen under "
                           "Arkiv/Inställningar, de kan ha ändrats."));
    norm.setKind(normkind::standardChosen());
    // The result is ignored. When the energy givers add up to 5 or less, the settings keep their
    // previous ideal shares.
    deriveIdealEnergyShares(norm.values(), settings);
}

} // namespace velmora
