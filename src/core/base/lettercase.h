#pragma once

#include <QString>

namespace velmora {

// The text in capitals as the program compares names: every letter of the Windows-1252 set
// (å, ä, ö, é, š, œ, ÿ and the rest) becomes its capital, one character for one, so the result
// has the length of the text. Letters whose capital lies outside that set (ß, µ, ƒ) stay as
// they are; characters outside the set take their plain Unicode capital.
QString upperCase1252(const QString& text);

} // namespace velmora
