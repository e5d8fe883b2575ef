#pragma once

#include "Services/Cloud/CloudManaging.h"

#include <QObject>

class FeatureAvailability;

// The cloud service of this version, which has no storage to set up yet: never configured,
// reserves nothing, and answers every upload and deletion with `notConfigured` (all on a later
// turn).
// The first request of a run also leaves the "Feature not available yet" entry. GUI thread only.
class UnconfiguredCloudManager final : public CloudManaging {
public:
    explicit UnconfiguredCloudManager(const FeatureAvailability& availability);

    static UnconfiguredCloudManager& shared();

    bool isConfigured() const override { return false; }
    void reserveUpload(const QString& fileName, ReserveCompletion done) override;
    void upload(const QString& filePath, const std::optional<QString>& existingKey,
                const std::optional<CloudUploadReservation>& reservation, UploadCompletion done) override;
    void deleteByKey(const QString& key, DeleteCompletion done) override;

private:
    const FeatureAvailability& m_availability;
    QObject m_context;  // owns the answers queued for later turns
};
