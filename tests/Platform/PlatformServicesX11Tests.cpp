#include "Platform/PlatformServices.h"

#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/CompositorStatus.h"
#include "Platform/EscapeKeyGrab.h"
#include "Platform/GlobalInputMonitor.h"
#include "Platform/HotKeyRegistrar.h"
#include "Platform/InlineSessionPlatform.h"
#include "Platform/SyntheticPointerInput.h"
#include "Platform/UnavailablePlatform.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

template <typename Unavailable, typename Service>
bool isUnavailableService(const Service* service)
{
    return service && typeid(*service) == typeid(Unavailable);
}

// Every service that depends on the display system, and whether the set holds its unavailable
// form, the single-instance service among them. Keychain, sounds, appearance, motion and
// notifications do not depend on the display.
struct DisplayServiceCase {
    const char* name;
    std::function<bool(const PlatformServices&)> isUnavailable;
};

std::vector<DisplayServiceCase> displayServiceCases()
{
    return {
        {"topology", [](const PlatformServices& s) { return isUnavailableService<UnavailableScreenCapture>(s.capture.topology.get()); }},
        {"grabber", [](const PlatformServices& s) { return isUnavailableService<UnavailableScreenCapture>(s.capture.grabber.get()); }},
        {"windows", [](const PlatformServices& s) { return isUnavailableService<UnavailableScreenCapture>(s.capture.windows.get()); }},
        {"permission",
         [](const PlatformServices& s) { return isUnavailableService<UnavailableScreenCapture>(s.capture.permission.get()); }},
        {"desktops",
         [](const PlatformServices& s) { return isUnavailableService<UnavailableWorkspaceDesktopMonitor>(s.capture.desktops.get()); }},
        {"hot keys", [](const PlatformServices& s) { return isUnavailableService<UnavailableHotKeyRegistrar>(s.hotKeys.get()); }},
        {"activation", [](const PlatformServices& s) { return isUnavailableService<StoredActivation>(s.activation.get()); }},
        {"compositor", [](const PlatformServices& s) { return isUnavailableService<UnavailableCompositorStatus>(s.compositor.get()); }},
        {"input", [](const PlatformServices& s) { return isUnavailableService<UnavailableGlobalInputMonitor>(s.input.get()); }},
        {"synthetic pointer",
         [](const PlatformServices& s) { return isUnavailableService<UnavailableSyntheticPointerInput>(s.syntheticPointer.get()); }},
        {"single instance",
         [](const PlatformServices& s) {
             return isUnavailableService<UnavailableApplicationInstance>(PlatformServices::loadInstance(s.backend).get());
         }},
        {"in-place session",
         [](const PlatformServices& s) {
             const std::unique_ptr<InlineSessionPlatform> made = s.makeInlineSession();
             return isUnavailableService<UnavailableInlineSessionPlatform>(made.get());
         }},
        {"Escape key grab",
         [](const PlatformServices& s) {
             const std::unique_ptr<EscapeKeyGrab> made = s.makeEscapeKeyGrab();
             return isUnavailableService<UnavailableEscapeKeyGrab>(made.get());
         }},
        {"own hot-key registrar",
         [](const PlatformServices& s) {
             const std::unique_ptr<HotKeyRegistrar> made = s.makeHotKeyRegistrar();
             return isUnavailableService<UnavailableHotKeyRegistrar>(made.get());
         }},
    };
}

// Loads the process's set as start-up does, with DZ_PLATFORM set to `forced`.
PlatformServices loadForcedPlatform(const char* forced)
{
    const QByteArray before = qgetenv(PlatformServices::backendVariable);
    qputenv(PlatformServices::backendVariable, forced);
    PlatformServices services = PlatformServices::load();
    if (before.isEmpty())
        qunsetenv(PlatformServices::backendVariable);
    else
        qputenv(PlatformServices::backendVariable, before);
    return services;
}

}  // namespace

TEST(PlatformServicesX11, TheForcedUnavailableBackendReachesEveryDisplayService)
{
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s);
    const PlatformServices services = loadForcedPlatform("unavailable");
    EXPECT_EQ(services.backend, PlatformBackend::unavailable);
    for (const DisplayServiceCase& c : displayServiceCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.isUnavailable(services));
    }
}

TEST(PlatformServicesX11, TheXcbBackendBuildsTheX11FormOfEveryDisplayService)
{
    const PlatformServices services = loadForcedPlatform("xcb");
    EXPECT_EQ(services.backend, PlatformBackend::xcb);
    for (const DisplayServiceCase& c : displayServiceCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.isUnavailable(services));
    }
}
