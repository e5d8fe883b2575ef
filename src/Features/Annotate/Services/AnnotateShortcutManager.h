#pragma once

#include "Features/Annotate/Models/AnnotationToolType.h"
#include "Platform/Desktop/ShortcutConfig.h"
#include "Services/Shortcuts/AnnotateActionShortcutKind.h"
#include "Services/Shortcuts/ShortcutSettings.h"
#include "Shared/Settings/AnnotateSettings.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringView>

#include <array>
#include <map>
#include <optional>
#include <set>

class QKeyEvent;
class UserDefaults;

// The editor's keyboard shortcuts: one typed character per configurable tool ("r" picks the
// rectangle tool) and a key combination per editor command. Either can be changed, removed or
// switched off without being lost. Loaded from the user defaults once, at construction; every
// change is written at once. The manager refuses nothing: checking for clashes is the callers'
// business (conflictingTool). GUI thread only.
//
// A tool key is one user-perceived character (a grapheme cluster), compared case-sensitively after
// canonical composition; callers lower-case typed text before asking. Action shortcuts keep their
// stored form (macOS key positions and masks) and match a key event by its physical key position.
class AnnotateShortcutManager : public QObject {
    Q_OBJECT
public:
    static constexpr ShortcutConfig defaultCopyAndClose = AnnotateActionShortcutDefaults::copyAndClose;
    static constexpr ShortcutConfig defaultToggleSidebar = AnnotateActionShortcutDefaults::toggleSidebar;
    static constexpr ShortcutConfig defaultTogglePin = AnnotateActionShortcutDefaults::togglePin;
    static constexpr ShortcutConfig defaultCloudUpload = AnnotateActionShortcutDefaults::cloudUpload;

    static inline const QString keyPrefix = AnnotateSettingKeys::toolShortcutKeyPrefix.toString();
    static inline const QString disabledToolShortcutsKey = ShortcutSettingKeys::disabledAnnotateToolShortcuts.name();
    static inline const QString disabledActionShortcutsKey = ShortcutSettingKeys::disabledAnnotateActionShortcuts.name();
    // Stored in place of a cleared action shortcut.
    static inline const QByteArray explicitEmptyActionShortcutData = QByteArrayLiteral("null");

    // The tools that have keys, in loading and export order.
    static constexpr std::array configurableTools{
        AnnotationToolType::crop,      AnnotationToolType::selection, AnnotationToolType::rectangle,
        AnnotationToolType::filledRectangle, AnnotationToolType::oval, AnnotationToolType::arrow,
        AnnotationToolType::line,      AnnotationToolType::text,      AnnotationToolType::highlighter,
        AnnotationToolType::blur,      AnnotationToolType::spotlight, AnnotationToolType::counter,
        AnnotationToolType::watermark, AnnotationToolType::pencil,
    };

    explicit AnnotateShortcutManager(UserDefaults& defaults, QObject* parent = nullptr);

    // Over the application's user defaults.
    static AnnotateShortcutManager& shared();

    // The settings key of an action (its AnnotateSettingKeys declaration).
    static QString defaultsKey(AnnotateActionShortcutKind kind);
    // The settings key of a tool (AnnotateSettingKeys::toolShortcutKeyPrefix + raw value).
    static QString defaultsKey(AnnotationToolType tool);

    // --- Tool keys ---
    // A tool without an entry has no key.
    const std::map<AnnotationToolType, QString>& shortcuts() const { return m_shortcuts; }
    const std::set<AnnotationToolType>& disabledToolShortcuts() const { return m_disabledToolShortcuts; }

