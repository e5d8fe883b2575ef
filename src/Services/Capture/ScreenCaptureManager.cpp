#include "Services/Capture/ScreenCaptureManager.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/DisplayGeometry.h"
#include "Services/Capture/CaptureOutputNaming.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Capture/ImageSaver.h"
#include "Services/Capture/MultiDisplayCapture.h"
#include "Services/Capture/QuickLookWindowCompositing.h"
#include "Services/Capture/ShareableContentCache.h"
#include "Services/Capture/WindowCaptureImagePath.h"
#include "Services/Capture/WindowImageCapture.h"
#include "Services/Capture/WindowSelectionQueryService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/PermissionRow.h"
#include "Shared/Localization/Texts/ScreenCapture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QThreadPool>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcScreenCaptureManager, "dezavovuru.ScreenCaptureManager")

ScreenCaptureManager::ScreenCaptureManager(Options options, QObject* parent)
    : QObject(parent)
    , m_services(std::move(options.services))
    , m_defaults(*options.defaults)
    , m_logger(*options.logger)
    , m_clock(options.clock ? *options.clock : Clock::system())
    , m_options(std::move(options))
    , m_saver(std::make_unique<ImageSaver>(m_clock, m_logger, CaptureOutputNaming::imageBaseNameResolver(m_defaults),
                                           m_options.imageWriteCheck))
{
    Q_ASSERT(m_options.defaults && m_options.logger);
    m_content = std::make_unique<ShareableContentCache>(ShareableContentCache::Dependencies{
        .topology = m_services.topology,
        .windows = m_services.windows,
        .clock = &m_clock,
        .logger = &m_logger,
        .hasPermission = [this] { return hasPermission(); },
        .runInBackground = m_options.runInBackground,
    });
    m_permission = std::make_unique<ScreenCapturePermissionGate>(ScreenCapturePermissionGate::Dependencies{
        .permission = m_services.permission,
        .installHealth = m_options.installHealth,
        .runsProbe = m_options.runsPermissionProbe,
        .probeExecutable = m_options.probeExecutable,
        .probeTimeout = m_options.probeTimeout,
        .settleInterval = m_options.settleInterval,
        .queryContent = [this] { return m_content->fetch(false); },
        .openPreferences = [this] { openScreenRecordingPreferences(); },
    });
    m_windowImages = std::make_unique<WindowImageCapture>(WindowImageCapture::Dependencies{
        .grabber = m_services.grabber,
        .logger = &m_logger,
        .runInBackground = m_options.runCaptureInBackground,
    });
    connect(m_permission.get(), &ScreenCapturePermissionGate::permissionStatusChanged, this, &ScreenCaptureManager::permissionStatusChanged);
    connect(m_permission.get(), &ScreenCapturePermissionGate::hasPermissionChanged, this, &ScreenCaptureManager::hasPermissionChanged);
    connect(m_permission.get(), &ScreenCapturePermissionGate::requiresRelaunchToActivateChanged, this,
            &ScreenCaptureManager::requiresRelaunchToActivateChanged);
    connect(m_permission.get(), &ScreenCapturePermissionGate::statusUpdated, this, &ScreenCaptureManager::permissionStatusUpdated);

    if (m_options.observeScreens)
        m_content->observeScreens();
    if (m_options.readsPermissionAtCreation)
        m_permission->readInitialPermission();
}

ScreenCaptureManager::~ScreenCaptureManager() = default;

void ScreenCaptureManager::screenParametersChanged()
{
    m_content->screenParametersChanged();
}

// --- Published state

void ScreenCaptureManager::setCapturing(bool capturing)
{
    if (m_isCapturing == capturing)
        return;
    m_isCapturing = capturing;
    emit isCapturingChanged(capturing);
}

// --- Availability gate and permission

void ScreenCaptureManager::ensureCaptureAvailability(std::function<void(std::optional<CaptureError>)> done)
{
    m_permission->ensureCaptureAvailability(std::move(done));
}

void ScreenCaptureManager::checkPermission(bool settleAtStartup, std::function<void()> done, CancellationCheck isCancelled)
{
    m_permission->check(settleAtStartup, std::move(done), std::move(isCancelled));
}

void ScreenCaptureManager::requestPermission(std::function<void(bool)> done)
{
    m_permission->request(std::move(done));
}

void ScreenCaptureManager::updatePermissionStatus(bool systemGranted)
{
    m_permission->update(systemGranted);
}

