#include "Platform/Desktop/AccessibilityElementFinder.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QHash>
#include <QList>

#include <atomic>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kBusService = "org.a11y.Bus";
constexpr auto kBusPath = "/org/a11y/bus";
constexpr auto kRegistryService = "org.a11y.atspi.Registry";
constexpr auto kRootPath = "/org/a11y/atspi/accessible/root";
constexpr auto kNullPath = "/org/a11y/atspi/null";
constexpr auto kAccessible = "org.a11y.atspi.Accessible";
constexpr auto kComponent = "org.a11y.atspi.Component";
// AT-SPI screen coordinates; state bits of the AtspiStateType enumeration.
constexpr uint kCoordTypeScreen = 0;
constexpr int kStateActive = 1;
constexpr int kStateIconified = 15;
constexpr int kStateShowing = 25;
// Deeper than any real widget tree; stops a peer whose tree loops.
constexpr int kMaximumDepth = 48;

QString uniqueConnectionName(QStringView kind)
{
    static std::atomic<int> counter{0};
    return u"dz-atspi-%1-%2"_s.arg(kind).arg(counter.fetch_add(1) + 1);
}

struct AccessibleRef {
    QString service;
    QString path;

    bool isNull() const { return service.isEmpty() || path.isEmpty() || path == QLatin1StringView(kNullPath); }
    bool operator==(const AccessibleRef&) const = default;
};

AccessibleRef readRef(const QDBusArgument& arg)
{
    AccessibleRef ref;
    QDBusObjectPath path;
    arg.beginStructure();
    arg >> ref.service >> path;
    arg.endStructure();
    ref.path = path.path();
    return ref;
}

bool hasState(const QList<uint>& words, int state)
{
    const qsizetype word = state / 32;
    return word < words.size() && (words.at(word) & (1u << (state % 32))) != 0;
}

// One look-up on one connection: every call with the time limit, stopped at the deadline or when
// the query is superseded. A failure that ends the look-up is kept in `failure`.
class AtspiWalk {
public:
    AtspiWalk(const QDBusConnection& bus, const AccessibilityElementQuery& query, std::chrono::milliseconds callTimeout,
              SteadyClock::time_point deadline)
        : m_bus(bus), m_query(query), m_callTimeout(callTimeout), m_deadline(deadline)
    {
    }

    std::optional<AccessibilityElementError> failure;
    bool disconnected = false;
    // The QDBusError::ErrorType of the last call that failed; 0 (NoError) while every call answered.
    int lastErrorCode = 0;

