// The side files of the computed norms. The first byte picks the reader, so one corpus covers
// all six.

#include "fuzzinput.h"

#include "norms/activitylist.h"
#include "norms/harrisbenedict.h"
#include "norms/ketogenicplan.h"
#include "norms/ownenergynorm.h"
#include "norms/perkgnorm.h"
#include "norms/personalnorm.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An empty input has no selector byte, so it is skipped.
    if (size == 0)
        return 0;
    const QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);
    // Byte 0 modulo 6 picks the reader and the rest is its file; 0x07 gives case 1, the own-energy
    // norm reader. Each case fills a default inputs object that is then dropped, so nothing
    // carries over between inputs.
    switch (data[0] % 6) {
    case 0: {
        PersonalNormInputs inputs;
        readPersonalNormFile(bytes, inputs);
        break;
    }
    case 1: {
        OwnEnergyNormInputs inputs;
        readOwnEnergyNormFile(bytes, inputs);
        break;
    }
    case 2: {
        ActivityInputs inputs;
        readActivityListFile(bytes, inputs);
        break;
    }
    case 3: {
        PerKgNormInputs inputs;
        readPerKgNormFile(bytes, inputs);
        break;
    }
    case 4: {
        KetogenicInputs inputs;
        readKetogenicFile(bytes, inputs);
        break;
    }
    default: {
        HarrisBenedictInputs inputs;
        readHarrisBenedictFile(bytes, inputs);
        break;
    }
    }
    return 0;
}
