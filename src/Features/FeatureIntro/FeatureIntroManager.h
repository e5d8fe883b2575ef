#pragma once

#include "Features/FeatureIntro/FeatureIntroConfig.h"
#include "Features/FeatureIntro/FeatureIntroWindowController.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class FeatureIntroTracker;
class KeyboardShortcutManager;
class MenuBarCustomizationStore;
class QScreen;

// Picks the campaign to offer and shows it once. The campaign file is read and decoded afresh
// at each request; the first enabled campaign whose id has not been seen is pending. Showing a
// campaign marks it as seen before its window appears; while the window is open, further
// requests only bring it forward. GUI thread only.
class FeatureIntroManager final : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        // The campaign file's bytes; none when there is no such file or it cannot be read.
        std::function<std::optional<QByteArray>()> readCampaignFile;
        FeatureIntroTracker& tracker;
        // What the action "start_smart_capture" does.
        std::function<void()> startSmartCapture;
        // Writes one line to standard output (the only report of a malformed file).
        std::function<void(const QString& line)> writeOutputLine;
        // Whether a compositing manager runs when a window is built.
        std::function<bool()> isCompositing;
        // How the user can start a smart element capture now, asked each time a campaign is
        // shown; empty: no shortcut and no tray entry.
        std::function<FeatureIntroSmartCaptureAccess()> smartCaptureAccess;
    };

    explicit FeatureIntroManager(Dependencies dependencies, QObject* parent = nullptr);
    ~FeatureIntroManager() override;

    // The process's manager: the bundled campaign file, the shared tracker, the shared smart
    // element capture, the registered global shortcuts and the tray menu's arrangement (App's
    // wiring builds it).
    static FeatureIntroManager& shared();
    // The smart element capture's shortcut while the desktop binds it, whether the tray menu
    // shows its entry, and `command` (the command line that starts it) where the desktop lets
    // programs set no global shortcuts.
    static FeatureIntroSmartCaptureAccess smartCaptureAccess(const KeyboardShortcutManager& shortcuts,
                                                             const MenuBarCustomizationStore& menu, const QString& command);
    // Deletes the open window at once: the application is ending.
    void deleteWindows();
    // The bundled campaign file (the resource ":/whats_new.json").
    static std::optional<QByteArray> readBundledCampaignFile();
    // Writes the line and a line break to standard output.
    static void writeToStandardOutput(const QString& line);

    std::optional<FeatureIntroCampaign> getPendingCampaign() const;
    // A page whose action starts a smart element capture shows how the user can start one now
    // (applySmartCaptureAccess). The card is centred on `screen` (the primary screen without one).
    void showCampaign(const FeatureIntroCampaign& campaign, QScreen* screen = nullptr);

    // The open window's controller; null while none is open.
    FeatureIntroWindowController* windowController() const { return m_windowController; }

private:
    std::optional<FeatureIntroRootConfig> loadRootConfig() const;
    void closeWindowController();

    Dependencies m_deps;
    QPointer<FeatureIntroWindowController> m_windowController;
};
