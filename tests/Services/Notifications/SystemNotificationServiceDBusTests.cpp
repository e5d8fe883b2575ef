#include "Services/Notifications/SystemNotificationService.h"

#include "Platform/Desktop/DesktopNotifier.h"
#include "support/FakeNotificationServer.h"
#include "support/PrivateSessionBus.h"
#include "support/Session.h"
#include "support/TestLogger.h"

#include <QDBusMessage>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString kName = u"org.freedesktop.Notifications"_s;
const QString kPath = u"/org/freedesktop/Notifications"_s;

class SystemNotificationsDBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        DZ_REQUIRE_DBUS();
        ASSERT_TRUE(bus.isRunning()) << "dbus-daemon could not be started";
        serverBus = bus.connect(u"notification-server"_s);
        ASSERT_TRUE(serverBus.isConnected());
        ASSERT_TRUE(bus.connect(u"notification-client"_s).isConnected());
        notifier = std::make_unique<FreedesktopNotifier>(u"notification-client"_s);
        service = std::make_unique<SystemNotificationService>(*notifier, log.logger());
        service->setRouteRunner([this](const QString& route) { routesRun << route; });
    }

    void startServer()
    {
        ASSERT_TRUE(serverBus.registerObject(kPath, &server, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(serverBus.registerService(kName));
    }

    bool post(const SystemNotificationRequest& request)
    {
        std::optional<bool> delivered;
        service->post(request, [&](bool ok) { delivered = ok; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return delivered.has_value(); }, 10000));
        return delivered.value_or(false);
    }

    // `from` is the connection that sends the signal; only the server's owner should be heard.
    void emitSignal(QDBusConnection from, const QString& name, const QVariantList& arguments)
    {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kName, name);
        signal.setArguments(arguments);
        ASSERT_TRUE(from.send(signal));
    }

    PrivateSessionBus bus;
    QDBusConnection serverBus{QString()};
    FakeNotificationServer server;
    TestLogger log;
    std::unique_ptr<FreedesktopNotifier> notifier;
    std::unique_ptr<SystemNotificationService> service;
    QStringList routesRun;
};

} // namespace

TEST_F(SystemNotificationsDBus, PostsReachTheServerAsPlainSilentNotifications)
{
    startServer();
    const struct {
        QStringList capabilities;
        QString body;
        QString expectedBody;
    } cases[] = {
        {{u"actions"_s}, u"a <b>bold</b> & more"_s, u"a <b>bold</b> & more"_s},
        // A markup-reading server must not turn recognised text into markup or links.
        {{u"actions"_s, u"body-markup"_s, u"body-hyperlinks"_s}, u"<a href=\"https://x.test\">x</a> & y"_s,
         u"&lt;a href=\"https://x.test\"&gt;x&lt;/a&gt; &amp; y"_s},
        {{}, QString(), QString()},
    };
    for (const auto& c : cases) {
        server.capabilityList = c.capabilities;
        server.shown.clear();
        EXPECT_TRUE(post({u"Text has been copied"_s, c.body, std::nullopt, {}})) << c.body;
        ASSERT_EQ(server.shown.size(), 1);
        const auto& shown = server.shown.first();
        EXPECT_EQ(shown.summary, u"Text has been copied"_s);
        EXPECT_EQ(shown.body, c.expectedBody);
        EXPECT_EQ(shown.replacesId, 0u) << "every notification stands alone";
        EXPECT_TRUE(shown.actions.isEmpty());
        EXPECT_TRUE(shown.hints.value(u"suppress-sound"_s).toBool());
    }

    std::optional<SystemNotificationAuthorization> status;
    service->authorizationStatus([&](SystemNotificationAuthorization s) { status = s; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return status.has_value(); }, 10000));
    EXPECT_EQ(*status, SystemNotificationAuthorization::authorized);

    std::optional<bool> granted;
    service->requestAuthorization([&](bool g) { granted = g; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return granted.has_value(); }, 10000));
    EXPECT_TRUE(*granted);
    EXPECT_TRUE(service->didRequestAuthorization());
    EXPECT_EQ(log.lines().filter(u"System notification authorization resolved {granted=true}"_s).size(), 1);
}

TEST_F(SystemNotificationsDBus, ChosenActionsRunTheProgramsOwnRoutes)
{
    startServer();
    ASSERT_TRUE(post({u"Recording saved"_s, u"didorazozavoru://x"_s, u"openHistory"_s, {{u"openPreferences"_s, u"Settings"_s}}}));
    ASSERT_EQ(server.shown.size(), 1);
    const uint id = server.lastId;
    const QStringList keys = server.shown.first().actions;
    ASSERT_EQ(keys.size(), 4);
    EXPECT_EQ(keys[0], u"default"_s);
    EXPECT_EQ(keys[3], u"Settings"_s);

    emitSignal(serverBus, u"ActionInvoked"_s, {id, keys[2]});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !routesRun.isEmpty(); }, 10000));
    EXPECT_EQ(routesRun, QStringList{u"openPreferences"_s});

    emitSignal(serverBus, u"ActionInvoked"_s, {id, u"default"_s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return routesRun.size() == 2; }, 10000));
    EXPECT_EQ(routesRun.last(), u"openHistory"_s);
}

