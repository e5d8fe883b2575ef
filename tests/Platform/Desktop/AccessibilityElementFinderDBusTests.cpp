#include "Platform/Desktop/AccessibilityElementFinder.h"

#include "support/PrivateSessionBus.h"
#include "support/Session.h"

#include <QCoreApplication>
#include <QHash>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace atspifake {

// The wire types of the accessibility interface: an object reference (so) and extents (iiii).
struct Ref {
    QString service;
    QDBusObjectPath path;
};
struct Extents {
    int x = 0, y = 0, width = 0, height = 0;
};

QDBusArgument& operator<<(QDBusArgument& arg, const Ref& ref)
{
    arg.beginStructure();
    arg << ref.service << ref.path;
    arg.endStructure();
    return arg;
}
const QDBusArgument& operator>>(const QDBusArgument& arg, Ref& ref)
{
    arg.beginStructure();
    arg >> ref.service >> ref.path;
    arg.endStructure();
    return arg;
}
QDBusArgument& operator<<(QDBusArgument& arg, const Extents& e)
{
    arg.beginStructure();
    arg << e.x << e.y << e.width << e.height;
    arg.endStructure();
    return arg;
}
const QDBusArgument& operator>>(const QDBusArgument& arg, Extents& e)
{
    arg.beginStructure();
    arg >> e.x >> e.y >> e.width >> e.height;
    arg.endStructure();
    return arg;
}

}  // namespace atspifake

Q_DECLARE_METATYPE(atspifake::Ref)
Q_DECLARE_METATYPE(atspifake::Extents)

namespace {

using atspifake::Extents;
using atspifake::Ref;

const QString kRoot = u"/org/a11y/atspi/accessible/root"_s;
constexpr uint kShowing = 1u << 25;

// AT-SPI role numbers.
constexpr uint kDesktopFrame = 14, kFrame = 23, kPanel = 39, kPushButton = 43, kScrollBar = 48, kApplication = 75;

// One accessible object of a fake application.
struct Node {
    QRect extents;
    QStringList children;  // paths on the same connection
    uint state = kShowing;
    uint role = kPanel;
    QString parent;  // a path on the same connection; the registry's root when empty
};

// The objects of one connection, answering the few AT-SPI calls the finder makes. Lives on a
// thread of its own, so a finder blocking the test's thread still gets its answers.
class FakeAccessibles : public QDBusVirtualObject {
public:
    std::map<QString, Node> nodes;
    QString service;  // the connection's unique name, for the references it hands out
    QString registryService;  // where the parent of the root lies
    // Registry-style children of the root: references on other connections.
    QList<Ref> rootChildren;
    // The window's GetAccessibleAtPoint never answers.
    std::atomic<bool> silent{false};
    std::atomic<int> calls{0};
    QString busAddress;  // answered by GetAddress

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        ++calls;
        const QString member = message.member();
        if (member == u"GetAddress"_s) {
            connection.send(message.createReply(busAddress));
            return true;
        }
        const auto it = nodes.find(message.path());
        if (it == nodes.end()) {
            if (message.path() != kRoot || rootChildren.isEmpty())
                return false;
            if (member == u"GetChildren"_s)
                connection.send(message.createReply(QVariant::fromValue(rootChildren)));
            else if (member == u"GetRole"_s)
                connection.send(message.createReply(kDesktopFrame));
            else if (member == u"Get"_s)
                connection.send(message.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(
                    Ref{service, QDBusObjectPath(u"/org/a11y/atspi/null"_s)})))));
            else
                return false;
            return true;
        }
        const Node& node = it->second;
        if (member == u"Get"_s && message.arguments().value(1).toString() == u"Parent"_s) {
            const Ref parent = node.parent.isEmpty() ? Ref{registryService, QDBusObjectPath(kRoot)}
                                                     : Ref{service, QDBusObjectPath(node.parent)};
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(parent)))));
        } else if (member == u"GetRole"_s) {
            connection.send(message.createReply(node.role));
        } else if (member == u"GetChildren"_s) {
            QList<Ref> refs;
            for (const QString& path : node.children)
                refs.append({service, QDBusObjectPath(path)});
            connection.send(message.createReply(QVariant::fromValue(refs)));
        } else if (member == u"GetExtents"_s) {
            const Extents e{node.extents.x(), node.extents.y(), node.extents.width(), node.extents.height()};
            connection.send(message.createReply(QVariant::fromValue(e)));
        } else if (member == u"GetState"_s) {
            connection.send(message.createReply(QVariant::fromValue(QList<uint>{node.state, 0})));
        } else if (member == u"GetAccessibleAtPoint"_s) {
            if (silent)
                return true;
            const QPoint p(message.arguments().at(0).toInt(), message.arguments().at(1).toInt());
            Ref found{service, QDBusObjectPath(u"/org/a11y/atspi/null"_s)};
            for (const QString& child : node.children)
                if (nodes.at(child).extents.contains(p))
                    found.path = QDBusObjectPath(child);
            connection.send(message.createReply(QVariant::fromValue(found)));
        } else {
            return false;
        }
        return true;
    }
};

