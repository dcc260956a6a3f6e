#pragma once

#include <QString>
#include <optional>

namespace velmora {

// The body mass index W x 10000 / H^2 of a weight in kg and a height in cm, or nullopt when
// the weight is 10 kg or less or the height 100 cm or less.
std::optional<float> bodyMassIndex(float weightKg, float heightCm);

// What the personal norm window shows of the BMI: the caption of SpeedButtonBMI and the left
// edge, in pixels, at which the 60 pixels wide button stands over the coloured scale.
struct BmiDisplay
{
    QString caption;
    int left = 0;

    bool operator==(const BmiDisplay&) const = default;
};

// Geometry of the BMI scale: the button's left edge at BMI 18.5 and at BMI 35.
namespace bmiscale {
constexpr int kLeftAt18_5 = 277;
constexpr int kLeftAt35 = 574;
constexpr int kButtonWidth = 60;
} // namespace bmiscale

// The BMI button for a weight and height: "BMI 22.0" placed 18 pixels per BMI unit from 277
// (BMI 18.5) up to 574 (BMI 35), or "BMI - - -" at 277 without a BMI.
BmiDisplay bmiDisplay(float weightKg, float heightCm);

// The BMI text of the Harris-Benedict window: "BMI " and the BMI with one decimal, or "- - -".
QString harrisBenedictBmiText(float weightKg, float heightCm);

} // namespace velmora
