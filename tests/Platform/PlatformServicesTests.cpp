#include "Platform/PlatformServices.h"

#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/CompositorStatus.h"
#include "Platform/HotKeyRegistrar.h"
#include "Platform/ScreenGrabber.h"
#include "Platform/WindowList.h"
#include "Platform/WorkspaceDesktopMonitor.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PlatformServices, BackendNames)
{
    for (const PlatformBackend backend : {PlatformBackend::xcb, PlatformBackend::wayland, PlatformBackend::unavailable})
        EXPECT_EQ(PlatformServices::backendFromName(PlatformServices::toName(backend)), backend);
    EXPECT_EQ(PlatformServices::backendFromName(u"XCB"), std::nullopt);
    EXPECT_EQ(PlatformServices::backendFromName(u"mir"), std::nullopt);
    EXPECT_EQ(PlatformServices::backendFromName(u""), std::nullopt);
}

// The forced name first, then the platform Qt starts on, then the X display.
TEST(PlatformServices, TheVariableForcesTheBackendElseQtsPlatformDecides)
{
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray qpa = qgetenv("QT_QPA_PLATFORM");
    const QByteArray session = qgetenv("XDG_SESSION_TYPE");
    const struct {
        const char* forced;
        const char* display;
        const char* qpa;
        const char* session;
        PlatformBackend expected;
    } cases[] = {
        {"unavailable", ":0", "xcb", "", PlatformBackend::unavailable},
        {"xcb", "", "wayland", "wayland", PlatformBackend::xcb},
        {"wayland", ":0", "xcb", "x11", PlatformBackend::wayland},
        {"", ":0", "", "", PlatformBackend::xcb},
        {"", "", "", "", PlatformBackend::unavailable},
        {"mir", "", "", "", PlatformBackend::unavailable},
        // Qt's own choice: the first of the list, else the session's kind.
        {"", ":0", "wayland;xcb", "", PlatformBackend::wayland},
        {"", ":0", "wayland-egl", "", PlatformBackend::wayland},
        {"", ":0", "xcb;wayland", "wayland", PlatformBackend::xcb},
        {"", ":0", "", "wayland", PlatformBackend::wayland},
        {"", ":0", "offscreen", "wayland", PlatformBackend::xcb},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.forced) + " / " + c.display + " / " + c.qpa + " / " + c.session);
        qputenv(PlatformServices::backendVariable, c.forced);
        qputenv("DISPLAY", c.display);
        qputenv("QT_QPA_PLATFORM", c.qpa);
        qputenv("XDG_SESSION_TYPE", c.session);
        EXPECT_EQ(PlatformServices::selectedBackend(), c.expected);
    }
    qunsetenv(PlatformServices::backendVariable);
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", qpa);
    qputenv("XDG_SESSION_TYPE", session);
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
