#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class DelayScheduler;
class SandboxFileAccessManager;
class SoftwareUpdater;
class UserDefaults;

// The General pane: launch at login, sounds, the tray icon, the save location, the update switches
// and the last check, and the onboarding's restart. Each control writes straight to its setting or
// owner; nothing shown is cached. GUI thread.
class PreferencesGeneralSettingsModel : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds onboardingDelay{300};

    struct Dependencies {
        UserDefaults& defaults;
        SandboxFileAccessManager& fileAccess;
        SoftwareUpdater& updater;
        DelayScheduler& scheduler;
        // The login item's real state, and its change (which logs and syncs on success).
        std::function<bool()> isLoginItemEnabled;
        std::function<void(bool)> setLoginItemEnabled;
        // Stores GeneralSettingKeys::showMenuBarIcon and adds or removes the tray icon at once.
        std::function<void(bool)> setMenuBarIconVisible;
        std::function<void()> scheduleConfigSync;
        // Sets the onboarding and splash flags so that both run again.
        std::function<void()> resetOnboarding;
        // Closes the window the button was pressed in, when there is one.
        std::function<void()> closeKeyWindow;
        // Posts "showOnboarding".
        std::function<void()> postShowOnboarding;
        std::function<QDateTime()> now;
    };

    explicit PreferencesGeneralSettingsModel(Dependencies dependencies, QObject* parent = nullptr);

    // The pane came on screen: reads the login item and stores the export folder when none is.
    void appear();

    bool startAtLogin() const { return m_startAtLogin; }
    void setStartAtLogin(bool on);

    bool playSounds() const;
    void setPlaySounds(bool on);
    bool showMenuBarIcon() const;
    void setShowMenuBarIcon(bool on);

    // The folder's name, with " (Access not granted)" when its access is missing; the default
    // folder's text when none is stored.
    QString exportLocationDisplay() const;
    // Shows the folder chooser; a chosen folder is stored.
    void chooseExportLocation();

    bool checksAutomatically() const;
    void setChecksAutomatically(bool on);
    // Stored only: this program never downloads updates.
    bool downloadsAutomatically() const;
    void setDownloadsAutomatically(bool on);
    // "Never", or how long ago the last check was.
    QString lastCheckedText() const;

    void restartOnboarding();

signals:
    // A shown value changed.
    void changed();

private:
    void syncConfiguration();

    Dependencies m_deps;
    bool m_startAtLogin = false;
};
