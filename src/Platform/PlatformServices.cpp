#include "Platform/PlatformServices.h"

#include "Platform/Core/AppPaths.h"

#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/ClipboardReader.h"
#include "Platform/Audio/AudioSourceMonitor.h"
#include "Platform/Media/CameraSource.h"
#include "Platform/Audio/CanberraSoundPlayer.h"
#include "Platform/CompositorStatus.h"
#include "Platform/Desktop/DBusApplicationInstance.h"
#include "Platform/Desktop/MotionPreference.h"
#include "Platform/Desktop/DesktopNotifier.h"
#include "Platform/EscapeKeyGrab.h"
#include "Platform/Wayland/KGlobalAccelHotKeyRegistrar.h"
#include "Platform/Wayland/KWinWindowFocus.h"
#include "Platform/X11/DialogWindowLevel.h"
#include "Platform/Wayland/KWinWindowPlacement.h"
#include "Platform/X11/KeyboardLayout.h"
#include "Platform/Media/FFmpegMediaPlayer.h"
#include "Platform/HotKeyRegistrar.h"
#include "Platform/X11/IdleRootEvents.h"
#include "Platform/InlineSessionPlatform.h"
#include "Platform/Desktop/Keychain.h"
#include "Platform/Wayland/PortalAreaFrameStream.h"
#include "Platform/Wayland/PortalHotKeyRegistrar.h"
#include "Platform/Audio/PulseAudioCaptureStream.h"
#include "Platform/SyntheticPointerInput.h"
#include "Platform/Desktop/SystemAppearance.h"
#include "Platform/GlobalInputMonitor.h"
#include "Platform/UnavailablePlatform.h"
#include "Platform/Media/V4l2CameraSource.h"
#include "Platform/Wayland/SwayWindowPlacement.h"
#include "Platform/Wayland/WaylandScreenCapture.h"
#include "Platform/X11/XcbAreaFrameStream.h"
#include "Platform/X11/XcbClipboardReader.h"

#include <QDBusConnection>
#include <QStandardPaths>

namespace {

// What a session without X11 does not have yet: the input of every program (global input,
// synthetic pointer), in-place grabs and the Escape grab, and a registrar apart from the process's.
void useNoInputOfOtherPrograms(PlatformServices& services)
{
    services.input = std::make_shared<UnavailableGlobalInputMonitor>();
    services.syntheticPointer = std::make_shared<UnavailableSyntheticPointerInput>();
    services.makeInlineSession = []() -> std::unique_ptr<InlineSessionPlatform> {
        return std::make_unique<UnavailableInlineSessionPlatform>();
    };
    services.makeEscapeKeyGrab = []() -> std::unique_ptr<EscapeKeyGrab> { return std::make_unique<UnavailableEscapeKeyGrab>(); };
    services.makeHotKeyRegistrar = []() -> std::unique_ptr<HotKeyRegistrar> { return std::make_unique<UnavailableHotKeyRegistrar>(); };
}

}  // namespace