// A session bus with org.a11y.Bus, an accessibility bus with the registry and one application
// (this process): a 400 × 300 window at (100, 100) holding a panel as big as itself with a
// button; before it, a hidden window over the same place with an element of its own.
class AccessibilityElementFinderDBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        DZ_REQUIRE_DBUS();
        qDBusRegisterMetaType<Ref>();
        qDBusRegisterMetaType<QList<Ref>>();
        qDBusRegisterMetaType<Extents>();
        ASSERT_TRUE(session.isRunning() && a11y.isRunning()) << "dbus-daemon could not be started";
        application.nodes = {
            {kRoot, {QRect(), {u"/hidden"_s, u"/win"_s}, kShowing, kApplication, {}}},
            {u"/win"_s, {QRect(100, 100, 400, 300), {u"/win/panel"_s}, kShowing, kFrame, kRoot}},
            {u"/win/panel"_s, {QRect(100, 100, 400, 300), {u"/win/panel/button"_s, u"/win/panel/group"_s}, kShowing, kPanel, u"/win"_s}},
            {u"/win/panel/group"_s, {QRect(120, 250, 200, 100), {u"/win/panel/group/tiny"_s, u"/win/panel/group/bar"_s}, kShowing, kPanel, u"/win/panel"_s}},
            {u"/win/panel/group/tiny"_s, {QRect(130, 260, 8, 8), {}, kShowing, kPushButton, u"/win/panel/group"_s}},
            {u"/win/panel/group/bar"_s, {QRect(300, 250, 15, 100), {}, kShowing, kScrollBar, u"/win/panel/group"_s}},
            {u"/win/panel/button"_s, {QRect(150, 160, 80, 30), {}, kShowing, kPushButton, u"/win/panel"_s}},
            {u"/hidden"_s, {QRect(100, 100, 400, 300), {u"/hidden/big"_s}, 0, kFrame, kRoot}},
            {u"/hidden/big"_s, {QRect(110, 110, 300, 200), {}, kShowing, kPanel, u"/hidden"_s}},
        };
        QDBusConnection app = a11y.connect(u"atspi-app"_s);
        application.service = app.baseService();
        ASSERT_TRUE(app.registerVirtualObject(u"/"_s, &application, QDBusConnection::SubPath));

        registry.rootChildren = {{application.service, QDBusObjectPath(kRoot)}};
        QDBusConnection registryBus = a11y.connect(u"atspi-registry"_s);
        application.registryService = registryBus.baseService();
        registry.service = registryBus.baseService();
        ASSERT_TRUE(registryBus.registerVirtualObject(kRoot, &registry));
        ASSERT_TRUE(registryBus.registerService(u"org.a11y.atspi.Registry"_s));
        startLauncher();
        // Registered first: the connection gives each object a child of its own.
        for (FakeAccessibles* fake : {&launcher, &registry, &application})
            fake->moveToThread(&peers);
        peers.start();
    }

    void TearDown() override
    {
        peers.quit();
        peers.wait();
    }

    void startLauncher()
    {
        launcher.busAddress = a11y.address();
        launcherBus = session.connect(u"atspi-launcher"_s);
        ASSERT_TRUE(launcherBus.registerVirtualObject(u"/org/a11y/bus"_s, &launcher));
    }
    // The accessibility bus is announced on the session bus.
    void announceBus() { ASSERT_TRUE(launcherBus.registerService(u"org.a11y.Bus"_s)); }

    std::unique_ptr<AccessibilityElementFinder> finder(AXInspectorLog log = {})
    {
        return AccessibilityElementFinder::createAtspi({.sessionBusAddress = session.address(),
                                                        .callTimeout = std::chrono::milliseconds(200),
                                                        .lookupDeadline = std::chrono::milliseconds(2000),
                                                        .log = std::move(log)});
    }

    PrivateSessionBus session;
    PrivateSessionBus a11y;
    QDBusConnection launcherBus{QString()};
    QThread peers;
    FakeAccessibles launcher, registry, application;
};

const int32_t kOwnPid = int32_t(QCoreApplication::applicationPid());

std::optional<QRect> frameOf(const AccessibilityElementResult& result)
{
    return result && *result ? std::optional((*result)->frame) : std::nullopt;
}

