#pragma once

#include "Features/Onboarding/Components/PermissionRow.h"
#include "Services/Localization/AppLanguageManager.h"
#include "Services/Shortcuts/GlobalShortcutKind.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <expected>
#include <functional>
#include <optional>
#include <vector>

class DiagnosticLogger;
class KeyboardShortcutManager;
class ScreenCaptureManager;
class UserDefaults;

// What the feature tour shows and does: the four features with their current shortcuts, the
// screen-recording permission's row, and "Get Started". The permission comes from the capture
// manager's published state; the view re-reads on permissionPresentationChanged. GUI thread.
class VuroOnboardingModel : public QObject {
    Q_OBJECT
public:
    struct Feature {
        QString id;
        QString icon;
        QString title;
        QString detail;
        std::optional<GlobalShortcutKind> shortcut;
    };

    // What the screen-recording button does.
    enum class PermissionAction { requestPermission, relaunch, none, checkPermission };

    struct PermissionPresentation {
        QString description;
        PermissionRowStatus status;
        PermissionAction action = PermissionAction::none;
        bool operator==(const PermissionPresentation&) const = default;
    };

    struct Dependencies {
        UserDefaults& defaults;  // OnboardingSettingKeys::completed
        ScreenCaptureManager& capture;
        const KeyboardShortcutManager& shortcuts;
        DiagnosticLogger& logger;
        // Starts a new instance and ends this one (the language manager's relaunch).
        AppLanguageManager::Relauncher relaunch;
        // Closes the tour.
        std::function<void()> onDismiss;
        // Whether the desktop shows the program's tray icon; unset: it does.
        std::function<bool()> hasTray = {};
        // The command line a user binds to a key to run a kind's action ("dezavovuru
        // --action=captureArea"); unset or empty: none.
        std::function<QString(GlobalShortcutKind)> commandFor = {};
    };

    explicit VuroOnboardingModel(Dependencies dependencies, QObject* parent = nullptr);

    // The four features, in display order, with their catalogue texts.
    static std::vector<Feature> features();
    // The kind's key caps: none without a kind, when the kind is switched off or its shortcut
    // cleared, and while the desktop has not bound it (a refused grab, a portal that binds none).
    static std::optional<QStringList> shortcutKeys(const KeyboardShortcutManager& shortcuts, std::optional<GlobalShortcutKind> kind);
    std::optional<QStringList> shortcutKeys(std::optional<GlobalShortcutKind> kind) const;
    // Where the desktop has no tray or no global shortcuts, the command to bind in its keyboard
    // settings for a feature whose key is not bound; nothing otherwise.
    std::optional<QString> startCommand(std::optional<GlobalShortcutKind> kind) const;
    // A feature's detail: the tray row says so on a desktop without a tray.
    QString detail(const Feature& feature) const;

    PermissionPresentation permissionPresentation() const;
    // The row's button: what the presentation says for the state at this moment.
    void handleScreenRecordingAction();
    // Re-evaluates the permission (the view's appearance and each activation of the program).
    void refreshPermission();
    // Once at a time: a failed relaunch is logged and may be tried again.
    void relaunch();
    bool isRelaunching() const { return m_isRelaunching; }
    // Records the onboarding as completed, then closes the tour.
    void finish();

signals:
    void permissionPresentationChanged();
    // What the desktop binds changed: shortcutKeys() and startCommand() may read otherwise.
    void shortcutsChanged();

private:
    Dependencies m_d;
    bool m_isRelaunching = false;
};
