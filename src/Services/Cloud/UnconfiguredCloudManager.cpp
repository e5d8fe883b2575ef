#include "Services/Cloud/UnconfiguredCloudManager.h"

#include "Services/Cloud/CloudCallLater.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Shared/Localization/L10nSettings.h"

#include <QTimer>

UnconfiguredCloudManager::UnconfiguredCloudManager(const FeatureAvailability& availability) : m_availability(availability) {}

UnconfiguredCloudManager& UnconfiguredCloudManager::shared()
{
    static UnconfiguredCloudManager manager(FeatureAvailability::shared());
    return manager;
}

void UnconfiguredCloudManager::reserveUpload(const QString&, ReserveCompletion done)
{
    if (done)
        cloudAnswerLater<std::optional<CloudUploadReservation>>(std::move(done), std::nullopt);
}

void UnconfiguredCloudManager::upload(const QString&, const std::optional<QString>&, const std::optional<CloudUploadReservation>&,
                                      UploadCompletion done)
{
    m_availability.logUnavailableOnce(L10n::PreferencesHistory::uploadToCloud(), DiagnosticLogCategory::cloud);
    QTimer::singleShot(0, &m_context, [done = std::move(done)] {
        if (done)
            done(std::unexpected(CloudError::notConfigured()));
    });
}

void UnconfiguredCloudManager::deleteByKey(const QString&, DeleteCompletion done)
{
    m_availability.logUnavailableOnce(L10n::PreferencesHistory::uploadToCloud(), DiagnosticLogCategory::cloud);
    QTimer::singleShot(0, &m_context, [done = std::move(done)] {
        if (done)
            done(std::unexpected(CloudError::notConfigured()));
    });
}
