#include "Platform/Wayland/SwayWindowPlacement.h"

#include "Platform/Wayland/SwayIpc.h"
#include "Platform/WindowLevel.h"

#include <QApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMargins>
#include <QMouseEvent>
#include <QRect>
#include <QMoveEvent>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <wayland-client.h>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 kRunCommand = SwayIpc::runCommand;
constexpr quint32 kGetTree = SwayIpc::getTree;
// Turns of 15 ms a window is looked for before it is left where sway put it.
constexpr int kTries = 40;
// Turns of 15 ms a floating window sway focused is watched for its raise over ours.
constexpr int kRaiseTries = 20;
constexpr std::chrono::milliseconds kRaiseTurn{15};
// How often the tree is read while one of ours that stays on top shows: a click into a floating
// window that has the focus already brings it up over ours, and sway tells of that by no event.
constexpr std::chrono::milliseconds kStackingCheck{100};
// How long after the last change of its focus a window that takes no focus is painted whole again.
// Qt 6.4 paints a change into a new buffer where sway still holds the others, and a translucent
// window then shows that change alone, the rest left clear (the recording bar's pause button and
// time without its panel).
constexpr std::chrono::milliseconds kWholeRepaintAfter{150};
// The titles windows carry while they are looked for begin so.
constexpr QLatin1StringView kSearchPrefix = "dz-place-"_L1;
// The title a window that takes no focus carries while it is looked for begins so; sway keeps the
// focus where it is when such a window maps.
constexpr QLatin1StringView kUnfocusedPrefix = "dz-place-nofocus-"_L1;

// A window of ours that takes the keys for a while is focused as any window meanwhile.
bool takesNoFocus(const QWidget& w)
{
    return w.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) && !(w.windowHandle() && takesKeys(*w.windowHandle()));
}

// Qt has taken in every event sway sent before now: sway's window events come on a connection of
// their own, and the pointer's entering or a press that went with a focus may still be on the way.
void takeInWaylandEvents()
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    if (display && wl_display_roundtrip(display) >= 0)
        QWindowSystemInterface::flushWindowSystemEvents();
}

bool staysOnTop(const QWidget& w)
{
    return w.windowFlags().testFlag(Qt::WindowStaysOnTopHint) && w.windowFlags().testFlag(Qt::FramelessWindowHint);
}

// The node of sway's tree with the id `id`, and the workspace it is on.
struct TreeNode {
    QJsonObject node;
    QJsonObject workspace;
};
std::optional<TreeNode> nodeWithId(const QJsonObject& node, qint64 id, const QJsonObject& workspace = {})
{
    const QJsonObject within = node.value(u"type"_s).toString() == u"workspace"_s ? node : workspace;
    if (node.value(u"id"_s).toInteger() == id)
        return TreeNode{node, within};
    for (const char* key : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node.value(QLatin1String(key)).toArray())
            if (std::optional<TreeNode> found = nodeWithId(child.toObject(), id, within))
                return found;
    return std::nullopt;
}

// The focused node of sway's tree, when it is a window.
std::optional<qint64> focusedWindow(const QJsonObject& node)
{
    if (node.value(u"focused"_s).toBool()) {
        const QString type = node.value(u"type"_s).toString();
        if (type == u"con"_s || type == u"floating_con"_s)
            return node.value(u"id"_s).toInteger();
        return std::nullopt;
    }
    for (const char* key : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node.value(QLatin1String(key)).toArray())
            if (const std::optional<qint64> found = focusedWindow(child.toObject()))
                return found;
    return std::nullopt;
}

bool isFramed(const QWidget& w)
{
    return !w.windowFlags().testFlag(Qt::FramelessWindowHint);
}

// sway's layout coordinates per point of Qt's for `window`: Qt's own scale factor
// (QT_SCALE_FACTOR), 1 without one. An output's scale is sway's and the buffer's, in neither.
qreal layoutScale(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    const QPlatformWindow* platform = handle ? handle->handle() : nullptr;
    if (!platform || !(platform->devicePixelRatio() > 0) || !(handle->devicePixelRatio() > 0))
        return 1;
    return handle->devicePixelRatio() / platform->devicePixelRatio();
}

