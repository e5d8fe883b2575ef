#pragma once

#include <QColor>
#include <QString>

#include <optional>

// The colour texts of the configuration file: "#RRGGBB" (opaque) or "#RRGGBBAA", sRGB.
namespace VuroConfigurationColor {
// White space around the text is ignored; digits in either letter case. None for anything else.
std::optional<QColor> color(const QString& text);
// The colour in sRGB, upper-case digits; six digits exactly when it is opaque.
QString hexString(const QColor& color);
// Always eight digits: the form the settings store keeps.
QString storedText(const QColor& color);
}
