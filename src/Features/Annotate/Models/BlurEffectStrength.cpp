#include "Features/Annotate/Models/BlurEffectStrength.h"

#include "Features/Annotate/Models/AnnotationProperties.h"

#include <algorithm>
#include <array>

namespace {

struct BlurStrengthRow {
    BlurType type;
    double (*strength)(double controlValue);
};

constexpr std::array kBlurStrengths {
    BlurStrengthRow {BlurType::gaussian, &AnnotationProperties::gaussianBlurRadius},
    BlurStrengthRow {BlurType::pixelated, &AnnotationProperties::pixelatedBlurSize},
    BlurStrengthRow {BlurType::solid, [](double) { return 1.0; }},
    BlurStrengthRow {BlurType::hexagonal, &AnnotationProperties::hexagonalScale},
    BlurStrengthRow {BlurType::crystallized, &AnnotationProperties::crystallizeRadius},
    BlurStrengthRow {BlurType::pointillism, &AnnotationProperties::pointillismRadius},
    BlurStrengthRow {BlurType::halftone, &AnnotationProperties::halftoneWidth},
    BlurStrengthRow {BlurType::tape, &AnnotationProperties::tapePatternSpacing},
    BlurStrengthRow {BlurType::washi, &AnnotationProperties::washiPatternSpacing},
};

} // namespace

double blurEffectStrength(BlurType type, double controlValue)
{
    return std::ranges::find(kBlurStrengths, type, &BlurStrengthRow::type)->strength(controlValue);
}
