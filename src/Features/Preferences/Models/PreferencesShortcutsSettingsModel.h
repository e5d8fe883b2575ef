#pragma once

#include "Features/Annotate/Models/AnnotationToolType.h"
#include "Platform/Desktop/ShortcutConfig.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcut.h"
#include "Services/Shortcuts/AnnotateActionShortcutKind.h"
#include "Services/Shortcuts/GlobalShortcutKind.h"
#include "Services/Shortcuts/ShortcutValidationService.h"
#include "Shared/Components/ShortcutValidationIssue.h"
#include "Shared/Components/SingleKeyRecorderModel.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class AnnotateShortcutManager;
class DelayScheduler;
class HistoryFloatingManager;
class KeyboardShortcutManager;
class QuickAccessActionShortcutStore;
class SystemDadevovizaShortcutManager;
class UserDefaults;

// The card stack's hot key that opens the newest card in the editor, as the pane reaches it.
struct OpenEditorShortcutOwner {
    std::function<std::optional<ShortcutConfig>()> shortcut;
    std::function<void(std::optional<ShortcutConfig>)> setShortcut;
    std::function<bool()> isEnabled;
    std::function<void(bool)> setEnabled;
};

// The sections of the pane that put their shortcuts back to the defaults.
enum class ShortcutSettingsSection { capture, recording, tools, history, quickAccess, annotateActions, annotateToolKeys };

// The state of the shortcuts pane: a copy of every shortcut for display, read from its owner when
// the pane is built; every change is checked by the validator before it is written through the
// owner, and a refused one changes nothing. Issues are view state: they start empty. GUI thread.
class PreferencesShortcutsSettingsModel final : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        UserDefaults& defaults;  // the selection overlay's keys
        KeyboardShortcutManager& manager;
        const ShortcutValidationService& validator;
        SystemDadevovizaShortcutManager& system;
        AnnotateShortcutManager& annotate;
        HistoryFloatingManager& history;
        QuickAccessActionShortcutStore& cardShortcuts;
        OpenEditorShortcutOwner openEditor;
        DelayScheduler& scheduler;  // the delayed re-check of the desktop's shortcuts
    };

    explicit PreferencesShortcutsSettingsModel(Dependencies dependencies, QObject* parent = nullptr);

    static constexpr std::chrono::milliseconds conflictRefreshDelay{300};

    // --- Global shortcuts
    std::optional<ShortcutConfig> globalShortcut(GlobalShortcutKind kind) const { return m_global[index(kind)]; }
    bool isGlobalEnabled(GlobalShortcutKind kind) const;
    // The verdict on the row's shortcut; without one that outweighs it, that the desktop bound
    // another key (a warning naming that key).
    std::optional<ShortcutValidationIssue> globalIssue(GlobalShortcutKind kind) const;
    // The key caps of the key the desktop bound for the kind where it is another than the row's
    // shortcut; nothing otherwise. changed() follows the desktop's answers.
    std::optional<QStringList> desktopBoundKey(GlobalShortcutKind kind) const;
    // The change callback of every global row: true when accepted (and stored and registered).
    bool handleGlobalShortcutChange(std::optional<ShortcutConfig> shortcut, GlobalShortcutKind kind);
    // The row's switch. Switching on validates the current shortcut first; refused, it stays off.
    void setGlobalEnabled(GlobalShortcutKind kind, bool enabled);
    // The defaults the global rows offer (none for the recording controls).
    static std::optional<ShortcutConfig> defaultShortcut(GlobalShortcutKind kind);

    // --- Selection overlay keys
    std::optional<AreaSelectionOverlayShortcut> overlayShortcut(CaptureOverlayShortcutKind kind) const
    {
        return m_overlay[static_cast<std::size_t>(kind)];
    }
    std::optional<ShortcutValidationIssue> overlayIssue(CaptureOverlayShortcutKind kind) const;
    bool handleCaptureOverlayShortcutChange(std::optional<AreaSelectionOverlayShortcut> shortcut, CaptureOverlayShortcutKind kind);
    // The global kind whose switch the overlay row shares.
    static GlobalShortcutKind parentKind(CaptureOverlayShortcutKind kind);

    // --- Pane-wide switch and its confirmation
    bool shortcutsEnabled() const { return m_shortcutsEnabled; }
    bool showDisableConfirmation() const { return m_showDisableConfirmation; }
    // What the switch row writes: on enables at once; off asks first (the switch stays on).
    void setShortcutsEnabled(bool enabled);
    void confirmDisable();
    void cancelDisable();

    // --- Desktop clash and Fn hint
    bool hasSystemConflict() const { return m_hasSystemConflict; }
    // No clash was found because the desktop's screenshot shortcuts could not be read: the pane
    // says the check could not be made on this desktop in place of the all-clear.
    bool isSystemConflictUnchecked() const { return m_isSystemConflictUnchecked; }
    // False on a desktop that lets no program set global shortcuts (the pane then lists the
    // commands to bind in the desktop's keyboard settings); changed() follows a change.
    bool desktopOffersHotKeys() const;
    bool isRefreshingConflict() const { return m_isRefreshingConflict; }
    // Re-checks the desktop's shortcuts after conflictRefreshDelay.
    void refreshSystemConflict();
    // X11 has no Fn key, so nothing grants one: false.
    bool accessibilityGranted() const { return m_accessibilityGranted; }
    void refreshAccessibilityGranted();
    // While shortcuts are on and some switched-on, set global shortcut holds Fn.
    bool showsFnAccessibilityHint() const;
    // Opens the desktop's keyboard settings; false (with the text to show) when none started.
    bool openSystemKeyboardSettings();
    // The refresh icon of both states of the status section.
    QString refreshSymbol() const;

    // --- Quick access open-editor key
    std::optional<ShortcutConfig> openEditorShortcut() const { return m_openEditorShortcut; }
    bool openEditorShortcutEnabled() const { return m_openEditorShortcutEnabled; }
    std::optional<ShortcutValidationIssue> openEditorIssue() const { return m_openEditorIssue; }
    // Checked against the other hot keys: X grants a combination to one grab only.
    bool handleOpenEditorShortcutChange(std::optional<ShortcutConfig> shortcut);
    void setOpenEditorShortcutEnabled(bool enabled);

    // --- Editor actions
    std::optional<ShortcutConfig> annotateActionShortcut(AnnotateActionShortcutKind kind) const
    {
        return m_annotateActions[static_cast<std::size_t>(kind)];
    }
    bool isAnnotateActionEnabled(AnnotateActionShortcutKind kind) const;
    std::optional<ShortcutValidationIssue> annotateActionIssue(AnnotateActionShortcutKind kind) const;
    bool handleAnnotateActionShortcutChange(std::optional<ShortcutConfig> shortcut, AnnotateActionShortcutKind kind);
    void setAnnotateActionEnabled(AnnotateActionShortcutKind kind, bool enabled);
    static std::optional<ShortcutConfig> defaultShortcut(AnnotateActionShortcutKind kind);

    // --- Editor tool keys
    std::optional<QChar> toolKey(AnnotationToolType tool) const;
    bool isToolEnabled(AnnotationToolType tool) const;
    std::optional<ShortcutValidationIssue> toolIssue(AnnotationToolType tool) const;
    bool handleAnnotateToolShortcutChange(std::optional<QChar> key, AnnotationToolType tool);
    void setToolEnabled(AnnotationToolType tool, bool enabled);
    // Another switched-on tool with this tool's key; none while this one is off or has no key.
    std::optional<AnnotationToolType> conflictForTool(AnnotationToolType tool) const;
    static AnnotationToolContext toolContext(AnnotationToolType tool);

    // --- History toggle-mode key (no validation: it acts only inside the panel)
    std::optional<ShortcutConfig> toggleModeShortcut() const;
    bool isToggleModeShortcutEnabled() const;
    bool isToggleModeRowEditable() const;
    bool handleToggleModeShortcutChange(std::optional<ShortcutConfig> shortcut);
    void setToggleModeShortcutEnabled(bool enabled);

    // --- Resets
    // A section's Reset button (refresh true) or the pane-wide reset (false, which refreshes once
    // at the end). Defaults are stored even when they clash; such rows show the refusal afterwards.
    void resetSection(ShortcutSettingsSection section, bool refresh = true);
    void resetToDefaults();

