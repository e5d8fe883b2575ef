#include "Features/Annotate/Models/PersistedAnnotationSession.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

using Type = AnnotationType;
using Stored = PersistedAnnotationType;

QList<QPointF> pointList(const std::optional<std::vector<QPointF>>& points)
{
    return points ? QList<QPointF>(points->begin(), points->end()) : QList<QPointF>();
}

std::vector<QPointF> pointVector(const QList<QPointF>& points) { return {points.begin(), points.end()}; }

BlurType storedBlurType(const Stored& s) { return blurTypeFromRaw(s.blurType.value_or(QString())).value_or(BlurType::pixelated); }

// Each kind's stored name, the payload it writes and how it is rebuilt; rows in kind order.
struct PersistedKindInfo {
    AnnotationKind value;
    QStringView raw;
    std::optional<Type> (*read)(const Stored&);
};
constexpr std::array<PersistedKindInfo, 15> kPersistedKinds{{
    {AnnotationKind::path, u"path", [](const Stored& s) -> std::optional<Type> { return Type::path(pointList(s.points)); }},
    {AnnotationKind::rectangle, u"rectangle", [](const Stored&) -> std::optional<Type> { return Type::rectangle(); }},
    {AnnotationKind::filledRectangle, u"filledRectangle", [](const Stored&) -> std::optional<Type> { return Type::filledRectangle(); }},
    {AnnotationKind::oval, u"oval", [](const Stored&) -> std::optional<Type> { return Type::oval(); }},
    {AnnotationKind::arrow, u"arrow",
     [](const Stored& s) -> std::optional<Type> {
         if (!s.arrow)
             return std::nullopt;
         return Type::arrow(s.arrow->arrowGeometry());
     }},
    {AnnotationKind::line, u"line",
     [](const Stored& s) -> std::optional<Type> {
         if (!s.lineStart || !s.lineEnd)
             return std::nullopt;
         return Type::line(*s.lineStart, *s.lineEnd);
     }},
    {AnnotationKind::text, u"text", [](const Stored& s) -> std::optional<Type> { return Type::text(s.text.value_or(QString())); }},
    {AnnotationKind::highlight, u"highlight", [](const Stored& s) -> std::optional<Type> { return Type::highlight(pointList(s.points)); }},
    {AnnotationKind::highlightShape, u"highlightShape",
     [](const Stored& s) -> std::optional<Type> {
         return Type::highlightShape(highlightShapeFromRaw(s.highlightShape.value_or(QString())).value_or(HighlightShape::rectangle));
     }},
    {AnnotationKind::blur, u"blur", [](const Stored& s) -> std::optional<Type> { return Type::blur(storedBlurType(s)); }},
    {AnnotationKind::blurStroke, u"blurStroke",
     [](const Stored& s) -> std::optional<Type> {
         if (!s.points || s.points->empty())
             return std::nullopt;
         return Type::blurStroke(storedBlurType(s), pointList(s.points));
     }},
    {AnnotationKind::counter, u"counter", [](const Stored& s) -> std::optional<Type> { return Type::counter(s.counterValue.value_or(1)); }},
    {AnnotationKind::watermark, u"watermark", [](const Stored& s) -> std::optional<Type> { return Type::watermark(s.text.value_or(QString())); }},
    {AnnotationKind::embeddedImage, u"embeddedImage",
     [](const Stored& s) -> std::optional<Type> {
         if (!s.embeddedImageAssetId)
             return std::nullopt;
         return Type::embeddedImage(*s.embeddedImageAssetId);
     }},
    {AnnotationKind::spotlight, u"spotlight", [](const Stored&) -> std::optional<Type> { return Type::spotlight(); }},
}};

