#include "Features/Annotate/InlineArea/InlineAreaAnnotatePanel.h"

#include "Features/Annotate/InlineArea/InlineAreaAnnotateRootView.h"
#include "Features/Annotate/InlineArea/InlineAreaAnnotateSession.h"
#include "Platform/X11/DialogWindowLevel.h"
#include "Platform/X11/OverlayWindowState.h"
#include "Platform/Core/ProcessMemory.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>

namespace {

constexpr Qt::WindowFlags kPanelFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                        Qt::X11BypassWindowManagerHint | Qt::NoDropShadowWindowHint;

}  // namespace

InlineAreaAnnotatePanel::InlineAreaAnnotatePanel(const InlineAreaAnnotateDisplay& display,
                                                 std::shared_ptr<InlineAreaAnnotateSession> session)
    : QWidget(nullptr, kPanelFlags), m_displayID(display.displayID), m_screen(display.qtScreen), m_session(std::move(session))
{
    setUp(geometryFor(display));
    m_rootView = new InlineAreaAnnotateRootView(*m_session, display, this);
    layout()->addWidget(m_rootView);
}

InlineAreaAnnotatePanel::InlineAreaAnnotatePanel(QScreen& screen, std::chrono::milliseconds keepDrawingMemory)
    : QWidget(nullptr, kPanelFlags), m_screen(&screen)
{
    setUp(screen.geometry());
    winId();  // its native window and backing store, as a panel a session has left has them
    m_drawingMemoryRelease.setInterval(keepDrawingMemory);
}

void InlineAreaAnnotatePanel::setUp(const QRect& geometry)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_X11NetWmWindowTypeUtility);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QStringLiteral("Dezavovuru"));
    // A save dialog opened from the session comes above it.
    setProperty(DialogWindowLevel::keptBelowDialogs, true);

    if (m_screen)
        setScreen(m_screen);
    setGeometry(geometry);
    setFixedSize(geometry.size());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_drawingMemoryRelease.setSingleShot(true);
    connect(&m_drawingMemoryRelease, &QTimer::timeout, this, &InlineAreaAnnotatePanel::releaseDrawingMemory);
    m_firstAnnotatingPaint.setSingleShot(true);
    m_firstAnnotatingPaint.setTimerType(Qt::PreciseTimer);
    connect(&m_firstAnnotatingPaint, &QTimer::timeout, this, [this] { QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest)); });
}

std::chrono::milliseconds InlineAreaAnnotatePanel::frameInterval() const
{
    const double hertz = m_screen ? m_screen->refreshRate() : 0;
    return std::chrono::milliseconds(hertz >= 20 && hertz <= 1000 ? int(std::ceil(1000 / hertz)) : 17);
}

// The display's frame in Qt's top-left coordinates: its screen's geometry, else the frame flipped
// about the main display.
QRect InlineAreaAnnotatePanel::geometryFor(const InlineAreaAnnotateDisplay& display)
{
    if (display.qtScreen)
        return display.qtScreen->geometry();
    return QRect(qRound(display.screenFrame.left()), 0, qRound(display.screenFrame.width()),
                 qRound(display.screenFrame.height()));
}

void InlineAreaAnnotatePanel::closeKeepingNativeWindow(QWidget& window)
{
    // Sent to the widget, not through its QWindow, whose accepted close would destroy it.
    QCloseEvent close;
    QCoreApplication::sendEvent(&window, &close);
    if (close.isAccepted())
        window.hide();
}

void InlineAreaAnnotatePanel::releaseSession(std::chrono::milliseconds keepDrawingMemory)
{
    delete m_rootView;
    m_rootView = nullptr;
    m_onClose = nullptr;
    m_session.reset();
    m_drawingMemoryRelease.start(keepDrawingMemory);
}

void InlineAreaAnnotatePanel::releaseDrawingMemory()
{
    if (m_session || isVisible())
        return;
    m_drawingPages.wait();
    if (QBackingStore* store = backingStore())
        store->resize(QSize(1, 1));
}

