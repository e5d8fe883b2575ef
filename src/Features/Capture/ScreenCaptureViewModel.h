#pragma once

#include "Features/Capture/HiddenWindowSession.h"
#include "Features/Capture/ShortcutAction.h"
#include "Services/Capture/CaptureContext.h"
#include "Services/Capture/CaptureResult.h"
#include "Services/Capture/ImageFormat.h"
#include "Services/Capture/ShareableContent.h"
#include "Services/Shortcuts/KeyboardShortcutDelegate.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QUuid>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class DiagnosticLogger;
class FrozenAreaCaptureSession;
class KeyboardShortcutManager;
class PostCaptureActionHandler;
class QuickAccessManager;
class SandboxFileAccessManager;
class ScreenCaptureManager;
class TempCaptureManager;
class UserDefaults;
struct FrozenDisplaySnapshot;
struct ImmediateMenuBarPopoverCapture;

// The image format setting "dadevoviza.format".
enum class ImageFormatOption { png, jpeg, webp };

struct ImageFormatOptionInfo {
    ImageFormatOption option;
    QStringView raw;
};
inline constexpr std::array kImageFormatOptions{
    ImageFormatOptionInfo{ImageFormatOption::png, u"png"},
    ImageFormatOptionInfo{ImageFormatOption::jpeg, u"jpeg"},
    ImageFormatOptionInfo{ImageFormatOption::webp, u"webp"},
};
QStringView toRaw(ImageFormatOption option);
std::optional<ImageFormatOption> imageFormatOptionFromRaw(QStringView raw);  // exact, case-sensitive
// png → PNG, jpeg → JPEG at quality 0.9, webp → WebP.
ImageFormat imageFormat(ImageFormatOption option);

// What the view model is built on. Empty members take the process's shared instances.
struct ScreenCaptureViewModelDependencies {
    ScreenCaptureManager* captureManager = nullptr;
    KeyboardShortcutManager* shortcutManager = nullptr;
    QuickAccessManager* quickAccessManager = nullptr;
    PostCaptureActionHandler* postCaptureHandler = nullptr;
    SandboxFileAccessManager* fileAccessManager = nullptr;
    TempCaptureManager* tempCaptureManager = nullptr;
    UserDefaults* defaults = nullptr;
    DiagnosticLogger* logger = nullptr;
    // How the program's own windows are found, hidden and shown again; empty: Qt's widgets.
    std::optional<OwnWindowOperations> ownWindows;
    // Whether a hidden window is still on the screen as the display server sees it; the settle
    // wait after hiding lasts until none is. Empty: the capture manager's window list.
    std::function<bool(uintptr_t windowNumber)> isWindowOnScreen;
    // The display under the pointer (engine display id); empty: from the pointer and the screens.
    std::function<uint32_t()> activeDisplayID;
    // The front application at capture time; empty: the engine's active window.
    std::function<CaptureContext()> frontmostContext;
    // The context of a picked window's application.
    std::function<CaptureContext(std::optional<int32_t> pid, std::optional<QString> windowTitle)> contextForPID;
    // Runs the pixel work of a crop off the GUI thread; empty: Qt's global thread pool.
    std::function<void(std::function<void()>)> runInBackground;
    // Skip the shortcut manager's delegate registration and the first permission check.
    bool isTestHost = false;
};

// The one object that runs the capture commands: full screen, active window, repeat area, area,
// in-place annotation, scrolling capture, recording, text recognition and object cutout. It
// hides the program's windows around captures, opens the selection overlay and turns selections
// into saved images. GUI thread only.
class ScreenCaptureViewModel : public QObject, public KeyboardShortcutDelegate {
    Q_OBJECT
    Q_PROPERTY(bool hasPermission READ hasPermission WRITE setHasPermission NOTIFY hasPermissionChanged)
    Q_PROPERTY(bool isCapturing READ isCapturing NOTIFY isCapturingChanged)
    Q_PROPERTY(QString saveDirectory READ saveDirectory NOTIFY saveDirectoryChanged)
    Q_PROPERTY(bool shortcutsEnabled READ shortcutsEnabled CONSTANT)

public:
    using Dependencies = ScreenCaptureViewModelDependencies;

    explicit ScreenCaptureViewModel(Dependencies dependencies = {}, QObject* parent = nullptr);
    ~ScreenCaptureViewModel() override;

    // --- Published state

    bool hasPermission() const { return m_hasPermission; }
    void setHasPermission(bool value);
    bool isCapturing() const { return m_isCapturing; }
    QString saveDirectory() const { return m_saveDirectory; }
    ImageFormatOption selectedFormat() const { return m_selectedFormat; }
    const std::optional<CaptureResult>& lastCaptureResult() const { return m_lastCaptureResult; }
    bool shortcutsEnabled() const { return m_shortcutsEnabled; }

    // A selection-based command owns the selection overlay; the others refuse while it is set.
    bool isAreaSelectionActive() const { return m_isAreaSelectionActive; }
    std::optional<QUuid> activeAreaSelectionSessionID() const { return m_activeAreaSelectionSessionID; }

    // --- Permission

    // Refreshes the engine's permission and copies it into hasPermission().
    void updatePermissionState(std::function<void()> done = {});
    // Asks the engine for permission, then refreshes; returns at once.
    void requestPermission();

