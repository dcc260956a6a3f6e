// The outside tables the importer reads: the agency's CSV table with its household-units file,
// the Norwegian table's foods and food-group JSON, and the lines of a product export (read as
// the import reads them, without the register it fills). The first byte picks the reader (and,
// for the product export, whether one country is wanted); where a reader takes two files, a NUL
// byte parts them.

#include "fuzzinput.h"

#include "agencytable.h"
#include "householdunits.h"
#include "importerror.h"
#include "norwegiantable.h"
#include "openfoodfacts.h"

using namespace velmora;
using namespace velmora::import;

namespace {

// Reads a product export line by line up to its first fault, as the import does.
void readProductExport(const QByteArray& bytes, bool oneCountry)
{
    const QList<QByteArray> lines = bytes.split('\n');
    const auto bare = [](QByteArray line) {
        while (line.endsWith('\r'))
            line.chop(1);
        return line;
    };
    QByteArray header = bare(lines.first());
    if (header.startsWith("\xEF\xBB\xBF"))
        header.remove(0, 3);
    const QString name = QStringLiteral("products.csv");
    const ProductColumns columns = readProductHeader(header, name);
    const QByteArray wanted = oneCountry ? QByteArrayLiteral("en:sweden") : QByteArray();
    TableRow row;
    qint64 modified = 0;
    for (qsizetype i = 1; i < lines.size(); ++i)
        readProductLine(bare(lines.at(i)), columns, wanted, name, int(i + 1), row, modified);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArray first = nul < 0 ? bytes : bytes.left(nul);
    const QByteArray second = nul < 0 ? QByteArray() : bytes.mid(nul + 1);
    try {
        if (data[0] % 3 == 2) {
            readProductExport(bytes, data[0] / 3 % 2 == 0);
        } else if (data[0] % 3 == 0) {
            AgencyTable table =
                readAgencyTable(CsvFile::parse(QStringLiteral("livsmedel.csv"), first, false));
            if (nul >= 0)
                applyHouseholdUnits(CsvFile::parse(QStringLiteral("enheter.csv"), second, true),
                                    table);
        } else {
            readNorwegianFoods(QStringLiteral("foods.json"), first,
                               QStringLiteral("food-groups.json"), second, QStringLiteral("2024"));
        }
    } catch (const ImportError&) {
        // A refused file is the reader doing its work.
    }
    return 0;
}
