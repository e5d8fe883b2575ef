#include "Features/Annotate/Models/AnnotateCanvasPreset.h"



#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// 2001-01-01 00:00:00 UTC in milliseconds since 1970.
constexpr qint64 kReferenceDateMSecs = 978'307'200'000;

AnnotateDecodingError error(const QString& reason) { return {reason}; }

std::expected<double, AnnotateDecodingError> requiredNumber(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::unexpected(error(u"\"%1\" is missing or not a number."_s.arg(key)));
    return value.toDouble();
}


} // namespace

double secondsSinceReferenceDate(const QDateTime& date)
{
    return double(date.toMSecsSinceEpoch() - kReferenceDateMSecs) / 1000.0;
}

QDateTime dateFromSecondsSinceReferenceDate(double seconds)
{
    // Beyond a few million years, or not a number: no date.
    if (!(std::abs(seconds) < 1e14))
        return {};
    return QDateTime::fromMSecsSinceEpoch(kReferenceDateMSecs + qint64(std::llround(seconds * 1000.0)), Qt::UTC);
}

std::optional<QUuid> uuidFromCanonicalString(const QString& text)
{
    if (text.size() != 36)
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? c != u'-' : !isxdigit(c.toLatin1()) || c.unicode() > 127)
            return std::nullopt;
    }
    return QUuid::fromString(text);
}

QString canonicalUuidString(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

bool AnnotateCanvasPresetPayload::approximatelyEquals(const AnnotateCanvasPresetPayload& other, double tolerance) const
{
    if (backgroundStyle != other.backgroundStyle)
        return false;
    if (isBlurredBackgroundEnabled != other.isBlurredBackgroundEnabled)
        return false;
    if (isBlurredBackgroundEnabled && blurredBackgroundEffect != other.blurredBackgroundEffect)
        return false;
    for (auto field : {&AnnotateCanvasPresetPayload::padding, &AnnotateCanvasPresetPayload::shadowIntensity,
                       &AnnotateCanvasPresetPayload::cornerRadius}) {
        // A NaN difference fails the comparison.
        if (!(std::abs(this->*field - other.*field) <= tolerance))
            return false;
    }
    return aspectRatio == other.aspectRatio && aspectRatioOrientation == other.aspectRatioOrientation;
}

std::expected<QJsonObject, AnnotateDecodingError> AnnotateCanvasPresetPayload::toJson() const
{
    QJsonObject background = backgroundStyle.toJson();
    if (const auto& rgba = backgroundStyle.solidColorRGBA) {
        for (double component : {rgba->red, rgba->green, rgba->blue, rgba->alpha})
            if (!std::isfinite(component))
                return std::unexpected(error(u"A colour component is not a finite number."_s));
    }
    for (double number : {padding, shadowIntensity, cornerRadius})
        if (!std::isfinite(number))
            return std::unexpected(error(u"A canvas value is not a finite number."_s));
    return QJsonObject {
        {u"backgroundStyle"_s, background},
        {u"isBlurredBackgroundEnabled"_s, isBlurredBackgroundEnabled},
        {u"blurredBackgroundEffect"_s, toRaw(blurredBackgroundEffect).toString()},
        {u"padding"_s, padding},
        {u"shadowIntensity"_s, shadowIntensity},
        {u"cornerRadius"_s, cornerRadius},
        {u"aspectRatio"_s, toRaw(aspectRatio).toString()},
        {u"aspectRatioOrientation"_s, toRaw(aspectRatioOrientation).toString()},
    };
}

std::expected<AnnotateCanvasPresetPayload, AnnotateDecodingError>
AnnotateCanvasPresetPayload::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::unexpected(error(u"The canvas payload is not an object."_s));
    const QJsonObject object = value.toObject();
    AnnotateCanvasPresetPayload payload;

    auto background = CodableBackgroundStyle::fromJson(object.value(u"backgroundStyle"_s));
    if (!background)
        return std::unexpected(background.error());
    payload.backgroundStyle = *background;

    const QJsonValue blurred = object.value(u"isBlurredBackgroundEnabled"_s);
    if (blurred.isUndefined() || blurred.isNull())
        payload.isBlurredBackgroundEnabled = payload.backgroundStyle.kind == CodableBackgroundStyle::Kind::blurred;
    else if (blurred.isBool())
        payload.isBlurredBackgroundEnabled = blurred.toBool();
    else
        return std::unexpected(error(u"\"isBlurredBackgroundEnabled\" is not a Boolean."_s));

    auto effect = optionalJsonString(object, u"blurredBackgroundEffect"_s);
    if (!effect)
        return std::unexpected(effect.error());
    payload.blurredBackgroundEffect = effect->and_then(blurredBackgroundEffectFromRaw).value_or(BlurredBackgroundEffect::soft);

    for (auto [key, field] : {std::pair {u"padding"_s, &AnnotateCanvasPresetPayload::padding},
                              std::pair {u"shadowIntensity"_s, &AnnotateCanvasPresetPayload::shadowIntensity},
                              std::pair {u"cornerRadius"_s, &AnnotateCanvasPresetPayload::cornerRadius}}) {
        auto number = requiredNumber(object, key);
        if (!number)
            return std::unexpected(number.error());
        payload.*field = *number;
    }

    auto ratio = optionalJsonString(object, u"aspectRatio"_s);
    if (!ratio)
        return std::unexpected(ratio.error());
    payload.aspectRatio = ratio->and_then(aspectRatioOptionFromRaw).value_or(AspectRatioOption::auto_);

    auto orientation = optionalJsonString(object, u"aspectRatioOrientation"_s);
    if (!orientation)
        return std::unexpected(orientation.error());
    payload.aspectRatioOrientation = *orientation == u"vertical"_s ? AspectRatioOrientation::vertical
                                                                   : AspectRatioOrientation::horizontal;
    return payload;
}

