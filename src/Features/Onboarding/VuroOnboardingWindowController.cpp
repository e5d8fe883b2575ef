#include "Features/Onboarding/VuroOnboardingWindowController.h"

#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Wayland/SwayWindowPlacement.h"
#include "Platform/X11/WindowOpacity.h"
#include "Services/Activation/ApplicationExtensions.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Extensions/WindowScreenFit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEasingCurve>
#include <QLayout>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

int rounded(double value)
{
    return int(std::lround(value));
}

int preferredLength(int available, int maximum)
{
    const int less = available - 32;
    return less <= 1 ? 1 : std::min(less, maximum);
}

} // namespace

VuroOnboardingWindowController::VuroOnboardingWindowController(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_d(std::move(dependencies))
{
}

VuroOnboardingWindowController::~VuroOnboardingWindowController()
{
    delete m_window.data();
}

VuroOnboardingWindowController& VuroOnboardingWindowController::shared()
{
    return ProcessWiring<&VuroOnboardingWindowController::shared>::make();
}

QRect VuroOnboardingWindowController::visibleFrame(const QScreen* screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen && !QGuiApplication::screens().isEmpty())
        screen = QGuiApplication::screens().first();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1440, 900);
}

QRect VuroOnboardingWindowController::preferredFrame(QRect visible, QMargins decorations)
{
    const int width = preferredLength(visible.width() - decorations.left() - decorations.right(), 600);
    const int height = preferredLength(visible.height() - decorations.top() - decorations.bottom(), 720);
    const double centreX = visible.x() + visible.width() / 2.0;
    const double centreY = visible.y() + visible.height() / 2.0;
    const double outerWidth = width + decorations.left() + decorations.right();
    const double outerHeight = height + decorations.top() + decorations.bottom();
    return {rounded(centreX - outerWidth / 2.0) + decorations.left(), rounded(centreY - outerHeight / 2.0) + decorations.top(),
            width, height};
}

QRect VuroOnboardingWindowController::preferredFrame(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return preferredFrame(visibleFrame(window->screen()), handle ? handle->frameMargins() : QMargins());
}

void VuroOnboardingWindowController::show()
{
    m_d.activation.setPolicy(ActivationPolicy::regular);
    if (!m_window)
        m_window = makeWindow();
    QWidget* window = m_window;
    if (window->isVisible()) {
        window->raise();
        window->activateWindow();
    } else {
        placeFixed(window, preferredFrame(window));
        WindowOpacity::set(*window, m_d.motion.reduceMotion() ? 1.0 : 0.0);
        window->show();
        window->raise();
        window->activateWindow();
        presentAnimated(window);
    }
    // The window manager may hand the focus back while the window maps: ask again a little later.
    QTimer::singleShot(followUpDelayMs, this, [this] {
        if (!m_window)
            return;
        m_window->raise();
        m_window->activateWindow();
    });
}

QWidget* VuroOnboardingWindowController::makeWindow()
{
    // Titled, closable and minimisable; neither resizable nor maximisable.
    auto* window = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                            | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    window->setObjectName(u"VuroOnboardingWindow"_s);
    window->setWindowTitle(u"Dezavovuru V"_s);
    // Under sway it floats at its own size and place, on the output it fits.
    window->setProperty(SwayWindowPlacement::floatsAtOwnSize, true);
    placeFixed(window, preferredFrame(visibleFrame(nullptr)));
    window->winId();
    if (QWindow* handle = window->windowHandle()) {
        // The window manager's frame is known once the window is mapped: keep the title bar inside then.
        handle->installEventFilter(this);
        connect(handle, &QWindow::screenChanged, this, [this, window](QScreen*) {
            if (!m_isPresenting)
                fitWithinScreen(window);
        });
    }
    fitWithinScreen(window);
    if (m_d.makeContent) {
        QPointer<VuroOnboardingWindowController> self(this);
        // A screen lower than the tour (a high scale factor) gets a smaller window: the content then
        // scrolls, so that its buttons stay reachable.
        QWidget* content = m_d.makeContent([self] {
            if (self)
                self->close();
        });
        WindowScreenFit::setScrollingContent(*window, content, u"VuroOnboardingScroll"_s)
            ->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The content never changes the window's size.
        window->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    }
    window->installEventFilter(this);
    return window;
}

void VuroOnboardingWindowController::presentAnimated(QWidget* window)
{
    if (m_d.motion.reduceMotion()) {
        WindowOpacity::set(*window, 1.0);
        return;
    }
    m_isPresenting = true;
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.22, 0.9), QPointF(0.24, 1.0), QPointF(1, 1));
    fade(window, presentDurationMs, curve, 1.0, [this](QWidget* shown) {
        WindowOpacity::set(*shown, 1.0);
        m_isPresenting = false;
        // A screen change ignored while it faded in: a Wayland compositor maps the window on the
        // output of its choice, which the window fits once it is shown.
        fitWithinScreen(shown);
    });
}

