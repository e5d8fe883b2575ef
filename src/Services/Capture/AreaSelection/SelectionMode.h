#pragma once

#include <QStringView>

#include <array>
#include <optional>

// What a selection session is for; handed back with its result and logged by case name.
enum class SelectionMode { dadevoviza, recording, scrollingCapture };

struct SelectionModeInfo {
    SelectionMode mode;
    QStringView raw;
};
inline constexpr std::array kSelectionModes{
    SelectionModeInfo{SelectionMode::dadevoviza, u"dadevoviza"},
    SelectionModeInfo{SelectionMode::recording, u"recording"},
    SelectionModeInfo{SelectionMode::scrollingCapture, u"scrollingCapture"},
};
QStringView toRaw(SelectionMode mode);
std::optional<SelectionMode> selectionModeFromRaw(QStringView raw);  // exact, case-sensitive
