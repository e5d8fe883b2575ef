#pragma once

#include "Services/Capture/CaptureError.h"
#include "Services/Capture/InstallHealth.h"
#include "Services/Capture/ScreenRecordingPermissionStatus.h"
#include "Services/Capture/ShareableContent.h"
#include "Services/Capture/SharedTask.h"

#include <QLatin1StringView>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class ScreenCapturePermission;

// The argument a fresh copy of the program answers with its exit status: 0 when it may capture
// the screen, 1 when not.
inline constexpr QLatin1StringView kCheckScreenCaptureGrantedArgument{"--check-screen-capture-granted"};

// The answering side of the permission probe: the exit status when `arguments` hold the flag
// anywhere, else none.
std::optional<int> screenCaptureGrantedCheckExitCode(const QStringList& arguments, ScreenCapturePermission& permission);

// The screen-capture permission as this run of the program sees it (GUI thread): the published
// status, the check with its settle window at start-up, the probe of a fresh copy of the program
// and the availability check that prompts at most once per run. Continuations run on the GUI
// thread and are dropped once the gate is gone.
class ScreenCapturePermissionGate : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        std::shared_ptr<ScreenCapturePermission> permission;
        // The install-health report, refreshed and read at each check; empty: healthy.
        std::function<InstallHealth()> installHealth;
        // Whether a probe starts a fresh copy of the program; without, every probe answers no.
        bool runsProbe = true;
        // The program the probe starts; empty: this program's own executable.
        QString probeExecutable;
        std::chrono::milliseconds probeTimeout{5000};
        // The settle window at start-up: five waits of this length.
        std::chrono::milliseconds settleInterval{500};
        // One content query; reading the content is how a system with a prompt shows it.
        std::function<ShareableContentTask()> queryContent;
        // Shows the user where the permission is given.
        std::function<void()> openPreferences;
    };

    explicit ScreenCapturePermissionGate(Dependencies dependencies, QObject* parent = nullptr);
    ~ScreenCapturePermissionGate() override;

    const ScreenRecordingPermissionStatus& status() const { return m_status; }
    bool hasPermission() const { return m_hasPermission; }
    bool requiresRelaunchToActivate() const { return m_requiresRelaunchToActivate; }
    bool hasPromptedThisSession() const { return m_hasPromptedThisSession; }
    bool isProbeRunning() const { return bool(m_activeProbe); }

    // Publishes a permission the system already grants; nothing when it does not.
    void readInitialPermission();

    // No error when capturing is possible, else the error to report. Re-checks the permission and
    // prompts at most once per run of the program.
    void ensureCaptureAvailability(std::function<void(std::optional<CaptureError>)> done);

    // Whether the launch task that asked for a check was cancelled; read during the settle window.
    using CancellationCheck = std::function<bool()>;
    // Evaluates and publishes the permission. With `settleAtStartup`, a permission not yet seen is
    // waited for during a short settle window.
    void check(bool settleAtStartup, std::function<void()> done = {}, CancellationCheck isCancelled = {});
    // Asks for access, republishes the state and answers hasPermission().
    void request(std::function<void(bool)> done = {});
    // Publishes the state for a system answer, then announces statusUpdated().
    void update(bool systemGranted);
    // Whether a freshly started copy of the program may capture; concurrent callers share one probe.
    void probe(std::function<void(bool)> done);

signals:
    void permissionStatusChanged(const ScreenRecordingPermissionStatus& status);
    void hasPermissionChanged(bool hasPermission);
    void requiresRelaunchToActivateChanged(bool requiresRelaunch);
    // After every update(), once the state is published.
    void statusUpdated();

private:
    enum class CheckOutcome { notGranted, granted, grantedPendingRelaunch };

    void setStatus(const ScreenRecordingPermissionStatus& status);
    void setHasPermission(bool value);
    void setRequiresRelaunchToActivate(bool value);
    InstallHealth refreshInstallHealth();
    bool preflight();
    void finishCheck(CheckOutcome outcome, const std::function<void()>& done);
    void settle(int sleep, std::function<void()> done, CancellationCheck isCancelled);
    void runSubprocessProbe(std::function<void(bool)> done);

    Dependencies m_deps;
    ScreenRecordingPermissionStatus m_status;
    bool m_hasPermission = false;
    bool m_requiresRelaunchToActivate = false;
    bool m_hasPromptedThisSession = false;
    InstallHealth m_installHealth;
    std::shared_ptr<SharedTask<bool>> m_activeProbe;
};
