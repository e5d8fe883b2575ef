#include "Services/Configuration/VuroConfigurationSyncCoordinator.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/VuroConfigurationAutoImporter.h"
#include "Services/Configuration/VuroConfigurationService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/RawValueTable.h"

#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;
using Kind = VuroConfigurationSyncCoordinator::Status::Kind;

namespace {

QString statusName(VuroConfigurationSyncStatus status)
{
    switch (status) {
    case VuroConfigurationSyncStatus::alreadyCurrent: return u"alreadyCurrent"_s;
    case VuroConfigurationSyncStatus::synced: return u"synced"_s;
    case VuroConfigurationSyncStatus::needsConfirmation: return u"needsConfirmation"_s;
    case VuroConfigurationSyncStatus::permissionRequired: return u"permissionRequired"_s;
    }
    return {};
}

} // namespace

// MARK: - Timer

QtVuroConfigurationSyncTimer::QtVuroConfigurationSyncTimer() : m_timer(std::make_unique<QTimer>())
{
    m_timer->setSingleShot(true);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] {
        if (m_fire)
            std::exchange(m_fire, {})();
    });
}

QtVuroConfigurationSyncTimer::~QtVuroConfigurationSyncTimer() = default;

void QtVuroConfigurationSyncTimer::start(std::chrono::milliseconds interval, std::function<void()> fire)
{
    m_fire = std::move(fire);
    m_timer->start(interval);
}

void QtVuroConfigurationSyncTimer::cancel()
{
    m_timer->stop();
    m_fire = {};
}

// MARK: - Coordinator

namespace {

using ConfigurationSyncReason = VuroConfigurationSyncCoordinator::Reason;
constexpr std::array kConfigurationSyncReasonRaws{
    std::pair{ConfigurationSyncReason::appLaunch, QStringView(u"appLaunch")},
    std::pair{ConfigurationSyncReason::appTerminate, QStringView(u"appTerminate")},
    std::pair{ConfigurationSyncReason::defaultsChanged, QStringView(u"defaultsChanged")},
    std::pair{ConfigurationSyncReason::explicitChange, QStringView(u"explicitChange")},
    std::pair{ConfigurationSyncReason::manual, QStringView(u"manual")},
    std::pair{ConfigurationSyncReason::openConfig, QStringView(u"openConfig")},
};

} // namespace

QString VuroConfigurationSyncCoordinator::toRaw(Reason reason)
{
    return RawValueTable::rawOf(kConfigurationSyncReasonRaws, reason).toString();
}

VuroConfigurationSyncCoordinator::VuroConfigurationSyncCoordinator(Dependencies d, QObject* parent)
    : QObject(parent), m_defaults(d.defaults), m_operations(std::move(d.operations)),
      m_isAreaSelectionPresenting(std::move(d.isAreaSelectionPresenting)), m_logger(d.logger), m_clock(d.clock),
      m_debounceInterval(std::max(d.debounceInterval, std::chrono::milliseconds::zero())),
      m_timer(d.timer ? std::move(d.timer) : std::make_unique<QtVuroConfigurationSyncTimer>()),
      m_backgroundSyncFailed(std::move(d.backgroundSyncFailed))
{
    if (!m_operations.syncManagedConfigIfSafeInBackground) {
        // Stands in for the background run: the synchronous one, answered on a later turn.
        m_operations.syncManagedConfigIfSafeInBackground = [this](std::function<void(SyncResult)> done) {
            QPointer<VuroConfigurationSyncCoordinator> self(this);
            QMetaObject::invokeMethod(
                this,
                [self, done = std::move(done)] {
                    if (self)
                        done(self->m_operations.syncManagedConfigIfSafe());
                },
                Qt::QueuedConnection);
        };
    }
}

VuroConfigurationSyncCoordinator::~VuroConfigurationSyncCoordinator()
{
    m_timer->cancel();
}

VuroConfigurationSyncCoordinator::Operations VuroConfigurationSyncCoordinator::operations(VuroConfigurationService& service,
                                                                                          QObject* context)
{
    Operations operations;
    operations.syncManagedConfigIfSafe = [&service] { return service.syncManagedConfigIfSafe(); };
    operations.syncManagedConfigIfSafeInBackground = [&service, context](std::function<void(SyncResult)> done) {
        service.syncManagedConfigIfSafeInBackground(std::move(done), context);
    };
    operations.syncCurrentSettings = [&service](const std::optional<QString>& file, const std::optional<QString>& expected) {
        return service.syncManagedConfigToCurrentSettingsIfUnchanged(file, expected);
    };
    operations.currentSettingsSignature = [&service] { return VuroConfigurationAutoImporter::contentSignature(service.exportTOML()); };
    return operations;
}

void VuroConfigurationSyncCoordinator::setStatus(Status status)
{
    m_status = std::move(status);
    publishStatus();
}

