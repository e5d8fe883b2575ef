#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <cmath>
#include <limits>
#include <vector>

namespace OvetDadevovizaTheme {

namespace {

QColor rgb(int r, int g, int b, double opacity = 1)
{
    QColor c(r, g, b);
    c.setAlphaF(static_cast<float>(opacity));
    return c;
}

QColor grey(double white, double opacity = 1)
{
    return QColor::fromRgbF(static_cast<float>(white), static_cast<float>(white), static_cast<float>(white), static_cast<float>(opacity));
}

QColor ink(double opacity = 1)
{
    return rgb(31, 35, 41, opacity);
}

QColor white(double opacity)
{
    return grey(1, opacity);
}

bool isDark(ColorScheme scheme)
{
    return scheme == ColorScheme::dark;
}

qint64 roundedForBadge(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(value); // halves away from zero
    // 2^63 is the first double beyond the range; the largest double below it fits.
    if (rounded >= 9223372036854775808.0)
        return std::numeric_limits<qint64>::max();
    if (rounded < -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(rounded);
}

// One pass of a running-sum box blur of `radius` along rows (or columns) of an Alpha8 image.
void boxBlurPass(QImage& image, int radius, bool horizontal)
{
    const int w = image.width();
    const int h = image.height();
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    const int window = 2 * radius + 1;
    // The pixels through one pointer: scanLine() per pixel detaches and checks on every call.
    uchar* const bits = image.bits();
    const qsizetype rowBytes = image.bytesPerLine();
    const qsizetype lineStep = horizontal ? rowBytes : 1;
    const qsizetype pixelStep = horizontal ? 1 : rowBytes;
    std::vector<int> source(static_cast<size_t>(length));
    for (int line = 0; line < lines; ++line) {
        uchar* const first = bits + line * lineStep;
        auto at = [&](int i) -> uchar& { return first[i * pixelStep]; };
        for (int i = 0; i < length; ++i)
            source[static_cast<size_t>(i)] = at(i);
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? source[static_cast<size_t>(i)] : 0;
        for (int i = 0; i < length; ++i) {
            at(i) = static_cast<uchar>((sum + window / 2) / window);
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            if (leaving >= 0)
                sum -= source[static_cast<size_t>(leaving)];
            if (entering < length)
                sum += source[static_cast<size_t>(entering)];
        }
    }
}

// The panel's shape blurred like a Gaussian of sigma blurRadius / 2 (three box passes), as an
// Alpha8 mask at `scale` pixels per unit, covering the panel and `extent` around it.
QImage blurredShape(const QSizeF& panel, double cornerRadius, int extent, double scale)
{
    const QSize size(static_cast<int>(std::ceil((panel.width() + 2 * extent) * scale)),
        static_cast<int>(std::ceil((panel.height() + 2 * extent) * scale)));
    QImage mask(size, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(QPointF(extent, extent), panel), cornerRadius, cornerRadius);
    }
    // Box widths whose variances add up to sigma² = 25 (4, 5 and 5 give 26.7).
    for (const int radius : {4, 5, 5}) {
        const int scaled = std::max(1, static_cast<int>(std::lround(radius * scale)));
        boxBlurPass(mask, scaled, true);
        boxBlurPass(mask, scaled, false);
    }
    mask.setDevicePixelRatio(scale);
    return mask;
}

// The blurred shape coloured black at `opacity`. Panels repaint often at one size, so the last few
// shadows are kept (painting happens on the GUI thread only).
QImage colouredShadow(const QSizeF& panel, double cornerRadius, int extent, double scale, double opacity)
{
    struct Entry {
        QSizeF panel;
        double cornerRadius;
        int extent;
        double scale;
        double opacity;
        QImage image;
    };
    static std::vector<Entry> cache;
    for (const Entry& e : cache)
        if (e.panel == panel && e.cornerRadius == cornerRadius && e.extent == extent && e.scale == scale && e.opacity == opacity)
            return e.image;
    const QImage shape = blurredShape(panel, cornerRadius, extent, scale);
    QImage coloured(shape.size(), QImage::Format_ARGB32_Premultiplied);
    coloured.fill(Qt::transparent);
    {
        QPainter p(&coloured);
        // Pixel for pixel: the mask's own ratio would shrink it into a corner of this image.
        p.drawImage(coloured.rect(), shape);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(coloured.rect(), QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity)));
    }
    coloured.setDevicePixelRatio(scale);
    constexpr std::size_t kKept = 16;
    if (cache.size() == kKept)
        cache.erase(cache.begin());
    cache.push_back(Entry{panel, cornerRadius, extent, scale, opacity, coloured});
    return coloured;
}

} // namespace

