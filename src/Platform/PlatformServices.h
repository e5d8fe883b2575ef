#pragma once

#include "Platform/PlatformBackend.h"
#include "Platform/ScreenCaptureServices.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>

class ApplicationActivation;
class AreaFrameStreamFactory;
class AudioCaptureStreamFactory;
class AudioSourceMonitor;
class CameraSource;
class ClipboardReader;
class ApplicationInstance;
class CompositorStatus;
class DesktopNotifier;
class EscapeKeyGrab;
class GlobalInputMonitor;
class HotKeyRegistrar;
class IdleRootEvents;
class InlineSessionPlatform;
class Keychain;
class KWinWindowFocus;
class KWinWindowPlacement;
class MediaPlayerFactory;
class MotionPreference;
class SoundPlayer;
class SwayWindowPlacement;
class SyntheticPointerInput;
class SystemAppearance;

// Every platform service of the session, built once for one backend. The process's set is made
// at start-up (after the application object, so that the backends see the display the
// application runs on) and reached through shared(); tests build their own sets or fakes.
struct PlatformServices {
    PlatformBackend backend = PlatformBackend::unavailable;
    ScreenCaptureServices capture;
    std::shared_ptr<HotKeyRegistrar> hotKeys;
    std::shared_ptr<Keychain> keychain;
    std::shared_ptr<SoundPlayer> sounds;
    std::shared_ptr<ApplicationActivation> activation;
    std::shared_ptr<CompositorStatus> compositor;
    // Leaves the root window's property changes out while no window but the tray icon is up; null
    // off X11.
    std::shared_ptr<IdleRootEvents> rootEvents;
    std::shared_ptr<SystemAppearance> appearance;
    // The desktop's wish for reduced motion.
    std::shared_ptr<MotionPreference> motion;
    std::shared_ptr<DesktopNotifier> notifications;
    // Keys, buttons, motion and wheel of every program, for those who subscribe.
    std::shared_ptr<GlobalInputMonitor> input;
    // Wheel clicks, pointer moves and the pointer's state, posted as the user's (auto-scroll).
    std::shared_ptr<SyntheticPointerInput> syntheticPointer;
    // Frame streams of a screen area (recording, scrolling capture).
    std::shared_ptr<AreaFrameStreamFactory> frameStreams;
    // Capture streams of the sound server (system audio, microphones).
    std::shared_ptr<AudioCaptureStreamFactory> soundCapture;
    // The sound server's capture sources as they come and go (the microphone menus); started by
    // its first user.
    std::shared_ptr<AudioSourceMonitor> audioSources;
    // Video cameras: their list, opening one, plugging and unplugging.
    std::shared_ptr<CameraSource> cameras;
    // Players of media files (the recording preview, the video editor); with or without a display.
    std::shared_ptr<MediaPlayerFactory> mediaPlayers;
    // Where the desktop places windows but sway's IPC can move them: the program's panels put
    // where it puts them. Null elsewhere.
    std::shared_ptr<SwayWindowPlacement> windowPlacement;
    // Under KWin on Wayland: the program's windows that take no focus give KWin's activation back
    // to the window that had it. Null elsewhere (sway's placement does that under sway).
    std::shared_ptr<KWinWindowFocus> windowFocus;
    // Under KWin on Wayland: the program's panels, cards and bars put where it puts them, through
    // KDE's plasma-shell protocol. Null elsewhere.
    std::shared_ptr<KWinWindowPlacement> kwinPlacement;
    // The clipboard's contents of other programs, read without waiting on the GUI thread.
    std::shared_ptr<ClipboardReader> clipboard;

    // Services each user holds one of, made for this backend when asked: an in-place session's
    // grabs and pointer, an Escape key grab, and a registrar apart from the process's hot keys
    // (whose grabs come and go with one feature).
    std::function<std::unique_ptr<InlineSessionPlatform>()> makeInlineSession;
    std::function<std::unique_ptr<EscapeKeyGrab>()> makeEscapeKeyGrab;
    std::function<std::unique_ptr<HotKeyRegistrar>()> makeHotKeyRegistrar;

    // The backend choice (PlatformBackends): DZ_PLATFORM forces one by name ("xcb",
    // "unavailable"), else xcb when $DISPLAY names an X display, else unavailable.
    static constexpr const char* backendVariable = PlatformBackends::variable;
    static PlatformBackend selectedBackend() { return PlatformBackends::selected(); }
    static std::optional<PlatformBackend> backendFromName(QStringView name) { return PlatformBackends::fromName(name); }
    static QStringView toName(PlatformBackend backend) { return PlatformBackends::toName(backend); }

    // The services of `backend`, built now. GUI thread.
    static PlatformServices load(PlatformBackend backend);
    static PlatformServices load() { return load(selectedBackend()); }
    // The program's one instance in the session for `backend`: on the session bus, on a connection
    // of its own that outlives the core application it is made under, for main to claim before
    // any display is opened (with xcb or wayland); unavailable otherwise. Main thread.
    static std::shared_ptr<ApplicationInstance> loadInstance(PlatformBackend backend);
    // The process's services, loaded on first use and kept for the rest of the run.
    static const PlatformServices& shared();
};