    // The reply's arguments when it has `signature`; none on any error.
    std::optional<QList<QVariant>> call(const QString& service, const QString& path, const char* interface,
                                        const QString& method, const QList<QVariant>& arguments, QLatin1StringView signature)
    {
        if (failure)
            return std::nullopt;
        if (m_query.isSuperseded && m_query.isSuperseded()) {
            failure = AccessibilityElementError::cancelled;
            return std::nullopt;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - SteadyClock::now());
        if (left.count() <= 0) {
            failure = AccessibilityElementError::timedOut;
            lastErrorCode = QDBusError::Timeout;
            return std::nullopt;
        }
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, QString::fromLatin1(interface), method);
        message.setArguments(arguments);
        const QDBusMessage reply = m_bus.call(message, QDBus::Block, int(std::min(left, m_callTimeout).count()));
        if (reply.type() == QDBusMessage::ErrorMessage) {
            const QDBusError::ErrorType error = QDBusError(reply).type();
            lastErrorCode = error;
            if (error == QDBusError::NoReply || error == QDBusError::Timeout || error == QDBusError::TimedOut)
                failure = AccessibilityElementError::timedOut;
            else if (error == QDBusError::Disconnected) {
                failure = AccessibilityElementError::busUnavailable;
                disconnected = true;
            }
            return std::nullopt;
        }
        if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != signature)
            return std::nullopt;
        return reply.arguments();
    }

    std::optional<std::vector<AccessibleRef>> children(const AccessibleRef& ref)
    {
        const auto reply = call(ref.service, ref.path, kAccessible, u"GetChildren"_s, {}, "a(so)"_L1);
        if (!reply)
            return std::nullopt;
        std::vector<AccessibleRef> refs;
        const QDBusArgument arg = reply->at(0).value<QDBusArgument>();
        arg.beginArray();
        while (!arg.atEnd())
            refs.push_back(readRef(arg));
        arg.endArray();
        return refs;
    }

    // The extents as reported, also when empty.
    std::optional<QRect> rawExtents(const AccessibleRef& ref)
    {
        const auto reply = call(ref.service, ref.path, kComponent, u"GetExtents"_s, {QVariant::fromValue(kCoordTypeScreen)}, "(iiii)"_L1);
        if (!reply)
            return std::nullopt;
        int x = 0, y = 0, w = 0, h = 0;
        const QDBusArgument arg = reply->at(0).value<QDBusArgument>();
        arg.beginStructure();
        arg >> x >> y >> w >> h;
        arg.endStructure();
        return QRect(x, y, w, h);
    }

    std::optional<QRect> extents(const AccessibleRef& ref)
    {
        const std::optional<QRect> frame = rawExtents(ref);
        if (!frame || frame->width() <= 0 || frame->height() <= 0)
            return std::nullopt;
        return frame;
    }

    std::optional<QString> role(const AccessibleRef& ref)
    {
        const auto reply = call(ref.service, ref.path, kAccessible, u"GetRole"_s, {}, "u"_L1);
        if (!reply)
            return std::nullopt;
        return AXElementInspector::roleName(reply->at(0).toUInt());
    }

    std::optional<AccessibleRef> parent(const AccessibleRef& ref)
    {
        const auto reply = call(ref.service, ref.path, "org.freedesktop.DBus.Properties", u"Get"_s,
                                {QString::fromLatin1(kAccessible), u"Parent"_s}, "v"_L1);
        if (!reply)
            return std::nullopt;
        const QVariant value = reply->at(0).value<QDBusVariant>().variant();
        if (!value.canConvert<QDBusArgument>())
            return std::nullopt;
        const QDBusArgument arg = value.value<QDBusArgument>();
        if (arg.currentSignature() != "(so)"_L1)
            return std::nullopt;
        const AccessibleRef found = readRef(arg);
        if (found.isNull())
            return std::nullopt;
        return found;
    }

    std::optional<QList<uint>> state(const AccessibleRef& ref)
    {
        const auto reply = call(ref.service, ref.path, kAccessible, u"GetState"_s, {}, "au"_L1);
        if (!reply)
            return std::nullopt;
        return qdbus_cast<QList<uint>>(reply->at(0));
    }

    std::optional<AccessibleRef> accessibleAtPoint(const AccessibleRef& ref, QPoint point)
    {
        const auto reply = call(ref.service, ref.path, kComponent, u"GetAccessibleAtPoint"_s,
                                {QVariant::fromValue(point.x()), QVariant::fromValue(point.y()), QVariant::fromValue(kCoordTypeScreen)},
                                "(so)"_L1);
        if (!reply)
            return std::nullopt;
        const AccessibleRef child = readRef(reply->at(0).value<QDBusArgument>());
        if (child.isNull())
            return std::nullopt;
        return child;
    }

    std::optional<int32_t> processID(const QString& service)
    {
        const auto reply = call(u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s, "org.freedesktop.DBus",
                                u"GetConnectionUnixProcessID"_s, {service}, "u"_L1);
        if (!reply)
            return std::nullopt;
        return int32_t(reply->at(0).toUInt());
    }

private:
    QDBusConnection m_bus;
    const AccessibilityElementQuery& m_query;
    std::chrono::milliseconds m_callTimeout;
    SteadyClock::time_point m_deadline;
};

class AtspiElementFinder final : public AccessibilityElementFinder {
public:
    explicit AtspiElementFinder(Options options) : m_options(std::move(options)) {}

    ~AtspiElementFinder() override
    {
        if (m_busOpen)
            QDBusConnection::disconnectFromBus(m_busName);
        if (!m_sessionName.isEmpty())
            QDBusConnection::disconnectFromBus(m_sessionName);
    }

    bool isAvailable() override { return accessibilityBusAddress().has_value(); }

