#pragma once

#include <QString>
#include <optional>

namespace velmora {

// The sex a norm window computes for, in the order of the windows' radio groups.
enum class Sex { Woman = 0, Man = 1 };

// The word the side files store for a sex: "Kvinna" or "Man".
QString sexWord(Sex sex);

// The sex a side file's first line names: a man only for exactly "Man".
Sex sexFromWord(const QString& word);

// The sex of a radio group index (1 is a man, anything else a woman).
Sex sexFromIndex(int index);

// The energy unit a window shows its figures in.
enum class EnergyUnit { Kcal, Kj };

// A whole number as typed: optional blanks around an optional sign and digits; nullopt for
// anything else (decimals, letters, an empty text, a number too large for an int).
std::optional<int> readWholeNumber(const QString& text);

// The age in completed years of an age that may have decimals (40.9 years is 40).
int completedYears(float age);

} // namespace velmora
