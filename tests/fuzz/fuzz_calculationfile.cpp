// Calculation files in either layout, with their diabetes lines.

#include "fuzzinput.h"

#include "calc/calculation.h"
#include "diabetes/diabeteslogs.h"
#include "files/calculationfile.h"
#include "files/calculationfoodlookup.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One calculation for the whole run, reset as New does; no registers, so every code is one
    // that no register holds (the path a file from another machine takes).
    static Calculation calculation;
    static CalculationFoodLookup lookup;
    calculation.resetForNew(QStringLiteral("Frukost"));
    lookup.forgetFoods();
    DiabetesLogs logs;
    readCalculationFile(fuzz::bytesOf(data, size), lookup, calculation, logs);
    return 0;
}
