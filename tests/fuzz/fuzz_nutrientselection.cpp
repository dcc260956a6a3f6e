// Nutrient selection files (.nvval).

#include "fuzzinput.h"

#include "nutrients/nutrientselection.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A new selection for every input, so nothing loaded before affects the next run.
    NutrientSelection selection;
    selection.loadFromBytes(fuzz::bytesOf(data, size));
    return 0;
}
