/*
 * Computes the BMI and turns it into the texts and the button position that the norm windows show.
 */
#include "norms/bodymassindex.h"

#include "base/numbers.h"

#include <algorithm>
#include <cmath>

namespace velmora {

std::optional<float> bodyMassIndex(float weightKg, float heightCm)
{
    if (!(weightKg > 10.0f) || !(heightCm > 100.0f))
        return std::nullopt;
    // Example: 70 kg and 175 cm give 700000 / 30625 = 22.86.
    return float(double(weightKg) * 10000.0 / (double(heightCm) * double(heightCm)));
}

BmiDisplay bmiDisplay(float weightKg, float heightCm)
{
    const auto bmi = bodyMassIndex(weightKg, heightCm);
    if (!bmi)
        return {QStringLiteral("BMI - - -"), bmiscale::kLeftAt18_5};
    // 297 pixels span the 16.5 BMI units from 18.5 to 35, so BMI 22.86 lands at round(78.4 + 277)
    // = 355. Values outside that range are clamped to the ends of the scale.
    const double left = std::round((double(*bmi) - 18.5) * 297.0 / 16.5 + 277.0);
    return {QStringLiteral("BMI ") + formatFixed(*bmi, 1),
            int(std::clamp(left, double(bmiscale::kLeftAt18_5), double(bmiscale::kLeftAt35)))};
}

QString harrisBenedictBmiText(float weightKg, float heightCm)
{
    const auto bmi = bodyMassIndex(weightKg, heightCm);
    return bmi ? QStringLiteral("BMI ") + formatFixed(*bmi, 1) : QStringLiteral("- - -");
}

} // namespace velmora
