#pragma once

#include "Features/Annotate/Models/BlurType.h"

// The strength a blur look takes from a stroke-width control value: the radius, cell size or
// pattern spacing in image points (1 for the solid look, which has none).
double blurEffectStrength(BlurType type, double controlValue);
