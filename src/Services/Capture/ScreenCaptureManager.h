#pragma once

#include "Services/Capture/CaptureContext.h"
#include "Services/Capture/CaptureError.h"
#include "Services/Capture/CaptureRequest.h"
#include "Services/Capture/CaptureResult.h"
#include "Services/Capture/FrozenDisplaySnapshotCapture.h"
#include "Services/Capture/ImageSaveRequest.h"
#include "Services/Capture/ImageSaver.h"
#include "Services/Capture/ImmediateMenuBarPopoverCapture.h"
#include "Services/Capture/ImageFormat.h"
#include "Services/Capture/InstallHealth.h"
#include "Services/Capture/PreparedAreaCaptureContext.h"
#include "Services/Capture/ScreenCapturePermissionGate.h"
#include "Services/Capture/ScreenRecordingPermissionStatus.h"
#include "Services/Capture/ShareableContent.h"
#include "Services/Capture/SharedTask.h"

#include "Platform/ScreenCaptureServices.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <set>

class Clock;
class DiagnosticLogger;
class ImageSaver;
class ShareableContentCache;
class UserDefaults;
class WindowImageCapture;
struct DisplayCapturePayload;
struct DisplayCapturePlan;
struct DisplayPayloadResult;
struct ImmediateQuickLookCapture;
class WindowSelectionQueryService;

// A capture that could not be saved where it was asked to go.
struct UnsavedCapture {
    QImage image;
    CaptureError error;                // why the save failed
    std::optional<QString> keptAt;     // the file it was written to instead
};

// What the capture manager is built on.
struct ScreenCaptureManagerOptions {
    // Required: the platform's capture services (topology, grabber, windows, permission), the
    // settings and the logger.
    ScreenCaptureServices services;
    UserDefaults* defaults = nullptr;
    DiagnosticLogger* logger = nullptr;
    Clock* clock = nullptr;  // none: the system clock
    // Whether the permission is read when the manager is made.
    bool readsPermissionAtCreation = true;
    // Whether a probe starts a fresh copy of the program; without, every probe answers no.
    bool runsPermissionProbe = true;
    // The program the probe starts; empty: this program's own executable.
    QString probeExecutable;
    std::chrono::milliseconds probeTimeout{5000};
    // The settle window at start-up: five waits of this length.
    std::chrono::milliseconds settleInterval{500};
    // The install-health report, refreshed and read at each check; empty: healthy.
    std::function<InstallHealth()> installHealth;
    // Runs a content query off the GUI thread; empty: Qt's global thread pool.
    std::function<void(std::function<void()>)> runInBackground;
    // Shows the user where screen capture is granted; empty: a log entry and `showWarning` with
    // what to do on this system.
    std::function<void()> openScreenRecordingPreferences;
    // Shows a warning to the user (a toast) on the GUI thread; empty: nothing is shown.
    std::function<void(const QString& message)> showWarning;
    // Follow Qt's screens (added, removed, moved, resized) to drop the cached content.
    bool observeScreens = true;
    // Runs a grab and the pixel work after it off the GUI thread; empty: Qt's global thread pool.
    std::function<void(std::function<void()>)> runCaptureInBackground;
    // Our own process, whose windows `excludeOwnApplication` leaves out; none: this process.
    std::optional<int32_t> ownProcessId;
    // A capture whose save failed is written again into the first of the folders this answers
    // that takes it (the temporary captures folder, then one the session can always write), and
    // that file then takes the failed one's place in the result, so that the after-capture
    // actions still show it. The folder that failed is not tried again; none: no second try.
    std::function<QStringList()> unsavedCaptureDirectories;
    // Tells the user of a failed capture save (GUI thread): the error and where the picture was
    // kept, none when the second try failed too. Empty: the failure is only logged and returned.
    std::function<void(const UnsavedCapture&)> reportUnsavedCapture;
    // Asked before each write into an image file (see ImageWriteCheck); empty: all go through.
    ImageWriteCheck imageWriteCheck;
    // Grabs, at the start of a capture, the windows that must show in it (Quick Look windows);
    // answers their painter, or an empty one when none was grabbed. Empty: nothing is grabbed.
    std::function<ImmediateWindowPainter()> grabImmediateWindows;
};

