#include "Services/Cloud/CloudStorageMode.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudSettings.h"
#include "Shared/Extensions/RawValueTable.h"

QStringView toRaw(CloudStorageMode mode)
{
    return kCloudStorageModes[static_cast<std::size_t>(mode)].raw;
}

std::optional<CloudStorageMode> cloudStorageModeFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kCloudStorageModes, &CloudStorageModeInfo::mode, raw);
}

QStringList CloudStorageModes::allRawValues()
{
    QStringList names;
    for (const CloudStorageModeInfo& info : kCloudStorageModes)
        names << info.raw.toString();
    return names;
}

CloudStorageMode CloudStorageModes::stored(const UserDefaults& defaults)
{
    if (const std::optional<QString> text = defaults.stored(CloudSettingKeys::storageMode))
        if (const std::optional<CloudStorageMode> mode = cloudStorageModeFromRaw(*text))
            return *mode;
    return defaults.get(CloudSettingKeys::configured) ? CloudStorageMode::custom : CloudStorageMode::vuroCloud;
}

CloudStorageMode CloudStorageModes::usable(const UserDefaults& defaults, bool hostedAvailable)
{
    const CloudStorageMode mode = stored(defaults);
    return mode == CloudStorageMode::vuroCloud && !hostedAvailable ? CloudStorageMode::custom : mode;
}
