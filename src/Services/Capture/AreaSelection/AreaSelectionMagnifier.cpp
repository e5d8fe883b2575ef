#include "Services/Capture/AreaSelection/AreaSelectionMagnifier.h"

#include "Services/Capture/AreaSelection/AreaSelectionOverlayView.h"
#include "Shared/Extensions/ClipboardChangeCount.h"
#include "Shared/Localization/Texts/CaptureMagnifier.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QColor kOuterBorder(143, 149, 158);
const QColor kGridStroke = QColor::fromRgbF(1, 1, 1, 0.18f);
const QColor kCrosshairStroke = QColor::fromRgbF(0.2f, 112 / 255.0f, 1.0f, 0.55f);
const QColor kCentreShadow = QColor::fromRgbF(0, 0, 0, 0.6f);
const QColor kPanelBackground = QColor::fromRgbF(0, 0, 0, 0.9f);
const QColor kSwatchBorder = QColor::fromRgbF(1, 1, 1, 0.6f);
const QColor kHintText = QColor::fromRgbF(1, 1, 1, 0.78f);

// The outer border's shadow: black, opacity 0.3, blur radius 6, two points down; drawn within
// kShadowMargin of the border.
constexpr double kShadowBlur = 6;
constexpr double kShadowOffsetDown = 2;
constexpr double kShadowMargin = 2 * kShadowBlur;
// The preview reads at most this many backdrop pixels per side (a zoom of 1.2 on a 2× display
// needs about 270).
constexpr int kMaximumPreviewPixels = 4096;

// A number as the integer Swift's Int(_:) gives: truncated towards zero, within range.
int truncated(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(value), -1e9, 1e9));
}

// The pixel of an image of `size` under `point` of `bounds` (column from the left, row from the
// top), clamped into the image.
std::optional<QPoint> pixelIndex(const QPointF& point, const QRectF& bounds, const QSize& size)
{
    if (bounds.width() <= 0 || bounds.height() <= 0 || size.width() <= 0 || size.height() <= 0)
        return std::nullopt;
    const int column = truncated(point.x() * size.width() / bounds.width());
    const int row = size.height() - 1 - truncated(point.y() * size.height() / bounds.height());
    return QPoint(std::clamp(column, 0, size.width() - 1), std::clamp(row, 0, size.height() - 1));
}

bool isPreviewFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

// MARK: - Colour format and sampled colour

QStringView AreaSelectionMagnifier::toRaw(ColorFormat format)
{
    return format == ColorFormat::rgb ? u"rgb" : u"hex";
}

std::optional<AreaSelectionMagnifier::ColorFormat> AreaSelectionMagnifier::colorFormatFromRaw(QStringView raw)
{
    for (const ColorFormat format : {ColorFormat::rgb, ColorFormat::hex})
        if (raw == toRaw(format))
            return format;
    return std::nullopt;
}

QString AreaSelectionMagnifier::SampledColor::hexString() const
{
    return QString::asprintf("#%02X%02X%02X", red, green, blue);
}

QString AreaSelectionMagnifier::SampledColor::displayText(ColorFormat format) const
{
    if (format == ColorFormat::hex)
        return u"HEX:"_s + hexString();
    return u"RGB:(%1,%2,%3)"_s.arg(red).arg(green).arg(blue);
}

QString AreaSelectionMagnifier::SampledColor::clipboardText(ColorFormat format) const
{
    if (format == ColorFormat::hex)
        return hexString();
    return u"rgb(%1,%2,%3)"_s.arg(red).arg(green).arg(blue);
}

double AreaSelectionMagnifier::SampledColor::relativeLuminance() const
{
    return (0.299 * red + 0.587 * green + 0.114 * blue) / 255.0;
}

// MARK: - Construction and settings

AreaSelectionMagnifier::AreaSelectionMagnifier()
{
    m_valueFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_valueFont.setPixelSize(12);
    m_valueFont.setWeight(QFont::DemiBold);
    m_hintFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    m_hintFont.setPixelSize(11);
    m_hintFont.setWeight(QFont::Normal);
    m_copiedFeedbackTimer.setSingleShot(true);
    m_copiedFeedbackTimer.setInterval(copiedFeedbackMilliseconds);
    // The timer goes with the magnifier, so a revert never reaches one that is gone.
    QObject::connect(&m_copiedFeedbackTimer, &QTimer::timeout, [this] { endCopiedFeedback(); });
}

AreaSelectionMagnifier::~AreaSelectionMagnifier() = default;

