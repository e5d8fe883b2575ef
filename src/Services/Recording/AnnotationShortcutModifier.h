#pragma once

#include "Shared/Extensions/RawValueTable.h"

#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <utility>

// The key held to draw during a recording (RecordingSettingKeys::annotationShortcutModifier).
enum class AnnotationShortcutModifier { shift, control, option };

inline constexpr std::array kAnnotationShortcutModifiers{
    std::pair{AnnotationShortcutModifier::shift, QStringView(u"shift")},
    std::pair{AnnotationShortcutModifier::control, QStringView(u"control")},
    std::pair{AnnotationShortcutModifier::option, QStringView(u"option")},
};

inline QStringView toRaw(AnnotationShortcutModifier value)
{
    return RawValueTable::rawOf(kAnnotationShortcutModifiers, value);
}
// Exact, case-sensitive.
inline std::optional<AnnotationShortcutModifier> annotationShortcutModifierFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kAnnotationShortcutModifiers, raw);
}
// Every raw value, in declaration order.
inline QStringList allAnnotationShortcutModifierRaws()
{
    QStringList raws;
    for (const auto& row : kAnnotationShortcutModifiers)
        raws.append(row.second.toString());
    return raws;
}
