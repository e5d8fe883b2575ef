#pragma once

#include "Platform/Core/Setting.h"

namespace FeatureIntroSettingKeys {
// The ids of the campaigns already shown, in the order shown.
inline constexpr Setting<QStringList> seenCampaigns{.key = u"seenFeatureCampaigns", .reach = SettingReach::internal};
// An older program's flag for its smart-element introduction; removed once the campaigns run.
inline constexpr Setting<bool> legacySmartElementIntroSeen{.key = u"hasSeenSmartElementIntro", .reach = SettingReach::internal};

inline constexpr AnySetting all[]{&seenCampaigns, &legacySmartElementIntroSeen};
} // namespace FeatureIntroSettingKeys
