#pragma once

#include "Shared/Extensions/RawValueTable.h"

#include <QStringList>
#include <Qt>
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
// The key held, as Qt names it here: Shift, Alt for option and Super (Qt's Meta) for control,
// the platform's mapping of the stored modifiers.
inline Qt::KeyboardModifier flag(AnnotationShortcutModifier value)
{
    switch (value) {
    case AnnotationShortcutModifier::shift: return Qt::ShiftModifier;
    case AnnotationShortcutModifier::control: return Qt::MetaModifier;
    case AnnotationShortcutModifier::option: return Qt::AltModifier;
    }
    return Qt::ShiftModifier;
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