TEST_F(SystemNotificationsDBus, ActionsThatAreNotOursDoNothing)
{
    startServer();
    ASSERT_TRUE(post({u"Title"_s, u"xdg-open https://x.test"_s, u"openHistory"_s, {}}));
    const uint id = server.lastId;
    QDBusConnection intruder = bus.connect(u"intruder"_s);
    ASSERT_TRUE(intruder.isConnected());

    const struct {
        const char* what;
        bool fromServer;
        uint id;
        QString key;
    } cases[] = {
        {"a key taken from the notification's text", true, id, u"xdg-open https://x.test"_s},
        {"a route name as the key", true, id, u"openHistory"_s},
        {"another program's notification", true, id + 100, u"default"_s},
        {"a signal from a connection that does not own the server's name", false, id, u"default"_s},
    };
    for (const auto& c : cases)
        emitSignal(c.fromServer ? serverBus : intruder, u"ActionInvoked"_s, {c.id, c.key});
    QTest::qWait(300);
    EXPECT_TRUE(routesRun.isEmpty()) << routesRun.join(u", "_s).toStdString();

    // Once the server has closed it, the notification's routes are gone.
    emitSignal(serverBus, u"NotificationClosed"_s, {id, 2u});
    QTest::qWait(200);
    emitSignal(serverBus, u"ActionInvoked"_s, {id, u"default"_s});
    QTest::qWait(300);
    EXPECT_TRUE(routesRun.isEmpty());
}

TEST_F(SystemNotificationsDBus, WithoutAServerNothingIsShownAndTheCallerIsTold)
{
    std::optional<SystemNotificationAuthorization> status;
    service->authorizationStatus([&](SystemNotificationAuthorization s) { status = s; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return status.has_value(); }, 10000));
    EXPECT_EQ(*status, SystemNotificationAuthorization::unavailable);

    std::optional<bool> granted;
    service->requestAuthorization([&](bool g) { granted = g; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return granted.has_value(); }, 10000));
    EXPECT_FALSE(*granted);
    EXPECT_FALSE(post({u"Title"_s, u"Body"_s, std::nullopt, {}}));

    const QStringList lines = log.lines();
    EXPECT_EQ(lines.filter(u"System notification not shown: no notification server answers"_s).size(), 1);
    EXPECT_TRUE(lines.filter(u"bundle"_s).isEmpty());
    EXPECT_TRUE(lines.filter(u"authorization"_s).isEmpty());
}

// A notification no server took goes to the fallback when its caller gave no answer of its own:
// none owns the name, or the server refused it. One the server took, or one whose caller hears
// of it, does not.
TEST_F(SystemNotificationsDBus, WhatNoServerTookGoesToTheFallbackWhenTheCallerDoesNotHearOfIt)
{
    enum class Server { none, refusing, taking };
    const struct {
        const char* name;
        Server server;
        bool answered;
        bool fallback;
    } cases[] = {
        {"no server", Server::none, false, true},
        {"no server, the caller hears of it", Server::none, true, false},
        {"a refusing server", Server::refusing, false, true},
        {"a server that shows it", Server::taking, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrivateSessionBus own;
        ASSERT_TRUE(own.isRunning());
        const QString serverName = u"server-"_s + QString::fromLatin1(c.name);
        QDBusConnection serverConnection = own.connect(serverName);
        FakeNotificationServer fake;
        fake.refuse = c.server == Server::refusing;
        if (c.server != Server::none) {
            ASSERT_TRUE(serverConnection.registerObject(kPath, &fake, QDBusConnection::ExportAllSlots));
            ASSERT_TRUE(serverConnection.registerService(kName));
        }
        const QString clientName = u"client-"_s + QString::fromLatin1(c.name);
        ASSERT_TRUE(own.connect(clientName).isConnected());
        FreedesktopNotifier desktop(clientName);
        SystemNotificationService notifications(desktop, log.logger());
        QList<SystemNotificationRequest> fallen;
        notifications.setUndeliveredFallback([&](const SystemNotificationRequest& request) { fallen << request; });

        std::optional<bool> answer;
        std::function<void(bool)> done;
        if (c.answered)
            done = [&](bool delivered) { answer = delivered; };
        notifications.post(u"Vuro"_s, u"The capture failed."_s, done);
        // A second one's answer comes after the first one's, which has then been dealt with.
        std::optional<bool> probe;
        notifications.post(u"Vuro"_s, u"probe"_s, [&](bool delivered) { probe = delivered; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return probe.has_value(); }, 10000));
        EXPECT_EQ(*probe, c.server == Server::taking);
        if (c.answered)
            EXPECT_EQ(answer, std::optional(false));
        ASSERT_EQ(fallen.size(), c.fallback ? 1 : 0);
        if (c.fallback) {
            EXPECT_EQ(fallen[0].title, u"Vuro"_s);
            EXPECT_EQ(fallen[0].body, u"The capture failed."_s);
        }
    }
}

TEST_F(SystemNotificationsDBus, ARefusedNotificationIsLoggedAndReportedAsNotDelivered)
{
    startServer();
    server.refuse = true;
    EXPECT_FALSE(post({u"Title"_s, u"Body"_s, std::nullopt, {}}));
    const QStringList failures = log.lines().filter(u"System notification delivery failed"_s);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.first().contains(u"the server is full"_s)) << failures.first().toStdString();
}

#include "SystemNotificationServiceDBusTests.moc"