QImage blurredMask(QImage mask, double blurRadius)
{
    if (!(blurRadius > 0) || mask.isNull())
        return mask;
    if (mask.format() != QImage::Format_Alpha8)
        mask = mask.convertToFormat(QImage::Format_Alpha8);
    // Box widths for three passes whose variances add up to sigma² (the box-for-Gaussian rule).
    const double sigma = blurRadius / 2;
    const double ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const int lowerCount = static_cast<int>(
        std::lround((12 * sigma * sigma - 3.0 * lower * lower - 12.0 * lower - 9) / (-4.0 * lower - 4)));
    for (int pass = 0; pass < 3; ++pass) {
        const int radius = ((pass < lowerCount ? lower : upper) - 1) / 2;
        if (radius <= 0)
            continue;
        boxBlurPass(mask, radius, true);
        boxBlurPass(mask, radius, false);
    }
    return mask;
}

QColor brandBlue()
{
    return rgb(51, 112, 255);
}
QColor brandBlueNS()
{
    return rgb(51, 112, 255);
}
QColor brandBlueSoft()
{
    return rgb(225, 234, 255);
}
QColor recordAccentNS()
{
    return rgb(203, 56, 139);
}
QColor danger()
{
    return rgb(245, 74, 69);
}
QColor tooltipBackground()
{
    return ink(0.92);
}

const QFont& badgeFont()
{
    static const QFont font = [] {
        QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setPixelSize(12);
        f.setWeight(QFont::Normal);
        return f;
    }();
    return font;
}

QColor panelBackground(ColorScheme s)
{
    return isDark(s) ? rgb(43, 45, 49) : rgb(252, 252, 252);
}
QColor panelBorder(ColorScheme s)
{
    return isDark(s) ? white(0.1) : ink(0.08);
}
QColor icon(ColorScheme s)
{
    return isDark(s) ? grey(0.92) : ink();
}
QColor iconDisabled(ColorScheme s)
{
    return isDark(s) ? grey(0.92, 0.3) : ink(0.3);
}
QColor hoverBackground(ColorScheme s)
{
    return isDark(s) ? white(0.1) : ink(0.08);
}
QColor selectedBackground(ColorScheme s)
{
    if (!isDark(s))
        return brandBlueSoft();
    QColor c = brandBlue();
    c.setAlphaF(0.24f);
    return c;
}
QColor selectedIcon(ColorScheme s)
{
    return isDark(s) ? rgb(76, 136, 255) : brandBlue();
}
QColor divider(ColorScheme s)
{
    return isDark(s) ? white(0.14) : ink(0.12);
}
QColor secondaryText(ColorScheme s)
{
    return isDark(s) ? grey(0.72) : rgb(100, 106, 115);
}

ColorScheme colorScheme(const QPalette& palette)
{
    // A see-through background (a style sheet's "transparent") says nothing of the scheme: its text does.
    const QColor window = palette.color(QPalette::Window);
    if (window.alpha() < 128)
        return palette.color(QPalette::WindowText).lightness() >= 128 ? ColorScheme::dark : ColorScheme::light;
    return window.lightness() < 128 ? ColorScheme::dark : ColorScheme::light;
}

QString badgeText(double width, double height)
{
    return QString::number(roundedForBadge(width)) + QStringLiteral(" * ") + QString::number(roundedForBadge(height));
}

QMargins PanelChrome::shadowMargins() const
{
    if (!withShadow)
        return {};
    const int blur = static_cast<int>(shadowBlurRadius);
    const int offset = static_cast<int>(shadowOffsetY);
    return QMargins(blur, std::max(0, blur - offset), blur, blur + offset);
}

void PanelChrome::paint(QPainter& painter, const QRectF& panel) const
{
    if (panel.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (withShadow) {
        const int extent = static_cast<int>(shadowBlurRadius);
        const double scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        const QImage coloured = colouredShadow(panel.size(), cornerRadius, extent, scale, shadowOpacity);
        painter.drawImage(panel.topLeft() + QPointF(-extent, -extent + shadowOffsetY), coloured);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(panelBackground(colorScheme));
    painter.drawRoundedRect(panel, cornerRadius, cornerRadius);
    // The border lies inside the shape: its line is inset by half its width.
    const double inset = borderWidth / 2;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(panelBorder(colorScheme), borderWidth));
    const double radius = std::max(0.0, cornerRadius - inset);
    painter.drawRoundedRect(panel.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.restore();
}

PanelChrome ovetPanelChrome(double cornerRadius, ColorScheme colorScheme, bool compositing)
{
    return PanelChrome {cornerRadius, colorScheme, compositing};
}

} // namespace OvetDadevovizaTheme
