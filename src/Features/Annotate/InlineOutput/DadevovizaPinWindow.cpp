#include "Features/Annotate/InlineOutput/DadevovizaPinWindow.h"

#include "Services/Capture/ImageFormatOption.h"
#include "Shared/Components/WindowBackgroundDrag.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/CaptureOutput.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/DadevovizaPin.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QNativeGestureEvent>
#include <QTimer>
#include <QTransform>
#include <QWindow>

#include <cmath>
#include <utility>

namespace {

constexpr double kMinimumShorterSide = 32;
constexpr double kPreciseScrollRate = 0.01;
constexpr double kLineScrollRate = 0.1;
constexpr double kWheelStepPerLine = 120;
constexpr unsigned kX11LockMask = 0x2;

// Halves away from zero.
double roundedPoint(double value)
{
    return std::round(value);
}

}  // namespace

// --- Panel

DadevovizaPinPanel::DadevovizaPinPanel(DadevovizaPinController& controller, bool compositing)
    : PinnedImageWindow(0, compositing)
    , m_controller(&controller)
{
    setAttribute(Qt::WA_AcceptTouchEvents, false);
    // Dragged while the button is held, past the drag distance, so a double click still reaches
    // the window.
    auto* drag = new WindowBackgroundDrag(*this);
    drag->onPressed = [this] { activateWindow(); };
}

void DadevovizaPinPanel::mousePressEvent(QMouseEvent* event)
{
    // The left button's press went to the drag.
    event->accept();
}

void DadevovizaPinPanel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void DadevovizaPinPanel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void DadevovizaPinPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        close();
}

void DadevovizaPinPanel::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (!m_controller)
        return;
    const QPoint pixels = event->pixelDelta();
    const bool precise = !pixels.isNull();
    double delta;
    if (precise)
        delta = pixels.y() != 0 ? pixels.y() : pixels.x();
    else {
        const QPoint angle = event->angleDelta();
        delta = (angle.y() != 0 ? angle.y() : angle.x()) / kWheelStepPerLine;
    }
    if (delta == 0)
        return;
    const double factor = std::exp(delta * (precise ? kPreciseScrollRate : kLineScrollRate));
    m_controller->zoom(factor, event->globalPosition());
}

bool DadevovizaPinPanel::event(QEvent* event)
{
    if (event->type() == QEvent::NativeGesture) {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture && m_controller)
            m_controller->zoom(1 + gesture->value(), gesture->globalPosition());
        event->accept();
        return true;
    }
    return PinnedImageWindow::event(event);
}

void DadevovizaPinPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool capsLock = (event->nativeModifiers() & kX11LockMask) != 0;
    if (event->key() == Qt::Key_C && modifiers == Qt::ControlModifier && !capsLock) {
        if (m_controller)
            m_controller->copyImage();
        return;
    }
    PinnedImageWindow::keyPressEvent(event);
}

void DadevovizaPinPanel::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    if (!m_controller)
        return;
    std::unique_ptr<QMenu> menu = m_controller->makeContextMenu();
    menu->exec(event->globalPos());
}

void DadevovizaPinPanel::closeEvent(QCloseEvent* event)
{
    PinnedImageWindow::closeEvent(event);
    if (m_controller)
        m_controller->windowWillClose();
}

// --- Controller

DadevovizaPinController::DadevovizaPinController(QImage image, double scaleFactor, const QRect& frame,
                                                 DadevovizaPinServices services)
    : m_originalImage(std::move(image))
    , m_scaleFactor(std::max(scaleFactor, 1.0))
    , m_originalPointSize(frame.size())
    , m_displayImage(m_originalImage)
    , m_services(std::move(services))
    , m_panel(std::make_unique<DadevovizaPinPanel>(*this, m_services.compositing))
{
    m_panel->setImage(m_displayImage);
    m_panel->setGeometry(frame);
}

DadevovizaPinController::~DadevovizaPinController() = default;

QSizeF DadevovizaPinController::baseSize() const
{
    return m_quarterTurns % 2 == 1 ? m_originalPointSize.transposed() : m_originalPointSize;
}

double DadevovizaPinController::minimumZoom() const
{
    const QSizeF base = baseSize();
    const double shorter = std::min(base.width(), base.height());
    return shorter <= 1 ? 1.0 : std::min(kMinimumShorterSide / shorter, 1.0);
}

void DadevovizaPinController::setZoom(double zoom, std::optional<QPointF> anchor)
{
    const QRectF frame = m_panel->geometry();
    const QPointF point = anchor.value_or(frame.center());
    const double rx = frame.width() > 0 ? (point.x() - frame.x()) / frame.width() : 0.5;
    const double ry = frame.height() > 0 ? (point.y() - frame.y()) / frame.height() : 0.5;
    m_zoom = std::clamp(zoom, minimumZoom(), maximumZoom);
    const QSizeF base = baseSize();
    const double width = roundedPoint(base.width() * m_zoom);
    const double height = roundedPoint(base.height() * m_zoom);
    const double x = roundedPoint(point.x() - width * rx);
    const double y = roundedPoint(point.y() - height * ry);
    m_panel->setGeometry(QRect(int(x), int(y), int(width), int(height)));
    m_panel->repaint();
}

