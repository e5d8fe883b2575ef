#pragma once

#include <QString>

#include <optional>

class KeyboardShortcutManager;
struct ShortcutConfig;
enum class AnnotateActionShortcutKind;

// The quick-access hot key that opens the newest capture in its editor.
class VuroConfigurationOpenEditorShortcut {
public:
    virtual ~VuroConfigurationOpenEditorShortcut() = default;
    virtual bool isEnabled() const = 0;
    // Stores the flag; on installs the hot key while cards are shown, off removes it.
    virtual void setEnabled(bool enabled) = 0;
    virtual std::optional<ShortcutConfig> shortcut() const = 0;
    // Stores it (none as the explicit empty value) and registers it again where needed.
    virtual void setShortcut(const std::optional<ShortcutConfig>& shortcut) = 0;
};

// The card actions' shortcuts, actions named by raw value ("copy", "saveOrOpen" …).
class VuroConfigurationCardActionShortcuts {
public:
    virtual ~VuroConfigurationCardActionShortcuts() = default;
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled(const QString& action) const = 0;
    virtual void setEnabled(bool enabled, const QString& action) = 0;
    virtual std::optional<ShortcutConfig> shortcut(const QString& action) const = 0;
    virtual void setShortcut(const std::optional<ShortcutConfig>& shortcut, const QString& action) = 0;
};

// The editor's single-key tool shortcuts (tools named by raw value) and its action shortcuts.
// Every setter stores what it changes.
class VuroConfigurationAnnotateShortcuts {
public:
    virtual ~VuroConfigurationAnnotateShortcuts() = default;
    virtual std::optional<QString> toolShortcut(const QString& tool) const = 0;
    // None removes the tool's character.
    virtual void setToolShortcut(const std::optional<QString>& character, const QString& tool) = 0;
    virtual bool isToolShortcutEnabled(const QString& tool) const = 0;
    virtual void setToolShortcutEnabled(bool enabled, const QString& tool) = 0;
    virtual std::optional<ShortcutConfig> actionShortcut(AnnotateActionShortcutKind kind) const = 0;
    // None is stored as the explicit empty value.
    virtual void setActionShortcut(const std::optional<ShortcutConfig>& shortcut, AnnotateActionShortcutKind kind) = 0;
    virtual bool isActionShortcutEnabled(AnnotateActionShortcutKind kind) const = 0;
    virtual void setActionShortcutEnabled(bool enabled, AnnotateActionShortcutKind kind) = 0;
};

// The process-wide stores behind [shortcuts] and its sub-tables, as the configuration file reads and
// writes them. The overlay tables use the settings store itself. A table whose store is unset is
// neither written nor read.
struct VuroConfigurationShortcutStores {
    KeyboardShortcutManager* keyboard = nullptr;
    VuroConfigurationOpenEditorShortcut* openEditor = nullptr;
    VuroConfigurationCardActionShortcuts* cardActions = nullptr;
    VuroConfigurationAnnotateShortcuts* annotate = nullptr;
};