PlatformServices PlatformServices::load(PlatformBackend backend)
{
    PlatformServices services;
    services.backend = backend;
    // Neither the Secret Service nor the sound server depends on the display system.
    services.keychain = std::make_shared<SecretServiceKeychain>();
    services.sounds = std::make_shared<CanberraSoundPlayer>();
    services.soundCapture = std::shared_ptr<AudioCaptureStreamFactory>(&pulseAudioCaptureStreams(), [](AudioCaptureStreamFactory*) {});
    // The portal's setting, else the palette; with or without a display.
    services.appearance = SystemAppearance::makeForSession();
    services.motion = std::make_shared<PortalMotionPreference>();
    // Decoding needs no display; without FFmpeg the players fail with the missing library.
    services.mediaPlayers = std::make_shared<FFmpegMediaPlayerFactory>();
    // The notification server lives on the session bus, with or without a display.
    if (QDBusConnection::sessionBus().isConnected())
        services.notifications = std::make_shared<FreedesktopNotifier>();
    else
        services.notifications = std::make_shared<UnavailableDesktopNotifier>();
    switch (backend) {
    case PlatformBackend::xcb:
        // The hot keys' names need the keymap, which the server gives in several round trips.
        KeyboardLayout::prefetchCurrent();
        services.capture = ScreenCaptureServices::create();
        services.hotKeys = HotKeyRegistrar::create();
        services.activation = ApplicationActivation::makeForApplication();
        services.compositor = CompositorStatus::makeForApplication();
        services.rootEvents = IdleRootEvents::makeForApplication();
        services.input = GlobalInputMonitor::create();
        services.syntheticPointer = SyntheticPointerInput::create();
        services.frameStreams = std::make_shared<XcbAreaFrameStreamFactory>();
        services.audioSources = AudioSourceMonitor::create();
        services.cameras = std::make_shared<V4l2CameraSource>();
        services.makeInlineSession = [hotKeys = std::weak_ptr(services.hotKeys)] { return InlineSessionPlatform::create(hotKeys); };
        services.makeEscapeKeyGrab = [] { return EscapeKeyGrab::create(); };
        services.makeHotKeyRegistrar = [] { return HotKeyRegistrar::create(); };
        services.clipboard = std::make_shared<XcbClipboardReader>();
        // The program's dialogs stand above its pins, cards and toasts.
        DialogWindowLevel::follow();
        break;
    case PlatformBackend::wayland: {
        // The compositor tells the formats ahead; Qt bounds each read of one at about a second.
        services.clipboard = std::make_shared<QtClipboardReader>();
        // Pixels through the desktop portal; what the portals do not offer answers unavailable.
        services.capture = ScreenCaptureServices::createWayland();
        // KDE's own shortcut service where it runs: the portal of Plasma 5.27 binds no key a
        // program asks for, and later ones hand the keys to the same service.
        if (KGlobalAccelHotKeyRegistrar::isServed(QDBusConnection::sessionBus())) {
            auto registrar = std::make_shared<KGlobalAccelHotKeyRegistrar>(QDBusConnection::sessionBus());
            // No X display to ask: the keys print what KWin's keymap, from KDE's settings, says.
            registrar->setKeyboardLayout(
                KeyboardLayout::fromPlasmaSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
            services.hotKeys = std::move(registrar);
        } else {
            services.hotKeys = std::make_shared<PortalHotKeyRegistrar>(QDBusConnection::sessionBus());
        }
        services.activation = ApplicationActivation::makeForApplication();
        services.compositor = std::make_shared<WaylandCompositorStatus>();
        // The quick-access hover keys come and go with a hover: on the portal each would be a new
        // session (and maybe a dialog), so there is no second registrar.
        useNoInputOfOtherPrograms(services);
        // The ScreenCast portal's PipeWire stream; its grant is kept in the keyring.
        services.frameStreams = std::make_shared<PortalAreaFrameStreamFactory>(QDBusConnection::sessionBus(), services.capture.topology,
                                                                               services.capture.grabber, *services.keychain);
        services.audioSources = AudioSourceMonitor::create();
        services.cameras = std::make_shared<V4l2CameraSource>();
        // Under sway the panels, cards and bars go where the program puts them.
        services.windowPlacement = SwayWindowPlacement::create();
        if (services.windowPlacement)
            services.windowPlacement->follow();
        // Under KWin, cards, toasts and bars give the activation back to the window that had it.
        else if (auto focus = KWinWindowFocus::create(QDBusConnection::sessionBus()); focus && focus->follow())
            services.windowFocus = std::move(focus);
        // Under KWin they go where the program puts them.
        if (!services.windowPlacement)
            if ((services.kwinPlacement = KWinWindowPlacement::create()))
                services.kwinPlacement->follow();
        break;
    }
    case PlatformBackend::unavailable: {
        auto capture = std::make_shared<UnavailableScreenCapture>();
        services.capture = {capture, capture, capture, capture, std::make_shared<UnavailableWorkspaceDesktopMonitor>()};
        services.hotKeys = std::make_shared<UnavailableHotKeyRegistrar>();
        services.activation = std::make_shared<StoredActivation>();
        services.compositor = std::make_shared<UnavailableCompositorStatus>();
        useNoInputOfOtherPrograms(services);
        services.frameStreams = std::make_shared<UnavailableAreaFrameStreamFactory>();
        services.audioSources = std::make_shared<UnavailableAudioSourceMonitor>();
        services.cameras = std::make_shared<UnavailableCameraSource>();
        services.clipboard = std::make_shared<QtClipboardReader>();
        break;
    }
    }
    return services;
}

std::shared_ptr<ApplicationInstance> PlatformServices::loadInstance(PlatformBackend backend)
{
    if (backend == PlatformBackend::unavailable)
        return std::make_shared<UnavailableApplicationInstance>();
    // Not the default session connection: made under the core application that comes before the
    // GUI one, it would deliver no call once the GUI application runs.
    // The home's lock beside the database: copies that would share it meet there whatever bus
    // each of them sees.
    return std::make_shared<DBusApplicationInstance>(
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("dezavovuru-instance")),
        std::make_unique<InstanceHomeLock>(AppPaths::shared().applicationSupport() + QStringLiteral("/instance.lock")));
}

const PlatformServices& PlatformServices::shared()
{
    // Never destroyed: services are used until the very end of the run.
    static const PlatformServices* services = new PlatformServices(load());
    return *services;
}
