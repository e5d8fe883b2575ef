#pragma once

#include "Services/Cloud/CloudConfiguration.h"

#include <QString>

#include <optional>

// What the usage service reads of the saved custom storage set-up; the cloud manager answers it.
// GUI thread, synchronous.
class CloudUsageConfigurationSource {
public:
    virtual ~CloudUsageConfigurationSource() = default;

    // The saved custom configuration; none when no known provider type is saved.
    virtual std::optional<CloudConfiguration> loadConfiguration() = 0;
    // The stored keys as read, not trimmed; empty when nothing is stored or the read failed.
    virtual QString loadAccessKey() = 0;
    virtual QString loadSecretKey() = 0;
};
