// The small files of the working directory: velmora.para, velmora.ini, the country, calculation
// directory and password files, and the advice texts of info.txt. The first byte picks the
// reader.

#include "fuzzinput.h"

#include "app/advicetexts.h"
#include "app/workingfiles.h"
#include "base/appsettings.h"
#include "norms/settings.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);
    switch (data[0] % 5) {
    case 0: {
        Settings settings;
        settings.load(fuzz::writeInputFile(Settings::fileName(), bytes));
        break;
    }
    case 1:
        AppSettings::load(fuzz::writeInputFile(appSettingsFileName(), bytes));
        break;
    case 2:
        readCountryCode(fuzz::writeInputFile(QStringLiteral("land.txt"), bytes));
        readCalculationDirectory(fuzz::writeInputFile(QStringLiteral("katalog.txt"), bytes));
        break;
    case 3:
        readEditingPassword(fuzz::writeInputFile(QStringLiteral("losenord.txt"), bytes),
                            QStringLiteral("x"));
        break;
    default:
        AdviceTexts::fromFile(fuzz::writeInputFile(adviceTextFileName(), bytes));
        break;
    }
    return 0;
}
