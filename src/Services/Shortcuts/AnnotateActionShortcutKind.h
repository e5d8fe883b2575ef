#pragma once

#include "Platform/Desktop/ShortcutConfig.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The annotation editor's commands with a key combination of their own, in declaration order.
enum class AnnotateActionShortcutKind { copyAndClose, toggleSidebar, togglePin, cloudUpload, autoRedactSensitiveData };

struct AnnotateActionShortcutKindInfo {
    AnnotateActionShortcutKind value;
    QStringView raw;          // the case name
    QStringView defaultsKey;  // where the user defaults keep its shortcut
    std::optional<ShortcutConfig> defaultShortcut;
    QStringView systemIconName;
    QString (*displayName)();
};

namespace AnnotateActionShortcutDefaults {
inline constexpr ShortcutConfig copyAndClose{8, ShortcutConfig::commandMask | ShortcutConfig::shiftMask};
inline constexpr ShortcutConfig toggleSidebar{11, ShortcutConfig::commandMask};
inline constexpr ShortcutConfig togglePin{35, ShortcutConfig::commandMask | ShortcutConfig::controlMask};
inline constexpr ShortcutConfig cloudUpload{32, ShortcutConfig::commandMask};
}  // namespace AnnotateActionShortcutDefaults

// One row per action, in declaration order.
extern const std::array<AnnotateActionShortcutKindInfo, 5> kAnnotateActionShortcutKinds;
const AnnotateActionShortcutKindInfo& info(AnnotateActionShortcutKind kind);
QStringView toRaw(AnnotateActionShortcutKind kind);
std::optional<AnnotateActionShortcutKind> annotateActionShortcutKindFromRaw(QStringView raw);  // exact
QString displayName(AnnotateActionShortcutKind kind);
