#pragma once

#include "Common/Annotate/AnnotateDecodingError.h"

#include <QColor>
#include <QJsonObject>

#include <expected>
#include <optional>

// The stored form of a colour: sRGB components, normally 0 to 1.
struct RGBAColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    // None for a colour with no sRGB form (an invalid colour); components clamped to 0…1.
    static std::optional<RGBAColor> fromColor(const QColor& color);
    // The sRGB colour of the components as they are (extended range outside 0…1).
    QColor color() const;

    // {"alpha", "blue", "green", "red"}, all required numbers.
    QJsonObject toJson() const;
    static std::expected<RGBAColor, AnnotateDecodingError> fromJson(const QJsonValue& value);

    bool operator==(const RGBAColor&) const = default;
};