    // --- Commands (each returns at once and reports through lastCaptureResult)

    // The area capture through the overlay, starting in window picking.
    void captureApplication();
    // The area capture with in-place annotation on frozen screens.
    void captureArea();
    void captureAreaAnnotate();

    // Defined with the shortcut dispatch (ScreenCaptureViewModelShortcuts.cpp) and the
    // full-screen commands (ScreenCaptureViewModelFullscreen.cpp).
    void captureFullscreen();
    void captureActiveWindow();
    void captureScrolling();
    void captureScrolling(const QRectF& selectedScreenRect);
    void captureOCR();
    void captureObjectCutout();
    void startRecordingFlow();
    void startRecordingFlow(const QRectF& selectedScreenRect);
    // The global hot keys' delegate call.
    void shortcutTriggered(ShortcutAction action) override;

    // --- Settings, read at each use

    // "dadevoviza.format": jpeg → JPEG 0.9, webp → WebP, else PNG.
    ImageFormat resolvedFormat() const;
    bool showsCursorInDadevovizas() const;
    bool includesOwnAppInDadevovizas() const;
    bool includesOwnAppInRecordings() const;
    bool freezesAreaCapture() const;
    bool excludesDesktopIcons() const;
    bool excludesDesktopWidgets() const;
    bool shouldHideOwnWindowsForRecordingToolbarFlow() const;

    // Wait after own windows were hidden, before a capture or an overlay starts.
    std::chrono::nanoseconds windowHideSettleDelay() const { return m_windowHideSettleDelay; }
    std::chrono::nanoseconds frozenSnapshotWindowHideSettleDelay() const { return m_frozenSnapshotWindowHideSettleDelay; }
    void setWindowHideSettleDelays(std::chrono::nanoseconds delay) { m_windowHideSettleDelay = m_frozenSnapshotWindowHideSettleDelay = delay; }

    // --- Own windows

    using HiddenWindowSession = ::HiddenWindowSession;
    // The program's visible normal windows ordered out when `hide`, else an empty session.
    std::shared_ptr<HiddenWindowSession> hideVisibleNormalWindowsIfNeeded(bool hide);
    // Runs `work` once the hidden windows are off the screen: after `delay` (only when a window
    // was hidden) and until the display server no longer shows them. Without hidden windows on
    // the next turn of the event loop.
    void afterWindowsSettled(const std::shared_ptr<HiddenWindowSession>& session, std::chrono::nanoseconds delay,
                             std::function<void()> work);

    ScreenCaptureManager& captureManager() const { return *m_captureManager; }
    KeyboardShortcutManager* shortcutManager() const { return m_shortcutManager; }
    QuickAccessManager* quickAccessManager() const { return m_quickAccessManager; }
    PostCaptureActionHandler* postCaptureHandler() const { return m_postCaptureHandler; }
    SandboxFileAccessManager* fileAccessManager() const { return m_fileAccessManager; }
    TempCaptureManager* tempCaptureManager() const { return m_tempCaptureManager; }
    UserDefaults& defaults() const { return *m_defaults; }
    DiagnosticLogger& logger() const { return *m_logger; }

    // ------------------------------------------------------------------
    // Shortcut dispatch and full-screen commands
    // (declarations of the dispatch, full-screen, active-window and command-entry members)
    // ------------------------------------------------------------------

    // ------------------------------------------------------------------

signals:
    void hasPermissionChanged(bool hasPermission);
    void isCapturingChanged(bool isCapturing);
    void saveDirectoryChanged(const QString& saveDirectory);
    void lastCaptureResultChanged();

protected:
    void setCapturing(bool value);
    void setSaveDirectory(const QString& directory);
    void setLastCaptureResult(std::optional<CaptureResult> result);
    void setAreaSelectionActive(bool value) { m_isAreaSelectionActive = value; }

private:
    void handleCapturedFile(const QString& filePath);
    uint32_t currentActiveDisplayID() const;
    CaptureContext currentFrontmostContext() const;

    ScreenCaptureManager* m_captureManager = nullptr;
    KeyboardShortcutManager* m_shortcutManager = nullptr;
    QuickAccessManager* m_quickAccessManager = nullptr;
    PostCaptureActionHandler* m_postCaptureHandler = nullptr;
    SandboxFileAccessManager* m_fileAccessManager = nullptr;
    TempCaptureManager* m_tempCaptureManager = nullptr;
    UserDefaults* m_defaults = nullptr;
    DiagnosticLogger* m_logger = nullptr;
    Dependencies m_dependencies;

    bool m_hasPermission = false;
    bool m_isCapturing = false;
    QString m_saveDirectory;
    ImageFormatOption m_selectedFormat = ImageFormatOption::png;
    std::optional<CaptureResult> m_lastCaptureResult;
    bool m_shortcutsEnabled = false;

    bool m_isAreaSelectionActive = false;
    std::optional<QUuid> m_activeAreaSelectionSessionID;
    std::set<uint32_t> m_lazyAreaSnapshotFailedDisplayIDs;

    std::chrono::nanoseconds m_windowHideSettleDelay{16'666'666};
    std::chrono::nanoseconds m_frozenSnapshotWindowHideSettleDelay{16'666'666};
};