QRect rectOf(const QJsonObject& node, const char* key)
{
    const QJsonObject r = node.value(QLatin1String(key)).toObject();
    return {r.value(u"x"_s).toInt(), r.value(u"y"_s).toInt(), r.value(u"width"_s).toInt(), r.value(u"height"_s).toInt()};
}

// The frame sway draws around a floating container of `tree` (title bar and borders) and the
// area of its workspace. Until sway decorates the window it has no frame ("border": "none"); the
// frame it draws later comes out of the container's size, not around it. With `frameless`, such a
// container counts as one without a frame.
std::optional<std::pair<QMargins, QRect>> floatingFrame(const QJsonObject& node, qint64 container, const QRect& workspace = {},
                                                        bool frameless = false)
{
    const QRect area = node.value(u"type"_s).toString() == u"workspace"_s ? rectOf(node, "rect") : workspace;
    if (node.value(u"id"_s).toInteger() == container) {
        // Once floating and decorated: its borders, and its title bar above.
        if (node.value(u"type"_s).toString() != u"floating_con"_s)
            return std::nullopt;
        if (!frameless && node.value(u"border"_s).toString() == u"none"_s)
            return std::nullopt;
        const int border = node.value(u"current_border_width"_s).toInt();
        const int title = rectOf(node, "deco_rect").height();
        return std::pair{QMargins(border, title > 0 ? title : border, border, border), area};
    }
    for (const char* key : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node.value(QLatin1String(key)).toArray())
            if (auto found = floatingFrame(child.toObject(), container, area, frameless))
                return found;
    return std::nullopt;
}

bool isPlaced(const QWidget& w)
{
    if (!w.isWindow() || w.isFullScreen())
        return false;
    if (isFramed(w) && !w.property(SwayWindowPlacement::floatsAtOwnSize).toBool())
        return false;
    const Qt::WindowType type = w.windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

} // namespace

std::unique_ptr<SwayWindowPlacement> SwayWindowPlacement::create()
{
    const QString socket = SwayIpc::sessionSocket();
    if (socket.isEmpty())
        return nullptr;
    return std::make_unique<SwayWindowPlacement>(socket);
}

SwayWindowPlacement::SwayWindowPlacement(QString socketPath) : m_socketPath(std::move(socketPath))
{
    m_timer.setInterval(15);
    connect(&m_timer, &QTimer::timeout, this, &SwayWindowPlacement::step);
    m_stackingCheck.setInterval(kStackingCheck);
    connect(&m_stackingCheck, &QTimer::timeout, this, &SwayWindowPlacement::checkStacking);
    m_wholeRepaint.setSingleShot(true);
    m_wholeRepaint.setInterval(kWholeRepaintAfter);
    connect(&m_wholeRepaint, &QTimer::timeout, this, [this] {
        for (const QPointer<QWidget>& w : std::exchange(m_wholeRepaints, {}))
            if (w && w->isVisible())
                w->repaint();
    });
}

SwayWindowPlacement::~SwayWindowPlacement()
{
    if (OwnWindowKeyboard::current() == this)
        setCurrent(nullptr);
    // Titles and size limits lent for the search go back.
    for (const Pending& p : std::as_const(m_pending))
        finish(p);
}

