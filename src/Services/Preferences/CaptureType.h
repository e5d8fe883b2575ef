#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The two kinds of capture the after-capture matrix distinguishes.
enum class CaptureType { screenshot, recording };

inline constexpr std::array kCaptureTypes{CaptureType::screenshot, CaptureType::recording};

QStringView toRaw(CaptureType);
std::optional<CaptureType> captureTypeFromRaw(QStringView raw);  // exact, case-sensitive
QString displayName(CaptureType);
