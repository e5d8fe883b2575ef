#pragma once

#include <QProcessEnvironment>
#include <QString>

// Every folder the program uses, resolved from the XDG base directories of one home.
// Tests build their own over a temporary home; shared() reads the process environment.
class AppPaths {
public:
    // Resolves against `env` (HOME, XDG_DATA_HOME, XDG_STATE_HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME,
    // XDG_RUNTIME_DIR, TMPDIR); relative or missing XDG values fall back to their defaults under HOME.
    explicit AppPaths(const QProcessEnvironment& env);

    static AppPaths& shared();

    QString home() const { return m_home; }
    QString dataHome() const { return m_dataHome; }
    QString stateHome() const { return m_stateHome; }
    QString configHome() const { return m_configHome; }
    QString cacheHome() const { return m_cacheHome; }

    // "Vuro Dezavovuru" under the data home: the database, captures, sessions, thumbnails.
    QString applicationSupport() const;
    // "DidoRazozavoru/logs" under the state home: the daily log files.
    QString logs() const;
    // The settings store's file.
    QString userDefaultsFile() const;
    // "vuro-screenshot/config.toml" under the config home, and its folder.
    QString configurationFolder() const;
    QString configurationFile() const;
    // The system temporary folder.
    QString temporary() const { return m_temp; }
    // The session's own runtime folder (XDG_RUNTIME_DIR), writable while the user is logged in
    // whatever the home's disk says; empty when the session names none.
    QString runtime() const { return m_runtime; }
    // The data folder of the old sandboxed (Flatpak) install, read once by the data migration.
    QString sandboxContainer() const;

private:
    QString m_home, m_dataHome, m_stateHome, m_configHome, m_cacheHome, m_temp, m_runtime;
};