void ScreenCaptureManager::permissionStatusUpdated()
{
    if (!hasPermission()) {
        m_content->invalidate();
        return;
    }
    if (requiresRelaunchToActivate())
        return;
    m_content->prefetch(false, false);
    if (m_defaults.get(CaptureSettingKeys::hideDesktopIcons) || m_defaults.get(CaptureSettingKeys::hideDesktopWidgets))
        m_content->prefetch(true, false);
}

void ScreenCaptureManager::probeScreenCapturePermission(std::function<void(bool)> done)
{
    m_permission->probe(std::move(done));
}

void ScreenCaptureManager::openScreenRecordingPreferences()
{
    if (m_options.openScreenRecordingPreferences) {
        m_options.openScreenRecordingPreferences();
        return;
    }
    const QString hint = L10n::PermissionRow::screenRecordingUnavailableHint();
    m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture, u"Screen capture is not available"_s,
                 {{u"display"_s, qEnvironmentVariable("DISPLAY")}});
    qCWarning(lcScreenCaptureManager).noquote() << hint;
    if (m_options.showWarning)
        m_options.showWarning(hint);
}

// --- Saving

void ScreenCaptureManager::saveImage(const ImageSaveRequest& request,
                                     std::function<void(std::expected<QString, CaptureError>)> completion)
{
    QPointer<ScreenCaptureManager> self(this);
    m_saver->saveImage(request, [self, request, completion = std::move(completion)](std::expected<QString, CaptureError> saved) mutable {
        if (saved || !self) {
            if (completion)
                completion(std::move(saved));
            return;
        }
        self->keepUnsavedCapture(request, saved.error(), std::move(completion));
    });
}

void ScreenCaptureManager::setUnsavedCaptureHandling(std::function<QStringList()> directories,
                                                     std::function<void(const UnsavedCapture&)> report)
{
    m_options.unsavedCaptureDirectories = std::move(directories);
    m_options.reportUnsavedCapture = std::move(report);
}

void ScreenCaptureManager::keepUnsavedCapture(const ImageSaveRequest& failed, const CaptureError& error,
                                              std::function<void(std::expected<QString, CaptureError>)> completion)
{
    const auto report = [this, image = failed.image, error](const std::optional<QString>& keptAt) {
        m_logger.log(keptAt ? DiagnosticLogLevel::warning : DiagnosticLogLevel::error, DiagnosticLogCategory::capture,
                     keptAt ? u"Unsaved capture kept as a temporary file"_s : u"Unsaved capture could not be kept as a file"_s,
                     keptAt ? DiagnosticContext{{u"file"_s, QFileInfo(*keptAt).fileName()}} : DiagnosticContext{});
        if (m_options.reportUnsavedCapture)
            m_options.reportUnsavedCapture(UnsavedCapture{image, error, keptAt});
    };
    QStringList fallbacks;
    const QString failedFolder = QFileInfo(failed.saveDirectory).absoluteFilePath();
    for (const QString& folder : m_options.unsavedCaptureDirectories ? m_options.unsavedCaptureDirectories() : QStringList())
        if (!folder.isEmpty() && QFileInfo(folder).absoluteFilePath() != failedFolder && !fallbacks.contains(folder))
            fallbacks.append(folder);
    keepInFallback(failed, std::move(fallbacks), report, std::move(completion), error);
}

void ScreenCaptureManager::keepInFallback(const ImageSaveRequest& failed, QStringList folders,
                                          std::function<void(const std::optional<QString>&)> report,
                                          std::function<void(std::expected<QString, CaptureError>)> completion,
                                          const CaptureError& error)
{
    if (folders.isEmpty()) {
        report(std::nullopt);
        if (completion)
            completion(std::unexpected(error));
        return;
    }
    QPointer<ScreenCaptureManager> self(this);
    ImageSaveRequest retry = failed;
    retry.saveDirectory = folders.takeFirst();
    m_saver->saveImage(retry, [self, failed, folders = std::move(folders), error, report = std::move(report),
                               completion = std::move(completion)](std::expected<QString, CaptureError> kept) mutable {
        if (!self) {
            if (completion)
                completion(kept ? std::move(kept) : std::unexpected(error));
            return;
        }
        if (kept) {
            report(*kept);
            if (completion)
                completion(std::move(kept));
            return;
        }
        self->keepInFallback(failed, std::move(folders), std::move(report), std::move(completion), error);
    });
}

// --- Shareable content

const std::optional<ShareableContentCacheEntry>& ScreenCaptureManager::shareableContentCacheEntry(ShareableContentCacheMode mode) const
{
    return m_content->entry(mode);
}

void ScreenCaptureManager::setShareableContentCacheEntry(std::optional<ShareableContentCacheEntry> entry, ShareableContentCacheMode mode)
{
    m_content->setEntry(std::move(entry), mode);
}

