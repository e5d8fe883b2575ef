#include "Services/Configuration/VuroConfigurationSection.h"

#include "Platform/UserDefaults.h"
#include "Services/Cloud/CloudProviderType.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Cloud/CloudStorageMode.h"
#include "Services/Cloud/VuroCloudAPI.h"
#include "Services/Configuration/VuroConfigurationStores.h"

using namespace Qt::StringLiterals;
using namespace VuroConfigurationCollect;

namespace {

const QString kGoogleDrive = u"google_drive"_s;
const QString kDefaultFolderName = u"Vuro Dezavovuru"_s;
const QString kDefaultRegion = u"us-east-1"_s;
const QStringList kUploadsWindowPositions{u"top"_s, u"center"_s, u"bottom"_s};

QString storedText(const UserDefaults& defaults, const QString& key, const QString& fallback)
{
    return defaults.string(key).value_or(fallback);
}

// A setting that names where the stored keys sign to: when the file changes it, the set-up counts
// as not checked, so the keys never sign for another host before the user confirms it.
std::function<void(const QString&)> storeHostSetting(UserDefaults& defaults, QString key, QString fallback)
{
    return [&defaults, key = std::move(key), fallback = std::move(fallback)](const QString& value) {
        if (storedText(defaults, key, fallback) != value && defaults.boolValue(CloudSettings::configuredKey).value_or(false))
            defaults.set(CloudSettings::configuredKey, false);
        defaults.set(key, value);
    };
}

std::function<void(const QString&)> storeText(UserDefaults& defaults, QString key)
{
    return [&defaults, key = std::move(key)](const QString& value) { defaults.set(key, value); };
}

}  // namespace

void VuroConfigurationSections::writeCloud(SimpleTOMLWriter& writer, const VuroConfigurationSectionContext& context)
{
    const UserDefaults& defaults = context.defaults;
    writer.section(u"cloud"_s);
    writer.value(u"storage"_s, toRaw(CloudStorageModes::stored(defaults)).toString());
    writer.value(u"vuro_cloud_expire_time"_s, toRaw(VuroCloudAPI::storedExpireTime(defaults)).toString());
    // Only the providers the file accepts; the hosted one and unknown texts are written as the default.
    const QString provider = enumValue(defaults, CloudSettings::providerTypeKey, CloudProviderTypes::customProviderRawValues(),
                                       toRaw(CloudProviderType::awsS3).toString());
    writer.value(u"provider"_s, provider);
    if (provider == kGoogleDrive) {
        writer.value(u"folder_name"_s, storedText(defaults, CloudSettings::bucketKey, kDefaultFolderName));
    } else {
        writer.value(u"bucket"_s, storedText(defaults, CloudSettings::bucketKey, {}));
        writer.value(u"region"_s, storedText(defaults, CloudSettings::regionKey, kDefaultRegion));
        writer.value(u"endpoint"_s, storedText(defaults, CloudSettings::endpointKey, {}));
        writer.value(u"custom_domain"_s, storedText(defaults, CloudSettings::customDomainKey, {}));
        writer.value(u"expire_time"_s, enumValue(defaults, CloudSettings::expireTimeKey, CloudExpireTimes::allRawValues(),
                                                 toRaw(CloudExpireTime::sevenDays).toString()));
    }
    writer.value(u"uploads_window_position"_s,
                 enumValue(defaults, u"cloud.uploads.floatingPosition"_s, kUploadsWindowPositions, u"center"_s));
}

void VuroConfigurationSections::writeCloudDefaults(SimpleTOMLWriter& writer)
{
    writer.section(u"cloud"_s);
    writer.value(u"storage"_s, u"vuro_cloud"_s);
    writer.value(u"vuro_cloud_expire_time"_s, u"7d"_s);
    writer.value(u"provider"_s, u"aws_s3"_s);
    writer.value(u"bucket"_s, QString());
    writer.value(u"region"_s, kDefaultRegion);
    writer.value(u"endpoint"_s, QString());
    writer.value(u"custom_domain"_s, QString());
    writer.value(u"expire_time"_s, u"7d"_s);
    writer.value(u"uploads_window_position"_s, u"center"_s);
}

void VuroConfigurationSections::collectCloud(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context,
                                             VuroConfigurationStagedChanges& mutations)
{
    UserDefaults& defaults = context.defaults;
    const QString cloud = u"cloud"_s;
    collectEnumString(reader, {cloud, u"storage"_s}, CloudStorageModes::allRawValues(), mutations,
                      storeText(defaults, CloudSettings::storageModeKey));
    collectEnumString(reader, {cloud, u"vuro_cloud_expire_time"_s}, VuroCloudAPI::expireTimeRawValues(), mutations,
                      storeText(defaults, CloudSettings::vuroCloudExpireTimeKey));
    collectEnumString(reader, {cloud, u"provider"_s}, CloudProviderTypes::customProviderRawValues(), mutations,
                      storeHostSetting(defaults, CloudSettings::providerTypeKey, toRaw(CloudProviderType::awsS3).toString()));
    collectString(reader, {cloud, u"bucket"_s}, mutations, storeText(defaults, CloudSettings::bucketKey));
    collectString(reader, {cloud, u"folder_name"_s}, mutations, storeText(defaults, CloudSettings::bucketKey));
    collectString(reader, {cloud, u"region"_s}, mutations, storeText(defaults, CloudSettings::regionKey));
    collectString(reader, {cloud, u"endpoint"_s}, mutations, storeHostSetting(defaults, CloudSettings::endpointKey, {}));
    collectString(reader, {cloud, u"custom_domain"_s}, mutations, storeHostSetting(defaults, CloudSettings::customDomainKey, {}));
    collectEnumString(reader, {cloud, u"expire_time"_s}, CloudExpireTimes::allRawValues(), mutations,
                      storeText(defaults, CloudSettings::expireTimeKey));
    collectEnumString(reader, {cloud, u"uploads_window_position"_s}, kUploadsWindowPositions, mutations,
                      storeText(defaults, u"cloud.uploads.floatingPosition"_s));
}

std::vector<AnySetting> VuroConfigurationSections::cloudSettings()
{
    return {};
}
