/*
 * Runs the show subcommand. It takes exactly one food code and an optional --all. First it loads
 * the nutrient catalogue from the current directory. Without --all it reads the nutrient selection
 * through the app settings and working files. It then opens the food registers, looks up the code
 * and prints foodValueTable's lines. A catalogue or register failure ends with kExitDataError, and
 * an unknown code ends with kExitNotFound.
 */
#include "cli.h"

#include "app/workingfiles.h"
#include "base/appsettings.h"
#include "nutrients/foodregisters.h"
#include "nutrients/foodvalues.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/nutrientselection.h"

#include <QDir>

namespace velmora::cli {

int runShow(const QStringList& args, Io& io)
{
    QString code;
    bool all = false;
    // Help wins only if it comes before any argument that already failed. Flags and codes that
    // follow it are not checked.
    for (const QString& a : args) {
        if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            io.out << "Användning: velmora-cli show KOD [--all]\n"
                   << "Visar livsmedlets näringsvärden per 100 g: namnet, en tom rad och en rad "
                      "per valt näringsämne (alla med --all) med namn, värde och enhet i "
                      "kolumner. Ett värde som saknas visas som "
                   << missingValueText() << ".\n";
            return kExitOk;
        }
        if (a == QLatin1String("--all"))
            all = true;
        else if (a.startsWith(QLatin1Char('-')))
            return usageError(io, QStringLiteral("show: okänd flagga \"%1\".").arg(a));
        else if (!code.isNull())
            return usageError(io, QStringLiteral("show tar en enda kod."));
        else
            code = a;
    }
    if (code.isEmpty())
        return usageError(io, QStringLiteral("show behöver en livsmedelskod."));

    const QString dir = QDir::currentPath();
    const NutrientCatalogueLoad catalogue =
        NutrientCatalogue::fromFile(QDir(dir).filePath(nutrientNameFileName()));
    if (!catalogue.ok()) {
        // The catalogue's message is prefixed with the file name. The line number is added only
        // when it is above 0.
        io.err << "velmora-cli: " << nutrientNameFileName() << ": " << catalogue.message;
        if (catalogue.line > 0)
            io.err << " (rad " << catalogue.line << ")";
        io.err << "\n";
        return kExitDataError;
    }

    NutrientSelection selection;
    // The selection is read only without --all. The chain is settings, then working files, then
    // the calculation directory, then the selection file. With --all, a default-constructed
    // selection is passed together with the all flag.
    if (!all) {
        const AppSettings settings = AppSettings::load(QDir(dir).filePath(appSettingsFileName()));
        const WorkingFiles files = WorkingFiles::read(dir, settings);
        selection.loadFromFile(selectionFilePath(files.calculationDirectory, dir));
    }

    FoodRegisters registers;
    if (!registers.openAll(dir)) {
        io.err << "velmora-cli: " << registers.errorString() << "\n";
        return kExitDataError;
    }
    const std::optional<FoodRecord> food = registers.findFood(code);
    if (!food) {
        io.err << foodNotFoundMessage(code) << "\n";
        return kExitNotFound;
    }
    for (const QString& line : foodValueTable(*food, catalogue.catalogue, selection, all))
        io.out << line << "\n";
    return kExitOk;
}

} // namespace velmora::cli