// The payload keys each live case writes; the kind itself is set by the caller.
struct PayloadWriter {
    Stored& s;
    void operator()(const Type::Path& p) const { s.points = pointVector(p.points); }
    void operator()(const Type::Rectangle&) const {}
    void operator()(const Type::FilledRectangle&) const {}
    void operator()(const Type::Oval&) const {}
    void operator()(const Type::Arrow& a) const { s.arrow = PersistedArrowGeometry::fromGeometry(a.geometry); }
    void operator()(const Type::Line& l) const
    {
        s.lineStart = l.start;
        s.lineEnd = l.end;
    }
    void operator()(const Type::Text& t) const { s.text = t.text; }
    void operator()(const Type::Highlight& h) const { s.points = pointVector(h.points); }
    void operator()(const Type::HighlightArea& h) const { s.highlightShape = toRaw(h.shape).toString(); }
    void operator()(const Type::Blur& b) const { s.blurType = toRaw(b.blurType).toString(); }
    void operator()(const Type::BlurStroke& b) const
    {
        s.blurType = toRaw(b.blurType).toString();
        s.points = pointVector(b.points);
    }
    void operator()(const Type::Counter& c) const { s.counterValue = c.value; }
    void operator()(const Type::Watermark& w) const { s.text = w.text; }
    void operator()(const Type::EmbeddedImage& e) const { s.embeddedImageAssetId = e.assetID; }
    void operator()(const Type::Spotlight&) const {}
};

std::optional<QString> rawText(QStringView raw) { return raw.toString(); }

ManifestJsonError invalidValue(const QString& path, const QString& what)
{
    return jsonValueError(ManifestJsonError::Code::invalidValue, path, what);
}

// A string that must be one of a typed enumeration's raw values.
template <class Enum>
std::expected<Enum, ManifestJsonError> decodeTyped(const JsonValue& value, const QString& path,
                                                   std::optional<Enum> (*fromRaw)(QStringView))
{
    auto text = JsonCoder<QString>::decode(value, path);
    if (!text)
        return std::unexpected(text.error());
    if (const auto parsed = fromRaw(*text))
        return *parsed;
    return std::unexpected(invalidValue(path, u"is not a known value (\u201c%1\u201d)"_s.arg(*text)));
}

template <class T>
std::expected<T, ManifestJsonError> finished(const JsonFieldReader& reader, T value)
{
    if (!reader.ok())
        return std::unexpected(*reader.error());
    return value;
}

} // namespace

QStringView toRaw(PersistedAnnotationType::Kind kind) { return RawValueTable::row(kPersistedKinds, kind).raw; }

std::optional<PersistedAnnotationType::Kind> persistedAnnotationKindFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kPersistedKinds, raw);
}

// Conversions.

PersistedArrowGeometry PersistedArrowGeometry::fromGeometry(const ArrowGeometry& geometry)
{
    return {
        .start = geometry.start(),
        .end = geometry.end(),
        .style = toRaw(geometry.style()).toString(),
        .controlPoint = geometry.resolvedControlPoint(),
        .arrowType = rawText(toRaw(geometry.arrowType())),
        .startHead = rawText(toRaw(geometry.startHead())),
        .endHead = rawText(toRaw(geometry.endHead())),
    };
}

ArrowGeometry PersistedArrowGeometry::arrowGeometry() const
{
    const ArrowStyle arrowStyle = arrowStyleFromRaw(style).value_or(ArrowStyle::straight);
    // The constructor drops a straight arrow's point and gives a curved one without a point its default.
    return ArrowGeometry(start, end, arrowStyle, controlPoint, arrowTypeFromRaw(arrowType.value_or(QString())).value_or(ArrowType::outlined),
                         arrowEndpointStyleFromRaw(startHead.value_or(QString())).value_or(ArrowEndpointStyle::none),
                         arrowEndpointStyleFromRaw(endHead.value_or(QString())).value_or(ArrowEndpointStyle::arrow));
}

PersistedAnnotationProperties PersistedAnnotationProperties::fromProperties(const AnnotationProperties& p)
{
    return {
        .strokeColor = RGBAColor::fromColor(p.strokeColor).value_or(RGBAColor{1, 0, 0, 1}),
        .fillColor = RGBAColor::fromColor(p.fillColor).value_or(RGBAColor{0, 0, 0, 0}),
        .strokeWidth = p.strokeWidth,
        .cornerRadius = p.cornerRadius,
        .fontSize = p.fontSize,
        .fontName = p.fontName,
        .opacity = p.opacity,
        .rotationDegrees = p.rotationDegrees,
        .watermarkStyle = toRaw(p.watermarkStyle).toString(),
        .spotlightOpacity = p.spotlightOpacity,
        .textPresentation = rawText(toRaw(p.textPresentation)),
        .calloutTailTarget = p.calloutTailTarget,
        .lineStyle = rawText(toRaw(p.lineStyle)),
    };
}