    AccessibilityElementResult elementFrame(const AccessibilityElementQuery& query) override
    {
        if (!openBus())
            return std::unexpected(AccessibilityElementError::busUnavailable);
        AtspiWalk walk(QDBusConnection(m_busName), query, m_options.callTimeout, SteadyClock::now() + m_options.lookupDeadline);
        const std::optional<AccessibilityElement> found = find(walk, query);
        if (walk.disconnected)
            closeBus();
        if (walk.failure)
            return std::unexpected(*walk.failure);
        return found;
    }

private:
    std::optional<AccessibilityElement> find(AtspiWalk& walk, const AccessibilityElementQuery& query)
    {
        const std::optional<std::pair<AccessibleRef, QRect>> window = hitWindow(walk, query);
        const AccessibleRef hitRef = window ? hitElement(walk, window->first, query.rootPixel) : AccessibleRef{};
        if (!window || walk.failure) {
            logHitTestFailure(walk, query);
            return std::nullopt;
        }
        const double scale = query.scaleFactor > 0 ? query.scaleFactor : 1.0;
        const SnapshotContext context{walk, window->first, QSizeF(window->second.size()) / scale, scale, m_options.log};
        const std::optional<AXElementSnapshot> hit = snapshot(context, hitRef, true);
        if (!hit) {
            debug(u"snapshotProvider.snapshot returned nil"_s);
            return std::nullopt;
        }
        debug(u"snapshot returned element: role=%1 size=%2"_s.arg(hit->role.value_or(u"nil"_s), sizeText(hit->size)));
        const std::optional<AXElementSnapshot> found = AXElementInspector::findMeaningful(*hit, m_options.log);
        if (!found && !walk.failure)
            debug(u"Smart element capture: no meaningful element after walk"_s,
                  {{u"rawRole"_s, hit->role.value_or(u"nil"_s)}, {u"rawSize"_s, sizeText(hit->size)}});
        if (!found || walk.failure)
            return std::nullopt;
        const QRectF rect = found->rect();
        return AccessibilityElement(QRectF(rect.topLeft() * scale, rect.size() * scale).toAlignedRect(), found->role);
    }

    // The shown top-level window under the point of the first application (of the process) that has one.
    std::optional<std::pair<AccessibleRef, QRect>> hitWindow(AtspiWalk& walk, const AccessibilityElementQuery& query)
    {
        const auto applications = walk.children({QString::fromLatin1(kRegistryService), QString::fromLatin1(kRootPath)});
        if (!applications)
            return std::nullopt;
        for (const AccessibleRef& application : *applications) {
            if (application.isNull() || (query.pid && processID(walk, application.service) != query.pid))
                continue;
            const auto window = windowAt(walk, application, query.rootPixel);
            if (window || walk.failure)
                return window;
        }
        return std::nullopt;
    }

    // No element at the point, or a call of the hit test failed; a superseded look-up is no failure.
    void logHitTestFailure(const AtspiWalk& walk, const AccessibilityElementQuery& query) const
    {
        if (!m_options.log || walk.failure == AccessibilityElementError::cancelled)
            return;
        m_options.log(AXInspectorLogLevel::error, u"GetAccessibleAtPoint failed: %1"_s.arg(walk.lastErrorCode),
                      {{u"pid"_s, query.pid ? QString::number(*query.pid) : u"sys"_s}});
    }

    void debug(const QString& message, const AXInspectorLogDetails& details = {}) const
    {
        if (m_options.log)
            m_options.log(AXInspectorLogLevel::debug, message, details);
    }

    static QString sizeText(const QSizeF& size) { return u"(%1, %2)"_s.arg(size.width()).arg(size.height()); }

    // What the snapshots of one look-up share. Lives for the look-up; no snapshot outlives it.
    struct SnapshotContext {
        AtspiWalk& walk;
        AccessibleRef window;
        QSizeF windowSize;
        double scale;
        const AXInspectorLog& log;
    };

    // `insideWindow`: the element is the window or one of its descendants, so its window is `context.window`.
    static std::optional<AXElementSnapshot> snapshot(const SnapshotContext& context, const AccessibleRef& ref, bool insideWindow)
    {
        const std::optional<QString> role = context.walk.role(ref);
        const std::optional<QRect> frame = context.walk.rawExtents(ref);
        if (!frame) {
            if (context.log && !context.walk.failure)
                context.log(AXInspectorLogLevel::error, u"AX element missing position or size"_s, {{u"role"_s, role.value_or(u"nil"_s)}});
            return std::nullopt;
        }
        const bool parentInsideWindow = insideWindow && !(ref == context.window);
        return AXElementSnapshot{
            .role = role,
            .position = QPointF(frame->topLeft()) / context.scale,
            .size = QSizeF(frame->size()) / context.scale,
            .containingWindowSize = insideWindow ? std::optional(context.windowSize) : std::nullopt,
            .parentResolver = [&context, ref, parentInsideWindow]() -> std::optional<AXElementSnapshot> {
                const std::optional<AccessibleRef> parent = context.walk.parent(ref);
                if (!parent)
                    return std::nullopt;
                return snapshot(context, *parent, parentInsideWindow);
            },
        };
    }