void SwayWindowPlacement::follow()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
    // Qt::WindowDoesNotAcceptFocus does not reach a Wayland compositor: sway is told by title.
    request(kRunCommand, u"no_focus [title=\"^%1\"]"_s.arg(kUnfocusedPrefix).toUtf8());
    // Where sway still gives such a window the focus (a click on it, the pointer entering it when
    // focus follows the mouse, the only window of a workspace), it goes back to the window that had it.
    if (const std::optional<QByteArray> answer = request(kGetTree, {})) {
        const QJsonObject tree = QJsonDocument::fromJson(*answer).object();
        m_lastFocus = focusedWindow(tree);
        if (const std::optional<TreeNode> focused = m_lastFocus ? nodeWithId(tree, *m_lastFocus) : std::nullopt;
            focused && focused->node.value(u"pid"_s).toInteger() != QCoreApplication::applicationPid())
            m_lastOther = m_lastFocus;
    }
    setCurrent(this);
    m_events = SwayIpc::EventStream::open(m_socketPath, R"(["window"])", [this](quint32 type, const QByteArray& payload) {
        if (type == SwayIpc::windowEvent)
            windowEvent(QJsonDocument::fromJson(payload).object());
    });
}

bool SwayWindowPlacement::isUnfocusedContainer(const QJsonObject& container) const
{
    if (container.value(u"pid"_s).toInteger() != QCoreApplication::applicationPid())
        return false;
    if (container.value(u"name"_s).toString().startsWith(kUnfocusedPrefix))
        return true;
    const qint64 id = container.value(u"id"_s).toInteger();
    for (auto it = m_containers.cbegin(); it != m_containers.cend(); ++it)
        if (it.value() == id)
            return takesNoFocus(*it.key());
    return false;
}

void SwayWindowPlacement::windowMapped(const QJsonObject& container)
{
    if (container.value(u"pid"_s).toInteger() != QCoreApplication::applicationPid())
        return;
    // A new container has no title yet: the first of them that waits is taken to be this one.
    m_shownUnfocused.removeAll(nullptr);
    if (m_shownUnfocused.isEmpty())
        return;
    m_shownUnfocused.removeFirst();
    // sway has done the whole mapping, its focus among it, before it answers the next request.
    QTimer::singleShot(0, this, [this] { giveBack(); });
}

void SwayWindowPlacement::windowEvent(const QJsonObject& event)
{
    const QString change = event.value(u"change"_s).toString();
    if (change == u"new"_s)
        windowMapped(event.value(u"container"_s).toObject());
    if (change != u"focus"_s)
        return;
    const QJsonObject container = event.value(u"container"_s).toObject();
    const qint64 id = container.value(u"id"_s).toInteger();
    if (!isUnfocusedContainer(container)) {
        m_lastFocus = id;
        m_owedFocus.reset();
        if (container.value(u"pid"_s).toInteger() != QCoreApplication::applicationPid())
            m_lastOther = id;
        // A floating window a click brought up goes under ours that stay on top again.
        if (const QWidget* own = ownWidget(container); own && staysOnTop(*own))
            return;
        const bool oursOnTop = std::ranges::any_of(m_containers.keys(), [](const QWidget* w) { return w->isVisible() && staysOnTop(*w); });
        ++m_focusEvents;
        if (oursOnTop && container.value(u"type"_s).toString() == u"floating_con"_s)
            QTimer::singleShot(0, this, [this, id, event = m_focusEvents] { restackOver(id, event, kRaiseTries); });
        return;
    }
    if (!m_lastFocus || *m_lastFocus == id)
        return;
    m_owedFocus = *m_lastFocus;
    QTimer::singleShot(0, this, &SwayWindowPlacement::settleFocus);
}

void SwayWindowPlacement::restackOver(qint64 container, quint64 focusEvent, int triesLeft)
{
    if (focusEvent != m_focusEvents)
        return;
    const std::optional<QByteArray> answer = request(kGetTree, {});
    if (!answer)
        return;
    const QJsonObject tree = QJsonDocument::fromJson(*answer).object();
    if (const QStringList commands = buriedRestackCommands(tree); !commands.isEmpty()) {
        request(kRunCommand, commands.join(u"; "_s).toUtf8());
        return;
    }
    // sway tells of the focus before its tree has the window raised (it waits for the windows to
    // take their new state), so ours are not under it yet: look again until it is.
    const std::optional<TreeNode> target = nodeWithId(tree, container);
    if (!target || target->node.value(u"type"_s).toString() != u"floating_con"_s || triesLeft <= 1)
        return;
    const QJsonArray floating = target->workspace.value(u"floating_nodes"_s).toArray();
    if (!floating.isEmpty() && floating.last().toObject().value(u"id"_s).toInteger() == container)
        return;
    QTimer::singleShot(kRaiseTurn, this, [this, container, focusEvent, triesLeft] { restackOver(container, focusEvent, triesLeft - 1); });
}

