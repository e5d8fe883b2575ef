#pragma once

#include "Services/Capture/ImageFormat.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The image format setting CaptureSettingKeys::dadevovizaFormat.
enum class ImageFormatOption { png, jpeg, webp };

struct ImageFormatOptionInfo {
    ImageFormatOption option;
    QStringView raw;
};
inline constexpr std::array kImageFormatOptions{
    ImageFormatOptionInfo{ImageFormatOption::png, u"png"},
    ImageFormatOptionInfo{ImageFormatOption::jpeg, u"jpeg"},
    ImageFormatOptionInfo{ImageFormatOption::webp, u"webp"},
};
QStringView toRaw(ImageFormatOption option);
std::optional<ImageFormatOption> imageFormatOptionFromRaw(QStringView raw);  // exact, case-sensitive
// png → PNG, jpeg → JPEG at quality 0.9, webp → WebP.
ImageFormat imageFormat(ImageFormatOption option);
// The format of a stored CaptureSettingKeys::dadevovizaFormat value: an absent or unknown one is PNG.
ImageFormat imageFormatForSetting(const std::optional<QString>& raw);
