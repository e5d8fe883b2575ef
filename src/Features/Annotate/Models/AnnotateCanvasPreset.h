#pragma once

#include "Common/Annotate/AnnotateDecodingError.h"
#include "Common/Annotate/AspectRatio.h"
#include "Common/Annotate/CanvasBackground.h"
#include "Features/Annotate/Models/CodableBackgroundStyle.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <expected>

// The canvas effects a preset applies.
struct AnnotateCanvasPresetPayload {
    CodableBackgroundStyle backgroundStyle;
    bool isBlurredBackgroundEnabled = false;
    BlurredBackgroundEffect blurredBackgroundEffect = BlurredBackgroundEffect::soft;
    double padding = 0;
    double shadowIntensity = 0;
    double cornerRadius = 0;
    AspectRatioOption aspectRatio = AspectRatioOption::auto_;
    AspectRatioOrientation aspectRatioOrientation = AspectRatioOrientation::horizontal;

    // Equal backgrounds, flags and ratios; the effect only while blurring is on; the three numbers
    // within `tolerance` (a difference that is not a number is not within it).
    bool approximatelyEquals(const AnnotateCanvasPresetPayload& other, double tolerance) const;

    // Fails only for a number that is not finite.
    std::expected<QJsonObject, AnnotateDecodingError> toJson() const;
    // Older payloads without the flag, the effect, the ratio or the orientation get defaults.
    static std::expected<AnnotateCanvasPresetPayload, AnnotateDecodingError> fromJson(const QJsonValue& value);

    bool operator==(const AnnotateCanvasPresetPayload&) const = default;
};

// The tolerance of every comparison of a canvas with a preset.
inline constexpr double kCanvasPresetTolerance = 0.0001;

// One saved canvas preset.
struct AnnotateCanvasPreset {
    QUuid id;
    QString name;
    AnnotateCanvasPresetPayload payload;
    QDateTime createdAt;
    QDateTime updatedAt;

    // Dates as seconds since 2001-01-01 00:00:00 UTC; the id upper case. Fails for a number that
    // is not finite or a date that is not valid.
    std::expected<QJsonObject, AnnotateDecodingError> toJson() const;
    // All five keys required; the id in the 36-character form.
    static std::expected<AnnotateCanvasPreset, AnnotateDecodingError> fromJson(const QJsonValue& value);

    bool operator==(const AnnotateCanvasPreset&) const = default;
};

// Seconds since 2001-01-01 00:00:00 UTC, the stored form of a preset's dates.
double secondsSinceReferenceDate(const QDateTime& date);
// An invalid date for a number out of range.
QDateTime dateFromSecondsSinceReferenceDate(double seconds);
// The 36-character form, either case; braces and other forms are refused.
std::optional<QUuid> uuidFromCanonicalString(const QString& text);
// Upper-case 8-4-4-4-12.
QString canonicalUuidString(const QUuid& id);
