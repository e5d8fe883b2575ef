#include "Services/Capture/ScreenCaptureManager.h"

#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Services/Capture/CaptureCompletionPublisher.h"
#include "Services/Capture/DisplayGeometry.h"
#include "Services/Capture/CaptureOutputNaming.h"
#include "Services/Capture/ImageSaver.h"
#include "Services/Capture/MultiDisplayCapture.h"
#include "Services/Capture/WindowSelectionQueryService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/L10nCapture.h"
#include "Shared/Localization/L10nPermissions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcScreenCaptureManager, "dezavovuru.ScreenCaptureManager")

namespace {

constexpr int kSettleSleeps = 5;

ScreenCaptureServices withDefaults(ScreenCaptureServices services)
{
    if (!services.topology || !services.grabber || !services.windows || !services.permission) {
        const ScreenCaptureServices& real = ScreenCaptureServices::shared();
        if (!services.topology)
            services.topology = real.topology;
        if (!services.grabber)
            services.grabber = real.grabber;
        if (!services.windows)
            services.windows = real.windows;
        if (!services.permission)
            services.permission = real.permission;
    }
    return services;
}

} // namespace

std::optional<int> screenCaptureGrantedCheckExitCode(const QStringList& arguments, ScreenCapturePermission& permission)
{
    if (!arguments.contains(kCheckScreenCaptureGrantedArgument))
        return std::nullopt;
    return permission.preflight() ? 0 : 1;
}

ScreenCaptureManager::ScreenCaptureManager(Options options, QObject* parent)
    : QObject(parent)
    , m_services(withDefaults(std::move(options.services)))
    , m_defaults(options.defaults ? *options.defaults : UserDefaults::shared())
    , m_logger(options.logger ? *options.logger : DiagnosticLogger::shared())
    , m_clock(options.clock ? *options.clock : Clock::system())
    , m_options(std::move(options))
    , m_captureCompleted(std::make_unique<CaptureCompletionPublisher>())
    , m_saver(std::make_unique<ImageSaver>(*m_captureCompleted, m_clock, CaptureOutputNaming::imageBaseNameResolver(m_defaults)))
{
    if (m_options.observeScreens)
        observeScreens();
    if (!m_options.readsPermissionAtCreation)
        return;
    if (!preflight())
        return;
    setRequiresRelaunchToActivate(false);
    updatePermissionStatus(true);
}

ScreenCaptureManager::~ScreenCaptureManager()
{
    // A probe still running ends here, without answering into a manager that is going away.
    for (QProcess* process : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        process->disconnect();
        process->kill();
        process->waitForFinished(1000);
        delete process;
    }
}

void ScreenCaptureManager::observeScreens()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    auto watch = [this](QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, &ScreenCaptureManager::screenParametersChanged);
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ScreenCaptureManager::screenParametersChanged);
    };
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    connect(app, &QGuiApplication::screenAdded, this, [this, watch](QScreen* screen) {
        watch(screen);
        screenParametersChanged();
    });
    connect(app, &QGuiApplication::screenRemoved, this, &ScreenCaptureManager::screenParametersChanged);
    connect(app, &QGuiApplication::primaryScreenChanged, this, &ScreenCaptureManager::screenParametersChanged);
}

void ScreenCaptureManager::screenParametersChanged()
{
    QMetaObject::invokeMethod(this, [this] { invalidateShareableContentCache(); }, Qt::QueuedConnection);
}

// --- Published state

void ScreenCaptureManager::setPermissionStatus(const ScreenRecordingPermissionStatus& status)
{
    if (m_permissionStatus == status)
        return;
    m_permissionStatus = status;
    emit permissionStatusChanged(status);
}

void ScreenCaptureManager::setHasPermission(bool value)
{
    if (m_hasPermission == value)
        return;
    m_hasPermission = value;
    emit hasPermissionChanged(value);
}

void ScreenCaptureManager::setRequiresRelaunchToActivate(bool value)
{
    if (m_requiresRelaunchToActivate == value)
        return;
    m_requiresRelaunchToActivate = value;
    emit requiresRelaunchToActivateChanged(value);
}