// The screen capture engine's one object (GUI thread): the published permission and capture
// state, the capture-completed event, and the capture calls. The permission and its availability
// gate (run first by every capture call) live in a ScreenCapturePermissionGate, the content
// queries in a ShareableContentCache, window pixels in a WindowImageCapture; the manager
// republishes and delegates.
//
// Asynchronous operations take a continuation that runs on the GUI thread; one whose manager is
// gone is dropped.
class ScreenCaptureManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(ScreenRecordingPermissionStatus permissionStatus READ permissionStatus NOTIFY permissionStatusChanged)
    Q_PROPERTY(bool hasPermission READ hasPermission NOTIFY hasPermissionChanged)
    Q_PROPERTY(bool requiresRelaunchToActivate READ requiresRelaunchToActivate NOTIFY requiresRelaunchToActivateChanged)
    Q_PROPERTY(bool isCapturing READ isCapturing WRITE setCapturing NOTIFY isCapturingChanged)

public:
    using Options = ScreenCaptureManagerOptions;

    explicit ScreenCaptureManager(Options options = {}, QObject* parent = nullptr);
    ~ScreenCaptureManager() override;

    // The process's manager over the real platform, made on first use (App's wiring builds it).
    static ScreenCaptureManager& shared();

    ScreenRecordingPermissionStatus permissionStatus() const { return m_permission->status(); }
    bool hasPermission() const { return m_permission->hasPermission(); }
    bool requiresRelaunchToActivate() const { return m_permission->requiresRelaunchToActivate(); }
    bool isCapturing() const { return m_isCapturing; }
    // Set by the capture calls between their availability check and their result.
    void setCapturing(bool capturing);
    bool hasPromptedScreenRecordingThisSession() const { return m_permission->hasPromptedThisSession(); }

    ScreenCapturePermissionGate& permissionGate() const { return *m_permission; }
    ShareableContentCache& shareableContentCache() const { return *m_content; }

    // --- Availability gate

    // No error when capturing is possible, else the error to report. Re-checks the permission and
    // prompts at most once per run of the program.
    void ensureCaptureAvailability(std::function<void(std::optional<CaptureError>)> done);

    // --- Permission

    // Whether the launch task that asked for a check was cancelled; read during the settle window.
    using CancellationCheck = ScreenCapturePermissionGate::CancellationCheck;
    // Evaluates and publishes the permission. With `settleAtStartup`, a permission not yet seen is
    // waited for during a short settle window.
    void checkPermission(bool settleAtStartup, std::function<void()> done = {}, CancellationCheck isCancelled = {});
    // Asks for access, republishes the state and answers hasPermission().
    void requestPermission(std::function<void(bool)> done = {});
    // Publishes the state for a system answer and keeps the content caches in step.
    void updatePermissionStatus(bool systemGranted);
    // Whether a freshly started copy of the program may capture; concurrent callers share one probe.
    void probeScreenCapturePermission(std::function<void(bool)> done);
    bool isProbeRunning() const { return m_permission->isProbeRunning(); }
    // Shows the user where the permission is given (see Options).
    void openScreenRecordingPreferences();

    // --- Saving

    // Names, encodes and writes the request's image in its folder (see ImageSaver). `completion` gets
    // the written file's path. When the save fails the picture is kept and the user told (see
    // Options): `completion` then gets the file it was kept in, or the failure when it could not
    // be kept in a file.
    void saveImage(const ImageSaveRequest& request, std::function<void(std::expected<QString, CaptureError>)> completion);
    ImageSaver& imageSaver() const { return *m_saver; }
    // Replaces the options' unsavedCaptureDirectories and reportUnsavedCapture.
    void setUnsavedCaptureHandling(std::function<QStringList()> directories, std::function<void(const UnsavedCapture&)> report);

    // --- Frozen display snapshots

    // One whole image of every asked display, keyed by display id, after the availability check;
    // isCapturing() holds while they are taken.
    void captureDisplaySnapshots(const DisplaySnapshotRequest& request, ShareableContentTask prefetchedContentTask,
                                 std::function<void(std::expected<FrozenSnapshots, CaptureError>)> done);
    // The snapshots of `displayIDs`, cut to `rect` (bottom-left global points) as one image;
    // no availability check and no capturing flag of its own.
    void captureAreaComposite(const QRectF& rect, const std::set<uint32_t>& displayIDs, const CaptureSwitches& switches,
                              ShareableContentTask prefetchedContentTask,
                              std::function<void(std::expected<FrozenAreaCropResult, CaptureError>)> done);

    // --- Area capture (rectangles in bottom-left global points)

    // Captures the area at the full pixel density of its display (an area across displays through
    // the composite) and saves it as `request` says with the capture-completed event.
    void captureArea(const QRectF& rect, const CaptureRequest& request, std::function<void(CaptureResult)> done);
    // The area as an image, without the pointer and without saving; none when it cannot be cut.
    void captureAreaAsImage(const QRectF& rect, const CaptureSwitches& switches, ShareableContentTask prefetchedContentTask,
                            std::function<void(std::expected<std::optional<QImage>, CaptureError>)> done);
    // After the availability check, the area prepared once for repeated captures of it.
    void prepareAreaCapture(const QRectF& rect, const CaptureSwitches& switches, ShareableContentTask prefetchedContentTask,
                            std::function<void(std::expected<PreparedAreaCaptureContext, CaptureError>)> done);
    // One frame of the prepared area; none when the crop is empty or cannot be cut.
    void capturePreparedArea(const PreparedAreaCaptureContext& context,
                             std::function<void(std::expected<std::optional<PreparedAreaCaptureResult>, CaptureError>)> done);
    AreaStreamConfiguration makeAreaStreamConfiguration(const PreparedAreaCaptureContext& context, int maximumFrameRate,
                                                        bool showsCursor) const;

    // --- Window capture

    // The window alone at its display's pixel density, trimmed of its transparent margin, and
    // saved with the capture-completed event. A popover missing from the shareable content is
    // saved from `immediateMenuBarPopoverCapture`, else grabbed on its own; whatever cannot be
    // captured alone falls back to an area capture of the target's frame (with the same request).
    void captureWindow(const WindowCaptureTarget& target, const CaptureRequest& request,
                       std::optional<ImmediateMenuBarPopoverCapture> immediateMenuBarPopoverCapture,
                       std::function<void(CaptureResult)> done);

    // --- Whole displays

    // The targeted displays (every display without a target set), captured concurrently and saved
    // as one file each without the capture-completed event.
    void captureAllDisplays(const CaptureRequest& request, std::optional<std::set<uint32_t>> targetDisplayIDs,
                            std::function<void(MultiDisplayDadevovizaResult)> done);

    // --- Shareable content

    // The cached task of the mode (a new one when none or when forced); none without permission.
    ShareableContentTask prefetchShareableContent(bool includeDesktopWindows, bool forceRefresh);
    // A task of one new query, not cached.
    ShareableContentTask fetchShareableContent(bool includeDesktopWindows);
    // The content for one capture: the given task, else the cache, else a forced refresh, else
    // (without permission) a direct query. Only the last attempt's error reaches `done`.
    void loadShareableContent(ShareableContentTask prefetchedContentTask, bool includeDesktopWindows,
                              std::function<void(const ShareableContentResult&)> done);
    const std::optional<ShareableContentCacheEntry>& shareableContentCacheEntry(ShareableContentCacheMode mode) const;
    void setShareableContentCacheEntry(std::optional<ShareableContentCacheEntry> entry, ShareableContentCacheMode mode);
    // Clears the entry of `mode`, or of both modes when none. A running fetch goes on.
    void invalidateShareableContentCache(std::optional<ShareableContentCacheMode> mode = std::nullopt);

    // Displays were added, removed, moved or resized: drops both caches on the next turn of the
    // event loop.
    void screenParametersChanged();

    const ScreenCaptureServices& services() const { return m_services; }
    DiagnosticLogger& logger() const { return m_logger; }

    // --- Immediate window grabs

    // The preview windows painted over an image of one whole display whose frame is
    // `screenFrame` (bottom-left global points), later ones on top; `baseImage` itself when there
    // is nothing to paint.
    static QImage imageByCompositingQuickLookWindows(const QImage& baseImage, const QRectF& screenFrame,
                                                     const std::vector<ImmediateQuickLookCapture>& captures);
    // Paints each display's grabs (in grab order) into its images; empty when there are none.
    static ImmediateWindowPainter quickLookPainter(std::vector<ImmediateQuickLookCapture> captures);

    // Whose windows `excludeOwnApplication` leaves out: the option, else this process.
    std::optional<int32_t> ownProcessId() const;