std::expected<QJsonObject, AnnotateDecodingError> AnnotateCanvasPreset::toJson() const
{
    if (!createdAt.isValid() || !updatedAt.isValid())
        return std::unexpected(error(u"A preset date is not valid."_s));
    auto payloadObject = payload.toJson();
    if (!payloadObject)
        return std::unexpected(payloadObject.error());
    return QJsonObject {
        {u"id"_s, canonicalUuidString(id)},
        {u"name"_s, name},
        {u"payload"_s, *payloadObject},
        {u"createdAt"_s, secondsSinceReferenceDate(createdAt)},
        {u"updatedAt"_s, secondsSinceReferenceDate(updatedAt)},
    };
}

std::expected<AnnotateCanvasPreset, AnnotateDecodingError> AnnotateCanvasPreset::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::unexpected(error(u"A canvas preset is not an object."_s));
    const QJsonObject object = value.toObject();
    AnnotateCanvasPreset preset;

    const auto id = uuidFromCanonicalString(object.value(u"id"_s).toString());
    if (!object.value(u"id"_s).isString() || !id)
        return std::unexpected(error(u"The preset's \"id\" is missing or no UUID."_s));
    preset.id = *id;

    if (!object.value(u"name"_s).isString())
        return std::unexpected(error(u"The preset's \"name\" is missing or not a string."_s));
    preset.name = object.value(u"name"_s).toString();

    auto payload = AnnotateCanvasPresetPayload::fromJson(object.value(u"payload"_s));
    if (!payload)
        return std::unexpected(payload.error());
    preset.payload = *payload;

    for (auto [key, field] : {std::pair {u"createdAt"_s, &AnnotateCanvasPreset::createdAt},
                              std::pair {u"updatedAt"_s, &AnnotateCanvasPreset::updatedAt}}) {
        auto seconds = requiredNumber(object, key);
        if (!seconds)
            return std::unexpected(seconds.error());
        preset.*field = dateFromSecondsSinceReferenceDate(*seconds);
        if (!(preset.*field).isValid())
            return std::unexpected(error(u"The preset's \"%1\" is out of range."_s.arg(key)));
    }
    return preset;
}
