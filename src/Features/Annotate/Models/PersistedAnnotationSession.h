#pragma once

#include "Features/Annotate/Models/AnnotationCanvasEffects.h"
#include "Features/Annotate/Models/AnnotationItem.h"
#include "Features/Annotate/Models/AnnotationSessionData.h"
#include "Features/Annotate/Models/AnnotationType.h"
#include "Features/Annotate/Models/CodableBackgroundStyle.h"
#include "Features/Annotate/Models/CombineSessionSnapshot.h"
#include "Features/Annotate/Models/PersistedFileSignature.h"
#include "Common/Annotate/RGBAColor.h"
#include "Features/Annotate/Services/ManifestJson.h"

#include <QByteArray>
#include <QDateTime>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QUuid>

#include <expected>
#include <map>
#include <optional>
#include <vector>

// The records of a session's "manifest.json" and their conversions from and to the live values.
// Each record is a JSON object under its field names (JsonCoder below); optional fields are left
// out when empty. Enumerations the manifest keeps as plain strings fall back to a default when
// read; the typed ones (a type's kind, a background's kind, the blurred background effect) fail
// the whole manifest when unknown. Geometry in image points. Pure values; any thread.

// An arrow's stored geometry; a curved arrow is written with its resolved control point.
struct PersistedArrowGeometry {
    QPointF start;
    QPointF end;
    QString style;  // ArrowStyle raw value
    std::optional<QPointF> controlPoint;
    std::optional<QString> arrowType;  // ArrowType raw value
    std::optional<QString> startHead;  // ArrowEndpointStyle raw values
    std::optional<QString> endHead;

    static PersistedArrowGeometry fromGeometry(const ArrowGeometry& geometry);
    // Unknown or missing: straight, outlined, no tail decoration, an arrow head; a straight arrow
    // drops a stored control point, a curved one without one gets its default curve point.
    ArrowGeometry arrowGeometry() const;

    friend bool operator==(const PersistedArrowGeometry&, const PersistedArrowGeometry&) = default;
};

// An annotation's stored style.
struct PersistedAnnotationProperties {
    RGBAColor strokeColor;
    RGBAColor fillColor;
    double strokeWidth = 0;
    double cornerRadius = 0;
    double fontSize = 0;
    QString fontName;
    double opacity = 1;
    double rotationDegrees = 0;
    QString watermarkStyle;  // WatermarkStyle raw value
    std::optional<double> spotlightOpacity;
    std::optional<QString> textPresentation;  // TextPresentation raw value
    std::optional<QPointF> calloutTailTarget;
    std::optional<QString> lineStyle;  // LineDashStyle raw value

    // A colour without an sRGB form is stored as opaque red (stroke) or clear (fill).
    static PersistedAnnotationProperties fromProperties(const AnnotationProperties& properties);
    // Missing or unknown: single watermark, spotlight opacity 0.5, plain text, solid lines.
    AnnotationProperties annotationProperties() const;

    friend bool operator==(const PersistedAnnotationProperties&, const PersistedAnnotationProperties&) = default;
};

// An annotation's kind with the payload keys that kind uses; the others stay absent.
struct PersistedAnnotationType {
    using Kind = AnnotationKind;

    Kind kind = Kind::rectangle;
    std::optional<std::vector<QPointF>> points;
    std::optional<PersistedArrowGeometry> arrow;
    std::optional<QPointF> lineStart;
    std::optional<QPointF> lineEnd;
    std::optional<QString> text;
    std::optional<QString> blurType;  // BlurType raw value
    std::optional<QString> highlightShape;  // HighlightShape raw value
    std::optional<int> counterValue;
    std::optional<QUuid> embeddedImageAssetId;

    static PersistedAnnotationType fromAnnotationType(const AnnotationType& type);
    // None when the kind's required payload is missing (an arrow, both line points, a blur
    // stroke's points, an embedded image's asset id); other gaps fall back.
    std::optional<AnnotationType> annotationType() const;

    friend bool operator==(const PersistedAnnotationType&, const PersistedAnnotationType&) = default;
};
// The kind's stored name ("path", "rectangle", …, "spotlight"); exact, case-sensitive.
QStringView toRaw(PersistedAnnotationType::Kind kind);
std::optional<PersistedAnnotationType::Kind> persistedAnnotationKindFromRaw(QStringView raw);

// One stored annotation.
struct PersistedAnnotationItem {
    QUuid id;
    PersistedAnnotationType type;
    QRectF bounds;
    PersistedAnnotationProperties properties;

    static PersistedAnnotationItem fromItem(const AnnotationItem& item);
    // None exactly when the kind cannot be rebuilt.
    std::optional<AnnotationItem> annotationItem() const;

    friend bool operator==(const PersistedAnnotationItem&, const PersistedAnnotationItem&) = default;
};

