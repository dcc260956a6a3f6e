// Diet survey project files.

#include "fuzzinput.h"

#include "survey/surveyprojectfile.h"
#include "survey/surveyregistration.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A fresh, empty registration each run, so the reader never sees rows left by an earlier
    // input.
    SurveyRegistration registration;
    readSurveyProjectBytes(fuzz::bytesOf(data, size), registration);
    return 0;
}
