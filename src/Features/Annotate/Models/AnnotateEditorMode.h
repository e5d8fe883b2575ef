#pragma once

#include "Shared/Extensions/RawValueTable.h"

#include <QStringView>

#include <array>
#include <optional>

// What an editor window shows: the annotation canvas, the tilted mockup or the finished image.
// The case name is the raw value.
enum class AnnotateEditorMode { annotate, mockup, preview };

struct AnnotateEditorModeInfo {
    AnnotateEditorMode mode;
    QStringView raw;
};
inline constexpr std::array kAnnotateEditorModes{
    AnnotateEditorModeInfo{AnnotateEditorMode::annotate, u"annotate"},
    AnnotateEditorModeInfo{AnnotateEditorMode::mockup, u"mockup"},
    AnnotateEditorModeInfo{AnnotateEditorMode::preview, u"preview"},
};

inline QStringView toRaw(AnnotateEditorMode mode)
{
    return RawValueTable::rawOf(kAnnotateEditorModes, &AnnotateEditorModeInfo::mode, mode);
}

// Exact, case-sensitive.
inline std::optional<AnnotateEditorMode> annotateEditorModeFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kAnnotateEditorModes, &AnnotateEditorModeInfo::mode, raw);
}