// The stored canvas effects.
struct PersistedCanvasEffects {
    CodableBackgroundStyle backgroundStyle;
    bool isBlurredBackgroundEnabled = false;
    BlurredBackgroundEffect blurredBackgroundEffect = BlurredBackgroundEffect::soft;
    double padding = 0;
    double inset = 0;
    bool autoBalance = false;
    double shadowIntensity = 0;
    double cornerRadius = 0;
    QString imageAlignment;  // ImageAlignment raw value
    QString aspectRatio;  // AspectRatioOption raw value ("Auto", "1:1", …)
    QString aspectRatioOrientation;  // AspectRatioOrientation raw value

    // A background without a stored form (a colour without an sRGB form) is stored as none.
    static PersistedCanvasEffects fromEffects(const AnnotationCanvasEffects& effects);
    // Unknown strings: center, auto, horizontal.
    AnnotationCanvasEffects annotationCanvasEffects() const;

    friend bool operator==(const PersistedCanvasEffects&, const PersistedCanvasEffects&) = default;
};

// The stored combine-images layout; map keys are identifiers' canonical text.
struct PersistedCombineSession {
    QString modeRawValue;
    QString directionRawValue;
    double gap = 0;
    std::map<QString, QRectF> freeBoundsByAnnotationID;

    static PersistedCombineSession fromSnapshot(const CombineSessionSnapshot& snapshot);
    // Unknown texts: autoStitch and smart. Keys that are no identifier are dropped; of keys naming
    // the same identifier in different case, the first in key order is kept.
    CombineSessionSnapshot toSnapshot() const;

    friend bool operator==(const PersistedCombineSession&, const PersistedCombineSession&) = default;
};

// The top-level object of "manifest.json".
struct PersistedAnnotationSession {
    static constexpr qint64 currentSchemaVersion = 1;
    static constexpr QLatin1StringView originalImageFileName{"original.bin"};
    static constexpr QLatin1StringView cutoutImageFileName{"cutout.png"};

    qint64 schemaVersion = currentSchemaVersion;
    QString sourceFilePath;  // normalised path of the image
    QString sourceFilePathHash;  // SHA-256 of it, 64 lower-case hex digits; the folder's name
    PersistedFileSignature sourceSignature;
    QString originalFileName;
    std::optional<QString> cutoutFileName;
    std::map<QString, QString> embeddedAssetFileNames;  // identifier text → file name in "assets"
    std::vector<PersistedAnnotationItem> annotations;
    PersistedCanvasEffects canvasEffects;
    std::optional<QUuid> selectedCanvasPresetId;
    bool isSelectedCanvasPresetDirty = false;
    std::optional<QRectF> cropRect;
    bool isCutoutApplied = false;
    bool didCutoutAutoApplyCrop = false;
    std::optional<QRectF> cutoutAutoAppliedCropRect;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<PersistedCombineSession> combineSession;
    std::optional<QSizeF> sourceLogicalSize;

    // The manifest of `sessionData`: the file names the store writes ("original.bin", "cutout.png"
    // with cutout bytes, "<identifier>.bin" for every embedded image), every annotation converted.
    static PersistedAnnotationSession fromSessionData(const AnnotationSessionData& sessionData, QString sourceFilePath,
                                                      QString sourceFilePathHash, PersistedFileSignature sourceSignature,
                                                      QDateTime createdAt, QDateTime updatedAt);
    // The session it describes with the given bytes; annotations whose kind cannot be rebuilt are
    // left out. Ignores the version, the source fields, the file names and the dates.
    AnnotationSessionData sessionData(QByteArray originalImageData, std::optional<QByteArray> cutoutImageData,
                                      std::map<QUuid, QByteArray> embeddedImageAssetsData) const;
};

// JSON forms of the records.
#define DZ_DECLARE_JSON_CODER(Type)                                                                   \
    template <>                                                                                       \
    struct JsonCoder<Type> {                                                                          \
        static JsonValue encode(const Type& value);                                                   \
        static std::expected<Type, ManifestJsonError> decode(const JsonValue& value, const QString& path); \
    };
DZ_DECLARE_JSON_CODER(PersistedFileSignature)
DZ_DECLARE_JSON_CODER(RGBAColor)
DZ_DECLARE_JSON_CODER(CodableBackgroundStyle)
DZ_DECLARE_JSON_CODER(BlurredBackgroundEffect)
DZ_DECLARE_JSON_CODER(PersistedArrowGeometry)
DZ_DECLARE_JSON_CODER(PersistedAnnotationProperties)
DZ_DECLARE_JSON_CODER(PersistedAnnotationType)
DZ_DECLARE_JSON_CODER(PersistedAnnotationItem)
DZ_DECLARE_JSON_CODER(PersistedCanvasEffects)
DZ_DECLARE_JSON_CODER(PersistedCombineSession)
DZ_DECLARE_JSON_CODER(PersistedAnnotationSession)
#undef DZ_DECLARE_JSON_CODER