void SwayWindowPlacement::settleFocus()
{
    if (!m_owedFocus)
        return;
    takeInWaylandEvents();
    // A held button: the release settles it, once the window has had it.
    if (!m_owedFocus || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    focusContainer(*std::exchange(m_owedFocus, std::nullopt));
}

void SwayWindowPlacement::focusContainer(qint64 container)
{
    const std::optional<QByteArray> answer = request(kGetTree, {});
    const QJsonObject tree = answer ? QJsonDocument::fromJson(*answer).object() : QJsonObject();
    QStringList commands{u"[con_id=%1] focus"_s.arg(container)};
    if (const std::optional<QString> pointer = pointerCommand(tree))
        commands << *pointer;
    commands << restackCommands(tree, container, true);
    request(kRunCommand, commands.join(u"; "_s).toUtf8());
}

QWidget* SwayWindowPlacement::ownWidget(const QJsonObject& container) const
{
    if (QWidget* known = m_containers.key(container.value(u"id"_s).toInteger(), nullptr))
        return known;
    // Not found yet: it carries the title lent it for the search from its first frame.
    if (container.value(u"pid"_s).toInteger() != QCoreApplication::applicationPid())
        return nullptr;
    const QString name = container.value(u"name"_s).toString();
    for (const Pending& p : m_pending)
        if (p.window && !p.token.isEmpty() && name.startsWith(p.token))
            return p.window.data();
    return nullptr;
}

bool SwayWindowPlacement::isShownOnTop(const QJsonObject& container) const
{
    const QWidget* own = ownWidget(container);
    return own && own->isVisible() && staysOnTop(*own);
}

QStringList SwayWindowPlacement::restackCommands(const QJsonObject& tree, qint64 above, bool raisedNow) const
{
    const std::optional<TreeNode> target = nodeWithId(tree, above);
    const QWidget* own = target ? ownWidget(target->node) : nullptr;
    // Over one of ours that stays on top come only ours of a higher level.
    const std::optional<int> ownLevel = own && staysOnTop(*own) ? WindowLevel::of(*own) : std::nullopt;
    if (!target || target->node.value(u"type"_s).toString() != u"floating_con"_s || (own && staysOnTop(*own) && !ownLevel))
        return {};
    // Floating windows are stacked in their workspace's order, the last on top.
    const QJsonArray floating = target->workspace.value(u"floating_nodes"_s).toArray();
    qsizetype targetAt = -1;
    QList<QJsonObject> ours;
    bool below = false;
    for (qsizetype i = 0; i < floating.size(); ++i) {
        const QJsonObject node = floating.at(i).toObject();
        const qint64 id = node.value(u"id"_s).toInteger();
        if (id == above)
            targetAt = i;
        if (!isShownOnTop(node) || id == above)
            continue;
        if (ownLevel) {
            const std::optional<int> level = WindowLevel::of(*ownWidget(node));
            if (!level || *level <= *ownLevel)
                continue;
        }
        ours << node;
        below |= raisedNow || targetAt < 0;
    }
    return below ? refloatCommands(ours) : QStringList();
}

QStringList SwayWindowPlacement::buriedRestackCommands(const QJsonObject& node) const
{
    if (node.value(u"type"_s).toString() == u"workspace"_s) {
        // Floating windows are stacked in their workspace's order, the last on top.
        QList<QJsonObject> ours;
        bool buried = false;
        std::optional<int> highest;  // the highest level of ours below so far
        for (const QJsonValue value : node.value(u"floating_nodes"_s).toArray()) {
            const QJsonObject window = value.toObject();
            if (!isShownOnTop(window)) {
                buried |= !ours.isEmpty();
                continue;
            }
            ours << window;
            // One of a lower level over one of a higher buries it too.
            if (const std::optional<int> level = WindowLevel::of(*ownWidget(window))) {
                buried |= highest && *level < *highest;
                highest = std::max(highest.value_or(*level), *level);
            }
        }
        return buried ? refloatCommands(ours) : QStringList();
    }
    QStringList commands;
    for (const QJsonValue child : node.value(u"nodes"_s).toArray())
        commands << buriedRestackCommands(child.toObject());
    return commands;
}

void SwayWindowPlacement::checkStacking()
{
    const auto shownOnTop = [](const QWidget* w) { return w->isVisible() && staysOnTop(*w); };
    if (std::ranges::none_of(m_containers.keys(), shownOnTop) && std::ranges::none_of(m_pending.keys(), shownOnTop)) {
        m_stackingCheck.stop();
        return;
    }
    if (const std::optional<QByteArray> answer = request(kGetTree, {}))
        if (const QStringList commands = buriedRestackCommands(QJsonDocument::fromJson(*answer).object()); !commands.isEmpty())
            request(kRunCommand, commands.join(u"; "_s).toUtf8());
}

QStringList SwayWindowPlacement::refloatCommands(const QList<QJsonObject>& ours) const
{
    // Floated anew, each comes last where it is; the workspace's layout is the same again by the
    // end of the command, which sway carries out as one change. Those with a level (WindowLevel)
    // go in the order of their levels, in the places they hold among the others.
    QList<QJsonObject> ordered = ours;
    QList<qsizetype> places;
    QList<std::pair<int, QJsonObject>> leveled;
    for (qsizetype i = 0; i < ours.size(); ++i)
        if (const QWidget* widget = ownWidget(ours[i]))
            if (const std::optional<int> level = WindowLevel::of(*widget)) {
                places << i;
                leveled << std::pair(*level, ours[i]);
            }
    std::ranges::stable_sort(leveled, {}, &std::pair<int, QJsonObject>::first);
    for (qsizetype i = 0; i < places.size(); ++i)
        ordered[places[i]] = leveled[i].second;
    QStringList commands;
    for (const QJsonObject& node : ordered) {
        const QRect r = rectOf(node, "rect");
        commands << u"[con_id=%1] floating disable, floating enable, border none%2, resize set width %3 px height %4 px, "
                    "move absolute position %5 %6"_s.arg(node.value(u"id"_s).toInteger())
                        .arg(node.value(u"sticky"_s).toBool() ? u", sticky enable"_s : QString())
                        .arg(r.width())
                        .arg(r.height())
                        .arg(r.x())
                        .arg(r.y());
    }
    return commands;
}

std::optional<QString> SwayWindowPlacement::pointerCommand(const QJsonObject& tree) const
{
    if (!m_pointerWindow || !m_pointerWindow->isVisible())
        return std::nullopt;
    QWidget* widget = widgetOf(*m_pointerWindow);
    const auto container = widget ? m_containers.constFind(widget) : m_containers.cend();
    const std::optional<TreeNode> found = container != m_containers.cend() ? nodeWithId(tree, *container) : std::nullopt;
    if (!found)
        return std::nullopt;
    const QPointF at = QPointF(rectOf(found->node, "rect").topLeft() + rectOf(found->node, "window_rect").topLeft())
                       + m_pointerAt * layoutScale(*widget);
    // sway measures the point from the layout's top-left corner.
    const QRect layout = rectOf(tree, "rect");
    return u"seat - cursor set %1 %2"_s.arg(qRound(at.x() - layout.x())).arg(qRound(at.y() - layout.y()));
}

void SwayWindowPlacement::trackPointer(QWindow& window, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        m_pointerWindow = &window;
        m_pointerAt = static_cast<QEnterEvent*>(event)->position();
        break;
    case QEvent::Leave:
        if (m_pointerWindow == &window)
            m_pointerWindow = nullptr;
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_pointerWindow = &window;
        m_pointerAt = mouse->position();
        // The focus owed goes back once the window has had the release.
        if (event->type() == QEvent::MouseButtonRelease && mouse->buttons() == Qt::NoButton && m_owedFocus)
            QTimer::singleShot(0, this, &SwayWindowPlacement::settleFocus);
        break;
    }
    default:
        break;
    }
}