void ScreenCaptureManager::invalidateShareableContentCache(std::optional<ShareableContentCacheMode> mode)
{
    m_content->invalidate(mode);
}

ShareableContentTask ScreenCaptureManager::prefetchShareableContent(bool includeDesktopWindows, bool forceRefresh)
{
    return m_content->prefetch(includeDesktopWindows, forceRefresh);
}

ShareableContentTask ScreenCaptureManager::fetchShareableContent(bool includeDesktopWindows)
{
    return m_content->fetch(includeDesktopWindows);
}

void ScreenCaptureManager::loadShareableContent(ShareableContentTask prefetchedContentTask, bool includeDesktopWindows,
                                                std::function<void(const ShareableContentResult&)> done)
{
    m_content->load(std::move(prefetchedContentTask), includeDesktopWindows, std::move(done));
}

// --- Immediate window grabs

QImage ScreenCaptureManager::imageByCompositingQuickLookWindows(const QImage& baseImage, const QRectF& screenFrame,
                                                                const std::vector<ImmediateQuickLookCapture>& captures)
{
    return ::imageByCompositingQuickLookWindows(baseImage, screenFrame, captures);
}

ScreenCaptureManager& ScreenCaptureManager::shared()
{
    return ProcessWiring<&ScreenCaptureManager::shared>::make();
}

ImmediateWindowPainter ScreenCaptureManager::quickLookPainter(std::vector<ImmediateQuickLookCapture> captures)
{
    return ::quickLookPainter(std::move(captures));
}

// --- Capturing

template <class T>
std::shared_ptr<SharedTask<T>> ScreenCaptureManager::inBackground(std::function<T()> work)
{
    auto task = SharedTask<T>::create();
    // The work holds what it needs, not the manager; its result returns to the GUI thread and
    // finishes the task even when the manager is gone (the manager's continuations are dropped).
    auto job = [task, work = std::move(work)] {
        T result = work();
        QMetaObject::invokeMethod(QCoreApplication::instance(), [task, result = std::move(result)]() mutable { task->finish(std::move(result)); },
                                  Qt::QueuedConnection);
    };
    if (m_options.runCaptureInBackground)
        m_options.runCaptureInBackground(std::move(job));
    else
        QThreadPool::globalInstance()->start(std::move(job));
    return task;
}

ScreenTopology ScreenCaptureManager::currentScreens() const
{
    auto topology = m_services.topology->currentTopology();
    return topology ? *std::move(topology) : ScreenTopology{};
}

std::optional<int32_t> ScreenCaptureManager::ownProcessId() const
{
    return m_options.ownProcessId ? m_options.ownProcessId : std::optional<int32_t>(int32_t(QCoreApplication::applicationPid()));
}

ImmediateWindowPainter ScreenCaptureManager::grabImmediateWindows() const
{
    return m_options.grabImmediateWindows ? m_options.grabImmediateWindows() : ImmediateWindowPainter{};
}

FrozenDisplaySnapshotCapture::Dependencies ScreenCaptureManager::frozenDependencies(std::shared_ptr<const ShareableContent> content,
                                                                                     ImmediateWindowPainter painter) const
{
    FrozenDisplaySnapshotCapture::Dependencies deps = FrozenDisplaySnapshotCapture::defaultDependencies(m_services);
    deps.defaults = &m_defaults;
    deps.logger = &m_logger;
    deps.ownProcessId = ownProcessId();
    deps.loadContent = [content = std::move(content)](bool) -> ShareableContentResult { return content; };
    deps.grabImmediateWindows = [painter = std::move(painter)] { return painter; };
    return deps;
}

namespace {

CaptureError contentError(const ShareableContentResult& content)
{
    return content ? CaptureError::noDisplayFound() : CaptureError::captureFailed(content.error().description());
}

// An error on its way out of an area capture: a capture failure keeps its reason, any other
// error becomes one whose reason is its description.
CaptureError asCaptureFailure(const CaptureError& error)
{
    return error.kind() == CaptureError::Kind::captureFailed ? error : CaptureError::captureFailed(error.description());
}

DisplaySnapshotRequest snapshotRequest(const CaptureSwitches& switches, std::optional<std::set<uint32_t>> displayIDs)
{
    return {std::move(displayIDs), switches.showCursor, switches.excludeDesktopIcons, switches.excludeDesktopWidgets,
            switches.excludeOwnApplication};
}

bool includesDesktopWindows(bool excludeDesktopIcons, bool excludeDesktopWidgets)
{
    return excludeDesktopIcons || excludeDesktopWidgets;
}

} // namespace

