#include "Common/Annotate/RGBAColor.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

double clamped(double component)
{
    if (component <= 0)
        return 0;
    if (component > 1)
        return 1;
    return component;
}

} // namespace

std::optional<RGBAColor> RGBAColor::fromColor(const QColor& color)
{
    if (!color.isValid())
        return std::nullopt;
    const QColor srgb = color.spec() == QColor::ExtendedRgb ? color : color.toRgb();
    return RGBAColor {clamped(srgb.redF()), clamped(srgb.greenF()), clamped(srgb.blueF()), clamped(srgb.alphaF())};
}

QColor RGBAColor::color() const
{
    // Components outside 0…1 give an extended-range colour.
    return QColor::fromRgbF(float(red), float(green), float(blue), float(std::clamp(alpha, 0.0, 1.0)));
}

QJsonObject RGBAColor::toJson() const
{
    return {{u"red"_s, red}, {u"green"_s, green}, {u"blue"_s, blue}, {u"alpha"_s, alpha}};
}

std::expected<RGBAColor, AnnotateDecodingError> RGBAColor::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::unexpected(AnnotateDecodingError {u"A colour is not an object."_s});
    const QJsonObject object = value.toObject();
    RGBAColor color;
    for (auto [key, field] : {std::pair {u"red"_s, &RGBAColor::red}, std::pair {u"green"_s, &RGBAColor::green},
                              std::pair {u"blue"_s, &RGBAColor::blue}, std::pair {u"alpha"_s, &RGBAColor::alpha}}) {
        const QJsonValue component = object.value(key);
        if (!component.isDouble())
            return std::unexpected(AnnotateDecodingError {u"The colour component \"%1\" is missing or not a number."_s.arg(key)});
        color.*field = component.toDouble();
    }
    return color;
}
