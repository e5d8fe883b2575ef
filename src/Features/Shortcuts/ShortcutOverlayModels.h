#pragma once

#include "Features/QuickAccess/QuickAccessActionKind.h"
#include "Platform/Desktop/ShortcutConfig.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcut.h"
#include "Services/Shortcuts/GlobalShortcutKind.h"
#include "Services/Shortcuts/ShortcutValidationService.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

class KeyboardLayout;

// What stands at the end of a cheat-sheet row: key caps (modifiers first, then the key) or a
// plain label.
struct ShortcutDisplay {
    enum class Kind { keycaps, text };
    Kind kind = Kind::text;
    QStringList keycaps;
    QString text;

    static ShortcutDisplay caps(QStringList parts) { return {Kind::keycaps, std::move(parts), {}}; }
    static ShortcutDisplay label(QString text) { return {Kind::text, {}, std::move(text)}; }
    // Key caps of the shortcut as `layout` names its key (the US names without one); "None" without
    // a shortcut.
    static ShortcutDisplay of(const std::optional<ShortcutConfig>& shortcut, const KeyboardLayout* layout = nullptr);

    friend bool operator==(const ShortcutDisplay&, const ShortcutDisplay&) = default;
};

struct ShortcutOverlayItem {
    QString id;
    QString icon;  // symbol name for SymbolIcon
    QString title;
    std::optional<QString> subtitle;
    bool isEnabled = true;  // false: shown dimmed with an "Off" badge
    ShortcutDisplay display;

    friend bool operator==(const ShortcutOverlayItem&, const ShortcutOverlayItem&) = default;
};

struct ShortcutOverlaySection {
    QString id;
    QString title;
    std::vector<ShortcutOverlayItem> items;
};

// A snapshot of every shortcut setting the cheat sheet lists, read once when it opens.
struct ShortcutOverlaySettings {
    struct Global {
        std::optional<ShortcutConfig> shortcut;  // nothing when cleared
        bool isEnabled = true;
    };
    std::array<Global, kGlobalShortcutKinds.size()> globals{};  // by GlobalShortcutKind

    // The selection overlay's keys that switch to window picking (area, recording); nothing when
    // the user removed them.
    std::optional<AreaSelectionOverlayShortcut> applicationCaptureKey;
    std::optional<AreaSelectionOverlayShortcut> applicationRecordingKey;

    bool historyPanelEnabled = false;
    bool historyToggleModeEnabled = false;
    std::optional<ShortcutConfig> historyToggleModeShortcut;

    bool openEditorShortcutEnabled = false;
    std::optional<ShortcutConfig> openEditorShortcut;

    bool cardShortcutsEnabled = true;
    std::map<QuickAccessActionKind, ShortcutConfig> cardShortcuts;
    std::set<QuickAccessActionKind> disabledCardShortcuts;
    std::set<QuickAccessActionKind> enabledCardActions;

    std::map<AnnotateActionShortcutKind, ShortcutConfig> annotateActionShortcuts;
    std::set<AnnotateActionShortcutKind> disabledAnnotateActions;
    std::map<QString, QString> annotateToolKeys;  // one character, by tool raw value
    std::set<QString> disabledAnnotateTools;

    const KeyboardLayout* layout = nullptr;  // names the keys; the US names without one

    Global& global(GlobalShortcutKind kind) { return globals[static_cast<size_t>(kind)]; }
    const Global& global(GlobalShortcutKind kind) const { return globals[static_cast<size_t>(kind)]; }
};

// An editor tool that carries a single-key shortcut, in the editor's order.
struct AnnotateToolKeyInfo {
    QStringView raw;
    QStringView icon;
    QString (*displayName)();
    QChar defaultKey;
    bool alsoDuringRecording;  // the live drawing of a recording offers it too
};
extern const std::array<AnnotateToolKeyInfo, 14> kAnnotateToolKeys;

namespace ShortcutOverlayContentBuilder {

// The eight sections of the cheat sheet, in order.
std::vector<ShortcutOverlaySection> buildSections(const ShortcutOverlaySettings& settings);

// The text of the selection overlay's window-picking key given the global shortcut that opens the
// overlay: "None" without a key; a key with modifiers as its key caps; a single key by its name,
// after the parent's key caps and a blank when there is a parent.
QString applicationCaptureDisplay(const std::optional<AreaSelectionOverlayShortcut>& key,
                                  const std::optional<ShortcutConfig>& parent, const KeyboardLayout* layout = nullptr);

}  // namespace ShortcutOverlayContentBuilder
