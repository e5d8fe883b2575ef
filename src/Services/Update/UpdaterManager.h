#pragma once

// The updater the status item keeps for its update entry.
class SoftwareUpdater {
public:
    virtual ~SoftwareUpdater() = default;
};

// The update driver: reads the release feed and tells of a newer version. Not built yet.
class UpdaterManager {
public:
    static UpdaterManager& shared();
    SoftwareUpdater* updater() { return &m_updater; }
    // A user-initiated check; not built yet, says so.
    void checkForUpdates();

private:
    SoftwareUpdater m_updater;
};