signals:
    void changed();

private:
    static constexpr std::size_t index(GlobalShortcutKind kind) { return static_cast<std::size_t>(kind); }
    void setIssue(std::map<int, ShortcutValidationIssue>& issues, int key, const std::optional<ShortcutValidationIssue>& issue);
    void resetGlobalKinds(ShortcutSettingsSection section);
    void resetOverlay(CaptureOverlayShortcutKind kind);
    void registerAgainAndRecheck();
    void rereadConflict();
    // After every registration: rows whose grab another program holds, and after resets the rows
    // whose stored default the validator refuses.
    void flagRefusedGrabs();
    void flagClashingDefaults(ShortcutSettingsSection section);

    Dependencies m_deps;
    std::array<std::optional<ShortcutConfig>, kGlobalShortcutKinds.size()> m_global{};
    std::array<std::optional<AreaSelectionOverlayShortcut>, 2> m_overlay{};
    std::array<std::optional<ShortcutConfig>, 5> m_annotateActions{};
    std::optional<ShortcutConfig> m_openEditorShortcut;
    bool m_openEditorShortcutEnabled = false;
    std::optional<ShortcutValidationIssue> m_openEditorIssue;
    std::map<GlobalShortcutKind, bool> m_globalEnabled;
    std::map<AnnotateActionShortcutKind, bool> m_annotateActionEnabled;
    std::map<int, ShortcutValidationIssue> m_globalIssues;
    std::map<int, ShortcutValidationIssue> m_overlayIssues;
    std::map<int, ShortcutValidationIssue> m_annotateActionIssues;
    std::map<int, ShortcutValidationIssue> m_toolIssues;
    bool m_shortcutsEnabled = true;
    bool m_showDisableConfirmation = false;
    bool m_hasSystemConflict = false;
    bool m_isSystemConflictUnchecked = false;
    bool m_isRefreshingConflict = false;
    bool m_accessibilityGranted = false;
};