void ScreenCaptureManager::setCapturing(bool capturing)
{
    if (m_isCapturing == capturing)
        return;
    m_isCapturing = capturing;
    emit isCapturingChanged(capturing);
}

// --- Availability gate

void ScreenCaptureManager::ensureCaptureAvailability(std::function<void(std::optional<CaptureError>)> done)
{
    checkPermission(false, [this, done = std::move(done)] {
        switch (m_permissionStatus.kind()) {
        case ScreenRecordingPermissionStatus::Kind::granted:
            done(std::nullopt);
            return;
        case ScreenRecordingPermissionStatus::Kind::grantedButUnavailableDueToAppIdentity:
            done(CaptureError::unavailable(m_permissionStatus.reason()));
            return;
        case ScreenRecordingPermissionStatus::Kind::notGranted:
            break;
        }
        if (m_hasPromptedScreenRecordingThisSession) {
            done(CaptureError::permissionDenied());
            return;
        }
        m_hasPromptedScreenRecordingThisSession = true;
        requestPermission([this, done](bool granted) {
            if (granted)
                done(std::nullopt);
            else if (m_permissionStatus.kind() == ScreenRecordingPermissionStatus::Kind::grantedButUnavailableDueToAppIdentity)
                done(CaptureError::unavailable(m_permissionStatus.reason()));  // granted now, but the install has issues
            else
                done(CaptureError::permissionDenied());
        });
    });
}

// --- Permission

InstallHealth ScreenCaptureManager::refreshInstallHealth()
{
    m_installHealth = m_options.installHealth ? m_options.installHealth() : InstallHealth{};
    return m_installHealth;
}

bool ScreenCaptureManager::preflight()
{
    return m_services.permission->preflight();
}

void ScreenCaptureManager::checkPermission(bool settleAtStartup, std::function<void()> done, CancellationCheck isCancelled)
{
    refreshInstallHealth();
    if (preflight()) {
        finishCheck(CheckOutcome::granted, done);
        return;
    }
    probeScreenCapturePermission([this, settleAtStartup, done = std::move(done), isCancelled = std::move(isCancelled)](bool probed) {
        if (preflight())
            finishCheck(CheckOutcome::granted, done);
        else if (probed)
            finishCheck(CheckOutcome::grantedPendingRelaunch, done);
        else if (settleAtStartup)
            settle(1, done, isCancelled);
        else
            finishCheck(CheckOutcome::notGranted, done);
    });
}

void ScreenCaptureManager::settle(int sleep, std::function<void()> done, CancellationCheck isCancelled)
{
    if (isCancelled && isCancelled()) {
        finishCheck(CheckOutcome::notGranted, done);
        return;
    }
    QTimer::singleShot(m_options.settleInterval, this, [this, sleep, done = std::move(done), isCancelled = std::move(isCancelled)] {
        if (preflight()) {
            finishCheck(CheckOutcome::granted, done);
            return;
        }
        if (sleep < kSettleSleeps) {
            settle(sleep + 1, done, isCancelled);
            return;
        }
        // The final check after the window: the preflight again, else one more probe.
        if (preflight()) {
            finishCheck(CheckOutcome::granted, done);
            return;
        }
        probeScreenCapturePermission([this, done](bool probed) {
            if (preflight())
                finishCheck(CheckOutcome::granted, done);
            else
                finishCheck(probed ? CheckOutcome::grantedPendingRelaunch : CheckOutcome::notGranted, done);
        });
    });
}

void ScreenCaptureManager::finishCheck(CheckOutcome outcome, const std::function<void()>& done)
{
    setRequiresRelaunchToActivate(outcome == CheckOutcome::grantedPendingRelaunch);
    updatePermissionStatus(outcome != CheckOutcome::notGranted);
    if (done)
        done();
}

