#pragma once

#include "calc/mealrow.h"

#include <QString>
#include <array>

namespace velmora {

// Rows of a day's glucose or insulin log that are kept with the calculation.
constexpr int kLogRowsPerDay = 20;
// Longest clock-time or value text a log row keeps.
constexpr int kLogTextCapacity = 8;
// Data rows of the carbohydrate-counting grid: the nine meals and the whole day.
constexpr int kCarbohydrateRatioRows = 10;
// Data rows of the carbohydrate-factor grid: one per clock hour.
constexpr int kCarbohydrateFactorRows = 24;

// One row of a glucose or insulin log: the clock time and the value as typed.
struct LogRow
{
    QString time;
    QString value;

    // Whether the row holds neither a time nor a value.
    bool isEmpty() const { return time.isEmpty() && value.isEmpty(); }
};

// The day's rows of a log (rows 1..20 of the log grid are entries 0..19).
using DayLog = std::array<LogRow, kLogRowsPerDay>;

// What the diabetes tools keep with a calculation: the glucose and insulin logs of every day,
// the carbohydrate ratio of each meal and of the whole day, and the carbohydrate factor of each
// clock hour, all as the texts typed into their grids.
struct DiabetesLogs
{
    std::array<DayLog, kDayCount> glucose;
    std::array<DayLog, kDayCount> insulin;
    std::array<QString, kCarbohydrateRatioRows> carbohydrateRatios;   // grid rows 1..10
    std::array<QString, kCarbohydrateFactorRows> carbohydrateFactors; // grid rows 1..24

    // Empties the glucose and insulin logs of every day, as a new calculation does; the ratios
    // and factors stay.
    void clearLogs();

    // Whether everything, ratios and factors included, is empty.
    bool isEmpty() const;
};

} // namespace velmora
