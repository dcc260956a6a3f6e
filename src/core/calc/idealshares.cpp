/*
 * Converts the six ideal energy shares to and from an array, in the fixed order protein, fat,
 * carbohydrate, mono-, poly-unsaturated, saturated.
 */
#include "calc/idealshares.h"

namespace velmora {

std::array<float, kIdealShareCount> IdealShares::toArray() const
{
    return {protein, fat, carbohydrate, monoUnsaturated, polyUnsaturated, saturated};
}

IdealShares IdealShares::fromArray(const std::array<float, kIdealShareCount>& v)
{
    return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

} // namespace velmora