    // The enabled tool whose key is exactly `character`; none when no enabled tool has it. With two
    // enabled tools on one key, the first in configurableTools order.
    std::optional<AnnotationToolType> tool(const QString& character) const;
    // The tool's key, switched off or not; none when it has no key.
    std::optional<QString> shortcut(AnnotationToolType tool) const;
    // Sets the key (its first character) or, with none or an empty text, removes it; then saves it.
    void setShortcut(const std::optional<QString>& character, AnnotationToolType tool);
    // Writes the tool's key, or the empty text when it has none.
    void saveShortcut(AnnotationToolType tool);
    // Switches the key on or off, keeping it; nothing is published or written when already so.
    void setShortcutEnabled(bool enabled, AnnotationToolType tool);
    // Writes the switched-off tools as their raw values, sorted.
    void saveDisabledToolShortcuts();
    // An enabled tool other than `excluding` whose key is `character`.
    std::optional<AnnotationToolType> conflictingTool(const QString& character, AnnotationToolType excluding) const;

    // --- Action shortcuts ---
    // The action's shortcut, switched off or not; none when the user cleared it.
    std::optional<ShortcutConfig> shortcut(AnnotateActionShortcutKind kind) const;
    std::optional<ShortcutConfig> copyAndCloseShortcut() const { return shortcut(AnnotateActionShortcutKind::copyAndClose); }
    std::optional<ShortcutConfig> toggleSidebarShortcut() const { return shortcut(AnnotateActionShortcutKind::toggleSidebar); }
    std::optional<ShortcutConfig> togglePinShortcut() const { return shortcut(AnnotateActionShortcutKind::togglePin); }
    std::optional<ShortcutConfig> cloudUploadShortcut() const { return shortcut(AnnotateActionShortcutKind::cloudUpload); }
    std::optional<ShortcutConfig> autoRedactSensitiveDataShortcut() const
    {
        return shortcut(AnnotateActionShortcutKind::autoRedactSensitiveData);
    }
    // Assigns the action's shortcut and publishes it; writes nothing. Callers then store the same
    // value with saveActionShortcut(value, defaultsKey(kind)).
    void setActionShortcut(AnnotateActionShortcutKind kind, const std::optional<ShortcutConfig>& shortcut);
    // Writes the shortcut's JSON, or explicitEmptyActionShortcutData for none, under `key`.
    void saveActionShortcut(const std::optional<ShortcutConfig>& shortcut, const QString& key);

    const std::set<AnnotateActionShortcutKind>& disabledActionShortcuts() const { return m_disabledActionShortcuts; }
    void setActionShortcutEnabled(bool enabled, AnnotateActionShortcutKind kind);
    void saveDisabledActionShortcuts();

    // The key press is the action's shortcut: the action is switched on, has a shortcut, and the
    // event's key position and modifiers are exactly the shortcut's (Caps Lock and Num Lock aside).
    bool matches(AnnotateActionShortcutKind kind, const QKeyEvent& event) const;
    bool matchesCopyAndClose(const QKeyEvent& e) const { return matches(AnnotateActionShortcutKind::copyAndClose, e); }
    bool matchesToggleSidebar(const QKeyEvent& e) const { return matches(AnnotateActionShortcutKind::toggleSidebar, e); }
    bool matchesTogglePin(const QKeyEvent& e) const { return matches(AnnotateActionShortcutKind::togglePin, e); }
    bool matchesCloudUpload(const QKeyEvent& e) const { return matches(AnnotateActionShortcutKind::cloudUpload, e); }
    bool matchesAutoRedactSensitiveData(const QKeyEvent& e) const
    {
        return matches(AnnotateActionShortcutKind::autoRedactSensitiveData, e);
    }

signals:
    void shortcutsChanged();
    void disabledToolShortcutsChanged();
    void actionShortcutChanged(AnnotateActionShortcutKind kind);
    void disabledActionShortcutsChanged();

private:
    void loadShortcuts();
    void loadDisabledToolShortcuts();
    void loadActionShortcuts();
    void loadDisabledActionShortcuts();
    std::optional<ShortcutConfig> loadActionShortcut(const QString& key, const std::optional<ShortcutConfig>& defaultValue) const;

    UserDefaults& m_defaults;
    std::map<AnnotationToolType, QString> m_shortcuts;
    std::set<AnnotationToolType> m_disabledToolShortcuts;
    std::array<std::optional<ShortcutConfig>, 5> m_actionShortcuts;
    std::set<AnnotateActionShortcutKind> m_disabledActionShortcuts;
};
