// The outside tables the importer reads: the agency's CSV table with its household-units file,
// and the Norwegian table's foods and food-group JSON. The first byte picks the reader; where a
// reader takes two files, a NUL byte parts them.

#include "fuzzinput.h"

#include "agencytable.h"
#include "householdunits.h"
#include "importerror.h"
#include "norwegiantable.h"

using namespace velmora;
using namespace velmora::import;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArray first = nul < 0 ? bytes : bytes.left(nul);
    const QByteArray second = nul < 0 ? QByteArray() : bytes.mid(nul + 1);
    try {
        if (data[0] % 2 == 0) {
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