AnnotationProperties PersistedAnnotationProperties::annotationProperties() const
{
    return {
        .strokeColor = strokeColor.color(),
        .fillColor = fillColor.color(),
        .strokeWidth = strokeWidth,
        .lineStyle = lineDashStyleFromRaw(lineStyle.value_or(QString())).value_or(LineDashStyle::solid),
        .cornerRadius = cornerRadius,
        .fontSize = fontSize,
        .fontName = fontName,
        .opacity = opacity,
        .rotationDegrees = rotationDegrees,
        .watermarkStyle = watermarkStyleFromRaw(watermarkStyle).value_or(WatermarkStyle::single),
        .spotlightOpacity = spotlightOpacity.value_or(0.5),
        .textPresentation = textPresentationFromRaw(textPresentation.value_or(QString())).value_or(TextPresentation::plain),
        .calloutTailTarget = calloutTailTarget,
    };
}

PersistedAnnotationType PersistedAnnotationType::fromAnnotationType(const AnnotationType& type)
{
    PersistedAnnotationType stored;
    stored.kind = type.kind();
    std::visit(PayloadWriter{stored}, type.payload());
    return stored;
}

std::optional<AnnotationType> PersistedAnnotationType::annotationType() const
{
    return RawValueTable::row(kPersistedKinds, kind).read(*this);
}

PersistedAnnotationItem PersistedAnnotationItem::fromItem(const AnnotationItem& item)
{
    return {
        .id = item.id(),
        .type = PersistedAnnotationType::fromAnnotationType(item.type),
        .bounds = item.bounds,
        .properties = PersistedAnnotationProperties::fromProperties(item.properties),
    };
}

std::optional<AnnotationItem> PersistedAnnotationItem::annotationItem() const
{
    auto live = type.annotationType();
    if (!live)
        return std::nullopt;
    return AnnotationItem(id, std::move(*live), bounds, properties.annotationProperties());
}

PersistedCanvasEffects PersistedCanvasEffects::fromEffects(const AnnotationCanvasEffects& e)
{
    return {
        .backgroundStyle = CodableBackgroundStyle::fromBackgroundStyle(e.backgroundStyle).value_or(CodableBackgroundStyle{}),
        .isBlurredBackgroundEnabled = e.isBlurredBackgroundEnabled,
        .blurredBackgroundEffect = e.blurredBackgroundEffect,
        .padding = e.padding,
        .inset = e.inset,
        .autoBalance = e.autoBalance,
        .shadowIntensity = e.shadowIntensity,
        .cornerRadius = e.cornerRadius,
        .imageAlignment = toRaw(e.imageAlignment).toString(),
        .aspectRatio = toRaw(e.aspectRatio).toString(),
        .aspectRatioOrientation = toRaw(e.aspectRatioOrientation).toString(),
    };
}

AnnotationCanvasEffects PersistedCanvasEffects::annotationCanvasEffects() const
{
    return {
        .backgroundStyle = backgroundStyle.toBackgroundStyle(),
        .isBlurredBackgroundEnabled = isBlurredBackgroundEnabled,
        .blurredBackgroundEffect = blurredBackgroundEffect,
        .padding = padding,
        .inset = inset,
        .autoBalance = autoBalance,
        .shadowIntensity = shadowIntensity,
        .cornerRadius = cornerRadius,
        .imageAlignment = imageAlignmentFromRaw(imageAlignment).value_or(ImageAlignment::center),
        .aspectRatio = aspectRatioOptionFromRaw(aspectRatio).value_or(AspectRatioOption::auto_),
        .aspectRatioOrientation = aspectRatioOrientationFromRaw(aspectRatioOrientation).value_or(AspectRatioOrientation::horizontal),
    };
}

PersistedCombineSession PersistedCombineSession::fromSnapshot(const CombineSessionSnapshot& snapshot)
{
    PersistedCombineSession stored{
        .modeRawValue = toRaw(snapshot.mode).toString(),
        .directionRawValue = toRaw(snapshot.direction).toString(),
        .gap = snapshot.gap,
        .freeBoundsByAnnotationID = {},
    };
    for (const auto& [id, rect] : snapshot.freeBoundsByAnnotationID)
        stored.freeBoundsByAnnotationID.emplace(canonicalUuidText(id), rect);
    return stored;
}

