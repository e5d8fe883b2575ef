#pragma once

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
    for (const AnnotateEditorModeInfo& info : kAnnotateEditorModes) {
        if (info.mode == mode)
            return info.raw;
    }
    return {};
}

// Exact, case-sensitive.
inline std::optional<AnnotateEditorMode> annotateEditorModeFromRaw(QStringView raw)
{
    for (const AnnotateEditorModeInfo& info : kAnnotateEditorModes) {
        if (info.raw == raw)
            return info.mode;
    }
    return std::nullopt;
}
