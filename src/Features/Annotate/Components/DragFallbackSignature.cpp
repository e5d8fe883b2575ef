#include "Features/Annotate/Components/DragFallbackSignature.h"

#include "Features/Annotate/Models/BlurType.h"
#include "Common/Annotate/RGBAColor.h"
#include "Features/Annotate/State/AnnotateState.h"

#include <QDebug>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

QString uuidText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QString number(double value)
{
    return QString::number(DragFallbackSignature::quantize(value));
}

QString pointList(const QList<QPointF>& points)
{
    QStringList parts;
    parts.reserve(points.size());
    for (const QPointF& p : points)
        parts << DragFallbackSignature::pointSignature(p);
    return parts.join(u';');
}

QString text(QStringView raw)
{
    return raw.toString();
}

}  // namespace

qint64 DragFallbackSignature::quantize(double value)
{
    if (std::isnan(value))
        return std::numeric_limits<qint64>::min();
    const double scaled = std::round(value * 10'000.0);  // halves away from zero
    // 2^63 is exactly representable; anything at or above it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (scaled >= limit)
        return std::numeric_limits<qint64>::max();
    if (scaled < -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(scaled);
}

std::optional<QString> DragFallbackSignature::imageIdentity(const std::optional<QImage>& image)
{
    if (!image)
        return std::nullopt;
    const QSizeF size = image->deviceIndependentSize();
    return u"%1|%2x%3"_s.arg(QString::number(quint64(image->cacheKey())), number(size.width()), number(size.height()));
}

QString DragFallbackSignature::sourceIdentityFor(const AnnotateState& state)
{
    const QString url = state.sourceURL() ? state.sourceURL()->toString(QUrl::FullyEncoded) : u"nil"_s;
    return u"%1|%2|%3|cutout=%4"_s.arg(url, imageIdentity(state.sourceImage()).value_or(u"nil"_s),
                                       imageIdentity(state.effectiveSourceImage()).value_or(u"nil"_s),
                                       state.isCutoutApplied() ? u"true"_s : u"false"_s);
}

QString DragFallbackSignature::rectSignature(const QRectF& rect)
{
    const QRectF r = rect.normalized();
    return u"%1,%2,%3,%4"_s.arg(number(r.x()), number(r.y()), number(r.width()), number(r.height()));
}

QString DragFallbackSignature::pointSignature(const QPointF& point)
{
    return u"%1,%2"_s.arg(number(point.x()), number(point.y()));
}

QString DragFallbackSignature::colorSignature(const QColor& color)
{
    const std::optional<RGBAColor> rgba = RGBAColor::fromColor(color);
    if (!rgba) {
        QString description;
        QDebug(&description).nospace() << color;
        return description;
    }
    return u"%1,%2,%3,%4"_s.arg(number(rgba->red), number(rgba->green), number(rgba->blue), number(rgba->alpha));
}

QString DragFallbackSignature::backgroundStyleSignature(const BackgroundStyle& style)
{
    if (const auto* gradient = style.as<BackgroundStyle::Gradient>())
        return u"gradient|"_s + text(toRaw(gradient->preset));
    if (const auto* wallpaper = style.as<BackgroundStyle::Wallpaper>())
        return u"wallpaper|"_s + wallpaper->url.absoluteString();
    if (const auto* blurred = style.as<BackgroundStyle::Blurred>())
        return u"blurred|"_s + blurred->url.absoluteString();
    if (const auto* solid = style.as<BackgroundStyle::SolidColor>())
        return u"solid|"_s + colorSignature(solid->color);
    return u"none"_s;
}

QString DragFallbackSignature::annotationTypeSignature(const AnnotationType& type)
{
    using T = AnnotationType;
    if (const auto* p = type.as<T::Path>())
        return u"path|"_s + pointList(p->points);
    if (const auto* a = type.as<T::Arrow>()) {
        const ArrowGeometry& g = a->geometry;
        const std::optional<QPointF> control = g.resolvedControlPoint();
        // The arrow's look and both heads change the drawing, so they are part of it.
        return QStringList{u"arrow"_s, pointSignature(g.start()), pointSignature(g.end()), text(toRaw(g.style())),
                           control ? pointSignature(*control) : u"nil"_s, text(toRaw(g.arrowType())),
                           text(toRaw(g.startHead())), text(toRaw(g.endHead()))}
            .join(u'|');
    }
    if (const auto* l = type.as<T::Line>())
        return u"line|%1|%2"_s.arg(pointSignature(l->start), pointSignature(l->end));
    if (const auto* t = type.as<T::Text>())
        return u"text|"_s + t->text;
    if (const auto* h = type.as<T::Highlight>())
        return u"highlight|"_s + pointList(h->points);
    if (const auto* h = type.as<T::HighlightArea>())
        return u"highlightShape|"_s + text(toRaw(h->shape));
    if (const auto* b = type.as<T::Blur>())
        return u"blur|"_s + text(toRaw(b->blurType));
    if (const auto* b = type.as<T::BlurStroke>())
        return u"blurStroke|%1|%2"_s.arg(text(toRaw(b->blurType)), pointList(b->points));
    if (const auto* c = type.as<T::Counter>())
        return u"counter|"_s + QString::number(c->value);
    if (const auto* w = type.as<T::Watermark>())
        return u"watermark|"_s + w->text;
    if (const auto* e = type.as<T::EmbeddedImage>())
        return u"embeddedImage|"_s + uuidText(e->assetID);
    switch (type.kind()) {
    case AnnotationKind::rectangle: return u"rectangle"_s;
    case AnnotationKind::filledRectangle: return u"filledRectangle"_s;
    case AnnotationKind::oval: return u"oval"_s;
    default: return u"spotlight"_s;
    }
}

QString DragFallbackSignature::annotationSignature(const AnnotationItem& item)
{
    const AnnotationProperties& p = item.properties;
    return QStringList{
        uuidText(item.id()),
        annotationTypeSignature(item.type),
        rectSignature(item.bounds),
        colorSignature(p.strokeColor),
        colorSignature(p.fillColor),
        number(p.strokeWidth),
        number(p.cornerRadius),
        number(p.fontSize),
        p.fontName,
        number(p.opacity),
        number(p.rotationDegrees),
        text(toRaw(p.watermarkStyle)),
        text(toRaw(p.textPresentation)),
        p.calloutTailTarget ? pointSignature(*p.calloutTailTarget) : u"nil"_s,
        // Dashes and the spotlight's dimming are drawn too.
        text(toRaw(p.lineStyle)),
        number(p.spotlightOpacity),
    }
        .join(u'|');
}

std::optional<DragFallbackSignature> DragFallbackSignature::make(const AnnotateState& state)
{
    if (!state.sourceImage())
        return std::nullopt;
    DragFallbackSignature s;
    s.sourceIdentity = sourceIdentityFor(state);
    s.editorMode = toRaw(state.editorMode()).toString();
    if (state.cropRect())
        s.cropRect = rectSignature(*state.cropRect());
    s.backgroundStyle = backgroundStyleSignature(state.backgroundStyle());
    s.isBlurredBackgroundEnabled = state.isBlurredBackgroundEnabled();
    s.blurredBackgroundEffect = toRaw(state.blurredBackgroundEffect()).toString();
    s.padding = quantize(state.padding());
    s.inset = quantize(state.inset());
    s.autoBalance = state.autoBalance();
    s.shadowIntensity = quantize(state.shadowIntensity());
    s.cornerRadius = quantize(state.cornerRadius());
    s.imageAlignment = toRaw(state.imageAlignment()).toString();
    s.aspectRatio = toRaw(state.aspectRatio()).toString();
    s.aspectRatioOrientation = toRaw(state.aspectRatioOrientation()).toString();
    s.mockupRotationX = quantize(state.mockupRotationX());
    s.mockupRotationY = quantize(state.mockupRotationY());
    s.mockupRotationZ = quantize(state.mockupRotationZ());
    s.mockupPerspective = quantize(state.mockupPerspective());
    s.mockupShadowIntensity = quantize(state.mockupShadowIntensity());
    s.mockupCornerRadius = quantize(state.mockupCornerRadius());
    s.mockupPadding = quantize(state.mockupPadding());
    for (const AnnotationItem& item : state.annotations()) {
        s.annotations << annotationSignature(item);
        if (const auto* embedded = item.type.as<AnnotationType::EmbeddedImage>()) {
            const auto asset = state.embeddedImageAssets().constFind(embedded->assetID);
            const std::optional<QImage> image =
                asset == state.embeddedImageAssets().constEnd() ? std::nullopt : std::optional<QImage>(*asset);
            s.embeddedAssets << uuidText(embedded->assetID) + u'|' + imageIdentity(image).value_or(u"nil"_s);
        }
    }
    return s;
}