void ScreenCaptureManager::requestPermission(std::function<void(bool)> done)
{
    auto answer = [this, done = std::move(done)] {
        if (done)
            done(m_hasPermission);
    };
    refreshInstallHealth();
    if (preflight()) {
        setRequiresRelaunchToActivate(false);
        updatePermissionStatus(true);
        answer();
        return;
    }
    m_hasPromptedScreenRecordingThisSession = true;
    // Reading the content is how a system with a prompt shows it to a program not yet granted.
    fetchShareableContent(false)->then(this, [this, answer](const ShareableContentResult& content) {
        if (content) {
            setRequiresRelaunchToActivate(false);
            updatePermissionStatus(true);
            answer();
            return;
        }
        probeScreenCapturePermission([this, answer](bool probed) {
            if (probed) {
                setRequiresRelaunchToActivate(true);
                updatePermissionStatus(true);
                answer();
                return;
            }
            if (!m_services.permission->request())
                openScreenRecordingPreferences();
            checkPermission(false, answer);
        });
    });
}

void ScreenCaptureManager::updatePermissionStatus(bool systemGranted)
{
    if (!systemGranted) {
        setPermissionStatus(ScreenRecordingPermissionStatus::notGranted());
        setHasPermission(false);
        invalidateShareableContentCache();
        return;
    }
    m_hasPromptedScreenRecordingThisSession = false;
    if (!m_installHealth.isHealthy()) {
        setPermissionStatus(ScreenRecordingPermissionStatus::grantedButUnavailableDueToAppIdentity(m_installHealth.summary()));
        setHasPermission(false);
        invalidateShareableContentCache();
        return;
    }
    setPermissionStatus(ScreenRecordingPermissionStatus::granted());
    setHasPermission(true);
    if (m_requiresRelaunchToActivate)
        return;
    prefetchShareableContent(false, false);
    if (m_defaults.boolValue(u"hideDesktopIcons"_s).value_or(false) || m_defaults.boolValue(u"hideDesktopWidgets"_s).value_or(false))
        prefetchShareableContent(true, false);
}

void ScreenCaptureManager::probeScreenCapturePermission(std::function<void(bool)> done)
{
    if (m_activeProbeTask) {
        m_activeProbeTask->then(this, std::move(done));
        return;
    }
    auto task = SharedTask<bool>::create();
    m_activeProbeTask = task;
    task->then(this, std::move(done));
    performSubprocessProbe([this, task](bool granted) {
        if (m_activeProbeTask == task)
            m_activeProbeTask.reset();
        task->finish(granted);
    });
}

