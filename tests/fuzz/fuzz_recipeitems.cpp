// The stored ingredient lists of recipes, read as Windows-1252 and as UTF-8 text.

#include "fuzzinput.h"

#include "base/textfile.h"
#include "recipes/kodgram.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    decodeRecipeItems(fromWindows1252(bytes));
    decodeRecipeItems(QString::fromUtf8(bytes));
    return 0;
}
