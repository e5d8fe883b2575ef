#include "Features/Preferences/Components/PreferencesQuickAccessPreviewThumbnail.h"

#include <QDir>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>

using namespace Qt::StringLiterals;

// The samples live in a static library: registered on first use (outside any namespace).
static void initPreviewSamples()
{
    Q_INIT_RESOURCE(preferences);
}

namespace QuickAccessPreviewThumbnail {

std::optional<QImage> loadBundledWallpaper(const QString& name, const QString& root)
{
    const QDir base(root);
    for (const QString& folder : {u"Wallpapers"_s, u"Resources/Wallpapers"_s, QString()}) {
        const QString path = base.filePath(folder.isEmpty() ? name + u".jpg"_s : folder + u'/' + name + u".jpg"_s);
        if (!QFileInfo::exists(path))
            continue;
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        if (!image.isNull())
            return image;
    }
    return std::nullopt;
}

const std::optional<QImage>& previewWallpaperImage(Appearance appearance, const std::optional<QImage>& light,
                                                   const std::optional<QImage>& dark)
{
    if (appearance == Appearance::dark)
        return dark ? dark : light;
    return light ? light : dark;
}

const std::optional<QImage>& previewWallpaperImage(Appearance appearance)
{
    static const bool registered = (initPreviewSamples(), true);
    Q_UNUSED(registered);
    static const std::optional<QImage> light = loadBundledWallpaper(QString::fromLatin1(lightWallpaperName));
    static const std::optional<QImage> dark = loadBundledWallpaper(QString::fromLatin1(darkWallpaperName));
    return previewWallpaperImage(appearance, light, dark);
}

Appearance appearanceOf(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightnessF() < 0.5 ? Appearance::dark : Appearance::light;
}

std::array<QColor, 3> fallbackGradientColors(Appearance appearance)
{
    if (appearance == Appearance::dark)
        return {QColor::fromRgbF(0.02f, 0.03f, 0.24f), QColor::fromRgbF(0.04f, 0.26f, 0.78f), QColor::fromRgbF(0.58f, 0.42f, 0.94f)};
    return {QColor::fromRgbF(0.68f, 0.84f, 0.98f), QColor::fromRgbF(0.88f, 0.94f, 0.98f), QColor::fromRgbF(0.78f, 0.74f, 0.96f)};
}

namespace {

void paintFallback(QPainter& painter, const QRectF& rect, Appearance appearance)
{
    const auto colours = fallbackGradientColors(appearance);
    QLinearGradient base(rect.topLeft(), rect.bottomRight());
    base.setColorAt(0, colours[0]);
    base.setColorAt(0.5, colours[1]);
    base.setColorAt(1, colours[2]);
    painter.fillRect(rect, base);

    // The glow: a rotated rounded rectangle toward the upper right, softened by a few wider,
    // fainter copies in place of a blur.
    const double w = rect.width(), h = rect.height();
    const QRectF glow(-0.39 * w, -0.67 * h, 0.78 * w, 1.34 * h);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.center() + QPointF(0.28 * w, -0.08 * h));
    painter.rotate(-24);
    painter.setPen(Qt::NoPen);
    for (int i = 3; i >= 0; --i) {
        QLinearGradient fill(glow.topLeft(), glow.bottomRight());
        const double fade = 1.0 / (i + 1);
        fill.setColorAt(0, QColor::fromRgbF(0.82f, 0.72f, 1.0f, float(0.52 * fade)));
        fill.setColorAt(1, QColor::fromRgbF(0.14f, 0.54f, 1.0f, float(0.18 * fade)));
        painter.setBrush(fill);
        const double grow = i * 2.5;
        const double radius = 0.7 * h + grow;
        painter.drawRoundedRect(glow.adjusted(-grow, -grow, grow, grow), std::min(radius, glow.width() / 2 + grow),
                                std::min(radius, glow.height() / 2 + grow));
    }
    painter.restore();
}

} // namespace

void paint(QPainter& painter, const QRectF& rect, const std::optional<QImage>& image, Appearance appearance)
{
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    if (image && !image->isNull()) {
        // Fill keeping the proportions; the clip crops what overhangs.
        const QSizeF size = QSizeF(image->size()).scaled(rect.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(rect.center() - QPointF(size.width() / 2, size.height() / 2), size);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, *image);
    } else {
        paintFallback(painter, rect, appearance);
    }
    QLinearGradient shade(rect.topLeft(), rect.bottomRight());
    shade.setColorAt(0, QColor(0, 0, 0, qRound(255 * 0.04)));
    shade.setColorAt(1, QColor(0, 0, 0, qRound(255 * 0.22)));
    painter.fillRect(rect, shade);
    painter.restore();
}

} // namespace QuickAccessPreviewThumbnail
