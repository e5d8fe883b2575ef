#include "Services/Capture/ScreenCaptureManager.h"

#include "Common/Components/AppToastManager.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Services/Capture/CaptureCompletionPublisher.h"
#include "Services/Capture/ImageSaver.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/L10n.h"

#include <QCoreApplication>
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
    , m_saver(std::make_unique<ImageSaver>(*m_captureCompleted, m_clock))
{
    if (m_options.observeScreens)
        observeScreens();
    if (m_options.isTestHost)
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

ScreenCaptureManager& ScreenCaptureManager::shared()
{
    static ScreenCaptureManager* manager = new ScreenCaptureManager();
    return *manager;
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
    if (m_options.isTestHost || executable.isEmpty() || !info.isFile() || !info.isExecutable()) {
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
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        AppToastManager::shared().show(hint, AppToastStyle::warning, AppToastPosition::bottomCenter, 5.0,
                                       AppToastVariant::regular, AppToastIconMode::symbol);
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
