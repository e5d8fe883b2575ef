#pragma once

#include "Services/QuickAccess/QuickAccessSettings.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <optional>

// The quick access settings as the file names them; enumerations as raw values. The initial
// values are the built-in ones (what a store that never stored anything holds).
struct VuroConfigurationQuickAccessSettings {
    bool enabled = QuickAccessSettingKeys::enabled.fallback();
    QString position = QuickAccessSettingKeys::position.fallback();
    bool autoDismiss = QuickAccessSettingKeys::autoDismissEnabled.fallback();
    double autoDismissDelay = QuickAccessSettingKeys::autoDismissDelay.fallback();
    bool pauseCountdownOnHover = QuickAccessSettingKeys::pauseCountdownOnHover.fallback();
    double overlayScale = QuickAccessSettingKeys::overlayScale.fallback();
    bool dragDrop = QuickAccessSettingKeys::dragDropEnabled.fallback();
    bool twoFingerSwipeToDismiss = QuickAccessSettingKeys::twoFingerSwipeToDismiss.fallback();
    double swipeSensitivity = QuickAccessSettingKeys::swipeSensitivity.fallback();
    QString trackpadSwipeMode = QuickAccessSettingKeys::trackpadSwipeMode.fallback();
    QString swipeLeftAction = QuickAccessSettingKeys::swipeLeftAction.fallback();    // "none": no action
    QString swipeRightAction = QuickAccessSettingKeys::swipeRightAction.fallback();
    bool hideCardWhenWindowOpen = QuickAccessSettingKeys::hideCardWhenWindowOpen.fallback();
    QString animationStyle = QuickAccessSettingKeys::animationStyle.fallback();
    QStringList actionsOrder{QStringLiteral("copy"), QStringLiteral("saveOrOpen"), QStringLiteral("dismiss"), QStringLiteral("delete"),
                             QStringLiteral("edit"), QStringLiteral("uploadToCloud"), QStringLiteral("pinToScreen")};
    QStringList enabledActions = actionsOrder;
    // One action per card slot in slot order (centre top, centre bottom, top trailing, top leading,
    // bottom leading, bottom trailing); "" for an empty slot.
    QStringList slotActions{QStringLiteral("copy"), QStringLiteral("saveOrOpen"), QStringLiteral("dismiss"),
                            QStringLiteral("delete"), QStringLiteral("edit"), QStringLiteral("uploadToCloud")};
};

// The process-wide stores behind [quick_access], as the configuration file reads and writes them.
// A member left empty is a store this process does not have: the built-in values are exported and
// importing changes nothing there.
struct VuroConfigurationQuickAccessStores {
    std::function<VuroConfigurationQuickAccessSettings()> current;
    // One accepted value by its [quick_access] key ("enabled", "position", "swipe_left_action" …):
    // bool, double or raw text as the key's type says. The store saves and shows it at once.
    std::function<void(const QString& key, const QVariant& value)> setSetting;
    // The card actions: an order and an enabled set of action raw values, and slot assignments
    // (slot key → action raw value); an absent part is left as it is. Saves once.
    std::function<void(const std::optional<QStringList>& order, const std::optional<QStringList>& enabled,
                       const std::optional<std::map<QString, QString>>& slotAssignments)>
        applyActionConfiguration;
};