CombineSessionSnapshot PersistedCombineSession::toSnapshot() const
{
    CombineSessionSnapshot snapshot{
        .mode = combineImagesModeFromRaw(modeRawValue).value_or(CombineImagesMode::autoStitch),
        .direction = combineImagesDirectionFromRaw(directionRawValue).value_or(CombineImagesDirection::smart),
        .gap = gap,
        .freeBoundsByAnnotationID = {},
    };
    for (const auto& [key, rect] : freeBoundsByAnnotationID)
        if (const auto id = uuidFromCanonicalText(key))
            snapshot.freeBoundsByAnnotationID.emplace(*id, rect);
    return snapshot;
}

PersistedAnnotationSession PersistedAnnotationSession::fromSessionData(const AnnotationSessionData& data, QString sourceFilePath,
                                                                       QString sourceFilePathHash,
                                                                       PersistedFileSignature sourceSignature,
                                                                       QDateTime createdAt, QDateTime updatedAt)
{
    PersistedAnnotationSession manifest;
    manifest.sourceFilePath = std::move(sourceFilePath);
    manifest.sourceFilePathHash = std::move(sourceFilePathHash);
    manifest.sourceSignature = std::move(sourceSignature);
    manifest.originalFileName = originalImageFileName;
    if (data.cutoutImageData)
        manifest.cutoutFileName = QString(cutoutImageFileName);
    for (const auto& [id, bytes] : data.embeddedImageAssetsData)
        manifest.embeddedAssetFileNames.emplace(canonicalUuidText(id), canonicalUuidText(id) + u".bin"_s);
    manifest.annotations.reserve(data.annotations.size());
    for (const AnnotationItem& item : data.annotations)
        manifest.annotations.push_back(PersistedAnnotationItem::fromItem(item));
    manifest.canvasEffects = PersistedCanvasEffects::fromEffects(data.canvasEffects);
    manifest.selectedCanvasPresetId = data.selectedCanvasPresetId;
    manifest.isSelectedCanvasPresetDirty = data.isSelectedCanvasPresetDirty;
    manifest.cropRect = data.cropRect;
    manifest.isCutoutApplied = data.isCutoutApplied;
    manifest.didCutoutAutoApplyCrop = data.didCutoutAutoApplyCrop;
    manifest.cutoutAutoAppliedCropRect = data.cutoutAutoAppliedCropRect;
    manifest.createdAt = std::move(createdAt);
    manifest.updatedAt = std::move(updatedAt);
    if (data.combineSession)
        manifest.combineSession = PersistedCombineSession::fromSnapshot(*data.combineSession);
    manifest.sourceLogicalSize = data.sourceLogicalSize;
    return manifest;
}

AnnotationSessionData PersistedAnnotationSession::sessionData(QByteArray originalImageData, std::optional<QByteArray> cutoutImageData,
                                                              std::map<QUuid, QByteArray> embeddedImageAssetsData) const
{
    AnnotationSessionData data;
    data.originalImageData = std::move(originalImageData);
    for (const PersistedAnnotationItem& stored : annotations)
        if (auto item = stored.annotationItem())
            data.annotations.push_back(std::move(*item));
    data.canvasEffects = canvasEffects.annotationCanvasEffects();
    data.selectedCanvasPresetId = selectedCanvasPresetId;
    data.isSelectedCanvasPresetDirty = isSelectedCanvasPresetDirty;
    data.cropRect = cropRect;
    data.isCutoutApplied = isCutoutApplied;
    data.cutoutImageData = std::move(cutoutImageData);
    data.didCutoutAutoApplyCrop = didCutoutAutoApplyCrop;
    data.cutoutAutoAppliedCropRect = cutoutAutoAppliedCropRect;
    data.embeddedImageAssetsData = std::move(embeddedImageAssetsData);
    if (combineSession)
        data.combineSession = combineSession->toSnapshot();
    data.sourceLogicalSize = sourceLogicalSize;
    return data;
}

// JSON forms.

JsonValue JsonCoder<PersistedFileSignature>::encode(const PersistedFileSignature& signature)
{
    JsonObject object;
    setRequired(object, u"fileSize"_s, signature.fileSize);
    setRequired(object, u"modifiedAtMilliseconds"_s, signature.modifiedAtMilliseconds);
    setRequired(object, u"pathExtension"_s, signature.pathExtension);
    return object;
}