void ScreenCaptureManager::captureDisplaySnapshots(const DisplaySnapshotRequest& request, ShareableContentTask prefetchedContentTask,
                                                   std::function<void(std::expected<FrozenSnapshots, CaptureError>)> done)
{
    ensureCaptureAvailability([this, request, prefetchedContentTask, done = std::move(done)](std::optional<CaptureError> error) {
        if (error) {
            done(std::unexpected(*error));
            return;
        }
        setCapturing(true);
        m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Frozen display snapshot capture started"_s);
        auto finish = [this, done](std::expected<FrozenSnapshots, CaptureError> result) {
            setCapturing(false);
            done(std::move(result));
        };
        // Windows that close when our overlay takes the focus are grabbed before anything else.
        ImmediateWindowPainter painter = grabImmediateWindows();
        loadShareableContent(prefetchedContentTask, includesDesktopWindows(request.excludeDesktopIcons, request.excludeDesktopWidgets),
                             [this, request, painter, finish](const ShareableContentResult& content) {
                                 if (!content || !*content) {
                                     finish(std::unexpected(contentError(content)));
                                     return;
                                 }
                                 auto deps = frozenDependencies(*content, painter);
                                 inBackground<std::expected<FrozenSnapshots, CaptureError>>([deps, request, content = *content] {
                                     return FrozenDisplaySnapshotCapture(deps).captureDisplaySnapshotsCore(request, *content,
                                                                                                           deps.grabImmediateWindows());
                                 })->then(this, finish);
                             });
    });
}

void ScreenCaptureManager::captureAreaComposite(const QRectF& rect, const std::set<uint32_t>& displayIDs, const CaptureSwitches& switches,
                                                ShareableContentTask prefetchedContentTask,
                                                std::function<void(std::expected<FrozenAreaCropResult, CaptureError>)> done)
{
    ImmediateWindowPainter painter = grabImmediateWindows();
    loadShareableContent(std::move(prefetchedContentTask), includesDesktopWindows(switches.excludeDesktopIcons, switches.excludeDesktopWidgets),
                         [this, rect, displayIDs, switches, painter, done = std::move(done)](const ShareableContentResult& content) {
                             if (!content || !*content) {
                                 done(std::unexpected(contentError(content)));
                                 return;
                             }
                             auto deps = frozenDependencies(*content, painter);
                             inBackground<std::expected<FrozenAreaCropResult, CaptureError>>([deps, rect, displayIDs, switches] {
                                 return FrozenDisplaySnapshotCapture(deps).captureAreaComposite(rect, displayIDs,
                                                                                                snapshotRequest(switches, std::nullopt));
                             })->then(this, done);
                         });
}

// --- Area capture

void ScreenCaptureManager::makePreparedAreaCaptureContext(const QRectF& rect, const CaptureSwitches& switches,
                                                          ShareableContentTask prefetchedContentTask, double minimumOutputScaleFactor,
                                                          std::function<void(std::expected<PreparedAreaCaptureContext, CaptureError>)> done)
{
    ImmediateWindowPainter painter = grabImmediateWindows();
    loadShareableContent(std::move(prefetchedContentTask), includesDesktopWindows(switches.excludeDesktopIcons, switches.excludeDesktopWidgets),
                         [this, rect, switches, minimumOutputScaleFactor, painter, done = std::move(done)](const ShareableContentResult& content) {
                             if (!content || !*content) {
                                 done(std::unexpected(contentError(content)));
                                 return;
                             }
                             const ScreenTopology screens = currentScreens();
                             const AreaPreparationInputs inputs{screens, **content, ownProcessId(), m_defaults, painter, {}};
                             done(::makePreparedAreaCaptureContext(rect, switches, minimumOutputScaleFactor, inputs, m_logger));
                         });
}

void ScreenCaptureManager::prepareAreaCapture(const QRectF& rect, const CaptureSwitches& switches, ShareableContentTask prefetchedContentTask,
                                              std::function<void(std::expected<PreparedAreaCaptureContext, CaptureError>)> done)
{
    ensureCaptureAvailability([this, rect, switches, prefetchedContentTask, done = std::move(done)](std::optional<CaptureError> error) {
        if (error) {
            done(std::unexpected(*error));
            return;
        }
        makePreparedAreaCaptureContext(rect, switches, prefetchedContentTask, 1.0, done);
    });
}

