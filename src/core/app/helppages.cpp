/*
 * Works out the pages that Hjälp and wwwInfo open, and builds the text of the sources window. Both
 * URL functions go through pageOrManual, which prefers a configured web address and otherwise
 * points at the delivered manual file. sourcesLines counts the rows of each register and splits
 * the national table's foods by the country flags in the food index. It adds edition and licence
 * lines only when the importers recorded them.
 */
#include "app/helppages.h"

#include "base/appsettings.h"
#include "nutrients/foodindex.h"
#include "nutrients/foodregisters.h"
#include "nutrients/productlink.h"
#include "nutrients/table.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {

namespace {

// The configured address when it is a plain web address; the delivered manual (at `fragment`)
// otherwise.
QUrl pageOrManual(const QString& configured, const QString& workingDirectory,
                  const QString& fragment)
{
    // The address is trimmed both for the check and for the URL, so blanks around it in the
    // settings neither reject nor break it.
    if (isSafeWebAddress(configured.trimmed()))
        return QUrl(configured.trimmed());
    const QString manual = QDir(workingDirectory).absoluteFilePath(helpManualFileName());
    // Returns an empty QUrl when there is neither a usable address nor the manual file, and
    // callers must handle that case.
    if (!QFileInfo::exists(manual))
        return {};
    QUrl url = QUrl::fromLocalFile(manual);
    // With an empty fragment the manual opens at its top.
    if (!fragment.isEmpty())
        url.setFragment(fragment);
    return url;
}

// A register with no table counts as 0 rows, which countLine reports as an empty table.
int rowsOf(const FoodRegisters& registers, const QString& name)
{
    const Table* t = registers.table(name);
    return t ? t->recordCount() : 0;
}

QString countLine(int count, const QString& what)
{
    return count > 0 ? QStringLiteral("    %1 %2.").arg(count).arg(what)
                     : QStringLiteral("    Tabellen är tom i denna installation.");
}

} // namespace

QUrl helpPageUrl(const AppSettings& settings, const QString& workingDirectory)
{
    return pageOrManual(settings.helpPage, workingDirectory, QString());
}

QUrl infoPageUrl(const AppSettings& settings, const QString& workingDirectory)
{
    return pageOrManual(settings.infoPage, workingDirectory, QStringLiteral("om-velmora"));
}

QStringList sourcesLines(const FoodRegisters& registers, const FoodIndex& index,
                         const QString& version, const QList<TableSource>& recorded)
{
    // The first recorded entry matching both table and source wins. With no match, a default
    // TableSource with an empty edition is returned, which hides the optional lines below.
    const auto recordOf = [&](const QString& table, const QString& source) {
        for (const TableSource& s : recorded)
            if (s.table == table && s.source == source)
                return s;
        return TableSource{};
    };
    const TableSource agency = recordOf(QStringLiteral("lunova100"),
                                        QStringLiteral("Livsmedelsverkets livsmedelsdatabas"));
    const TableSource norwegianTable =
        recordOf(QStringLiteral("lunova100"), QStringLiteral("Matvaretabellen"));
    const TableSource openFoodFacts =
        recordOf(QStringLiteral("dabas"), QStringLiteral("Open Food Facts"));
    // Without a recorded agency edition, a fixed built-in edition is shown.
    const QString agencyEdition =
        agency.edition.isEmpty() ? QStringLiteral("2022-05-24") : agency.edition;

    int norwegian = 0;
    int danish = 0;
    // Entries flagged Norwegian and Danish are counted separately, so an entry carrying both flags
    // counts in both.
    for (const FoodIndexEntry& e : index.entries(FoodIndex::Section::National)) {
        norwegian += e.has(FoodIndexEntry::Norwegian) ? 1 : 0;
        danish += e.has(FoodIndexEntry::Danish) ? 1 : 0;
    }
    // The Swedish count is the national rows minus the Norwegian and Danish ones. For example,
    // 2500 rows with 300 Norwegian and 200 Danish gives 2000. A result of 0 or less shows the
    // empty-table line.
    const int national = rowsOf(registers, kNationalRegister);
    // partLine has its own empty message because these foods are parts of one table, not a table
    // of their own.
    const auto partLine = [](int count, const QString& what) {
        return count > 0
                   ? QStringLiteral("    %1 %2 i den nationella tabellen.").arg(count).arg(what)
                   : QStringLiteral("    Inga sådana livsmedel i denna installation.");
    };
    QStringList lines = {
        QStringLiteral("Velmora version %1").arg(version),
        QStringLiteral("Program för planering och bedömning av kost."),
        QString(),
        QStringLiteral("Livsmedelstabellernas källor"),
        QString(),
        QStringLiteral("Svenska livsmedel:"),
        QStringLiteral("    Livsmedelsverkets livsmedelsdatabas version %1").arg(agencyEdition),
        QStringLiteral("    Licens: Creative Commons Erkännande 4.0 (CC BY 4.0)."),
        QStringLiteral("    Värdena är oförändrade; endast uppställningen är anpassad."),
        countLine(national - norwegian - danish, QStringLiteral("livsmedel")),
        QStringLiteral("Norska livsmedel (Matvaretabellen, Mattilsynet):"),
        partLine(norwegian, QStringLiteral("norska livsmedel")),
    };
    // The Norwegian edition line, with its licence, appears only when the importer recorded an
    // edition.
    if (!norwegianTable.edition.isEmpty())
        lines << QStringLiteral("    Utgåva %1; %2.")
                     .arg(norwegianTable.edition, norwegianTable.licence);
    lines << QStringList{
        QStringLiteral("Danska livsmedel (Fødevaredatabanken):"),
        partLine(danish, QStringLiteral("danska livsmedel")),
        QStringLiteral("Fabrikanternas produkter:"),
        countLine(rowsOf(registers, kManufacturerRegister), QStringLiteral("produkter")),
        QStringLiteral("DABAS produktdatabas (uppgifter från fabrikanterna):"),
        countLine(rowsOf(registers, kCommercialRegister), QStringLiteral("produkter")),
    };
    // The arguments go licence first, then edition, matching "Hämtade ur %1, %2".
    if (!openFoodFacts.edition.isEmpty())
        lines << QStringLiteral("    Hämtade ur %1, %2.")
                     .arg(openFoodFacts.licence, openFoodFacts.edition);
    lines << QStringList{
        QStringLiteral("Egna livsmedel (användarens egna uppgifter):"),
        countLine(rowsOf(registers, kOwnRegister), QStringLiteral("livsmedel")),
        QString(),
        QStringLiteral("Standardnormer enligt de nordiska näringsrekommendationerna 2023 som de"),
        QStringLiteral("publicerats för Sverige. Hushållsmått, normer per kg, allmänna recept,"),
        QStringLiteral("aktiviteter och kostråd är Velmoras egna."),
        QString(),
        QStringLiteral("Frågor och synpunkter: se Hjälp i menyn."),
    };
    return lines;
}

} // namespace velmora
