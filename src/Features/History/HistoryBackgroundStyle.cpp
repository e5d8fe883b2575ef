#include "Features/History/HistoryBackgroundStyle.h"

#include "Platform/Core/UserDefaults.h"
#include "Shared/Settings/HistorySettings.h"
#include "Shared/Extensions/RawValueTable.h"

QStringView toRaw(HistoryBackgroundStyle style)
{
    return kHistoryBackgroundStyles[static_cast<std::size_t>(style)].raw;
}

std::optional<HistoryBackgroundStyle> historyBackgroundStyleFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kHistoryBackgroundStyles, &HistoryBackgroundStyleInfo::style, raw);
}

HistoryBackgroundStyle currentStoredHistoryBackgroundStyle(const UserDefaults& defaults)
{
    const bool solid = defaults.get(HistorySettingKeys::backgroundStyle) == toRaw(HistoryBackgroundStyle::solid);
    return solid ? HistoryBackgroundStyle::solid : HistoryBackgroundStyle::hud;
}
