#pragma once

#include <QStringView>

#include <array>
#include <optional>

class UserDefaults;

// The look of the history panel's surfaces and cards: a translucent tint or an opaque fill.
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

// "history.backgroundStyle": "solid" is solid, anything else (absent included) hud.
HistoryBackgroundStyle currentStoredHistoryBackgroundStyle(const UserDefaults& defaults);
