#include "Features/Annotate/Models/CodableBackgroundStyle.h"

#include "Shared/Extensions/RawValueTable.h"

using namespace Qt::StringLiterals;

namespace {

using Kind = CodableBackgroundStyle::Kind;

constexpr std::pair<Kind, QStringView> kKindRaw[] = {
    {Kind::none, u"none"},       {Kind::gradient, u"gradient"},     {Kind::wallpaper, u"wallpaper"},
    {Kind::blurred, u"blurred"}, {Kind::solidColor, u"solidColor"},
};

AnnotateDecodingError error(const QString& reason) { return {reason}; }


} // namespace

QStringView toRaw(CodableBackgroundStyle::Kind kind) { return RawValueTable::rawOf(kKindRaw, kind); }

std::optional<CodableBackgroundStyle::Kind> codableBackgroundKindFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kKindRaw, raw);
}

std::optional<CodableBackgroundStyle> CodableBackgroundStyle::fromBackgroundStyle(const BackgroundStyle& style)
{
    CodableBackgroundStyle stored;
    if (const auto* gradient = style.as<BackgroundStyle::Gradient>()) {
        stored.kind = Kind::gradient;
        stored.gradientPresetRawValue = toRaw(gradient->preset).toString();
    } else if (const auto* wallpaper = style.as<BackgroundStyle::Wallpaper>()) {
        stored.kind = Kind::wallpaper;
        stored.urlString = wallpaper->url.absoluteString();
    } else if (const auto* blurred = style.as<BackgroundStyle::Blurred>()) {
        stored.kind = Kind::blurred;
        stored.urlString = blurred->url.absoluteString();
    } else if (const auto* solid = style.as<BackgroundStyle::SolidColor>()) {
        const auto rgba = RGBAColor::fromColor(solid->color);
        if (!rgba)
            return std::nullopt;
        stored.kind = Kind::solidColor;
        stored.solidColorRGBA = *rgba;
    }
    return stored;
}

BackgroundStyle CodableBackgroundStyle::toBackgroundStyle() const
{
    switch (kind) {
    case Kind::none:
        break;
    case Kind::gradient:
        if (gradientPresetRawValue)
            if (const auto preset = gradientPresetFromRaw(*gradientPresetRawValue))
                return BackgroundStyle::gradient(*preset);
        break;
    case Kind::wallpaper:
    case Kind::blurred:
        if (urlString)
            if (auto url = BackgroundURL::fromString(*urlString))
                return kind == Kind::wallpaper ? BackgroundStyle::wallpaper(*url) : BackgroundStyle::blurred(*url);
        break;
    case Kind::solidColor:
        if (solidColorRGBA)
            return BackgroundStyle::solidColor(solidColorRGBA->color());
        break;
    }
    return BackgroundStyle::none();
}

QJsonObject CodableBackgroundStyle::toJson() const
{
    QJsonObject object {{u"kind"_s, toRaw(kind).toString()}};
    if (gradientPresetRawValue)
        object.insert(u"gradientPresetRawValue"_s, *gradientPresetRawValue);
    if (urlString)
        object.insert(u"urlString"_s, *urlString);
    if (solidColorRGBA)
        object.insert(u"solidColorRGBA"_s, solidColorRGBA->toJson());
    return object;
}

std::expected<CodableBackgroundStyle, AnnotateDecodingError> CodableBackgroundStyle::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::unexpected(error(u"The background is not an object."_s));
    const QJsonObject object = value.toObject();
    const auto kind = codableBackgroundKindFromRaw(object.value(u"kind"_s).toString());
    if (!object.value(u"kind"_s).isString() || !kind)
        return std::unexpected(error(u"The background's kind is missing or unknown."_s));

    CodableBackgroundStyle stored;
    stored.kind = *kind;
    auto gradient = optionalJsonString(object, u"gradientPresetRawValue"_s, u"The background's "_s);
    if (!gradient)
        return std::unexpected(gradient.error());
    stored.gradientPresetRawValue = *gradient;
    auto url = optionalJsonString(object, u"urlString"_s, u"The background's "_s);
    if (!url)
        return std::unexpected(url.error());
    stored.urlString = *url;
    const QJsonValue color = object.value(u"solidColorRGBA"_s);
    if (!color.isUndefined() && !color.isNull()) {
        auto rgba = RGBAColor::fromJson(color);
        if (!rgba)
            return std::unexpected(rgba.error());
        stored.solidColorRGBA = *rgba;
    }
    return stored;
}
