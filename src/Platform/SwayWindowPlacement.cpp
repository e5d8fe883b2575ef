#include "Platform/SwayWindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMoveEvent>
#include <QFile>
#include <QScopeGuard>
#include <QWidget>
#include <QWindow>
#include <QtEndian>

#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 kRunCommand = 0;
constexpr quint32 kGetTree = 4;
constexpr QByteArrayView kMagic = "i3-ipc";
// Turns of 15 ms a window is looked for before it is left where sway put it.
constexpr int kTries = 40;

bool isPlaced(const QWidget& w)
{
    if (!w.isWindow() || !w.windowFlags().testFlag(Qt::FramelessWindowHint) || w.isFullScreen())
        return false;
    const Qt::WindowType type = w.windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

} // namespace

std::unique_ptr<SwayWindowPlacement> SwayWindowPlacement::create()
{
    const QString socket = qEnvironmentVariable("SWAYSOCK");
    if (socket.isEmpty() || !QGuiApplication::platformName().startsWith(u"wayland"))
        return nullptr;
    return std::make_unique<SwayWindowPlacement>(socket);
}

SwayWindowPlacement::SwayWindowPlacement(QString socketPath) : m_socketPath(std::move(socketPath))
{
    m_timer.setInterval(15);
    connect(&m_timer, &QTimer::timeout, this, &SwayWindowPlacement::step);
}

SwayWindowPlacement::~SwayWindowPlacement()
{
    // Titles and size limits lent for the search go back.
    for (const Pending& p : std::as_const(m_pending))
        finish(p);
}

void SwayWindowPlacement::follow()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool SwayWindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Hide)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow())
        return false;
    if (type == QEvent::Hide) {
        // Shown again, it is a new container.
        m_containers.remove(widget);
        return false;
    }
    if (!isPlaced(*widget))
        return false;
    // Where the program puts it. Qt's Wayland windows learn no position: once shown, the
    // platform's own move events say (0,0), and those are not the program's.
    if (type == QEvent::Move) {
        if (event->spontaneous())
            return false;
        m_requested.insert(widget, static_cast<QMoveEvent*>(event)->pos());
    } else if (type == QEvent::Show) {
        m_requested.insert(widget, widget->pos());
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
    if (!pending.token.isEmpty() && window->windowHandle())
        window->windowHandle()->setTitle(pending.title);
    restoreLimits(*window);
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
                p.title = window->windowHandle()->title();
                p.token = u"dz-place-%1-%2."_s.arg(QCoreApplication::applicationPid()).arg(++m_tokens);
                window->windowHandle()->setTitle(p.token);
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
            if (container)
                place(*window, *container);
        }
        finish(p);
        it = m_pending.erase(it);
    }
    if (m_pending.isEmpty())
        m_timer.stop();
}

void SwayWindowPlacement::place(QWidget& window, qint64 container)
{
    const QPoint at = m_requested.value(&window, window.pos());
    // Floating, undecorated (the program draws its own), on every workspace as on X11, at its place.
    request(kRunCommand, u"[con_id=%1] floating enable, border none, sticky enable, move absolute position %2 %3"_s
                             .arg(container)
                             .arg(at.x())
                             .arg(at.y())
                             .toUtf8());
}

std::optional<QByteArray> SwayWindowPlacement::request(quint32 type, const QByteArray& payload)
{
    const QByteArray path = QFile::encodeName(m_socketPath);
    sockaddr_un address{};
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return std::nullopt;
    const auto closeLater = qScopeGuard([fd] { ::close(fd); });
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return std::nullopt;
    // Each wait at most 200 ms: sway answers at once, or is not there.
    const auto ready = [fd](short events) {
        pollfd p{fd, events, 0};
        return ::poll(&p, 1, 200) == 1 && (p.revents & events);
    };
    QByteArray message(kMagic.data(), kMagic.size());
    const quint32 header[2] = {qToLittleEndian(quint32(payload.size())), qToLittleEndian(type)};
    message.append(reinterpret_cast<const char*>(header), sizeof header);
    message.append(payload);
    for (qsizetype sent = 0; sent < message.size();) {
        if (!ready(POLLOUT))
            return std::nullopt;
        const ssize_t n = ::send(fd, message.constData() + sent, size_t(message.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return std::nullopt;
        sent += n;
    }
    const qsizetype headerSize = kMagic.size() + 8;
    QByteArray answer;
    qsizetype wanted = headerSize;
    char chunk[65536];
    while (answer.size() < wanted) {
        if (!ready(POLLIN))
            return std::nullopt;
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0)
            return std::nullopt;
        answer.append(chunk, n);
        if (answer.size() >= headerSize && wanted == headerSize) {
            if (!answer.startsWith(kMagic.toByteArray()))
                return std::nullopt;
            const quint32 length = qFromLittleEndian<quint32>(answer.constData() + kMagic.size());
            // A busy desktop's tree is some hundred kilobytes; far more is not sway.
            if (length > 64u * 1024 * 1024)
                return std::nullopt;
            wanted = headerSize + qsizetype(length);
        }
    }
    return answer.mid(headerSize, wanted - headerSize);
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