signals:
    void permissionStatusChanged(const ScreenRecordingPermissionStatus& status);
    void hasPermissionChanged(bool hasPermission);
    void requiresRelaunchToActivateChanged(bool requiresRelaunch);
    void isCapturingChanged(bool isCapturing);

private:
    // After a failed save: another try in the folders of the options, and the report.
    void keepUnsavedCapture(const ImageSaveRequest& failed, const CaptureError& error,
                            std::function<void(std::expected<QString, CaptureError>)> completion);
    // Writes the picture into the first of `folders` that takes it; `report` then gets the file
    // (none when every folder failed) and `completion` it or `error`.
    void keepInFallback(const ImageSaveRequest& failed, QStringList folders,
                        std::function<void(const std::optional<QString>&)> report,
                        std::function<void(std::expected<QString, CaptureError>)> completion, const CaptureError& error);
    // Keeps the content caches in step with a newly published permission.
    void permissionStatusUpdated();
    void makePreparedAreaCaptureContext(const QRectF& rect, const CaptureSwitches& switches,
                                        ShareableContentTask prefetchedContentTask, double minimumOutputScaleFactor,
                                        std::function<void(std::expected<PreparedAreaCaptureContext, CaptureError>)> done);
    void captureDisplayPayloads(std::vector<DisplayCapturePlan> plans, ImmediateWindowPainter quickLookCaptures,
                                std::function<void(std::vector<DisplayPayloadResult>)> done);
    void saveDisplayPayloads(std::vector<DisplayCapturePayload> payloads, const CaptureRequest& request,
                             std::function<void(QStringList savedURLs, QHash<uint32_t, CaptureError> failures)> done);
    // The screens as the desktop lists them; empty when they cannot be read.
    ScreenTopology currentScreens() const;
    ImmediateWindowPainter grabImmediateWindows() const;
    FrozenDisplaySnapshotCapture::Dependencies frozenDependencies(std::shared_ptr<const ShareableContent> content,
                                                                   ImmediateWindowPainter painter) const;
    template <class T>
    std::shared_ptr<SharedTask<T>> inBackground(std::function<T()> work);
    WindowSelectionQueryService& windowQueries();
    // The resolved window as the window list has it now. The content it was resolved from may be
    // older than the window's last move or resize (a cached list has no age), and its frame is
    // what a window is cut from the screen by, or measured by when grabbed alone.
    void windowWhereItIsNow(std::optional<WindowInfo> listed, std::function<void(std::optional<WindowInfo>)> done);

    ScreenCaptureServices m_services;
    UserDefaults& m_defaults;
    DiagnosticLogger& m_logger;
    Clock& m_clock;
    Options m_options;

    bool m_isCapturing = false;
    bool m_toldWindowsNotAlone = false;
    std::unique_ptr<ImageSaver> m_saver;
    std::unique_ptr<ShareableContentCache> m_content;
    std::unique_ptr<ScreenCapturePermissionGate> m_permission;
    std::unique_ptr<WindowImageCapture> m_windowImages;
    WindowSelectionQueryService* m_windowQueries = nullptr;
};
