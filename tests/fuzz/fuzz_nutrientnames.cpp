// The nutrient name file nvnamn.txt.

#include "fuzzinput.h"

#include "nutrients/nutrientcatalogue.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Builds a nutrient catalogue from the raw bytes and throws the result away.
    NutrientCatalogue::fromBytes(fuzz::bytesOf(data, size));
    return 0;
}
