#pragma once

#include "Services/Diagnostics/DiagnosticError.h"

#include <QString>

#include <expected>
#include <optional>

class FeatureAvailability;

// Keeps "config.toml" in step with the settings. Writing the file is not built yet: starting the
// synchroniser says so, and nothing is ever pending.
class VuroConfigurationSyncCoordinator {
public:
    enum class Reason { appLaunch, appTerminate, defaultsChanged, explicitChange, manual, openConfig };

    struct SyncResult {
        int writtenKeyCount = 0;
    };
    struct SyncError {
        QString message;
        QString description() const { return message; }
    };

    explicit VuroConfigurationSyncCoordinator(const FeatureAvailability& availability);

    static VuroConfigurationSyncCoordinator& shared();

    void start();
    void scheduleSync(Reason reason);
    // Runs a pending, running or follow-up sync now; nothing (no result) when none is pending.
    std::expected<std::optional<SyncResult>, SyncError> flushPendingSync(Reason reason);
    void stop();

    bool isRunning() const { return m_running; }

private:
    const FeatureAvailability& m_availability;
    bool m_running = false;
};
