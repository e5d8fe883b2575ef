#include "Services/Cloud/CloudProviderType.h"

#include "Shared/Extensions/RawValueTable.h"
#include "Shared/Localization/Texts/CloudProvider.h"

QStringView toRaw(CloudProviderType type)
{
    return kCloudProviderTypes[static_cast<std::size_t>(type)].raw;
}

std::optional<CloudProviderType> cloudProviderTypeFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kCloudProviderTypes, &CloudProviderTypeInfo::type, raw);
}

QStringList CloudProviderTypes::customProviderRawValues()
{
    QStringList names;
    for (const CloudProviderTypeInfo& info : kCloudProviderTypes)
        if (info.isCustom)
            names << info.raw.toString();
    return names;
}

QString displayName(CloudProviderType type)
{
    switch (type) {
    case CloudProviderType::awsS3:
        return L10n::CloudProvider::awsS3();
    case CloudProviderType::cloudflareR2:
        return L10n::CloudProvider::cloudflareR2();
    case CloudProviderType::googleDrive:
        return L10n::CloudProvider::googleDrive();
    case CloudProviderType::vuroCloud:
        break;
    }
    return L10n::CloudProvider::vuroCloud();
}
