#include "Services/Cloud/CloudUsageService.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudUsageConfigurationSource.h"
#include "Services/Cloud/CloudUsageLog.h"
#include "Services/Cloud/VuroCloudUsageFetching.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Network/CancellationToken.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/CloudUsage.h"

#include <QPointer>
#include <QTimer>

Q_LOGGING_CATEGORY(lcCloudUsage, "dezavovuru.CloudUsageService")

using namespace Qt::StringLiterals;

namespace {

constexpr double kGiB = 1024.0 * 1024.0 * 1024.0;

// "provider" and "hasEndpoint" over the extra details.
DiagnosticContext usageContext(const CloudConfiguration& config, DiagnosticContext extra = {})
{
    extra.insert(u"provider"_s, toRaw(config.providerType).toString());
    extra.insert(u"hasEndpoint"_s, !config.endpoint.value_or(QString()).isEmpty());
    return extra;
}

} // namespace

// One measurement of the own storage and the callers waiting for it.
struct CloudUsageService::Measurement {
    quint64 generation = 0;
    CloudConfiguration config;
    QString fingerprint;
    std::shared_ptr<CancellationToken> cancellation = std::make_shared<CancellationToken>();
    std::vector<std::function<void()>> waiters;
};

CloudUsageService::CloudUsageService(UserDefaults& defaults, DiagnosticLogger& log, Clock& clock,
                                     CloudUsageConfigurationSource& configuration, VuroCloudUsageFetching& hosted,
                                     URLSessionProtocol& session, QObject* parent)
    : QObject(parent), m_log(log), m_clock(clock), m_configuration(configuration), m_hosted(hosted),
      m_cache(defaults, log, clock), m_worker(session, log, clock)
{
    m_cache.loadIntoMemoryIfPossible();
}

CloudUsageService& CloudUsageService::shared()
{
    return ProcessWiring<&CloudUsageService::shared>::make();
}

CloudUsageService::~CloudUsageService()
{
    if (m_inFlight)
        m_inFlight->cancellation->cancel();
}

void CloudUsageService::fetchUsage(bool forceRefresh, std::function<void()> done)
{
    const std::optional<CloudConfiguration> config = m_configuration.loadConfiguration();
    if (!config) {
        setUsageInfo(std::nullopt);
        setError(L10n::CloudUsage::notConfigured());
        m_log.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud, u"Cloud usage fetch skipped; configuration missing"_s);
        return later(std::move(done));
    }
    if (config->providerType == CloudProviderType::googleDrive) {
        setUsageInfo(std::nullopt);
        setError(std::nullopt);
        return later(std::move(done));
    }
    const std::optional<Credentials> credentials = loadCredentials();
    if (!credentials) {
        setUsageInfo(std::nullopt);
        setError(L10n::CloudUsage::notConfigured());
        m_log.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud,
                  u"Cloud usage fetch skipped; credentials unavailable"_s, usageContext(*config));
        return later(std::move(done));
    }
    const QString fingerprint = CloudUsageCache::makeConfigFingerprint(*config);
    const bool fresh = applyCachedUsageIfAvailable(fingerprint);
    if (fresh && !forceRefresh) {
        setError(std::nullopt);
        m_log.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::cloud, u"Cloud usage served from fresh cache"_s,
                  usageContext(*config));
        return later(std::move(done));
    }
    if (m_inFlight) {
        m_log.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::cloud, u"Cloud usage fetch joined in-flight request"_s,
                  usageContext(*config));
        if (done)
            m_inFlight->waiters.push_back(std::move(done));
        return;
    }
    setLoading(true);
    setError(std::nullopt);
    m_log.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"Cloud usage fetch started"_s,
              usageContext(*config, {{u"forceRefresh"_s, forceRefresh}}));
    auto measurement = std::make_shared<Measurement>();
    measurement->generation = ++m_generation;
    measurement->config = *config;
    measurement->fingerprint = fingerprint;
    if (done)
        measurement->waiters.push_back(std::move(done));
    m_inFlight = measurement;
    m_worker.fetchUsage(*config, credentials->accessKey, credentials->secretKey, measurement->cancellation,
                        [self = QPointer(this), measurement](const std::expected<CloudUsageInfo, CloudError>& result) {
        if (self)
            self->measured(measurement, result);
    });
}

void CloudUsageService::measured(const std::shared_ptr<Measurement>& measurement,
                                 const std::expected<CloudUsageInfo, CloudError>& result)
{
    const bool current = m_inFlight && m_inFlight->generation == measurement->generation;
    const auto waiters = std::move(measurement->waiters);
    if (!current || (!result && result.error().cancelled)) {
        // Invalidated meanwhile: a newer state is on show, and a newer measurement may be running.
        qCDebug(lcCloudUsage, "Usage fetch cancelled");
        m_log.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::cloud, u"Cloud usage fetch cancelled"_s,
                  usageContext(measurement->config));
    } else if (result) {
        const CloudUsageInfo& info = *result;
        setUsageInfo(info);
        setError(std::nullopt);
        m_cache.store({CloudUsageCacheEntry::currentSchemaVersion, measurement->fingerprint, info});
        qCInfo(lcCloudUsage, "Usage fetched: %s, %lld objects", qUtf8Printable(info.formattedStorage()),
               static_cast<long long>(info.objectCount));
        m_log.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"Cloud usage fetch completed"_s,
                  {{u"provider"_s, toRaw(info.providerType).toString()},
                   {u"storageBytes"_s, info.totalStorageBytes},
                   {u"objectCount"_s, info.objectCount},
                   {u"lifecycleDays"_s, info.lifecycleRuleDays ? QString::number(*info.lifecycleRuleDays) : u"none"_s}});
    } else {
        setError(m_usageInfo ? L10n::CloudUsage::couldntRefreshShowingCached() : userFacingErrorMessage(result.error()));
        // The description can carry the service's reply, which may name objects.
        qCCritical(lcCloudUsage, "Usage fetch failed: <private>");
        m_log.logError(DiagnosticLogCategory::cloud, result.error(), u"Cloud usage fetch failed"_s,
                       usageContext(measurement->config));
    }
    if (current) {
        m_inFlight.reset();
        setLoading(false);
    }
    for (const auto& waiter : waiters)
        waiter();
}

