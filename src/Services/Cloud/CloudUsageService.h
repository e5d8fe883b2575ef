#pragma once

#include "Services/Cloud/CloudConfiguration.h"
#include "Services/Cloud/CloudUsageCache.h"
#include "Services/Cloud/CloudUsageInfo.h"
#include "Services/Cloud/CloudUsageWorker.h"
#include "Services/Cloud/VuroCloudUsage.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

class CancellationToken;
class Clock;
class CloudUsageConfigurationSource;
class DiagnosticLogger;
class UserDefaults;
class VuroCloudUsageFetching;

// Usage statistics for the cloud settings: the total size and count of the objects under the
// upload prefix of the user's own S3-compatible storage, its expiry rule's days and a monthly cost
// estimate, with the last measurement cached per configuration; and the hosted service's usage
// record.
//
// GUI thread only. At most one measurement of the own storage runs; later callers join it. The
// `done` callbacks run once, on the GUI thread, on a later turn of the event loop than the call.
class CloudUsageService : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::optional<CloudUsageInfo> usageInfo READ usageInfo NOTIFY usageInfoChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(std::optional<QString> error READ error NOTIFY errorChanged)
    Q_PROPERTY(std::optional<VuroCloudUsage> vuroCloudUsage READ vuroCloudUsage NOTIFY vuroCloudUsageChanged)
    Q_PROPERTY(std::optional<QDateTime> vuroCloudUsageFetchedAt READ vuroCloudUsageFetchedAt
                   NOTIFY vuroCloudUsageFetchedAtChanged)
    Q_PROPERTY(bool isLoadingVuroCloudUsage READ isLoadingVuroCloudUsage NOTIFY isLoadingVuroCloudUsageChanged)
    Q_PROPERTY(std::optional<QString> vuroCloudUsageError READ vuroCloudUsageError NOTIFY vuroCloudUsageErrorChanged)

public:
    // Reads the stored cache entry into memory (publishing nothing). The process's instance is
    // built by the cloud manager over its own parts and the shared URL session.
    CloudUsageService(UserDefaults& defaults, DiagnosticLogger& log, Clock& clock,
                      CloudUsageConfigurationSource& configuration, VuroCloudUsageFetching& hosted,
                      URLSessionProtocol& session, QObject* parent = nullptr);
    ~CloudUsageService() override;

    // The process's service over the saved custom storage and the hosted service (App's wiring
    // builds it).
    static CloudUsageService& shared();

    const std::optional<CloudUsageInfo>& usageInfo() const { return m_usageInfo; }
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString>& error() const { return m_error; }
    const std::optional<VuroCloudUsage>& vuroCloudUsage() const { return m_vuroCloudUsage; }
    const std::optional<QDateTime>& vuroCloudUsageFetchedAt() const { return m_vuroCloudUsageFetchedAt; }
    bool isLoadingVuroCloudUsage() const { return m_isLoadingVuroCloudUsage; }
    const std::optional<QString>& vuroCloudUsageError() const { return m_vuroCloudUsageError; }

    // Brings usageInfo, isLoading and error up to date for the saved custom configuration: shows
    // its cached usage at once, then measures unless that is fresh and no refresh is forced.
    // `done` runs once the measurement started or joined has published its outcome, or at once
    // when nothing is measured.
    void fetchUsage(bool forceRefresh, std::function<void()> done = {});
    // The saved storage's objects changed (an upload or a deletion went through): a count already
    // shown is measured again, forced, and a measurement running now, which may have counted
    // before the change, is dropped. Nothing when no count is shown.
    void measureAgainIfShown();
    // Reads the hosted usage record; a call while one read runs returns at once.
    void fetchVuroCloudUsage(std::function<void()> done = {});
    // Shows the cached usage of the saved configuration, whatever its age; never measures.
    void hydrateCachedUsageIfAvailable();
    // Cancels the measurement in flight (it publishes nothing) and forgets the custom-storage
    // usage, in memory and stored.
    void invalidateCache();
    // "—" without usage; the free-tier text within the provider's free amount; else the dollars.
    QString estimatedMonthlyCost() const;

    // The text shown for a failed measurement: a refused listing's message, a transport failure's
    // own text, else the description.
    static QString userFacingErrorMessage(const CloudError& error);

signals:
    void usageInfoChanged();
    void isLoadingChanged();
    void errorChanged();
    void vuroCloudUsageChanged();
    void vuroCloudUsageFetchedAtChanged();
    void isLoadingVuroCloudUsageChanged();
    void vuroCloudUsageErrorChanged();

private:
    struct Measurement;
    struct Credentials {
        QString accessKey;
        QString secretKey;
    };

    std::optional<Credentials> loadCredentials();
    // Publishes the cached usage of the fingerprint; true when it is fresh.
    bool applyCachedUsageIfAvailable(const QString& fingerprint);
    void measured(const std::shared_ptr<Measurement>& measurement, const std::expected<CloudUsageInfo, CloudError>& result);
    void later(std::function<void()> done);

    // Sets a published field and tells its observers when it changed.
    template <class T>
    void publish(T& field, std::type_identity_t<T> value, void (CloudUsageService::*changed)());
    void setUsageInfo(std::optional<CloudUsageInfo> value);
    void setError(std::optional<QString> value);
    void setLoading(bool value);

    DiagnosticLogger& m_log;
    Clock& m_clock;
    CloudUsageConfigurationSource& m_configuration;
    VuroCloudUsageFetching& m_hosted;
    CloudUsageCache m_cache;
    CloudUsageWorker m_worker;

    std::optional<CloudUsageInfo> m_usageInfo;
    bool m_isLoading = false;
    std::optional<QString> m_error;
    std::optional<VuroCloudUsage> m_vuroCloudUsage;
    std::optional<QDateTime> m_vuroCloudUsageFetchedAt;
    bool m_isLoadingVuroCloudUsage = false;
    std::optional<QString> m_vuroCloudUsageError;

    // The measurement in flight; a finished or cancelled one of another generation changes nothing.
    std::shared_ptr<Measurement> m_inFlight;
    quint64 m_generation = 0;
};
