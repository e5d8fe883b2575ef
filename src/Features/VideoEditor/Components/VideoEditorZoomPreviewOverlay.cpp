#include "Features/VideoEditor/Components/VideoEditorZoomPreviewOverlay.h"

#include "Features/VideoEditor/Components/VideoEditorPreviewCanvasGeometry.h"
#include "Shared/Styles/DesignTokens.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kOverlayHorizontalPadding = 8;
constexpr double kOverlayVerticalPadding = 4;
constexpr double kOverlayOuterPadding = 8;
constexpr double kOverlaySymbolSize = 10;
constexpr double kOverlaySpacing = 4;

QFont overlayTextFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(11);
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

VideoEditorZoomPreviewOverlay::VideoEditorZoomPreviewOverlay(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    m_animation.setDuration(transitionMilliseconds);
    m_animation.setEasingCurve(QEasingCurve::InOutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_presence = value.toDouble();
        setVisible(m_presence > 0);
        update();
    });
    hide();
}

void VideoEditorZoomPreviewOverlay::setZoomLevel(double level)
{
    std::optional<QString> text = zoomIndicatorText(level);
    const bool wasShown = m_text.has_value();
    m_text = std::move(text);
    if (m_text) {
        m_shownText = *m_text;
        reposition();
    }
    if (wasShown != m_text.has_value()) {
        m_animation.stop();
        m_animation.setStartValue(m_presence);
        m_animation.setEndValue(m_text ? 1.0 : 0.0);
        m_animation.start();
    }
    update();
}

void VideoEditorZoomPreviewOverlay::setAnchor(const QRectF& pictureRect)
{
    m_anchor = pictureRect;
    reposition();
}

QSize VideoEditorZoomPreviewOverlay::sizeHint() const
{
    const double text = QFontMetricsF(overlayTextFont()).horizontalAdvance(m_shownText.isEmpty() ? u"0.0x"_s : m_shownText);
    const double w = kOverlaySymbolSize + kOverlaySpacing + text + 2 * kOverlayHorizontalPadding;
    const double h = std::max(kOverlaySymbolSize, QFontMetricsF(overlayTextFont()).height()) + 2 * kOverlayVerticalPadding;
    return {int(std::ceil(w)), int(std::ceil(h))};
}

void VideoEditorZoomPreviewOverlay::reposition()
{
    const QSize size = sizeHint();
    const QPointF topRight = m_anchor.topRight() + QPointF(-kOverlayOuterPadding, kOverlayOuterPadding);
    setGeometry(QRect(QPoint(int(std::lround(topRight.x())) - size.width(), int(std::lround(topRight.y()))), size));
}

void VideoEditorZoomPreviewOverlay::paintEvent(QPaintEvent*)
{
    if (!(m_presence > 0) || m_shownText.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(std::clamp(m_presence, 0.0, 1.0));
    const QRectF box = rect();
    const double scale = 0.8 + 0.2 * std::clamp(m_presence, 0.0, 1.0);
    painter.translate(box.center());
    painter.scale(scale, scale);
    painter.translate(-box.center());
    QPainterPath capsule;
    capsule.addRoundedRect(box, 4, 4);
    painter.fillPath(capsule, QColor(175, 82, 222, int(0.8 * 255)));
    const QRectF content = box.adjusted(kOverlayHorizontalPadding, kOverlayVerticalPadding, -kOverlayHorizontalPadding,
                                        -kOverlayVerticalPadding);
    drawCentred(painter, tintedSymbol(u"plus.magnifyingglass"_s, int(kOverlaySymbolSize), Qt::white, devicePixelRatioF()),
                QRectF(content.left(), content.center().y() - kOverlaySymbolSize / 2, kOverlaySymbolSize, kOverlaySymbolSize));
    painter.setFont(overlayTextFont());
    painter.setPen(Qt::white);
    painter.drawText(content.adjusted(kOverlaySymbolSize + kOverlaySpacing, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     m_shownText);
}
