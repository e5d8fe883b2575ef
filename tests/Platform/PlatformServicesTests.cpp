#include "Platform/PlatformServices.h"

#include "Platform/ApplicationActivation.h"
#include "Platform/CompositorStatus.h"
#include "Platform/HotKeyRegistrar.h"
#include "Platform/ScreenGrabber.h"
#include "Platform/WindowList.h"
#include "Platform/WorkspaceDesktopMonitor.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PlatformServices, BackendNames)
{
    for (const PlatformBackend backend : {PlatformBackend::xcb, PlatformBackend::unavailable})
        EXPECT_EQ(PlatformServices::backendFromName(PlatformServices::toName(backend)), backend);
    EXPECT_EQ(PlatformServices::backendFromName(u"XCB"), std::nullopt);
    EXPECT_EQ(PlatformServices::backendFromName(u"wayland"), std::nullopt);
    EXPECT_EQ(PlatformServices::backendFromName(u""), std::nullopt);
}

TEST(PlatformServices, TheVariableForcesTheBackendAndAnUnknownNameIsIgnored)
{
    const QByteArray display = qgetenv("DISPLAY");
    const struct {
        const char* forced;
        const char* display;
        PlatformBackend expected;
    } cases[] = {
        {"unavailable", ":0", PlatformBackend::unavailable},
        {"xcb", "", PlatformBackend::xcb},
        {"", ":0", PlatformBackend::xcb},
        {"", "", PlatformBackend::unavailable},
        {"mir", "", PlatformBackend::unavailable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.forced) + " / " + c.display);
        qputenv(PlatformServices::backendVariable, c.forced);
        qputenv("DISPLAY", c.display);
        EXPECT_EQ(PlatformServices::selectedBackend(), c.expected);
    }
    qunsetenv(PlatformServices::backendVariable);
    qputenv("DISPLAY", display);
}

TEST(PlatformServices, TheUnavailableBackendRefusesEverythingWithoutFailing)
{
    const PlatformServices services = PlatformServices::load(PlatformBackend::unavailable);
    ASSERT_TRUE(services.capture.topology && services.capture.grabber && services.capture.windows && services.capture.permission &&
                services.capture.desktops && services.hotKeys && services.keychain && services.sounds && services.activation &&
                services.compositor);
    EXPECT_EQ(services.capture.topology->currentTopology().error().code, ScreenGrabErrorCode::displayUnavailable);
    EXPECT_EQ(services.capture.grabber->grabDisplays({}, GrabOptions{}).error().code, ScreenGrabErrorCode::displayUnavailable);
    EXPECT_EQ(services.capture.grabber->grabArea(QRect(0, 0, 10, 10), GrabOptions{}).error().code, ScreenGrabErrorCode::displayUnavailable);
    EXPECT_FALSE(services.capture.grabber->canGrabWindowsAlone());
    EXPECT_TRUE(services.capture.windows->windows(WindowListOptions{}).empty());
    EXPECT_FALSE(services.capture.permission->preflight());
    EXPECT_FALSE(services.capture.permission->request());
    EXPECT_EQ(services.capture.desktops->observeDesktopChanges([] {}), nullptr);
    EXPECT_EQ(services.hotKeys->registerHotKey(1, 0, 0x100).error().kind, HotKeyRegistrationError::Kind::displayUnavailable);
    EXPECT_FALSE(services.compositor->isCompositing());
    EXPECT_EQ(services.activation->policy(), ActivationPolicy::accessory);
    services.activation->setPolicy(ActivationPolicy::regular);
    EXPECT_EQ(services.activation->policy(), ActivationPolicy::regular);
}