void ScreenCaptureManager::capturePreparedArea(
    const PreparedAreaCaptureContext& context,
    std::function<void(std::expected<std::optional<PreparedAreaCaptureResult>, CaptureError>)> done)
{
    using Result = std::expected<std::optional<PreparedAreaCaptureResult>, CaptureError>;
    inBackground<Result>([grabber = m_services.grabber, context, logger = &m_logger]() -> Result {
        auto captured = ::capturePreparedArea(*grabber, context, *logger);
        if (!captured)
            return std::unexpected(CaptureError::captureFailed(captured.error().description()));
        return *std::move(captured);
    })->then(this, std::move(done));
}

AreaStreamConfiguration ScreenCaptureManager::makeAreaStreamConfiguration(const PreparedAreaCaptureContext& context, int maximumFrameRate,
                                                                          bool showsCursor) const
{
    return ::makeAreaStreamConfiguration(context, maximumFrameRate, showsCursor, m_defaults);
}

void ScreenCaptureManager::captureAreaAsImage(const QRectF& rect, const CaptureSwitches& switches, ShareableContentTask prefetchedContentTask,
                                              std::function<void(std::expected<std::optional<QImage>, CaptureError>)> done)
{
    CaptureSwitches hidden = switches;
    hidden.showCursor = false;
    ensureCaptureAvailability([this, rect, hidden, prefetchedContentTask, done = std::move(done)](std::optional<CaptureError> error) {
        if (error) {
            done(std::unexpected(*error));
            return;
        }
        const std::set<uint32_t> ids = displayIDsIntersecting(currentScreens(), rect);
        if (ids.size() >= 2) {
            captureAreaComposite(rect, ids, hidden, prefetchedContentTask, [done](std::expected<FrozenAreaCropResult, CaptureError> crop) {
                if (!crop)
                    done(std::unexpected(crop.error()));
                else
                    done(std::optional<QImage>(std::move(crop->image)));
            });
            return;
        }
        makePreparedAreaCaptureContext(rect, hidden, prefetchedContentTask, 1.0,
                                       [this, done](std::expected<PreparedAreaCaptureContext, CaptureError> prepared) {
                                           if (!prepared) {
                                               done(std::unexpected(prepared.error()));
                                               return;
                                           }
                                           capturePreparedArea(*prepared, [done](auto captured) {
                                               if (!captured)
                                                   done(std::unexpected(captured.error()));
                                               else if (!*captured)
                                                   done(std::optional<QImage>());
                                               else
                                                   done(std::optional<QImage>(std::move((*captured)->image)));
                                           });
                                       });
    });
}

void ScreenCaptureManager::captureArea(const QRectF& rect, const CaptureRequest& request, std::function<void(CaptureResult)> done)
{
    ensureCaptureAvailability([=, this](std::optional<CaptureError> error) {
        const CaptureSwitches& switches = request.switches;
        if (error) {
            done(CaptureResult::failure(*error));
            return;
        }
        setCapturing(true);
        m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
                     u"Area capture started %1x%2"_s.arg(qint64(rect.width())).arg(qint64(rect.height())));

        auto finish = [this, done](CaptureResult result) {
            setCapturing(false);
            done(std::move(result));
        };
        auto fail = [this, finish](const CaptureError& error) {
            const CaptureError failure = asCaptureFailure(error);
            m_logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture, u"Area capture failed: "_s + failure.reason());
            finish(CaptureResult::failure(failure));
        };
        auto save = [this, request, finish](const QImage& image, double scaleFactor) {
            saveImage(ImageSaveRequest{.image = image,
                                       .saveDirectory = request.saveDirectory,
                                       .fileName = request.fileName,
                                       .format = request.format,
                                       .scaleFactor = scaleFactor,
                                       .context = request.context},
                      [finish](std::expected<QString, CaptureError> saved) {
                          finish(saved ? CaptureResult::success(*saved) : CaptureResult::failure(saved.error()));
                      });
        };

        const std::set<uint32_t> ids = displayIDsIntersecting(currentScreens(), rect);
        if (ids.size() >= 2) {
            const QRectF r = rect.normalized();
            m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Area capture spans multiple displays, using composite path"_s,
                         {{u"displayCount"_s, int(ids.size())},
                          {u"rect"_s, u"%1,%2 %3x%4"_s.arg(qint64(r.x())).arg(qint64(r.y())).arg(qint64(r.width())).arg(qint64(r.height()))}});
            captureAreaComposite(rect, ids, switches, request.prefetchedContentTask,
                                 [fail, save](std::expected<FrozenAreaCropResult, CaptureError> crop) {
                                     if (!crop)
                                         fail(crop.error());
                                     else
                                         save(crop->image, crop->scaleFactor);
                                 });
            return;
        }
        makePreparedAreaCaptureContext(rect, switches, request.prefetchedContentTask, 1.0,
                                       [this, fail, save, finish](std::expected<PreparedAreaCaptureContext, CaptureError> prepared) {
                                           if (!prepared) {
                                               fail(prepared.error());
                                               return;
                                           }
                                           capturePreparedArea(*prepared, [fail, save, finish](auto captured) {
                                               if (!captured)
                                                   fail(captured.error());
                                               else if (!*captured)
                                                   finish(CaptureResult::failure(
                                                       CaptureError::captureFailed(L10n::ScreenCapture::failedToCropCapturedImage())));
                                               else
                                                   save((*captured)->image, (*captured)->scaleFactor);
                                           });
                                       });
    });
}