void ScreenCaptureManager::performSubprocessProbe(std::function<void(bool)> done)
{
    const QString executable = m_options.probeExecutable.isEmpty() ? QCoreApplication::applicationFilePath() : m_options.probeExecutable;
    const QFileInfo info(executable);
    if (!m_options.runsPermissionProbe || executable.isEmpty() || !info.isFile() || !info.isExecutable()) {
        done(false);
        return;
    }

    // The program itself, never a shell; its output is not read.
    auto* process = new QProcess(this);
    process->setProgram(info.absoluteFilePath());
    process->setArguments({kCheckScreenCaptureGrantedArgument});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    auto* deadline = new QTimer(process);
    deadline->setSingleShot(true);

    auto answered = std::make_shared<bool>(false);
    auto answer = [process, answered, done = std::move(done)](bool granted) {
        if (*answered)
            return;
        *answered = true;
        process->disconnect();
        process->deleteLater();
        done(granted);
    };
    connect(process, &QProcess::finished, this, [answer](int exitCode, QProcess::ExitStatus status) {
        answer(status == QProcess::NormalExit && exitCode == 0);
    });
    connect(process, &QProcess::errorOccurred, this, [answer](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            answer(false);
    });
    connect(deadline, &QTimer::timeout, this, [process, answer] {
        process->kill();
        process->waitForFinished(1000);
        answer(false);
    });
    deadline->start(m_options.probeTimeout);
    process->start();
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

void ScreenCaptureManager::saveImage(const QImage& image, const QString& directory, const std::optional<QString>& fileName,
                                     ImageFormat format, std::optional<double> scaleFactor, bool emitCompletion,
                                     const CaptureContext& context, std::function<void(std::expected<QString, CaptureError>)> completion)
{
    m_saver->saveImage(image, directory, fileName, format, scaleFactor, emitCompletion, context, std::move(completion));
}

// --- Shareable content

std::optional<ShareableContentCacheEntry>& ScreenCaptureManager::cacheSlot(ShareableContentCacheMode mode)
{
    return mode == ShareableContentCacheMode::standard ? m_standardShareableContentCache : m_desktopInclusiveShareableContentCache;
}

const std::optional<ShareableContentCacheEntry>& ScreenCaptureManager::shareableContentCacheEntry(ShareableContentCacheMode mode) const
{
    return mode == ShareableContentCacheMode::standard ? m_standardShareableContentCache : m_desktopInclusiveShareableContentCache;
}

void ScreenCaptureManager::setShareableContentCacheEntry(std::optional<ShareableContentCacheEntry> entry, ShareableContentCacheMode mode)
{
    cacheSlot(mode) = std::move(entry);
}

void ScreenCaptureManager::invalidateShareableContentCache(std::optional<ShareableContentCacheMode> mode)
{
    if (!mode || *mode == ShareableContentCacheMode::standard)
        m_standardShareableContentCache.reset();
    if (!mode || *mode == ShareableContentCacheMode::desktopInclusive)
        m_desktopInclusiveShareableContentCache.reset();
}

ShareableContentTask ScreenCaptureManager::prefetchShareableContent(bool includeDesktopWindows, bool forceRefresh)
{
    if (!m_hasPermission)
        return nullptr;
    const ShareableContentCacheMode mode = shareableContentCacheMode(includeDesktopWindows);
    if (!forceRefresh) {
        if (const auto& entry = shareableContentCacheEntry(mode))
            return entry->task;
    }
    ShareableContentTask task = makeShareableContentPrefetchTask(includeDesktopWindows);
    setShareableContentCacheEntry(ShareableContentCacheEntry{mode, task}, mode);
    return task;
}

ShareableContentTask ScreenCaptureManager::makeShareableContentPrefetchTask(bool includeDesktopWindows)
{
    return fetchShareableContent(includeDesktopWindows);
}

ShareableContentTask ScreenCaptureManager::fetchShareableContent(bool includeDesktopWindows)
{
    auto task = SharedTask<ShareableContentResult>::create();
    const ShareableContentCacheMode mode = shareableContentCacheMode(includeDesktopWindows);
    // The query holds the platform, not the manager; its result returns to the GUI thread and
    // finishes the task even when the manager is gone.
    auto query = [topology = m_services.topology, windows = m_services.windows, mode, task] {
        ShareableContentResult result = queryShareableContent(*topology, *windows, mode);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [task, result = std::move(result)]() mutable { task->finish(std::move(result)); },
                                  Qt::QueuedConnection);
    };
    if (m_options.runInBackground)
        m_options.runInBackground(std::move(query));
    else
        QThreadPool::globalInstance()->start(std::move(query));
    return task;
}

void ScreenCaptureManager::loadShareableContent(ShareableContentTask prefetchedContentTask, bool includeDesktopWindows,
                                                std::function<void(const ShareableContentResult&)> done)
{
    const ShareableContentCacheMode mode = shareableContentCacheMode(includeDesktopWindows);
    const QDateTime startedAt = m_clock.now();
    auto succeed = [this, mode, startedAt, done](QStringView source, const ShareableContentResult& content) {
        logShareableContentLoad(mode, source, startedAt);
        done(content);
    };

    // Steps 4 and 5: a forced refresh, else (no permission) a direct query.
    auto refresh = [this, includeDesktopWindows, mode, succeed, done] {
        if (ShareableContentTask forced = prefetchShareableContent(includeDesktopWindows, true)) {
            forced->then(this, [this, mode, succeed, done](const ShareableContentResult& content) {
                if (content) {
                    succeed(u"refreshed", content);
                    return;
                }
                invalidateShareableContentCache(mode);
                done(content);
            });
            return;
        }
        fetchShareableContent(includeDesktopWindows)->then(this, [succeed, done](const ShareableContentResult& content) {
            if (content)
                succeed(u"direct", content);
            else
                done(content);
        });
    };

    // Step 3: the cached task, or a new one when the cache is empty.
    auto cached = [this, includeDesktopWindows, mode, succeed, refresh] {
        if (ShareableContentTask task = prefetchShareableContent(includeDesktopWindows, false)) {
            task->then(this, [this, mode, succeed, refresh](const ShareableContentResult& content) {
                if (content) {
                    succeed(u"cached", content);
                    return;
                }
                invalidateShareableContentCache(mode);
                qCDebug(lcScreenCaptureManager) << "Cached shareable content failed; forcing refresh";
                refresh();
            });
            return;
        }
        refresh();
    };

    // Step 2: the caller's own prefetch.
    if (prefetchedContentTask) {
        prefetchedContentTask->then(this, [this, mode, succeed, cached](const ShareableContentResult& content) {
            if (content) {
                succeed(u"prefetch", content);
                return;
            }
            invalidateShareableContentCache(mode);
            qCDebug(lcScreenCaptureManager) << "Prefetched shareable content failed; refetching current content";
            cached();
        });
        return;
    }
    cached();
}

