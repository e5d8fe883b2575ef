#pragma once

#include "Features/Preferences/Models/PreferencesSettingRow.h"
#include "Services/Cloud/CloudSettings.h"

#include <array>
#include <cstddef>

// Every stored setting the cloud pane shows, in the pane's order: the upload destination, the
// hosted expiry, the uploads window's position, then the own-storage form (saved through the
// cloud manager, with its credentials in the keychain).
enum class CloudPaneSetting {
    storageMode,
    vuroCloudExpireTime,
    uploadsWindowPosition,
    providerType,
    bucket,
    region,
    endpoint,
    customDomain,
    expireTime,
};

namespace CloudSettingsTable {

using S = CloudPaneSetting;
using Row = PreferencesSettingRow<CloudPaneSetting>;
inline constexpr std::array rows{
    Row{S::storageMode, &CloudSettingKeys::storageMode},
    Row{S::vuroCloudExpireTime, &CloudSettingKeys::vuroCloudExpireTime},
    Row{S::uploadsWindowPosition, &CloudSettingKeys::uploadsFloatingPosition},
    Row{S::providerType, &CloudSettingKeys::providerType},
    Row{S::bucket, &CloudSettingKeys::bucket},
    Row{S::region, &CloudSettingKeys::region},
    Row{S::endpoint, &CloudSettingKeys::endpoint},
    Row{S::customDomain, &CloudSettingKeys::customDomain},
    Row{S::expireTime, &CloudSettingKeys::expireTime},
};

// The rows are in the enumeration's order, so a setting indexes its row.
static_assert(rowsFollowTheEnumeration(rows, CloudPaneSetting::expireTime));

constexpr const Row& row(CloudPaneSetting setting) { return rows[std::size_t(setting)]; }

} // namespace CloudSettingsTable