    std::optional<int32_t> processID(AtspiWalk& walk, const QString& service)
    {
        // Unique bus names are never given twice on one bus.
        if (const auto it = m_pidByService.constFind(service); it != m_pidByService.constEnd())
            return *it;
        const std::optional<int32_t> pid = walk.processID(service);
        if (pid)
            m_pidByService.insert(service, *pid);
        return pid;
    }

    // The application's shown top-level window under the point, an active one first.
    static std::optional<std::pair<AccessibleRef, QRect>> windowAt(AtspiWalk& walk, const AccessibleRef& application, QPoint point)
    {
        const auto windows = walk.children(application);
        if (!windows)
            return std::nullopt;
        std::optional<std::pair<AccessibleRef, QRect>> first;
        for (const AccessibleRef& window : *windows) {
            if (window.isNull())
                continue;
            const auto frame = walk.extents(window);
            if (!frame || !frame->contains(point))
                continue;
            const auto words = walk.state(window);
            if (words && (hasState(*words, kStateIconified) || !hasState(*words, kStateShowing)))
                continue;
            if (words && hasState(*words, kStateActive))
                return std::pair(window, *frame);
            if (!first)
                first = std::pair(window, *frame);
        }
        return first;
    }

    // Down the chain of children at the point from the window: the last one, or the window itself
    // when nothing lies below it there.
    static AccessibleRef hitElement(AtspiWalk& walk, const AccessibleRef& window, QPoint point)
    {
        AccessibleRef current = window;
        for (int depth = 0; depth < kMaximumDepth; ++depth) {
            const std::optional<AccessibleRef> child = walk.accessibleAtPoint(current, point);
            if (!child || *child == current)
                break;
            current = *child;
        }
        return current;
    }

    QDBusConnection sessionBus()
    {
        if (m_options.sessionBusAddress.isEmpty())
            return QDBusConnection::sessionBus();
        std::lock_guard lock(m_sessionMutex);
        if (m_sessionName.isEmpty()) {
            m_sessionName = uniqueConnectionName(u"session");
            QDBusConnection::connectToBus(m_options.sessionBusAddress, m_sessionName);
        }
        return QDBusConnection(m_sessionName);
    }

    std::optional<QString> accessibilityBusAddress()
    {
        const QDBusConnection session = sessionBus();
        if (!session.isConnected())
            return std::nullopt;
        const QDBusMessage message = QDBusMessage::createMethodCall(QString::fromLatin1(kBusService), QString::fromLatin1(kBusPath),
                                                                    QString::fromLatin1(kBusService), u"GetAddress"_s);
        const QDBusMessage reply = session.call(message, QDBus::Block, int(m_options.callTimeout.count()));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != "s"_L1)
            return std::nullopt;
        QString address = reply.arguments().at(0).toString();
        if (address.isEmpty())
            return std::nullopt;
        return address;
    }

    // The accessibility bus connection, opened on first use and again after it was lost.
    bool openBus()
    {
        if (m_busOpen && QDBusConnection(m_busName).isConnected())
            return true;
        closeBus();
        const std::optional<QString> address = accessibilityBusAddress();
        if (!address)
            return false;
        m_busName = uniqueConnectionName(u"bus");
        m_busOpen = true;
        if (QDBusConnection::connectToBus(*address, m_busName).isConnected())
            return true;
        closeBus();
        return false;
    }

    void closeBus()
    {
        if (m_busOpen)
            QDBusConnection::disconnectFromBus(m_busName);
        m_busOpen = false;
        m_pidByService.clear();
    }

    Options m_options;
    std::mutex m_sessionMutex;
    QString m_sessionName;
    // Worker thread only.
    QString m_busName;
    bool m_busOpen = false;
    QHash<QString, int32_t> m_pidByService;
};

}  // namespace

std::unique_ptr<AccessibilityElementFinder> AccessibilityElementFinder::createAtspi(Options options)
{
    return std::make_unique<AtspiElementFinder>(std::move(options));
}