std::expected<PersistedFileSignature, ManifestJsonError> JsonCoder<PersistedFileSignature>::decode(const JsonValue& value,
                                                                                                    const QString& path)
{
    JsonFieldReader reader(value, path);
    PersistedFileSignature signature;
    signature.fileSize = reader.required<qint64>(u"fileSize");
    signature.modifiedAtMilliseconds = reader.required<qint64>(u"modifiedAtMilliseconds");
    signature.pathExtension = reader.required<QString>(u"pathExtension");
    return finished(reader, std::move(signature));
}

JsonValue JsonCoder<RGBAColor>::encode(const RGBAColor& color)
{
    JsonObject object;
    setRequired(object, u"red"_s, color.red);
    setRequired(object, u"green"_s, color.green);
    setRequired(object, u"blue"_s, color.blue);
    setRequired(object, u"alpha"_s, color.alpha);
    return object;
}

std::expected<RGBAColor, ManifestJsonError> JsonCoder<RGBAColor>::decode(const JsonValue& value, const QString& path)
{
    JsonFieldReader reader(value, path);
    RGBAColor color;
    color.red = reader.required<double>(u"red");
    color.green = reader.required<double>(u"green");
    color.blue = reader.required<double>(u"blue");
    color.alpha = reader.required<double>(u"alpha");
    return finished(reader, color);
}

JsonValue JsonCoder<CodableBackgroundStyle>::encode(const CodableBackgroundStyle& style)
{
    JsonObject object;
    setRequired(object, u"kind"_s, toRaw(style.kind).toString());
    setOptional(object, u"gradientPresetRawValue"_s, style.gradientPresetRawValue);
    setOptional(object, u"urlString"_s, style.urlString);
    setOptional(object, u"solidColorRGBA"_s, style.solidColorRGBA);
    return object;
}

std::expected<CodableBackgroundStyle, ManifestJsonError> JsonCoder<CodableBackgroundStyle>::decode(const JsonValue& value,
                                                                                                    const QString& path)
{
    JsonFieldReader reader(value, path);
    CodableBackgroundStyle style;
    const QString kind = reader.required<QString>(u"kind");
    style.gradientPresetRawValue = reader.optional<QString>(u"gradientPresetRawValue");
    style.urlString = reader.optional<QString>(u"urlString");
    style.solidColorRGBA = reader.optional<RGBAColor>(u"solidColorRGBA");
    if (!reader.ok())
        return std::unexpected(*reader.error());
    const auto parsed = codableBackgroundKindFromRaw(kind);
    if (!parsed)
        return std::unexpected(invalidValue(path.isEmpty() ? u"kind"_s : path + u".kind"_s,
                                            u"is not a known value (\u201c%1\u201d)"_s.arg(kind)));
    style.kind = *parsed;
    return style;
}

JsonValue JsonCoder<BlurredBackgroundEffect>::encode(const BlurredBackgroundEffect& effect)
{
    return toRaw(effect).toString();
}

std::expected<BlurredBackgroundEffect, ManifestJsonError> JsonCoder<BlurredBackgroundEffect>::decode(const JsonValue& value,
                                                                                                      const QString& path)
{
    return decodeTyped<BlurredBackgroundEffect>(value, path, &blurredBackgroundEffectFromRaw);
}

JsonValue JsonCoder<PersistedArrowGeometry>::encode(const PersistedArrowGeometry& arrow)
{
    JsonObject object;
    setRequired(object, u"start"_s, arrow.start);
    setRequired(object, u"end"_s, arrow.end);
    setRequired(object, u"style"_s, arrow.style);
    setOptional(object, u"controlPoint"_s, arrow.controlPoint);
    setOptional(object, u"arrowType"_s, arrow.arrowType);
    setOptional(object, u"startHead"_s, arrow.startHead);
    setOptional(object, u"endHead"_s, arrow.endHead);
    return object;
}

std::expected<PersistedArrowGeometry, ManifestJsonError> JsonCoder<PersistedArrowGeometry>::decode(const JsonValue& value,
                                                                                                    const QString& path)
{
    JsonFieldReader reader(value, path);
    PersistedArrowGeometry arrow;
    arrow.start = reader.required<QPointF>(u"start");
    arrow.end = reader.required<QPointF>(u"end");
    arrow.style = reader.required<QString>(u"style");
    arrow.controlPoint = reader.optional<QPointF>(u"controlPoint");
    arrow.arrowType = reader.optional<QString>(u"arrowType");
    arrow.startHead = reader.optional<QString>(u"startHead");
    arrow.endHead = reader.optional<QString>(u"endHead");
    return finished(reader, std::move(arrow));
}