void DadevovizaPinController::zoom(double factor, const QPointF& around)
{
    if (std::isfinite(factor) && factor > 0)
        setZoom(m_zoom * factor, around);
}

std::unique_ptr<QMenu> DadevovizaPinController::makeContextMenu()
{
    auto menu = std::make_unique<QMenu>();
    const QPointer<DadevovizaPinController> self(this);
    auto add = [&](const QString& text, void (DadevovizaPinController::*action)()) {
        QAction* item = menu->addAction(text);
        QObject::connect(item, &QAction::triggered, this, [self, action] {
            if (self)
                (self->*action)();
        });
        return item;
    };
    add(L10n::DadevovizaPin::copyImage(), &DadevovizaPinController::copyImage);
    add(L10n::DadevovizaPin::downloadImage(), &DadevovizaPinController::downloadImage);
    add(L10n::DadevovizaPin::editImage(), &DadevovizaPinController::editImage);
    menu->addSeparator();
    add(L10n::DadevovizaPin::rotate(), &DadevovizaPinController::rotate);
    add(L10n::DadevovizaPin::restoreImageSize(), &DadevovizaPinController::restoreImageSize)
        ->setEnabled(std::abs(m_zoom - 1) > 0.001);
    menu->addSeparator();
    add(L10n::Common::close(), &DadevovizaPinController::close);
    return menu;
}

void DadevovizaPinController::copyImage()
{
    if (!m_services.copyBitmap)
        return;
    auto toast = m_services.toast;
    m_services.copyBitmap(m_displayImage, m_scaleFactor, [toast](bool copied) {
        if (!toast)
            return;
        if (copied)
            toast(L10n::Common::copiedToClipboard(), AppToastStyle::success, AppToastVariant::compact, 1.6);
        else
            toast(L10n::CaptureOutput::copyImageFailed(), AppToastStyle::error, AppToastVariant::regular, 2.5);
    });
}

void DadevovizaPinController::downloadImage()
{
    if (m_services.download)
        m_services.download(m_displayImage, m_scaleFactor,
                            preferredFormat(m_services.formatSetting ? m_services.formatSetting() : std::nullopt));
}

void DadevovizaPinController::editImage()
{
    if (!m_services.saveForEditing)
        return;
    auto openEditor = m_services.openEditor;
    auto toast = m_services.toast;
    m_services.saveForEditing(m_displayImage, m_scaleFactor, [openEditor, toast](std::expected<QString, QString> saved) {
        if (saved) {
            if (openEditor)
                openEditor(*saved);
            return;
        }
        const QString message = saved.error().trimmed();
        if (!message.isEmpty() && toast)
            toast(message, AppToastStyle::error, AppToastVariant::regular, 2.5);
    });
}

void DadevovizaPinController::rotate()
{
    const int turns = (m_quarterTurns + 1) % 4;
    std::optional<QImage> rotated = rotatedClockwise(m_originalImage, turns);
    if (!rotated)
        return;
    m_quarterTurns = turns;
    m_displayImage = std::move(*rotated);
    m_panel->setImage(m_displayImage);
    setZoom(m_zoom);
}

void DadevovizaPinController::restoreImageSize()
{
    setZoom(1);
}

void DadevovizaPinController::close()
{
    m_panel->close();
}

void DadevovizaPinController::windowWillClose()
{
    if (auto closed = std::exchange(onClose, nullptr))
        closed();
}

ImageFormat DadevovizaPinController::preferredFormat(const std::optional<QString>& setting)
{
    return imageFormatForSetting(setting);
}

std::optional<QImage> DadevovizaPinController::rotatedClockwise(const QImage& image, int quarterTurns)
{
    const int turns = ((quarterTurns % 4) + 4) % 4;
    if (turns == 0)
        return image;
    if (image.isNull())
        return std::nullopt;
    QImage rotated = image.transformed(QTransform().rotate(90.0 * turns), Qt::FastTransformation);
    if (rotated.isNull())
        return std::nullopt;
    return rotated;
}

// --- Manager

DadevovizaPinManager::DadevovizaPinManager(std::function<DadevovizaPinServices()> services)
    : m_services(std::move(services))
{
    // The windows go while the application still exists.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { m_controllers.clear(); });
}

DadevovizaPinManager::~DadevovizaPinManager() = default;

DadevovizaPinManager& DadevovizaPinManager::shared()
{
    return ProcessWiring<&DadevovizaPinManager::shared>::make();
}

DadevovizaPinController& DadevovizaPinManager::pin(const QImage& image, double scaleFactor, const QRect& frame)
{
    auto controller = std::make_shared<DadevovizaPinController>(image, scaleFactor, frame, m_services());
    DadevovizaPinController* key = controller.get();
    const QPointer<DadevovizaPinManager> self(this);
    controller->onClose = [self, key] {
        QTimer::singleShot(0, [self, key] {
            if (self)
                self->m_controllers.remove(key);
        });
    };
    m_controllers.insert(key, controller);
    key->panel().showPinned();
    return *key;
}

QList<DadevovizaPinController*> DadevovizaPinManager::controllers() const
{
    return m_controllers.keys();
}

void DadevovizaPinManager::deleteWindows()
{
    // Each controller deletes its panel with itself.
    std::exchange(m_controllers, {}).clear();
}
