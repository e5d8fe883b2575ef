#pragma once

#include <QObject>

#include <functional>

class DiagnosticLogger;
class UserDefaults;
struct VuroConfigurationSyncError;

// Tells the log and the user what the settings store could not do: a settings file that could not
// be read at start-up (restored from the kept copy, or lost) and changes that could not be written.
// Each is an error entry in the log (file paths, key names and reasons, never values); the user
// sees one toast for the load and one for failed writes per run, however many fail. The same for
// config.toml: one toast per run for the synchronisations after settings changes that failed
// (the coordinator logs each).
//
// GUI thread; failures of writes made on other threads arrive queued.
class SettingsStoreReporter : public QObject {
    Q_OBJECT
public:
    // Shows a message to the user; called on the GUI thread.
    using Toast = std::function<void(const QString& message)>;

    SettingsStoreReporter(UserDefaults& defaults, DiagnosticLogger& logger, Toast toast, QObject* parent = nullptr);

    // Reports how the store was loaded and any write that failed so far, then each later failure as
    // it happens. Call once the log session has started; later calls do nothing.
    void start();

    // A synchronisation of config.toml after a settings change failed; shown once per run.
    void reportConfigurationSyncFailure(const VuroConfigurationSyncError& error);

    // The process's reporter over the shared store, logger and toast manager; never destroyed.
    static SettingsStoreReporter& shared();

private:
    void reportLoad();
    void reportWriteFailure(const QString& key, const QString& reason);

    UserDefaults& m_defaults;
    DiagnosticLogger& m_logger;
    Toast m_toast;
    bool m_started = false;
    bool m_toldWriteFailure = false;
    bool m_toldConfigurationFailure = false;
};