QWidget* SwayWindowPlacement::widgetOf(const QWindow& window) const
{
    for (auto it = m_containers.cbegin(); it != m_containers.cend(); ++it)
        if (it.key()->windowHandle() == &window)
            return it.key();
    return nullptr;
}

void SwayWindowPlacement::take(QWindow& window)
{
    QWidget* widget = widgetOf(window);
    const auto container = widget ? m_containers.constFind(widget) : m_containers.cend();
    // Not placed yet: sway focuses it as it maps.
    if (container == m_containers.cend())
        return;
    const std::optional<QByteArray> answer = request(kGetTree, {});
    if (answer && focusedWindow(QJsonDocument::fromJson(*answer).object()) == *container)
        return;
    focusContainer(*container);
}

void SwayWindowPlacement::giveBack()
{
    const std::optional<QByteArray> answer = request(kGetTree, {});
    if (!answer || !m_lastOther)
        return;
    const QJsonObject tree = QJsonDocument::fromJson(*answer).object();
    const std::optional<qint64> focused = focusedWindow(tree);
    const std::optional<TreeNode> node = focused ? nodeWithId(tree, *focused) : std::nullopt;
    if (node && node->node.value(u"pid"_s).toInteger() == QCoreApplication::applicationPid())
        focusContainer(*m_lastOther);
}

