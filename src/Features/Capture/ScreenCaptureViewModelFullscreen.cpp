// The full-screen and active-window commands: no selection overlay, one capture, one result.

#include "Features/Capture/ScreenCaptureViewModel.h"

#include "Services/Capture/ActiveWindowResolver.h"
#include "Services/Capture/PreparedAreaCaptureContext.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Capture/WindowSelectionQueryService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/PostCapture/PostCaptureActionHandler.h"
#include "Shared/Localization/L10nCapture.h"
#include "Shared/Localization/L10nRecording.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

QString formatDetail(const ImageFormat& format)
{
    return format.fileExtension().toString();
}

} // namespace

std::optional<QString> ScreenCaptureViewModel::exportDirectoryForCommand(const QString& abortedLogText)
{
    const std::optional<QString> folder = m_fileAccessManager->ensureExportDirectoryForOperation(L10n::Recording::chooseSaveLocationMessage());
    if (!folder) {
        setLastCaptureResult(CaptureResult::failure(CaptureError::saveFailed(L10n::ScreenCapture::saveLocationPermissionRequired())));
        if (!abortedLogText.isEmpty())
            logger().log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture, abortedLogText);
        return std::nullopt;
    }
    setSaveDirectory(*folder);
    return folder;
}

QString ScreenCaptureViewModel::captureDirectory(const QString& exportDirectory) const
{
    TempCaptureManager& temp = tempCaptureManager() ? *tempCaptureManager() : TempCaptureManager::shared();
    return temp.resolveSaveDirectory(CaptureType::screenshot, exportDirectory);
}

void ScreenCaptureViewModel::captureFullscreen()
{
    QTimer::singleShot(0, this, [this] { runFullscreenCapture(); });
}

void ScreenCaptureViewModel::captureActiveWindow()
{
    QTimer::singleShot(0, this, [this] { runActiveWindowCapture(); });
}

void ScreenCaptureViewModel::runFullscreenCapture()
{
    const uint32_t displayID = currentActiveDisplayID();

    const std::optional<QString> exportDirectory = exportDirectoryForCommand(u"Fullscreen capture aborted: no save location"_s);
    if (!exportDirectory)
        return;

    const CaptureContext context = currentFrontmostContext();
    setCapturing(true);
    logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Fullscreen capture flow started"_s,
                 {{u"displayID"_s, QString::number(displayID)}, {u"format"_s, formatDetail(resolvedFormat())}});

    const bool hideIcons = excludesDesktopIcons();
    const bool hideWidgets = excludesDesktopWidgets();
    const bool includeOwnApp = includesOwnAppInDadevovizas();
    // The content is only needed to leave something out or to place the pointer.
    ShareableContentTask prefetched;
    if (showsCursorInDadevovizas() || hideIcons || hideWidgets)
        prefetched = captureManager().prefetchShareableContent(hideIcons || hideWidgets, false);

    const QString exportFolder = *exportDirectory;
    QPointer<ScreenCaptureViewModel> self(this);
    // Yield once to the other work of the GUI thread before the windows go.
    QTimer::singleShot(0, this, [this, self, displayID, exportFolder, context, prefetched, hideIcons, hideWidgets, includeOwnApp] {
        const std::shared_ptr<HiddenWindowSession> hidden = hideVisibleNormalWindowsIfNeeded(!includeOwnApp);
        const QString folder = captureDirectory(exportFolder);
        afterWindowsSettled(hidden, windowHideSettleDelay(), [self, hidden, displayID, folder, context, prefetched, hideIcons, hideWidgets,
                                                              includeOwnApp] {
            if (!self) {
                hidden->restore();
                return;
            }
            CaptureSwitches switches;
            switches.showCursor = self->showsCursorInDadevovizas();
            switches.excludeDesktopIcons = hideIcons;
            switches.excludeDesktopWidgets = hideWidgets;
            switches.excludeOwnApplication = !includeOwnApp;
            self->captureManager().captureAllDisplays(
                folder, std::nullopt, self->resolvedFormat(), switches, prefetched, std::set<uint32_t>{displayID}, context,
                [self, hidden](MultiDisplayDadevovizaResult result) {
                    if (!self) {
                        hidden->restore();
                        return;
                    }
                    self->setCapturing(false);
                    self->setLastCaptureResult(result.primaryCaptureResult());
                    hidden->restore();
                    if (result.savedURLs.isEmpty())
                        return;
                    self->playCaptureSound();
                    QList<QUrl> urls;
                    for (const QString& path : result.savedURLs)
                        urls.append(QUrl::fromLocalFile(path));
                    PostCaptureActionHandler& handler =
                        self->postCaptureHandler() ? *self->postCaptureHandler() : PostCaptureActionHandler::shared();
                    handler.handleDadevovizaCaptures(urls);
                });
        });
    });
}

void ScreenCaptureViewModel::runActiveWindowCapture()
{
    const std::optional<QString> exportDirectory = exportDirectoryForCommand(u"Active window capture aborted: no save location"_s);
    if (!exportDirectory)
        return;

    setCapturing(true);
    logger().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Active window capture flow started"_s,
                 {{u"format"_s, formatDetail(resolvedFormat())}});

    ShareableContentTask prefetched = captureManager().prefetchShareableContent(false, false);

    // The shared resolver reads the shared engine's platform; another engine gets one of its own
    // for this run.
    ActiveWindowResolver* resolver = &ActiveWindowResolver::shared();
    QObject* runOwner = nullptr;
    if (&captureManager() != &ScreenCaptureManager::shared()) {
        auto* query = new WindowSelectionQueryService(captureManager(), this);
        ActiveWindowResolver::Options options;
        options.query = query;
        options.windows = captureManager().services().windows;
        options.topology = captureManager().services().topology;
        resolver = new ActiveWindowResolver(std::move(options), query);
        runOwner = query;
    }

    const QString exportFolder = *exportDirectory;
    QPointer<ScreenCaptureViewModel> self(this);
    QPointer<QObject> owner(runOwner);
    resolver->resolveActiveWindowTarget(prefetched, [self, owner, exportFolder, prefetched](std::optional<WindowCaptureTarget> target) {
        if (owner)
            owner->deleteLater();
        if (!self)
            return;
        if (!target) {
            self->setCapturing(false);
            // Not a crop failure: say what happened.
            self->setLastCaptureResult(CaptureResult::failure(CaptureError::captureFailed(L10n::ScreenCapture::noActiveWindowToCapture())));
            self->logger().log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture,
                               u"Active window capture failed: no resolvable window"_s);
            return;
        }
        const QString folder = self->captureDirectory(exportFolder);
        const CaptureContext context = self->contextForPID(target->ownerPID, target->title);
        CaptureSwitches switches;
        switches.showCursor = self->showsCursorInDadevovizas();
        switches.excludeDesktopIcons = self->excludesDesktopIcons();
        switches.excludeDesktopWidgets = self->excludesDesktopWidgets();
        switches.excludeOwnApplication = false;
        self->captureManager().captureWindow(*target, folder, std::nullopt, self->resolvedFormat(), switches, prefetched, std::nullopt,
                                             context, [self](CaptureResult result) {
                                                 if (!self)
                                                     return;
                                                 self->setCapturing(false);
                                                 const bool saved = result.isSuccess();
                                                 self->setLastCaptureResult(std::move(result));
                                                 if (saved)
                                                     self->playCaptureSound();
                                             });
    });
}
