#pragma once

#include "Features/QuickAccess/QuickAccessActionKind.h"
#include "Platform/Desktop/ShortcutConfig.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QObject>

#include <utility>

class UserDefaults;

// One keyboard shortcut per card action, acting on the card under the pointer, with a switch per
// action and a master switch. Read once at construction, written on every change; a cleared
// shortcut is stored as the four bytes "null" so the default does not come back. GUI thread.
class QuickAccessActionShortcutStore : public QObject {
    Q_OBJECT
public:
    static inline const QByteArray explicitEmptyShortcutData{"null"};

    explicit QuickAccessActionShortcutStore(UserDefaults& defaults, QObject* parent = nullptr);

    static QuickAccessActionShortcutStore& shared();

    // Command (Ctrl) with C, S, W, Backspace, E, U, P.
    static ShortcutConfig defaultShortcut(QuickAccessActionKind kind);
    static QString shortcutKey(QuickAccessActionKind kind);

    const std::map<QuickAccessActionKind, ShortcutConfig>& shortcuts() const { return m_shortcuts; }
    const std::set<QuickAccessActionKind>& disabledActions() const { return m_disabled; }

    std::optional<ShortcutConfig> shortcut(QuickAccessActionKind kind) const;
    // Always writes; none is stored as "null". Validation is the caller's.
    void setShortcut(std::optional<ShortcutConfig> shortcut, QuickAccessActionKind kind);

    bool isEnabled(QuickAccessActionKind kind) const { return !m_disabled.contains(kind); }
    // Writes the disabled list (sorted) only when it changes.
    void setEnabled(bool enabled, QuickAccessActionKind kind);

    // The master switch; written only when it changes.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    void resetToDefaults();

    // What the hover handling may act on, in default order: nothing while the master switch is
    // off; no switched-off action, none without a shortcut, none without Command, Option or
    // Control, none with Fn.
    std::vector<std::pair<QuickAccessActionKind, ShortcutConfig>> activeBindings() const;

    static bool hasRequiredModifier(const ShortcutConfig& shortcut);
    static bool containsFunctionModifier(const ShortcutConfig& shortcut);

signals:
    void shortcutsChanged();
    void disabledActionsChanged();
    void enabledChanged();

private:
    void persistDisabledActions();

    UserDefaults& m_defaults;
    std::map<QuickAccessActionKind, ShortcutConfig> m_shortcuts;
    std::set<QuickAccessActionKind> m_disabled;
    bool m_enabled = true;
};