bool SwayWindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched->isWindowType()) {
        trackPointer(*static_cast<QWindow*>(watched), event);
        return false;
    }
    if (type == QEvent::WindowActivate || type == QEvent::WindowDeactivate) {
        // sway focuses a window that takes no focus when it is clicked, and it goes back: a flurry
        // of repaints while sway still holds the window's last buffers.
        if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && m_containers.contains(w) && takesNoFocus(*w)) {
            if (!m_wholeRepaints.contains(w))
                m_wholeRepaints << w;
            m_wholeRepaint.start();
        }
        return false;
    }
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Hide)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow())
        return false;
    if (type == QEvent::Hide) {
        // Shown again, it is a new container, looked for under a new title: whether it takes the
        // focus may have changed meanwhile, and sway reads that from the title as it maps.
        m_containers.remove(widget);
        m_shownUnfocused.removeAll(widget->windowHandle());
        if (const auto pending = m_pending.find(widget); pending != m_pending.end()) {
            finish(*pending);
            m_pending.erase(pending);
        }
        return false;
    }
    if (type == QEvent::Show && !takesNoFocus(*widget))
        if (QWindow* handle = widget->windowHandle(); handle && handle->property(OwnWindowKeyboard::shownWithoutFocusProperty).toBool())
            m_shownUnfocused.append(handle);
    if (!isPlaced(*widget))
        return false;
    // Where the program puts it. Qt's Wayland windows learn no position: once shown, the
    // platform's own move events say (0,0), and those are not the program's.
    if (type == QEvent::Move) {
        if (event->spontaneous())
            return false;
        m_requested.insert(widget, static_cast<QMoveEvent*>(event)->pos());
    } else if (type == QEvent::Show) {
        // Shown again, it goes where the program last put it: its own position may be the
        // platform's 0,0 by now.
        if (!m_requested.contains(widget))
            m_requested.insert(widget, widget->pos());
        if (staysOnTop(*widget) && !m_stackingCheck.isActive())
            m_stackingCheck.start();
        // Sent before the window maps, so that it carries its title for sway from its first frame:
        // sway decides then whether to focus one that takes no focus, and a window being looked
        // for is known as ours in sway's tree and events before it is found (one that stays on top
        // and maps over ours is not one to bury).
        if (widget->windowHandle() && !m_containers.contains(widget)) {
            schedule(widget);
            Pending& pending = m_pending[widget];
            if (pending.token.isEmpty())
                lendTitle(pending, *widget->windowHandle(), takesNoFocus(*widget));
        }
        // Shown before it maps: a window of one fixed size floats from the start, at its own
        // size, where a tiling layout would first size it. Its own limits come back once placed.
        if (widget->minimumSize() != widget->maximumSize() && !m_limits.contains(widget)) {
            m_limits.insert(widget, {widget->minimumSize(), widget->maximumSize()});
            widget->setFixedSize(widget->size());
        }
    } else {
        return false;
    }
    schedule(widget);
    return false;
}

