// The program's notifications on a desktop without a notification server (sway without mako or
// dunst, as the test command's session is).

#include "App/Wiring/NotificationsWiring.h"

#include "Platform/Desktop/DesktopNotifier.h"
#include "Services/Capture/CaptureError.h"
#include "Services/Notifications/SystemNotificationService.h"
#include "support/Session.h"
#include "support/ShownToast.h"
#include "support/TestLogger.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A capture failure told through the desktop's notifications, where no server owns their name,
// shows as the program's own toast, and the log says why it was not a notification.
TEST(NotificationsWiringWayland, AFailureNoServerTookShowsAsTheProgramsToast)
{
    DZ_REQUIRE_WAYLAND();
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    ASSERT_TRUE(bus);
    ASSERT_FALSE(bus->isServiceRegistered(u"org.freedesktop.Notifications"_s).value()) << "the session runs a notification server";

    TestLogger log;
    FreedesktopNotifier desktop;
    SystemNotificationService notifications(desktop, log.logger());
    showUndeliveredNotificationsAsToasts(notifications);
    endAllToasts();
    const QString failure = CaptureError::captureFailed(u"The display went away."_s).description();
    notifications.post(QGuiApplication::applicationDisplayName(), failure);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownToastMessage() == failure; }, 10000)) << shownToastMessage().toStdString();
    EXPECT_EQ(log.lines().filter(u"System notification not shown: no notification server answers"_s).size(), 1)
        << log.lines().join(u"\n"_s).toStdString();
}