// --- Whole displays

void ScreenCaptureManager::captureAllDisplays(const CaptureRequest& request, std::optional<std::set<uint32_t>> targetDisplayIDs,
                                              std::function<void(MultiDisplayDadevovizaResult)> done)
{
    const CaptureSwitches& switches = request.switches;
    uint32_t fallbackID = 0;
    if (targetDisplayIDs && !targetDisplayIDs->empty()) {
        fallbackID = *targetDisplayIDs->begin();
    } else {
        const ScreenTopology screens = currentScreens();
        if (const DisplayInfo* main = screens.mainDisplay())
            fallbackID = main->id;
    }
    auto early = [fallbackID](CaptureError error) {
        MultiDisplayDadevovizaResult result;
        result.failures.insert(fallbackID, std::move(error));
        return result;
    };

    ensureCaptureAvailability([=, this](std::optional<CaptureError> error) {
        if (error) {
            done(early(*error));
            return;
        }
        setCapturing(true);
        ImmediateWindowPainter painter = grabImmediateWindows();
        const bool desktop = includesDesktopWindows(switches.excludeDesktopIcons, switches.excludeDesktopWidgets);
        loadShareableContent(request.prefetchedContentTask, desktop, [=, this](const ShareableContentResult& content) {
            if (!content) {
                m_logger.logError(DiagnosticLogCategory::capture, content.error(), u"Multi-display fullscreen capture failed"_s);
                setCapturing(false);
                done(early(CaptureError::captureFailed(content.error().description())));
                return;
            }
            const std::vector<DisplayCaptureTarget> targets =
                *content ? makeDisplayCaptureTargets(currentScreens(), **content, targetDisplayIDs) : std::vector<DisplayCaptureTarget>{};
            if (targets.empty()) {
                setCapturing(false);
                done(early(CaptureError::noDisplayFound()));
                return;
            }

            auto acquisition = std::make_shared<QElapsedTimer>();
            acquisition->start();
            std::vector<DisplayCapturePlan> plans;
            for (const DisplayCaptureTarget& target : targets)
                plans.push_back(makeDisplayCapturePlan(target, switches, ownProcessId(), m_defaults));

            const int displayCount = int(targets.size());
            captureDisplayPayloads(std::move(plans), painter, [=, this](std::vector<DisplayPayloadResult> results) {
                const qint64 acquisitionMs = acquisition->elapsed();
                auto failures = std::make_shared<QHash<uint32_t, CaptureError>>();
                std::vector<DisplayCapturePayload> payloads;
                for (DisplayPayloadResult& r : results) {
                    if (r.payload)
                        payloads.push_back(*std::move(r.payload));
                    else
                        failures->insert(r.displayID, r.payload.error());
                }
                auto saving = std::make_shared<QElapsedTimer>();
                saving->start();
                saveDisplayPayloads(std::move(payloads), request,
                                    [=, this](QStringList savedURLs, QHash<uint32_t, CaptureError> saveFailures) {
                                        const qint64 saveMs = saving->elapsed();
                                        for (auto it = saveFailures.cbegin(); it != saveFailures.cend(); ++it)
                                            failures->insert(it.key(), it.value());
                                        MultiDisplayDadevovizaResult result;
                                        result.savedURLs = std::move(savedURLs);
                                        result.failures = *failures;
                                        result.acquisitionMilliseconds = int(acquisitionMs);
                                        result.saveMilliseconds = int(saveMs);
                                        const bool selected = targetDisplayIDs.has_value();
                                        // Nothing saved: a failure, with the first display's reason.
                                        const bool failed = result.savedURLs.isEmpty() && !result.failures.isEmpty();
                                        const QString scope = selected ? u"Selected-display fullscreen capture"_s
                                                                       : u"Multi-display fullscreen capture"_s;
                                        const DiagnosticLogLevel level = failed                 ? DiagnosticLogLevel::error
                                                                         : acquisitionMs <= 50 ? DiagnosticLogLevel::info
                                                                                               : DiagnosticLogLevel::warning;
                                        m_logger.log(level, DiagnosticLogCategory::capture,
                                                     failed ? scope + u" failed: "_s + result.primaryCaptureResult().error()->description()
                                                            : scope + u" completed"_s,
                                                     {{u"captureScope"_s, selected ? u"selected-displays"_s : u"all-displays"_s},
                                                      {u"displayCount"_s, displayCount},
                                                      {u"savedCount"_s, int(result.savedURLs.size())},
                                                      {u"failureCount"_s, int(result.failures.size())},
                                                      {u"acquisition_ms"_s, result.acquisitionMilliseconds},
                                                      {u"save_ms"_s, result.saveMilliseconds},
                                                      {u"target_ms"_s, u"50"_s},
                                                      {u"perfect_ms"_s, u"30"_s}});
                                        setCapturing(false);
                                        done(std::move(result));
                                    });
            });
        });
    });
}

