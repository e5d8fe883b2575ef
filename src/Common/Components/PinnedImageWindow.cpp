#include "Common/Components/PinnedImageWindow.h"

#include "Platform/WindowLevel.h"
#include "Platform/X11/OverlayWindowState.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QWindow>

namespace {

constexpr QColor kBorderColor(0, 0, 0, 31);  // black at 0.12

QPainterPath roundedPath(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

}  // namespace

PinnedImageWindow::PinnedImageWindow(double cornerRadius, bool compositing, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint)
    , m_cornerRadius(cornerRadius)
    , m_compositing(compositing)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    WindowLevel::set(*this, WindowLevel::pinnedImage);
    if (m_compositing)
        setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
}

void PinnedImageWindow::setImage(QImage image)
{
    m_image = std::move(image);
    m_halvings.clear();
    update();
}

void PinnedImageWindow::showPinned()
{
    winId();
    if (QWindow* handle = windowHandle())
        OverlayWindowState::applyAllDesktopsAboveState(*handle);
    show();
    raise();
}

void PinnedImageWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing, m_cornerRadius > 0);
    const QRectF bounds = rect();
    if (m_compositing)
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (m_cornerRadius > 0) {
        if (m_compositing)
            painter.fillRect(bounds, Qt::transparent);
        painter.setClipPath(roundedPath(bounds, m_cornerRadius));
    }
    if (!m_image.isNull())
        painter.drawImage(bounds, imageCovering((bounds.size() * devicePixelRatioF()).toSize()));
    else
        painter.fillRect(bounds, Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipping(false);
    painter.setPen(QPen(kBorderColor, 1));
    painter.setBrush(Qt::NoBrush);
    const QRectF border = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_cornerRadius > 0)
        painter.drawPath(roundedPath(border, m_cornerRadius));
    else
        painter.drawRect(border);
}

const QImage& PinnedImageWindow::imageCovering(const QSize& target)
{
    const QImage* best = &m_image;
    for (int level = 0;; ++level) {
        const QSize half = best->size() / 2;
        if (half.width() < target.width() || half.height() < target.height() || half.isEmpty())
            return *best;
        if (level == int(m_halvings.size()))
            m_halvings.push_back(best->scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        best = &m_halvings[size_t(level)];
    }
}

void PinnedImageWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateShape();
}

QRegion PinnedImageWindow::shapeWithoutCompositor() const
{
    if (m_cornerRadius <= 0)
        return QRegion(rect());
    return QRegion(roundedPath(QRectF(rect()), m_cornerRadius).toFillPolygon().toPolygon());
}

void PinnedImageWindow::updateShape()
{
    if (m_compositing)
        return;
    const QRegion shape = shapeWithoutCompositor();
    if (shape == QRegion(rect()))
        clearMask();
    else
        setMask(shape);
}
