#include "Services/Capture/ScreenCapturePermissionGate.h"

#include "Platform/ScreenGrabber.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace {

constexpr int kSettleSleeps = 5;

} // namespace

std::optional<int> screenCaptureGrantedCheckExitCode(const QStringList& arguments, ScreenCapturePermission& permission)
{
    if (!arguments.contains(kCheckScreenCaptureGrantedArgument))
        return std::nullopt;
    return permission.preflight() ? 0 : 1;
}

ScreenCapturePermissionGate::ScreenCapturePermissionGate(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
{
}

ScreenCapturePermissionGate::~ScreenCapturePermissionGate()
{
    // A probe still running ends here, without answering into a gate that is going away.
    for (QProcess* process : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        process->disconnect();
        process->kill();
        process->waitForFinished(1000);
        delete process;
    }
}

// --- Published state

void ScreenCapturePermissionGate::setStatus(const ScreenRecordingPermissionStatus& status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit permissionStatusChanged(status);
}

void ScreenCapturePermissionGate::setHasPermission(bool value)
{
    if (m_hasPermission == value)
        return;
    m_hasPermission = value;
    emit hasPermissionChanged(value);
}

void ScreenCapturePermissionGate::setRequiresRelaunchToActivate(bool value)
{
    if (m_requiresRelaunchToActivate == value)
        return;
    m_requiresRelaunchToActivate = value;
    emit requiresRelaunchToActivateChanged(value);
}

void ScreenCapturePermissionGate::readInitialPermission()
{
    if (!preflight())
        return;
    setRequiresRelaunchToActivate(false);
    update(true);
}

// --- Availability

void ScreenCapturePermissionGate::ensureCaptureAvailability(std::function<void(std::optional<CaptureError>)> done)
{
    check(false, [this, done = std::move(done)] {
        switch (m_status.kind()) {
        case ScreenRecordingPermissionStatus::Kind::granted:
            done(std::nullopt);
            return;
        case ScreenRecordingPermissionStatus::Kind::grantedButUnavailableDueToAppIdentity:
            done(CaptureError::unavailable(m_status.reason()));
            return;
        case ScreenRecordingPermissionStatus::Kind::notGranted:
            break;
        }
        if (m_hasPromptedThisSession) {
            done(CaptureError::permissionDenied());
            return;
        }
        m_hasPromptedThisSession = true;
        request([this, done](bool granted) {
            if (granted)
                done(std::nullopt);
            else if (m_status.kind() == ScreenRecordingPermissionStatus::Kind::grantedButUnavailableDueToAppIdentity)
                done(CaptureError::unavailable(m_status.reason()));  // granted now, but the install has issues
            else
                done(CaptureError::permissionDenied());
        });
    });
}

// --- Checks

InstallHealth ScreenCapturePermissionGate::refreshInstallHealth()
{
    m_installHealth = m_deps.installHealth ? m_deps.installHealth() : InstallHealth{};
    return m_installHealth;
}

bool ScreenCapturePermissionGate::preflight()
{
    return m_deps.permission->preflight();
}

void ScreenCapturePermissionGate::check(bool settleAtStartup, std::function<void()> done, CancellationCheck isCancelled)
{
    refreshInstallHealth();
    if (preflight()) {
        finishCheck(CheckOutcome::granted, done);
        return;
    }
    probe([this, settleAtStartup, done = std::move(done), isCancelled = std::move(isCancelled)](bool probed) {
        if (preflight())
            finishCheck(CheckOutcome::granted, done);
        else if (probed)
            finishCheck(CheckOutcome::grantedPendingRelaunch, done);
        else if (settleAtStartup)
            settle(1, done, isCancelled);
        else
            finishCheck(CheckOutcome::notGranted, done);
    });
}

void ScreenCapturePermissionGate::settle(int sleep, std::function<void()> done, CancellationCheck isCancelled)
{
    if (isCancelled && isCancelled()) {
        finishCheck(CheckOutcome::notGranted, done);
        return;
    }
    QTimer::singleShot(m_deps.settleInterval, this, [this, sleep, done = std::move(done), isCancelled = std::move(isCancelled)] {
        if (preflight()) {
            finishCheck(CheckOutcome::granted, done);
            return;
        }
        if (sleep < kSettleSleeps) {
            settle(sleep + 1, done, isCancelled);
            return;
        }
        // The final check after the window: the preflight again, else one more probe.
        if (preflight()) {
            finishCheck(CheckOutcome::granted, done);
            return;
        }
        probe([this, done](bool probed) {
            if (preflight())
                finishCheck(CheckOutcome::granted, done);
            else
                finishCheck(probed ? CheckOutcome::grantedPendingRelaunch : CheckOutcome::notGranted, done);
        });
    });
}

void ScreenCapturePermissionGate::finishCheck(CheckOutcome outcome, const std::function<void()>& done)
{
    setRequiresRelaunchToActivate(outcome == CheckOutcome::grantedPendingRelaunch);
    update(outcome != CheckOutcome::notGranted);
    if (done)
        done();
}

void ScreenCapturePermissionGate::request(std::function<void(bool)> done)
{
    auto answer = [this, done = std::move(done)] {
        if (done)
            done(m_hasPermission);
    };
    refreshInstallHealth();
    if (preflight()) {
        setRequiresRelaunchToActivate(false);
        update(true);
        answer();
        return;
    }
    m_hasPromptedThisSession = true;
    m_deps.queryContent()->then(this, [this, answer](const ShareableContentResult& content) {
        if (content) {
            setRequiresRelaunchToActivate(false);
            update(true);
            answer();
            return;
        }
        probe([this, answer](bool probed) {
            if (probed) {
                setRequiresRelaunchToActivate(true);
                update(true);
                answer();
                return;
            }
            if (!m_deps.permission->request() && m_deps.openPreferences)
                m_deps.openPreferences();
            check(false, answer);
        });
    });
}

void ScreenCapturePermissionGate::update(bool systemGranted)
{
    if (!systemGranted) {
        setStatus(ScreenRecordingPermissionStatus::notGranted());
        setHasPermission(false);
    } else {
        m_hasPromptedThisSession = false;
        if (!m_installHealth.isHealthy()) {
            setStatus(ScreenRecordingPermissionStatus::grantedButUnavailableDueToAppIdentity(m_installHealth.summary()));
            setHasPermission(false);
        } else {
            setStatus(ScreenRecordingPermissionStatus::granted());
            setHasPermission(true);
        }
    }
    emit statusUpdated();
}

// --- Probe

void ScreenCapturePermissionGate::probe(std::function<void(bool)> done)
{
    if (m_activeProbe) {
        m_activeProbe->then(this, std::move(done));
        return;
    }
    auto task = SharedTask<bool>::create();
    m_activeProbe = task;
    task->then(this, std::move(done));
    runSubprocessProbe([this, task](bool granted) {
        if (m_activeProbe == task)
            m_activeProbe.reset();
        task->finish(granted);
    });
}

void ScreenCapturePermissionGate::runSubprocessProbe(std::function<void(bool)> done)
{
    const QString executable = m_deps.probeExecutable.isEmpty() ? QCoreApplication::applicationFilePath() : m_deps.probeExecutable;
    const QFileInfo info(executable);
    if (!m_deps.runsProbe || executable.isEmpty() || !info.isFile() || !info.isExecutable()) {
        done(false);
        return;
    }

    // The program itself, never a shell; its output is not read.
    auto* process = new QProcess(this);
    process->setProgram(info.absoluteFilePath());
    process->setArguments({kCheckScreenCaptureGrantedArgument});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    auto* deadline = new QTimer(process);
    deadline->setSingleShot(true);

    auto answered = std::make_shared<bool>(false);
    auto answer = [process, answered, done = std::move(done)](bool granted) {
        if (*answered)
            return;
        *answered = true;
        process->disconnect();
        process->deleteLater();
        done(granted);
    };
    connect(process, &QProcess::finished, this, [answer](int exitCode, QProcess::ExitStatus status) {
        answer(status == QProcess::NormalExit && exitCode == 0);
    });
    connect(process, &QProcess::errorOccurred, this, [answer](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            answer(false);
    });
    connect(deadline, &QTimer::timeout, this, [process, answer] {
        process->kill();
        process->waitForFinished(1000);
        answer(false);
    });
    deadline->start(m_deps.probeTimeout);
    process->start();
}
