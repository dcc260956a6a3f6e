// The language table sprak.skv.

#include "fuzzinput.h"

#include "languages/languagetable.h"

using namespace velmora;

// Parses the raw input as a language table; the result is dropped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    parseLanguageTable(fuzz::bytesOf(data, size));
    return 0;
}
