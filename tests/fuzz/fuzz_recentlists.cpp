// The favourite and recent food lists and the recent file list. The first byte picks the
// reader.

#include "fuzzinput.h"

#include "files/recentlists.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);
    if (data[0] % 2 == 0)
        readFoodPairs(bytes, 50 + data[0] % 200);
    else
        readRecentFileNames(bytes);
    return 0;
}
