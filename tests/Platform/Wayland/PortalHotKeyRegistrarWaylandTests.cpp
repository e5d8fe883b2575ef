#include "Platform/Wayland/PortalHotKeyRegistrar.h"

#include "support/Session.h"

#include <QDBusConnection>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The sway desktop's portal (xdg-desktop-portal with the wlr backend) has no global shortcuts:
// the probe finds that out, and every registration ends as notOffered.
TEST(PortalHotKeyRegistrarWayland, TheSwayPortalOffersNoGlobalShortcuts)
{
    DZ_REQUIRE_WAYLAND();
    PortalHotKeyRegistrar registrar(QDBusConnection::sessionBus());
    ASSERT_TRUE(registrar.registerHotKey(1, 0, 0x300)) << "refused before the probe answered";
    ASSERT_TRUE(QTest::qWaitFor([&] { return registrar.binding(1)->state != PortalHotKeyBinding::State::waiting; }, 30000));
    const auto binding = registrar.binding(1);
    ASSERT_EQ(binding->state, PortalHotKeyBinding::State::failed);
    ASSERT_TRUE(binding->error);
    EXPECT_EQ(binding->error->kind, HotKeyRegistrationError::Kind::notOffered);
    const auto later = registrar.registerHotKey(2, 1, 0x300);
    ASSERT_FALSE(later);
    EXPECT_EQ(later.error().kind, HotKeyRegistrationError::Kind::notOffered);
}