void SwayWindowPlacement::restoreLimits(QWidget& window)
{
    if (const auto limits = m_limits.take(&window); !limits.first.isEmpty() || limits.second.isValid()) {
        window.setMinimumSize(limits.first);
        window.setMaximumSize(limits.second);
    }
}

void SwayWindowPlacement::schedule(QWidget* window)
{
    if (!m_pending.contains(window)) {
        Pending pending;
        pending.window = window;
        m_pending.insert(window, pending);
        connect(window, &QObject::destroyed, this, [this, window] {
            m_pending.remove(window);
            m_containers.remove(window);
            m_requested.remove(window);
            m_limits.remove(window);
        });
    }
    if (!m_timer.isActive())
        m_timer.start();
}

void SwayWindowPlacement::finish(const Pending& pending)
{
    QWidget* window = pending.window.data();
    if (!window)
        return;
    QObject::disconnect(pending.titleWatch);
    if (!pending.token.isEmpty() && window->windowHandle())
        window->windowHandle()->setTitle(pending.title);
    restoreLimits(*window);
}

void SwayWindowPlacement::lendTitle(Pending& pending, QWindow& window, bool unfocused)
{
    pending.title = window.title();
    pending.token = u"%1%2-%3."_s.arg(unfocused ? kUnfocusedPrefix : kSearchPrefix)
                        .arg(QCoreApplication::applicationPid())
                        .arg(++m_tokens);
    window.setTitle(pending.token);
    // A title the program sets meanwhile (a widget marked modified sets its window's title again)
    // would hide the window from the search: it is kept for later and the lent one put back.
    QObject::disconnect(pending.titleWatch);
    pending.titleWatch = connect(&window, &QWindow::windowTitleChanged, this,
                                 [this, widget = pending.window.data()](const QString& title) { keepLentTitle(widget, title); });
}

void SwayWindowPlacement::keepLentTitle(QWidget* window, const QString& title)
{
    // A title lent for a search (this one's, or another placement's of the process) is not the program's.
    const auto pending = m_pending.find(window);
    if (pending == m_pending.end() || pending->token.isEmpty() || title.startsWith(kSearchPrefix) || !window->windowHandle())
        return;
    pending->title = title;
    window->windowHandle()->setTitle(pending->token);
}

void SwayWindowPlacement::step()
{
    std::optional<QJsonObject> tree;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        Pending& p = it.value();
        QWidget* window = p.window.data();
        std::optional<qint64> container;
        if (window && window->isVisible() && window->windowHandle() && isPlaced(*window)) {
            if (const auto known = m_containers.constFind(window); known != m_containers.cend()) {
                container = *known;
            } else if (p.token.isEmpty()) {
                lendTitle(p, *window->windowHandle(), takesNoFocus(*window));
                ++it;
                continue;
            } else {
                if (!tree) {
                    const std::optional<QByteArray> answer = request(kGetTree, {});
                    tree = answer ? QJsonDocument::fromJson(*answer).object() : QJsonObject();
                }
                container = containerNamed(*tree, p.token, QCoreApplication::applicationPid());
                if (!container && ++p.tries <= kTries) {
                    ++it;
                    continue;
                }
                if (container)
                    m_containers.insert(window, *container);
            }
            if (container && !place(*window, *container, p.tries >= kTries) && ++p.tries <= kTries) {
                ++it;
                continue;
            }
        }
        finish(p);
        it = m_pending.erase(it);
    }
    if (m_pending.isEmpty())
        m_timer.stop();
}

