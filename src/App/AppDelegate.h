#pragma once

#include <QList>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class AppCoordinator;
class ScreenCaptureViewModel;
enum class PreferencesTab : int;

// What decides whether this process starts its user interface at all.
struct AppLaunchPolicy {
    // False without any display (or a headless platform): nothing starts.
    bool shouldStartInteractiveApplication = true;
    // Copies meet on the session bus before the GUI starts (InstanceHandOver::arbitrate): a
    // copy that reaches the delegate owns the name and never has to give way here.
    bool shouldYieldToRunningProductionInstance = false;
    QList<qint64> competingSiblingProcessIdentifiersToTerminate;

    // From the running process: its environment and the screens Qt found on its platform.
    static AppLaunchPolicy current();
    // A test host (the environment names a test configuration, "XCTestConfigurationFilePath")
    // starts no interface unless "DIDORAZOZAVORU_ALLOW_INTERACTIVE_XCTEST_HOST" is "1", and its
    // screens are not asked; else no screen, or the offscreen or minimal platform, starts none.
    static AppLaunchPolicy evaluate(const QProcessEnvironment& environment, const std::function<qsizetype()>& screenCount,
                                    const QString& platformName);
};

// One entry of the menu the desktop offers beside the program's launcher (its desktop actions).
struct DockMenuItem {
    QString actionName;  // the desktop action's id, also the ActivateAction name
    QString title;       // empty for a separator
    bool isSeparator() const { return actionName.isEmpty(); }
};

// What the delegate calls outside itself; the process uses live(), tests replace members.
struct AppDelegateHooks {
    std::function<AppLaunchPolicy()> launchPolicyProvider;
    std::function<void()> nonProductionLoginItemCleanup;
    std::function<void(const QList<qint64>&)> siblingTerminator;
    std::function<void()> terminateApplication;
    std::function<bool()> sandboxDataMigrationGate;
    std::function<bool()> databaseGate;
    // Raises the crash flag and writes the log's session header: what runs after it logs in
    // this run's session.
    std::function<void()> startDiagnosticSession;
    std::function<void()> cleanupOrphanedTemporaryCaptures;
    // Aborts the cloud uploads an earlier run left incomplete on the storage; empty: none.
    std::function<void()> abortInterruptedUploads;
    // Puts the appearance setting (light, dark, the desktop's) on the program's windows; empty:
    // the platform's look.
    std::function<void()> applyAppearance;
    std::function<std::unique_ptr<AppCoordinator>()> makeCoordinator;
    std::function<void()> applyActivationPolicy;
    // One request of image files to open in the editor.
    std::function<void(const QList<QUrl>& files)> openImages;
    // The capture view model the status item holds (null before the launch sequence ran).
    std::function<ScreenCaptureViewModel*()> viewModel;
    std::function<void(std::optional<PreferencesTab>)> openPreferences;

    static AppDelegateHooks live();
};

// Owns the start-up: decides whether the process may start, creates the coordinator, and only
// then lets work from outside in. Links of the program's scheme and opened files that arrive
// earlier are queued and replayed in arrival order once launching has finished. GUI thread.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    explicit AppDelegate(AppDelegateHooks hooks = AppDelegateHooks::live(), QObject* parent = nullptr);
    ~AppDelegate() override;

    static constexpr QLatin1StringView urlScheme{"didorazozavoru"};

    void applicationDidFinishLaunching();
    // Runs once; later calls do nothing.
    void applicationWillTerminate();
    // A link handed over as text (a launch argument or a forwarded launch). One that does not parse
    // is logged as invalid and goes nowhere.
    void handleGetURLEvent(const QString& text);
    // Files opened with the program, one request; URLs that are not files are dropped. Files that
    // arrive before launching has finished are opened as one request then.
    void openURLs(const QList<QUrl>& urls);
    // The launcher was activated again. Always true.
    bool applicationShouldHandleReopen(bool hasVisibleWindows);

    // The launcher's desktop actions, in the order of the desktop file.
    QList<DockMenuItem> dockMenu() const;
    // Runs the action table's row of that desktop action id, with the files a row that takes them
    // opens (ActionContext::files); false when there is none.
    bool performDockAction(const QString& actionName, const QList<QUrl>& files = {});

    AppCoordinator* coordinator() const { return m_coordinator.get(); }
    bool didFinishLaunching() const { return m_didFinishLaunching; }
    const QList<QUrl>& pendingDeepLinkURLs() const { return m_pendingDeepLinkURLs; }
    const QList<QUrl>& pendingOpenFileURLs() const { return m_pendingOpenFileURLs; }

private:
    void flushPendingDeepLinks();
    void flushPendingOpenFileURLs();
    void openImageURLs(const QList<QUrl>& urls);

    AppDelegateHooks m_hooks;
    std::unique_ptr<AppCoordinator> m_coordinator;
    QList<QUrl> m_pendingDeepLinkURLs;
    QList<QUrl> m_pendingOpenFileURLs;
    bool m_didFinishLaunching = false;
    bool m_terminated = false;
};
