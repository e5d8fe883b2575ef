#pragma once

#include "Common/Annotate/AnnotateDecodingError.h"
#include "Common/Annotate/CanvasBackground.h"
#include "Common/Annotate/RGBAColor.h"

#include <QJsonObject>
#include <QString>

#include <expected>
#include <optional>

// The stored form of a BackgroundStyle, shared by canvas presets and the session manifest.
struct CodableBackgroundStyle {
    enum class Kind { none, gradient, wallpaper, blurred, solidColor };

    Kind kind = Kind::none;
    std::optional<QString> gradientPresetRawValue;
    std::optional<QString> urlString;
    std::optional<RGBAColor> solidColorRGBA;

    // None only for a solid colour with no sRGB form.
    static std::optional<CodableBackgroundStyle> fromBackgroundStyle(const BackgroundStyle& style);
    // A field the kind needs that is missing or unusable gives `none`.
    BackgroundStyle toBackgroundStyle() const;

    // "kind" always; the three optional keys only when set.
    QJsonObject toJson() const;
    // "kind" must be one of the five raw values; the optional keys may be absent or null.
    static std::expected<CodableBackgroundStyle, AnnotateDecodingError> fromJson(const QJsonValue& value);

    bool operator==(const CodableBackgroundStyle&) const = default;
};

QStringView toRaw(CodableBackgroundStyle::Kind kind);
std::optional<CodableBackgroundStyle::Kind> codableBackgroundKindFromRaw(QStringView raw);