bool SwayWindowPlacement::place(QWidget& window, qint64 container, bool lastTry)
{
    // In sway's layout coordinates.
    const qreal scale = layoutScale(window);
    const QPoint at = (QPointF(m_requested.value(&window, window.pos())) * scale).toPoint();
    const QSize size = (QSizeF(window.size()) * scale).toSize();
    if (isFramed(window)) {
        // Floating in sway's frame, on its workspace, as a window manager shows it: the content
        // where the program put it, the frame, title bar and all, kept inside the workspace.
        // Sway's tree shows its frame once it floats, a few turns later.
        const std::optional<QByteArray> answer = request(kGetTree, {});
        const std::optional<std::pair<QMargins, QRect>> framing =
            answer ? floatingFrame(QJsonDocument::fromJson(*answer).object(), container, {}, lastTry) : std::nullopt;
        if (!framing) {
            request(kRunCommand, u"[con_id=%1] floating enable"_s.arg(container).toUtf8());
            return !answer;
        }
        const auto& [margins, workspace] = *framing;
        QRect frame = QRect(at, size).marginsAdded(margins);
        if (!workspace.contains(frame)) {
            const QSize content = size.boundedTo(workspace.marginsRemoved(margins).size());
            frame = QRect(QPoint(0, 0), content.grownBy(margins));
            frame.moveCenter(workspace.center());
            if (content != size)
                fitContent(window, (QSizeF(content) / scale).toSize());
        }
        // The frame's size, title bar and borders included.
        request(kRunCommand, u"[con_id=%1] resize set width %2 px height %3 px, move absolute position %4 %5"_s.arg(container)
                                 .arg(frame.width())
                                 .arg(frame.height())
                                 .arg(frame.x())
                                 .arg(frame.y())
                                 .toUtf8());
        return true;
    }
    // Floating, undecorated (the program draws its own), on every workspace as on X11, at its place.
    request(kRunCommand, u"[con_id=%1] floating enable, border none, sticky enable, move absolute position %2 %3"_s
                             .arg(container)
                             .arg(at.x())
                             .arg(at.y())
                             .toUtf8());
    return true;
}

void SwayWindowPlacement::fitContent(QWidget& window, QSize content)
{
    // A window of one fixed size cannot take the smaller size sway gives it, and would draw past
    // the frame: its limits come down to what the workspace holds.
    const auto lower = [&](QSize& minimum, QSize& maximum) {
        const bool fixed = minimum == maximum;
        minimum = minimum.boundedTo(content);
        if (fixed)
            maximum = minimum;
    };
    if (const auto saved = m_limits.find(&window); saved != m_limits.end())
        lower(saved->first, saved->second);
    QSize minimum = window.minimumSize(), maximum = window.maximumSize();
    lower(minimum, maximum);
    window.setMinimumSize(minimum);
    window.setMaximumSize(maximum);
    window.resize(content.boundedTo(maximum));
}

std::optional<QByteArray> SwayWindowPlacement::request(quint32 type, const QByteArray& payload)
{
    return SwayIpc::request(m_socketPath, type, payload);
}

std::optional<qint64> SwayWindowPlacement::containerNamed(const QJsonObject& tree, const QString& title, qint64 pid)
{
    // Qt may add the application's name after the title.
    if (tree.value(u"name"_s).toString().startsWith(title) && tree.value(u"pid"_s).toInteger() == pid)
        return tree.value(u"id"_s).toInteger();
    for (const char* key : {"nodes", "floating_nodes"})
        for (const QJsonValue child : tree.value(QLatin1String(key)).toArray())
            if (const std::optional<qint64> found = containerNamed(child.toObject(), title, pid))
                return found;
    return std::nullopt;
}
