#pragma once

#include <QMap>
#include <QString>

#include <functional>
#include <optional>

class DiagnosticLogger;
class LoginItemServiceProviding;

// "Launch at login" for this copy. Only the production install (the production id, installed
// under the install prefix or "~/.local") owns a login item; every other copy never registers one
// and removes one that starts it. Nothing here fails towards the caller: failures are logged, and
// isEnabled() keeps telling the real state. GUI thread.
class PreferencesLoginItemManager {
public:
    // What the production test reads of this copy.
    struct Identity {
        std::optional<QString> bundleIdentifier;
        QString bundlePath;         // the folder of the running program
        QString homeDirectoryPath;
        QString installPrefix;
    };
    struct Dependencies {
        LoginItemServiceProviding& service;
        DiagnosticLogger& logger;
        Identity identity;
        // Asks the configuration file to pick up the change after the synchroniser's delay.
        std::function<void()> scheduleConfigSync;
    };

    explicit PreferencesLoginItemManager(Dependencies dependencies);

    // The process's: LoginItemService::shared(), this copy's identity, the configuration synchroniser
    // (App's wiring builds it).
    static PreferencesLoginItemManager& shared();

    static bool canRegisterLoginItem(const Identity& identity);
    bool canRegisterLoginItem() const { return canRegisterLoginItem(m_deps.identity); }

    // True for the production install whose entry is enabled.
    bool isEnabled() const;
    // The production install registers or unregisters (whatever the current status) and, on
    // success with `scheduleConfigSync`, schedules a configuration sync; any other copy cleans up
    // instead and registers nothing.
    void setEnabled(bool enabled, bool scheduleConfigSync = true);
    // Removes the login item of a copy that is not the production install; true when it did.
    bool cleanupNonProductionRegistrationIfNeeded();

private:
    QMap<QString, QString> identityContext() const;

    Dependencies m_deps;
};
