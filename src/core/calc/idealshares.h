#pragma once

#include <array>

namespace velmora {

// Number of ideal energy shares and their order in the settings file and grid.
constexpr int kIdealShareCount = 6;

// The wanted shares of energy, in percent.
struct IdealShares
{
    float protein = 15.0f;
    float fat = 30.0f;
    float carbohydrate = 55.0f;
    float monoUnsaturated = 12.5f;
    float polyUnsaturated = 7.5f;
    float saturated = 10.0f;

    // The six values in file order: protein, fat, carbohydrate, mono-, poly-unsaturated,
    // saturated.
    std::array<float, kIdealShareCount> toArray() const;
    // Shares from six values in file order.
    static IdealShares fromArray(const std::array<float, kIdealShareCount>& values);
};

} // namespace velmora
