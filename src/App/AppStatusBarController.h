#pragma once

#include "Platform/Core/SettingLatin1Key.h"
#include "Shared/Settings/GeneralSettings.h"

#include <QDateTime>
#include <QImage>
#include <QLatin1StringView>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

struct ActionContext;
class KeyboardShortcutManager;
class MenuBarCustomizationStore;
class MenuBarIconRenderer;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class HotKeyActions;
class ScreenCaptureViewModel;
class SoftwareUpdater;
class VuroOnboardingWindowController;
enum class MenuBarIconStyle;
enum class PreferencesTab : int;

// The program's item in the desktop's tray (StatusNotifierItem where the desktop offers it): the
// chosen icon, a stop control with the elapsed time while a recording runs, a processing state
// while a capture is worked on, and the status menu, rebuilt each time it opens. One process-wide
// instance; the application coordinator sets it up once at launch. GUI thread only.
class AppStatusBarController : public QObject {
    Q_OBJECT
public:
    static AppStatusBarController& shared();
    // What the start says on a desktop without a tray: that the hot keys run the program when the
    // desktop binds one, else which command to bind in its keyboard settings.
    static QString noTrayNotice(const KeyboardShortcutManager& shortcuts);
    // Runs `show` now, or once the welcome window closes while it is open: a notice at the bottom
    // of the screen would cover the welcome's own buttons.
    static void afterWelcome(VuroOnboardingWindowController& welcome, std::function<void()> show);
    ~AppStatusBarController() override;

    // The notification the general preferences pane posts to open the onboarding again.
    static constexpr QLatin1StringView showOnboardingNotification{"showOnboarding"};
    static constexpr QLatin1StringView showMenuBarIconKey = latin1Key<GeneralSettingKeys::showMenuBarIcon>;

    // Keeps both, then shows the item (unless switched off), builds the menu and starts watching
    // the recorder and the settings.
    void setup(ScreenCaptureViewModel* viewModel, SoftwareUpdater* updater);

    // The capture view model handed over by setup(); null before.
    ScreenCaptureViewModel* screenCaptureViewModel() const { return m_viewModel; }

    // True while the tray item exists.
    bool isMenuBarIconVisible() const;
    // Stores GeneralSettingKeys::showMenuBarIcon and adds or removes the item.
    void setMenuBarIconVisible(bool visible);

    // The processing indicator around text recognition and smart element processing.
    void setProcessing(bool processing);
    bool isProcessing() const { return m_isProcessing; }

    // Asks the recording coordinator to stop.
    void stopRecording();

    // The preferences window, on `tab` when given.
    void openPreferencesWindow(std::optional<PreferencesTab> tab = std::nullopt);

    // The menu as last built (null before the first build).
    QMenu* menu() const { return m_menu.get(); }
    // Rebuilds the menu from the current state.
    void buildMenu();
    // Runs the menu action of that logged name ("captureFullscreen"), as choosing its entry does:
    // logs it, then runs its row of the action table, with the files a row that takes them opens
    // (ActionContext::files); false when no row has that name.
    bool performMenuAction(const QString& name, const QList<QUrl>& files = {});
    // Whether the tray item currently stands for the stop control of a running recording.
    bool isMenuBarActingAsStopControl() const;

    // What the tray shows now: icon, tooltip (trays show no text, so the title goes there).
    QImage currentStatusImage() const { return m_currentImage; }
    QString currentToolTip() const { return m_currentToolTip; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppStatusBarController();
    void syncStatusItemVisibility();
    void setupStatusItem();
    void removeStatusItem();
    void renderStatusItem();
    void refreshOpenMenuDuration();
    void scheduleRenderStatusItem();
    QImage idleStatusImage();
    void observeRecordingState();
    void statusBarActivated(int reason);
    void showMenu();
    // What the action table's rows run against: this controller's view model and windows.
    ActionContext actionContext();
    void logMenuAction(const QString& action, const QMap<QString, QString>& context = {});
    void advanceSpinner();
    void syncTrackedPreferencesWindowExclusion();
    void removeTrackedPreferencesWindowExclusion();

    QSystemTrayIcon* m_statusItem = nullptr;
    std::unique_ptr<QMenu> m_menu;
    ScreenCaptureViewModel* m_viewModel = nullptr;
    // The shortcut manager's receiver while set up.
    std::unique_ptr<HotKeyActions> m_hotKeys;
    SoftwareUpdater* m_updater = nullptr;
    std::optional<QImage> m_cachedIdleStatusImage;
    std::optional<MenuBarIconStyle> m_cachedIdleStatusStyle;
    std::optional<QDateTime> m_cachedCustomIconDate;
    QImage m_currentImage;
    QString m_currentToolTip;
    bool m_isProcessing = false;
    bool m_isStatusItemRenderScheduled = false;
    bool m_observing = false;
    bool m_toldNoTray = false;
    QTimer* m_spinnerTimer = nullptr;
    int m_spinnerPhase = 0;
    QPointer<QWidget> m_trackedPreferencesWindow;
    // The preferences window's number while it is kept out of the running recording.
    std::optional<uint32_t> m_trackedPreferencesExcludedWindowID;
};