void CloudUsageService::measureAgainIfShown()
{
    if (!m_usageInfo)
        return;
    if (m_inFlight) {
        m_inFlight->cancellation->cancel();
        m_inFlight.reset();
    }
    fetchUsage(true);
}

void CloudUsageService::fetchVuroCloudUsage(std::function<void()> done)
{
    if (m_isLoadingVuroCloudUsage)
        return later(std::move(done));
    publish(m_isLoadingVuroCloudUsage, true, &CloudUsageService::isLoadingVuroCloudUsageChanged);
    m_hosted.fetchUsage([self = QPointer(this), done = std::move(done)](std::expected<VuroCloudUsage, CloudError> result) {
        if (!self)
            return;
        if (result) {
            self->publish(self->m_vuroCloudUsage, *result, &CloudUsageService::vuroCloudUsageChanged);
            self->publish(self->m_vuroCloudUsageFetchedAt, self->m_clock.now(),
                          &CloudUsageService::vuroCloudUsageFetchedAtChanged);
            self->publish(self->m_vuroCloudUsageError, std::nullopt, &CloudUsageService::vuroCloudUsageErrorChanged);
        } else {
            self->publish(self->m_vuroCloudUsageError, result.error().description(),
                          &CloudUsageService::vuroCloudUsageErrorChanged);
            self->m_log.logError(DiagnosticLogCategory::cloud, result.error(), u"Vuro Cloud usage fetch failed"_s);
        }
        self->publish(self->m_isLoadingVuroCloudUsage, false, &CloudUsageService::isLoadingVuroCloudUsageChanged);
        if (done)
            done();
    });
}

void CloudUsageService::hydrateCachedUsageIfAvailable()
{
    const std::optional<CloudConfiguration> config = m_configuration.loadConfiguration();
    if (!config) {
        setUsageInfo(std::nullopt);
        setError(std::nullopt);
        m_log.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::cloud,
                  u"Cloud usage cache hydrate skipped; configuration missing"_s);
        return;
    }
    const bool fresh = applyCachedUsageIfAvailable(CloudUsageCache::makeConfigFingerprint(*config));
    m_log.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::cloud, u"Cloud usage cache hydration checked"_s,
              usageContext(*config, {{u"hydrated"_s, fresh}}));
    setError(std::nullopt);
}

void CloudUsageService::invalidateCache()
{
    if (m_inFlight) {
        m_inFlight->cancellation->cancel();
        m_inFlight.reset();
    }
    setLoading(false);
    setUsageInfo(std::nullopt);
    setError(std::nullopt);
    m_cache.clear();
    m_log.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::cloud, u"Cloud usage cache invalidated"_s);
}

QString CloudUsageService::estimatedMonthlyCost() const
{
    if (!m_usageInfo)
        return u"—"_s;
    const bool r2 = m_usageInfo->providerType == CloudProviderType::cloudflareR2;
    const double freeGiB = r2 ? 10 : 5;
    const double pricePerGiB = r2 ? 0.015 : 0.023;
    if (double(m_usageInfo->totalStorageBytes) <= freeGiB * kGiB)
        return L10n::CloudUsage::freeTier();
    const double cost = (double(m_usageInfo->totalStorageBytes) / kGiB - freeGiB) * pricePerGiB;
    if (cost < 0.01)
        return u"< $0.01"_s;
    return u"$"_s + QString::number(cost, 'f', 2);
}

QString CloudUsageService::userFacingErrorMessage(const CloudError& error)
{
    switch (error.code) {
    case CloudError::Code::uploadFailed: return error.message;
    case CloudError::Code::networkError: return error.underlying().value_or(error.description());
    default: return error.description();
    }
}

std::optional<CloudUsageService::Credentials> CloudUsageService::loadCredentials()
{
    Credentials keys{m_configuration.loadAccessKey().trimmed(), m_configuration.loadSecretKey().trimmed()};
    if (keys.accessKey.isEmpty() || keys.secretKey.isEmpty())
        return std::nullopt;
    return keys;
}

bool CloudUsageService::applyCachedUsageIfAvailable(const QString& fingerprint)
{
    const std::optional<CloudUsageCacheEntry> entry = m_cache.entry(fingerprint);
    if (!entry)
        return false;
    setUsageInfo(entry->info);
    m_cache.keepInMemory(*entry);
    return m_cache.isFresh(entry->info);
}

void CloudUsageService::later(std::function<void()> done)
{
    if (done)
        QTimer::singleShot(0, this, std::move(done));
}

template <class T>
void CloudUsageService::publish(T& field, std::type_identity_t<T> value, void (CloudUsageService::*changed)())
{
    if (field == value)
        return;
    field = std::move(value);
    emit(this->*changed)();
}

void CloudUsageService::setUsageInfo(std::optional<CloudUsageInfo> value)
{
    publish(m_usageInfo, std::move(value), &CloudUsageService::usageInfoChanged);
}

void CloudUsageService::setError(std::optional<QString> value)
{
    publish(m_error, std::move(value), &CloudUsageService::errorChanged);
}

void CloudUsageService::setLoading(bool value)
{
    publish(m_isLoading, value, &CloudUsageService::isLoadingChanged);
}