JsonValue JsonCoder<PersistedAnnotationProperties>::encode(const PersistedAnnotationProperties& p)
{
    JsonObject object;
    setRequired(object, u"strokeColor"_s, p.strokeColor);
    setRequired(object, u"fillColor"_s, p.fillColor);
    setRequired(object, u"strokeWidth"_s, p.strokeWidth);
    setRequired(object, u"cornerRadius"_s, p.cornerRadius);
    setRequired(object, u"fontSize"_s, p.fontSize);
    setRequired(object, u"fontName"_s, p.fontName);
    setRequired(object, u"opacity"_s, p.opacity);
    setRequired(object, u"rotationDegrees"_s, p.rotationDegrees);
    setRequired(object, u"watermarkStyle"_s, p.watermarkStyle);
    setOptional(object, u"spotlightOpacity"_s, p.spotlightOpacity);
    setOptional(object, u"textPresentation"_s, p.textPresentation);
    setOptional(object, u"calloutTailTarget"_s, p.calloutTailTarget);
    setOptional(object, u"lineStyle"_s, p.lineStyle);
    return object;
}

std::expected<PersistedAnnotationProperties, ManifestJsonError>
JsonCoder<PersistedAnnotationProperties>::decode(const JsonValue& value, const QString& path)
{
    JsonFieldReader reader(value, path);
    PersistedAnnotationProperties p;
    p.strokeColor = reader.required<RGBAColor>(u"strokeColor");
    p.fillColor = reader.required<RGBAColor>(u"fillColor");
    p.strokeWidth = reader.required<double>(u"strokeWidth");
    p.cornerRadius = reader.required<double>(u"cornerRadius");
    p.fontSize = reader.required<double>(u"fontSize");
    p.fontName = reader.required<QString>(u"fontName");
    p.opacity = reader.required<double>(u"opacity");
    p.rotationDegrees = reader.required<double>(u"rotationDegrees");
    p.watermarkStyle = reader.required<QString>(u"watermarkStyle");
    p.spotlightOpacity = reader.optional<double>(u"spotlightOpacity");
    p.textPresentation = reader.optional<QString>(u"textPresentation");
    p.calloutTailTarget = reader.optional<QPointF>(u"calloutTailTarget");
    p.lineStyle = reader.optional<QString>(u"lineStyle");
    return finished(reader, std::move(p));
}

JsonValue JsonCoder<PersistedAnnotationType>::encode(const PersistedAnnotationType& type)
{
    JsonObject object;
    setRequired(object, u"kind"_s, toRaw(type.kind).toString());
    setOptional(object, u"points"_s, type.points);
    setOptional(object, u"arrow"_s, type.arrow);
    setOptional(object, u"lineStart"_s, type.lineStart);
    setOptional(object, u"lineEnd"_s, type.lineEnd);
    setOptional(object, u"text"_s, type.text);
    setOptional(object, u"blurType"_s, type.blurType);
    setOptional(object, u"highlightShape"_s, type.highlightShape);
    setOptional(object, u"counterValue"_s, type.counterValue);
    setOptional(object, u"embeddedImageAssetId"_s, type.embeddedImageAssetId);
    return object;
}

std::expected<PersistedAnnotationType, ManifestJsonError> JsonCoder<PersistedAnnotationType>::decode(const JsonValue& value,
                                                                                                      const QString& path)
{
    JsonFieldReader reader(value, path);
    PersistedAnnotationType type;
    const QString kind = reader.required<QString>(u"kind");
    type.points = reader.optional<std::vector<QPointF>>(u"points");
    type.arrow = reader.optional<PersistedArrowGeometry>(u"arrow");
    type.lineStart = reader.optional<QPointF>(u"lineStart");
    type.lineEnd = reader.optional<QPointF>(u"lineEnd");
    type.text = reader.optional<QString>(u"text");
    type.blurType = reader.optional<QString>(u"blurType");
    type.highlightShape = reader.optional<QString>(u"highlightShape");
    type.counterValue = reader.optional<int>(u"counterValue");
    type.embeddedImageAssetId = reader.optional<QUuid>(u"embeddedImageAssetId");
    if (!reader.ok())
        return std::unexpected(*reader.error());
    const auto parsed = persistedAnnotationKindFromRaw(kind);
    if (!parsed)
        return std::unexpected(invalidValue(path.isEmpty() ? u"kind"_s : path + u".kind"_s,
                                            u"is not a known value (\u201c%1\u201d)"_s.arg(kind)));
    type.kind = *parsed;
    return type;
}

