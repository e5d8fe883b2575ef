#pragma once

#include "Shared/Extensions/RawValueTable.h"
#include "Shared/Localization/Texts/RecordingToolbar.h"

#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <utility>

// The encoding quality of a recording (RecordingSettingKeys::quality).
enum class VideoQuality { high, medium, low };

inline constexpr std::array kVideoQualitys{
    std::pair{VideoQuality::high, QStringView(u"high")},
    std::pair{VideoQuality::medium, QStringView(u"medium")},
    std::pair{VideoQuality::low, QStringView(u"low")},
};

inline QStringView toRaw(VideoQuality value)
{
    return RawValueTable::rawOf(kVideoQualitys, value);
}
// The label of the quality pickers.
inline QString displayName(VideoQuality value)
{
    switch (value) {
    case VideoQuality::high:
        return L10n::RecordingToolbar::qualityHigh();
    case VideoQuality::medium:
        return L10n::RecordingToolbar::qualityMedium();
    case VideoQuality::low:
        return L10n::RecordingToolbar::qualityLow();
    }
    return {};
}
// Exact, case-sensitive.
inline std::optional<VideoQuality> videoQualityFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kVideoQualitys, raw);
}
// Every raw value, in declaration order.
inline QStringList allVideoQualityRaws()
{
    QStringList raws;
    for (const auto& row : kVideoQualitys)
        raws.append(row.second.toString());
    return raws;
}
