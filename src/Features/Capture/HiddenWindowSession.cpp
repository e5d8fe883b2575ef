#include "Features/Capture/HiddenWindowSession.h"

#include "Platform/HiddenOwnWindowAreas.h"
#include "Platform/X11/WindowStacking.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

bool isNormalLevel(const QWidget* w)
{
    // Stays-on-top windows (panels, overlays, toasts) and pop-ups sit above the normal level.
    if (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) || w->windowFlags().testFlag(Qt::X11BypassWindowManagerHint))
        return false;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
    case Qt::SubWindow:
        return false;
    default:
        return true;
    }
}

}  // namespace

OwnWindowOperations OwnWindowOperations::qt()
{
    OwnWindowOperations o;
    o.windows = [] {
        QList<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isWindow())
                out.push_back(w);
        return out;
    };
    o.keyWindow = [] { return QApplication::activeWindow(); };
    o.mainWindow = []() -> QWidget* {
        // The document window: the active window unless it is a panel, else the first shown main window.
        QWidget* active = QApplication::activeWindow();
        if (active && active->windowType() != Qt::Tool && isNormalLevel(active))
            return active;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<QMainWindow*>(w))
                return w;
        return nullptr;
    };
    o.isApplicationActive = [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; };
    // The tray item is no widget, so every visible normal-level window qualifies.
    o.isHideable = [](QWidget* w) { return w->isVisible() && isNormalLevel(w); };
    o.canBecomeKey = [](QWidget* w) {
        return !w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) && w->isEnabled() && isNormalLevel(w);
    };
    o.orderOut = [](QWidget* w) { w->hide(); };
    o.rootPixelFrame = [](QWidget* w) { return HiddenOwnWindowAreas::rootPixelsOf(*w); };
    o.orderFront = [](QWidget* w) {
        const bool withoutActivating = w->testAttribute(Qt::WA_ShowWithoutActivating);
        w->setAttribute(Qt::WA_ShowWithoutActivating, true);
        w->show();
        w->raise();
        w->setAttribute(Qt::WA_ShowWithoutActivating, withoutActivating);
    };
    o.orderFrontWithoutActivating = [](QWidget* w) {
        WindowStacking::showWithoutActivating(*w);
        w->raise();
    };
    o.makeKeyAndOrderFront = [](QWidget* w) {
        w->show();
        w->raise();
        if (!w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
            w->activateWindow();
    };
    o.activateApplication = [] {
        // A card or toast the desktop focused all the same is not asked to take the focus.
        if (QWidget* w = QApplication::activeWindow(); w && !w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
            w->activateWindow();
    };
    o.postMouseMoved = [] {
        const QPoint global = QCursor::pos();
        QWidget* target = QApplication::widgetAt(global);
        if (!target)
            return;  // no event can be built for a point over no window of ours
        const QPointF local = target->mapFromGlobal(QPointF(global));
        auto* event = new QMouseEvent(QEvent::MouseMove, local, QPointF(global), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::postEvent(target, event, Qt::LowEventPriority);
    };
    return o;
}

HiddenWindowSession::HiddenWindowSession(const QList<QWidget*>& windows, QWidget* keyWindow, QWidget* mainWindow,
                                         bool shouldReactivateApp, OwnWindowOperations operations, DiagnosticLogger& logger)
    : m_shouldReactivateApp(shouldReactivateApp), m_operations(std::move(operations)), m_logger(logger)
{
    for (QWidget* w : windows)
        m_entries.push_back({QPointer<QWidget>(w), windowNumber(w)});
    if (keyWindow)
        m_keyWindowNumber = windowNumber(keyWindow);
    if (mainWindow)
        m_mainWindowNumber = windowNumber(mainWindow);
}

std::shared_ptr<HiddenWindowSession> HiddenWindowSession::empty(DiagnosticLogger& logger)
{
    return std::make_shared<HiddenWindowSession>(QList<QWidget*>{}, nullptr, nullptr, false, OwnWindowOperations::qt(), logger);
}

std::shared_ptr<HiddenWindowSession> HiddenWindowSession::hideVisibleNormalWindowsIfNeeded(bool hide, OwnWindowOperations operations,
                                                                                           DiagnosticLogger& logger)
{
    if (!hide)
        return std::make_shared<HiddenWindowSession>(QList<QWidget*>{}, nullptr, nullptr, false, std::move(operations), logger);
    QList<QWidget*> taken;
    for (QWidget* w : operations.windows())
        if (operations.isHideable(w))
            taken.push_back(w);
    auto session = std::make_shared<HiddenWindowSession>(taken, operations.keyWindow(), operations.mainWindow(),
                                                         operations.isApplicationActive(), operations, logger);
    // A compositing manager may show them a while after they are gone: the grabs leave out where
    // they stood until they are back.
    std::vector<QRect> frames;
    if (operations.rootPixelFrame)
        for (QWidget* w : taken)
            if (const QRect frame = operations.rootPixelFrame(w); !frame.isEmpty())
                frames.push_back(frame);
    if (!frames.empty())
        session->m_hiddenAreas = HiddenOwnWindowAreas::add(std::move(frames));
    for (QWidget* w : taken)
        operations.orderOut(w);
    if (!taken.isEmpty()) {
        logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::ui, u"Vuro Dezavovuru windows hidden for capture"_s,
                {{u"count"_s, taken.size()}});
    }
    return session;
}

std::vector<uintptr_t> HiddenWindowSession::windowNumbers() const
{
    std::vector<uintptr_t> out;
    for (const Entry& e : m_entries)
        out.push_back(e.windowNumber);
    return out;
}

uintptr_t HiddenWindowSession::windowNumber(const QWidget* window)
{
    if (!window)
        return 0;
    if (const QWindow* handle = window->windowHandle())
        return uintptr_t(handle->winId());
    return uintptr_t(window->effectiveWinId());
}

HiddenWindowSession::~HiddenWindowSession()
{
    withdrawHiddenAreas();
}

void HiddenWindowSession::withdrawHiddenAreas()
{
    if (m_hiddenAreas)
        HiddenOwnWindowAreas::remove(*m_hiddenAreas);
    m_hiddenAreas.reset();
}

void HiddenWindowSession::restore()
{
    if (m_didRestore)
        return;
    m_didRestore = true;
    withdrawHiddenAreas();

    std::vector<Entry> live;
    for (const Entry& e : m_entries)
        if (e.window)
            live.push_back(e);
    if (live.empty())
        return;

    // The program was not active (a hot key pressed over another program): the windows come back
    // without the focus and none is made key, since here a key window has the focus and that
    // would activate the program.
    const auto& show = m_shouldReactivateApp ? m_operations.orderFront : m_operations.orderFrontWithoutActivating;
    for (const Entry& e : live)
        if (!e.window->isVisible())
            show(e.window);

    auto firstWithNumber = [&](std::optional<uintptr_t> number) -> QWidget* {
        if (!number)
            return nullptr;
        for (const Entry& e : live)
            if (e.windowNumber == *number && m_operations.canBecomeKey(e.window))
                return e.window;
        return nullptr;
    };
    if (m_shouldReactivateApp) {
        QWidget* key = firstWithNumber(m_keyWindowNumber);
        if (!key)
            key = firstWithNumber(m_mainWindowNumber);
        if (!key)
            for (auto it = live.rbegin(); it != live.rend() && !key; ++it)
                if (m_operations.canBecomeKey(it->window))
                    key = it->window;
        if (key)
            m_operations.makeKeyAndOrderFront(key);
        m_operations.activateApplication();
    }

    QTimer::singleShot(0, qApp, [post = m_operations.postMouseMoved] {
        if (post)
            post();
    });

    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::ui, u"Hidden Vuro Dezavovuru windows restored"_s,
            {{u"count"_s, live.size()}});
}