void AreaSelectionMagnifier::drawAhead(qreal ratio)
{
    static QList<qreal> drawn;  // once at each ratio
    if (!(ratio > 0) || drawn.contains(ratio))
        return;
    drawn.append(ratio);
    AreaSelectionMagnifier magnifier;
    magnifier.setShowsColorPanel(true);
    magnifier.setShowsCoordinates(true);
    magnifier.setCopyShortcutDisplay(u"Ctrl+C"_s);
    magnifier.setFormatToggleShortcutDisplay(u"Shift"_s);
    // The lines a selection starts with, so the shadow kept is the size its loupe has.
    magnifier.setDetectionHint(L10n::CaptureMagnifier::detectUIElementsHint());
    magnifier.setZoom(7);
    QImage backdrop(64, 64, QImage::Format_RGB32);
    backdrop.fill(Qt::gray);
    QWidget host;
    const QRectF bounds(0, 0, 640, 480);
    host.resize(bounds.size().toSize());
    magnifier.update(bounds.center(), bounds, backdrop, ratio, host);
    QImage image((bounds.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    magnifier.paint(painter);
}

void AreaSelectionMagnifier::setShowsColorPanel(bool shows)
{
    m_showsColorPanel = shows;
    m_needsMeasure = true;
}

void AreaSelectionMagnifier::setShowsCoordinates(bool shows)
{
    m_showsCoordinatesInPanel = shows;
    m_needsMeasure = true;
}

void AreaSelectionMagnifier::setColorFormat(ColorFormat format)
{
    if (format == m_colorFormat)
        return;
    m_colorFormat = format;
    refreshColorText();
}

void AreaSelectionMagnifier::setCopyShortcutDisplay(const QString& text)
{
    m_copyShortcutDisplay = text;
    m_needsMeasure = true;
}

void AreaSelectionMagnifier::setFormatToggleShortcutDisplay(const std::optional<QString>& text)
{
    m_formatToggleShortcutDisplay = text;
    m_needsMeasure = true;
}

void AreaSelectionMagnifier::setDetectionHint(const std::optional<QString>& text)
{
    if (text == m_detectionHint)
        return;
    m_detectionHint = text;
    m_needsMeasure = true;
}

std::optional<QString> AreaSelectionMagnifier::formatHintText() const
{
    if (!m_formatToggleShortcutDisplay)
        return std::nullopt;
    return L10n::CaptureMagnifier::switchColorFormatHint(*m_formatToggleShortcutDisplay);
}

QString AreaSelectionMagnifier::copyRowText() const
{
    return m_isShowingCopiedFeedback ? L10n::CaptureMagnifier::colorValueCopied()
                                     : L10n::CaptureMagnifier::copyColorValueHint(m_copyShortcutDisplay);
}

// MARK: - Measuring and layout

void AreaSelectionMagnifier::measureIfNeeded()
{
    if (m_valueLineHeight == 0) {
        m_valueLineHeight = std::ceil(QFontMetricsF(m_valueFont).boundingRect(u"0"_s).height());
        m_hintLineHeight = std::ceil(QFontMetricsF(m_hintFont).boundingRect(u"0"_s).height());
    }
    if (!m_needsMeasure)
        return;
    m_needsMeasure = false;
    if (!m_showsColorPanel) {
        m_measuredWidth = minimumWidth;
        return;
    }
    const QFontMetricsF value(m_valueFont);
    const QFontMetricsF hint(m_hintFont);
    double widest = m_showsCoordinatesInPanel ? value.horizontalAdvance(u"(99999, 99999)"_s) : 0;
    widest = std::max(widest, value.horizontalAdvance(u"RGB:(255,255,255)"_s) + swatchSize + swatchTextGap);
    QStringList hints{L10n::CaptureMagnifier::copyColorValueHint(m_copyShortcutDisplay),
                      L10n::CaptureMagnifier::colorValueCopied()};
    if (const auto format = formatHintText())
        hints << *format;
    if (m_detectionHint)
        hints << *m_detectionHint;
    for (const QString& text : hints)
        widest = std::max(widest, hint.horizontalAdvance(text));
    m_measuredWidth = std::max(minimumWidth, std::ceil(widest + 2 * panelHorizontalPadding));
}

double AreaSelectionMagnifier::panelHeight() const
{
    if (!m_showsColorPanel)
        return 0;
    const int valueRows = m_showsCoordinatesInPanel ? 2 : 1;
    const int hintRows = 1 + (m_formatToggleShortcutDisplay ? 1 : 0) + (m_detectionHint ? 1 : 0);
    return valueRows * m_valueLineHeight + 2 * panelVerticalPadding + hintRows * m_hintLineHeight
        + (valueRows + hintRows - 1) * panelRowGap;
}

void AreaSelectionMagnifier::layoutPanel(double width)
{
    double top = m_panelHeight - panelVerticalPadding;
    const double textWidth = width - 2 * panelHorizontalPadding;
    if (m_coordinateRow) {
        m_coordinateRow->frame = QRectF(panelHorizontalPadding, top - m_valueLineHeight, textWidth, m_valueLineHeight);
        top -= m_valueLineHeight + panelRowGap;
    }
    top -= m_valueLineHeight;
    m_swatchFrame = QRectF(panelHorizontalPadding, top + (m_valueLineHeight - swatchSize) / 2, swatchSize, swatchSize);
    const double textX = panelHorizontalPadding + swatchSize + swatchTextGap;
    m_colorRow.frame = QRectF(textX, top, width - panelHorizontalPadding - textX, m_valueLineHeight);
    top -= panelRowGap;

    m_hintRows.clear();
    m_copyRowIndex = -1;
    const auto addRow = [&](const QString& text) {
        m_hintRows.append(PanelRow{QRectF(panelHorizontalPadding, top - m_hintLineHeight, textWidth, m_hintLineHeight), text});
        top -= m_hintLineHeight + panelRowGap;
    };
    if (const auto format = formatHintText())
        addRow(*format);
    m_copyRowIndex = m_hintRows.size();
    addRow(copyRowText());
    if (m_detectionHint)
        addRow(*m_detectionHint);
}

// MARK: - Pure geometry

QPointF AreaSelectionMagnifier::containerOrigin(const QPointF& point, const QSizeF& size, double gap, const QRectF& bounds)
{
    double x = point.x() + gap;
    if (bounds.right() < x + size.width())
        x = point.x() - gap - size.width();
    double y = point.y() - gap - size.height();
    if (bounds.top() > y)  // view points: top() is the minimum y, the display's bottom edge
        y = point.y() + gap;
    x = std::max(bounds.left(), std::min(x, bounds.right() - size.width()));
    y = std::max(bounds.top(), std::min(y, bounds.bottom() - size.height()));
    return {x, y};
}

QList<QLineF> AreaSelectionMagnifier::crosshairPath(const QRectF& r, const QSizeF& size)
{
    QList<QLineF> lines;
    const QPointF mid = r.center();
    if (r.left() > 0)
        lines << QLineF(0, mid.y(), r.left(), mid.y());
    if (size.width() > r.right())
        lines << QLineF(r.right(), mid.y(), size.width(), mid.y());
    if (r.top() > 0)  // y up: top() is the box's lower edge
        lines << QLineF(mid.x(), 0, mid.x(), r.top());
    if (size.height() > r.bottom())
        lines << QLineF(mid.x(), r.bottom(), mid.x(), size.height());
    return lines;
}

QList<QLineF> AreaSelectionMagnifier::gridPath(double originX, double originY, double stepX, double stepY, const QSizeF& size)
{
    QList<QLineF> lines;
    if (!(stepX > 0) || !(stepY > 0))
        return lines;
    const double w = size.width(), h = size.height();
    const auto first = [](double origin, double step) { return static_cast<long long>(std::floor(-origin / step)) - 1; };
    const auto last = [](double origin, double step, double extent) {
        return static_cast<long long>(std::ceil((extent - origin) / step)) + 1;
    };
    for (long long k = first(originX, stepX); k <= last(originX, stepX, w); ++k) {
        const double x = originX + double(k) * stepX;
        if (x >= 0 && x <= w)
            lines << QLineF(x, 0, x, h);
    }
    for (long long k = first(originY, stepY); k <= last(originY, stepY, h); ++k) {
        const double y = originY + double(k) * stepY;
        if (y >= 0 && y <= h)
            lines << QLineF(0, y, w, y);
    }
    return lines;
}

QString AreaSelectionMagnifier::coordinateText(const QPointF& point, double boundsHeight)
{
    return u"(%1, %2)"_s.arg(truncated(point.x())).arg(truncated(boundsHeight - point.y()));
}

std::optional<AreaSelectionMagnifier::SampledColor> AreaSelectionMagnifier::sampleColor(const QPointF& point, const QRectF& bounds,
                                                                                        const QImage& image)
{
    const std::optional<QPoint> pixel = pixelIndex(point, bounds, image.size());
    if (!pixel)
        return std::nullopt;
    // Read as the device's premultiplied RGB: a transparent pixel reads black.
    const QRgb rgb = qPremultiply(image.pixel(*pixel));
    return SampledColor{static_cast<uint8_t>(qRed(rgb)), static_cast<uint8_t>(qGreen(rgb)), static_cast<uint8_t>(qBlue(rgb))};
}

// MARK: - Update

void AreaSelectionMagnifier::update(const QPointF& point, const QRectF& bounds, const QImage& backdropImage,
                                    double contentsScale, AreaSelectionOverlayView& view)
{
    update(point, bounds, backdropImage, contentsScale, static_cast<QWidget&>(view));
}

void AreaSelectionMagnifier::update(const QPointF& point, const QRectF& bounds, const QImage& backdropImage,
                                    double contentsScale, QWidget& host)
{
    if (m_zoom <= 1 || backdropImage.isNull() || bounds.width() <= 0 || bounds.height() <= 0) {
        removeLayers();
        return;
    }
    if (m_visible && m_host != &host)
        removeLayers();
    const QRect before = m_visible ? paintedWidgetRect() : QRect();
    m_host = &host;
    m_hostHeight = host.height();
    m_visible = true;

    measureIfNeeded();
    const double totalWidth = m_measuredWidth;
    m_panelHeight = panelHeight();
    const QSizeF size(totalWidth, m_panelHeight + previewHeight);
    m_container = QRectF(containerOrigin(point, size, magnifierGap, bounds), size);

    if (m_contentsSource.cacheKey() != backdropImage.cacheKey() || m_contentsSource.isNull()) {
        m_contentsSource = backdropImage;
        m_contentsImage = isPreviewFormat(backdropImage.format())
            ? backdropImage
            : backdropImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    updatePreview(point, bounds);
    updateShadow(contentsScale);

    m_lastSampledColor = sampleColor(point, bounds, backdropImage);
    if (m_showsColorPanel) {
        if (m_showsCoordinatesInPanel)
            m_coordinateRow = PanelRow{QRectF(), coordinateText(point, bounds.height())};
        else
            m_coordinateRow.reset();
        refreshColorText();
        layoutPanel(totalWidth);
    }
    repaintHost(before);
}

void AreaSelectionMagnifier::updatePreview(const QPointF& point, const QRectF& bounds)
{
    const double totalWidth = m_container.width();
    const QSize imageSize = m_contentsImage.size();
    const double cellWidth = imageSize.width() >= 1 ? m_zoom * bounds.width() / imageSize.width() : m_zoom;
    const double cellHeight = imageSize.height() >= 1 ? m_zoom * bounds.height() / imageSize.height() : m_zoom;
    m_cell = QSizeF(cellWidth, cellHeight);
    m_pixelRect = QRectF(totalWidth / 2 - cellWidth / 2, previewHeight / 2 - cellHeight / 2, cellWidth, cellHeight);
    const QSizeF previewSize(totalWidth, previewHeight);
    m_crosshairLines = crosshairPath(m_pixelRect, previewSize);
    m_gridVisible = m_zoom >= gridVisibilityZoomThreshold;
    if (m_gridVisible)
        m_gridLines = gridPath(m_pixelRect.x(), m_pixelRect.y(), cellWidth, cellHeight, previewSize);

    // The pixel under the pointer sits exactly in the centre box, so the box and the grid follow the
    // pixels' edges; the pixels around it fill the preview, edge pixels extended past the image.
    m_previewPixels = QImage();
    const std::optional<QPoint> centre = pixelIndex(point, bounds, imageSize);
    if (!centre || !(cellWidth > 0) || !(cellHeight > 0))
        return;
    const double boxLeft = m_pixelRect.x();
    const double boxTop = previewHeight - m_pixelRect.bottom();  // y down within the preview
    const auto before = [](double space, double cell) { return static_cast<int>(std::min<double>(std::ceil(space / cell), kMaximumPreviewPixels)); };
    const int left = before(boxLeft, cellWidth);
    const int right = before(totalWidth - boxLeft - cellWidth, cellWidth);
    const int up = before(boxTop, cellHeight);
    const int down = before(previewHeight - boxTop - cellHeight, cellHeight);
    const int columns = left + 1 + right;
    const int rows = up + 1 + down;
    QImage pixels(columns, rows, m_contentsImage.format());
    for (int y = 0; y < rows; ++y) {
        const int sourceRow = std::clamp(centre->y() - up + y, 0, imageSize.height() - 1);
        const auto* source = reinterpret_cast<const QRgb*>(m_contentsImage.constScanLine(sourceRow));
        auto* target = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < columns; ++x)
            target[x] = source[std::clamp(centre->x() - left + x, 0, imageSize.width() - 1)];
    }
    m_previewPixels = std::move(pixels);
    m_previewOrigin = QPointF(boxLeft - left * cellWidth, boxTop - up * cellHeight);
}

void AreaSelectionMagnifier::updateShadow(double contentsScale)
{
    const double scale = contentsScale > 0 && std::isfinite(contentsScale) ? contentsScale : 1;
    const QSizeF border = m_container.size() + QSizeF(2 * outerBorderWidth, 2 * outerBorderWidth);
    if (!m_shadow.isNull() && m_shadowSize == border && m_shadowScale == scale)
        return;
    m_shadowSize = border;
    m_shadowScale = scale;
    // Every magnifier of a session (and of the next) has the same shadow: the last one is kept.
    static QSizeF lastBorder;
    static double lastScale = 0;
    static QImage lastShadow;
    if (!lastShadow.isNull() && lastBorder == border && lastScale == scale) {
        m_shadow = lastShadow;
        return;
    }
    const QSizeF extent = border + QSizeF(2 * kShadowMargin, 2 * kShadowMargin);
    QImage mask((extent * scale).toSize(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.scale(scale, scale);
        p.fillRect(QRectF(QPointF(kShadowMargin, kShadowMargin), border), Qt::black);
    }
    mask = OvetDadevovizaTheme::blurredMask(mask, kShadowBlur * scale);
    QImage shadow(mask.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter p(&shadow);
        p.drawImage(0, 0, mask);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(shadow.rect(), QColor::fromRgbF(0, 0, 0, 0.3f));
    }
    shadow.setDevicePixelRatio(scale);
    lastBorder = border;
    lastScale = scale;
    lastShadow = shadow;
    m_shadow = std::move(shadow);
}

void AreaSelectionMagnifier::refreshColorText()
{
    if (!m_visible)
        return;
    m_colorRow.text = m_lastSampledColor ? m_lastSampledColor->displayText(m_colorFormat) : u"--"_s;
    m_swatchColor = m_lastSampledColor ? QColor(m_lastSampledColor->red, m_lastSampledColor->green, m_lastSampledColor->blue)
                                       : QColor(Qt::black);
    repaintHost(QRect());
}

// MARK: - Hiding, zoom and copy

void AreaSelectionMagnifier::removeLayers()
{
    m_copiedFeedbackTimer.stop();
    m_isShowingCopiedFeedback = false;
    if (m_visible) {
        const QRect before = paintedWidgetRect();
        m_visible = false;
        if (m_host)
            m_host->update(before);
        m_previewPixels = QImage();
        m_hintRows.clear();
        m_copyRowIndex = -1;
        m_coordinateRow.reset();
    }
    m_host.clear();
    m_contentsSource = QImage();
    m_contentsImage = QImage();
    m_lastSampledColor.reset();
}

bool AreaSelectionMagnifier::handleScroll(double delta, bool hasPreciseScrollingDeltas)
{
    const double step = hasPreciseScrollingDeltas ? 0.2 : 1.0;
    double direction = delta > 0 ? 1 : -1;
    if (m_reverseZoomDirection)
        direction = -direction;
    const double before = m_zoom;
    m_zoom = std::min(maxMagnifierZoom, std::max(minMagnifierZoom, m_zoom + step * direction));
    return m_zoom != before;
}

void AreaSelectionMagnifier::resetZoom(bool showByDefault)
{
    m_zoom = showByDefault ? 7.0 : 1.0;
}

bool AreaSelectionMagnifier::copyColorToClipboard()
{
    if (!m_showsColorPanel || m_zoom <= 1 || !m_visible || !m_lastSampledColor)
        return false;
    ClipboardChangeCount::writeText(m_lastSampledColor->clipboardText(m_colorFormat));
    // A second copy restarts the feedback's time.
    m_isShowingCopiedFeedback = true;
    m_copiedFeedbackTimer.start();
    if (m_copyRowIndex >= 0 && m_copyRowIndex < m_hintRows.size())
        m_hintRows[m_copyRowIndex].text = copyRowText();
    repaintHost(QRect());
    return true;
}

void AreaSelectionMagnifier::endCopiedFeedback()
{
    m_isShowingCopiedFeedback = false;
    if (m_copyRowIndex >= 0 && m_copyRowIndex < m_hintRows.size())
        m_hintRows[m_copyRowIndex].text = copyRowText();
    repaintHost(QRect());
}

// MARK: - Painting

QRectF AreaSelectionMagnifier::toWidget(const QRectF& r) const
{
    const double containerTop = m_hostHeight - m_container.y() - m_container.height();
    return {m_container.x() + r.x(), containerTop + (m_container.height() - r.y() - r.height()), r.width(), r.height()};
}

QRect AreaSelectionMagnifier::paintedWidgetRect() const
{
    if (!m_visible)
        return {};
    const QRectF border = toWidget(QRectF(QPointF(0, 0), m_container.size())).adjusted(-outerBorderWidth, -outerBorderWidth,
                                                                                      outerBorderWidth, outerBorderWidth);
    return border.adjusted(-kShadowMargin, -kShadowMargin, kShadowMargin, kShadowMargin + kShadowOffsetDown).toAlignedRect();
}

void AreaSelectionMagnifier::repaintHost(const QRect& before)
{
    if (!m_host)
        return;
    QRegion region(paintedWidgetRect());
    if (!before.isEmpty())
        region += before;
    m_host->update(region);
}

void AreaSelectionMagnifier::paint(QPainter& painter) const
{
    if (!m_visible)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    const QRectF border = toWidget(QRectF(QPointF(0, 0), m_container.size())).adjusted(-outerBorderWidth, -outerBorderWidth,
                                                                                      outerBorderWidth, outerBorderWidth);
    if (!m_shadow.isNull())
        painter.drawImage(border.topLeft() + QPointF(-kShadowMargin, -kShadowMargin + kShadowOffsetDown), m_shadow);
    painter.fillRect(border, kOuterBorder);

    // The preview: the pixels around the pointer, nearest-neighbour, on black.
    const QRectF preview = toWidget(QRectF(0, m_panelHeight, m_container.width(), previewHeight));
    painter.save();
    painter.setClipRect(preview, Qt::IntersectClip);
    painter.fillRect(preview, Qt::black);
    if (!m_previewPixels.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.translate(preview.topLeft() + m_previewOrigin);
        painter.scale(m_cell.width(), m_cell.height());
        painter.drawImage(QPointF(0, 0), m_previewPixels);
    }
    painter.restore();

    painter.save();
    painter.setClipRect(preview, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Preview coordinates are y up from the preview's bottom.
    const auto inPreview = [&](const QLineF& l) {
        return QLineF(preview.left() + l.x1(), preview.bottom() - l.y1(), preview.left() + l.x2(), preview.bottom() - l.y2());
    };
    if (m_gridVisible) {
        painter.setPen(QPen(kGridStroke, 0.5, Qt::SolidLine, Qt::FlatCap));
        for (const QLineF& line : m_gridLines)
            painter.drawLine(inPreview(line));
    }
    painter.setPen(QPen(kCrosshairStroke, 1, Qt::SolidLine, Qt::FlatCap));
    for (const QLineF& line : m_crosshairLines)
        painter.drawLine(inPreview(line));
    const QRectF box(preview.left() + m_pixelRect.x(), preview.bottom() - m_pixelRect.bottom(), m_pixelRect.width(),
                     m_pixelRect.height());
    painter.setBrush(Qt::NoBrush);
    // The box's soft dark shadow (radius 1, no offset) as a wider dark stroke beneath it.
    painter.setPen(QPen(QColor(0, 0, 0, kCentreShadow.alpha() / 2), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(box);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(box);
    painter.restore();

    if (m_showsColorPanel && m_panelHeight > 0) {
        painter.fillRect(toWidget(QRectF(0, 0, m_container.width(), m_panelHeight)), kPanelBackground);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
        painter.setFont(m_valueFont);
        painter.setPen(Qt::white);
        if (m_coordinateRow)
            painter.drawText(toWidget(m_coordinateRow->frame), flags, m_coordinateRow->text);
        painter.drawText(toWidget(m_colorRow.frame), flags, m_colorRow.text);
        const QRectF swatch = toWidget(m_swatchFrame);
        painter.fillRect(swatch, m_swatchColor);
        painter.setPen(QPen(kSwatchBorder, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(swatch.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setFont(m_hintFont);
        painter.setPen(kHintText);
        for (const PanelRow& row : m_hintRows)
            painter.drawText(toWidget(row.frame), flags, row.text);
    }
    painter.restore();
}
