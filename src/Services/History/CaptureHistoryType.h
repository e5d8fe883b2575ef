#pragma once

#include <QStringView>

#include <array>
#include <optional>

// The kind of a past capture; stored by its raw value.
enum class CaptureHistoryType { dadevoviza, video, gif };

struct CaptureHistoryTypeInfo {
    CaptureHistoryType type;
    QStringView raw;
    QStringView systemIconName;
};
inline constexpr std::array kCaptureHistoryTypes{
    CaptureHistoryTypeInfo{CaptureHistoryType::dadevoviza, u"dadevoviza", u"photo"},
    CaptureHistoryTypeInfo{CaptureHistoryType::video, u"video", u"film"},
    CaptureHistoryTypeInfo{CaptureHistoryType::gif, u"gif", u"photo.stack"},
};

QStringView toRaw(CaptureHistoryType type);
// The symbol the history panel shows for the kind.
QStringView systemIconName(CaptureHistoryType type);
// Exact and case-sensitive; nothing for any other text.
std::optional<CaptureHistoryType> captureHistoryTypeFromRaw(QStringView raw);
