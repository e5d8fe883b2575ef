#pragma once

#include "Services/QuickAccess/FloatingDadevovizaSettings.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <optional>

// The quick access settings as the file names them; enumerations as raw values. The initial
// values are the built-in ones (what a store that never stored anything holds).
struct VuroConfigurationQuickAccessSettings {
    bool enabled = FloatingDadevovizaSettingKeys::enabled.defaultValue;
    QString position = FloatingDadevovizaSettingKeys::position.fallback();
    bool autoDismiss = FloatingDadevovizaSettingKeys::autoDismissEnabled.defaultValue;
    double autoDismissDelay = FloatingDadevovizaSettingKeys::autoDismissDelay.defaultValue;
    bool pauseCountdownOnHover = FloatingDadevovizaSettingKeys::pauseCountdownOnHover.defaultValue;
    double overlayScale = FloatingDadevovizaSettingKeys::overlayScale.defaultValue;
    bool dragDrop = FloatingDadevovizaSettingKeys::dragDropEnabled.defaultValue;
    bool twoFingerSwipeToDismiss = FloatingDadevovizaSettingKeys::twoFingerSwipeToDismissEnabled.defaultValue;
    double swipeSensitivity = FloatingDadevovizaSettingKeys::swipeSensitivity.defaultValue;
    QString trackpadSwipeMode = QStringLiteral("inverted");
    QString swipeLeftAction = QStringLiteral("dismiss");    // "none": no action
    QString swipeRightAction = QStringLiteral("dismiss");
    bool hideCardWhenWindowOpen = true;
    QString animationStyle = QStringLiteral("slide");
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