void ScreenCaptureManager::captureDisplayPayloads(std::vector<DisplayCapturePlan> plans, ImmediateWindowPainter quickLookCaptures,
                                                  std::function<void(std::vector<DisplayPayloadResult>)> done)
{
    struct Gather {
        std::vector<DisplayPayloadResult> results;
        size_t expected = 0;
    };
    auto gather = std::make_shared<Gather>();
    gather->expected = plans.size();
    if (plans.empty()) {
        done({});
        return;
    }
    // One grab per display, all started at once; results arrive in completion order.
    for (DisplayCapturePlan& plan : plans) {
        inBackground<DisplayPayloadResult>([grabber = m_services.grabber, plan = std::move(plan), quickLookCaptures] {
            return captureDisplayPayload(*grabber, plan, quickLookCaptures);
        })->then(this, [gather, done](const DisplayPayloadResult& result) {
            gather->results.push_back(result);
            if (gather->results.size() < gather->expected)
                return;
            std::stable_sort(gather->results.begin(), gather->results.end(), displayPayloadResultOrder);
            done(std::move(gather->results));
        });
    }
}

void ScreenCaptureManager::saveDisplayPayloads(std::vector<DisplayCapturePayload> payloads, const CaptureRequest& request,
                                               std::function<void(QStringList, QHash<uint32_t, CaptureError>)> done)
{
    if (payloads.empty()) {
        done({}, {});
        return;
    }
    // Every display shares one base name, resolved once.
    const QString baseName = m_saver->resolveBaseName(request.fileName, m_clock.now(), request.context);
    const bool several = payloads.size() != 1;

    struct Gather {
        std::vector<std::pair<int, QString>> saved;
        QHash<uint32_t, CaptureError> failures;
        size_t pending = 0;
    };
    auto gather = std::make_shared<Gather>();
    gather->pending = payloads.size();
    for (const DisplayCapturePayload& payload : payloads) {
        saveImage(ImageSaveRequest{.image = payload.image,
                                   .saveDirectory = request.saveDirectory,
                                   .fileName = displayFileName(baseName, payload.order, several),
                                   .format = request.format,
                                   .scaleFactor = payload.scaleFactor,
                                   .context = request.context},
                  [gather, done, order = payload.order, id = payload.displayID](std::expected<QString, CaptureError> result) {
                      if (result)
                          gather->saved.emplace_back(order, *result);
                      else
                          gather->failures.insert(id, result.error());
                      if (--gather->pending > 0)
                          return;
                      std::stable_sort(gather->saved.begin(), gather->saved.end(),
                                       [](const auto& a, const auto& b) { return a.first < b.first; });
                      QStringList urls;
                      for (const auto& [order, url] : gather->saved)
                          urls.push_back(url);
                      done(std::move(urls), std::move(gather->failures));
                  });
    }
}

// --- Window capture

WindowSelectionQueryService& ScreenCaptureManager::windowQueries()
{
    if (!m_windowQueries)
        m_windowQueries = new WindowSelectionQueryService(*this, this);
    return *m_windowQueries;
}

