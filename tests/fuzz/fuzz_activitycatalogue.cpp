// The activity catalogue aktiv.txt.

#include "fuzzinput.h"

#include "norms/activitycatalogue.h"

using namespace velmora;

// Hands the raw input to the activity catalogue reader and discards its result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    readActivityCatalogue(fuzz::bytesOf(data, size));
    return 0;
}