void ScreenCaptureManager::logShareableContentLoad(ShareableContentCacheMode mode, QStringView source, const QDateTime& startedAt)
{
    if (!m_logger.isEnabled())
        return;
    const qint64 duration = std::max<qint64>(0, startedAt.msecsTo(m_clock.now()));
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"Shareable content loaded"_s,
                 {{u"mode"_s, toRaw(mode)}, {u"source"_s, source}, {u"duration_ms"_s, duration}});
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

void ScreenCaptureManager::captureArea(const QRectF& rect, const QString& saveDirectory, const std::optional<QString>& fileName,
                                       ImageFormat format, const CaptureSwitches& switches, ShareableContentTask prefetchedContentTask,
                                       const CaptureContext& context, std::function<void(CaptureResult)> done)
{
    ensureCaptureAvailability([=, this](std::optional<CaptureError> error) {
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
        auto save = [this, saveDirectory, fileName, format, context, finish](const QImage& image, double scaleFactor) {
            saveImage(image, saveDirectory, fileName, format, scaleFactor, true, context,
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
            captureAreaComposite(rect, ids, switches, prefetchedContentTask,
                                 [fail, save](std::expected<FrozenAreaCropResult, CaptureError> crop) {
                                     if (!crop)
                                         fail(crop.error());
                                     else
                                         save(crop->image, crop->scaleFactor);
                                 });
            return;
        }
        makePreparedAreaCaptureContext(rect, switches, prefetchedContentTask, 1.0,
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

void ScreenCaptureManager::captureAllDisplays(const QString& saveDirectory, const std::optional<QString>& fileName, ImageFormat format,
                                              const CaptureSwitches& switches, ShareableContentTask prefetchedContentTask,
                                              std::optional<std::set<uint32_t>> targetDisplayIDs, const CaptureContext& context,
                                              std::function<void(MultiDisplayDadevovizaResult)> done)
{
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
        loadShareableContent(prefetchedContentTask, desktop, [=, this](const ShareableContentResult& content) {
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
                saveDisplayPayloads(std::move(payloads), saveDirectory, fileName, format, context,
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
                                        m_logger.log(acquisitionMs <= 50 ? DiagnosticLogLevel::info : DiagnosticLogLevel::warning,
                                                     DiagnosticLogCategory::capture,
                                                     selected ? u"Selected-display fullscreen capture completed"_s
                                                              : u"Multi-display fullscreen capture completed"_s,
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

void ScreenCaptureManager::saveDisplayPayloads(std::vector<DisplayCapturePayload> payloads, const QString& directory,
                                               const std::optional<QString>& baseFileName, ImageFormat format, const CaptureContext& context,
                                               std::function<void(QStringList, QHash<uint32_t, CaptureError>)> done)
{
    if (payloads.empty()) {
        done({}, {});
        return;
    }
    // Every display shares one base name, resolved once.
    const QString baseName = m_saver->resolveBaseName(baseFileName, m_clock.now(), context);
    const bool several = payloads.size() != 1;

    struct Gather {
        std::vector<std::pair<int, QString>> saved;
        QHash<uint32_t, CaptureError> failures;
        size_t pending = 0;
    };
    auto gather = std::make_shared<Gather>();
    gather->pending = payloads.size();
    for (const DisplayCapturePayload& payload : payloads) {
        saveImage(payload.image, directory, displayFileName(baseName, payload.order, several), format, payload.scaleFactor, false, context,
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
