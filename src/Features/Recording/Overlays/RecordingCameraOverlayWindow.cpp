#include "Features/Recording/Overlays/RecordingCameraOverlayWindow.h"

#include "Features/Recording/Overlays/RecordingCameraCaptureSession.h"
#include "Features/Recording/Overlays/RecordingCameraPreviewView.h"
#include "Platform/CompositorStatus.h"
#include "Platform/X11/OverlayWindowState.h"
#include "Platform/PlatformServices.h"
#include "Platform/ScreenGrabber.h"
#include "Platform/X11/WindowInputShape.h"
#include "Shared/Localization/Texts/OvetRecord.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainterPath>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kAspect = 16.0 / 9.0;

QRegion roundedRegion(QSize size)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), RecordingCameraPreviewView::cornerRadius,
                        RecordingCameraPreviewView::cornerRadius);
    return QRegion(path.toFillPolygon().toPolygon());
}

}  // namespace

RecordingCameraOverlayWindow::Dependencies RecordingCameraOverlayWindow::Dependencies::from(const PlatformServices& services)
{
    std::shared_ptr<ScreenTopologySource> topology = services.capture.topology;
    std::shared_ptr<CompositorStatus> compositor = services.compositor;
    return {
        .cameras = services.cameras,
        .screens = [topology] {
            std::expected<ScreenTopology, ScreenGrabError> current =
                topology ? topology->currentTopology() : std::unexpected(ScreenGrabError{});
            return current && !current->isEmpty() ? std::move(*current) : applicationScreens();
        },
        .isCompositing = [compositor] { return compositor && compositor->isCompositing(); },
    };
}

RecordingCameraOverlayWindow::RecordingCameraOverlayWindow(const QRectF& recordingRect, Dependencies dependencies)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , m_preview(new RecordingCameraPreviewView(this))
    , m_composited(dependencies.isCompositing && dependencies.isCompositing())
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (m_composited)
        setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(L10n::OvetRecord::camera());

    QPointer<RecordingCameraPreviewView> preview(m_preview);
    m_cameraSession = std::make_unique<RecordingCameraCaptureSession>(
        std::move(dependencies.cameras),
        RecordingCameraCaptureSession::Handlers{
            .availability = [preview](bool available) {
                if (preview)
                    preview->setCameraAvailable(available);
            },
            .frame = [preview](const QImage& frame) {
                if (preview)
                    preview->showFrame(frame);
            },
        });

    const ScreenTopology screens = dependencies.screens ? dependencies.screens() : applicationScreens();
    setGeometry(qtGeometry(overlayFrame(recordingRect), screens));
    m_preview->setGeometry(rect());
    applyShape();
}

RecordingCameraOverlayWindow::~RecordingCameraOverlayWindow() = default;

std::expected<std::unique_ptr<RecordingCameraOverlayWindow>, RecordingCameraOverlayError>
RecordingCameraOverlayWindow::create(const QRectF& recordingRect, const std::optional<QString>& deviceID, Dependencies dependencies)
{
    auto window = std::make_unique<RecordingCameraOverlayWindow>(recordingRect, std::move(dependencies));
    if (auto opened = window->m_cameraSession->openAndWait(deviceID, openTimeout); !opened)
        return std::unexpected(opened.error());
    return window;
}

void RecordingCameraOverlayWindow::openCamera(const std::optional<QString>& deviceID, Opened done)
{
    m_cameraSession->open(deviceID, [done = std::move(done)](std::expected<CameraDevice, RecordingCameraOverlayError> result) {
        if (result)
            done({});
        else
            done(std::unexpected(result.error()));
    });
}

void RecordingCameraOverlayWindow::startPreview()
{
    winId();
    if (QWindow* window = windowHandle()) {
        OverlayWindowState::applyAllDesktopsAboveState(*window);
        WindowInputShape::setInputRegion(*window, QRegion());
        window->removeEventFilter(this);
        window->installEventFilter(this);
    }
    show();
    raise();
    // The screen's pixel ratio is known once the window is on it.
    m_cameraSession->setFrameTarget((QSizeF(size()) * devicePixelRatioF()).toSize());
    m_cameraSession->start();
}

uint32_t RecordingCameraOverlayWindow::overlayWindowID()
{
    return uint32_t(winId());
}

QRectF RecordingCameraOverlayWindow::overlayFrame(const QRectF& a)
{
    const double roomW = std::max(a.width() - 48, 1.0);
    const double roomH = std::max(a.height() - 48, 1.0);
    double w = std::min(std::max(0.28 * a.width(), 120.0), 280.0);
    if (roomW < w)
        w = roomW;
    double h = w / kAspect;
    if (roomH < h) {
        h = roomH;
        w = h * kAspect;
    }
    const auto inset = [](double value) { return value >= 0 ? std::min(value, 24.0) : 0.0; };
    const double ix = inset((a.width() - w) / 2);
    const double iy = inset((a.height() - h) / 2);
    return QRectF(a.x() + a.width() - ix - w, a.y() + iy, w, h);
}

QRect RecordingCameraOverlayWindow::qtGeometry(const QRectF& bottomLeftFrame, const ScreenTopology& screens)
{
    const DisplayInfo* main = screens.mainDisplay();
    const double scale = main && main->scaleFactor > 0 ? main->scaleFactor : 1.0;
    const QRectF pixels = screens.rootPixelsFromBottomLeft(bottomLeftFrame);
    const QRectF points(pixels.topLeft() / scale, pixels.size() / scale);
    return QRect(int(std::lround(points.x())), int(std::lround(points.y())), std::max(1, int(std::lround(points.width()))),
                 std::max(1, int(std::lround(points.height()))));
}

ScreenTopology RecordingCameraOverlayWindow::applicationScreens()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    const double scale = primary ? primary->devicePixelRatio() : 1.0;
    std::vector<MonitorGeometry> monitors;
    const auto pixels = [scale](const QRect& r) {
        return QRect(int(std::lround(r.x() * scale)), int(std::lround(r.y() * scale)), int(std::lround(r.width() * scale)),
                     int(std::lround(r.height() * scale)));
    };
    for (const QScreen* screen : QGuiApplication::screens())
        monitors.push_back({screen->name(), pixels(screen->geometry()), pixels(screen->availableGeometry()), screen == primary});
    return ScreenTopology::fromMonitors(std::move(monitors), scale);
}

void RecordingCameraOverlayWindow::closeEvent(QCloseEvent* event)
{
    m_cameraSession->stop();
    event->accept();
}

void RecordingCameraOverlayWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_preview->setGeometry(rect());
    m_cameraSession->setFrameTarget((QSizeF(size()) * devicePixelRatioF()).toSize());
    applyShape();
}

bool RecordingCameraOverlayWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Mapped, so now inside the window manager's frame: the pointer passes through both.
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed())
        WindowInputShape::setInputRegionThroughFrame(*windowHandle(), QRegion());
    return QWidget::eventFilter(watched, event);
}

void RecordingCameraOverlayWindow::applyShape()
{
    // Cut to the panel with and without a compositing manager: a translucent window that loses
    // its compositor shows its clear corners black.
    setMask(roundedRegion(size()));
}
