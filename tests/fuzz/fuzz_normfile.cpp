// Norm files written beside a calculation.

#include "fuzzinput.h"

#include "files/normfile.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A fresh norm for each input, and the callback only records the kind the reader reports.
    ActiveNorm norm;
    QString kind;
    readNormFile(fuzz::bytesOf(data, size), norm, [&](const QString& k) { kind = k; });
    return 0;
}
