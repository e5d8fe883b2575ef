#pragma once

#include <QStringView>

#include <array>
#include <optional>

class UserDefaults;

// How history surfaces paint their background: translucent HUD glass under a thin tint, or the
// opaque window-surface colour. Stored by its raw value under HistorySettingKeys::backgroundStyle.
enum class HistoryBackgroundStyle { hud, solid };

struct HistoryBackgroundStyleInfo {
    HistoryBackgroundStyle style;
    QStringView raw;
};
inline constexpr std::array kHistoryBackgroundStyles{
    HistoryBackgroundStyleInfo{HistoryBackgroundStyle::hud, u"hud"},
    HistoryBackgroundStyleInfo{HistoryBackgroundStyle::solid, u"solid"},
};

QStringView toRaw(HistoryBackgroundStyle style);
// Exact, case-sensitive.
std::optional<HistoryBackgroundStyle> historyBackgroundStyleFromRaw(QStringView raw);
// The stored style: "solid" gives solid; "hud", an absent key or any other value gives hud.
HistoryBackgroundStyle currentStoredHistoryBackgroundStyle(const UserDefaults& defaults);
