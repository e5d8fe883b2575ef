#include "Services/Configuration/VuroConfigurationSection.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudExpireTime.h"
#include "Services/Cloud/CloudProviderType.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Cloud/CloudStorageMode.h"
#include "Services/Cloud/VuroCloudAPI.h"
#include "Services/Configuration/VuroConfigurationStores.h"

using namespace Qt::StringLiterals;
using namespace VuroConfigurationCollect;

namespace {

const QString kGoogleDrive = u"google_drive"_s;
// Google Drive keeps its folder name in the bucket setting.
const QString kDefaultFolderName = u"Vuro Dezavovuru"_s;

QStringList cloudSectionAllowed(const Setting<QString>& setting)
{
    QStringList texts;
    for (QStringView value : setting.allowed)
        texts.append(value.toString());
    return texts;
}

// A setting that names where the stored keys sign to: when the file changes it, the set-up counts
// as not checked, so the keys never sign for another host before the user confirms it.
std::function<void(const QString&)> storeHostSetting(UserDefaults& defaults, const Setting<QString>& setting)
{
    return [&defaults, &setting](const QString& value) {
        if (defaults.get(setting) != value && defaults.get(CloudSettingKeys::configured))
            defaults.set(CloudSettingKeys::configured, false);
        defaults.set(setting, value);
    };
}

std::function<void(const QString&)> storeText(UserDefaults& defaults, const Setting<QString>& setting)
{
    return [&defaults, &setting](const QString& value) { defaults.set(setting, value); };
}

}  // namespace

void VuroConfigurationSections::writeCloud(SimpleTOMLWriter& writer, const VuroConfigurationSectionContext& context)
{
    const UserDefaults& defaults = context.defaults;
    writer.section(u"cloud"_s);
    writer.value(u"storage"_s, toRaw(CloudStorageModes::stored(defaults)).toString());
    writer.value(u"vuro_cloud_expire_time"_s, toRaw(VuroCloudAPI::storedExpireTime(defaults)).toString());
    // Only the providers the file accepts; the hosted one and unknown texts are written as the default.
    namespace Keys = CloudSettingKeys;
    const QString provider = enumValue(defaults, Keys::providerType.name(), CloudProviderTypes::customProviderRawValues(),
                                       Keys::providerType.fallback());
    writer.value(u"provider"_s, provider);
    if (provider == kGoogleDrive) {
        writer.value(u"folder_name"_s, defaults.stored(Keys::bucket).value_or(kDefaultFolderName));
    } else {
        writer.value(u"bucket"_s, defaults.get(Keys::bucket));
        writer.value(u"region"_s, defaults.get(Keys::region));
        writer.value(u"endpoint"_s, defaults.get(Keys::endpoint));
        writer.value(u"custom_domain"_s, defaults.get(Keys::customDomain));
        // The expiry uploads really get: an older version's value as the manager reads it.
        writer.value(u"expire_time"_s, toRaw(cloudExpireTimeFromLegacyRaw(defaults.get(Keys::expireTime))).toString());
    }
    writer.value(u"uploads_window_position"_s,
                 enumValue(defaults, Keys::uploadsFloatingPosition.name(), cloudSectionAllowed(Keys::uploadsFloatingPosition),
                           Keys::uploadsFloatingPosition.fallback()));
}

void VuroConfigurationSections::writeCloudDefaults(SimpleTOMLWriter& writer)
{
    namespace Keys = CloudSettingKeys;
    writer.section(u"cloud"_s);
    writer.value(u"storage"_s, Keys::storageMode.fallback());
    writer.value(u"vuro_cloud_expire_time"_s, Keys::vuroCloudExpireTime.fallback());
    writer.value(u"provider"_s, Keys::providerType.fallback());
    writer.value(u"bucket"_s, Keys::bucket.fallback());
    writer.value(u"region"_s, Keys::region.fallback());
    writer.value(u"endpoint"_s, Keys::endpoint.fallback());
    writer.value(u"custom_domain"_s, Keys::customDomain.fallback());
    writer.value(u"expire_time"_s, Keys::expireTime.fallback());
    writer.value(u"uploads_window_position"_s, Keys::uploadsFloatingPosition.fallback());
}

void VuroConfigurationSections::collectCloud(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context,
                                             VuroConfigurationStagedChanges& mutations)
{
    namespace Keys = CloudSettingKeys;
    UserDefaults& defaults = context.defaults;
    const QString cloud = u"cloud"_s;
    collectEnumString(reader, {cloud, u"storage"_s}, CloudStorageModes::allRawValues(), mutations,
                      storeText(defaults, Keys::storageMode));
    collectEnumString(reader, {cloud, u"vuro_cloud_expire_time"_s}, VuroCloudAPI::expireTimeRawValues(), mutations,
                      storeText(defaults, Keys::vuroCloudExpireTime));
    collectEnumString(reader, {cloud, u"provider"_s}, CloudProviderTypes::customProviderRawValues(), mutations,
                      storeHostSetting(defaults, Keys::providerType));
    collectString(reader, {cloud, u"bucket"_s}, mutations, storeText(defaults, Keys::bucket));
    collectString(reader, {cloud, u"folder_name"_s}, mutations, storeText(defaults, Keys::bucket));
    collectString(reader, {cloud, u"region"_s}, mutations, storeText(defaults, Keys::region));
    collectString(reader, {cloud, u"endpoint"_s}, mutations, storeHostSetting(defaults, Keys::endpoint));
    collectString(reader, {cloud, u"custom_domain"_s}, mutations, storeHostSetting(defaults, Keys::customDomain));
    collectEnumString(reader, {cloud, u"expire_time"_s}, CloudExpireTimes::allRawValues(), mutations,
                      storeText(defaults, Keys::expireTime));
    collectEnumString(reader, {cloud, u"uploads_window_position"_s}, cloudSectionAllowed(Keys::uploadsFloatingPosition), mutations,
                      storeText(defaults, Keys::uploadsFloatingPosition));
}

std::vector<AnySetting> VuroConfigurationSections::cloudSettings()
{
    namespace Keys = CloudSettingKeys;
    return {&Keys::storageMode,  &Keys::vuroCloudExpireTime, &Keys::providerType, &Keys::bucket,     &Keys::region,
            &Keys::endpoint,     &Keys::customDomain,        &Keys::expireTime,   &Keys::uploadsFloatingPosition};
}