void ScreenCaptureManager::captureWindow(const WindowCaptureTarget& target, const CaptureRequest& request,
                                         std::optional<ImmediateMenuBarPopoverCapture> immediateMenuBarPopoverCapture,
                                         std::function<void(CaptureResult)> done)
{
    ensureCaptureAvailability([=, this](std::optional<CaptureError> error) {
        if (error) {
            done(CaptureResult::failure(*error));
            return;
        }
        setCapturing(true);
        const DiagnosticContext windowContext{{u"windowID"_s, QString::number(target.windowID)}};
        m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Window capture started"_s, windowContext);

        auto finish = [this, done](CaptureResult result) {
            setCapturing(false);
            done(std::move(result));
        };
        auto save = [this, request, finish](const QImage& image, double scaleFactor) {
            saveImage(ImageSaveRequest{.image = image,
                                       .saveDirectory = request.saveDirectory,
                                       .fileName = request.fileName,
                                       .format = request.format,
                                       .scaleFactor = scaleFactor,
                                       .context = request.context},
                      [finish](std::expected<QString, CaptureError> saved) {
                          finish(saved ? CaptureResult::success(*saved) : CaptureResult::failure(saved.error()));
                      });
        };
        // A window is captured on its own, whatever covers it: where its area stands in, windows
        // of ours over it (a panel, a card, a toast) are left out, unless it is one of ours (or
        // whose it is is not known).
        CaptureRequest areaRequest = request;
        if (const std::optional<int32_t> own = ownProcessId(); own && target.ownerPID && *target.ownerPID != *own)
            areaRequest.switches.excludeOwnApplication = true;
        auto areaFallback = [this, areaRequest, finish](const QRectF& frame) { captureArea(frame, areaRequest, finish); };

        using WindowImage = WindowImageCapture::WindowImage;
        auto captureResolved = [=, this](std::optional<WindowInfo> window) {
            switch (WindowCaptureImagePaths::resolve(target.kind, window.has_value(), immediateMenuBarPopoverCapture.has_value())) {
            case WindowCaptureImagePath::shareableWindow:
                // Where no window is grabbed alone (Wayland; X11 without a compositing manager) it
                // is its area: known ahead, so no failure of a capture, and said once a run.
                if (!m_services.grabber || !m_services.grabber->canGrabWindowsAlone()) {
                    if (!std::exchange(m_toldWindowsNotAlone, true))
                        m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
                                     u"Windows are not captured alone here; falling back to rect capture"_s, windowContext);
                    areaFallback(currentScreens().bottomLeftFromRootPixels(QRectF(window->frame)));
                    return;
                }
                m_windowImages->captureWindow(*window, currentScreens(), target, request.switches.showCursor,
                                              [=, this](std::expected<WindowImage, CaptureError> image) {
                                                  if (image) {
                                                      save(image->image, image->scaleFactor);
                                                      return;
                                                  }
                                                  m_logger.logError(DiagnosticLogCategory::capture, image.error(),
                                                                    u"Exact window capture failed; falling back to rect capture"_s);
                                                  // The window's own pixels, not its frame grown to whole points.
                                                  areaFallback(currentScreens().bottomLeftFromRootPixels(QRectF(window->frame)));
                                              });
                return;
            case WindowCaptureImagePath::retainedMenuBarPopover:
                save(immediateMenuBarPopoverCapture->image, std::max(immediateMenuBarPopoverCapture->scaleFactor, 1.0));
                return;
            case WindowCaptureImagePath::liveMenuBarPopover:
                m_windowImages->captureMenuBarPopover(target, [=, this](std::optional<WindowImage> image) {
                    if (image) {
                        save(image->image, image->scaleFactor);
                        return;
                    }
                    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
                                 u"Menu bar popover Core Graphics capture failed; falling back to area capture"_s, windowContext);
                    areaFallback(target.frame);
                });
                return;
            case WindowCaptureImagePath::areaFallback:
                m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
                             u"Window missing from shareable content; falling back to area capture"_s, windowContext);
                areaFallback(target.frame);
                return;
            }
        };
        windowQueries().resolveWindow(target.windowID, request.prefetchedContentTask, [this, captureResolved](std::optional<WindowInfo> listed) {
            windowWhereItIsNow(std::move(listed), captureResolved);
        });
    });
}

void ScreenCaptureManager::windowWhereItIsNow(std::optional<WindowInfo> listed, std::function<void(std::optional<WindowInfo>)> done)
{
    if (!listed || !m_services.windows) {
        done(std::move(listed));
        return;
    }
    inBackground<std::optional<WindowInfo>>([windows = m_services.windows, listed]() -> std::optional<WindowInfo> {
        std::vector<WindowInfo> shown = windows->windows(WindowListOptions{});
        for (WindowInfo& now : shown)
            if (now.windowId == listed->windowId)
                return std::move(now);
        // Gone from a list that could be read: closed since it was listed, where its frame then may
        // be another window's by now. A list that cannot be read leaves it as it was listed.
        if (!shown.empty())
            return std::nullopt;
        return listed;
    })->then(this, std::move(done));
}
