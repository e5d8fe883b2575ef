#pragma once

#include "Services/Capture/ScreenRecordingPermissionStatus.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <span>

template <typename T>
class QFutureWatcher;

// The Permissions pane: for each facility the program depends on, whether it can be used now and
// where the desktop lets the user change it, plus the install-health issues. It only reads states:
// when it appears, when the application becomes active while it is shown, and on Refresh Status.
// The save-folder, microphone and accessibility probes run together off the GUI thread, each with
// its own time limit; the screen-recording state comes from the capture engine. GUI thread.
class PreferencesPermissionsSettingsModel : public QObject {
    Q_OBJECT
public:
    enum class Permission { screenRecording, saveFolder, microphone, accessibility };
    enum class Tint { green, orange };

    struct Row {
        Permission permission;
        QString icon;
        QString name;
        QString description;
        QString statusLabel;
        QString statusIcon;
        Tint statusTint;
        bool isRequired;
        // Whether this desktop has a settings program for it; the button is disabled otherwise.
        bool canOpenSettings;
    };

    // What the background probes found.
    struct ProbeResults {
        bool saveFolderWritable = false;
        bool microphoneAvailable = false;
        bool accessibilityEnabled = false;
    };

    struct Dependencies {
        // The capture engine's published state, and its check (which refreshes the install-health
        // report first); `done` runs on the GUI thread.
        std::function<ScreenRecordingPermissionStatus()> screenRecordingStatus;
        std::function<void(std::function<void()> done)> checkScreenRecording;
        // The install-health report's issue descriptions, in its order.
        std::function<QStringList()> installHealthIssues;
        std::function<void()> refreshInstallHealth;
        // Stores the default export folder when none is; then the folder and whether the sandbox
        // grants it.
        std::function<void()> ensureExportLocationInitialized;
        std::function<QString()> exportFolder;
        std::function<bool()> hasPersistedExportPermission;
        // Run on a worker thread.
        std::function<bool(const QString& folder)> isFolderWritableOrCreatable;
        std::function<bool()> hasMicrophone;
        std::function<bool()> isAccessibilityEnabled;
        // The settings program of a permission, as a fixed argument list; none when the desktop has none.
        std::function<std::optional<QStringList>(Permission)> settingsCommand;
        std::function<bool(const QStringList& argv)> startDetached;
    };

    // The desktop's probes and settings programs: the export folder by FolderWritability, the
    // microphone a PulseAudio source, accessibility the AT-SPI bus found on `sessionBusAddress`'s
    // bus (the process's session bus when empty), each within its time limit; settings programs
    // found on PATH and started detached with their fixed arguments.
    static void addDesktopProbes(Dependencies& dependencies, const QString& sessionBusAddress = {});
    static constexpr std::chrono::milliseconds microphoneTimeout{2000};
    static constexpr std::chrono::milliseconds accessibilityTimeout{1000};

    explicit PreferencesPermissionsSettingsModel(Dependencies dependencies, QObject* parent = nullptr);
    ~PreferencesPermissionsSettingsModel() override;

    QList<Row> rows() const;
    // The install-health block's lines; empty hides it.
    QStringList installHealthIssues() const;
    bool isChecking() const { return m_pending > 0; }

    void appear();
    void disappear();
    void applicationBecameActive();
    void checkAllPermissions();
    void openSettings(Permission permission);

    // The first installed program of `candidates` (found on PATH by `findExecutable`), with its
    // fixed arguments.
    static std::optional<QStringList> firstInstalled(std::span<const QStringList> candidates,
                                                     const std::function<QString(const QString&)>& findExecutable);
    // The desktops' settings programs for each permission, most common first.
    static QList<QStringList> settingsCandidates(Permission permission);

signals:
    void changed();

private:
    void finishOne();

    Dependencies m_deps;
    bool m_hasAppeared = false;
    int m_pending = 0;
    quint64 m_probeGeneration = 0;
    ProbeResults m_results;
};