TEST_F(AccessibilityElementFinderDBus, FindsTheFirstMeaningfulElementUpFromTheOneAtThePoint)
{
    announceBus();
    QStringList lines;
    QHash<QString, AXInspectorLogLevel> levels;
    auto f = finder([&](AXInspectorLogLevel level, const QString& message, const AXInspectorLogDetails& details) {
        levels.insert(message, level);
        QString line = message;
        for (const auto& [key, value] : details)
            line += u' ' + key + u'=' + value;
        lines << line;
    });
    EXPECT_TRUE(f->isAvailable());
    const struct {
        QPoint point;
        std::optional<int32_t> pid;
        std::optional<QRect> frame;
    } cases[] = {
        {{160, 170}, kOwnPid, QRect(150, 160, 80, 30)},
        {{160, 170}, std::nullopt, QRect(150, 160, 80, 30)},  // every application
        {{300, 200}, kOwnPid, std::nullopt},                   // only the panel, as big as the window
        {{132, 262}, kOwnPid, QRect(120, 250, 200, 100)},      // a button under 12 × 12: its group
        {{305, 300}, kOwnPid, QRect(120, 250, 200, 100)},      // a scroll bar's role is not taken: its group
        {{160, 170}, kOwnPid + 1, std::nullopt},               // no application of that process
        {{50, 50}, kOwnPid, std::nullopt},                     // outside every window
        {{50, 50}, std::nullopt, std::nullopt},                // outside every window of every application
    };
    for (const auto& c : cases) {
        const AccessibilityElementResult result = f->elementFrame({c.point, c.pid});
        ASSERT_TRUE(result.has_value()) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(frameOf(result), c.frame) << c.point.x() << "," << c.point.y() << " pid " << c.pid.value_or(-1);
    }

    EXPECT_EQ(lines.filter(u"Smart element capture: no meaningful element after walk"_s).size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.filter(u"snapshot returned element: role="_s).size(), 5);
    // A hit test that finds no element is an error line naming the process, or "sys" for every application.
    EXPECT_EQ(lines.filter(u"GetAccessibleAtPoint failed:"_s),
              (QStringList{u"GetAccessibleAtPoint failed: 0 pid=%1"_s.arg(kOwnPid + 1), u"GetAccessibleAtPoint failed: 0 pid=%1"_s.arg(kOwnPid),
                           u"GetAccessibleAtPoint failed: 0 pid=sys"_s}));
    EXPECT_EQ(levels.value(u"GetAccessibleAtPoint failed: 0"_s), AXInspectorLogLevel::error);
    // The element found carries its role.
    EXPECT_EQ(f->elementFrame({{160, 170}, kOwnPid}), AccessibilityElementResult(AccessibilityElement(QRect(150, 160, 80, 30), u"push button"_s)));
}

TEST_F(AccessibilityElementFinderDBus, ALookUpRunsOnAWorkerThread)
{
    announceBus();
    auto f = finder();
    std::optional<AccessibilityElementResult> result;
    std::unique_ptr<QThread> worker(QThread::create([&] { result = f->elementFrame({{160, 170}, kOwnPid}); }));
    worker->start();
    ASSERT_TRUE(worker->wait(10000));
    ASSERT_TRUE(result);
    EXPECT_EQ(frameOf(*result), QRect(150, 160, 80, 30));
}

TEST_F(AccessibilityElementFinderDBus, APeerThatNeverAnswersEndsTheLookUpAtTheTimeLimit)
{
    announceBus();
    application.silent = true;
    QList<std::pair<AXInspectorLogLevel, QString>> lines;
    auto f = finder([&lines](AXInspectorLogLevel level, const QString& message, const AXInspectorLogDetails& details) {
        lines.append({level, message + u' ' + details.value(0).first + u'=' + details.value(0).second});
    });
    const AccessibilityElementResult result = f->elementFrame({{160, 170}, kOwnPid});
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), AccessibilityElementError::timedOut);
    // The failed hit test is the one line, with the D-Bus error's number.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.front().first, AXInspectorLogLevel::error);
    EXPECT_EQ(lines.front().second, u"GetAccessibleAtPoint failed: %1 pid=%2"_s.arg(int(QDBusError::NoReply)).arg(kOwnPid));

    application.silent = false;
    EXPECT_EQ(frameOf(f->elementFrame({{160, 170}, kOwnPid})), QRect(150, 160, 80, 30));
}

TEST_F(AccessibilityElementFinderDBus, ASupersededLookUpStopsBeforeItsNextCall)
{
    announceBus();
    auto f = finder();
    const int before = application.calls;
    const AccessibilityElementResult result = f->elementFrame({{160, 170}, kOwnPid, [] { return true; }});
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), AccessibilityElementError::cancelled);
    EXPECT_EQ(application.calls, before);
}

TEST_F(AccessibilityElementFinderDBus, WithoutAnAccessibilityBusNothingIsFound)
{
    auto f = finder();
    EXPECT_FALSE(f->isAvailable());
    const AccessibilityElementResult result = f->elementFrame({{160, 170}, kOwnPid});
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), AccessibilityElementError::busUnavailable);
}

}  // namespace