JsonValue JsonCoder<PersistedAnnotationItem>::encode(const PersistedAnnotationItem& item)
{
    JsonObject object;
    setRequired(object, u"id"_s, item.id);
    setRequired(object, u"type"_s, item.type);
    setRequired(object, u"bounds"_s, item.bounds);
    setRequired(object, u"properties"_s, item.properties);
    return object;
}

std::expected<PersistedAnnotationItem, ManifestJsonError> JsonCoder<PersistedAnnotationItem>::decode(const JsonValue& value,
                                                                                                      const QString& path)
{
    JsonFieldReader reader(value, path);
    PersistedAnnotationItem item;
    item.id = reader.required<QUuid>(u"id");
    item.type = reader.required<PersistedAnnotationType>(u"type");
    item.bounds = reader.required<QRectF>(u"bounds");
    item.properties = reader.required<PersistedAnnotationProperties>(u"properties");
    return finished(reader, std::move(item));
}

JsonValue JsonCoder<PersistedCanvasEffects>::encode(const PersistedCanvasEffects& e)
{
    JsonObject object;
    setRequired(object, u"backgroundStyle"_s, e.backgroundStyle);
    setRequired(object, u"isBlurredBackgroundEnabled"_s, e.isBlurredBackgroundEnabled);
    setRequired(object, u"blurredBackgroundEffect"_s, e.blurredBackgroundEffect);
    setRequired(object, u"padding"_s, e.padding);
    setRequired(object, u"inset"_s, e.inset);
    setRequired(object, u"autoBalance"_s, e.autoBalance);
    setRequired(object, u"shadowIntensity"_s, e.shadowIntensity);
    setRequired(object, u"cornerRadius"_s, e.cornerRadius);
    setRequired(object, u"imageAlignment"_s, e.imageAlignment);
    setRequired(object, u"aspectRatio"_s, e.aspectRatio);
    setRequired(object, u"aspectRatioOrientation"_s, e.aspectRatioOrientation);
    return object;
}

std::expected<PersistedCanvasEffects, ManifestJsonError> JsonCoder<PersistedCanvasEffects>::decode(const JsonValue& value,
                                                                                                    const QString& path)
{
    JsonFieldReader reader(value, path);
    PersistedCanvasEffects e;
    e.backgroundStyle = reader.required<CodableBackgroundStyle>(u"backgroundStyle");
    e.isBlurredBackgroundEnabled = reader.required<bool>(u"isBlurredBackgroundEnabled");
    e.blurredBackgroundEffect = reader.required<BlurredBackgroundEffect>(u"blurredBackgroundEffect");
    e.padding = reader.required<double>(u"padding");
    e.inset = reader.required<double>(u"inset");
    e.autoBalance = reader.required<bool>(u"autoBalance");
    e.shadowIntensity = reader.required<double>(u"shadowIntensity");
    e.cornerRadius = reader.required<double>(u"cornerRadius");
    e.imageAlignment = reader.required<QString>(u"imageAlignment");
    e.aspectRatio = reader.required<QString>(u"aspectRatio");
    e.aspectRatioOrientation = reader.required<QString>(u"aspectRatioOrientation");
    return finished(reader, std::move(e));
}

JsonValue JsonCoder<PersistedCombineSession>::encode(const PersistedCombineSession& c)
{
    JsonObject object;
    setRequired(object, u"modeRawValue"_s, c.modeRawValue);
    setRequired(object, u"directionRawValue"_s, c.directionRawValue);
    setRequired(object, u"gap"_s, c.gap);
    setRequired(object, u"freeBoundsByAnnotationID"_s, c.freeBoundsByAnnotationID);
    return object;
}

