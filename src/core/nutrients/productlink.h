#pragma once

#include <QString>

namespace velmora {

class FoodRegisters;
struct AppSettings;

// Whether an address may be handed to the browser: a well-formed absolute http or https address
// with a host and without user name or password. Anything else (file:, javascript:, a bare
// path, text with blanks) is refused, since the shell would act on it.
bool isSafeWebAddress(const QString& url);

// The address held in a register's www field made ready to open: surrounding blanks dropped and
// a bare "www." address taken as https; empty when the result is not a safe web address.
QString webAddressFromField(const QString& text);

// The 14-digit GTIN in a commercial register code: the digits after "dab", padded on the left
// with "0" to 14 characters; empty when the code is not "dab" followed by digits.
QString gtinOfCommercialCode(const QString& code);

// The food agency's food number in a national code: the text after the first "_" ("1_234"
// gives "234"), the whole code when it has none.
QString foodNumberOfNationalCode(const QString& code);

// The web page with product information for a food code, or an empty text when there is none:
// the commercial product page for a "dab" code, the food agency's page for a national food,
// the www field of a manufacturer's product. Only safe web addresses are ever returned.
QString productPageAddress(const QString& code, const FoodRegisters& registers,
                           const AppSettings& settings);

} // namespace velmora
