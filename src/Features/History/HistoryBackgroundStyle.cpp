#include "Features/History/HistoryBackgroundStyle.h"

#include "Platform/UserDefaults.h"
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
    const std::optional<QString> raw = defaults.string(kHistoryBackgroundStyleKey.toString());
    return raw && *raw == toRaw(HistoryBackgroundStyle::solid) ? HistoryBackgroundStyle::solid : HistoryBackgroundStyle::hud;
}