std::expected<PersistedCombineSession, ManifestJsonError> JsonCoder<PersistedCombineSession>::decode(const JsonValue& value,
                                                                                                      const QString& path)
{
    JsonFieldReader reader(value, path);
    PersistedCombineSession c;
    c.modeRawValue = reader.required<QString>(u"modeRawValue");
    c.directionRawValue = reader.required<QString>(u"directionRawValue");
    c.gap = reader.required<double>(u"gap");
    c.freeBoundsByAnnotationID = reader.required<std::map<QString, QRectF>>(u"freeBoundsByAnnotationID");
    return finished(reader, std::move(c));
}

JsonValue JsonCoder<PersistedAnnotationSession>::encode(const PersistedAnnotationSession& m)
{
    JsonObject object;
    setRequired(object, u"schemaVersion"_s, m.schemaVersion);
    setRequired(object, u"sourceFilePath"_s, m.sourceFilePath);
    setRequired(object, u"sourceFilePathHash"_s, m.sourceFilePathHash);
    setRequired(object, u"sourceSignature"_s, m.sourceSignature);
    setRequired(object, u"originalFileName"_s, m.originalFileName);
    setOptional(object, u"cutoutFileName"_s, m.cutoutFileName);
    setRequired(object, u"embeddedAssetFileNames"_s, m.embeddedAssetFileNames);
    setRequired(object, u"annotations"_s, m.annotations);
    setRequired(object, u"canvasEffects"_s, m.canvasEffects);
    setOptional(object, u"selectedCanvasPresetId"_s, m.selectedCanvasPresetId);
    setRequired(object, u"isSelectedCanvasPresetDirty"_s, m.isSelectedCanvasPresetDirty);
    setOptional(object, u"cropRect"_s, m.cropRect);
    setRequired(object, u"isCutoutApplied"_s, m.isCutoutApplied);
    setRequired(object, u"didCutoutAutoApplyCrop"_s, m.didCutoutAutoApplyCrop);
    setOptional(object, u"cutoutAutoAppliedCropRect"_s, m.cutoutAutoAppliedCropRect);
    setRequired(object, u"createdAt"_s, m.createdAt);
    setRequired(object, u"updatedAt"_s, m.updatedAt);
    setOptional(object, u"combineSession"_s, m.combineSession);
    setOptional(object, u"sourceLogicalSize"_s, m.sourceLogicalSize);
    return object;
}

std::expected<PersistedAnnotationSession, ManifestJsonError> JsonCoder<PersistedAnnotationSession>::decode(const JsonValue& value,
                                                                                                            const QString& path)
{
    JsonFieldReader reader(value, path);
    PersistedAnnotationSession m;
    m.schemaVersion = reader.required<qint64>(u"schemaVersion");
    m.sourceFilePath = reader.required<QString>(u"sourceFilePath");
    m.sourceFilePathHash = reader.required<QString>(u"sourceFilePathHash");
    m.sourceSignature = reader.required<PersistedFileSignature>(u"sourceSignature");
    m.originalFileName = reader.required<QString>(u"originalFileName");
    m.cutoutFileName = reader.optional<QString>(u"cutoutFileName");
    m.embeddedAssetFileNames = reader.required<std::map<QString, QString>>(u"embeddedAssetFileNames");
    m.annotations = reader.required<std::vector<PersistedAnnotationItem>>(u"annotations");
    m.canvasEffects = reader.required<PersistedCanvasEffects>(u"canvasEffects");
    m.selectedCanvasPresetId = reader.optional<QUuid>(u"selectedCanvasPresetId");
    m.isSelectedCanvasPresetDirty = reader.required<bool>(u"isSelectedCanvasPresetDirty");
    m.cropRect = reader.optional<QRectF>(u"cropRect");
    m.isCutoutApplied = reader.required<bool>(u"isCutoutApplied");
    m.didCutoutAutoApplyCrop = reader.required<bool>(u"didCutoutAutoApplyCrop");
    m.cutoutAutoAppliedCropRect = reader.optional<QRectF>(u"cutoutAutoAppliedCropRect");
    m.createdAt = reader.required<QDateTime>(u"createdAt");
    m.updatedAt = reader.required<QDateTime>(u"updatedAt");
    m.combineSession = reader.optional<PersistedCombineSession>(u"combineSession");
    m.sourceLogicalSize = reader.optional<QSizeF>(u"sourceLogicalSize");
    return finished(reader, std::move(m));
}
