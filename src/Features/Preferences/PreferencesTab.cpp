#include "Features/Preferences/PreferencesTab.h"

QStringView toRaw(PreferencesTab tab)
{
    return kPreferencesTabs[static_cast<size_t>(tab)].raw;
}

std::optional<PreferencesTab> preferencesTabFromRaw(QStringView raw)
{
    for (const auto& info : kPreferencesTabs)
        if (info.raw == raw)
            return info.tab;
    return std::nullopt;
}