void VuroOnboardingWindowController::fade(QWidget* window, int durationMs, const QEasingCurve& curve, double opacity,
                                          std::function<void(QWidget*)> done)
{
    auto* animation = new QVariantAnimation(window);
    animation->setEasingCurve(curve);
    animation->setDuration(durationMs);
    animation->setStartValue(window->windowOpacity());
    animation->setEndValue(opacity);
    QPointer<QWidget> target(window);
    connect(animation, &QVariantAnimation::valueChanged, window, [target](const QVariant& value) {
        if (target)
            WindowOpacity::set(*target, value.toDouble());
    });
    connect(animation, &QVariantAnimation::finished, this, [target, done = std::move(done)] {
        if (target)
            done(target);
    });
    m_fade = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void VuroOnboardingWindowController::close()
{
    // One fade: a second request while it runs (Return pressed again) changes nothing.
    if (m_window && !m_isDismissing)
        dismissAnimated(m_window);
}

void VuroOnboardingWindowController::dismissAnimated(QWidget* window)
{
    if (m_d.motion.reduceMotion()) {
        window->close();
        return;
    }
    if (m_fade)
        m_fade->stop();
    m_isPresenting = false;
    m_isDismissing = true;
    fade(window, dismissDurationMs, QEasingCurve(QEasingCurve::InQuad), 0.0, [](QWidget* faded) {
        faded->close();
        WindowOpacity::set(*faded, 1.0);
    });
}

void VuroOnboardingWindowController::fitWithinScreen(QWidget* window)
{
    // The window system's reports until then are of frames it showed before (a drag's moves, the
    // size it had): fitting to their screens would chase the frame just asked for.
    if (m_resizingFrom)
        return;
    // A drag of the background would pull the window back under the pointer: fitted where it is
    // dropped.
    if (m_buttonHeld) {
        m_fitOnRelease = true;
        return;
    }
    // Only the size: a window the user moved stays where it is.
    const QRect preferred = preferredFrame(window);
    if (window->size() != preferred.size())
        placeShown(window, preferred);
}

void VuroOnboardingWindowController::placeFixed(QWidget* window, const QRect& frame)
{
    // Minimum and maximum alike: the window manager offers no resizing.
    window->setFixedSize(frame.size());
    window->setGeometry(frame);
}

void VuroOnboardingWindowController::placeShown(QWidget* window, const QRect& frame)
{
    const QWindow* handle = window->windowHandle();
    if (handle && window->isVisible() && handle->size() != frame.size())
        m_resizingFrom = handle->size();
    placeFixed(window, frame);
}

bool VuroOnboardingWindowController::eventFilter(QObject* watched, QEvent* event)
{
    QWindow* handle = m_window ? m_window->windowHandle() : nullptr;
    if (handle && watched == handle) {
        if (event->type() == QEvent::Resize && m_resizingFrom
            && static_cast<const QResizeEvent*>(event)->size() != *m_resizingFrom) {
            m_resizingFrom.reset();
            // The screen it reports for that frame comes with it: fit once that has been heard (a
            // drag may have gone on to another screen meanwhile).
            QTimer::singleShot(0, this, [this] {
                if (m_window && !m_isPresenting)
                    fitWithinScreen(m_window);
            });
        }
        if (event->type() == QEvent::MouseButtonPress)
            m_buttonHeld = true;
        if (event->type() == QEvent::MouseButtonRelease && static_cast<const QMouseEvent*>(event)->buttons() == Qt::NoButton) {
            m_buttonHeld = false;
            if (std::exchange(m_fitOnRelease, false) && !m_isPresenting)
                fitWithinScreen(m_window);
        }
        if (event->type() == QEvent::Expose && m_awaitingExposure && handle->isExposed()) {
            // Shown where the program put it: now that the frame is known, placed by it.
            m_awaitingExposure = false;
            const QRect preferred = preferredFrame(m_window);
            if (m_window->geometry() != preferred)
                placeShown(m_window, preferred);
        }
    }
    if (watched == m_window && event->type() == QEvent::Show) {
        m_awaitingExposure = true;
        m_resizingFrom.reset();
        m_buttonHeld = m_fitOnRelease = false;
    }
    if (watched == m_window && event->type() == QEvent::Close) {
        // The event is accepted by default; a content that refuses it keeps the window.
        auto* window = static_cast<QWidget*>(watched);
        if (event->isAccepted())
            windowWillClose(window);
    }
    return QObject::eventFilter(watched, event);
}

void VuroOnboardingWindowController::windowWillClose(QWidget* window)
{
    m_window = nullptr;
    m_isDismissing = false;
    const QList<QWindow*> windows = m_d.windows ? m_d.windows() : QGuiApplication::topLevelWindows();
    revertActivationPolicyToAccessoryIfNeeded(window->windowHandle(), m_d.defaults, m_d.activation, m_d.logger, windows);
    window->removeEventFilter(this);
    window->deleteLater();
    if (onClose)
        onClose();
    emit closed();
}