void VuroConfigurationSyncCoordinator::setImportFailure(std::optional<QString> message)
{
    m_importFailure = std::move(message);
    // An earlier run's failure is older news than this import's.
    if (m_importFailure && m_status.kind == Kind::failed)
        m_status = {};
    publishStatus();
}

void VuroConfigurationSyncCoordinator::publishStatus()
{
    Status shown = m_status;
    // The file still holds what was refused: only a run under way, a missing grant or a newer
    // failure says more. A run that writes the file, or finds it current, drops the failure first.
    const bool saysMore = shown.kind == Kind::syncing || shown.kind == Kind::needsPermission || shown.kind == Kind::failed;
    if (m_importFailure && !saysMore)
        shown = {Kind::failed, {}, {}, *m_importFailure};
    if (shown == m_shownStatus)
        return;
    m_shownStatus = std::move(shown);
    emit statusChanged();
}

void VuroConfigurationSyncCoordinator::start()
{
    if (m_isStarted)
        return;
    m_isStarted = true;
    m_defaultsObserver = connect(
        &m_defaults, &UserDefaults::changed, this,
        [this](const QString&) {
            // A change made while a run is under way, such as the run's own record of the text it
            // wrote, only asks for the follow-up, which the run's end drops when the export did
            // not move: the run's result stays on show.
            if (QThread::currentThread() == thread() && isSyncing()) {
                m_needsFollowUpSync = true;
                return;
            }
            // Any other change, made on any thread or inside another component's work, schedules
            // on a later GUI turn.
            QMetaObject::invokeMethod(this, [this] { scheduleSync(Reason::defaultsChanged); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

void VuroConfigurationSyncCoordinator::stop()
{
    m_timer->cancel();
    m_hasPendingDebounce = false;
    if (m_defaultsObserver)
        disconnect(m_defaultsObserver);
    m_defaultsObserver = {};
    m_isStarted = false;
    m_activeSyncCount = 0;
    m_needsFollowUpSync = false;
    m_latestStatusSequence = ++m_nextSyncSequence;
    setStatus({});
}

void VuroConfigurationSyncCoordinator::scheduleSync(Reason reason)
{
    if (!m_isStarted)
        return;
    if (isSyncing()) {
        m_needsFollowUpSync = true;
        return;
    }
    m_timer->cancel();
    if (m_status.kind != Kind::scheduled)
        m_statusBeforeWait = m_status;
    setStatus({Kind::scheduled});
    m_hasPendingDebounce = true;
    QPointer<VuroConfigurationSyncCoordinator> self(this);
    // The wait's failure is logged as this function's: the wait is its work.
    m_timer->start(m_debounceInterval, [self, reason, where = std::source_location::current()] {
        if (self)
            self->debouncedSyncFired(reason, where);
    });
}

void VuroConfigurationSyncCoordinator::debouncedSyncFired(Reason reason, std::source_location scheduledAt)
{
    if (!m_hasPendingDebounce)
        return;
    m_hasPendingDebounce = false;
    if (m_isAreaSelectionPresenting && m_isAreaSelectionPresenting()) {
        scheduleSync(reason);
        return;
    }
    if (reason == Reason::defaultsChanged && m_lastAttemptedSettingsSignature
        && m_operations.currentSettingsSignature() == *m_lastAttemptedSettingsSignature) {
        if (m_status.kind == Kind::scheduled)
            setStatus(statusAfterWait());
        return;
    }
    syncNowInBackground(reason, [this, scheduledAt](const SyncResult& result) {
        if (result)
            return;
        m_logger.logError(DiagnosticLogCategory::preferences, result.error(), u"TOML configuration background sync failed"_s, {},
                          scheduledAt);
        if (m_backgroundSyncFailed)
            m_backgroundSyncFailed(result.error());
    });
}

qint64 VuroConfigurationSyncCoordinator::beginSync()
{
    ++m_activeSyncCount;
    ++m_nextSyncSequence;
    setStatus({Kind::syncing});
    return m_nextSyncSequence;
}

VuroConfigurationSyncCoordinator::SyncResult VuroConfigurationSyncCoordinator::syncNow(Reason reason)
{
    cancelPendingSync();
    const qint64 sequence = beginSync();
    SyncResult result = m_operations.syncManagedConfigIfSafe();
    if (result) {
        updateStatus(*result, sequence);
        log(*result, reason);
        finishSyncing(&*result, sequence);
    } else {
        updateFailureStatus(result.error(), sequence);
        finishSyncing(nullptr, sequence);
    }
    return result;
}

void VuroConfigurationSyncCoordinator::syncNowInBackground(Reason reason, std::function<void(const SyncResult&)> done)
{
    cancelPendingSync();
    const qint64 sequence = beginSync();
    QPointer<VuroConfigurationSyncCoordinator> self(this);
    m_operations.syncManagedConfigIfSafeInBackground([self, reason, sequence, done = std::move(done)](SyncResult result) {
        if (!self)
            return;
        if (result) {
            self->updateStatus(*result, sequence);
            self->log(*result, reason);
            self->finishSyncing(&*result, sequence);
        } else {
            self->updateFailureStatus(result.error(), sequence);
            self->finishSyncing(nullptr, sequence);
        }
        if (done)
            done(result);
    });
}

std::expected<std::optional<VuroConfigurationSyncResult>, VuroConfigurationSyncError>
VuroConfigurationSyncCoordinator::flushPendingSync(Reason reason)
{
    if (!m_hasPendingDebounce && !isSyncing() && !m_needsFollowUpSync)
        return std::optional<VuroConfigurationSyncResult>{};
    SyncResult result = syncNow(reason);
    if (!result)
        return std::unexpected(result.error());
    return std::optional<VuroConfigurationSyncResult>(*result);
}

std::expected<QString, VuroConfigurationSyncError>
VuroConfigurationSyncCoordinator::syncCurrentSettingsAfterConfirmation(const std::optional<QString>& file,
                                                                       const std::optional<QString>& expectedFileSignature)
{
    cancelPendingSync();
    const qint64 sequence = beginSync();
    std::expected<QString, VuroConfigurationSyncError> written = m_operations.syncCurrentSettings(file, expectedFileSignature);
    if (!written) {
        updateFailureStatus(written.error(), sequence);
        finishSyncing(nullptr, sequence);
        return written;
    }
    const QString signature = m_operations.currentSettingsSignature();
    const VuroConfigurationSyncResult result{VuroConfigurationSyncStatus::synced, *written, std::nullopt, signature};
    m_lastAttemptedSettingsSignature = signature;
    updateStatus(result, sequence);
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::preferences, u"TOML configuration sync confirmed"_s,
                 {{u"file"_s, *written}});
    finishSyncing(&result, sequence);
    return written;
}

void VuroConfigurationSyncCoordinator::cancelPendingSync()
{
    m_timer->cancel();
    m_hasPendingDebounce = false;
    if (m_status.kind == Kind::scheduled && !isSyncing())
        setStatus(statusAfterWait());
}

VuroConfigurationSyncCoordinator::Status VuroConfigurationSyncCoordinator::statusAfterWait() const
{
    // Nothing ran, so nothing changed what the last run found: idle would read as "synced".
    switch (m_statusBeforeWait.kind) {
    case Kind::conflict:
    case Kind::needsPermission:
    case Kind::failed:
        return m_statusBeforeWait;
    default:
        return {};
    }
}

void VuroConfigurationSyncCoordinator::updateStatus(const VuroConfigurationSyncResult& result, qint64 sequence)
{
    // The file now holds the current settings: what it held when its import failed is gone.
    if (result.status == VuroConfigurationSyncStatus::alreadyCurrent || result.status == VuroConfigurationSyncStatus::synced)
        m_importFailure.reset();
    if (sequence < m_latestStatusSequence)
        return publishStatus();
    m_latestStatusSequence = sequence;
    m_lastAttemptedSettingsSignature = result.exportedSettingsSignature;
    switch (result.status) {
    case VuroConfigurationSyncStatus::alreadyCurrent:
        return setStatus({Kind::upToDate, m_clock.now()});
    case VuroConfigurationSyncStatus::synced:
        return setStatus({Kind::synced, m_clock.now()});
    case VuroConfigurationSyncStatus::needsConfirmation:
        return setStatus({Kind::conflict, {}, result.fileURL});
    case VuroConfigurationSyncStatus::permissionRequired:
        return setStatus({Kind::needsPermission});
    }
}

void VuroConfigurationSyncCoordinator::updateFailureStatus(const VuroConfigurationSyncError& error, qint64 sequence)
{
    if (sequence < m_latestStatusSequence)
        return;
    m_latestStatusSequence = sequence;
    setStatus({Kind::failed, {}, {}, error.description()});
}

void VuroConfigurationSyncCoordinator::finishSyncing(const VuroConfigurationSyncResult* result, qint64)
{
    m_activeSyncCount = std::max(0, m_activeSyncCount - 1);
    if (isSyncing() || !m_needsFollowUpSync)
        return;
    m_needsFollowUpSync = false;
    if (result && result->exportedSettingsSignature && m_operations.currentSettingsSignature() == *result->exportedSettingsSignature)
        return;
    scheduleSync(Reason::defaultsChanged);
}

void VuroConfigurationSyncCoordinator::log(const VuroConfigurationSyncResult& result, Reason reason)
{
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::preferences, u"TOML configuration sync checked"_s,
                 {{u"reason"_s, toRaw(reason)}, {u"status"_s, statusName(result.status)}, {u"file"_s, result.fileURL}});
}
