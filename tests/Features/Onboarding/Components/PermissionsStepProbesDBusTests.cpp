// The permissions step's notification and microphone rows against real parts: a notification
// server of the test's own on a private bus, there or not, and a private PulseAudio daemon with a
// null source, with only a null sink's monitor, or none.

#include "Features/Onboarding/Components/PermissionsStepModel.h"

#include "Platform/Desktop/DesktopNotifier.h"
#include "Platform/Audio/PulseAudioSourceProbe.h"
#include "support/FakeNotificationServer.h"
#include "support/PrivatePulseAudio.h"
#include "support/PrivateSessionBus.h"
#include "support/Session.h"
#include "support/TestLogger.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Model = PermissionsStepModel;
using Kind = Model::RowStatus::Kind;

namespace {

Model::RowStatus status(const Model& model, Model::Permission permission)
{
    for (const auto& row : model.rows())
        if (row.permission == permission)
            return row.status;
    return {};
}

} // namespace

TEST(PermissionsStepProbesDBus, NotificationsFollowWhetherTheServerAnswers)
{
    DZ_REQUIRE_DBUS();
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning());
    QDBusConnection serverBus = bus.connect(u"onboarding-notification-server"_s);
    ASSERT_TRUE(bus.connect(u"onboarding-notification-client"_s).isConnected());
    FreedesktopNotifier notifier(u"onboarding-notification-client"_s);
    TestLogger log;
    SystemNotificationService service(notifier, log.logger());

    Model::Dependencies d;
    d.notificationAuthorization = [&](std::function<void(SystemNotificationAuthorization)> done) { service.authorizationStatus(std::move(done)); };
    d.requestNotificationAuthorization = [&](std::function<void(bool)> done) { service.requestAuthorization(std::move(done)); };
    Model model(std::move(d));
    model.appear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return status(model, Model::Permission::notifications).kind == Kind::blocked; }, 10000));
    EXPECT_EQ(status(model, Model::Permission::notifications), (Model::RowStatus{Kind::blocked, u"Unavailable"_s, u"Refresh Status"_s}));

    // A server appears; "Refresh Status" reads again.
    FakeNotificationServer server;
    ASSERT_TRUE(serverBus.registerObject(u"/org/freedesktop/Notifications"_s, &server, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(serverBus.registerService(u"org.freedesktop.Notifications"_s));
    model.press(Model::Permission::notifications);
    ASSERT_TRUE(QTest::qWaitFor([&] { return status(model, Model::Permission::notifications).kind == Kind::granted; }, 10000));
    EXPECT_TRUE(server.shown.isEmpty()) << "reading the status shows nothing";

    // And goes away again: the next activation finds it gone.
    ASSERT_TRUE(serverBus.unregisterService(u"org.freedesktop.Notifications"_s));
    model.applicationBecameActive();
    ASSERT_TRUE(QTest::qWaitFor([&] { return status(model, Model::Permission::notifications).kind == Kind::blocked; }, 10000));
}

TEST(PermissionsStepProbesDBus, TheMicrophoneIsASourceThatIsNoMonitorLookedForAgainOnThePress)
{
    DZ_REQUIRE_PULSEAUDIO();
    Model::Dependencies d;
    d.hasMicrophone = [] { return hasPulseAudioSource(2000ms); };
    Model model(std::move(d));
    const auto microphone = [&] { return status(model, Model::Permission::microphone).kind; };
    int answers = 0;
    QObject::connect(&model, &Model::changed, [&] { ++answers; });
    const auto pressAndWait = [&] {
        const int before = answers;
        model.press(Model::Permission::microphone);
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers > before; }, 10000));
    };

    {
        AbsentPulseAudio absent;
        pressAndWait();
        EXPECT_EQ(microphone(), Kind::needsAction) << "no sound server";
    }
    {
        PrivatePulseAudio pulse({u"module-null-sink sink_name=onboarding_out"_s});
        ASSERT_TRUE(pulse.isRunning());
        pressAndWait();
        EXPECT_EQ(microphone(), Kind::needsAction) << "only an output's monitor";
    }
    {
        PrivatePulseAudio pulse({u"module-null-source source_name=onboarding_mic"_s});
        ASSERT_TRUE(pulse.isRunning());
        pressAndWait();
        EXPECT_EQ(microphone(), Kind::granted);
    }
    AbsentPulseAudio gone;
    pressAndWait();
    EXPECT_EQ(microphone(), Kind::needsAction) << "unplugged: the row asks again";
}
