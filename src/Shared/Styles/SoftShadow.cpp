#include "Shared/Styles/SoftShadow.h"

#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

struct ShadowKey {
    int width = 0, height = 0;
    double blur = 0, cornerRadius = 0;
    QRgb color = 0;
    bool operator==(const ShadowKey&) const = default;
};

// The blurred, tinted shadow of a rounded rectangle. Callers share their few sizes and colours, so
// the shadows are made once for all of them (GUI thread).
const QImage& tintedShadow(const ShadowKey& key, int margin)
{
    static std::vector<std::pair<ShadowKey, QImage>> made;
    for (const auto& [k, image] : made)
        if (k == key)
            return image;
    QImage mask(QSize(key.width, key.height), QImage::Format_Alpha8);
    mask.fill(0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(margin, margin, key.width - 2 * margin, key.height - 2 * margin), key.cornerRadius, key.cornerRadius);
    p.end();
    const QImage blurred = OvetDadevovizaTheme::blurredMask(mask, key.blur);
    QImage tinted(blurred.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.fill(QColor::fromRgba(key.color));
    QPainter t(&tinted);
    t.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    t.drawImage(0, 0, blurred);
    t.end();
    constexpr size_t kept = 16;  // a few sizes, hover and selection colours, two scales
    if (made.size() >= kept)
        made.erase(made.begin());
    made.emplace_back(key, std::move(tinted));
    return made.back().second;
}

}  // namespace

void paintSoftShadow(QPainter& painter, const QRectF& shape, double cornerRadius, double blurRadius, double offsetY,
                     const QColor& color, double pixelRatio)
{
    const double blur = blurRadius * pixelRatio;
    const int margin = int(std::ceil(blur * 1.5));
    const QSize size = (shape.size() * pixelRatio).toSize() + QSize(2 * margin, 2 * margin);
    const QImage& shadow = tintedShadow({size.width(), size.height(), blur, cornerRadius * pixelRatio, color.rgba()}, margin);
    const QPointF origin = shape.topLeft() + QPointF(-margin / pixelRatio, -margin / pixelRatio + offsetY);
    if (pixelRatio == 1 && painter.transform().type() <= QTransform::TxTranslate)
        drawImageInBands(painter, origin, shadow);
    else
        painter.drawImage(QRectF(origin, QSizeF(shadow.size()) / pixelRatio), shadow);
}