void InlineAreaAnnotatePanel::restoreDrawingMemory()
{
    QBackingStore* store = backingStore();
    if (m_session || isVisible() || !store || !qFuzzyCompare(devicePixelRatio(), 1.0))
        return;
    // Only X11's backing store makes its buffer as it is resized; Wayland's makes it at the first
    // paint and has no paint device before that.
    if (QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return;
    // At its size still, its pages are those the last session painted.
    if (store->size() == size()) {
        m_drawingMemoryRelease.start();
        return;
    }
    store->resize(size());
    if (QPaintDevice* device = store->paintDevice(); device && device->devType() == QInternal::Image) {
        const auto* image = static_cast<const QImage*>(device);
        m_drawingPages = PagePopulation(image->constBits(), std::size_t(image->sizeInBytes()), PageUse::writing);
    }
    m_drawingMemoryRelease.start();
}

void InlineAreaAnnotatePanel::reuse(const InlineAreaAnnotateDisplay& display,
                                    std::shared_ptr<InlineAreaAnnotateSession> session)
{
    releaseSession();
    m_drawingMemoryRelease.stop();
    m_drawingPages.wait();
    m_displayID = display.displayID;
    m_screen = display.qtScreen;
    m_session = std::move(session);
    m_didNotifyClose = false;
    m_paintedPhase.reset();
    m_rootView = new InlineAreaAnnotateRootView(*m_session, display, this);
    layout()->addWidget(m_rootView);
}

InlineAreaAnnotatePanel::~InlineAreaAnnotatePanel()
{
    // The views hold plain references into the session; they go before the panel's share of it does.
    delete m_rootView;
    m_rootView = nullptr;
}

void InlineAreaAnnotatePanel::orderFrontRegardless()
{
    winId();  // the native window exists from here on, so its state is set before it maps
    if (QWindow* handle = windowHandle())
        OverlayWindowState::applyAllDesktopsAboveState(*handle);
    OverlayWindowState::showCovering(*this, m_screen);
    raise();
}

void InlineAreaAnnotatePanel::makeKey()
{
    activateWindow();
    if (QWindow* handle = windowHandle())
        handle->requestActivate();
    setFocus(Qt::ActiveWindowFocusReason);
}

bool InlineAreaAnnotatePanel::isTextInput(const QWidget* widget)
{
    return qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
        || qobject_cast<const QLineEdit*>(widget);
}

bool InlineAreaAnnotatePanel::isBlockedWhileOutputPending(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return true;
    case QEvent::MouseMove:
        return false;
    default:
        return false;
    }
}

bool InlineAreaAnnotatePanel::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    // The first paint after an area is made (its handles and the toolbar, a few milliseconds at
    // 4K, most of it the X server's copy) comes with the display's next frame. The area itself is
    // on screen from the drag's last paint; a key in the meantime (a quick Return) is handled at
    // once, and the panel hides without that paint.
    if (type == QEvent::UpdateRequest && m_session) {
        const InlineAreaAnnotatePhase phase = m_session->phase();
        if (phase == InlineAreaAnnotatePhase::annotating && m_paintedPhase == InlineAreaAnnotatePhase::selecting) {
            m_paintedPhase = phase;
            // Posted whatever comes meanwhile: the repaint manager asks for no other paint until
            // it has had one.
            m_firstAnnotatingPaint.start(frameInterval());
            return true;
        }
        m_paintedPhase = phase;
    }
    if (!m_session)
        return QWidget::event(event);
    if (m_session->isOutputPending() && isBlockedWhileOutputPending(type)) {
        event->accept();
        return true;
    }
    // A left-button drag is a blocked "dragged" event too; plain moves pass.
    if (m_session->isOutputPending() && type == QEvent::MouseMove
        && static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton) {
        event->accept();
        return true;
    }
    // Its window has every press first, those on the panel's controls too.
    if (type == QEvent::Show)
        if (QWindow* handle = windowHandle())
            handle->installEventFilter(this);
    return QWidget::event(event);
}

bool InlineAreaAnnotatePanel::eventFilter(QObject* watched, QEvent* event)
{
    // A press on a panel that is not the key window makes it key first, so the keys go to the
    // panel clicked last and to the control the press gives the focus (a field of the bar).
    if (watched == windowHandle() && event->type() == QEvent::MouseButtonPress && m_session
        && !m_session->isOutputPending() && !isActiveWindow()) {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::LeftButton || button == Qt::RightButton)
            makeKey();
    }
    return QWidget::eventFilter(watched, event);
}

// Nothing of the panel shows its focus; QWidget's handlers would repaint the whole display each
// time the focus moves between the panel and the canvas.
void InlineAreaAnnotatePanel::focusInEvent(QFocusEvent*) {}

void InlineAreaAnnotatePanel::focusOutEvent(QFocusEvent*) {}

void InlineAreaAnnotatePanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_session) {
        cancelOperation();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void InlineAreaAnnotatePanel::cancelOperation()
{
    if (m_session->isOutputPending())
        return;
    // The panel's own focus widget: the program's is none while another program is active, and
    // the panel still has the keys then (the session holds the keyboard).
    if (isTextInput(focusWidget())) {
        setFocus(Qt::OtherFocusReason);
        return;
    }
    m_session->cancel();
}

void InlineAreaAnnotatePanel::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (m_didNotifyClose || !m_session)
        return;
    m_didNotifyClose = true;
    // Keeps the session alive through its own completion.
    const std::shared_ptr<InlineAreaAnnotateSession> session = m_session;
    session->windowDidClose();
    if (m_onClose) {
        std::function<void()> onClose = std::move(m_onClose);
        m_onClose = nullptr;
        onClose();
    }
}
