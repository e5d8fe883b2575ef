#include "Services/Capture/ScrollingCapture/ScrollingCapturePreviewWindow.h"

#include "Platform/X11/OverlayWindowState.h"
#include "Platform/X11/WindowInputShape.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>

ScrollingCapturePreviewWindow::ScrollingCapturePreviewWindow()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral("Dezavovuru"));
}

ScrollingCapturePreviewWindow::~ScrollingCapturePreviewWindow() = default;

uint32_t ScrollingCapturePreviewWindow::windowID()
{
    prepareNativeWindow();
    return uint32_t(winId());
}

void ScrollingCapturePreviewWindow::prepareNativeWindow()
{
    if (m_nativePrepared)
        return;
    winId();
    if (QWindow* window = windowHandle()) {
        m_nativePrepared = true;
        OverlayWindowState::applyAllDesktopsAboveState(*window);
        WindowInputShape::setInputRegion(*window, QRegion());
        window->installEventFilter(this);
    }
}

void ScrollingCapturePreviewWindow::show(const QImage& image, const QRectF& frame)
{
    const QRect geometry = AreaSelectionWindow::qtGeometryFromBottomLeft(frame).toRect();
    if (this->geometry() != geometry)
        setGeometry(geometry);
    m_image = image;
    update();
    if (!isVisible()) {
        prepareNativeWindow();
        QWidget::show();
        raise();
    }
}

void ScrollingCapturePreviewWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_image.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(rect()), m_image);
    }
    painter.setPen(QPen(QColor::fromRgba(borderColor), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

bool ScrollingCapturePreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Mapped, so inside the window manager's frame now: the pointer passes through both.
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed())
        WindowInputShape::setInputRegionThroughFrame(*windowHandle(), QRegion());
    return QWidget::eventFilter(watched, event);
}
