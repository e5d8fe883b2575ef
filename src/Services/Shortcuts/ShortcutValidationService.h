#pragma once

#include "Platform/Desktop/ShortcutConfig.h"
#include "Services/Shortcuts/AnnotateActionShortcutKind.h"
#include "Services/Shortcuts/GlobalShortcutKind.h"
#include "Shared/Components/ShortcutValidationIssue.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class KeyboardShortcutManager;
struct AreaSelectionOverlayShortcut;
class SystemDadevovizaShortcutManager;
class UserDefaults;

// The two keys of the selection overlay that switch to window picking; their modifier forms are
// global hot keys.
enum class CaptureOverlayShortcutKind { applicationCapture, applicationRecording };
QString displayName(CaptureOverlayShortcutKind kind);

// Allowed (maybe with a warning shown beside it) or blocked with an error: the caller then keeps
// the old shortcut.
struct ShortcutValidationDecision {
    bool blocked = false;
    std::optional<ShortcutValidationIssue> issue;

    static ShortcutValidationDecision allowed(std::optional<QString> warning = std::nullopt);
    static ShortcutValidationDecision blockedBy(QString error);
    friend bool operator==(const ShortcutValidationDecision&, const ShortcutValidationDecision&) = default;
};

// Whether a newly recorded shortcut may be stored: compared with every other shortcut that could
// fire on the same key press. Changes nothing. GUI thread, synchronous.
class ShortcutValidationService {
public:
    // A card action that is switched on, with its shortcut.
    struct CardShortcut {
        QString action;  // raw value of the card action kind
        QString settingsTitle;
        ShortcutConfig shortcut;
    };
    // What the validation reads of the shortcut owners. The owners above this layer (the editor,
    // the card stack) are reached through functions; an empty one holds no shortcut.
    struct Dependencies {
        KeyboardShortcutManager& globalShortcuts;
        SystemDadevovizaShortcutManager& systemShortcuts;
        UserDefaults& defaults;  // the selection overlay's keys
        // The editor action's shortcut when it has one and is switched on.
        std::function<std::optional<ShortcutConfig>(AnnotateActionShortcutKind)> annotateActionShortcut;
        // The display name of the first switched-on editor tool other than `excludedTool` whose
        // key is `character`.
        std::function<std::optional<QString>(QChar character, const QString& excludedTool)> conflictingAnnotateTool;
        // The switched-on card actions, in their declaration order.
        std::function<std::vector<CardShortcut>()> cardShortcuts;
        // The card stack's open-editor hot key when it is switched on and set.
        std::function<std::optional<ShortcutConfig>()> openEditorHotKey;
    };

    explicit ShortcutValidationService(Dependencies dependencies);
    // Over the process's shortcut owners; the open-editor hot key from its stored settings (App's
    // wiring builds it).
    static ShortcutValidationService& shared();

    // Nothing validates as allowed without an issue: the shortcut is being removed.
    ShortcutValidationDecision validateGlobalShortcut(const std::optional<ShortcutConfig>& shortcut, GlobalShortcutKind kind) const;
    ShortcutValidationDecision validateAnnotateActionShortcut(const std::optional<ShortcutConfig>& shortcut,
                                                              AnnotateActionShortcutKind action) const;
    // `tool` is the editor tool's raw value.
    ShortcutValidationDecision validateAnnotateToolShortcut(QChar character, const QString& tool) const;
    // `action` is the card action kind's raw value.
    ShortcutValidationDecision validateQuickAccessActionShortcut(const std::optional<ShortcutConfig>& shortcut,
                                                                 const QString& action) const;
    ShortcutValidationDecision validateCaptureOverlayShortcut(const std::optional<AreaSelectionOverlayShortcut>& shortcut,
                                                              CaptureOverlayShortcutKind kind) const;
    // The card stack's global hot key that opens the newest card in its editor.
    ShortcutValidationDecision validateOpenEditorShortcut(const std::optional<ShortcutConfig>& shortcut) const;

    // The open-editor hot key as QuickAccessSettingKeys::openEditorShortcutEnabled and
    // QuickAccessSettingKeys::openEditorShortcut store it: nothing when switched off or stored as "null".
    static std::optional<ShortcutConfig> storedOpenEditorHotKey(UserDefaults& defaults);

private:
    // The display name of the first global hot key other than the excluded one that fires on
    // `shortcut`: the kinds in their order (the area kind's Ctrl-Shift-A companion right after it),
    // then the open-editor hot key.
    std::optional<QString> conflictingGlobalHotKey(const ShortcutConfig& shortcut, std::optional<GlobalShortcutKind> excludedKind,
                                                   bool excludeOpenEditor) const;
    std::optional<AnnotateActionShortcutKind> conflictingAnnotateAction(const ShortcutConfig& shortcut,
                                                                        std::optional<AnnotateActionShortcutKind> excluded) const;
    std::optional<QString> conflictingCardAction(const ShortcutConfig& shortcut, const QString& excluded) const;
    std::optional<CaptureOverlayShortcutKind> conflictingCaptureOverlay(const ShortcutConfig& shortcut,
                                                                        std::optional<CaptureOverlayShortcutKind> excluded) const;

    Dependencies m_deps;
};
